// The line and stick plotter: segments in image units, pens per subset,
// nulls, gaps with their markers, repeated positions, dots and hot spots,
// per-point colours, comparison and histogram subsets, symbols and sticks.
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "engine/plotcodes.h"
#include "classlib/gdicount.h"

namespace {

class LinePlotTest : public PlotFixture {
protected:
    // One subset of four points 10, 50, 30, 70 on the known geometry.
    BaseGrph& Graph4(std::initializer_list<float> values = {10, 50, 30, 70}, int nSubsets = 1)
    {
        // The name stands for the default list; the point count is that of the values passed in,
        // and every subset gets the same ones.
        const int nPoints = static_cast<int>(values.size());
        BaseGrph& g = NewGraph(nSubsets, nPoints);
        for (int s = 0; s < nSubsets; ++s) {
            // Data lies subset by subset, point p of subset s at s x nPoints + p. With two subsets
            // of two points, indices 2 and 3 belong to the second, which later tests rely on when
            // they overwrite single values.
            int p = 0;
            for (float v : values)
                g.m_aYData.SetAt(s * nPoints + p++, v);
        }
        SetGeometry(g);
        // Dots and symbols are off by default, so a test that counts ellipses or rectangles has to
        // switch them on itself.
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        return g;
    }
};

TEST_F(LinePlotTest, SegmentsRunThroughThePointsInImageUnits)
{
    BaseGrph& g = Graph4();
    MetafileReader r = PlotLines(g);
    // Points stand 1000 units apart from x = 1000, and y is 4000 - 30 x value: 10 gives 3700, 50
    // gives 2500, 30 gives 3100 and 70 gives 1900.
    EXPECT_EQ(PathOf(r), "M1000,3700 L2000,2500 L3000,3100 L4000,1900 ");
    EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "every pen and brush is deleted";
}

TEST_F(LinePlotTest, EachSubsetHasThePenOfItsColourAndLineType)
{
    BaseGrph& g = Graph4({10, 20}, 3);
    g.m_aSubsetColors.RemoveAll();
    for (COLORREF cr : {0x0000C0u, 0x00C000u, 0xC00000u})
        g.m_aSubsetColors.Add(cr);
    // Type 9 has no pen here, unlike in the line annotations, where it falls back to a solid line
    // in the annotation's colour.
    SetList(g.m_aSubsetLineTypes, {OVLINE_DASH, OVLINE_WIDER, 9});
    g.m_nThickLineWidth = 20;
    MetafileReader r = PlotLines(g);
    const auto lines = r.OfKind(MetaKind::LineTo);
    // Two points make one segment, so the index of a line is also the index of its subset.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->state.pen.crColor, (COLORREF)0x0000C0);
    EXPECT_EQ(lines[0]->state.pen.wStyle, PS_DASH);
    EXPECT_EQ(lines[0]->state.pen.nWidth, 1);
    EXPECT_EQ(lines[1]->state.pen.crColor, (COLORREF)0x00C000);
    EXPECT_EQ(lines[1]->state.pen.wStyle, PS_SOLID);
    // The wider pen is derived from the thick width: 20 becomes 37.
    EXPECT_EQ(lines[1]->state.pen.nWidth, 37);
    // A line type without a pen leaves the context its pen.
    EXPECT_EQ(lines[2]->state.pen.crColor, (COLORREF)0x000000);
    // The segment is still drawn in full, to the second point at value 20.
    EXPECT_EQ(lines[2]->points[0], MP(PX(2), PY(20)));
}

TEST_F(LinePlotTest, NullPointsAreBridged)
{
    BaseGrph& g = Graph4({10, 0, 30, 70});   // 0 is the null value
    MetafileReader r = PlotLines(g);
    EXPECT_EQ(PathOf(r), "M1000,3700 L3000,3100 L4000,1900 ");
    // With 30 as the null value, 0 becomes an ordinary value on the grid's bottom row, y = 4000,
    // and the third point is now the one left out.
    g.m_dNullDataValue = 30;
    r = PlotLines(g);
    EXPECT_EQ(PathOf(r), "M1000,3700 L2000,4000 L4000,1900 ");
}

TEST_F(LinePlotTest, ARepeatedPositionIsPassedOverWithItsDotAndHotSpot)
{
    BaseGrph& g = Graph4({10, 20, 20, 30});
    // The largest offset is 3 x 0.0001, which is lost in whole units, so all x are 1000 and the
    // two points of value 20 fall on the same spot.
    g.m_dXScale = 0.0001;     // every point in one column
    g.m_bActiveMarkDataPoints = TRUE;
    g.m_bDataHotSpots = TRUE;
    g.m_aHotSpots.RemoveAll();
    MetafileReader r = PlotLines(g);
    EXPECT_EQ(PathOf(r), "M1000,3700 L1000,3400 L1000,3100 ");
    // Four points minus the repeat. The point is passed over before its dot is drawn, so no second
    // dot lands on the first.
    EXPECT_EQ(r.OfKind(MetaKind::Ellipse).size(), 3u);
}

TEST_F(LinePlotTest, SubsetsWithTheSameDataAreAllDrawn)
{
    // The last drawn position starts afresh for every subset.
    BaseGrph& g = Graph4({10, 50}, 2);
    MetafileReader r = PlotLines(g);
    // The second subset begins with its own move, so no line joins the end of the first at
    // 2000,2500 to its start.
    EXPECT_EQ(PathOf(r), "M1000,3700 L2000,2500 M1000,3700 L2000,2500 ");
}

TEST_F(LinePlotTest, DotsAndHotSpotsMarkEveryPlottedPoint)
{
    BaseGrph& g = Graph4();
    g.m_bActiveMarkDataPoints = TRUE;
    g.m_bDataHotSpots = TRUE;
    g.m_aHotSpots.RemoveAll();
    g.m_aSubsetColors.SetAt(0, 0x00AA00);
    MetafileReader r = PlotLines(g);
    const auto dots = r.OfKind(MetaKind::Ellipse);
    ASSERT_EQ(dots.size(), 4u);
    const int xs[] = {PX(1), PX(2), PX(3), PX(4)};
    const int ys[] = {PY(10), PY(50), PY(30), PY(70)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // A dot's box is 30 units wide and shifted by 1: around x = 1000 it runs from 986 to 1016.
        // The hot spot below uses the same half width without the shift.
        EXPECT_EQ(dots[i]->points[0], MP(xs[i] - 15 + 1, ys[i] - 15 + 1));
        EXPECT_EQ(dots[i]->points[1], MP(xs[i] + 15 + 1, ys[i] + 15 + 1));
        EXPECT_EQ(dots[i]->state.pen.nWidth, 1);
        EXPECT_EQ(dots[i]->state.pen.crColor, (COLORREF)0x00AA00);
        EXPECT_EQ(dots[i]->state.brush.crColor, (COLORREF)0x000000);
    }
    ASSERT_EQ(g.m_aHotSpots.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        const HOTSPOT h = g.m_aHotSpots.GetAt(i);
        EXPECT_EQ(h.nType, OVSPOT_DATAPOINT);
        // The first index is the subset, the second the point within it.
        EXPECT_EQ(h.nIndex1, 0);
        EXPECT_EQ(h.nIndex2, i);
        EXPECT_EQ(h.rect.top, ys[i] - 15);
        EXPECT_EQ(h.rect.bottom, ys[i] + 15);
    }
    // Clipped to the grid at its left and right edges.
    EXPECT_EQ(g.m_aHotSpots.GetAt(0).rect.left, kGrid.left);
    EXPECT_EQ(g.m_aHotSpots.GetAt(3).rect.right, kGrid.right);
    // The line pen comes back after each dot.
    for (const MetaRecord* p : r.OfKind(MetaKind::LineTo))
        EXPECT_EQ(p->state.pen.crColor, (COLORREF)0x00AA00);
}

TEST_F(LinePlotTest, HotSpotsCarryThePointNumberNotItsShownPosition)
{
    BaseGrph& g = Graph4();
    // Marking data points is still off here, so hot spots do not depend on dots being drawn.
    g.m_bDataHotSpots = TRUE;
    g.m_aHotSpots.RemoveAll();
    NCUIntArray shown;
    SetList(shown, {1, 3});
    g.m_paPointsToGraph = &shown;
    PlotLines(g);
    // The graph was pointing at a local array. It gets its own list back before that array goes
    // out of scope, or it would keep a dangling pointer.
    g.m_paPointsToGraph = &g.m_aAllPoints;
    ASSERT_EQ(g.m_aHotSpots.GetSize(), 2);
    // The shown positions would be 0 and 1; the hot spots must carry 1 and 3, the indices into the
    // data.
    EXPECT_EQ(g.m_aHotSpots.GetAt(0).nIndex2, 1);
    EXPECT_EQ(g.m_aHotSpots.GetAt(1).nIndex2, 3);
}

TEST_F(LinePlotTest, LonePointsAndLastPointsGetNoDot)
{
    struct Case { std::vector<float> values; size_t nDots; };
    // Only the last shown point plotted; the last point on its predecessor's
    // place (neither of the two gets one); a null last point still gives its
    // predecessor a dot.
    const Case aCases[] = {
        {{0, 0, 0, 40}, 0},
        {{10, 20, 30, 30}, 2},
        {{10, 20, 30, 0}, 3},
    };
    for (const Case& c : aCases) {
        // The four values only size the graph, since the helper takes a literal list and not a
        // vector. They are overwritten from the case at once.
        BaseGrph& g = Graph4({1, 2, 3, 4});
        for (int p = 0; p < 4; ++p)
            g.m_aYData.SetAt(p, c.values[p]);
        // Equal values share a position only if their x agrees too, so the case ending in 30, 30
        // gets the tiny scale that puts all points in one column. Both values come from the same
        // literal, so comparing floats for equality is exact.
        g.m_dXScale = c.values[2] == c.values[3] ? 0.0001 : kXStep;
        g.m_bActiveMarkDataPoints = TRUE;
        g.m_bDataHotSpots = TRUE;
        g.m_aHotSpots.RemoveAll();
        MetafileReader r = PlotLines(g);
        EXPECT_EQ(r.OfKind(MetaKind::Ellipse).size(), c.nDots) << c.values[3];
        // Dot and hot spot go together: a point that is refused one is refused the other.
        EXPECT_EQ((size_t)g.m_aHotSpots.GetSize(), c.nDots) << c.values[3];
    }
}

class LineGapTest : public LinePlotTest {
protected:
    // A scientific graph of one subset at the X values, Y 50 everywhere.
    BaseGrph& Scientific(std::initializer_list<float> xs, double dThreshold)
    {
        const int n = static_cast<int>(xs.size());
        BaseGrph& g = NewGraph(1, n, OVOT_SGRAPH);
        int p = 0;
        for (float x : xs) {
            g.m_aXData.SetAt(p, x);
            g.m_aYData.SetAt(p++, 50);
        }
        SetGeometry(g);
        // Set after SetGeometry so that this scale is the one in force. X(10) is then 1000 + 9 x
        // 100 = 1900.
        g.m_dXScale = 100;
        g.m_dLineGapThreshold = dThreshold;
        g.m_bActiveMarkDataPoints = FALSE;
        // A filled square is recorded as a rectangle, the record kind MarkerXs collects. Another
        // marker type would go uncounted.
        SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDSQUARE});
        return g;
    }
    static std::vector<int> MarkerXs(const MetafileReader& r)
    {
        // Centres are returned in drawing order, not sorted by x, so expected lists must follow
        // the order in which the plotter draws.
        std::vector<int> xs;
        for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
            xs.push_back((p->points[0].x + p->points[1].x) / 2);
        return xs;
    }
    static int X(double x) { return static_cast<int>(kGrid.left + (x - 1) * 100); }
};

TEST_F(LineGapTest, AStepLargerThanTheThresholdStartsANewSegment)
{
    // The steps from 2 to 10 and from 11 to 20 are 8 and 9, above the threshold of 5, so the line
    // breaks twice; the steps of 1 hold. Each piece keeps two points, and none needs a marker.
    BaseGrph& g = Scientific({1, 2, 10, 11, 20, 21}, 5);
    MetafileReader r = PlotLines(g);
    const int y = PY(50);
    EXPECT_EQ(PathOf(r), "M1000," + std::to_string(y) + " L1100," + std::to_string(y) + " M1900," +
                             std::to_string(y) + " L2000," + std::to_string(y) + " M2900," +
                             std::to_string(y) + " L3000," + std::to_string(y) + " ");
    EXPECT_TRUE(MarkerXs(r).empty()) << "no point stands alone";
    // The default threshold never breaks the line.
    g.m_dLineGapThreshold = 1e30;
    EXPECT_EQ(PlotLines(g).OfKind(MetaKind::LineTo).size(), 5u);
}

TEST_F(LineGapTest, PointsLeftAloneByGapsShowTheSubsetMarker)
{
    struct Case { std::vector<float> xs; std::vector<int> markers; };
    const Case aCases[] = {
        {{1, 2, 10, 20, 21}, {X(10)}},          // between two gaps
        {{1, 2, 10}, {X(10)}},                  // the last point after a gap
        {{1, 2, 10, 20}, {X(20), X(10)}},       // both, the last point first
        {{1, 10, 11}, {X(1)}},                  // the first point alone
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.xs.size());
        // A graph of one point is made first and then resized to the case. The point count, both
        // data arrays and the list of all points must agree, or the plotter would walk points that
        // have no data.
        BaseGrph& g = Scientific({0}, 5);
        g.m_nPoints = static_cast<int>(c.xs.size());
        g.m_aXData.SetSize(g.m_nPoints);
        g.m_aYData.SetSize(g.m_nPoints);
        g.m_aAllPoints.RemoveAll();
        for (int p = 0; p < g.m_nPoints; ++p) {
            g.m_aXData.SetAt(p, c.xs[p]);
            g.m_aYData.SetAt(p, 50);
            g.m_aAllPoints.Add(p);
        }
        g.m_paPointsToGraph = &g.m_aAllPoints;
        MetafileReader r = PlotLines(g);
        EXPECT_EQ(MarkerXs(r), c.markers);
        // Dots take the markers' place with Mark Data Points on.
        g.m_bActiveMarkDataPoints = TRUE;
        EXPECT_TRUE(MarkerXs(PlotLines(g)).empty());
    }
}

TEST_F(LineGapTest, TheReferenceSubsetDecidesGapsOfPlusXLabels)
{
    // Subset 0 steps from X 1 to 10 (a gap for threshold 5); the first point
    // of subset 1 decides when the walk is on.
    struct Case { float fRefX, fRefY; BOOL bPlusXLabels; size_t nLines; };  // lines drawn
    // Plain subtraction decides the first case: 10 - 1 = 9 is above 5. With the walk on, the
    // distance from the reference point's X to the new point counts instead.
    const Case aCases[] = {
        {7, 50, FALSE, 0},   // no walk: the step alone counts
        {7, 50, TRUE, 1},    // the reference fills in: 10 - 7 is within the threshold
        {3, 50, TRUE, 0},    // 10 - 3 still is not
        {1, 50, TRUE, 0},    // at or before the previous X: the step from it decides
        {7, 0, TRUE, 1},     // a null reference point is passed over; the walk runs out
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.fRefX);
        BaseGrph& g = NewGraph(2, 2, OVOT_SGRAPH);
        // Rows 0 and 1 are the two points of subset 0, rows 2 and 3 those of subset 1.
        const float aValues[4][2] = {{1, 50}, {10, 50}, {c.fRefX, c.fRefY}, {8, 50}};
        for (int i = 0; i < 4; ++i) {
            g.m_aXData.SetAt(i, aValues[i][0]);
            g.m_aYData.SetAt(i, aValues[i][1]);
        }
        SetGeometry(g);
        g.m_dXScale = 100;
        g.m_dLineGapThreshold = 5;
        g.m_bPlusXLabels = c.bPlusXLabels;
        // Subset 1 serves as reference without being plotted. Otherwise its own step, such as 7 to
        // 8, would add a line and blur the count of 0 or 1.
        SetList(g.m_aVisibleAxisSubsets[0], {0});
        EXPECT_EQ(PlotLines(g).OfKind(MetaKind::LineTo).size(), c.nLines);
    }
}

TEST_F(LinePlotTest, PerPointColoursPickTheStandardPenSets)
{
    BaseGrph& g = Graph4();
    g.m_aPointColors.RemoveAll();
    for (COLORREF cr : {0x0000FFu, 0x00FF00u, 0x123456u, 0xFF0000u})
        g.m_aPointColors.Add(cr);
    // Counted after the graph is built, so pens it may already hold are in both counts and the
    // difference is the plotter's alone.
    const long nPens = OvGdiLiveCount(OVGDI_PEN);
    MetafileReader r = PlotLines(g);
    EXPECT_EQ(OvGdiLiveCount(OVGDI_PEN), nPens);
    const auto lines = r.OfKind(MetaKind::LineTo);
    ASSERT_EQ(lines.size(), 3u);
    // A segment takes the colour of the point it ends at. The first point's colour therefore shows
    // in no segment, and the third segment is drawn in the fourth point's colour.
    EXPECT_EQ(lines[0]->state.pen.crColor, (COLORREF)0x00FF00);
    EXPECT_EQ(lines[1]->state.pen.crColor, (COLORREF)0x00FF00) << "not a standard colour: kept";
    EXPECT_EQ(lines[2]->state.pen.crColor, (COLORREF)0xFF0000);
}

TEST_F(LinePlotTest, ComparisonSubsetsAreDrawnOnlyInTheComparisonPass)
{
    BaseGrph& g = Graph4({10, 50}, 2);
    SetList(g.m_aComparisonSubsets[0], {1});
    // Different values for subset 1 make its path, from 3400 to 2200, tell it apart from subset 0.
    g.m_aYData.SetAt(2, 20);
    g.m_aYData.SetAt(3, 60);
    g.m_bActiveComparisonsAsNormal = FALSE;
    g.m_bComparisonPass = FALSE;
    EXPECT_EQ(PathOf(PlotLines(g)), "M1000,3700 L2000,2500 ");
    g.m_bComparisonPass = TRUE;
    EXPECT_EQ(PathOf(PlotLines(g)), "M1000,3400 L2000,2200 ");
    // The comparison pass is still on, yet both subsets are drawn: treating comparisons as normal
    // overrides the split into passes.
    g.m_bActiveComparisonsAsNormal = TRUE;
    EXPECT_EQ(PathOf(PlotLines(g)), "M1000,3700 L2000,2500 M1000,3400 L2000,2200 ");
    g.m_bComparisonPass = FALSE;
}

TEST_F(LinePlotTest, HistogramLinesRunThroughTheBinCounts)
{
    BaseGrph& g = Graph4({10, 50}, 2);
    g.m_bHistogram = TRUE;
    g.m_nHistogramBins = 3;
    // The Z data holds the counts, three bins for each subset in turn: 1, 2, 3 and then 4, 5, 6. A
    // count of 1 gives 4000 - 30 = 3970.
    g.m_aZData.RemoveAll();
    for (float v : {1, 2, 3, 4, 5, 6})
        g.m_aZData.Add(v);
    // With the axis starting at 0, bin 1 stands one step in, at x = 2000, instead of on the grid's
    // left edge.
    g.m_dMinX = 0;
    g.m_dMinY[0] = 50;   // not subtracted from bin counts
    g.m_bActiveMarkDataPoints = TRUE;
    const std::string expected = "M2000,3970 L3000,3940 L4000,3910 M2000,3880 L3000,3850 L4000,3820 ";
    MetafileReader r = PlotLines(g);
    EXPECT_EQ(PathOf(r), expected);
    EXPECT_TRUE(r.OfKind(MetaKind::Ellipse).empty()) << "no dots in histogram mode";
    // A constant comparison subset is one vertical line at its value.
    SetList(g.m_aConstantComparisonSubsets, {1});
    // These limits turn the constant into an x position: 25 of 0 to 100 is a quarter of the grid's
    // 3000 units, so the line stands at 1750. It runs the grid's full height and replaces the
    // subset's bin line.
    g.m_dDataMinY[0] = 0;
    g.m_dDataMaxY[0] = 100;
    g.m_aYData.SetAt(2, 25);
    EXPECT_EQ(PathOf(PlotLines(g)), "M2000,3970 L3000,3940 L4000,3910 M1750,4000 L1750,1000 ");
    g.m_bHistogram = FALSE;
}

TEST_F(LinePlotTest, MonochromeSymbolsSitHalfwayAlongTheLines)
{
    BaseGrph& g = Graph4({10, 50, 52, 90}, 2);
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    // Filled squares again, so that symbols can be counted as rectangles.
    SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDSQUARE, OVMARK_FILLEDSQUARE});
    g.m_nSymbolFrequency = 9;   // spacing 150
    MetafileReader r = PlotLines(g);
    const auto symbols = r.OfKind(MetaKind::Rectangle);
    // Midpoints of subset 0: (1500, 3100), (2500, 2470), (3500, 2320); each
    // farther than 150 from the one before. The same for subset 1.
    ASSERT_EQ(symbols.size(), 6u);
    // The symbol reaches 22 units from the midpoint, so its corner is at 1478, 3078.
    EXPECT_EQ(symbols[0]->points[0], MP(1500 - 22, 3100 - 22));
    EXPECT_EQ(symbols[1]->points[0], MP(2500 - 22, 2470 - 22));
    EXPECT_EQ(symbols[0]->state.brush.wStyle, BS_SOLID);
    // Spacing 1050 admits the first midpoint only (from the start at 0, 0), then
    // the third (1000 farther to the right).
    g.m_nSymbolFrequency = 0;
    // The second midpoint is 1000 across and 630 up from the first. Neither exceeds 1050, though
    // the straight distance, about 1182, would; the expected count of two per subset thus needs
    // the axes compared separately.
    EXPECT_EQ(PlotLines(g).OfKind(MetaKind::Rectangle).size(), 4u);
    EXPECT_EQ(PlotLines(g).OpenObjects(), StockObjects(g));
}

class StickTest : public LinePlotTest {};

TEST_F(StickTest, ScientificSticksStandOnTheBaseOfTheirRange)
{
    struct Case { double dMin, dMax; BOOL bBaseAtZero; int nBase; };
    // With the base at zero, sticks stand on the row of 0 if the range holds it, else on the edge
    // nearest to 0: the bottom for 2 to 10, the top for -10 to -2. Without it they stand on the
    // bottom.
    const Case aCases[] = {
        {-5, 10, TRUE, 4000 - 150},   // the row of 0: bottom + (-5) x 30
        {2, 10, TRUE, 4000},
        {-10, -2, TRUE, 1000},
        {-5, 10, FALSE, 4000},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.dMin);
        BaseGrph& g = NewGraph(1, 2, OVOT_SGRAPH);
        SetGeometry(g);
        g.m_dMinY[0] = c.dMin;
        g.m_dMaxY[0] = c.dMax;
        g.m_bBaseAtZero[0] = c.bBaseAtZero;
        g.m_dLineGapThreshold = 0.5;   // sticks never test gaps
        MetafileReader r = PlotLines(g, OVLINES_STICKS);
        const auto lines = r.OfKind(MetaKind::LineTo);
        ASSERT_EQ(lines.size(), 2u);
        // A stick is drawn from its data point to the base, so the recorded end point of the line
        // is the base.
        EXPECT_EQ(lines[0]->points[0].y, c.nBase);
        EXPECT_EQ(lines[1]->points[0].y, c.nBase);
        EXPECT_EQ(lines[1]->points[0].x, PX(2));
    }
}

TEST_F(StickTest, PolarSticksEndAtTheCentre)
{
    BaseGrph& g = NewGraph(1, 3, OVOT_PGRAPH);
    // The odd top edge tests rounding: (1001 + 3000) / 2 is 2000.5, and the centre is expected at
    // 2000.
    g.m_rcPolar = CRect(1000, 1001, 3000, 3000);
    g.m_bSmithChart = FALSE;
    g.m_dXScale = 100;
    g.m_dYScale[0] = 100;
    MetafileReader r = PlotLines(g, OVLINES_STICKS);
    const auto lines = r.OfKind(MetaKind::LineTo);
    // Without this check the loop below would pass on a plot that drew nothing.
    ASSERT_FALSE(lines.empty());
    for (const MetaRecord* p : lines)
        EXPECT_EQ(p->points[0], MP(2000, 2000));
}

TEST_F(LinePlotTest, TheGraphDrawsNoDataLabels)
{
    BaseGrph& g = Graph4();
    // The same two settings produce labels for the scientific graph in the next test, so it is the
    // graph type that suppresses them here.
    g.m_bActiveIncludeDataLabels = TRUE;
    g.m_nDataLabelSource = OVDATALABEL_VALUES;
    EXPECT_TRUE(PlotLines(g).Texts().empty());
}

TEST_F(LinePlotTest, ScientificDataLabelsArePlacedBesideEveryPoint)
{
    BaseGrph& g = NewGraph(1, 3, OVOT_SGRAPH);
    SetGeometry(g);
    g.m_bActiveIncludeDataLabels = TRUE;
    g.m_nDataLabelSource = OVDATALABEL_VALUES;
    g.m_szNumberFormat = "%.1f";
    g.m_nTextHeight = 100;
    g.m_nTextWidth = 40;
    // Called by hand here, as the count below relies on the four rectangles a reset leaves, plus
    // one for each placed label.
    g.ResetLabelRects();
    MetafileReader r = PlotLines(g);
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{"1.0, 1.0", "2.0, 2.0", "3.0, 3.0"}));
    EXPECT_EQ(g.m_aLabelRects.GetSize(), 4 + 3);
    EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "the label font is released";
}

TEST_F(LinePlotTest, NoGdiObjectOutlivesTheCall)
{
    BaseGrph& g = Graph4({10, 50, 30, 70}, 3);
    // Dots, symbols and three subsets together make the plotter use its different pens and brushes
    // in one call.
    g.m_bActiveMarkDataPoints = TRUE;
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    // The chart keeps its image metafiles; everything else must be gone.
    auto heldOtherThanMetafiles = [] { return OvGdiLiveTotal() - OvGdiLiveCount(OVGDI_METAFILE); };
    const long nBefore = heldOtherThanMetafiles();
    {
        // The image is opened and closed by hand so that objects can be counted while it is open.
        int nAction = OVRI_TOTAL, w = 500, h = 500;
        g.BeginImage(nAction, w, h);
        // What BeginImage opened is included, so the check after plotting blames PlotLines alone.
        // The last check then covers the whole image, once EndImage has released the rest.
        const long nOpen = OvGdiLiveTotal();
        g.PlotLines(0, OVLINES_PLAIN);
        EXPECT_EQ(OvGdiLiveTotal(), nOpen);
        g.EndImage(nAction);
    }
    EXPECT_EQ(heldOtherThanMetafiles(), nBefore);
}

} // namespace

// The area plotter: polygon points with nulls inside and at the ends, the
// base line by range, drawing order, shadows, edges in each style, dots,
// hot spots and the scientific graph's data labels.
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "engine/plotcodes.h"

namespace {

using Points = std::vector<MetaPoint>;

// Plots small value tables as filled areas into a metafile and checks the records read back,
// mostly against hand-computed coordinates. The fixture's Areas builds a graph on a fixed geometry
// with optional decoration switched off, a test then changes the settings it is about, and
// PlotArea records the drawing. Settings therefore have to be changed after Areas and before
// PlotArea. On the default scales, point p (from 1) lies at x = 1000 x p and a value v at y = 4000
// - 30 x v, with y growing downwards. PointsOfRecord copies a record's points so that whole
// polygons compare in one expectation.
Points PointsOfRecord(const MetaRecord* p)
{
    return p->points;
}

// Holds the shared starting state, so that a test shows only the settings that matter to its own
// expectation.
class AreaPlotTest : public PlotFixture {
protected:
    // values[s][p] on the known geometry, colour style, no shadows or dots.
    BaseGrph& Areas(const std::vector<std::vector<float>>& values, DWORD nKind = OVOT_GRAPH)
    {
        const int nSubsets = static_cast<int>(values.size());
        // The first row sets the point count for all rows, so values must not be empty and no row
        // may be shorter than the first, or the copy loop reads past its end.
        const int nPoints = static_cast<int>(values[0].size());
        BaseGrph& g = NewGraph(nSubsets, nPoints, nKind);
        // Subsets lie one after another in the flat array: with 3 points per subset, subset 1
        // point 2 goes to index 1 x 3 + 2 = 5.
        for (int s = 0; s < nSubsets; ++s)
            for (int p = 0; p < nPoints; ++p)
                g.m_aYData.SetAt(s * nPoints + p, values[s][p]);
        SetGeometry(g);
        // With the switch off the areas stand on the grid's bottom edge, y 4000, which is the base
        // most tests here expect.
        g.m_bBaseAtZero[0] = FALSE;
        g.m_bActiveDataShadows = FALSE;
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_bDataHotSpots = TRUE;
        // The list is emptied so that a test counting hot spots sees only those of its own plot.
        g.m_aHotSpots.RemoveAll();
        g.m_nNextColorIndex = 0;
        return g;
    }
    // The plot runs inside Record, which hands back what was drawn. The 0 passed here goes with
    // the index 0 that the tests use in the per-axis arrays such as m_dMinY.
    static MetafileReader PlotArea(BaseGrph& g)
    {
        return Record(g, [&] { g.PlotArea(0); });
    }
};

TEST_F(AreaPlotTest, PolygonRunsFromTheBaseThroughTheKeptPointsAndBack)
{
    // 0 is the null value: nulls inside are bridged, nulls at the ends move
    // the base corners under the first and last kept point.
    struct Case {
        std::vector<float> values;
        Points polygon;
    };
    // Traced for the first row: 10 gives 4000 - 300 = 3700 and 70 gives 4000 - 2100 = 1900. The
    // last row keeps one point, so its polygon shrinks to a vertical line, up from the base and
    // back.
    const Case cases[] = {
        {{10, 50, 30, 70},
         {MP(1000, 4000), MP(1000, 3700), MP(2000, 2500), MP(3000, 3100), MP(4000, 1900), MP(4000, 4000)}},
        {{10, 0, 30, 70}, {MP(1000, 4000), MP(1000, 3700), MP(3000, 3100), MP(4000, 1900), MP(4000, 4000)}},
        {{0, 50, 30, 70}, {MP(2000, 4000), MP(2000, 2500), MP(3000, 3100), MP(4000, 1900), MP(4000, 4000)}},
        {{10, 50, 30, 0}, {MP(1000, 4000), MP(1000, 3700), MP(2000, 2500), MP(3000, 3100), MP(3000, 4000)}},
        {{0, 0, 40, 0}, {MP(3000, 4000), MP(3000, 2800), MP(3000, 4000)}},
    };
    for (const Case& c : cases) {
        BaseGrph& g = Areas({c.values});
        MetafileReader r = PlotArea(g);
        const auto polygons = r.OfKind(MetaKind::Polygon);
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(PointsOfRecord(polygons[0]), c.polygon);
        // The dashed edge traces the data points only.
        const auto edges = r.OfKind(MetaKind::Polyline);
        ASSERT_EQ(edges.size(), 1u);
        // Dropping the first and last polygon points removes the two base corners. With a single
        // kept point this leaves one point, and the edge is still expected as a polyline record.
        EXPECT_EQ(PointsOfRecord(edges[0]), Points(c.polygon.begin() + 1, c.polygon.end() - 1));
        EXPECT_EQ(edges[0]->state.pen.wStyle, PS_DASH);
        EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "every pen and brush is deleted";
    }
}

TEST_F(AreaPlotTest, ASubsetOfNullsDrawsNothingAndStillTakesItsColour)
{
    BaseGrph& g = Areas({{10, 20}, {0, 0}, {30, 40}});
    // This must be set before the colours are sampled below, so that the samples and the plot draw
    // on the same cycle.
    g.m_nActiveViewingStyle = OVVIEW_MONOCHROME;   // colours from the cycle
    g.m_nNextColorIndex = 0;
    // Three calls advance the shared colour index just as three subsets would. The index is put
    // back to 0 afterwards, otherwise the plot would start at the fourth colour.
    const COLORREF crFirst = g.NextSubsetColor();
    g.NextSubsetColor();
    const COLORREF crThird = g.NextSubsetColor();
    g.m_nNextColorIndex = 0;
    MetafileReader r = PlotArea(g);
    const auto polygons = r.OfKind(MetaKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    // Areas are drawn last subset first, yet colours go by subset order. If the empty subset did
    // not use up its turn, the third subset would get the second colour here.
    EXPECT_EQ(polygons[0]->state.brush.crColor, crThird);
    EXPECT_EQ(polygons[1]->state.brush.crColor, crFirst);
    EXPECT_EQ(r.OfKind(MetaKind::Polyline).size(), 2u);
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

TEST_F(AreaPlotTest, TheLastSubsetIsFilledFirstAndEdgesFollowOverAllAreas)
{
    BaseGrph& g = Areas({{10, 20}, {30, 40}, {50, 60}});
    // Three distinct colours serve as labels: a record's colour tells which subset it came from,
    // whatever its position in the metafile.
    g.m_aSubsetColors.RemoveAll();
    for (COLORREF cr : {0x0000C0u, 0x00C000u, 0xC00000u})
        g.m_aSubsetColors.Add(cr);
    MetafileReader r = PlotArea(g);
    const auto fills = r.OfKind(MetaKind::Polygon);
    const auto edges = r.OfKind(MetaKind::Polyline);
    ASSERT_EQ(fills.size(), 3u);
    ASSERT_EQ(edges.size(), 3u);
    const COLORREF order[] = {0xC00000, 0x00C000, 0x0000C0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fills[i]->state.brush.crColor, order[i]);
        EXPECT_EQ(fills[i]->state.pen.crColor, order[i]) << "outlined in the subset colour";
        EXPECT_EQ(edges[i]->state.pen.crColor, order[i]);
    }
    // Comparing the last fill with the first edge is enough to separate the two passes. An edge
    // drawn between the fills could be covered by the next area.
    EXPECT_LT(fills[2]->nIndex, edges[0]->nIndex);
}

TEST_F(AreaPlotTest, TheBaseLineFollowsTheValueRange)
{
    struct Case {
        BOOL bBaseAtZero;
        // When bLog is set, dMin and dMax are exponents of ten and dScale is units per decade. The
        // value 1 has the exponent 0, so -2 .. 2 at 750 puts the base at 4000 - 2 x 750 = 2500.
        double dMin, dMax, dScale;
        BOOL bLog;
        int nBase;
    };
    const Case cases[] = {
        {TRUE, -50, 100, 20, FALSE, 3000},   // the level of the value 0
        {TRUE, -100, -10, 20, FALSE, 1000},  // hanging from the top edge
        {FALSE, -50, 100, 20, FALSE, 4000},
        {TRUE, 0, 100, 30, FALSE, 4000},
        {TRUE, -2, 2, 750, TRUE, 2500},      // 0.01 .. 100: the level of the value 1
        {TRUE, 0, 3, 1000, TRUE, 4000},      // 1 .. 1000
    };
    for (const Case& c : cases) {
        // The values only have to be non-null. In some rows they lie outside the range, which does
        // not matter because only the two base corners are checked.
        BaseGrph& g = Areas({{5, 20}});
        g.m_bBaseAtZero[0] = c.bBaseAtZero;
        g.m_dMinY[0] = c.dMin;
        g.m_dMaxY[0] = c.dMax;
        g.m_dYScale[0] = c.dScale;
        g.m_bYLog[0] = c.bLog;
        MetafileReader r = PlotArea(g);
        const auto polygons = r.OfKind(MetaKind::Polygon);
        ASSERT_EQ(polygons.size(), 1u);
        const Points& pts = polygons[0]->points;
        EXPECT_EQ(pts.front().y, c.nBase) << c.dMin << ".." << c.dMax;
        EXPECT_EQ(pts.back().y, c.nBase) << c.dMin << ".." << c.dMax;
    }
}

TEST_F(AreaPlotTest, ShadowsPrecedeEachAreaWithTheBaseMovedRightOnly)
{
    BaseGrph& g = Areas({{10, 50}, {20, 30}});
    g.m_bActiveDataShadows = TRUE;
    MetafileReader r = PlotArea(g);   // square output: offset (25, 25)
    // Four polygons in pairs, shadow then area, starting with the last subset: 0 and 1 belong to
    // subset 1, 2 and 3 to subset 0.
    const auto polygons = r.OfKind(MetaKind::Polygon);
    ASSERT_EQ(polygons.size(), 4u);
    EXPECT_EQ(PointsOfRecord(polygons[0]),
              (Points{MP(1025, 4000), MP(1025, 3425), MP(2025, 3125), MP(2025, 4000)}));
    EXPECT_EQ(polygons[0]->state.brush.crColor, (COLORREF)0);
    EXPECT_EQ(polygons[0]->state.pen.crColor, (COLORREF)0);
    EXPECT_EQ(PointsOfRecord(polygons[1]), (Points{MP(1000, 4000), MP(1000, 3400), MP(2000, 3100), MP(2000, 4000)}));
    // The shadow of subset 0 starts from its value 10: x 1000 + 25 and y 3700 + 25. Only data
    // points move down; the base corners stay at 4000, so the shadow does not reach below the
    // base.
    EXPECT_EQ(polygons[2]->points[1], MP(1025, 3725));
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

TEST_F(AreaPlotTest, MonochromeStylesOutlineAndEdgeInTheBackgroundColour)
{
    for (int nStyle : {OVVIEW_MONOCHROME, OVVIEW_MONOSYMBOLS}) {
        BaseGrph& g = Areas({{10, 50, 20, 60, 30}, {5, 6, 7, 8, 9}});
        g.m_nActiveViewingStyle = nStyle;
        g.m_dwCurrentGraphBackColor = 0x123456;
        // Filled squares come out as rectangle records, so the line records collected below for
        // the symbol style are those of the edges.
        SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDSQUARE, OVMARK_FILLEDSQUARE});
        const COLORREF crFirst = g.NextSubsetColor();
        g.m_nNextColorIndex = 0;
        MetafileReader r = PlotArea(g);
        const auto polygons = r.OfKind(MetaKind::Polygon);
        ASSERT_EQ(polygons.size(), 2u);
        // Index 1 is subset 0, drawn last, which is why it carries the first colour of the cycle.
        EXPECT_EQ(polygons[1]->state.brush.crColor, crFirst);
        EXPECT_EQ(polygons[1]->state.pen.crColor, (COLORREF)0x123456);
        // With symbols the edge is drawn segment by segment as separate lines, without them as one
        // polyline, so the record kind to look for depends on the style.
        std::vector<const MetaRecord*> edges = nStyle == OVVIEW_MONOSYMBOLS ? r.OfKind(MetaKind::LineTo)
                                                                            : r.OfKind(MetaKind::Polyline);
        // Without this check an empty list would let the loop below pass with nothing compared.
        ASSERT_FALSE(edges.empty());
        for (const MetaRecord* p : edges) {
            EXPECT_EQ(p->state.pen.crColor, (COLORREF)0x123456);
            EXPECT_EQ(p->state.pen.wStyle, PS_DASH);
        }
    }
}

TEST_F(AreaPlotTest, SymbolsSitBelowTheEdgeSpacedApart)
{
    BaseGrph& g = Areas({{10, 50, 20, 60, 30}, {5, 6, 7, 8, 9}});
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    g.m_nSymbolFrequency = 42;   // clamped to 9: spacing 0.03 x 5000 = 150
    SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDSQUARE, OVMARK_FILLEDSQUARE});
    g.m_aMonoSubsetColors.RemoveAll();
    // White goes to subset 0 and grey to subset 1, which gives one area where white symbols show
    // and one where they would vanish.
    for (COLORREF cr : {0xFFFFFFu, 0x808080u})
        g.m_aMonoSubsetColors.Add(cr);
    g.m_dwCurrentGraphBackColor = 0x000080;
    MetafileReader r = PlotArea(g);
    EXPECT_EQ(g.m_nSymbolFrequency, 9);
    // The edge of the second subset, then the first's: four segments each.
    EXPECT_EQ(PathOf(r).substr(0, 60), "M1000,3850 L2000,3820 M2000,3820 L3000,3790 M3000,3790 L4000");
    const auto squares = r.OfKind(MetaKind::Rectangle);
    ASSERT_FALSE(squares.empty());
    // The first symbol of the second subset: halfway along its first segment,
    // two half heights (22) below it, drawn with a white pen and brush.
    EXPECT_EQ(squares[0]->points[0], MP(1500 - 22, 3835 + 44 - 22));
    EXPECT_EQ(squares[0]->state.brush.crColor, (COLORREF)0xFFFFFF);
    // Subset 0 is drawn after subset 1, so the last square lies on the white area.
    const MetaRecord* pLast = squares.back();
    EXPECT_EQ(pLast->state.brush.crColor, (COLORREF)0x000000) << "black symbols on a white area";
}

TEST_F(AreaPlotTest, MarkedPointsAndHotSpots)
{
    // At 30 units per value, 20.5 lies at 3385 and 20 at 3400. The subsets are only 15 units
    // apart, close enough for their boxes to overlap while both still get a dot.
    BaseGrph& g = Areas({{20.5f, 20.5f, 50}, {20, 20, 20}});
    g.m_dXScale = 0.0001;   // every point in one column
    g.m_bActiveMarkDataPoints = TRUE;
    MetafileReader r = PlotArea(g);
    const auto dots = r.OfKind(MetaKind::Ellipse);
    // The second subset keeps its first point, the first subset its first
    // and last: a repeat is compared with its own subset only.
    ASSERT_EQ(dots.size(), 3u);
    // The corner is 986, 3386. The 1000 - 14 used for the later dots is the same 986 written
    // another way.
    EXPECT_EQ(dots[0]->points[0], MP(1000 - 15 + 1, 3400 - 15 + 1));
    EXPECT_EQ(dots[0]->points[1], MP(1000 + 15 + 1, 3400 + 15 + 1));
    EXPECT_EQ(dots[0]->state.brush.crColor, (COLORREF)0);
    EXPECT_EQ(dots[1]->points[0], MP(1000 - 14, 3385 - 14));
    EXPECT_EQ(dots[2]->points[0], MP(1000 - 14, 2500 - 14));
    // Subset 1 point 0; subset 0 point 0 overlaps the box before it, point 2
    // has its own.
    ASSERT_EQ(g.m_aHotSpots.GetSize(), 2);
    // The boxes reach 15 units around a point. Subset 1 covers 3385 to 3415 and subset 0 point 0
    // would cover 3370 to 3400, so it gets none; point 2 at 2500 is clear of both.
    const HOTSPOT first = g.m_aHotSpots.GetAt(0);
    EXPECT_EQ(first.nType, OVSPOT_DATAPOINT);
    EXPECT_EQ(first.nIndex1, 1);
    EXPECT_EQ(first.nIndex2, 0);
    EXPECT_EQ(first.rect.left, 1000);   // clipped to the grid
    EXPECT_EQ(first.rect.top, 3400 - 15);
    EXPECT_EQ(g.m_aHotSpots.GetAt(1).nIndex1, 0);
    EXPECT_EQ(g.m_aHotSpots.GetAt(1).nIndex2, 2);
}

TEST_F(AreaPlotTest, DataLabelsOnlyInTheScientificGraph)
{
    // Both kinds get identical label settings, so the graph kind alone decides whether text
    // appears.
    for (DWORD nKind : {OVOT_GRAPH, OVOT_SGRAPH}) {
        BaseGrph& g = Areas({{10, 0, 40}}, nKind);
        g.m_bActiveIncludeDataLabels = TRUE;
        g.m_nDataLabelSource = OVDATALABEL_TEXTS;
        g.m_aDataLabels.RemoveAll();
        g.m_aDataLabels.Add("near");
        // This label belongs to the null point and must not show up. Labels go by point index, so
        // skipping the null does not shift the third text onto another point.
        g.m_aDataLabels.Add("null");
        g.m_aDataLabels.Add(CString(std::string(80, 'x').c_str()));
        g.ResetLabelRects();
        MetafileReader r = PlotArea(g);
        if (nKind == OVOT_GRAPH) {
            EXPECT_TRUE(r.Texts().empty());
            continue;
        }
        // X from the data: 1 and 3; the long text is cut to 59 characters.
        EXPECT_EQ(r.Texts(), (std::vector<std::string>{"near", std::string(59, 'x')}));
        EXPECT_EQ(r.OfKind(MetaKind::Polygon).at(0)->points.at(2), MP(3000, 2800));
        // Four entries are in the list besides the two labels, which makes index 4 the first
        // label's rectangle.
        ASSERT_EQ(g.m_aLabelRects.GetSize(), 4 + 2);
        RECT rc;
        g.m_aLabelRects.GetAt(4, &rc);
        EXPECT_EQ(rc.left, 1000) << "above right of the point";
        EXPECT_EQ(rc.bottom, 3700);
        EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "the label font goes too";
    }
}


TEST_F(AreaPlotTest, RightAxisAndTopAxisSubsetsUseTheirOwnScales)
{
    // Both subsets hold the same values, so any difference between the two polygons comes from the
    // axes.
    BaseGrph& g = Areas({{10, 20}, {10, 20}}, OVOT_SGRAPH);
    SetList(g.m_aRightAxisSubsets[0], {1});
    g.m_dMinRightY[0] = 0;
    g.m_dMaxRightY[0] = 300;
    g.m_dRightYScale[0] = 10;
    g.m_bRightYLog[0] = FALSE;
    SetList(g.m_aTopXSubsets, {0});
    g.m_dMinTopX = 0;
    g.m_dTopXScale = 500;
    g.m_bTopXLog = FALSE;
    MetafileReader r = PlotArea(g);
    const auto polygons = r.OfKind(MetaKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    // Subset 1 is drawn first, on the right axis at 10 units per value: 10 gives 3900 and 20 gives
    // 3800. Its x stays on the normal scale.
    EXPECT_EQ(polygons[0]->points, (Points{MP(1000, 4000), MP(1000, 3900), MP(2000, 3800), MP(2000, 4000)}));
    // Subset 0 keeps the left scale, 3700 and 3400, but takes x from the top axis at 500 per unit:
    // 1 gives 1500 and 2 gives 2000. The base corners follow the same x scale.
    EXPECT_EQ(polygons[1]->points, (Points{MP(1500, 4000), MP(1500, 3700), MP(2000, 3400), MP(2000, 4000)}));
}

} // namespace

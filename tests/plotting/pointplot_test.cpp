// The point plotter: data shadows, markers per point type, bubbles and their
// sizes, the Mark Data Points dots, data labels, the spline-only variant, the
// joining line, hot spots and per-point colours.
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "engine/plotcodes.h"
#include "engine/plotmethods.h"
#include "classlib/gdicount.h"

namespace {

// Plots points on the known geometry and checks the shapes, positions, pens and brushes found in
// the recorded metafile. Points builds a graph from literal values and Bubbles adds sizes to one
// of the scientific kind. PlotPoints records the plotter for axis 0 in one of its variants, and
// Centres and HalfWidths turn the records into numbers to compare. The tests set active members
// directly after the graph is built, because no further Reinitialize runs before the plot.
class PointPlotTest : public PlotFixture {
protected:
    // values[s][p] on the known geometry, colour style, no shadows or dots.
    BaseGrph& Points(const std::vector<std::vector<float>>& values, DWORD nKind = OVOT_GRAPH)
    {
        const int nSubsets = static_cast<int>(values.size());
        const int nPoints = static_cast<int>(values[0].size());
        BaseGrph& g = NewGraph(nSubsets, nPoints, nKind);
        for (int s = 0; s < nSubsets; ++s)
            for (int p = 0; p < nPoints; ++p)
                g.m_aYData.SetAt(s * nPoints + p, values[s][p]);
        SetGeometry(g);
        g.m_bActiveDataShadows = FALSE;
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_aSubsetPointTypes.RemoveAll();
        for (int s = 0; s < nSubsets; ++s)
            g.m_aSubsetPointTypes.Add(OVMARK_FILLEDSQUARE);
        return g;
    }
    // A scientific graph in bubble mode: X 1, 2, 3, Y 50, sizes from zs.
    BaseGrph& Bubbles(std::initializer_list<float> zs, double dMin, double dMax)
    {
        BaseGrph& g = Points({std::vector<float>(zs.size(), 50.0f)}, OVOT_SGRAPH);
        g.m_aZData.RemoveAll();
        for (float z : zs)
            g.m_aZData.Add(z);
        g.m_bAllowBubble = TRUE;
        g.m_nActivePlottingMethod[0] = OVPLOT_BUBBLE;
        g.m_nBubbleSize = 1;
        g.m_dBubbleMin = dMin;
        g.m_dBubbleMax = dMax;
        return g;
    }
    static MetafileReader PlotPoints(BaseGrph& g, int nVariant = OVPOINTS_PLAIN)
    {
        return Record(g, [&] { g.PlotPoints(0, nVariant); });
    }
    // Takes points[0] and points[1] as opposite corners, which holds for ellipses and rectangles
    // but not for the vertices of a polygon.
    static std::vector<MetaPoint> Centres(const MetafileReader& r, MetaKind kind)
    {
        std::vector<MetaPoint> v;
        for (const MetaRecord* p : r.OfKind(kind))
            v.push_back(MP((p->points[0].x + p->points[1].x) / 2, (p->points[0].y + p->points[1].y) / 2));
        return v;
    }
    // Half the width of each ellipse in drawing order, cut to an integer.
    static std::vector<int> HalfWidths(const MetafileReader& r)
    {
        std::vector<int> v;
        for (const MetaRecord* p : r.OfKind(MetaKind::Ellipse))
            v.push_back((p->points[1].x - p->points[0].x) / 2);
        return v;
    }
};

TEST_F(PointPlotTest, ShadowCopiesComeFirstOffsetByTheShadowDepth)
{
    BaseGrph& g = Points({{10, 50, 30}});
    g.m_bActiveDataShadows = TRUE;
    g.m_aSubsetColors.SetAt(0, 0x0000C0);
    MetafileReader r = PlotPoints(g);
    // Three shadows and then three markers, so squares[i] and squares[i + 3] belong to the same
    // point. For the first point, at (1000, 3700), the shadow's corner is (988, 3688) and the
    // marker's (978, 3678).
    const auto squares = r.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(squares.size(), 6u);
    const std::vector<MetaPoint> at = {MP(PX(1), PY(10)), MP(PX(2), PY(50)), MP(PX(3), PY(30))};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Half size 22; the shadow 10 to the right and 10 down, in black.
        EXPECT_EQ(squares[i]->points[0], MP(at[i].x + 10 - 22, at[i].y + 10 - 22));
        EXPECT_EQ(squares[i]->state.brush.crColor, (COLORREF)0x000000);
        EXPECT_EQ(squares[i + 3]->points[0], MP(at[i].x - 22, at[i].y - 22));
        EXPECT_EQ(squares[i + 3]->state.brush.crColor, (COLORREF)0x0000C0);
        EXPECT_EQ(squares[i + 3]->state.pen.crColor, (COLORREF)0x0000C0);
    }
    // What the plot created within the recording must also be deleted there; an empty recording
    // gives the number that remains open anyway.
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

TEST_F(PointPlotTest, OnePointWithShadowsShowsItsMarker)
{
    BaseGrph& g = Points({{40}});
    g.m_bActiveDataShadows = TRUE;
    // One shadow and one marker; the point does not vanish behind its shadow.
    EXPECT_EQ(Centres(PlotPoints(g), MetaKind::Rectangle),
              (std::vector<MetaPoint>{MP(PX(1) + 10, PY(40) + 10), MP(PX(1), PY(40))}));
}

TEST_F(PointPlotTest, EachSubsetDrawsTheShapeOfItsPointType)
{
    // Code 36 is expected to be turned away and not wrapped to 0 by the modulo.
    BaseGrph& g = Points({{10, 20}, {30, 40}, {50, 60}, {70, 80}});
    // The shape is the code modulo 12; 36 and beyond draw nothing.
    SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDCIRCLE, 12 + OVMARK_FILLEDSQUARE, 24 + OVMARK_FILLEDDIAMOND, 36});
    MetafileReader r = PlotPoints(g);
    EXPECT_EQ(Centres(r, MetaKind::Ellipse), (std::vector<MetaPoint>{MP(PX(1), PY(10)), MP(PX(2), PY(20))}));
    EXPECT_EQ(Centres(r, MetaKind::Rectangle), (std::vector<MetaPoint>{MP(PX(1), PY(30)), MP(PX(2), PY(40))}));
    const auto diamonds = r.OfKind(MetaKind::Polygon);
    ASSERT_EQ(diamonds.size(), 2u);
    // A diamond begins at its top corner, half a marker above the point: 2500 - 22 = 2478.
    EXPECT_EQ(diamonds[0]->points[0], MP(PX(1), PY(50) - 22));
    // Two circles, two squares and two diamonds make six. Counting every kind except Other would
    // also reveal a shape of an unexpected kind for the last subset.
    EXPECT_EQ(r.Records().size() - r.OfKind(MetaKind::Other).size(), 6u) << "code 36 draws nothing";
}

TEST_F(PointPlotTest, BubbleSizesFollowTheirValues)
{
    struct Case { std::vector<float> zs; double dMin, dMax; std::vector<int> halves; };
    // The size runs linearly from a tenth of f to f. For 20 in the range 10 to 30 that is 0.005 +
    // 0.5 * 0.045 = 0.0275, and 0.0275 * 5000 = 137.5 is cut to 137.
    const Case aCases[] = {
        // f = 0.05 of 5000: the smallest a tenth (24, 0.005 being slightly
        // below as a float), the middle 137, the largest 250.
        {{10, 20, 30}, 10, 30, {24, 137, 250}},
        // All equal: the range 0 counts as 1 and every bubble is the smallest.
        {{7, 7, 7}, 7, 7, {24, 24, 24}},
        // Values outside the prepared range stay within the sizes.
        {{-100, 500, 20}, 10, 30, {24, 250, 137}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.halves[1]);
        BaseGrph& g = Points({{50, 50, 50}}, OVOT_SGRAPH);
        for (int p = 0; p < 3; ++p)
            g.m_aXData.SetAt(p, static_cast<float>(p + 1));
        g.m_aZData.RemoveAll();
        for (float z : c.zs)
            g.m_aZData.Add(z);
        g.m_bAllowBubble = TRUE;
        g.m_nActivePlottingMethod[0] = OVPLOT_BUBBLE;
        // 7 is not one of the sizes 0, 1 and 2; the plotter has to treat it as medium and write
        // that back to the graph.
        g.m_nBubbleSize = 7;
        g.m_dBubbleMin = c.dMin;
        g.m_dBubbleMax = c.dMax;
        MetafileReader r = PlotPoints(g);
        EXPECT_EQ(HalfWidths(r), c.halves);
        EXPECT_EQ(g.m_nBubbleSize, 1) << "stored back as medium";
        EXPECT_TRUE(r.OfKind(MetaKind::Rectangle).empty()) << "bubbles instead of markers";
    }
    // The other size factors: small 0.034 and large 0.075 at the largest value.
    for (int nSize : {0, 2}) {
        BaseGrph& g = Bubbles({30}, 10, 30);
        g.m_nBubbleSize = nSize;
        EXPECT_EQ(HalfWidths(PlotPoints(g)), std::vector<int>{nSize == 0 ? 170 : 375});
    }
}

TEST_F(PointPlotTest, BubblesNeedTheirModeAndDrawNoComparisonSubsets)
{
    BaseGrph& g = Bubbles({30, 30}, 10, 30);
    g.m_nActivePlottingMethod[0] = OVPLOT_POINTS;
    EXPECT_TRUE(PlotPoints(g).OfKind(MetaKind::Ellipse).empty());
    // Bubble mode is switched on again first, so that the missing ellipses can only come from the
    // comparison list.
    g.m_nActivePlottingMethod[0] = OVPLOT_BUBBLE;
    SetList(g.m_aComparisonSubsets[0], {0});
    g.m_bActiveComparisonsAsNormal = TRUE;
    EXPECT_TRUE(PlotPoints(g).OfKind(MetaKind::Ellipse).empty())
        << "a comparison subset draws no bubbles, even as a normal one";
    // The graph kind has no bubbles.
    BaseGrph& graph = Points({{10}});
    // With the bubble members set on this kind, the point still gets its ordinary square marker.
    graph.m_bAllowBubble = TRUE;
    graph.m_nActivePlottingMethod[0] = OVPLOT_BUBBLE;
    EXPECT_EQ(PlotPoints(graph).OfKind(MetaKind::Rectangle).size(), 1u);
}

TEST_F(PointPlotTest, DotsMarkBubblesAndTheSplineOnly)
{
    struct Case { bool bBubbles; int nVariant; size_t nDots; };
    const Case aCases[] = {
        {true, OVPOINTS_PLAIN, 2},
        {false, OVPOINTS_SPLINEONLY, 2},
        {false, OVPOINTS_PLAIN, 0},
        {false, OVPOINTS_LINE, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nVariant);
        BaseGrph& g = Bubbles({30, 10}, 10, 30);
        g.m_aXData.SetAt(1, 2);
        if (!c.bBubbles)
            g.m_nActivePlottingMethod[0] = OVPLOT_POINTS;
        g.m_bActiveMarkDataPoints = TRUE;
        MetafileReader r = PlotPoints(g, c.nVariant);
        std::vector<const MetaRecord*> dots;
        // Dots and bubbles are both ellipses and are told apart by width: a dot is 30 wide, while
        // the bubbles for 30 and 10 are about 500 and 48.
        for (const MetaRecord* p : r.OfKind(MetaKind::Ellipse))
            if (p->points[1].x - p->points[0].x == 30)
                dots.push_back(p);
        ASSERT_EQ(dots.size(), c.nDots);
        for (const MetaRecord* p : dots) {
            EXPECT_EQ(p->state.pen.crColor, (COLORREF)0x000000) << "the marking pen";
            EXPECT_EQ(p->state.pen.nWidth, 1);
        }
        // The cases without dots leave the vector empty, so dots[0] may be read only under this
        // condition.
        if (c.nDots) {
            EXPECT_EQ(dots[0]->points[0], MP(PX(1) - 15, PY(50) - 15));
        }
    }
}

TEST_F(PointPlotTest, HotSpotsSitOnThePointsAndBubbleCentres)
{
    BaseGrph& g = Bubbles({30, 30}, 10, 30);
    g.m_aXData.SetAt(1, 3);
    g.m_bDataHotSpots = TRUE;
    // Emptied so that the count below covers this plot alone.
    g.m_aHotSpots.RemoveAll();
    PlotPoints(g);
    ASSERT_EQ(g.m_aHotSpots.GetSize(), 2);
    const HOTSPOT h = g.m_aHotSpots.GetAt(1);
    EXPECT_EQ(h.nType, OVSPOT_DATAPOINT);
    EXPECT_EQ(h.nIndex2, 1);
    // The box reaches 15 to each side, so its left edge is 2985; the bubble itself, with a half
    // width of 250, would begin at 2750.
    EXPECT_EQ(h.rect.left, PX(3) - 15) << "the small box, not the bubble";
    EXPECT_EQ(h.rect.bottom, PY(50) + 15);
}

TEST_F(PointPlotTest, DataLabelsBeginWithABlankAndKeepClearOfThePoints)
{
    BaseGrph& g = Points({{10, 90}}, OVOT_SGRAPH);
    g.m_aXData.SetAt(1, 3);
    g.m_bActiveIncludeDataLabels = TRUE;
    g.m_nDataLabelSource = OVDATALABEL_VALUES;
    g.m_szNumberFormat = "%.1f";
    g.m_nTextHeight = 100;
    g.m_nTextWidth = 40;
    // Puts the list back to its four bands, which fixes the indices used below: 4 and 5 are the
    // point boxes, 6 and 7 the labels.
    g.ResetLabelRects();
    MetafileReader r = PlotPoints(g);
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{" 1.0, 10.0", " 3.0, 90.0"}));
    // Bands, two point boxes of 0.65 x 22, then the two labels.
    ASSERT_EQ(g.m_aLabelRects.GetSize(), 4 + 2 + 2);
    RECT rcBox, rcLabel;
    g.m_aLabelRects.GetAt(4, &rcBox);
    // 0.65 * 22 = 14.3 is cut to 14, so the box begins at 986 and ends at 3714.
    EXPECT_EQ(rcBox.left, PX(1) - 14);
    EXPECT_EQ(rcBox.bottom, PY(10) + 14);
    // Above right of its point, at a gap of 0.75 x 22.
    g.m_aLabelRects.GetAt(6, &rcLabel);
    // 0.75 * 22 = 16.5 is cut to 16, so the lower left corner of the label is at (1016, 3684).
    EXPECT_EQ(rcLabel.left, PX(1) + 16);
    EXPECT_EQ(rcLabel.bottom, PY(10) - 16);
    EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "the label font is released";

    // A long label is cut to the field: 47 characters with the blank.
    g.m_nDataLabelSource = OVDATALABEL_TEXTS;
    g.m_aDataLabels.RemoveAll();
    // Only the first point is given a text, and only the first text drawn is checked.
    g.m_aDataLabels.Add(CString(std::string(200, 'x').c_str()));
    const auto texts = PlotPoints(g).Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], " " + std::string(46, 'x'));
}

TEST_F(PointPlotTest, TheSplineOnlyDrawsNoMarkersAndTheLineJoinsThePoints)
{
    BaseGrph& g = Points({{10, 50, 30, 70}});
    MetafileReader spline = PlotPoints(g, OVPOINTS_SPLINEONLY);
    EXPECT_TRUE(spline.OfKind(MetaKind::Rectangle).empty());
    // Four points give more than a hundred segments because the curve is drawn as many short
    // lines.
    EXPECT_GT(spline.OfKind(MetaKind::LineTo).size(), 100u);

    // Points + line: the line in the subset's line type, then the markers on top.
    SetList(g.m_aSubsetLineTypes, {OVLINE_DASH});
    // A value equal to this one counts as missing. The third point, 30, thus gets neither a corner
    // of the line nor a marker, which leaves three of each.
    g.m_dNullDataValue = 30;
    MetafileReader r = PlotPoints(g, OVPOINTS_LINE);
    EXPECT_EQ(PathOf(r), "M1000,3700 L2000,2500 L4000,1900 ") << "the null point is bridged";
    EXPECT_EQ(r.OfKind(MetaKind::LineTo)[0]->state.pen.wStyle, PS_DASH);
    const auto markers = r.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(markers.size(), 3u);
    // Records are numbered in drawing order, so a higher index means the marker lies over the
    // line.
    EXPECT_GT(markers[0]->nIndex, r.OfKind(MetaKind::LineTo).back()->nIndex);
    // The dashed pen of the line must be replaced before the markers, or their outlines would be
    // dashed too.
    EXPECT_EQ(markers[0]->state.pen.wStyle, PS_SOLID);

    // A one-point subset keeps its marker after its own line.
    BaseGrph& one = Points({{40}});
    EXPECT_EQ(PlotPoints(one, OVPOINTS_LINE).OfKind(MetaKind::Rectangle).size(), 1u);
}

TEST_F(PointPlotTest, MonochromeSymbolsOfTheSplineOnlyAreSpacedApart)
{
    BaseGrph& g = Points({{10, 12, 50, 52}, {80, 80, 80, 80}});
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    g.m_nSymbolFrequency = 9;   // 150 apart
    // Set after Points, since SetGeometry has just made it 1000.
    g.m_dXScale = 100;          // points 100 apart across
    MetafileReader r = PlotPoints(g, OVPOINTS_SPLINEONLY);
    // Subset 0: points 1 and 3 (the others within 150 of the last symbol);
    // subset 1: its first point, 1000 away, then its third.
    EXPECT_EQ(Centres(r, MetaKind::Rectangle),
              (std::vector<MetaPoint>{MP(1000, PY(10)), MP(1200, PY(50)), MP(1000, PY(80)), MP(1200, PY(80))}));
}

TEST_F(PointPlotTest, PerPointColoursPickTheStandardSets)
{
    BaseGrph& g = Points({{10, 20, 30}});
    g.m_aPointColors.RemoveAll();
    for (COLORREF cr : {0x00FF00u, 0x123456u, 0xFF0000u})
        g.m_aPointColors.Add(cr);
    // Counted before the plot, so that the comparison after it shows whether the colour sets add
    // pens or brushes that stay.
    const long nBefore = OvGdiLiveCount(OVGDI_PEN) + OvGdiLiveCount(OVGDI_BRUSH);
    MetafileReader r = PlotPoints(g);
    EXPECT_EQ(OvGdiLiveCount(OVGDI_PEN) + OvGdiLiveCount(OVGDI_BRUSH), nBefore);
    std::vector<COLORREF> colours;
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
        colours.push_back(p->state.brush.crColor);
    // 0x123456 is not a standard colour and has no set of its own, so the second marker keeps the
    // green of the first.
    EXPECT_EQ(colours, (std::vector<COLORREF>{0x00FF00, 0x00FF00, 0xFF0000}));
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

} // namespace

// The high-low plotter: the items of each style on a small table, missing
// values, box fills, one-unit ends, the subset-count edge in both layouts,
// the comparison rule, shadows, widths and hot-spot bands.
#include "plotfixture.h"
#include "plotting/plotvariants.h"

namespace {

// The casts are needed because brace initialisation does not allow an int variable to narrow to
// short. Arguments must fit a short, which the coordinates used here do.
MetaRect MR(int l, int t, int r, int b)
{
    return MetaRect{static_cast<short>(l), static_cast<short>(t), static_cast<short>(r), static_cast<short>(b)};
}

// Corners are kept in the order they were recorded and are not normalised, so a box drawn upwards
// has a top larger than its bottom.
std::vector<MetaRect> Rects(const MetafileReader& r)
{
    std::vector<MetaRect> rects;
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
        rects.push_back(MR(p->points[0].x, p->points[0].y, p->points[1].x, p->points[1].y));
    return rects;
}

class HighLowTest : public PlotFixture {
protected:
    // values[s][p] on the known geometry: point spacing 1000, so an item is
    // 500 wide around its point (750 .. 1250 for the first).
    BaseGrph& Items(const std::vector<std::vector<float>>& values, int nStyle)
    {
        // Expects at least one subset, and as many values in each row as in the first, whose
        // length sets the point count.
        const int nSubsets = static_cast<int>(values.size());
        const int nPoints = static_cast<int>(values[0].size());
        BaseGrph& g = NewGraph(nSubsets, nPoints);
        for (int s = 0; s < nSubsets; ++s)
            for (int p = 0; p < nPoints; ++p)
                g.m_aYData.SetAt(s * nPoints + p, values[s][p]);
        // Gives the fixed scale behind all expected numbers: row = 4000 - 30 x value, so 80 lies
        // at 1600 and 20 at 3400. The first point is at column 1000.
        SetGeometry(g);
        g.m_nHighLowStyle[0] = nStyle;
        // 0 asks for the automatic width, which on this kind of graph is half the point spacing.
        g.m_dBarWidth = 0;
        g.m_bActiveDataShadows = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_bDataHotSpots = TRUE;
        // Hot spots and the next colour index are state that plotting changes. Both are cleared so
        // that a test sees only what its own plot adds.
        g.m_aHotSpots.RemoveAll();
        g.m_nNextColorIndex = 0;
        return g;
    }
    // Calls the plotter for the first axis directly, without the renderer, so the layer holds no
    // axes, panel or desk and the tests can compare whole paths.
    static MetafileReader PlotHighLow(BaseGrph& g)
    {
        return Record(g, [&] { g.PlotHighLow(0); });
    }
};

// High 80, low 20, open 30, close 70 at rows 1600, 3400, 3100 and 1900.
const std::vector<std::vector<float>> kQuote = {{80}, {20}, {30}, {70}};

TEST_F(HighLowTest, EachStyleDrawsItsItem)
{
    struct Case {
        int nStyle;
        std::string path;
        std::vector<MetaRect> rects;
    };
    const std::string kLine = "M1000,1600 L1000,3400 ";
    // Rows read off the fixed scale: the third value 30 gives 3100 and the fourth, 70, gives 1900.
    // Style 3 draws the third value across the full width, style 4 the third to the left and the
    // fourth to the right. Style 5's box keeps the order third, then fourth, so its top is the
    // larger number here. Values 0 and 7 still draw the high-low line.
    const Case cases[] = {
        {1, "", {MR(750, 1600, 1250, 3400)}},
        {2, kLine + "M750,1600 L1250,1600 M750,3400 L1250,3400 ", {}},
        {3, kLine + "M750,3100 L1250,3100 ", {}},
        {4, kLine + "M750,3100 L1000,3100 M1250,1900 L1000,1900 ", {}},
        {5, kLine, {MR(750, 3100, 1250, 1900)}},
        {0, kLine, {}},
        {7, kLine, {}},
    };
    for (const Case& c : cases) {
        BaseGrph& g = Items(kQuote, c.nStyle);
        // Width and colour are set to values that can be recognised in the records, so a pen of
        // another origin would fail the checks.
        g.m_nThickLineWidth = 9;
        g.m_aSubsetColors.SetAt(0, 0x0000C0);
        MetafileReader r = PlotHighLow(g);
        EXPECT_EQ(PathOf(r), c.path) << "style " << c.nStyle;
        EXPECT_EQ(Rects(r), c.rects) << "style " << c.nStyle;
        for (const MetaRecord* p : r.OfKind(MetaKind::LineTo))
            EXPECT_EQ(p->state.pen.nWidth, 9) << "lines and ticks in the thick pen";
        for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle)) {
            EXPECT_EQ(p->state.pen.crColor, (COLORREF)0x0000C0);
            EXPECT_EQ(p->state.brush.crColor, (COLORREF)0x0000C0) << "d above c: the subset colour";
        }
        EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "every pen and brush is deleted";
    }
}

TEST_F(HighLowTest, AMissingValueLeavesTheWholeItemOut)
{
    // 0 is the null value: the close of point 2 and the open of point 3.
    BaseGrph& g = Items({{80, 80, 80}, {20, 20, 20}, {30, 0, 30}, {70, 70, 0}}, 4);
    MetafileReader r = PlotHighLow(g);
    // Only point 1 has all four values. Point 2 lacks the third and point 3 the fourth, and
    // neither leaves even its high-low line behind.
    EXPECT_EQ(PathOf(r), "M1000,1600 L1000,3400 M750,3100 L1000,3100 M1250,1900 L1000,1900 ");
    g.m_nHighLowStyle[0] = 3;   // the fourth value is not needed
    r = PlotHighLow(g);
    // Style 3 has two MoveTo records per item, the line and the tick. Point 2 stays out because
    // its third value is 0; point 3 returns because only its fourth is.
    EXPECT_EQ(r.OfKind(MetaKind::MoveTo).size(), 2u * 2u) << "items of points 1 and 3";
}

TEST_F(HighLowTest, BoxFillsAndOneUnitEnds)
{
    // Three relations of the third value to the fourth: 70 to 30 falls, 40 to 60 rises, 40 to 40
    // is level. The level box would have no height, so its end moves one unit, from 2800 to 2801.
    BaseGrph& g = Items({{80, 50, 60}, {20, 50, 10}, {70, 40, 40}, {30, 60, 40}}, 5);
    g.m_dwCurrentGraphBackColor = 0x00FFEE;
    MetafileReader r = PlotHighLow(g);
    EXPECT_EQ(Rects(r), (std::vector<MetaRect>{MR(750, 1900, 1250, 3100), MR(1750, 2800, 2250, 2200),
                                                MR(2750, 2800, 3250, 2801)}));
    const auto boxes = r.OfKind(MetaKind::Rectangle);
    EXPECT_EQ(boxes[0]->state.brush.crColor, (COLORREF)0x00FFEE) << "d below c: the background";
    EXPECT_NE(boxes[1]->state.brush.crColor, (COLORREF)0x00FFEE);
    // High equal to low: the line is one unit long.
    EXPECT_EQ(PathOf(r).substr(22, 22), "M2000,2500 L2000,2501 ");
}

TEST_F(HighLowTest, SubsetsBeyondTheCountReadAsZeroInBothLayouts)
{
    for (BOOL bSubsetMajor : {TRUE, FALSE}) {
        // Two subsets of two points; open-high-low-close needs four.
        BaseGrph& g = Items({{80, 60}, {20, 40}}, 4);
        g.m_bSubsetMajor = bSubsetMajor;
        if (!bSubsetMajor) {
            // Point-major order puts value s of point p at index p * 2 + s. Reading a third subset
            // of the first point without a check would hit index 2 and take 60, the next point's
            // high, instead of 0.
            const float values[] = {80, 20, 60, 40};   // point after point
            for (int i = 0; i < 4; ++i)
                g.m_aYData.SetAt(i, values[i]);
        }
        MetafileReader r = PlotHighLow(g);
        EXPECT_TRUE(r.OfKind(MetaKind::LineTo).empty()) << "0 is the null value";
        // With -1 as the null value, 0 becomes an ordinary value. The third and fourth subsets
        // then appear as ticks at row 4000, the bottom of the scale.
        g.m_dNullDataValue = -1;
        r = PlotHighLow(g);
        EXPECT_EQ(PathOf(r),
                  "M1000,1600 L1000,3400 M750,4000 L1000,4000 M1250,4000 L1000,4000 "
                  "M2000,2200 L2000,2800 M1750,4000 L2000,4000 M2250,4000 L2000,4000 ")
            << "subset-major " << bSubsetMajor;
    }
}

TEST_F(HighLowTest, SubsetsComeFromTheAxisNotTheScrolledList)
{
    BaseGrph& g = Items({{80}, {20}, {30}, {70}}, 2);
    // Had the plotter used this list for its values, the line would run between 30 and 70, rows
    // 3100 and 1900. The expected path still shows the first two subsets.
    SetList(g.m_aVisibleAxisSubsets[0], {2, 3});
    MetafileReader r = PlotHighLow(g);
    EXPECT_EQ(PathOf(r).substr(0, 22), "M1000,1600 L1000,3400 ");
    // A first visible subset that is a comparison subset: nothing at all.
    SetList(g.m_aComparisonSubsets[0], {2});
    r = PlotHighLow(g);
    EXPECT_TRUE(r.OfKind(MetaKind::LineTo).empty());
    g.m_bActiveComparisonsAsNormal = TRUE;
    r = PlotHighLow(g);
    EXPECT_TRUE(r.OfKind(MetaKind::LineTo).empty()) << "whether or not they count as normal";
}

TEST_F(HighLowTest, ShadowsComeFirstInBlackMovedRightAndDown)
{
    BaseGrph& g = Items(kQuote, 2);
    g.m_bActiveDataShadows = TRUE;
    g.m_nThickLineWidth = 7;
    MetafileReader r = PlotHighLow(g);   // square output: offset (20, 20)
    // The whole shadow of the item, line and both ticks, precedes the item, which therefore covers
    // it where they overlap.
    EXPECT_EQ(PathOf(r), "M1020,1620 L1020,3420 M770,1620 L1270,1620 M770,3420 L1270,3420 "
                         "M1000,1600 L1000,3400 M750,1600 L1250,1600 M750,3400 L1250,3400 ");
    // These pointers belong to the current reader, so they are used before r is assigned again
    // below.
    const auto lines = r.OfKind(MetaKind::LineTo);
    EXPECT_EQ(lines[0]->state.pen.crColor, (COLORREF)0);
    EXPECT_EQ(lines[0]->state.pen.nWidth, 7);
    g.m_nHighLowStyle[0] = 1;
    r = PlotHighLow(g);
    EXPECT_EQ(Rects(r), (std::vector<MetaRect>{MR(770, 1620, 1270, 3420), MR(750, 1600, 1250, 3400)}));
    // The shadow of a line style takes the thick pen, while that of a rectangle has a pen of width
    // 1 although the thick width is still 7.
    EXPECT_EQ(r.OfKind(MetaKind::Rectangle)[0]->state.pen.nWidth, 1);
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

TEST_F(HighLowTest, ItemWidthFollowsTheBarWidth)
{
    BaseGrph& g = Items(kQuote, 2);
    g.m_dBarWidth = 3;   // forced to 1 and kept: the item spans the spacing
    MetafileReader r = PlotHighLow(g);
    // The limited value is written back to the graph, so a later plot starts from 1 and not from
    // 3.
    EXPECT_EQ(g.m_dBarWidth, 1.0);
    EXPECT_EQ(PathOf(r).substr(22, 20), "M500,1600 L1500,1600");
    BaseGrph& s = Items(kQuote, 2);
    s.m_nObjectType = OV_KIND_SGRAPH;   // X from the data; the automatic width
    // A width of 0.2 on a spacing of 1000 gives 200 units, 100 to each side of column 1000.
    s.m_dAutoBarWidth = 0.2;
    s.m_dBarWidth = 0;
    r = PlotHighLow(s);
    EXPECT_EQ(PathOf(r).substr(22, 20), "M900,1600 L1100,1600");
}

TEST_F(HighLowTest, HotSpotBandsReportTheSubsetOfEachValue)
{
    BaseGrph& g = Items(kQuote, 4);
    // Moves the first point from column 1000 to 2000, so the item spans 1750 to 2250.
    g.m_dMinX = 0;   // the item clear of the grid's left edge
    PlotHighLow(g);
    struct Band {
        int left, top, right, bottom, nSubset;
    };
    // Bands reach 15 units above and below their row, so 1600 gives 1585 to 1615. High and low
    // take the full item width, the ticks only their own half.
    const Band bands[] = {
        {1750, 1585, 2250, 1615, 0},   // high
        {1750, 3385, 2250, 3415, 1},   // low
        {1750, 3085, 2000, 3115, 2},   // the open tick
        {2000, 1885, 2250, 1915, 3},   // the close tick
    };
    ASSERT_EQ(g.m_aHotSpots.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        const HOTSPOT h = g.m_aHotSpots.GetAt(i);
        const Band& b = bands[i];
        EXPECT_EQ(h.nType, OVSPOT_DATAPOINT);
        EXPECT_EQ(h.nIndex1, b.nSubset);
        EXPECT_EQ(h.nIndex2, 0);
        EXPECT_EQ(h.rect.left, b.left) << i;
        EXPECT_EQ(h.rect.top, b.top) << i;
        EXPECT_EQ(h.rect.right, b.right) << i;
        EXPECT_EQ(h.rect.bottom, b.bottom) << i;
    }
    // A high band overlapping the one before: that point records none; a
    // band outside the grid is left out.
    BaseGrph& t = Items({{80, 80.5f}, {20, 20}}, 2);
    t.m_nObjectType = OV_KIND_SGRAPH;   // both points at X = 2
    t.m_dAutoBarWidth = 0.5;
    t.m_dMinX = 0;
    t.m_aXData.SetAt(0, 2);
    t.m_aXData.SetAt(1, 2);
    PlotHighLow(t);
    EXPECT_EQ(t.m_aHotSpots.GetSize(), 2);
    // Here the smallest X is left as it was: the point sits on column 1000 and its open tick
    // covers 750 to 1000.
    BaseGrph& u = Items({{80}, {20}, {30}, {70}}, 4);
    PlotHighLow(u);
    EXPECT_EQ(u.m_aHotSpots.GetSize(), 3) << "the open tick lies left of the grid";
}

TEST_F(HighLowTest, PerPointColoursTakeTheStandardSets)
{
    BaseGrph& g = Items({{80, 80, 80}, {20, 20, 20}}, 1);
    g.m_aSubsetColors.SetAt(0, 0x0000C0);
    g.m_aPointColors.RemoveAll();
    // Only the middle colour is taken over. The first leaves the subset colour in place, and the
    // third keeps the green that the second point brought in.
    for (COLORREF cr : {0x123456u, 0x00FF00u, 0x654321u})
        g.m_aPointColors.Add(cr);
    MetafileReader r = PlotHighLow(g);
    const auto items = r.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->state.brush.crColor, (COLORREF)0x0000C0) << "no match yet: the subset colour";
    EXPECT_EQ(items[1]->state.brush.crColor, (COLORREF)0x00FF00);
    EXPECT_EQ(items[2]->state.brush.crColor, (COLORREF)0x00FF00) << "the last match stays";
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

} // namespace

// The scroll bars of the graph kinds: every code on the subset and the point
// bar, what is passed on to the parent or host window, the layers rebuilt,
// the areas repainted, the horizontal-bar swap and the zoom pan.
#include "scrollfixture.h"
#include "support/metafilereader.h"
#include <algorithm>

namespace {

// One message to a scroll bar and its outcome. Positions count from 1, which leaves 0 free for
// nothing applied. The subset bar ends at 12 - 3 + 1 = 10, so a page down from 9 gives 12 and is
// held at 10, and a page up from 3 gives 0 and is held at 1. The point bar ends at 20 - 5 + 1 =
// 16. SB_THUMBTRACK is passed on without being applied. Code 9 lies past SB_ENDSCROLL and has no
// effect.
struct BarCase {
    UINT nCode;
    int nFrom;       // position before the message
    int nMessagePos; // the message's position (thumb codes)
    int nApplied;    // position applied after it (0: none)
    int nPassedOn;   // position passed on (-1: nothing is passed on)
};

// 12 subsets, 3 a page: positions 1..10.
const BarCase kSubsetCases[] = {
    {SB_LINEUP, 1, 0, 0, -1},        {SB_LINEUP, 3, 0, 2, 2},
    {SB_LINEDOWN, 10, 0, 0, -1},     {SB_LINEDOWN, 3, 0, 4, 4},
    {SB_PAGEUP, 3, 0, 1, 1},         {SB_PAGEUP, 1, 0, 0, -1},     {SB_PAGEUP, 8, 0, 5, 5},
    {SB_PAGEDOWN, 9, 0, 10, 10},     {SB_PAGEDOWN, 10, 0, 0, -1},  {SB_PAGEDOWN, 2, 0, 5, 5},
    {SB_THUMBPOSITION, 3, 7, 7, 7},  {SB_THUMBPOSITION, 3, 40, 10, 10},
    {SB_THUMBTRACK, 3, 6, 0, 6},
    {SB_TOP, 5, 0, 1, 1},            {SB_BOTTOM, 5, 0, 10, 10},
    {SB_ENDSCROLL, 5, 0, 0, -1},     {9, 5, 0, 0, -1},
};

// 20 points, 5 shown: positions 1..16.
const BarCase kPointCases[] = {
    {SB_LINEUP, 1, 0, 0, -1},        {SB_LINEUP, 3, 0, 2, 2},
    {SB_LINEDOWN, 16, 0, 0, -1},     {SB_LINEDOWN, 3, 0, 4, 4},
    {SB_PAGEUP, 3, 0, 1, 1},         {SB_PAGEUP, 12, 0, 7, 7},
    {SB_PAGEDOWN, 14, 0, 16, 16},    {SB_PAGEDOWN, 16, 0, 0, -1},
    {SB_THUMBPOSITION, 3, 9, 9, 9},  {SB_THUMBTRACK, 3, 6, 0, 6},
    {SB_TOP, 5, 0, 1, 1},            {SB_BOTTOM, 5, 0, 16, 16},
    {SB_ENDSCROLL, 5, 0, 0, -1},
};

class ScrollBars : public ScrollFixture {
protected:
    // Both bars can scroll on this graph: 3 of 12 subsets and 5 of 20 points are shown. The page
    // sizes are set through OVnset on the chart's window, which exists by the time Create runs the
    // callback.
    BaseGrph& SubsetGraph(int nMethod = OVPLOT_LINE)
    {
        return Create(OVOT_GRAPH, 12, 20, [&](BaseGrph& g) {
            OVnset(m_hChart, OVP_nSCROLLINGSUBSETS, 3);
            OVnset(m_hChart, OVP_nPOINTSTOVIEW, 5);
            g.m_nPlottingMethod[0] = nMethod;
        });
    }

    // Runs one case on a bar and checks the position, the pass-on and the
    // message kind it is passed on as.
    void RunCase(const BarCase& c, UINT uMsg, UINT uPassedAs, int nBar, int (*fnApplied)(const BaseGrph&),
                 BaseGrph& g)
    {
        // Reaches the starting position through the bar itself, so nFrom has to lie within the
        // bar's range. The assertion below ends only this helper, and the caller's loop goes on
        // with the next case.
        Scroll(uMsg, SB_THUMBPOSITION, c.nFrom);
        ASSERT_EQ(fnApplied(g), c.nFrom);
        // The message that set the starting position was passed on too and marked the view as
        // changed; both traces have to go before the real message is sent.
        m_sink.Clear();
        g.m_bViewChanged = FALSE;
        Scroll(uMsg, c.nCode, c.nMessagePos);
        // An nApplied of 0 means that the position stays where it started.
        const int nExpected = c.nApplied ? c.nApplied : c.nFrom;
        EXPECT_EQ(fnApplied(g), nExpected) << "code " << c.nCode << " from " << c.nFrom;
        EXPECT_EQ(g.m_bViewChanged, c.nApplied ? TRUE : FALSE) << "code " << c.nCode;
        if (c.nCode == SB_THUMBTRACK) {
            EXPECT_EQ(GetScrollPos(m_hChart, nBar), c.nMessagePos) << "the thumb follows the drag";
        }
        const auto passed = m_sink.Of(uPassedAs);
        // The message must go on as the kind it came in as; one of the other direction would tell
        // the parent that the wrong bar had moved.
        const auto other = m_sink.Of(uPassedAs == WM_VSCROLL ? WM_HSCROLL : WM_VSCROLL);
        EXPECT_TRUE(other.empty()) << "code " << c.nCode;
        if (c.nPassedOn < 0) {
            EXPECT_TRUE(passed.empty()) << "code " << c.nCode << " from " << c.nFrom;
            // With nothing passed on there is no passed[0] to look at below.
            return;
        }
        ASSERT_EQ(passed.size(), 1u) << "code " << c.nCode << " from " << c.nFrom;
        EXPECT_EQ(passed[0].wCode, c.nCode);
        EXPECT_EQ(passed[0].nPos, c.nPassedOn) << "code " << c.nCode;
        EXPECT_EQ((HWND)passed[0].lParam, m_hChart);
    }
};

// SubsetPosition and FirstPoint are plain functions so that RunCase can take either as a pointer
// and serve both bars.
int SubsetPosition(const BaseGrph& g) { return g.m_nSubsetScrollPos; }
int FirstPoint(const BaseGrph& g) { return g.m_nFirstPoint; }

TEST_F(ScrollBars, EveryCodeOfTheSubsetBarPagesThroughTheSubsets)
{
    BaseGrph& g = SubsetGraph();
    ASSERT_EQ(g.m_nSubsetScrollMax, 10);
    for (const BarCase& c : kSubsetCases)
        RunCase(c, WM_VSCROLL, WM_VSCROLL, SB_VERT, SubsetPosition, g);
    // Position 4 counts from 1 and the page's entries from 0, so the page holds 3, 4 and 5.
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 4);
    const UINT kPage[] = {3, 4, 5};
    ASSERT_EQ(g.m_aScrollSubsets.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.m_aScrollSubsets.GetAt(i), kPage[i]);
    EXPECT_EQ(OVnget(m_hChart, OVP_nSUBSETSCROLLPOS), 4);
}

TEST_F(ScrollBars, EveryCodeOfThePointBarPagesThroughThePoints)
{
    BaseGrph& g = SubsetGraph();
    for (const BarCase& c : kPointCases)
        RunCase(c, WM_HSCROLL, WM_HSCROLL, SB_HORZ, FirstPoint, g);
    Scroll(WM_HSCROLL, SB_BOTTOM);
    EXPECT_EQ(OVnget(m_hChart, OVP_nFIRSTPOINT), 16);
    ASSERT_EQ(g.m_aScrollPoints.GetSize(), 5);
    // A first point of 16 is index 15, and five points from there end on index 19, the last of 20.
    EXPECT_EQ(g.m_aScrollPoints.GetAt(0), 15u);
    EXPECT_EQ(g.m_aScrollPoints.GetAt(4), 19u) << "the last page ends on the last point";
}

TEST_F(ScrollBars, TheHorizontalBarLayoutSwapsTheBars)
{
    BaseGrph& g = SubsetGraph(OVPLOT_HORIZONTALBAR);
    ASSERT_TRUE(g.m_bHorzBarLayout);
    // The same tables are used again with the bars exchanged: the subsets now answer to the
    // horizontal bar and the points to the vertical one. Limits and page sizes stay with the
    // subsets and points, not with the bar.
    for (const BarCase& c : kSubsetCases)
        RunCase(c, WM_HSCROLL, WM_HSCROLL, SB_HORZ, SubsetPosition, g);
    for (const BarCase& c : kPointCases)
        RunCase(c, WM_VSCROLL, WM_VSCROLL, SB_VERT, FirstPoint, g);
}

TEST_F(ScrollBars, AScrollAppliedWhileAnotherIsAppliedIsIgnored)
{
    BaseGrph& g = SubsetGraph();
    // Stands in for a scroll that arrives while another is being applied. Such a message must
    // neither move a position nor reach the parent.
    g.m_bApplyingScroll = TRUE;
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    Scroll(WM_HSCROLL, SB_LINEDOWN);
    g.m_bApplyingScroll = FALSE;
    EXPECT_EQ(g.m_nSubsetScrollPos, 1);
    EXPECT_EQ(g.m_nFirstPoint, 1);
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(ScrollBars, WithoutScrollingTheBarsDoNothing)
{
    // Four subsets and six points without a page size leave nothing to scroll; the loop sends each
    // code from 0 to SB_ENDSCROLL to both bars.
    BaseGrph& g = Create(OVOT_GRAPH, 4, 6);
    ASSERT_FALSE(g.m_bSubsetScrolling);
    ASSERT_FALSE(g.m_bPointScrolling);
    for (UINT uMsg : {(UINT)WM_VSCROLL, (UINT)WM_HSCROLL})
        for (UINT nCode = 0; nCode <= SB_ENDSCROLL; ++nCode)
            Scroll(uMsg, nCode, 2);
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(ScrollBars, TheHostWindowTakesThePassOnInsteadOfTheParent)
{
    SubsetGraph();
    NotifySink host;
    host.Watch(WM_VSCROLL);
    // The property is a LONG, and a window handle has no more than 32 significant bits, so the
    // value survives the cast on 64-bit Windows too.
    OVnset(m_hChart, OVP_nHOSTWINDOW, (LONG)(LONG_PTR)host.Window());
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    ASSERT_EQ(host.Of(WM_VSCROLL).size(), 1u);
    EXPECT_EQ(host.Of(WM_VSCROLL)[0].nPos, 2);
    EXPECT_TRUE(m_sink.Of(WM_VSCROLL).empty());
}

// --- Rebuilt layers and repainted areas -------------------------------------

struct Layers {
    // Handles of the four layers at one moment. An equal handle before and after a scroll shows
    // that a layer was kept; for a rebuilt one the tests look at its contents.
    HMETAFILE hTitles, hLegend, hPointLabels, hPlot;
};

Layers LayersOf(const BaseGrph& g)
{
    return {g.m_hTitleLayer, g.m_hLegendLayer, g.m_hPointLabelLayer, g.m_hPlotLayer};
}

// Also false when the handle cannot be loaded, so an expected absence says something only beside a
// text that was found in the same layer.
bool HasText(HMETAFILE h, const std::string& text)
{
    MetafileReader r;
    return r.LoadHandle(h) && r.FindText(text) != nullptr;
}

TEST_F(ScrollBars, ASubsetScrollRebuildsTheLegendAndThePlotOnly)
{
    BaseGrph& g = SubsetGraph();
    ASSERT_TRUE(HasText(g.m_hLegendLayer, "Subset 1"));
    const Layers before = LayersOf(g);
    // Position 5 shows subsets 5 to 7. Neither "Subset 1" nor a longer name that starts with it,
    // such as "Subset 10", belongs to that page.
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 5);
    const Layers after = LayersOf(g);
    EXPECT_EQ(after.hTitles, before.hTitles);
    EXPECT_EQ(after.hPointLabels, before.hPointLabels);
    EXPECT_TRUE(HasText(after.hLegend, "Subset 5"));
    EXPECT_FALSE(HasText(after.hLegend, "Subset 1"));
    EXPECT_NE(after.hPlot, (HMETAFILE)NULL);
}

TEST_F(ScrollBars, APointScrollRebuildsThePointLabelsAndThePlotOnly)
{
    BaseGrph& g = SubsetGraph();
    const Layers before = LayersOf(g);
    // The old labels are read before the scroll, because the rebuild replaces the layer and its
    // handle may then no longer be valid.
    MetafileReader labelsBefore;
    ASSERT_TRUE(labelsBefore.LoadHandle(before.hPointLabels));
    Scroll(WM_HSCROLL, SB_THUMBPOSITION, 9);
    const Layers after = LayersOf(g);
    EXPECT_EQ(after.hTitles, before.hTitles);
    EXPECT_EQ(after.hLegend, before.hLegend);
    MetafileReader labelsAfter;
    ASSERT_TRUE(labelsAfter.LoadHandle(after.hPointLabels));
    EXPECT_NE(labelsAfter.Texts(), labelsBefore.Texts()) << "the labels of points 9..13 are shown";
}

TEST_F(ScrollBars, ASubsetScrollRepaintsTheLegendPageAndTheGridAtTheHost)
{
    BaseGrph& g = SubsetGraph();
    // With a host window set, the areas to repaint arrive at the sink as messages, where
    // Repaints() can collect them as rectangles.
    UseSinkAsHost();
    m_sink.Clear();
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    const std::vector<RECT> rects = Repaints();
    // The order counts in the checks below: the legend comes first and the grid last. The
    // assertion also protects rects[0].
    ASSERT_GE(rects.size(), 2u);
    // The legend's first row: from the grid's left edge, one pitch per entry of the page.
    const RECT& rcLegend = rects[0];
    EXPECT_EQ(rcLegend.left, g.m_rcGrid.left);
    EXPECT_GT(rcLegend.right, rcLegend.left);
    EXPECT_LE(rcLegend.bottom, g.m_rcGrid.top) << "the legend lies above the grid";
    // The grid widened by 33 units (image width 5000) on every side.
    ASSERT_EQ(g.m_nImageWidth, 5000);
    const RECT rcGrid = {g.m_rcGrid.left - 33, g.m_rcGrid.top - 33, g.m_rcGrid.right + 33, g.m_rcGrid.bottom + 33};
    EXPECT_TRUE(SameRect(rects.back(), rcGrid)) << RectText(rects.back()) << " for " << RectText(rcGrid);
}

TEST_F(ScrollBars, ASubsetScrollRepaintsTheTableRowsOfThePageFromTheRowLabels)
{
    BaseGrph& g = Create(OVOT_GRAPH, 12, 6, [](BaseGrph& c) {
        // A page of 3 of the 12 subsets with graph and table shown together, so that one scroll
        // touches the legend, the grid and the table.
        c.m_nScrollingSubsets = 3;
        c.m_nGraphOrTable = 2;
    });
    ASSERT_EQ(g.m_nActiveGraphOrTable, 2);
    UseSinkAsHost();
    m_sink.Clear();
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    const std::vector<RECT> rects = Repaints();
    ASSERT_GE(rects.size(), 3u) << "legend, grid and table";
    const RECT& rc = rects.back();
    // The rows begin a quarter of a text height below the table's top. Three rows follow, one for
    // each subset of the page, from 5 pixels at the left to one pixel short of the table's right
    // edge, with pixels converted to image units and truncated.
    const int nTop = g.m_rcTable.top + g.m_nTableTextHeight / 4;
    const RECT rcTable = {(int)(5 * (double)g.m_fUnitsPerPixelX), nTop,
                          g.m_rcTable.right - (int)(double)g.m_fUnitsPerPixelX, nTop + 3 * g.m_nTableTextHeight};
    EXPECT_TRUE(SameRect(rc, rcTable)) << RectText(rc) << " for " << RectText(rcTable);
}

TEST_F(ScrollBars, APointScrollRepaintsTheGridWithItsLabelRow)
{
    BaseGrph& g = SubsetGraph();
    UseSinkAsHost();
    m_sink.Clear();
    Scroll(WM_HSCROLL, SB_LINEDOWN);
    const std::vector<RECT> rects = Repaints();
    ASSERT_EQ(rects.size(), 1u) << "no table is shown";
    // At the bottom the usual margin gives way to the label row, one label height and two tick
    // heights, because the point labels under the grid change with the points. The legend does not
    // change and gets no rectangle.
    const RECT rcGrid = {g.m_rcGrid.left - 33, g.m_rcGrid.top - 33, g.m_rcGrid.right + 33,
                         g.m_rcGrid.bottom + g.m_nXLabelHeight + 2 * g.m_nXTickHeight};
    EXPECT_TRUE(SameRect(rects[0], rcGrid)) << RectText(rects[0]) << " for " << RectText(rcGrid);
}

TEST_F(ScrollBars, AHistogramScrollRepaintsTheWholeChart)
{
    BaseGrph& g = SubsetGraph(OVPLOT_HISTOGRAM);
    if (!g.m_bHistogram)
        GTEST_SKIP() << "the histogram is not in effect";
    UseSinkAsHost();
    m_sink.Clear();
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    const std::vector<RECT> rects = Repaints();
    // One rectangle for the whole chart replaces the separate ones for legend and grid.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(SameRect(rects[0], RECT{75, 75, 4925, 4925})) << RectText(rects[0]);
}

TEST_F(ScrollBars, WithoutAHostWindowTheChartWindowIsRepaintedAtOnce)
{
    SubsetGraph();
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    RECT rc = {};
    // GetUpdateRect returns zero when nothing is waiting to be painted. The last argument, FALSE,
    // keeps the call from erasing the background itself.
    EXPECT_FALSE(GetUpdateRect(m_hChart, &rc, FALSE)) << "the scrolled areas were painted";
    EXPECT_TRUE(Repaints().empty());
}

// --- Zoom pan of the scientific graph -----------------------------------------

class ZoomPan : public ScrollFixture {
protected:
    // Computed X range 0..100, zoom window 20..40 (width 20, slack 80).
    BaseGrph& Zoomed(double dMin = 20.0, double dMax = 40.0)
    {
        // The ranges are written after Create, which works out its own. The top X axis gets a
        // different range and window, 0..5 of 0..10, so that its slack of 5 can be told apart from
        // the 80 of the X axis.
        BaseGrph& g = Create(OVOT_SGRAPH, 2, 10, [](BaseGrph& s) {
            s.m_bZoomed = TRUE;
            s.m_bScrollZoomedX = TRUE;
            s.m_nDragMode = 0;
        });
        g.m_dAutoMinX = 0.0;
        g.m_dAutoMaxX = 100.0;
        g.m_dZoomMinX = dMin;
        g.m_dZoomMaxX = dMax;
        g.m_dAutoMinTopX = 0.0;
        g.m_dAutoMaxTopX = 10.0;
        g.m_dZoomMinTopX = 0.0;
        g.m_dZoomMaxTopX = 5.0;
        g.m_bXAxisShown = TRUE;
        return g;
    }
};

TEST_F(ZoomPan, TheHorizontalBarMovesTheZoomWindowOverTheComputedRange)
{
    BaseGrph& g = Zoomed();
    ASSERT_TRUE(g.m_bPointScrolling) << "a zoomed window can pan";
    // Half of the scale moves each window by half of its slack: 15000 / 30000 x 80 = 40 for the X
    // axis and 0.5 x 5 = 2.5 for the top one.
    Scroll(WM_HSCROLL, SB_THUMBPOSITION, 15000);
    EXPECT_EQ(g.m_nFirstPoint, 15000);
    EXPECT_DOUBLE_EQ(g.m_dZoomMinX, 40.0);
    EXPECT_DOUBLE_EQ(g.m_dZoomMaxX, 60.0);
    EXPECT_DOUBLE_EQ(g.m_dZoomMinTopX, 2.5) << "the top X axis moves by its own slack";
    EXPECT_DOUBLE_EQ(g.m_dZoomMaxTopX, 7.5);

    // Line step trunc(20 / 80 x 1500.00002) = 375, page step 7500.
    Scroll(WM_HSCROLL, SB_LINEDOWN);
    EXPECT_EQ(g.m_nFirstPoint, 15375);
    Scroll(WM_HSCROLL, SB_PAGEUP);
    EXPECT_EQ(g.m_nFirstPoint, 7875);
    // 7875 - 7500 leaves 375; the next page would give -7125 and is held at 1.
    Scroll(WM_HSCROLL, SB_PAGEUP);
    Scroll(WM_HSCROLL, SB_PAGEUP);
    EXPECT_EQ(g.m_nFirstPoint, 1) << "a page up stops at the first position";
}

TEST_F(ZoomPan, WithoutTheXAxisTheTopXAxisGivesTheSteps)
{
    BaseGrph& g = Zoomed();
    // Every subset on the top X axis, so that the rebuilds draw no X axis; top X: width 5, slack 5.
    g.m_aTopXSubsets.Add(0);
    g.m_aTopXSubsets.Add(1);
    g.m_bXAxisShown = FALSE;
    // 1000 is low enough for the line step of 1500 to show in full as 2500. The page step of 30000
    // then goes past the end and is held there.
    Scroll(WM_HSCROLL, SB_THUMBPOSITION, 1000);
    Scroll(WM_HSCROLL, SB_LINEDOWN);
    EXPECT_EQ(g.m_nFirstPoint, 2500) << "a line of trunc(5 / 5 x 1500.00002)";
    EXPECT_DOUBLE_EQ(g.m_dZoomMinX, 2500 / 30000.0 * 80.0) << "the X axis moves by its own slack";
    Scroll(WM_HSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(g.m_nFirstPoint, 30000) << "a page of the whole scale";
}

TEST_F(ZoomPan, TopAndBottomPutTheWindowExactlyAtTheEnds)
{
    BaseGrph& g = Zoomed(33.3, 44.4);
    // Taken with the same subtraction as the expected limits, because the comparisons below are
    // exact and 44.4 - 33.3 is not exactly 11.1 in binary.
    const double z = g.m_dZoomMaxX - g.m_dZoomMinX;
    Scroll(WM_HSCROLL, SB_TOP);
    EXPECT_EQ(g.m_nFirstPoint, 1);
    // Position 1 of 30000 would put the minimum slightly above 0, at 88.9 / 30000 or about 0.003.
    // SB_TOP therefore has to set the end of the range itself, and SB_BOTTOM does the same with
    // the maximum.
    EXPECT_EQ(g.m_dZoomMinX, 0.0);
    EXPECT_EQ(g.m_dZoomMaxX, z);
    Scroll(WM_HSCROLL, SB_BOTTOM);
    EXPECT_EQ(g.m_nFirstPoint, 30000);
    EXPECT_EQ(g.m_dZoomMaxX, 100.0);
    EXPECT_EQ(g.m_dZoomMinX, 100.0 - z);
    EXPECT_EQ(g.m_dZoomMaxTopX, 10.0);
    const auto passed = m_sink.Of(WM_HSCROLL);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[1].nPos, 30000);
}

TEST_F(ZoomPan, APanRebuildsAndRepaintsTheWholeChart)
{
    Zoomed();
    UseSinkAsHost();
    m_sink.Clear();
    Scroll(WM_HSCROLL, SB_LINEDOWN);
    const std::vector<RECT> rects = Repaints();
    // A pan differs from a scroll by points, which repaints just the grid and its label row.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(SameRect(rects[0], RECT{75, 75, 4925, 4925})) << RectText(rects[0]);
}

TEST_F(ZoomPan, AWindowOverTheWholeRangeDoesNotPan)
{
    // The width equals the computed range, so the slack is 0 and no position has a meaning. The
    // codes must leave position and window alone, and the parent hears nothing.
    BaseGrph& g = Zoomed(0.0, 100.0);
    const int nBefore = g.m_nFirstPoint;
    for (UINT nCode : {(UINT)SB_LINEDOWN, (UINT)SB_PAGEDOWN, (UINT)SB_BOTTOM, (UINT)SB_THUMBPOSITION})
        Scroll(WM_HSCROLL, nCode, 100);
    EXPECT_EQ(g.m_nFirstPoint, nBefore);
    EXPECT_EQ(g.m_dZoomMinX, 0.0);
    EXPECT_EQ(g.m_dZoomMaxX, 100.0);
    EXPECT_TRUE(m_sink.Of(WM_HSCROLL).empty());
}

} // namespace

// Subset and point scrolling set up by the settings in effect: scroll map,
// scroll bars, the shown subsets and points of a page, zoom panning.
#include "graphfixture.h"
#include "engine/plotmethods.h"

namespace {

using List = std::vector<UINT>;

// Of ten subsets one is always shown, so pages of four have 10 - 1 - 4 + 1 = 6 positions. Position
// n starts at entry n - 1 of the scroll map and takes four subsets, and the always shown one
// follows at the end.
TEST_F(GraphReinitTest, SubsetPagesPassOverTheAlwaysShownSubsets)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, true);
    SetData(g, 10, 3);
    g.m_nScrollingSubsets = 4;
    SetList(g.m_aRandomSubsetsToGraph, {0});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_TRUE(g.m_bSubsetScrolling);
    EXPECT_EQ(g.m_nFixedSubsets, 1);
    EXPECT_EQ(g.m_nSubsetScrollMax, 6);
    EXPECT_EQ(ListOf(g.m_aSubsetScrollMap), (List{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ReadBar(m_hLast, SB_VERT), (BarState{1, 6, 1}));
    EXPECT_EQ(g.m_paSubsetsToGraph, &g.m_aScrollSubsets);
    EXPECT_EQ(ListOf(g.m_aScrollSubsets), (List{1, 2, 3, 4, 0}));
    EXPECT_EQ(ListOf(g.m_aVisibleAxisSubsets[0]), (List{1, 2, 3, 4, 0}));

    struct Page {
        int nPos;
        List shown;
    };
    // The last page goes back to the start, to show that the list is rebuilt and not added to.
    for (const Page& page : {Page{2, {2, 3, 4, 5, 0}}, Page{6, {6, 7, 8, 9, 0}}, Page{1, {1, 2, 3, 4, 0}}}) {
        // With a window the scroll bar holds the position: BuildVisibleSubsetList reads it from
        // there and copies it to m_nSubsetScrollPos.
        SetScrollPos(m_hLast, SB_VERT, page.nPos, FALSE);
        g.BuildVisibleSubsetList();
        EXPECT_EQ(g.m_nSubsetScrollPos, page.nPos);
        EXPECT_EQ(ListOf(g.m_aScrollSubsets), page.shown) << page.nPos;
        EXPECT_EQ(ListOf(g.m_aVisibleAxisSubsets[0]), page.shown) << page.nPos;
    }
}

TEST_F(GraphReinitTest, AlwaysShownSubsetsInsideThePagesAreSkipped)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 10, 3);
    // The user's page size and always shown list are filled in, and m_bUseUserSettings makes them
    // count instead of the host's.
    g.m_nUserScrollingSubsets = 3;
    SetList(g.m_aUserRandomSubsetsToGraph, {5, 2});
    g.m_bUseUserSettings = TRUE;
    g.m_nComparisonSubsetCount[0] = 2;   // 8 and 9 never scroll
    ASSERT_TRUE(g.Reinitialize());
    // 10 subsets - 2 always shown - 3 per page + 1 - 2 comparison subsets.
    EXPECT_EQ(g.m_nSubsetScrollMax, 4);
    EXPECT_EQ(ListOf(g.m_aSubsetScrollMap), (List{0, 1, 3, 4}));
    struct Page {
        int nPos;
        List shown;
    };
    // Position 3 starts at map entry 3, passes over 5 and takes 3, 4 and 6; then come 5 and 2 in
    // the order they were listed. Position 9 is beyond the four there are and shows the same page
    // as 4.
    for (const Page& page : {Page{1, {0, 1, 3, 5, 2}}, Page{3, {3, 4, 6, 5, 2}}, Page{4, {4, 6, 7, 5, 2}},
                             Page{9, {4, 6, 7, 5, 2}}}) {
        g.m_nSubsetScrollPos = page.nPos;   // windowless: the position is the one held
        g.BuildVisibleSubsetList();
        EXPECT_EQ(ListOf(g.m_aScrollSubsets), page.shown) << page.nPos;
    }
    EXPECT_EQ(g.m_nSubsetScrollPos, 4);   // kept within the pages there are
}

// These runs call ReinitializeCustoms because Reinitialize would first reset a page as large as
// the subset count to 0. A page of 12 is cut to 10, which leaves 10 - 10 + 1 = 1 position.
TEST_F(GraphReinitTest, TooManySubsetsPerPageAreCutToThoseThatScroll)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, true);
    SetData(g, 10, 3);
    ASSERT_TRUE(g.Reinitialize());
    g.m_nScrollingSubsets = 12;   // set after the re-initialisation's own clamp
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_nActiveScrollingSubsets, 10);
    EXPECT_EQ(g.m_nSubsetScrollMax, 1);
    EXPECT_EQ(ReadBar(m_hLast, SB_VERT), (BarState{1, 1, 1}));
    EXPECT_EQ(g.m_aScrollSubsets.GetSize(), 10);

    // Every subset always shown: a page of none, and no runaway.
    SetList(g.m_aRandomSubsetsToGraph, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});
    g.m_nScrollingSubsets = 4;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_nActiveScrollingSubsets, 0);
    EXPECT_EQ(g.m_nSubsetScrollMax, 1);
    // Repeated entries are kept: the list is the twelve always shown ones, with 9 three times, and
    // no scrolling subset. Ten subsets less twelve is below zero, so both the page size and the
    // maximum have to be held at their lower ends.
    EXPECT_EQ(g.m_aScrollSubsets.GetSize(), 12);
}

// Ten points in pages of four give 10 - 4 + 1 = 7 positions. m_nFirstPoint counts from 1 and the
// listed points from 0, so 3 shows points 2 to 5. m_bPointScrollAtEnd moves the start from 1 to 7,
// but a first point of 5 is left where it was asked for.
TEST_F(GraphReinitTest, PointPagesShowTheirPointsAndTheBarStartsWhereAsked)
{
    struct Case {
        int nFirst;
        BOOL bAtEnd;
        int nBarPos;
        List shown;
    };
    const Case cases[] = {
        {1, FALSE, 1, {0, 1, 2, 3}},
        {3, FALSE, 3, {2, 3, 4, 5}},
        {1, TRUE, 7, {6, 7, 8, 9}},
        {5, TRUE, 5, {4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        BaseGrph& g = NewGraph(OVOT_GRAPH, true);
        SetData(g, 2, 10);
        g.m_nPointsToView = 4;
        g.m_nFirstPoint = c.nFirst;
        g.m_bPointScrollAtEnd = c.bAtEnd;
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_TRUE(g.m_bPointScrolling);
        EXPECT_EQ(g.m_paPointsToGraph, &g.m_aScrollPoints);
        EXPECT_EQ(ReadBar(m_hLast, SB_HORZ), (BarState{1, 7, c.nBarPos})) << c.nFirst << c.bAtEnd;
        EXPECT_EQ(ReadBar(m_hLast, SB_VERT), (BarState{0, 0, 0}));
        g.BuildVisiblePointList();
        EXPECT_EQ(g.m_nFirstPoint, c.nBarPos);
        EXPECT_EQ(ListOf(g.m_aScrollPoints), c.shown) << c.nFirst << c.bAtEnd;
        // The X range covers positions 1 to 4 of the page with one unit on either side. It is the
        // same for every page, since points are placed by their position in the page.
        EXPECT_EQ(g.m_dMinX, 0.0);
        EXPECT_EQ(g.m_dMaxX, 5.0);
    }
}

// Without a scroll bar to limit it, m_nFirstPoint is brought into 1 to 7 when the list is built: 9
// shows the last page and -3 the first.
TEST_F(GraphReinitTest, WindowlessPointPageIsKeptWithinThePoints)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 1, 10);
    g.m_nPointsToView = 4;
    ASSERT_TRUE(g.Reinitialize());
    for (int nFirst : {9, -3}) {
        g.m_nFirstPoint = nFirst;
        g.BuildVisiblePointList();
        const List shown = nFirst > 0 ? List{6, 7, 8, 9} : List{0, 1, 2, 3};
        EXPECT_EQ(ListOf(g.m_aScrollPoints), shown) << nFirst;
    }
    // Only the graph pages its points by number; the X range follows the page anyway.
    BaseGrph& s = NewGraph(OVOT_SGRAPH);
    // The fields are set by hand, with no re-initialisation in between, to reach
    // BuildVisiblePointList alone. Three points to view give an upper end of 3 + 1 = 4.
    s.m_bPointScrolling = TRUE;
    s.m_nActivePointsToView = 3;
    s.BuildVisiblePointList();
    EXPECT_TRUE(s.m_aScrollPoints.IsEmpty());
    EXPECT_EQ(s.m_dMaxX, 4.0);
}

// Subsets page along the horizontal bar here, with 5 - 2 + 1 = 4 positions, and points along the
// vertical one, with 10 - 6 + 1 = 5. The two build calls have to read the swapped bars as well: 3
// on the horizontal gives subsets 2 and 3.
TEST_F(GraphReinitTest, HorizontalBarLayoutSwapsTheBars)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, true);
    SetData(g, 5, 10);
    g.m_nPlottingMethod[0] = OVPLOT_HORIZONTALBAR;
    g.m_nScrollingSubsets = 2;
    g.m_nPointsToView = 6;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_TRUE(g.m_bHorzBarLayout);
    EXPECT_EQ(ReadBar(m_hLast, SB_HORZ), (BarState{1, 4, 1}));
    EXPECT_EQ(ReadBar(m_hLast, SB_VERT), (BarState{1, 5, 1}));

    SetScrollPos(m_hLast, SB_HORZ, 3, FALSE);
    SetScrollPos(m_hLast, SB_VERT, 2, FALSE);
    g.BuildVisibleSubsetList();
    g.BuildVisiblePointList();
    EXPECT_EQ(ListOf(g.m_aScrollSubsets), (List{2, 3}));
    EXPECT_EQ(ListOf(g.m_aScrollPoints), (List{1, 2, 3, 4, 5, 6}));

    // Leaving the layout with nothing to scroll must clear both bars, or the old ranges would stay
    // on the window.
    g.m_nPlottingMethod[0] = OVPLOT_BAR;
    g.m_nScrollingSubsets = 0;
    g.m_nPointsToView = 0;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_FALSE(g.m_bHorzBarLayout);
    EXPECT_EQ(ReadBar(m_hLast, SB_HORZ), (BarState{0, 0, 0}));
    EXPECT_EQ(ReadBar(m_hLast, SB_VERT), (BarState{0, 0, 0}));
}

// The position is 30000 times the zoom's distance from the left end, divided by the slack, which
// is the whole range less the zoom's width. For 30 to 50 the slack is 100 - 20 = 80, and 30 / 80
// gives 11250. For 90 to 110 the quotient is above 1 and is held at 30000.
TEST_F(GraphReinitTest, ZoomedScientificGraphPansAlongTheWholeXRange)
{
    struct Case {
        double dZoomMin, dZoomMax;
        int nPos;
    };
    const Case cases[] = {
        {30.0, 50.0, 11250},   // 30 of a slack of 80
        {0.0, 25.0, 0},
        {75.0, 100.0, 30000},
        {0.0, 100.0, 0},       // the whole range: no slack to pan in
        {-50.0, 0.0, 0},       // outside the range: kept at its ends
        {90.0, 110.0, 30000},
    };
    BaseGrph& g = NewGraph(OVOT_SGRAPH, true);
    ASSERT_TRUE(g.Reinitialize());
    g.m_bScrollZoomedX = TRUE;
    g.m_bZoomed = TRUE;
    for (const Case& c : cases) {
        g.m_dAutoMinX = 0.0;
        g.m_dAutoMaxX = 100.0;
        g.m_dZoomMinX = c.dZoomMin;
        g.m_dZoomMaxX = c.dZoomMax;
        // ReinitializeCustoms works from the X range set by hand just above.
        ASSERT_TRUE(g.ReinitializeCustoms());
        EXPECT_EQ(g.m_nFirstPoint, c.nPos) << c.dZoomMin;
        EXPECT_TRUE(g.m_bPointScrolling);
        int nMin = 0, nMax = 0;
        GetScrollRange(m_hLast, SB_HORZ, &nMin, &nMax);
        EXPECT_EQ(nMin, 1);
        EXPECT_EQ(nMax, 30000);
        // The bar starts at 1, so a position of 0 appears as 1 on it while m_nFirstPoint keeps the
        // 0.
        EXPECT_EQ(GetScrollPos(m_hLast, SB_HORZ), std::max(c.nPos, 1));
    }
    // m_bScrollZoomedX stays set, but without a zoom it has no effect and the bar goes.
    g.m_bZoomed = FALSE;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_FALSE(g.m_bPointScrolling);
    EXPECT_EQ(ReadBar(m_hLast, SB_HORZ), (BarState{0, 0, 0}));
}

} // namespace

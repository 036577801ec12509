// The graph settings in effect: the chosen set, its checked lists, the subset,
// table and point lists in effect, and the axis shares.
#include "graphfixture.h"
#include "engine/plotmethods.h"

namespace {

using List = std::vector<UINT>;

// The tests compare the whole pane text with these strings, newline included, so an extra, missing
// or reworded message fails.
const char kBadSubset[] = "OVGRAPHS.DLL Invalid RandomSubsetsToGraph index.\n";
const char kBadPoint[] = "OVGRAPHS.DLL Invalid RandomPointsToGraph index.\n";

// With five subsets the valid indexes are 0 to 4, so 5 and 900 go, with one message each, and 4,
// 1, 0 keep their order. The pane is cleared after the first Reinitialize so that only the
// messages of ReinitializeCustoms are compared.
TEST_F(GraphReinitTest, InvalidRandomSubsetIndexesAreRemovedOneDiagnosticEach)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 5, 4);
    ASSERT_TRUE(g.Reinitialize());
    SetList(g.m_aRandomSubsetsToGraph, {4, 5, 1, 900, 0});
    SetList(g.m_aUserRandomSubsetsToGraph, {7});
    ClearPane();
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(PaneText(), std::string(kBadSubset) + kBadSubset);
    EXPECT_EQ(ListOf(g.m_aRandomSubsetsToGraph), (List{4, 1, 0}));
    EXPECT_EQ(g.m_paSubsetsToGraph, &g.m_aRandomSubsetsToGraph);
    EXPECT_EQ(ListOf(g.m_aUserRandomSubsetsToGraph), (List{7}));   // not the set in use

    // Switching sets brings the user list under the check. Its single entry 7 is removed, and with
    // the list now empty the pointer falls back to all subsets instead of an empty selection.
    g.m_bUseUserSettings = TRUE;
    ClearPane();
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(PaneText(), kBadSubset);
    EXPECT_TRUE(g.m_aUserRandomSubsetsToGraph.IsEmpty());
    EXPECT_EQ(g.m_paSubsetsToGraph, &g.m_aAllSubsets);
}

// Index 200 is out of range for 100 points, yet it stays in the list without a message while
// m_bRandomPoints is off. The check happens once the flag is on and the list is really used.
TEST_F(GraphReinitTest, RandomPointsAreCheckedOnlyWhileTheyAreOn)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, true);
    SetData(g, 2, 100);
    SetList(g.m_aRandomPointsToGraph, {3, 200});
    g.m_bRandomPoints = FALSE;
    ClearPane();
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(PaneText(), "");
    EXPECT_EQ(ListOf(g.m_aRandomPointsToGraph), (List{3, 200}));
    EXPECT_EQ(g.m_paPointsToGraph, &g.m_aAllPoints);

    g.m_bRandomPoints = TRUE;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(PaneText(), kBadPoint);
    EXPECT_EQ(ListOf(g.m_aRandomPointsToGraph), (List{3}));
    EXPECT_EQ(g.m_paPointsToGraph, &g.m_aRandomPointsToGraph);
    // One valid index is left, so one point is in view. Nothing remains to scroll, and the
    // horizontal bar must read all zeros.
    EXPECT_EQ(g.m_nActivePointsToView, 1);
    EXPECT_FALSE(g.m_bPointScrolling);
    EXPECT_EQ(ReadBar(m_hLast, SB_HORZ), (BarState{0, 0, 0}));
}

TEST_F(GraphReinitTest, ListsInEffectFollowTheChosenSet)
{
    // These values index the lists array in the loop below, so their order must match its order.
    enum { ALL, SCROLL, RANDOM };
    struct Case {
        int nScrolling, nRandomSubsets, nToTable, nMethod;
        int nGraphList, nTableList;
    };
    // The rows show the precedence: a scrolling count wins over a random list, and a random list
    // wins over all subsets. The table follows the graph's list unless nToTable is 1, which gives
    // it all subsets; the histogram row is the exception, where the table keeps the random list
    // despite the 1.
    const Case cases[] = {
        {0, 0, 0, OVPLOT_LINE, ALL, ALL},
        {0, 2, 0, OVPLOT_LINE, RANDOM, RANDOM},
        {0, 2, 1, OVPLOT_LINE, RANDOM, ALL},
        {0, 2, 1, OVPLOT_HISTOGRAM, RANDOM, RANDOM},
        {3, 2, 0, OVPLOT_LINE, SCROLL, SCROLL},
        {3, 0, 1, OVPLOT_BAR, SCROLL, ALL},
    };
    for (BOOL bUser : {FALSE, TRUE}) {
        for (const Case& c : cases) {
            BaseGrph& g = NewGraph(OVOT_GRAPH);
            SetData(g, 8, 4);
            // Only the set under test is filled, host or user according to bUser, so reading the
            // wrong set would yield different lists and methods.
            NCUIntArray& aRandom = bUser ? g.m_aUserRandomSubsetsToGraph : g.m_aRandomSubsetsToGraph;
            // Two entries give indexes 1 and 3, both valid among eight subsets, so the range check
            // removes nothing here.
            for (int i = 0; i < c.nRandomSubsets; ++i)
                aRandom.Add((UINT)(2 * i + 1));
            (bUser ? g.m_nUserScrollingSubsets : g.m_nScrollingSubsets) = c.nScrolling;
            (bUser ? g.m_nUserSubsetsToTable : g.m_nSubsetsToTable) = c.nToTable;
            (bUser ? g.m_nUserPlottingMethod[0] : g.m_nPlottingMethod[0]) = c.nMethod;
            g.m_bUseUserSettings = bUser;
            ASSERT_TRUE(g.Reinitialize());
            // The expectations compare pointers, not contents: the graph must refer to its own
            // member list, and for random subsets to the list of the set in use.
            const NCUIntArray* lists[] = {&g.m_aAllSubsets, &g.m_aScrollSubsets, &aRandom};
            EXPECT_EQ(g.m_paSubsetsToGraph, lists[c.nGraphList]) << bUser << " " << c.nScrolling << c.nRandomSubsets;
            EXPECT_EQ(g.m_paTableSubsets, lists[c.nTableList]) << bUser << " " << c.nToTable << c.nMethod;
            EXPECT_EQ(g.m_nActivePlottingMethod[0], c.nMethod);
            EXPECT_EQ(g.m_nActiveScrollingSubsets, c.nScrolling);
            EXPECT_EQ(g.m_bSubsetScrolling, c.nScrolling > 0);
        }
    }
}

// Each host setting differs from its user copy, so a value taken from the wrong set shows up. The
// method entries tested are 4 and 5 although there are only three subsets, so entries past the
// subset count must be carried over too.
TEST_F(GraphReinitTest, ValuesInEffectComeFromTheUserCopiesWhileTheyAreInUse)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 3, 10);
    g.m_nGridLines = 1;
    g.m_nUserGridLines = 3;
    g.m_bGridInFront = FALSE;
    g.m_bUserGridInFront = TRUE;
    g.m_nPointLabelOrientation = 0;
    g.m_nUserPointLabelOrientation = 2;
    g.m_nComparisonMethod[5] = 8;
    g.m_nUserComparisonMethod[5] = 9;
    g.m_nPlottingMethod[4] = OVPLOT_AREA;
    g.m_nUserPlottingMethod[4] = OVPLOT_SPLINE;
    g.m_bIncludeDataLabels = FALSE;
    g.m_bUserIncludeDataLabels = TRUE;
    g.m_bComparisonsAsNormal = FALSE;
    g.m_bUserComparisonsAsNormal = TRUE;
    g.m_nGraphOrTable = 0;
    g.m_nUserGraphOrTable = 2;
    g.m_nPointsToView = 0;
    g.m_nUserPointsToView = 4;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nActiveGridLines, 1);
    EXPECT_FALSE(g.m_bActiveGridInFront);
    EXPECT_EQ(g.m_nActiveComparisonMethod[5], 8);
    EXPECT_EQ(g.m_nActivePlottingMethod[4], OVPLOT_AREA);
    // The host value 0 stands for all ten points, hence no scrolling; the user value 4 checked
    // further down is a real page of the ten and turns scrolling on.
    EXPECT_EQ(g.m_nActivePointsToView, 10);
    EXPECT_FALSE(g.m_bPointScrolling);

    g.m_bUseUserSettings = TRUE;
    // ReinitializeCustoms alone must be enough to switch sets; no full Reinitialize is needed
    // after the flag changes.
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_nActiveGridLines, 3);
    EXPECT_TRUE(g.m_bActiveGridInFront);
    EXPECT_EQ(g.m_nActivePointLabelOrientation, 2);
    EXPECT_EQ(g.m_nActiveComparisonMethod[5], 9);
    EXPECT_EQ(g.m_nActivePlottingMethod[4], OVPLOT_SPLINE);
    EXPECT_TRUE(g.m_bActiveIncludeDataLabels);
    EXPECT_TRUE(g.m_bActiveComparisonsAsNormal);
    EXPECT_EQ(g.m_nActiveGraphOrTable, 2);
    EXPECT_EQ(g.m_nActivePointsToView, 4);
    EXPECT_TRUE(g.m_bPointScrolling);
    EXPECT_EQ(g.m_paPointsToGraph, &g.m_aScrollPoints);
}

TEST_F(GraphReinitTest, HostClampsOfTheSettingsInEffect)
{
    // Points to view: fewer than two is all points; more than there are is cut.
    struct Case {
        int nView, nPoints, nHostAfter, nActive;
    };
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    // The clamp is written back to the stored settings, in the user copy as well although it is
    // not in use. For a view of 1 the stored value becomes 0 while the active value becomes the
    // real count, 100; for 500 both become 100.
    for (const Case& c : {Case{1, 100, 0, 100}, Case{500, 100, 100, 100}, Case{2, 100, 2, 2},
                          Case{-4, 10, 0, 10}}) {
        SetData(g, 1, c.nPoints);
        g.m_nPointsToView = c.nView;
        g.m_nUserPointsToView = c.nView;
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(g.m_nPointsToView, c.nHostAfter) << c.nView;
        EXPECT_EQ(g.m_nUserPointsToView, c.nHostAfter) << c.nView;
        EXPECT_EQ(g.m_nActivePointsToView, c.nActive) << c.nView;
        // Scrolling is on exactly when fewer points are in view than exist, which here is only the
        // case of 2 out of 100.
        EXPECT_EQ(g.m_bPointScrolling, c.nActive != c.nPoints) << c.nView;
    }

    // High-low plots never page through subsets.
    SetData(g, 6, 4);
    // The host method is high-low and the user method is bar, so only the host's scrolling count
    // is cleared and the user's 2 survives.
    g.m_nHighLowStyle[0] = 1;
    g.m_nPlottingMethod[0] = OVPLOT_HIGHLOW;
    g.m_nUserPlottingMethod[0] = OVPLOT_BAR;
    g.m_nScrollingSubsets = 2;
    g.m_nUserScrollingSubsets = 2;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_nScrollingSubsets, 0);
    EXPECT_EQ(g.m_nUserScrollingSubsets, 2);

    // Without stacking the stacked methods become lines, host and user alike.
    g.m_nHighLowStyle[0] = 0;
    // The loop relies on the stacked method codes being consecutive between these two constants.
    for (int nStacked = OVPLOT_AREASTACKED; nStacked <= OVPLOT_BARSTACKEDPERCENT; ++nStacked) {
        g.m_bNoStacking = TRUE;
        g.m_nPlottingMethod[0] = nStacked;
        g.m_nUserPlottingMethod[0] = nStacked;
        ASSERT_TRUE(g.ReinitializeCustoms());
        EXPECT_EQ(g.m_nPlottingMethod[0], OVPLOT_LINE) << nStacked;
        EXPECT_EQ(g.m_nUserPlottingMethod[0], OVPLOT_LINE) << nStacked;
        g.m_bNoStacking = FALSE;
        // The call above has overwritten the host method with a line, so it must be set again
        // before checking that stacking passes through unchanged once it is allowed.
        g.m_nPlottingMethod[0] = nStacked;
        ASSERT_TRUE(g.ReinitializeCustoms());
        EXPECT_EQ(g.m_nActivePlottingMethod[0], nStacked);
    }
}

// The table setting is cleared in both sets, not just the one in use, and the requested view of 4
// points is replaced by all 10.
TEST_F(GraphReinitTest, ScientificGraphHasNoTableAndAllItsPoints)
{
    BaseGrph& g = NewGraph(OVOT_SGRAPH);
    SetData(g, 2, 10);
    g.m_nGraphOrTable = 2;
    g.m_nUserGraphOrTable = 1;
    g.m_nPointsToView = 4;
    g.m_nDateXAxis = 1;
    g.m_dAutoMinX = 0.5;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_nGraphOrTable, 0);
    EXPECT_EQ(g.m_nUserGraphOrTable, 0);
    EXPECT_EQ(g.m_nActiveGraphOrTable, 0);
    EXPECT_EQ(g.m_nPointsToView, 10);
    EXPECT_FALSE(g.m_bPointScrolling);
    EXPECT_EQ(g.m_nDateXAxis, 0);   // X values below day 1 are no dates

    g.m_nDateXAxis = 2;
    // Exactly 1.0 is the boundary and still counts as a date, so the setting 2 is kept, where 0.5
    // reset it to 0.
    g.m_dAutoMinX = 1.0;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_nDateXAxis, 2);
}

TEST_F(GraphReinitTest, RevolvePrintingIsOffOnlyForATableOfAllSubsets)
{
    struct Case {
        int nGraphOrTable, nToTable;
        BOOL bRevolve;
    };
    // One graph serves all four cases, so the second one also proves that the flag is turned back
    // on after the first switched it off.
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    for (const Case& c : {Case{1, 1, FALSE}, Case{1, 0, TRUE}, Case{2, 1, TRUE}, Case{0, 1, TRUE}}) {
        g.m_nGraphOrTable = c.nGraphOrTable;
        g.m_nSubsetsToTable = c.nToTable;
        ASSERT_TRUE(g.ReinitializeCustoms());
        EXPECT_EQ(g.m_bRevolvePrinting, c.bRevolve) << c.nGraphOrTable << c.nToTable;
    }
}

TEST_F(GraphReinitTest, AxisProportionsOutOfBoundsBecomeEqualShares)
{
    struct Case {
        std::vector<float> given;
        std::vector<float> kept;
    };
    // In the second row the shares add up to 1, so the refusal comes from the size of a share; in
    // the third each share is acceptable but the sum is only 0.9. An empty list is filled with
    // equal shares, and valid ones such as 0.3 and 0.7 are kept bit for bit.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
        {{0.04f, 0.96f}, {0.5f, 0.5f}},
        {{0.5f, 0.4f}, {0.5f, 0.5f}},
        {{0.3f, 0.7f}, {0.3f, 0.7f}},
        {{}, {0.5f, 0.5f}},
    };
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 4, 3);
    SetList(g.m_aSubsetsPerAxis, {2, 2});
    for (const Case& c : cases) {
        // Reinitialize writes its correction into this list, so the shares of the previous case
        // must be removed first.
        g.m_aAxisProportions.RemoveAll();
        for (float f : c.given)
            g.m_aAxisProportions.Add(f);
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(ListOf(g.m_aAxisProportions), c.kept) << c.given.size();
        EXPECT_EQ(ListOf(g.m_aActiveAxisProportions), c.kept) << c.given.size();
    }
}

TEST_F(GraphReinitTest, SharesOfTheVisibleAxesAreScaledToTheWholeHeight)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 6, 3);
    // Subsets are dealt to the axes in order: 0 and 1 to axis 0, 2 and 3 to axis 1, 4 and 5 to
    // axis 2. The random list holds none of axis 1, so that axis drops out.
    SetList(g.m_aSubsetsPerAxis, {2, 2, 2});
    SetList(g.m_aAxisProportions, {0.2f, 0.3f, 0.5f});
    SetList(g.m_aRandomSubsetsToGraph, {0, 5, 4});   // axis 1 shows nothing
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(ListOf(g.m_aVisibleAxes), (List{0, 2}));
    // This array is indexed by visible position, not by axis number: position 1 holds the subsets
    // of axis 2, in the random list's order 5, 4. Positions past the visible axes must be empty.
    EXPECT_EQ(ListOf(g.m_aVisibleAxisSubsets[0]), (List{0}));
    EXPECT_EQ(ListOf(g.m_aVisibleAxisSubsets[1]), (List{5, 4}));
    EXPECT_TRUE(g.m_aVisibleAxisSubsets[2].IsEmpty());
    // The sum is formed in float so that the exact comparison holds. The shares become about 0.286
    // and 0.714, which again fill the height.
    const float fSum = 0.2f + 0.5f;
    EXPECT_EQ(ListOf(g.m_aActiveAxisProportions), (std::vector<float>{0.2f / fSum, 0.5f / fSum}));

    // Shares that are all missing are shared equally rather than divided by 0.
    SetList(g.m_aSubsetsPerAxis, {2, 2, 2});
    // Only two shares are given for three axes, and the single visible axis is the third, which
    // has none. It must still get the whole height, 1.0.
    SetList(g.m_aAxisProportions, {0.5f, 0.5f});
    SetList(g.m_aRandomSubsetsToGraph, {4});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(ListOf(g.m_aVisibleAxes), (List{2}));
    EXPECT_EQ(ListOf(g.m_aActiveAxisProportions), (std::vector<float>{1.0f}));
}

TEST_F(GraphReinitTest, ZoomedAxesAndTheirSharesReplaceTheAxesInEffect)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 6, 3);
    SetList(g.m_aSubsetsPerAxis, {2, 2, 2});
    ASSERT_TRUE(g.Reinitialize());
    // The zoom is set up after the full Reinitialize and applied by ReinitializeCustoms, which
    // must leave the flag on.
    g.m_bZoomed = TRUE;
    SetList(g.m_aZoomAxes, {2, 1});
    SetList(g.m_aZoomAxisProportions, {0.25f, 0.75f});
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_TRUE(g.m_bZoomed);
    // The order of the zoom list is kept rather than sorted, so position 0 shows axis 2 with
    // subsets 4 and 5, and position 1 shows axis 1 with subsets 2 and 3.
    EXPECT_EQ(ListOf(g.m_aVisibleAxes), (List{2, 1}));
    EXPECT_EQ(ListOf(g.m_aVisibleAxisSubsets[0]), (List{4, 5}));
    EXPECT_EQ(ListOf(g.m_aVisibleAxisSubsets[1]), (List{2, 3}));
    EXPECT_EQ(ListOf(g.m_aActiveAxisProportions), (std::vector<float>{0.25f, 0.75f}));

    // Out of range or repeated zoom axes cannot overrun the six visible positions.
    SetList(g.m_aZoomAxes, {9, 0, 0, 0, 0, 0, 0, 0, 0});
    // Axis 9 does not exist and is skipped; of the eight zeros that follow, six are taken. Repeats
    // are therefore allowed, and only the number of positions limits them.
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(ListOf(g.m_aVisibleAxes), (List{0, 0, 0, 0, 0, 0}));

    // One axis: the zoom is on it.
    SetList(g.m_aSubsetsPerAxis, {6});
    // With all six subsets on one axis, the long zoom list left from the previous step is itself
    // rewritten to axis 0.
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(ListOf(g.m_aZoomAxes), (List{0}));
    EXPECT_EQ(ListOf(g.m_aVisibleAxes), (List{0}));
}

} // namespace

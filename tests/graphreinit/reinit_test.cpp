// Graph re-initialisation: the host's settings made consistent, the subsets
// divided among the axes, comparison, right-axis, top-X and constant subsets.
#include "graphfixture.h"
#include "engine/plotmethods.h"
#include "charts/graph.h"

namespace {

using List = std::vector<UINT>;

// The list is kept when its counts add up to m_nSubsets, 6 here; otherwise one axis takes all six.
// {2, 3} adds up to 5 and {7} to 7, so both become {6}. Zero counts are taken out, as in the last
// case, where the 0 goes and the six axes of one subset stay.
TEST_F(GraphReinitTest, SubsetsPerAxisMustSumToTheSubsetsWithoutEmptyAxes)
{
    struct Case {
        List given;
        List kept;
    };
    const Case cases[] = {
        {{2, 4}, {2, 4}},
        {{2, 3}, {6}},
        {{0, 6}, {6}},
        {{7}, {6}},
        {{}, {6}},
        {{1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}},
    };
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 6, 3);
    for (const Case& c : cases) {
        // Reinitialize writes its result back into this list, so it has to be refilled for every
        // case. For the empty case the loop below adds nothing.
        g.m_aSubsetsPerAxis.RemoveAll();
        for (UINT n : c.given)
            g.m_aSubsetsPerAxis.Add(n);
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(ListOf(g.m_aSubsetsPerAxis), c.kept) << c.given.size();
    }
    // The counts become runs of consecutive subset numbers: axis 0 takes 0 and 1, and axis 1
    // starts where it ended and takes 2 to 5.
    SetList(g.m_aSubsetsPerAxis, {2, 4});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(ListOf(g.m_aAxisSubsets[0]), (List{0, 1}));
    EXPECT_EQ(ListOf(g.m_aAxisSubsets[1]), (List{2, 3, 4, 5}));
}

// Reinitialize overwrites the settings themselves rather than working on copies. That is why the
// second half, back on a single axis, still finds histogram, stacking and subset scrolling
// switched off: a host that wants them again has to set them again.
TEST_F(GraphReinitTest, TwoAxesSwitchOffWhatNeedsOneAxisForGood)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 6, 3);
    // Everything that two axes rule out starts switched on or non-zero, so that the checks below
    // see a change and not a default.
    g.m_bAllowHistogram = g.m_bAllowHorzBar = g.m_bAllowBubble = TRUE;
    g.m_nLimitBands = 3;
    g.m_nScrollingSubsets = 2;
    g.m_nUserScrollingSubsets = 3;
    g.m_bNoStacking = FALSE;
    g.m_bNoSubsetScrolling = FALSE;
    SetList(g.m_aAutoStatSubsets, {1, 54});
    SetList(g.m_aSubsetsPerAxis, {3, 3});
    ASSERT_TRUE(g.Reinitialize());

    EXPECT_FALSE(g.m_bAllowHistogram);
    EXPECT_FALSE(g.m_bAllowHorzBar);
    EXPECT_FALSE(g.m_bAllowBubble);
    EXPECT_EQ(g.m_nLimitBands, 0);
    EXPECT_EQ(g.m_nScrollingSubsets, 0);
    EXPECT_EQ(g.m_nUserScrollingSubsets, 0);
    EXPECT_TRUE(g.m_bNoStacking);
    EXPECT_TRUE(g.m_bNoSubsetScrolling);
    EXPECT_FALSE(g.m_bSubsetScrolling);
    // No statistics subsets once two axes are set: the codes go unbuilt.
    EXPECT_TRUE(g.m_aAutoStatSubsets.IsEmpty());
    // Building the two codes would have raised the count to 8, and {3, 3} would no longer add up
    // to it.
    EXPECT_EQ(g.m_nSubsets, 6);
    EXPECT_EQ(ListOf(g.m_aSubsetsPerAxis), (List{3, 3}));

    SetList(g.m_aSubsetsPerAxis, {6});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_FALSE(g.m_bAllowHistogram);
    EXPECT_TRUE(g.m_bNoStacking);
    EXPECT_TRUE(g.m_bNoSubsetScrolling);
}

// The right-axis subsets are the last nRight of the axis, and the comparison list holds the last
// nComparison + nRight, so it includes them. With 2 and 1 on subsets 3 to 7, the list is 5, 6, 7
// and the right axis gets 7. Together they may fill the axis, as 5 and 0 do, but 3 and 3 ask for
// six of five subsets and both counts drop to 0. A negative count becomes 0 without touching the
// other.
TEST_F(GraphReinitTest, ComparisonSubsetsAreTheLastOfTheirAxisRightAxisOnesLast)
{
    struct Case {
        int nComparison, nRight;
        List comparison, right;
        int nComparisonAfter, nRightAfter;
    };
    // Axis 1 holds subsets 3 to 7.
    const Case cases[] = {
        {2, 1, {5, 6, 7}, {7}, 2, 1},
        {3, 3, {}, {}, 0, 0},
        {0, 2, {6, 7}, {6, 7}, 0, 2},
        {-1, 1, {7}, {7}, 0, 1},
        {5, 0, {3, 4, 5, 6, 7}, {}, 5, 0},
    };
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 8, 4);
    for (const Case& c : cases) {
        SetList(g.m_aSubsetsPerAxis, {3, 5});
        // Counts are held per axis and corrected in place, so both are set anew for each case.
        // Axis 0 is given none, and its list has to stay empty whatever axis 1 asks for.
        g.m_nComparisonSubsetCount[1] = c.nComparison;
        g.m_nRightAxisSubsetCount[1] = c.nRight;
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(ListOf(g.m_aComparisonSubsets[1]), c.comparison) << c.nComparison << "/" << c.nRight;
        EXPECT_EQ(ListOf(g.m_aRightAxisSubsets[1]), c.right) << c.nComparison << "/" << c.nRight;
        EXPECT_EQ(g.m_nComparisonSubsetCount[1], c.nComparisonAfter);
        EXPECT_EQ(g.m_nRightAxisSubsetCount[1], c.nRightAfter);
        EXPECT_TRUE(g.m_aComparisonSubsets[0].IsEmpty());
    }
}

// Two of ten subsets gives 8 and 9. A count that would leave no subset on the ordinary X axis, 10
// of 10, is reset to 0 rather than cut to 9.
TEST_F(GraphReinitTest, TopXSubsetsAreTheLastSubsets)
{
    BaseGrph& g = NewGraph(OVOT_SGRAPH);
    SetData(g, 10, 4);
    g.m_nTopXSubsetCount = 2;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(ListOf(g.m_aTopXSubsets), (List{8, 9}));
    g.m_nTopXSubsetCount = 10;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nTopXSubsetCount, 0);
    EXPECT_TRUE(g.m_aTopXSubsets.IsEmpty());
}

// A text size of 5 or -3 comes back as 20 and one of 250 as 100, while 60 is left alone. The
// result lands in the field the host set, which is why each case writes both sizes again.
TEST_F(GraphReinitTest, HostSettingsAreClampedInPlace)
{
    struct Case {
        int nSize, nExpected;
    };
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    for (const Case& c : {Case{5, 20}, Case{250, 100}, Case{-3, 20}, Case{60, 60}}) {
        g.m_nAxisAnnotationTextSize = c.nSize;
        g.m_nLineAnnotationTextSize = c.nSize;
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(g.m_nAxisAnnotationTextSize, c.nExpected) << c.nSize;
        EXPECT_EQ(g.m_nLineAnnotationTextSize, c.nExpected) << c.nSize;
    }

    // A page of every subset is no page; right and top X axes shown need manual ranges.
    SetData(g, 4, 4);
    // Four per page equals the four subsets and becomes 0; the user's page of 3 is smaller than
    // the subset count and stays.
    g.m_nScrollingSubsets = 4;
    g.m_nUserScrollingSubsets = 3;
    g.m_bShowRightYAxis[2] = TRUE;
    g.m_bShowTopXAxis = TRUE;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nScrollingSubsets, 0);
    EXPECT_EQ(g.m_nUserScrollingSubsets, 3);
    EXPECT_EQ(g.m_nRightYRangeMode[2], 3);
    // Axis 1 does not show its right Y axis, so its range mode is left as it was.
    EXPECT_EQ(g.m_nRightYRangeMode[1], 0);
    EXPECT_EQ(g.m_nTopXRangeMode, 3);
}

// The first value of a subset is what the later ones are compared with, and later null points are
// skipped. {4, null, 4, 4} is therefore constant. A null first value is still the reference: 7
// differs from it, so {null, 7, 7, 7} is not constant, while a subset of nothing but nulls is.
TEST_F(GraphReinitTest, ConstantComparisonSubsetsIgnoreNullPointsButNotANullFirstValue)
{
    // -99 is exact as a float, so the values cast to float still equal the double null value.
    const double kNull = -99.0;
    struct Row {
        std::vector<float> values;
        bool bConstant;
    };
    const Row rows[] = {
        {{4, 1, 2, 3}, false},           // a normal subset is never tested
        {{4, (float)kNull, 4, 4}, true},
        {{4, 5, 4, 4}, false},
        {{(float)kNull, 7, 7, 7}, false},
        {{(float)kNull, (float)kNull, (float)kNull, (float)kNull}, true},
    };
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 5, 4);
    g.m_dNullDataValue = kNull;
    // Four of the five subsets, 1 to 4, become comparison subsets; subset 0 stays a normal one.
    g.m_nComparisonSubsetCount[0] = 4;
    for (int s = 0; s < 5; ++s)
        for (int p = 0; p < 4; ++p)
            g.m_aYData.SetAt(s * 4 + p, rows[s].values[p]);
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(ListOf(g.m_aConstantComparisonSubsets), (List{1, 4}));

    // Point after point, from the double data.
    g.m_bSubsetMajor = FALSE;
    // In this order point p of subset s sits at p * 5 + s, so point 1 of subset 2 is at 7, where
    // the subset-major layout has it at 2 * 4 + 1 = 9. The same rows must give the same answer
    // from either layout.
    g.m_bDoubleYData = TRUE;
    g.m_aYDataD.SetSize(20);
    for (int s = 0; s < 5; ++s)
        for (int p = 0; p < 4; ++p)
            g.m_aYDataD.SetAt(p * 5 + s, rows[s].values[p]);
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(ListOf(g.m_aConstantComparisonSubsets), (List{1, 4}));
}

TEST_F(GraphReinitTest, ScientificGraphWithoutXValuesNumbersItsPoints)
{
    BaseGrph& g = NewGraph(OVOT_SGRAPH);
    ASSERT_FALSE(g.m_bPointNumberX);
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_FALSE(g.m_bPointNumberX);
    EXPECT_EQ(g.m_aXData.GetSize(), g.m_nSubsets * g.m_nPoints);

    g.m_aXData.RemoveAll();
    g.m_aXDataD.RemoveAll();
    // The qualified call runs the base class's step alone, bypassing any override of the graph
    // kind, so both X arrays are still empty when it looks for X values.
    ASSERT_TRUE(g.BaseGrph::Reinitialize());
    EXPECT_TRUE(g.m_bPointNumberX);
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_TRUE(g.m_bPointNumberX);   // never cleared here
}

// The double flag picks which of the two arrays is sized to 3 x 4 = 12, and the other keeps its
// length. OVOT_GRAPH leaves both X arrays as they are even with the double flag set; the other two
// kinds size X like Y.
TEST_F(GraphReinitTest, KindsSizeTheirDataArraysInUse)
{
    struct Case {
        DWORD nKind;
        BOOL bDoubleX, bDoubleY;
        int nX, nXD, nY, nYD;
    };
    const Case cases[] = {
        {OVOT_GRAPH, FALSE, FALSE, 4, 0, 12, 0},
        {OVOT_GRAPH, TRUE, TRUE, 4, 0, 4, 12},
        {OVOT_SGRAPH, FALSE, TRUE, 12, 0, 4, 12},
        {OVOT_PGRAPH, TRUE, FALSE, 4, 12, 12, 0},
    };
    for (const Case& c : cases) {
        BaseGrph& g = NewGraph(c.nKind);
        // Four differs from 12, so an array that was left alone can be told from one that was
        // sized.
        g.m_aXData.SetSize(4);
        g.m_aYData.SetSize(4);
        g.m_bDoubleXData = c.bDoubleX;
        g.m_bDoubleYData = c.bDoubleY;
        g.m_nSubsets = 3;
        g.m_nPoints = 4;
        ASSERT_TRUE(g.Reinitialize()) << c.nKind;
        EXPECT_EQ(g.m_aXData.GetSize(), c.nX) << c.nKind;
        EXPECT_EQ(g.m_aXDataD.GetSize(), c.nXD) << c.nKind;
        EXPECT_EQ(g.m_aYData.GetSize(), c.nY) << c.nKind;
        EXPECT_EQ(g.m_aYDataD.GetSize(), c.nYD) << c.nKind;
    }
}

// 100000 x 100000 is 10,000,000,000 values, beyond the 2,147,483,647 a 32-bit int can hold.
// Setting the two counts succeeds; the failure comes from the re-initialisation, which must still
// lower m_bReinitializing on its way out.
TEST_F(GraphReinitTest, DataTooLargeToHoldFailsWithoutNotifying)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, true);
    m_parent.Clear();
    HMENU hPopup = g.m_hPopupMenu;
    ASSERT_EQ(OVnset(m_hLast, OVP_nSUBSETS, 100000), TRUE);
    ASSERT_EQ(OVnset(m_hLast, OVP_nPOINTS, 100000), TRUE);
    EXPECT_EQ(OVreinitialize(m_hLast), FALSE);
    EXPECT_FALSE(g.m_bDataValid);
    EXPECT_FALSE(g.m_bReinitializing);
    EXPECT_TRUE(CommandCodes(m_parent).empty());
    EXPECT_EQ(g.m_hPopupMenu, hPopup);

    // A failed run is not final: with counts that fit, the same chart becomes valid and notifies
    // once.
    ASSERT_EQ(OVnset(m_hLast, OVP_nSUBSETS, 2), TRUE);
    ASSERT_EQ(OVnset(m_hLast, OVP_nPOINTS, 3), TRUE);
    EXPECT_EQ(OVreinitialize(m_hLast), TRUE);
    EXPECT_TRUE(g.m_bDataValid);
    EXPECT_EQ(CommandCodes(m_parent), (std::vector<WORD>{OVN_CUSTOMSAPPLIED}));
}

// Two codes on three subsets add subsets 3 and 4, giving 5 in all and 5 x 4 = 20 Y values. The
// axis count and the comparison count grow with them, so the later steps divide and list them like
// subsets the host supplied.
TEST_F(GraphReinitTest, StatisticsSubsetsJoinTheFirstAxisAsComparisonSubsets)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH);
    SetData(g, 3, 4);
    SetList(g.m_aAutoStatSubsets, {1, 54});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nSubsets, 5);
    EXPECT_TRUE(g.m_aAutoStatSubsets.IsEmpty());
    EXPECT_EQ(ListOf(g.m_aSubsetsPerAxis), (List{5}));
    EXPECT_EQ(g.m_nComparisonSubsetCount[0], 2);
    EXPECT_EQ(ListOf(g.m_aComparisonSubsets[0]), (List{3, 4}));
    EXPECT_EQ(ListOf(g.m_aAxisSubsets[0]), (List{0, 1, 2, 3, 4}));
    EXPECT_EQ(ListOf(g.m_aAllSubsets), (List{0, 1, 2, 3, 4}));
    EXPECT_EQ(ListOf(g.m_aVisibleAxisSubsets[0]), (List{0, 1, 2, 3, 4}));
    // The minimum line is constant; the mean per point is not.
    EXPECT_EQ(ListOf(g.m_aConstantComparisonSubsets), (List{3}));
    EXPECT_EQ(g.m_aYData.GetSize(), 20);

    // Built once: a second re-initialisation adds nothing.
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nSubsets, 5);

    // Point after point, the codes are dropped unbuilt.
    SetData(g, 3, 4);
    // The earlier build left 5 and 2 in these settings, so they are put back to fit three subsets.
    SetList(g.m_aSubsetsPerAxis, {3});
    g.m_nComparisonSubsetCount[0] = 0;
    g.m_bSubsetMajor = FALSE;
    SetList(g.m_aAutoStatSubsets, {1});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_TRUE(g.m_aAutoStatSubsets.IsEmpty());
    EXPECT_EQ(g.m_nSubsets, 3);
}

TEST_F(GraphReinitTest, UnusableDataLeaveTheGraphInvalidWithoutMenuOrNotification)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, true);
    SetData(g, 2, 3);
    // With the null value at -1, the zeros below count as data and not as gaps.
    g.m_dNullDataValue = -1.0;
    for (int i = 0; i < 6; ++i)
        g.m_aYData.SetAt(i, 0.0f);   // data all 0: a range of zero width
    m_parent.Clear();
    EXPECT_FALSE(g.Reinitialize());
    EXPECT_FALSE(g.m_bDataValid);
    EXPECT_EQ(g.m_hPopupMenu, (HMENU)NULL);
    EXPECT_TRUE(CommandCodes(m_parent).empty());

    // One value other than 0 gives the range a width, which is enough for the next run to succeed
    // and create the menu.
    g.m_aYData.SetAt(0, 5.0f);
    EXPECT_TRUE(g.Reinitialize());
    EXPECT_TRUE(g.m_bDataValid);
    EXPECT_TRUE(IsMenu(g.m_hPopupMenu));
    EXPECT_EQ(CommandCodes(m_parent), std::vector<WORD>{OVN_CUSTOMSAPPLIED});
}

TEST_F(GraphReinitTest, AFirstReinitializationThatFailsStillLetsSizingGoOn)
{
    for (bool bTooLarge : {false, true}) {
        // The graph is made directly, not through OVcreate, so the first re-initialisation is the
        // test's own. It is not in m_charts either; the unique_ptr frees it.
        std::unique_ptr<Graph> p(new Graph);
        ASSERT_TRUE(p->SetDefaults());
        ASSERT_TRUE(p->m_bReinitializing);   // nothing applied yet
        if (bTooLarge) {
            p->m_nSubsets = 100000;
            p->m_nPoints = 100000;
        } else {
            p->m_dNullDataValue = -1.0;
            for (int i = 0; i < p->m_aYData.GetSize(); ++i)
                p->m_aYData.SetAt(i, 0.0f);
        }
        // SetDefaults leaves m_bReinitializing raised. Both ways of failing, data too large and
        // data without a range, have to lower it.
        EXPECT_FALSE(p->Reinitialize()) << bTooLarge;
        EXPECT_FALSE(p->m_bDataValid) << bTooLarge;
        EXPECT_FALSE(p->m_bReinitializing) << bTooLarge;
    }
}

} // namespace

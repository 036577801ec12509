// Re-initialisation after a state block is loaded gives the state the chart
// had before it was stored.
#include "graphfixture.h"
#include "engine/plotmethods.h"
#include <sstream>

namespace {

// What a re-initialisation derives, as text, so that a difference reads plainly.
std::string Derived(const BaseGrph& g)
{
    std::ostringstream os;
    // The name and the numbers go on one line, so an empty list still leaves its name in the text
    // and a missing entry shows up beside it.
    auto list = [&](const char* pszName, const NCUIntArray& a) {
        os << pszName << ":";
        for (UINT v : ListOf(a))
            os << " " << v;
        os << "\n";
    };
    // Seventeen significant digits tell any two doubles apart. With the stream's default of six,
    // slightly different ranges would print alike.
    os.precision(17);
    os << "subsets " << g.m_nSubsets << " points " << g.m_nPoints << "\n";
    list("per axis", g.m_aSubsetsPerAxis);
    // Axes not in use are written too, so that anything left over on them from an earlier state
    // counts as a difference.
    for (int i = 0; i < OV_MAXAXES; ++i) {
        os << "axis " << i << " counts " << g.m_nComparisonSubsetCount[i] << "/" << g.m_nRightAxisSubsetCount[i]
           << " method " << g.m_nActivePlottingMethod[i] << " range " << g.m_dAutoMinY[i] << ".."
           << g.m_dAutoMaxY[i] << " exponent " << g.m_nActiveYExponent[i] << "\n";
        list(" subsets", g.m_aAxisSubsets[i]);
        list(" comparison", g.m_aComparisonSubsets[i]);
        list(" right", g.m_aRightAxisSubsets[i]);
        list(" visible", g.m_aVisibleAxisSubsets[i]);
    }
    list("visible axes", g.m_aVisibleAxes);
    list("top x", g.m_aTopXSubsets);
    list("constant", g.m_aConstantComparisonSubsets);
    list("scroll map", g.m_aSubsetScrollMap);
    list("scroll subsets", g.m_aScrollSubsets);
    list("random subsets", g.m_aRandomSubsetsToGraph);
    os << "shares:";
    for (float f : ListOf(g.m_aActiveAxisProportions))
        os << " " << f;
    os << "\nper page " << g.m_nActiveScrollingSubsets << " max " << g.m_nSubsetScrollMax << " fixed "
       << g.m_nFixedSubsets << " pos " << g.m_nSubsetScrollPos << " scrolling " << g.m_bSubsetScrolling << "\n";
    os << "points to view " << g.m_nActivePointsToView << " point scrolling " << g.m_bPointScrolling
       << " first " << g.m_nFirstPoint << "\n";
    os << "x " << g.m_dAutoMinX << ".." << g.m_dAutoMaxX << " exponent " << g.m_nActiveXExponent << "\n";
    os << "table " << g.m_nActiveGraphOrTable << "/" << g.m_nActiveSubsetsToTable << " revolve "
       << g.m_bRevolvePrinting << " horz bar " << g.m_bHorzBarLayout << " valid " << g.m_bDataValid << "\n";
    // The pointer itself differs from chart to chart; what can be compared is whether it points at
    // the chart's own scroll list.
    os << "graph list " << (g.m_paSubsetsToGraph == &g.m_aScrollSubsets ? "scroll" : "other") << "\n";
    return os.str();
}

class RoundTripReinitTest : public GraphReinitTest {
protected:
    // Stores the chart behind hFrom and loads the block into hTo.
    void Transfer(HWND hFrom, HWND hTo)
    {
        HGLOBAL hBlock = NULL;
        DWORD dwSize = 0;
        // A failed ASSERT here leaves Transfer only, and the calling test runs on.
        ASSERT_EQ(OVstore(hFrom, &hBlock, &dwSize), TRUE);
        ASSERT_TRUE(hBlock);
        // EXPECT rather than ASSERT, so that the block is freed below even when loading fails.
        // Loading does not take the block over; it stays this function's to free.
        EXPECT_EQ(OVload(hTo, &hBlock), TRUE);
        GlobalFree(hBlock);
    }
};

// The statistics codes are used up by the first Reinitialize, so the stored block already holds
// the grown subset count. A load that brought the codes back would add the subsets again, and the
// count in the text would differ.
TEST_F(RoundTripReinitTest, PagedSubsetsWithStatisticsComeBackAsTheyWere)
{
    BaseGrph& a = NewGraph(OVOT_GRAPH);
    // NewGraph overwrites m_hLast, so the first chart's handle is kept before the second is made.
    const HWND hA = m_hLast;
    SetData(a, 9, 12);
    a.m_nScrollingSubsets = 3;
    SetList(a.m_aRandomSubsetsToGraph, {4});
    a.m_nComparisonSubsetCount[0] = 1;
    a.m_nPointsToView = 5;
    a.m_nFirstPoint = 2;
    SetList(a.m_aAutoStatSubsets, {2, 51});
    ASSERT_TRUE(a.Reinitialize());
    const std::string before = Derived(a);

    BaseGrph& b = NewGraph(OVOT_GRAPH);
    Transfer(hA, m_hLast);
    ASSERT_EQ(OVreinitialize(m_hLast), TRUE);
    EXPECT_EQ(Derived(b), before);

    // Into the same chart: nothing is added twice.
    Transfer(hA, hA);
    ASSERT_EQ(OVreinitialize(hA), TRUE);
    EXPECT_EQ(Derived(a), before);
}

// The counts 2, 3 and 1 add up to the six subsets, so the split is kept. Axis 1 holds subsets 2 to
// 4 and has one comparison and one right-axis subset, which gives unequal lists per axis to carry
// across.
TEST_F(RoundTripReinitTest, StackedAxesAndScaledDataComeBackAsTheyWere)
{
    for (DWORD nKind : {OVOT_GRAPH, OVOT_SGRAPH}) {
        BaseGrph& a = NewGraph(nKind);
        const HWND hA = m_hLast;
        SetData(a, 6, 8);
        // The values run from 200000 to 247000. The text holds both the ranges and the exponents,
        // so the scaling has to come back together with its power of ten.
        for (int i = 0; i < 48; ++i)
            a.m_aYData.SetAt(i, 200000.0f + 1000.0f * (float)i);   // scaled by a power of ten
        // This kind has one X value per Y value, 6 x 8 = 48; each subset repeats the same eight,
        // from 1 to 18.5.
        if (nKind == OVOT_SGRAPH) {
            a.m_aXData.SetSize(48);
            for (int i = 0; i < 48; ++i)
                a.m_aXData.SetAt(i, (float)(i % 8) * 2.5f + 1.0f);
        }
        SetList(a.m_aSubsetsPerAxis, {2, 3, 1});
        SetList(a.m_aAxisProportions, {0.2f, 0.5f, 0.3f});
        a.m_nComparisonSubsetCount[1] = 1;
        a.m_nRightAxisSubsetCount[1] = 1;
        a.m_nTopXSubsetCount = 1;
        ASSERT_TRUE(a.Reinitialize()) << nKind;
        const std::string before = Derived(a);

        BaseGrph& b = NewGraph(nKind);
        Transfer(hA, m_hLast);
        ASSERT_EQ(OVreinitialize(m_hLast), TRUE);
        EXPECT_EQ(Derived(b), before) << nKind;
    }
}

} // namespace

// What the appends ask of the chart at once: the rebuild of its kind, with the
// output size 0 x 0, and the repaint of the areas that changed.
#include <gtest/gtest.h>
#include "rebuildprobe.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

namespace {

using namespace arraywhite;

// One append and what it should cause: which rebuild, if there is one, and how many invalidate
// messages reach the host window.
struct Case {
    short nKind;
    DWORD nAppend;
    int nAction;      // -1: no rebuild
    size_t nRepaints;  // with a table shown
};

// An append of Y data to a graph asks for the points only and repaints two areas. The scientific
// and polar kinds rebuild in full with one repaint, and point labels cause neither.
const Case kCases[] = {
    { OVOT_GRAPH, OVP_faAPPENDYDATA, OVRI_POINTS, 2 },
    { OVOT_GRAPH, OVP_daAPPENDYDATA, OVRI_POINTS, 2 },
    { OVOT_SGRAPH, OVP_faAPPENDYDATA, OVRI_TOTAL, 1 },
    { OVOT_PGRAPH, OVP_daAPPENDYDATA, OVRI_TOTAL, 1 },
    { OVOT_SGRAPH, OVP_faAPPENDXDATA, OVRI_TOTAL, 1 },
    { OVOT_PGRAPH, OVP_daAPPENDXDATA, OVRI_TOTAL, 1 },
    { OVOT_GRAPH, OVP_szaAPPENDPOINTLABELS, -1, 0 },
    { OVOT_PGRAPH, OVP_szaAPPENDPOINTLABELS, -1, 0 },
};

// Every case gets a fresh chart and a fresh host window, so neither rebuilds nor messages carry
// over from the case before.
TEST(AppendRebuild, EachKindRebuildsAndRepaintsWhatTheAppendChanged)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.nKind) + " id " + std::to_string(c.nAppend));
        Registered chart(c.nKind);
        NotifySink host;
        host.Watch(OVM_INVALIDATE, true);
        chart->m_hWndHost = host.Window();
        chart->m_nImageWidth = chart->m_nImageHeight = 5000;
        // The expected repaint counts hold for this mode, where both the graph and its table can
        // be affected.
        chart->m_nActiveGraphOrTable = 2;   // graph with table
        chart->m_bReinitializePending = FALSE;
        // The same buffer serves the float and the double properties, because the test looks at
        // the rebuilds and repaints and not at the stored values.
        const double data[2] = { 1, 2 };
        const void* pData = c.nAppend == OVP_szaAPPENDPOINTLABELS ? (const void*)"x" : data;
        ASSERT_EQ(OVvset(chart.Handle(), c.nAppend, pData, 1), 1);
        const std::vector<Rebuild>& rebuilds = chart.Probe().m_aRebuilds;
        if (c.nAction < 0) {
            EXPECT_TRUE(rebuilds.empty());
        } else {
            // The size is asserted, not just expected, because the lines below index the first
            // element.
            ASSERT_EQ(rebuilds.size(), 1u);
            EXPECT_EQ(rebuilds[0].nAction, c.nAction);
            EXPECT_EQ(rebuilds[0].nWidth, 0);
            EXPECT_EQ(rebuilds[0].nHeight, 0);
        }
        EXPECT_EQ(host.Of(OVM_INVALIDATE).size(), c.nRepaints);
        // The append did its work at once, so it must not leave a later re-initialisation pending.
        EXPECT_FALSE(chart->m_bReinitializePending);
    }
}

// An append must not clear a mark that was already set, since other changes may still wait for it.
// Replacing the whole array sets the mark.
TEST(AppendRebuild, APendingMarkStaysPendingAndTheWholeArraySettersRaiseIt)
{
    Registered chart((short)OVOT_GRAPH);
    const float f[4] = { 1, 2, 3, 4 };
    chart->m_bReinitializePending = TRUE;
    ASSERT_EQ(OVvset(chart.Handle(), OVP_faAPPENDYDATA, f, 1), 1);
    EXPECT_TRUE(chart->m_bReinitializePending);
    chart->m_bReinitializePending = FALSE;
    ASSERT_EQ(OVvset(chart.Handle(), OVP_faYDATA, f, 4), 1);
    EXPECT_TRUE(chart->m_bReinitializePending);
}

TEST(AppendRebuild, SubsetsTimesPointsBeyondA32BitCountIsTheMemoryFailureWithoutARebuild)
{
    Registered chart((short)OVOT_GRAPH);
    // 70000 x 70000 is 4,900,000,000, above the 32-bit limit of 4,294,967,295. A wrapped product
    // would be 605,032,704 and look like a valid count, so the call has to return 0 instead.
    chart->m_nSubsets = 70000;
    chart->m_nPoints = 70000;
    const float f[1] = { 1 };
    EXPECT_EQ(OVvset(chart.Handle(), OVP_faAPPENDYDATA, f, 1), 0);
    EXPECT_TRUE(chart.Probe().m_aRebuilds.empty());
}

// The applied exponents describe the values now stored, so new data must reset those of their own
// axis and leave the other axis alone.
TEST(AppendRebuild, ReplacingTheDataForgetsTheScalingAppliedToTheOldValues)
{
    Registered chart((short)OVOT_SGRAPH);
    const float f[4] = { 1, 2, 3, 4 };
    const double d[4] = { 1, 2, 3, 4 };
    // This local type hides the Case of the namespace inside this test.
    struct Case {
        DWORD nId;
        const void* pData;
        bool bX;
    };
    for (const Case& c : { Case{ OVP_faXDATA, f, true }, Case{ OVP_daXDATA, d, true },
                           Case{ OVP_faYDATA, f, false }, Case{ OVP_daYDATA, d, false } }) {
        // Both exponents are set again in each round, because the round before cleared one of
        // them.
        chart->m_nAppliedXExponent = 3;
        chart->m_nAppliedYExponent[1] = -2;
        ASSERT_EQ(OVvset(chart.Handle(), c.nId, c.pData, 4), 1);
        // An X setter should give 0 and -2, a Y setter 3 and 0.
        EXPECT_EQ(chart->m_nAppliedXExponent, c.bX ? 0 : 3) << c.nId;
        EXPECT_EQ(chart->m_nAppliedYExponent[1], c.bX ? -2 : 0) << c.nId;
    }
    // a cell or an append changes part of the data only
    chart->m_nAppliedYExponent[0] = 2;
    // The other values keep the old scaling after a single cell is set, so the exponent has to
    // survive.
    ASSERT_EQ(OVvsetcell(chart.Handle(), OVP_faYDATA, 0, f), 1);
    EXPECT_EQ(chart->m_nAppliedYExponent[0], 2);
}

} // namespace

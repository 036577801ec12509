// Notifications of the settings in effect: OVN_CUSTOMSAPPLIED to the host
// window or the parent, OVN_UNZOOMED to the parent when a zoom shows nothing.
#include "graphfixture.h"

namespace {

using Codes = std::vector<WORD>;

TEST_F(GraphReinitTest, CreationAndEachReinitializationApplyTheCustomsOnce)
{
    for (DWORD nKind : {OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH}) {
        m_parent.Clear();
        BaseGrph& g = NewGraph(nKind, true);
        const std::vector<SinkMessage> sent = m_parent.Of(WM_COMMAND);
        ASSERT_EQ(CommandCodes(m_parent), Codes{OVN_CUSTOMSAPPLIED}) << nKind;
        EXPECT_EQ(sent[0].wId, kChartId);
        EXPECT_EQ((HWND)sent[0].lParam, m_hLast);
        EXPECT_FALSE(g.m_bReinitializing);

        m_parent.Clear();
        ASSERT_EQ(OVreinitialize(m_hLast), TRUE);
        EXPECT_EQ(CommandCodes(m_parent), Codes{OVN_CUSTOMSAPPLIED}) << nKind;
        m_parent.Clear();
        ASSERT_EQ(OVreinitializecustoms(m_hLast), TRUE);
        EXPECT_EQ(CommandCodes(m_parent), Codes{OVN_CUSTOMSAPPLIED}) << nKind;
    }
}

TEST_F(GraphReinitTest, CustomsAppliedGoesToTheHostWindowWhenOneIsSet)
{
    for (bool bWindow : {true, false}) {
        BaseGrph& g = NewGraph(OVOT_GRAPH, bWindow);
        g.m_hWndHost = m_host.Window();
        m_parent.Clear();
        m_host.Clear();
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(CommandCodes(m_host), Codes{OVN_CUSTOMSAPPLIED}) << bWindow;
        EXPECT_TRUE(CommandCodes(m_parent).empty()) << bWindow;
    }
}

// Three axes of two subsets, zoomed on the third; then the host takes the
// last two subsets away, so that the zoomed axis has nothing to show.
class ZoomReinitTest : public GraphReinitTest {
protected:
    BaseGrph& ZoomedOnAxis2(bool bWindow)
    {
        BaseGrph& g = NewGraph(OVOT_GRAPH, bWindow);
        SetData(g, 6, 10);
        SetList(g.m_aSubsetsPerAxis, {2, 2, 2});
        EXPECT_TRUE(g.Reinitialize());
        g.m_bZoomed = TRUE;
        SetList(g.m_aZoomAxes, {2});
        g.m_nZoomStyle = 1;
        g.m_nSavedFirstPoint = 3;
        g.m_nSavedPointsToView = 5;
        g.m_nSavedUserPointsToView = 6;
        g.m_nFirstPoint = 7;
        EXPECT_TRUE(g.ReinitializeCustoms());
        EXPECT_EQ(ListOf(g.m_aVisibleAxes), std::vector<UINT>{2});
        SetData(g, 4, 10);
        SetList(g.m_aSubsetsPerAxis, {2, 2});
        return g;
    }
};

TEST_F(ZoomReinitTest, ZoomShowingNothingEndsBeforeTheCustomsAreApplied)
{
    BaseGrph& g = ZoomedOnAxis2(true);
    m_parent.Clear();
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(CommandCodes(m_parent), (Codes{OVN_UNZOOMED, OVN_CUSTOMSAPPLIED}));
    EXPECT_FALSE(g.m_bZoomed);
    EXPECT_EQ(ListOf(g.m_aVisibleAxes), (std::vector<UINT>{0, 1}));
    EXPECT_EQ(g.m_nFirstPoint, 3);
    EXPECT_EQ(g.m_nPointsToView, 5);
    EXPECT_EQ(g.m_nUserPointsToView, 6);
    // The unzoomed pass applied the restored points to view.
    EXPECT_EQ(g.m_nActivePointsToView, 5);
    EXPECT_TRUE(g.m_bPointScrolling);
}

TEST_F(ZoomReinitTest, UnzoomedGoesToTheParentEvenWithAHostWindow)
{
    BaseGrph& g = ZoomedOnAxis2(true);
    g.m_hWndHost = m_host.Window();
    m_parent.Clear();
    m_host.Clear();
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(CommandCodes(m_parent), Codes{OVN_UNZOOMED});
    EXPECT_EQ(CommandCodes(m_host), Codes{OVN_CUSTOMSAPPLIED});
}

TEST_F(ZoomReinitTest, WindowlessChartEndsTheZoomWithoutAParentToTell)
{
    BaseGrph& g = ZoomedOnAxis2(false);
    g.m_hWndHost = m_host.Window();
    g.m_nZoomStyle = 2;   // keeps the points to view
    m_host.Clear();
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_FALSE(g.m_bZoomed);
    EXPECT_EQ(CommandCodes(m_host), Codes{OVN_CUSTOMSAPPLIED});
    EXPECT_EQ(g.m_nFirstPoint, 7);
}

TEST_F(GraphReinitTest, MemoryFailureWhileApplyingEndsTheRunWithoutNotifying)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, true);
    ASSERT_TRUE(g.Reinitialize());
    // More subsets than can be marked in memory; nothing else is sized by them here.
    g.m_nSubsets = INT_MAX;
    m_parent.Clear();
    EXPECT_FALSE(g.ReinitializeCustoms());
    EXPECT_FALSE(g.m_bDataValid);
    EXPECT_FALSE(g.m_bReinitializing);
    EXPECT_TRUE(CommandCodes(m_parent).empty());

    g.m_nSubsets = 1;
    EXPECT_TRUE(g.Reinitialize());
    EXPECT_TRUE(g.m_bDataValid);
    EXPECT_EQ(CommandCodes(m_parent), Codes{OVN_CUSTOMSAPPLIED});
}

} // namespace

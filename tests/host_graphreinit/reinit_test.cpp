// A graph's re-initialisation at the host's door: the notifications of
// OVcreate and OVreinitialize, the host's settings read back corrected, and
// the chart window's scroll bars.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "support/notifysink.h"
#include "ovgraphs.h"

namespace {

// Checks what a host observes when a graph is created and re-initialised. The chart is a child of
// a sink window that records the messages it receives, so the tests can read back notifications as
// well as properties and scroll bars. One fixture runs over three chart kinds and looks at the
// messages; the other uses a plain graph and changes its settings. New settings are followed by a
// re-initialisation before the results are read.
const RECT kRect = {0, 0, 300, 200};
const UINT kId = 501;

std::vector<WORD> CommandCodes(const NotifySink& sink)
{
    std::vector<WORD> codes;
    for (const SinkMessage& m : sink.Of(WM_COMMAND))
        codes.push_back(m.wCode);
    return codes;
}

struct Bar {
    int nMin, nMax, nPos;
    bool operator==(const Bar& o) const { return nMin == o.nMin && nMax == o.nMax && nPos == o.nPos; }
};

// Lets a failed comparison print a bar as, for example, "1..71 @5".
std::ostream& operator<<(std::ostream& os, const Bar& b)
{
    return os << b.nMin << ".." << b.nMax << " @" << b.nPos;
}

Bar ReadBar(HWND hWnd, int nBar)
{
    Bar b = {0, 0, 0};
    GetScrollRange(hWnd, nBar, &b.nMin, &b.nMax);
    b.nPos = GetScrollPos(hWnd, nBar);
    return b;
}

class HostReinitKindTest : public ::testing::TestWithParam<DWORD> {
protected:
    // The test creates the chart itself, since the kind is its parameter. The chart is destroyed
    // here, before the sink member and its window go.
    void TearDown() override
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }
    NotifySink m_parent;
    HWND m_hChart = NULL;
};

TEST_P(HostReinitKindTest, CreateAndReinitializeNotifyCustomsAppliedOnceAndNothingElse)
{
    m_hChart = OVcreate(GetParam(), 0, &kRect, m_parent.Window(), kId);
    ASSERT_TRUE(m_hChart);
    EXPECT_EQ(CommandCodes(m_parent), std::vector<WORD>{OVN_CUSTOMSAPPLIED});
    EXPECT_TRUE(m_parent.Of(WM_VSCROLL).empty());
    EXPECT_TRUE(m_parent.Of(WM_HSCROLL).empty());

    for (int i = 0; i < 2; ++i) {
        // Clearing first means each round counts its own messages only, so exactly one
        // notification is due per call.
        m_parent.Clear();
        ASSERT_EQ(OVreinitialize(m_hChart), TRUE);
        const std::vector<SinkMessage> sent = m_parent.Of(WM_COMMAND);
        // This must be an ASSERT: it guarantees that sent[0] exists for the lines below.
        ASSERT_EQ(CommandCodes(m_parent), std::vector<WORD>{OVN_CUSTOMSAPPLIED});
        EXPECT_EQ(sent[0].wId, kId);
        EXPECT_EQ((HWND)sent[0].lParam, m_hChart);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostReinitKindTest, ::testing::Values(OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH));

class HostReinitTest : public ::testing::Test {
protected:
    void SetUp() override { m_hChart = OVcreate(OVOT_GRAPH, 0, &kRect, m_parent.Window(), kId); }
    void TearDown() override { OVdestroy(m_hChart); }
    // A failed ASSERT here leaves only Set, not the calling test.
    void Set(DWORD nProperty, LONG nValue) { ASSERT_EQ(OVnset(m_hChart, nProperty, nValue), 1) << nProperty; }

    NotifySink m_parent;
    HWND m_hChart = NULL;
};

TEST_F(HostReinitTest, HostSettingsReadBackCorrectedAfterReinitialize)
{
    struct Case {
        DWORD nProperty;
        LONG nValue, nCorrected;
    };
    // With 10 subsets and 100 points, a view of 1 point and a page of all 10 subsets both read
    // back as 0, while 40 and 4 are kept. The cases share one chart, so earlier settings stay in
    // force for later ones.
    const Case cases[] = {
        {OVP_nPOINTSTOVIEW, 1, 0},
        {OVP_nUSERPOINTSTOVIEW, 1, 0},
        {OVP_nPOINTSTOVIEW, 40, 40},
        {OVP_nSCROLLINGSUBSETS, 10, 0},
        {OVP_nSCROLLINGSUBSETS, 4, 4},
    };
    ASSERT_TRUE(m_hChart);
    Set(OVP_nSUBSETS, 10);
    Set(OVP_nPOINTS, 100);
    for (const Case& c : cases) {
        Set(c.nProperty, c.nValue);
        ASSERT_EQ(OVreinitialize(m_hChart), TRUE);
        EXPECT_EQ(OVnget(m_hChart, c.nProperty), c.nCorrected) << c.nProperty << " " << c.nValue;
    }
}

TEST_F(HostReinitTest, ScrollBarsShowPagesOfSubsetsAndPoints)
{
    ASSERT_TRUE(m_hChart);
    EXPECT_EQ(ReadBar(m_hChart, SB_VERT), (Bar{0, 0, 0}));
    EXPECT_EQ(ReadBar(m_hChart, SB_HORZ), (Bar{0, 0, 0}));

    Set(OVP_nSUBSETS, 10);
    Set(OVP_nPOINTS, 100);
    Set(OVP_nSCROLLINGSUBSETS, 4);
    Set(OVP_nPOINTSTOVIEW, 30);
    Set(OVP_nFIRSTPOINT, 5);
    ASSERT_EQ(OVreinitialize(m_hChart), TRUE);
    // The top of each range is the last start that still fills a page: 10 - 4 + 1 = 7 subsets and
    // 100 - 30 + 1 = 71 points. The horizontal position is the first point, 5.
    EXPECT_EQ(ReadBar(m_hChart, SB_VERT), (Bar{1, 7, 1}));
    EXPECT_EQ(ReadBar(m_hChart, SB_HORZ), (Bar{1, 71, 5}));

    Set(OVP_nFIRSTPOINT, 1);
    Set(OVP_nPOINTSCROLLATEND, 1);
    // Scrolling to the end wins over the first point of 1: the position becomes 71, and this
    // lighter call is enough to move it.
    ASSERT_EQ(OVreinitializecustoms(m_hChart), TRUE);
    EXPECT_EQ(ReadBar(m_hChart, SB_HORZ), (Bar{1, 71, 71}));

    // All points to view: the bar goes.
    Set(OVP_nPOINTSTOVIEW, 100);
    Set(OVP_nSCROLLINGSUBSETS, 0);
    ASSERT_EQ(OVreinitialize(m_hChart), TRUE);
    EXPECT_EQ(ReadBar(m_hChart, SB_HORZ), (Bar{0, 0, 0}));
    EXPECT_EQ(ReadBar(m_hChart, SB_VERT), (Bar{0, 0, 0}));
}

} // namespace

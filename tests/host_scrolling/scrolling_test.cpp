// Scrolling and the data cursor at the host's door: a graph filled through the
// exports in a window of the host's, driven by scroll and key messages; what
// the parent and the host window are sent and what the properties read after.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "support/metafilereader.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

namespace {

// A chart is created as a child of a message-recording window, filled with known data, and then
// driven by the scroll and key messages Windows would send. Each test checks two results: the
// position properties read back from the chart, and the messages recorded by the parent or by a
// separate host window. The records accumulate until cleared, so expected counts run from the last
// Clear.
const UINT kId = 1402;

// The parent sink is a member, so its window outlives TearDown, where the chart is destroyed.
class HostScrolling : public ::testing::Test {
protected:
    // 9 subsets of 3 a page (positions 1..7), 12 points of 4 shown (1..9).
    void SetUp() override
    {
        const RECT rc = {0, 0, 400, 300};
        m_hChart = OVcreate(OVOT_GRAPH, 0, &rc, m_parent.Window(), kId);
        ASSERT_NE(m_hChart, (HWND)NULL);
        std::vector<float> values;
        // Values are laid out subset by subset, 108 in all, from 1 to 92 (10 * 8 + 11 + 1), so
        // they stay inside the manual range of 0 to 100 set below.
        for (int s = 0; s < 9; ++s)
            for (int p = 0; p < 12; ++p)
                values.push_back((float)(10 * s + p + 1));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nSUBSETS, 9));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nPOINTS, 12));
        ASSERT_TRUE(OVvset(m_hChart, OVP_faYDATA, values.data(), (int)values.size()));
        const double dMin = 0, dMax = 100;
        ASSERT_TRUE(OVnset(m_hChart, OVP_nYRANGEMODE, 3));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMINY, &dMin, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMAXY, &dMax, 1));
        // The last scroll position is the count less the page plus one: 9 - 3 + 1 = 7 for subsets
        // and 12 - 4 + 1 = 9 for points.
        ASSERT_TRUE(OVnset(m_hChart, OVP_nSCROLLINGSUBSETS, 3));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nPOINTSTOVIEW, 4));
        ASSERT_TRUE(OVreinitialize(m_hChart));
        ASSERT_TRUE(OVresetimage(m_hChart, 0, 0));
        m_parent.Watch(WM_VSCROLL);
        m_parent.Watch(WM_HSCROLL);
        // Drops anything recorded during setup, so a test counts only what its own messages cause.
        m_parent.Clear();
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp fails, and then the handle may still be
        // NULL.
        if (m_hChart)
            OVdestroy(m_hChart);
    }
    // The scroll code goes in the low word and the position in the high word. SendMessage returns
    // after the chart has handled the message, so results can be read at once.
    void Send(UINT uMsg, UINT nCode, int nPos = 0) { SendMessageA(m_hChart, uMsg, MAKEWPARAM(nCode, nPos), 0); }

    NotifySink m_parent;
    HWND m_hChart = NULL;
};

TEST_F(HostScrolling, TheBarsPageAndTheParentHearsEveryStep)
{
    // From position 1 a page of 3 leads to 4, and the bottom is 7. The line down after that moves
    // nothing and so must not be reported.
    Send(WM_VSCROLL, SB_PAGEDOWN);
    Send(WM_VSCROLL, SB_BOTTOM);
    Send(WM_VSCROLL, SB_LINEDOWN);   // at the end: nothing
    EXPECT_EQ(OVnget(m_hChart, OVP_nSUBSETSCROLLPOS), 7);
    // A page of 4 points moves the first point from 1 to 5.
    Send(WM_HSCROLL, SB_PAGEDOWN);
    Send(WM_HSCROLL, SB_ENDSCROLL);
    EXPECT_EQ(OVnget(m_hChart, OVP_nFIRSTPOINT), 5);
    EXPECT_EQ(OVnget(m_hChart, OVP_nVIEWCHANGED), 1);

    const auto vert = m_parent.Of(WM_VSCROLL);
    ASSERT_EQ(vert.size(), 2u);
    EXPECT_EQ(vert[0].wCode, SB_PAGEDOWN);
    EXPECT_EQ(vert[0].nPos, 4);
    EXPECT_EQ(vert[1].wCode, SB_BOTTOM);
    EXPECT_EQ(vert[1].nPos, 7);
    const auto horz = m_parent.Of(WM_HSCROLL);
    ASSERT_EQ(horz.size(), 1u) << "the end of a scroll is not passed on";
    EXPECT_EQ(horz[0].nPos, 5);
    EXPECT_EQ((HWND)horz[0].lParam, m_hChart);
}

TEST_F(HostScrolling, AHostWindowIsAskedToRepaintImageRectangles)
{
    NotifySink host;
    host.Watch(OVM_INVALIDATE, true);
    host.Watch(WM_VSCROLL);
    // Window handles carry only 32 significant bits, so the handle survives the cast to LONG on
    // 64-bit Windows too.
    ASSERT_TRUE(OVnset(m_hChart, OVP_nHOSTWINDOW, (LONG)(LONG_PTR)host.Window()));
    Send(WM_VSCROLL, SB_LINEDOWN);
    const auto repaints = host.Of(OVM_INVALIDATE);
    ASSERT_GE(repaints.size(), 2u) << "the legend page and the grid";
    for (const SinkMessage& m : repaints) {
        ASSERT_TRUE(m.bHasRect);
        EXPECT_GE(m.rect.left, 0);
        EXPECT_LE(m.rect.right, 5000);
        EXPECT_LT(m.rect.left, m.rect.right);
        EXPECT_LT(m.rect.top, m.rect.bottom);
    }
    // The host window replaces the parent as receiver of the scroll message; the two are not both
    // told.
    EXPECT_EQ(host.Of(WM_VSCROLL).size(), 1u) << "the host window takes the pass-on";
    EXPECT_TRUE(m_parent.Of(WM_VSCROLL).empty());
}

TEST_F(HostScrolling, TheCursorKeysMoveTheCursorAndTellTheParent)
{
    ASSERT_TRUE(OVnset(m_hChart, OVP_nCURSORMODE, OVCURSOR_BOX));
    ASSERT_TRUE(OVreinitialize(m_hChart));
    ASSERT_TRUE(OVresetimage(m_hChart, 0, 0));
    m_parent.Clear();
    // Counts the cursor notifications since the last Clear, so the expected numbers below are
    // running totals: 1, 2, still 2, then 3.
    auto moves = [&] {
        int n = 0;
        for (const SinkMessage& m : m_parent.Commands(kId))
            n += m.wCode == OVN_CURSORMOVED;
        return n;
    };
    SendMessageA(m_hChart, WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORPOINT), 1);
    EXPECT_EQ(moves(), 1);
    SendMessageA(m_hChart, WM_KEYDOWN, VK_END, 1);
    EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORPOINT), 11);
    // The cursor point counts from 0 and the first point from 1: with 4 shown, first point 9
    // displays points 9 to 12, and cursor 11 is the twelfth.
    EXPECT_EQ(OVnget(m_hChart, OVP_nFIRSTPOINT), 9) << "the points scroll to show the cursor";
    EXPECT_EQ(moves(), 2);
    SendMessageA(m_hChart, WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(moves(), 2) << "at the last point the cursor stays";
    SendMessageA(m_hChart, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORSUBSET), 1);
    EXPECT_EQ(moves(), 3);
    EXPECT_EQ(OVdrawcursor(m_hChart, NULL, OVCURDRAW_ERASE), 1);
}

} // namespace

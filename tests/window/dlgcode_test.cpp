// The navigation keys and scroll messages the chart claims from a dialog
// manager, by its scrolling, layout and data cursor.
#include <gtest/gtest.h>
#include <windows.h>
#include "windowfixture.h"

namespace {

// Asks a chart, through WM_GETDLGCODE, which keys and scroll messages it wants for itself. A table
// row holds four chart settings and the three answers expected of them. One chart serves the whole
// table, so the test overwrites all four settings before it asks.
struct NavCase {
    BOOL bHorzBar, bSubsetScrolling, bPointScrolling;
    int nCursorMode;
    bool bPages, bVertical, bHorizontal;
};

// Subset scrolling alone claims the vertical keys, point scrolling the horizontal ones; with the
// horizontal bar layout either claims both. Cursor mode 1 claims the horizontal keys, modes 2 and
// 3 both directions.
const NavCase kNavCases[] = {
    {FALSE, FALSE, FALSE, 0, false, false, false},
    {FALSE, TRUE, FALSE, 0, true, true, false},
    {FALSE, FALSE, TRUE, 0, true, false, true},
    {TRUE, TRUE, FALSE, 0, true, true, true},
    {TRUE, FALSE, TRUE, 0, true, true, true},
    {FALSE, FALSE, FALSE, 1, true, false, true},
    {FALSE, FALSE, FALSE, 2, true, true, true},
    {FALSE, FALSE, FALSE, 3, true, true, true},
};

class DlgCodeTest : public ChartWindowTest {
protected:
    bool Claims(UINT message, WPARAM wParam)
    {
        MSG msg = {};
        msg.hwnd = m_hChart;
        msg.message = message;
        msg.wParam = wParam;
        // The reply may carry other DLGC bits, so DLGC_WANTMESSAGE is masked out; lParam points to
        // the message being asked about.
        return (SendMessageA(m_hChart, WM_GETDLGCODE, wParam, (LPARAM)&msg) & DLGC_WANTMESSAGE) != 0;
    }
};

TEST_F(DlgCodeTest, NavigationFollowsScrollingLayoutAndCursor)
{
    Create(OVOT_PIECHART);
    for (const NavCase& c : kNavCases) {
        Chart().m_bHorzBarLayout = c.bHorzBar;
        Chart().m_bSubsetScrolling = c.bSubsetScrolling;
        Chart().m_bPointScrolling = c.bPointScrolling;
        Chart().m_nCursorMode = c.nCursorMode;
        // Works because c is a reference into the table; a copy would have an unrelated address.
        const int nCase = (int)(&c - kNavCases);
        for (WPARAM key : {VK_HOME, VK_END, VK_PRIOR, VK_NEXT})
            EXPECT_EQ(Claims(WM_KEYDOWN, key), c.bPages) << "case " << nCase << " key " << key;
        for (WPARAM key : {VK_UP, VK_DOWN})
            EXPECT_EQ(Claims(WM_KEYDOWN, key), c.bVertical) << "case " << nCase << " key " << key;
        for (WPARAM key : {VK_LEFT, VK_RIGHT})
            EXPECT_EQ(Claims(WM_KEYDOWN, key), c.bHorizontal) << "case " << nCase << " key " << key;
        EXPECT_EQ(Claims(WM_VSCROLL, SB_PAGEDOWN), c.bVertical) << "case " << nCase;
        EXPECT_EQ(Claims(WM_HSCROLL, SB_PAGEDOWN), c.bHorizontal) << "case " << nCase;
    }
}

} // namespace

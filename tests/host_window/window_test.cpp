// The chart window at the host's door: the first image, rebuilds on resizing
// (at the host window's size when one is set), the minimum size, the keys a
// dialog manager leaves to the chart, and the pixels of a painted window.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "support/notifysink.h"
#include "support/pixelprobe.h"
#include "shownchart.h"
#include "ovgraphs.h"

namespace {

// A copy of the image's metafile bits, so images can still be compared after the chart has
// replaced them. The result is empty when the chart has no image. The handle is not deleted here.
std::vector<BYTE> ImageBytes(HWND hChart)
{
    HMETAFILE hImage = OVgetmeta(hChart);
    std::vector<BYTE> bytes;
    if (!hImage)
        return bytes;
    // With no buffer the call returns the size needed; the second call fills it.
    bytes.resize(GetMetaFileBitsEx(hImage, 0, NULL));
    if (!bytes.empty())
        GetMetaFileBitsEx(hImage, (UINT)bytes.size(), bytes.data());
    return bytes;
}

// The outer size, borders included, which is what SetWindowPos and MoveWindow set.
SIZE WindowSize(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// Each TEST_P of this suite runs once for each chart kind listed in the instantiation below.
class ChartWindowKind : public ::testing::TestWithParam<DWORD> {};

TEST_P(ChartWindowKind, WindowedChartHasItsImageWhenCreated)
{
    ShownChart chart(GetParam());
    EXPECT_NE(OVgetmeta(chart.Chart()), (HMETAFILE)NULL);
}

// The image depends on the output size; going back to a size gives the
// image of that size again, so each resize rebuilt at the new client size.
TEST_P(ChartWindowKind, ResizingRebuildsAtTheNewClientSize)
{
    ShownChart chart(GetParam(), 300, 200);
    // Checked for being empty first, since two missing images would compare as equal.
    const std::vector<BYTE> wide = ImageBytes(chart.Chart());
    ASSERT_FALSE(wide.empty());

    MoveWindow(chart.Chart(), 10, 10, 200, 300, TRUE);
    const std::vector<BYTE> tall = ImageBytes(chart.Chart());
    EXPECT_NE(tall, wide);

    // Equality byte for byte also requires that building an image is repeatable: nothing but the
    // size may change its bits.
    MoveWindow(chart.Chart(), 10, 10, 300, 200, TRUE);
    EXPECT_EQ(ImageBytes(chart.Chart()), wide);
}

TEST_P(ChartWindowKind, ResizeInvalidatesTheChartWithoutHostWindow)
{
    ShownChart chart(GetParam());
    // Clears what creation left to repaint, so a pending area found later can only come from the
    // move.
    ValidateRect(chart.Chart(), NULL);
    // Shrinking exposes nothing, so only the chart's own invalidation is left.
    MoveWindow(chart.Chart(), 10, 10, 250, 180, FALSE);
    EXPECT_TRUE(ShownChart::Pending(chart.Chart()));
}

TEST_P(ChartWindowKind, HostWindowGivesTheSizeAndTakesTheInvalidation)
{
    ShownChart chart(GetParam());
    NotifySink host(500, 150);
    ShowWindow(host.Window(), SW_SHOWNOACTIVATE);
    // Builds the reference image at the host's 500 x 150, then goes back to 300 x 200. The two
    // must differ, or the comparison after the move would prove nothing.
    ASSERT_EQ(OVresetimage(chart.Chart(), 500, 150), TRUE);
    const std::vector<BYTE> atHostSize = ImageBytes(chart.Chart());
    ASSERT_EQ(OVresetimage(chart.Chart(), 300, 200), TRUE);
    ASSERT_NE(ImageBytes(chart.Chart()), atHostSize);

    OVnset(chart.Chart(), OVP_nHOSTWINDOW, (LONG)(LONG_PTR)host.Window());
    OVnset(chart.Chart(), OVP_nAUTOREFRESH, 0);   // no rebuild on retrieval
    // Paints already on their way are handled first and both windows are then validated, so that
    // only the move can leave one pending.
    ShownChart::Pump();
    ValidateRect(chart.Chart(), NULL);
    ValidateRect(host.Window(), NULL);
    // The chart itself becomes 250 x 180, but its image must be the one for 500 x 150, and the
    // repaint must go to the host alone.
    MoveWindow(chart.Chart(), 10, 10, 250, 180, FALSE);

    EXPECT_EQ(ImageBytes(chart.Chart()), atHostSize);
    EXPECT_TRUE(ShownChart::Pending(host.Window()));
    EXPECT_FALSE(ShownChart::Pending(chart.Chart()));
    // Detaches the host while its window still exists: host was declared after chart, so it is
    // destroyed first.
    OVnset(chart.Chart(), OVP_nHOSTWINDOW, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartWindowKind,
                         ::testing::Values((DWORD)OVOT_GRAPH, (DWORD)OVOT_PIECHART,
                                           (DWORD)OVOT_SGRAPH, (DWORD)OVOT_PGRAPH));

// The outer size asked for and the size the window must end up with.
struct SizeCase {
    int cx, cy;
    int nExpectedX, nExpectedY;
};

TEST(ChartWindowSize, SidesBelowTheMinimumAreRaised)
{
    // Each side is raised on its own: 100 x 300 becomes 125 x 300 with the height untouched.
    // Exactly 125 is allowed and stays.
    const SizeCase kCases[] = {
        {100, 300, 125, 300}, {300, 60, 300, 125}, {10, 10, 125, 125},
        {125, 125, 125, 125}, {400, 200, 400, 200},
    };
    ShownChart chart(OVOT_GRAPH);
    for (const SizeCase& c : kCases) {
        // The zero position is ignored because of SWP_NOMOVE. Every case sets both sides, so the
        // cases do not depend on each other though they share a window.
        SetWindowPos(chart.Chart(), NULL, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER);
        const SIZE size = WindowSize(chart.Chart());
        EXPECT_EQ(size.cx, c.nExpectedX) << c.cx << " x " << c.cy;
        EXPECT_EQ(size.cy, c.nExpectedY) << c.cx << " x " << c.cy;
    }
}

TEST(ChartWindowSize, MinimumTrackingSizeIs125)
{
    ShownChart chart(OVOT_PIECHART);
    // Starts zeroed and is sent directly, so the 125 can only have been written by the window's
    // own handling.
    MINMAXINFO mmi = {};
    SendMessageA(chart.Chart(), WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    EXPECT_EQ(mmi.ptMinTrackSize.x, 125);
    EXPECT_EQ(mmi.ptMinTrackSize.y, 125);
    // A message without its record is survived.
    SendMessageA(chart.Chart(), WM_GETMINMAXINFO, 0, 0);
    SendMessageA(chart.Chart(), WM_WINDOWPOSCHANGING, 0, 0);
}

// A window created hidden stays hidden through its first image.
TEST(ChartWindowSize, HiddenChartStaysHidden)
{
    NotifySink sink;
    const RECT rc = {0, 0, 300, 200};
    HWND hChart = OVcreate(OVOT_GRAPH, 0, &rc, sink.Window(), 7);
    ASSERT_NE(hChart, (HWND)NULL);
    // The style bit is read because IsWindowVisible would also report false for a visible chart in
    // a hidden parent.
    EXPECT_FALSE(GetWindowLongA(hChart, GWL_STYLE) & WS_VISIBLE);
    // Resizing rebuilds the image, a second chance for the window to be shown by mistake.
    MoveWindow(hChart, 0, 0, 250, 150, TRUE);
    EXPECT_FALSE(GetWindowLongA(hChart, GWL_STYLE) & WS_VISIBLE);
    EXPECT_NE(OVgetmeta(hChart), (HMETAFILE)NULL);
    OVdestroy(hChart);
}

// Asks the chart as a dialog manager does, with the waiting message attached, and returns the
// claimed DLGC_ bits. Callers mask the bit they care about, since others may be set too.
UINT DlgCode(HWND hChart, UINT message, WPARAM wParam)
{
    MSG msg = {};
    msg.hwnd = hChart;
    msg.message = message;
    msg.wParam = wParam;
    return (UINT)SendMessageA(hChart, WM_GETDLGCODE, wParam, (LPARAM)&msg);
}

// The bit follows the message: DLGC_WANTMESSAGE for key messages, DLGC_WANTCHARS for characters.
struct DlgCase {
    DWORD nPermission;   // property withheld in the second half of the case, 0 for none
    UINT message;
    WPARAM wParam;
    UINT nCode;
};

TEST(ChartWindowDlgCode, PermissionKeysAreClaimedOnlyWhileAllowed)
{
    // Key messages carry virtual key codes, which are the capital letters; characters arrive in
    // either case, so both are tried.
    const DlgCase kCases[] = {
        {OVP_nALLOWEXPORTING, WM_KEYDOWN, 'X', DLGC_WANTMESSAGE},
        {OVP_nALLOWEXPORTING, WM_KEYDOWN, 'P', DLGC_WANTMESSAGE},
        {OVP_nALLOWEXPORTING, WM_KEYDOWN, 'D', DLGC_WANTMESSAGE},
        {OVP_nALLOWEXPORTING, WM_CHAR, 'x', DLGC_WANTCHARS},
        {OVP_nALLOWEXPORTING, WM_CHAR, 'D', DLGC_WANTCHARS},
        {OVP_nALLOWMAXIMIZATION, WM_KEYDOWN, 'M', DLGC_WANTMESSAGE},
        {OVP_nALLOWMAXIMIZATION, WM_CHAR, 'm', DLGC_WANTCHARS},
        {OVP_nALLOWCUSTOMIZATION, WM_KEYDOWN, VK_SPACE, DLGC_WANTMESSAGE},
    };
    ShownChart chart(OVOT_PIECHART);
    for (const DlgCase& c : kCases) {
        OVnset(chart.Chart(), c.nPermission, 1);
        EXPECT_EQ(DlgCode(chart.Chart(), c.message, c.wParam) & c.nCode, c.nCode)
            << c.nPermission << " key " << c.wParam;
        // The same key must lose its claim once the permission is gone, which ties the claim to
        // that property.
        OVnset(chart.Chart(), c.nPermission, 0);
        EXPECT_EQ(DlgCode(chart.Chart(), c.message, c.wParam) & c.nCode, 0u)
            << c.nPermission << " key " << c.wParam;
        // Given back so that the next case starts with every permission granted.
        OVnset(chart.Chart(), c.nPermission, 1);
    }
}

TEST(ChartWindowDlgCode, ClearKeyFollowsItsSwitch)
{
    ShownChart chart(OVOT_PIECHART);
    // Unlike the keys above, U hangs on a switch of its own; both values are set here, so the
    // default plays no part.
    OVnset(chart.Chart(), OVP_nCLEARKEY, 1);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, 'U') & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_CHAR, 'u') & DLGC_WANTCHARS, (UINT)DLGC_WANTCHARS);
    OVnset(chart.Chart(), OVP_nCLEARKEY, 0);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, 'U') & DLGC_WANTMESSAGE, 0u);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_CHAR, 'U') & DLGC_WANTCHARS, 0u);
}

TEST(ChartWindowDlgCode, WithheldInterfaceClaimsEveryKeyAndOtherKeysAreLeft)
{
    // Keys and characters the chart has no use for, and X, which it exports on.
    const WPARAM kKeys[] = {'A', VK_TAB, VK_RETURN, VK_F1, 'X'};
    const WPARAM kChars[] = {'a', '\t', '\r', '1', 'X'};
    ShownChart chart(OVOT_GRAPH);
    for (WPARAM key : kKeys)
        EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, key) & DLGC_WANTMESSAGE,
                  key == 'X' ? (UINT)DLGC_WANTMESSAGE : 0u) << key;
    for (WPARAM ch : kChars)
        EXPECT_EQ(DlgCode(chart.Chart(), WM_CHAR, ch) & DLGC_WANTCHARS,
                  ch == 'X' ? (UINT)DLGC_WANTCHARS : 0u) << ch;
    // Exporting is withheld as well, so X can no longer be claimed for its own sake. It is claimed
    // together with Tab and Return because the interface is withheld.
    OVnset(chart.Chart(), OVP_nALLOWUSERINTERFACE, 0);
    OVnset(chart.Chart(), OVP_nALLOWEXPORTING, 0);
    for (WPARAM key : kKeys)
        EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, key) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE) << key;
    for (WPARAM ch : kChars)
        EXPECT_EQ(DlgCode(chart.Chart(), WM_CHAR, ch) & DLGC_WANTCHARS, (UINT)DLGC_WANTCHARS) << ch;
}

TEST(ChartWindowDlgCode, EscapeIsLeftToTheDialogEvenWithTheInterfaceWithheld)
{
    ShownChart chart(OVOT_GRAPH);
    // With a data cursor the arrows are claimed in both rounds, so the missing claim on Escape is
    // an exception for that key and not a chart that claims nothing.
    OVnset(chart.Chart(), OVP_nCURSORMODE, OVCURSOR_CROSS);
    for (LONG nAllowed : {1, 0}) {
        OVnset(chart.Chart(), OVP_nALLOWUSERINTERFACE, nAllowed);
        EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_ESCAPE) & DLGC_WANTMESSAGE, 0u) << nAllowed;
        // 27 is the character code of Escape.
        EXPECT_EQ(DlgCode(chart.Chart(), WM_CHAR, 27) & DLGC_WANTCHARS, 0u) << nAllowed;
        EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_LEFT) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE) << nAllowed;
    }
}

TEST(ChartWindowDlgCode, LettersClaimedAlwaysAndNoMessageAddsNothing)
{
    ShownChart chart(OVOT_SGRAPH);
    for (char c : {'C', 'F', 'Q', 'S', 'T', 'Z'}) {
        EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, (WPARAM)c) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE) << c;
        // Adds 32 to turn the capital into its small letter: 'C' (67) becomes 'c' (99).
        EXPECT_EQ(DlgCode(chart.Chart(), WM_CHAR, (WPARAM)(c + ('a' - 'A'))) & DLGC_WANTCHARS, (UINT)DLGC_WANTCHARS) << c;
    }
    // Without an attached message there is no key to judge, and the chart claims nothing at all.
    EXPECT_EQ(SendMessageA(chart.Chart(), WM_GETDLGCODE, 0, 0), 0);
}

TEST(ChartWindowDlgCode, ArrowsFollowTheDataCursor)
{
    ShownChart chart(OVOT_PIECHART);   // no scrolling: the cursor mode alone decides
    // With the data cursor off no navigation key is claimed.
    OVnset(chart.Chart(), OVP_nCURSORMODE, 0);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_HOME) & DLGC_WANTMESSAGE, 0u);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_LEFT) & DLGC_WANTMESSAGE, 0u);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_UP) & DLGC_WANTMESSAGE, 0u);
    // Mode 1 claims Home and the horizontal direction only, for scroll messages as well as keys;
    // Up and vertical scrolling stay with the dialog.
    OVnset(chart.Chart(), OVP_nCURSORMODE, 1);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_HOME) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_LEFT) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_HSCROLL, SB_LINEUP) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_UP) & DLGC_WANTMESSAGE, 0u);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_VSCROLL, SB_LINEUP) & DLGC_WANTMESSAGE, 0u);
    // Mode 2 claims the vertical direction too.
    OVnset(chart.Chart(), OVP_nCURSORMODE, 2);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_KEYDOWN, VK_DOWN) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE);
    EXPECT_EQ(DlgCode(chart.Chart(), WM_VSCROLL, SB_LINEDOWN) & DLGC_WANTMESSAGE, (UINT)DLGC_WANTMESSAGE);
}

TEST(ChartWindowPixels, CornersShowTheDeskColour)
{
    ShownChart chart(OVOT_GRAPH);
    // The colour is asked from the chart instead of being fixed here, so the test holds whatever
    // the default scheme is.
    const COLORREF crDesk = (COLORREF)OVnget(chart.Chart(), OVP_dwCURRENTDESKBACKCOLOR);
    PixelProbe probe(1, 1);
    ASSERT_TRUE(probe.CaptureClient(chart.Chart()));
    // Last column and row of the captured client area. A tolerance of 8 in the checks allows for
    // small colour differences of the display.
    const int w = probe.Width() - 1, h = probe.Height() - 1;
    EXPECT_TRUE(probe.Near(0, 0, crDesk, 8)) << std::hex << probe.At(0, 0) << " desk " << crDesk;
    EXPECT_TRUE(probe.Near(w, 0, crDesk, 8)) << std::hex << probe.At(w, 0);
    EXPECT_TRUE(probe.Near(0, h, crDesk, 8)) << std::hex << probe.At(0, h);
    EXPECT_TRUE(probe.Near(w, h, crDesk, 8)) << std::hex << probe.At(w, h);
    probe.SaveIfFailed();
}

// The bitmap cache shows the same picture as painting the image directly,
// and is redrawn after a rebuild.
TEST(ChartWindowPixels, BitmapCachePaintsLikeTheDirectPath)
{
    ShownChart chart(OVOT_PIECHART);
    // Captured before the cache is switched on, so it shows the direct path.
    PixelProbe direct(1, 1);
    ASSERT_TRUE(direct.CaptureClient(chart.Chart()));

    OVnset(chart.Chart(), OVP_nCACHEBITMAP, 1);
    // Forces a paint with the cache on, so the next capture does not show the earlier picture.
    chart.Repaint();
    PixelProbe cached(1, 1);
    ASSERT_TRUE(cached.CaptureClient(chart.Chart()));
    // No tolerance here: both paths must give identical pixels.
    EXPECT_EQ(cached.Rgb(), direct.Rgb());
    cached.SaveIfFailed("cache-first");

    // Changes the colour while the cache is filled. A cache that was not redrawn would still show
    // the old colour in the corner.
    OVnset(chart.Chart(), OVP_dwDESKBACKCOLOR, RGB(0, 0, 255));
    chart.Repaint();
    PixelProbe recoloured(1, 1);
    ASSERT_TRUE(recoloured.CaptureClient(chart.Chart()));
    EXPECT_TRUE(recoloured.Near(0, 0, RGB(0, 0, 255), 8)) << std::hex << recoloured.At(0, 0);
    recoloured.SaveIfFailed("cache-recoloured");
}

} // namespace

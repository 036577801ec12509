// The chart window's keyboard, mouse, popup menu, fit-to-page message and
// help at the host's door: what the parent window is told, what the
// properties read after, and what the help program is asked for.
#include <gtest/gtest.h>
#include <windows.h>
#include <cctype>
#include <string>
#include <vector>
#include "support/dialogdriver.h"
#include "support/hostchart.h"
#include "support/menuprobe.h"
#include "support/notifysink.h"
#include "support/winhelpcatcher.h"
#include "../host_window/shownchart.h"
#include "ovgraphs.h"

namespace {

// Focus changes and applied settings also arrive as commands, at moments the tests don't steer.
// With those three codes dropped, a test can compare the whole list in order, for example
// {OVN_CLICK} after one left press.
std::vector<WORD> Codes(NotifySink& sink)
{
    std::vector<WORD> codes;
    for (const SinkMessage& m : sink.Commands(ShownChart::kId))
        if (m.wCode != OVN_GOTFOCUS && m.wCode != OVN_LOSTFOCUS && m.wCode != OVN_CUSTOMSAPPLIED)
            codes.push_back(m.wCode);
    return codes;
}

// SendMessageA returns only after the chart has handled the message, so the sink can be read
// straight afterwards. The point is in client coordinates, and a wParam of 0 means no other button
// or modifier key is held.
void Mouse(HWND hChart, UINT uMsg, int x, int y)
{
    SendMessageA(hChart, uMsg, 0, MAKELPARAM(x, y));
}

struct MouseCase {
    UINT uMsg;
    WORD wAllowed;    // the code with interaction allowed, 0 for none
    WORD wWithheld;   // the code with interaction withheld
};

// Right clicks with the popup menu withheld, so that no menu is tracked.
const MouseCase kMouseCases[] = {
    {WM_LBUTTONDOWN, OVN_CLICK, OVN_CLICK},
    {WM_LBUTTONDBLCLK, OVN_DOUBLECLICK, 0},
    {WM_RBUTTONDOWN, OVN_RIGHTCLICK, OVN_RIGHTCLICK},
    {WM_MOUSEMOVE, OVN_MOUSEMOVED, OVN_MOUSEMOVED},
};

// The parameter is the kind code handed to ShownChart, so each test body runs once for each kind
// listed at the suite's instantiation.
class HostInteraction : public ::testing::TestWithParam<DWORD> {};

TEST_P(HostInteraction, EachMouseActionReportsItsCodeToTheParent)
{
    ShownChart chart(GetParam());
    OVnset(chart.Chart(), OVP_nALLOWPOPUP, 0);
    OVnset(chart.Chart(), OVP_nALLOWCUSTOMIZATION, 0);   // no sheet on the double click
    for (BOOL bAllowed : {TRUE, FALSE}) {
        OVnset(chart.Chart(), OVP_nALLOWUSERINTERFACE, bAllowed);
        for (const MouseCase& c : kMouseCases) {
            // Each message is judged on its own, so whatever the previous one or the property
            // change sent must be gone first.
            chart.Sink().Clear();
            Mouse(chart.Chart(), c.uMsg, 150, 100);
            // A code of 0 turns into an empty expected list: with interaction withheld the double
            // click must report nothing, while the click, right click and move still report.
            const WORD wCode = bAllowed ? c.wAllowed : c.wWithheld;
            EXPECT_EQ(Codes(chart.Sink()), wCode ? std::vector<WORD>{wCode} : std::vector<WORD>{})
                << "message " << std::hex << c.uMsg << (bAllowed ? "" : " withheld");
            // This walks the unfiltered commands, so focus notifications too must carry the
            // chart's handle in lParam.
            for (const SinkMessage& m : chart.Sink().Commands(ShownChart::kId))
                EXPECT_EQ((HWND)m.lParam, chart.Chart());
        }
    }
}

TEST_P(HostInteraction, WithheldInteractionIgnoresEveryKey)
{
    ShownChart chart(GetParam());
    chart.Sink().Watch(WM_CLEAR);
    chart.Sink().Watch(WM_VSCROLL);
    OVnset(chart.Chart(), OVP_nCLEARKEY, 1);
    // This is the control for the silence expected below: with interaction allowed, the same key
    // sends exactly one WM_CLEAR.
    SendMessageA(chart.Chart(), WM_KEYDOWN, 'U', 1);
    EXPECT_EQ(chart.Sink().Of(WM_CLEAR).size(), 1u) << "the U key tells the parent";

    OVnset(chart.Chart(), OVP_nALLOWUSERINTERFACE, 0);
    // The style is kept for comparison because S would otherwise toggle it without necessarily
    // telling the parent anything.
    const LONG nStyle = OVnget(chart.Chart(), OVP_nVIEWINGSTYLE);
    // The WM_CLEAR from the control step is still recorded, and the check for an empty list would
    // fail on it.
    chart.Sink().Clear();
    for (UINT nKey : {(UINT)'U', (UINT)'S', (UINT)'T', (UINT)'C', (UINT)'F', (UINT)'Z', (UINT)VK_SPACE,
                      (UINT)VK_DOWN, (UINT)VK_HOME})
        SendMessageA(chart.Chart(), WM_KEYDOWN, nKey, 1);
    // Q is tried on release, unlike the keys above, which are tried on the press.
    SendMessageA(chart.Chart(), WM_KEYUP, 'Q', 1);
    EXPECT_TRUE(chart.Sink().Messages().empty());
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nVIEWINGSTYLE), nStyle);
}

TEST_P(HostInteraction, TheSKeyTogglesTheHostStyleWithoutMakingUserSettings)
{
    ShownChart chart(GetParam());
    OVnset(chart.Chart(), OVP_nVIEWINGSTYLE, 1);
    // Re-initialising puts the host's style 1 into effect, so that S has a known state to leave: 1
    // becomes 0.
    OVreinitialize(chart.Chart());
    SendMessageA(chart.Chart(), WM_KEYDOWN, 'S', 1);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nVIEWINGSTYLE), 0);
    EXPECT_FALSE(ShownChart::Pending(chart.Chart())) << "repainted at once";
    // The toggle changes the host's own property, so the chart must not switch over to user
    // settings.
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSEUSERSETTINGS), 0);
    SendMessageA(chart.Chart(), WM_KEYDOWN, 'T', 1);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSEUSERSETTINGS), 0) << "T before any user change does nothing";
}

TEST_P(HostInteraction, TheSheetLaunchersRunTheSheetAndGiveItsResult)
{
    ShownChart chart(GetParam());
    typedef int(WINAPI * Launcher)(HWND);
    // The font launcher re-applies the viewing style in effect even after Cancel.
    for (Launcher launch : {OVlaunchcustomize, OVlaunchcolordialog, OVlaunchfontdialog}) {
        // Starting from -1 shows whether the step ran at all: neither the expected 1 nor an idle 0
        // can be left over from the start value.
        LONG nActiveWhileOpen = -1;
        // The launcher doesn't return until the sheet is closed, so the driver has to be ready
        // before the call. It reads the active flag while the sheet is open and only then presses
        // Cancel.
        DialogDriver drive(" Customization", DialogDriver::kSubstring);
        drive.Do([&] { nActiveWhileOpen = OVnget(chart.Chart(), OVP_nDIALOGACTIVE); }).Press(IDCANCEL);
        EXPECT_EQ(launch(chart.Chart()), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(nActiveWhileOpen, 1);
        EXPECT_EQ(OVnget(chart.Chart(), OVP_nDIALOGACTIVE), 0);
        // Cancel must leave user settings off, but the font launcher is exempt because it applies
        // the style again even then.
        if (launch != OVlaunchfontdialog)
            EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSEUSERSETTINGS), 0);
    }

    // The OK path needs a driver of its own, again made before the launch, and the launcher must
    // hand back IDOK just as it handed back IDCANCEL.
    DialogDriver drive(" Customization", DialogDriver::kSubstring);
    drive.Press(IDOK);
    EXPECT_EQ(OVlaunchcolordialog(chart.Chart()), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(OVlaunchmaximize(chart.Chart()), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostInteraction,
                         ::testing::Values((DWORD)OVOT_GRAPH, (DWORD)OVOT_PIECHART,
                                           (DWORD)OVOT_SGRAPH, (DWORD)OVOT_PGRAPH));

TEST(HostPopupMenu, TheGraphMenuChecksTheSettingsInEffect)
{
    ShownChart chart(OVOT_GRAPH);
    OVnset(chart.Chart(), OVP_nVIEWINGSTYLE, 2);
    OVnset(chart.Chart(), OVP_nFONTSIZE, 1);
    OVnset(chart.Chart(), OVP_nPRECISION, 3);
    OVnset(chart.Chart(), OVP_nDATASHADOWS, 1);
    // The menu shows what is in effect, so the four values set above have to be applied before it
    // opens.
    ASSERT_TRUE(OVreinitialize(chart.Chart()));
    // The probe must exist before the launch, since it is what observes the menu.
    MenuProbe probe;
    POINT pt = {40, 30};
    OVlaunchpopupmenu(chart.Chart(), &pt);
    ASSERT_TRUE(probe.Seen());
    // Identifiers follow the values within each group. Command 53000 chooses style 1 and 53005
    // precision 0, as the command test below shows, so style 2 is 53001 and precision 3 is 53008.
    for (UINT nId : {53001u, 53003u, 53008u, 53009u})
        EXPECT_TRUE(probe.IsChecked(nId)) << nId;
    // These are the other choices of the same groups; a check mark left on one of them would show
    // two settings in effect at once.
    for (UINT nId : {52999u, 53000u, 53002u, 53004u, 53005u, 53006u, 53007u})
        EXPECT_FALSE(probe.IsChecked(nId)) << nId;
    RECT rc = {};
    GetWindowRect(chart.Chart(), &rc);
    // The point passed in is relative to the chart, while the menu is placed in screen
    // coordinates: with the window's left edge at 200, x would be 240.
    EXPECT_EQ(probe.Position().x, rc.left + 40);
    EXPECT_EQ(probe.Position().y, rc.top + 30);
}

TEST(HostPopupMenu, ARightClickOpensTheMenuThenReports)
{
    ShownChart chart(OVOT_PIECHART);
    MenuProbe probe;
    chart.Sink().Clear();
    Mouse(chart.Chart(), WM_RBUTTONDOWN, 20, 20);
    EXPECT_TRUE(probe.Seen());
    // Opening the menu must neither swallow the notification nor double it.
    EXPECT_EQ(Codes(chart.Sink()), std::vector<WORD>{OVN_RIGHTCLICK});
}

TEST(HostPopupMenu, CommonCommandsFillTheUserCopies)
{
    ShownChart chart(OVOT_GRAPH);
    OVnset(chart.Chart(), OVP_nPRECISION, 2);
    OVnset(chart.Chart(), OVP_nFONTSIZE, 0);
    ASSERT_TRUE(OVreinitialize(chart.Chart()));
    // Sending the command directly stands in for picking the menu item. The first change fills all
    // the user copies: style takes the chosen 1, while precision 2 and font size 0 come from the
    // host's values.
    SendMessageA(chart.Chart(), WM_COMMAND, 53000, 0);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERVIEWINGSTYLE), 1);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERPRECISION), 2);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERFONTSIZE), 0);

    // The precision in effect chosen again leaves the user copies alone.
    OVnset(chart.Chart(), OVP_nUSERVIEWINGSTYLE, 0);
    // Command 53007 is precision 2, which is already in effect. The user style was just set to 0
    // by hand, unlike the 1 written earlier, so a fresh write to the copies would show.
    SendMessageA(chart.Chart(), WM_COMMAND, 53007, 0);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERVIEWINGSTYLE), 0);
    SendMessageA(chart.Chart(), WM_COMMAND, 53005, 0);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERPRECISION), 0);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nPRECISION), 2) << "the host's value stays";
}

// The library's folder with the help file's name, as the library names it.
std::string HelpFileBesideLibrary()
{
    char sz[MAX_PATH] = {};
    // GetModuleHandleA finds the library only if it is already loaded, and it adds no reference
    // that would need releasing.
    GetModuleFileNameA(GetModuleHandleA("OVGRAP32.dll"), sz, sizeof sz);
    std::string path(sz);
    // The separator is kept: in C:\lib\OVGRAP32.dll it is at index 6, so seven characters remain
    // before the file name is added. With no separator, npos + 1 wraps to 0 and the bare file name
    // results.
    return path.substr(0, path.find_last_of("\\/") + 1) + "ovgraphs.hlp";
}

// Windows paths don't depend on case, so both sides are lowered before comparing. The cast matters
// because tolower is undefined for negative char values.
std::string Lower(std::string s)
{
    for (char& c : s)
        c = (char)std::tolower((unsigned char)c);
    return s;
}

TEST(HostHelp, TheHelpCommandOpensTheKindsTopicFromTheLibrarysFolder)
{
    struct HelpCase {
        DWORD nKind;
        DWORD dwContext;   // 0: no help
    };
    const HelpCase kCases[] = {
        {OVOT_GRAPH, 10}, {OVOT_SGRAPH, 130}, {OVOT_PIECHART, 220}, {OVOT_PGRAPH, 0},
    };
    WinHelpCatcher catcher;
    for (const HelpCase& c : kCases) {
        ShownChart chart(c.nKind);
        // Clearing after the chart is made leaves only requests caused by the command, not those
        // of this chart's creation or the previous chart's end.
        catcher.Clear();
        SendMessageA(chart.Chart(), WM_COMMAND, 53046, 0);
        if (!c.dwContext) {
            EXPECT_TRUE(catcher.Requests().empty()) << "kind " << c.nKind;
            continue;
        }
        // A fatal check is needed here, because the next line indexes the first request.
        ASSERT_EQ(catcher.Requests().size(), 1u) << "kind " << c.nKind;
        const HelpRequest& r = catcher.Requests()[0];
        EXPECT_EQ(r.uCommand, (UINT)HELP_CONTEXT);
        EXPECT_EQ(r.dwData, c.dwContext);
        EXPECT_EQ(Lower(r.file), Lower(HelpFileBesideLibrary()));
        EXPECT_EQ(r.hCaller, chart.Sink().Window()) << "the window that holds the chart";
    }
}

// These are the diagnostics expected when a page dimension is 0. There is nothing to divide by
// then, and the page rectangle is taken unscaled.
const UINT kPageWidthZero = 50003;
const UINT kPageHeightZero = 50004;

struct FitCase {
    LONG nPageWidth, nPageHeight;
    RECT rcPage;
    RECT rcExpected;   // in the parent's client area
    UINT nDiagnostic;
};

// Each edge is scaled by itself and truncated. On the 700 x 300 page, left is 100 * 500 / 700 = 71
// and right is 601 * 500 / 700 = 429; scaling the width instead would give 71 + 357 = 428. Bottom
// is 290 * 400 / 300 = 386.67, taken as 386.
TEST(HostFitToPage, TheChartTakesThePageRectangleScaledToItsParent)
{
    // The parent's client area is 500 x 400.
    const FitCase kCases[] = {
        {1000, 800, {100, 80, 600, 480}, {50, 40, 300, 240}, 0},
        {700, 300, {100, 10, 601, 290}, {71, 13, 429, 386}, 0},
        {0, 400, {100, 20, 300, 200}, {100, 20, 300, 200}, kPageWidthZero},
        {500, 0, {100, 20, 300, 200}, {100, 20, 300, 200}, kPageHeightZero},
    };
    // The expected rectangles are worked out for this size, so changing it means recalculating the
    // scaled rows.
    NotifySink parent(500, 400);
    ShowWindow(parent.Window(), SW_SHOWNOACTIVATE);
    const RECT rc = {0, 0, 100, 100};
    HWND hChart = OVcreate(OVOT_GRAPH, WS_VISIBLE, &rc, parent.Window(), 5);
    ASSERT_NE(hChart, (HWND)NULL);
    hostchart::TakeDiagnostics();
    for (const FitCase& c : kCases) {
        OVnset(hChart, OVP_nPAGEWIDTH, c.nPageWidth);
        OVnset(hChart, OVP_nPAGEHEIGHT, c.nPageHeight);
        ASSERT_TRUE(OVvset(hChart, OVP_rcPAGERECT, &c.rcPage, 1));
        // Diagnostics from setting the properties are thrown away, so the check below sees only
        // those of the fit message.
        hostchart::TakeDiagnostics();
        EXPECT_EQ(SendMessageA(hChart, OVM_FITTOPAGE, 0, 0), 0);
        EXPECT_TRUE(hostchart::OnlyDiagnostic(c.nDiagnostic)) << "page " << c.nPageWidth << " x " << c.nPageHeight;
        RECT rcNow = {};
        GetWindowRect(hChart, &rcNow);
        // GetWindowRect answers in screen coordinates; mapping the rectangle as two points brings
        // both corners into the parent's client area.
        MapWindowPoints(NULL, parent.Window(), (POINT*)&rcNow, 2);
        EXPECT_EQ(rcNow.left, c.rcExpected.left) << "page " << c.nPageWidth << " x " << c.nPageHeight;
        EXPECT_EQ(rcNow.top, c.rcExpected.top);
        EXPECT_EQ(rcNow.right, c.rcExpected.right);
        EXPECT_EQ(rcNow.bottom, c.rcExpected.bottom);
    }
    OVdestroy(hChart);
}

} // namespace

namespace {

TEST(HostWindowClose, ClosingTheChartWindowDropsItsHelpTopicAndKeepsTheChart)
{
    ShownChart chart(OVOT_SGRAPH);
    EXPECT_EQ(OVgethelpcontext(chart.Chart()), 130u);
    // WM_CLOSE destroys the window but not the chart. The old handle value goes on naming the
    // chart, which is why properties can still be set and read through it below.
    SendMessageA(chart.Chart(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(chart.Chart()));
    EXPECT_EQ(OVgethelpcontext(chart.Chart()), 0u);
    EXPECT_EQ(OVnset(chart.Chart(), OVP_nVIEWINGSTYLE, 1), 1) << "the chart is still registered";
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nVIEWINGSTYLE), 1);
}

} // namespace

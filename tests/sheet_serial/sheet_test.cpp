// The customisation sheet as the end user meets it: the tabs of each kind,
// its row of buttons, its title, and what Cancel, leaving a changed page,
// Original, Export and Maximize do to the chart.
#include "sheetfixture.h"
#include "dialogs/customsheet.h"
#include "framework/chartcommands.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"
#include "support/winhelpcatcher.h"
#include <vector>

namespace {

using namespace sheettest;

// Launches the sheet, presses its buttons and compares the value LaunchCustomize returns and the
// chart's members with what each button should do. Three sets of values carry the flow: the host's
// own, the user copies that a changed page writes when it is left or applied, and the active ones
// in effect. The flags m_bUseUserSettings and m_bViewChanged show whether a change was taken.
// Where the picture itself matters, ImageBytes takes the raw bits of the metafile, or nothing if
// there is none, so that two images can be compared as a whole.
std::vector<BYTE> ImageBytes(HWND hChart)
{
    HMETAFILE hMF = OVgetmeta(hChart);
    std::vector<BYTE> bytes;
    if (!hMF)
        return bytes;
    // With a null buffer the call only returns the size needed; the second call copies the bits.
    bytes.resize(GetMetaFileBitsEx(hMF, 0, NULL));
    GetMetaFileBitsEx(hMF, (UINT)bytes.size(), bytes.data());
    return bytes;
}

// Gives screen coordinates. For an id without a control GetWindowRect fails and the rectangle
// stays all zero.
RECT WindowRectOf(HWND hSheet, int nID)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hSheet, nID), &rc);
    return rc;
}

using Sheet = SheetTest;

// Comparing the whole vectors checks the captions, their number and their order at once.
TEST_F(Sheet, EachKindGetsItsTabsInOrder)
{
    struct Case {
        DWORD nKind;
        std::vector<std::string> tabs;
    };
    // The pages that are built so far, in the sheet's tab order.
    const Case kCases[] = {
        {OVOT_GRAPH, {"General", "Plot Style", "Color"}},
        {OVOT_SGRAPH, {"General", "Plot Style", "Color"}},
        {OVOT_PGRAPH, {"General", "Plot Style", "Color"}},
        {OVOT_PIECHART, {"Color"}},
    };
    for (const Case& c : kCases) {
        RBaseEnt& chart = NewChart(c.nKind);
        std::vector<std::string> tabs;
        DialogDriver drive(kCaption);
        drive.Do([&] { tabs = TabCaptions(drive.Dialog()); }).Press(IDCANCEL);
        EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(tabs, c.tabs) << "kind " << c.nKind;
        TearDown();
    }
}

// Measures the buttons while the sheet is open and checks the row afterwards: same top, same
// width, and the same step from one button to the next.
TEST_F(Sheet, SevenButtonsInOneRowAndTheTitle)
{
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    const std::string title60(60, 'T');
    chart.m_szMainTitle = title60.c_str();
    const int kRow[] = {IDOK, IDCANCEL, (int)kApply, IDHELP, OVSHEET_ORIGINAL, OVSHEET_EXPORT, OVSHEET_MAXIMIZE};
    std::vector<RECT> rects;
    BOOL bApplyEnabled = TRUE, bHelpEnabled = FALSE;
    RECT rcSheet = {};
    // The driver looks for the sheet by its caption, so this text is itself the check: the
    // 60-character title has to be cut to 48 before " Customization" is added.
    DialogDriver drive(std::string(48, 'T') + " Customization");
    drive.Do([&] {
        for (int nID : kRow)
            rects.push_back(WindowRectOf(drive.Dialog(), nID));
        bApplyEnabled = IsWindowEnabled(GetDlgItem(drive.Dialog(), kApply));
        bHelpEnabled = IsWindowEnabled(GetDlgItem(drive.Dialog(), IDHELP));
        GetWindowRect(drive.Dialog(), &rcSheet);
    }).Press(IDCANCEL);
    EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // Stops here if the step did not measure all seven, since the lines below index into the
    // vector.
    ASSERT_EQ(rects.size(), 7u);
    const int cx = rects[0].right - rects[0].left;
    const int nStep = rects[1].left - rects[0].left;
    for (size_t k = 1; k < rects.size(); ++k) {
        EXPECT_EQ(rects[k].top, rects[0].top) << "button " << k;
        EXPECT_EQ(rects[k].right - rects[k].left, cx) << "button " << k;
        EXPECT_EQ(rects[k].left - rects[k - 1].left, nStep) << "button " << k;
    }
    // The sheet must hold seven widths, the six gaps between them and 28 more. With buttons 75
    // wide and a step of 81 that is 525 + 36 + 28 = 589.
    EXPECT_GE(rcSheet.right - rcSheet.left, 7 * cx + 6 * (nStep - cx) + 28);
    EXPECT_FALSE(bApplyEnabled) << "an unchanged sheet";
    EXPECT_TRUE(bHelpEnabled);
}

// Without a title the caption begins with the blank of " Customization". The two permissions are
// switched off before the launch and must hide their buttons, while Original stays.
TEST_F(Sheet, AnEmptyTitleAndNeitherExportNorMaximize)
{
    RBaseEnt& chart = NewChart(OVOT_PIECHART);
    chart.m_szMainTitle = "";
    chart.m_b3DDialogs = TRUE;
    chart.m_bAllowExporting = FALSE;
    chart.m_bAllowMaximization = FALSE;
    BOOL bExport = TRUE, bMaximize = TRUE, bOriginal = FALSE;
    DialogDriver drive(" Customization");
    drive.Do([&] {
        // The sheet itself may not be shown yet: the buttons' own styles.
        auto shown = [&](int nID) {
            return (GetWindowLongA(GetDlgItem(drive.Dialog(), nID), GWL_STYLE) & WS_VISIBLE) != 0;
        };
        bExport = shown(OVSHEET_EXPORT);
        bMaximize = shown(OVSHEET_MAXIMIZE);
        bOriginal = shown(OVSHEET_ORIGINAL);
    }).Press(IDCANCEL);
    EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_FALSE(bExport);
    EXPECT_FALSE(bMaximize);
    EXPECT_TRUE(bOriginal);
}

// The page was changed but neither left nor applied when Cancel came, so no flag, no user copy and
// no active value may show the click.
TEST_F(Sheet, CancelDropsTheActivePagesChange)
{
    BaseGrph& g = NewGraph();
    DialogDriver drive(kCaption);
    drive.Press(IDC_GP_MONOCHROME).Press(IDCANCEL);
    EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_FALSE(g.m_bViewChanged);
    EXPECT_FALSE(g.m_bUseUserSettings);
    EXPECT_FALSE(g.m_bUserSettingsExist);
    EXPECT_EQ(g.m_nActiveViewingStyle, 0);
    EXPECT_EQ(g.m_nUserViewingStyle, 0);
}

// Changing the tab is enough to store a changed page, and the Cancel that follows does not undo
// it. Storing fills all the user copies checked here, not just the clicked one, so that switching
// to them changes nothing else.
TEST_F(Sheet, LeavingAChangedPageAppliesItToTheUserCopies)
{
    BaseGrph& g = NewGraph();
    const unsigned nHostSubset = 1;
    // A list among the host's values, to show that arrays are carried over to the user copies as
    // well as single numbers.
    g.m_aRandomSubsetsToGraph.Add(nHostSubset);
    g.m_nActiveGridLines = 2;   // in effect, not the host's
    int nStyleWhileOpen = -1;
    BOOL bApplyEnabled = FALSE;
    DialogDriver drive(kCaption);
    drive.Press(IDC_GP_MONOCHROME)
        .Do([&] { bApplyEnabled = IsWindowEnabled(GetDlgItem(drive.Dialog(), kApply)); })
        .Do([&] { ClickTab(drive.Dialog(), 1); })
        .Do([&] { nStyleWhileOpen = g.m_nActiveViewingStyle; })
        .Press(IDCANCEL);
    EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(bApplyEnabled) << "a click marks the page changed";
    EXPECT_EQ(nStyleWhileOpen, 1) << "applied when the tab was left";
    EXPECT_EQ(g.m_nUserViewingStyle, 1);
    EXPECT_EQ(g.m_nViewingStyle, 0) << "the host's value stays";
    EXPECT_TRUE(g.m_bViewChanged);
    EXPECT_TRUE(g.m_bUseUserSettings);
    EXPECT_TRUE(g.m_bUserSettingsExist);
    EXPECT_EQ(g.m_nUserGridLines, 2) << "the other user copies take the values in effect";
    // Must hold before GetAt(0) is called below.
    ASSERT_EQ(g.m_aUserRandomSubsetsToGraph.GetSize(), 1);
    EXPECT_EQ(g.m_aUserRandomSubsetsToGraph.GetAt(0), nHostSubset);
}

TEST_F(Sheet, APageLeftUnchangedStoresNothing)
{
    BaseGrph& g = NewGraph();
    // Differs from the active style 0 on purpose: if an unchanged page were stored, this 2 would
    // be overwritten.
    g.m_nUserViewingStyle = 2;
    DialogDriver drive(kCaption);
    drive.Do([&] { ClickTab(drive.Dialog(), 1); }).Do([&] { ClickTab(drive.Dialog(), 2); }).Press(IDOK);
    EXPECT_EQ(g.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_FALSE(g.m_bViewChanged);
    EXPECT_FALSE(g.m_bUseUserSettings);
    EXPECT_EQ(g.m_nUserViewingStyle, 2);
}

// Takes the host's image first, changes it through the sheet, then opens the sheet again and
// presses Original. The image must come back byte for byte.
TEST_F(Sheet, OriginalBringsBackTheImageOfTheHostsValues)
{
    BaseGrph& g = NewGraph();
    const std::vector<BYTE> hostImage = ImageBytes(m_h);
    ASSERT_FALSE(hostImage.empty());
    {
        // The inner block ends this driver before another one for the same caption is made.
        DialogDriver drive(kCaption);
        drive.Press(IDC_GP_MONOCHROME).Press(IDC_GP_GRIDNONE).Press(IDOK);
        EXPECT_EQ(g.LaunchCustomize(), IDOK);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
    EXPECT_NE(ImageBytes(m_h), hostImage);
    // Reset, because the first sheet's OK could have left it set; the check below is then about
    // Original alone.
    g.m_bViewChanged = FALSE;
    {
        DialogDriver drive(kCaption);
        // Original ends the sheet by itself, so no further button is queued.
        drive.Press(OVSHEET_ORIGINAL);
        EXPECT_EQ(g.LaunchCustomize(), OVSHEET_ORIGINAL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
    EXPECT_FALSE(g.m_bUseUserSettings);
    EXPECT_TRUE(g.m_bViewChanged);
    EXPECT_EQ(g.m_nUserViewingStyle, 1) << "the user copies stay for later";
    EXPECT_EQ(ImageBytes(m_h), hostImage);
}

// Both buttons end the sheet and are returned to the caller. The page that is open at that moment
// must be stored first, or the export or the maximized view would lack the last choice.
TEST_F(Sheet, ExportAndMaximizeApplyTheActivePageFirst)
{
    for (int nButton : {(int)OVSHEET_EXPORT, (int)OVSHEET_MAXIMIZE}) {
        BaseGrph& g = NewGraph();
        DialogDriver drive(kCaption);
        drive.Press(IDC_GP_SMALL).Press(nButton);
        EXPECT_EQ(g.LaunchCustomize(), nButton);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(g.m_nUserFontSize, 2) << nButton;
        EXPECT_TRUE(g.m_bUseUserSettings) << nButton;
        TearDown();
    }
}

// Both launchers run on the same chart. In nActive, -1 means that the step never ran and -2 that
// the window found is no CPropSheet.
TEST_F(Sheet, TheColourAndFontLaunchersOpenTheSheetOnItsFirstTab)
{
    NewGraph();
    for (bool bColor : {true, false}) {
        int nActive = -1;
        DialogDriver drive(kCaption);
        drive.Do([&] {
            CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(drive.Dialog()));
            nActive = pSheet ? pSheet->GetActiveIndex() : -2;
        }).Press(IDCANCEL);
        EXPECT_EQ(bColor ? OVlaunchcolordialog(m_h) : OVlaunchfontdialog(m_h), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(nActive, 0);
    }
}

TEST_F(Sheet, HelpContextsOfTheSheetAndItsPages)
{
    NewGraph();
    std::vector<DWORD> contexts;
    DialogDriver drive(kCaption);
    drive.Do([&] {
        HWND hSheet = drive.Dialog();
        // The id 0 stands for the sheet's own window; the others are looked up as its buttons.
        for (int nID : {0, IDOK, IDCANCEL, IDHELP, (int)OVSHEET_ORIGINAL, (int)OVSHEET_EXPORT, (int)OVSHEET_MAXIMIZE})
            contexts.push_back(OVgethelpcontext(nID ? GetDlgItem(hSheet, nID) : hSheet));
        CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(hSheet));
        HWND hGeneral = pSheet ? pSheet->m_GeneralPage.GetSafeHwnd() : NULL;
        for (int nID : {IDC_GP_COLOR, IDC_GP_MAINTITLE, IDC_GP_GRIDINFRONT, IDC_GP_ANNOTATIONS})
            contexts.push_back(OVgethelpcontext(GetDlgItem(hGeneral, nID)));
    }).Press(IDCANCEL);
    EXPECT_EQ(FindRegisteredChart(m_h)->LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // In the order of the two loops above: seven values for the sheet and its buttons, then four
    // for the General page. So the sheet gives 10, OK 310, Export 300 and Maximize 350, and the
    // page's part begins with 20 for the Color button.
    const std::vector<DWORD> expected = {10, 310, 10, 10, 310, 300, 350, 20, 15, 125, 128};
    EXPECT_EQ(contexts, expected);
}

// Apply stores the page like OK but keeps the sheet open, and the button is disabled again until
// the next change. The values are read in a step of their own, before Cancel closes the sheet.
TEST_F(Sheet, ApplyTakesTheActivePageIntoEffectAndTheSheetStays)
{
    BaseGrph& g = NewGraph();
    BOOL bApplyAfter = TRUE, bOpenAfter = FALSE;
    int nStyleAfterApply = -1;
    DialogDriver drive(kCaption);
    drive.Press(IDC_GP_MONOSYMBOLS)
        .Press(kApply)
        .Do([&] {
            nStyleAfterApply = g.m_nActiveViewingStyle;
            bApplyAfter = IsWindowEnabled(GetDlgItem(drive.Dialog(), kApply));
            bOpenAfter = IsWindow(drive.Dialog());
        })
        .Press(IDCANCEL);
    EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(nStyleAfterApply, 2);
    EXPECT_FALSE(bApplyAfter);
    EXPECT_TRUE(bOpenAfter);
    EXPECT_EQ(g.m_nUserViewingStyle, 2) << "Cancel keeps what was applied";
}

TEST_F(Sheet, HelpOpensTheSheetsTopicAndClosingEndsLikeCancel)
{
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    // Has to exist before the Help button is pressed, so that the request is caught.
    WinHelpCatcher help;
    HWND hSheet = NULL;
    DialogDriver drive(kCaption);
    drive.Press(IDHELP).Do([&] {
        hSheet = drive.Dialog();
        // Posted, not sent, so that this step returns before the sheet handles the close.
        PostMessageA(hSheet, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    ASSERT_FALSE(help.Requests().empty());
    EXPECT_EQ(help.Requests().back().uCommand, (UINT)HELP_CONTEXT);
    EXPECT_EQ(help.Requests().back().dwData, 10u);
    // The handle was kept from the open sheet; once the sheet is gone it has no help context,
    // which reads as 0.
    EXPECT_EQ(OVgethelpcontext(hSheet), 0u);
}

// Only a colour is changed, but storing it switches the chart to its user copies. The settings in
// effect must be copied along, or the method, grid, points and marks set here would be lost with
// the colour change.
TEST_F(Sheet, AColourChangeOfAPolarGraphKeepsItsOtherSettingsInEffect)
{
    BaseGrph& g = NewGraph(OVOT_PGRAPH);
    g.m_nActivePlottingMethod[0] = 2;
    g.m_nActiveGridLines = 1;
    g.m_nActivePointsToView = 3;
    g.m_bActiveMarkDataPoints = TRUE;
    DialogDriver drive(kCaption);
    // The radio button picks the desk background and swatch 411 is the white one, as the colour
    // check below shows.
    drive.Do([&] { ClickTab(drive.Dialog(), 2); }).Press(IDC_CP_DESKBACK).Press(411).Press(IDOK);
    EXPECT_EQ(g.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(g.m_dwUserDeskBackColor, RGB(255, 255, 255));
    EXPECT_EQ(g.m_nUserPlottingMethod[0], 2);
    EXPECT_EQ(g.m_nUserGridLines, 1);
    EXPECT_EQ(g.m_nUserPointsToView, 3);
    EXPECT_TRUE(g.m_bUserMarkDataPoints);
}

} // namespace

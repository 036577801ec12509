// The Color, General and Plot Style pages: what each control does to the
// chart's user copies and to its image, and the routing of the pages'
// commands.
#include "sheetfixture.h"
#include "dialogs/colorcontrol.h"
#include "dialogs/customsheet.h"
#include "dialogs/plotstylepage.h"
#include "framework/chartcommands.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"
#include "support/metafilereader.h"
#include "support/pixelprobe.h"

namespace {

using namespace sheettest;

// Each test builds a chart, queues its steps on a DialogDriver and only then calls
// LaunchCustomize, which runs those steps while the modal sheet is open and returns the button
// that ended it. Values that exist only while the sheet is open are copied by queued lambdas into
// locals and checked after the launch. The checks compare the chart's user copies with its active
// or current members and, where drawing matters, with the metafile from OVgetmeta. Tests that loop
// over several charts end each pass with TearDown, and the test framework calls it once more after
// the body, so it has to bear being repeated.
const int kColorTab = 2;
const int kMagentaSwatch = 416;
const COLORREF kMagenta = RGB(255, 0, 255);

// Plays the chart's metafile into a probe and counts the pixels of one colour. A missing metafile
// or a failed playback gives -1, not 0, so that it fails both kinds of check used below: the one
// for exactly 0 before the change and the one for more than 0 after it.
int CountInImage(HWND hChart, COLORREF cr)
{
    PixelProbe probe(400, 300);
    HMETAFILE hMF = OVgetmeta(hChart);
    if (!hMF || !probe.PlayMetafile(hMF, 5000, 5000))
        return -1;
    return probe.Count(cr);
}

using Pages = SheetTest;

// Runs the same steps for each colour attribute on a fresh chart. Magenta must be absent from the
// image beforehand; otherwise finding it afterwards would not prove that the swatch reached this
// attribute.
TEST_F(Pages, EachColourAttributeTakesTheChosenSwatch)
{
    // Pointers to members let one loop body check a different pair of fields in each pass, through
    // g.*c.pUser and g.*c.pCurrent.
    struct Case {
        int nRadio;
        COLORREF RBaseEnt::*pUser;
        COLORREF RBaseEnt::*pCurrent;
    };
    const Case kCases[] = {
        {IDC_CP_DESKFORE, &RBaseEnt::m_dwUserDeskForeColor, &RBaseEnt::m_dwCurrentDeskForeColor},
        {IDC_CP_DESKBACK, &RBaseEnt::m_dwUserDeskBackColor, &RBaseEnt::m_dwCurrentDeskBackColor},
        {IDC_CP_SHADOW, &RBaseEnt::m_dwUserShadowColor, &RBaseEnt::m_dwCurrentShadowColor},
        {IDC_CP_GRAPHFORE, &RBaseEnt::m_dwUserGraphForeColor, &RBaseEnt::m_dwCurrentGraphForeColor},
        {IDC_CP_GRAPHBACK, &RBaseEnt::m_dwUserGraphBackColor, &RBaseEnt::m_dwCurrentGraphBackColor},
        {IDC_CP_TABLEFORE, &RBaseEnt::m_dwUserTableForeColor, &RBaseEnt::m_dwCurrentTableForeColor},
        {IDC_CP_TABLEBACK, &RBaseEnt::m_dwUserTableBackColor, &RBaseEnt::m_dwCurrentTableBackColor},
    };
    for (const Case& c : kCases) {
        BaseGrph& g = NewGraph();
        // The rows for the graph's colours and those for the table's colours must all leave pixels
        // in the image, so graph and table both have to be drawn. The property is set before
        // OVreinitialize, which brings it into the chart.
        OVnset(m_h, OVP_nGRAPHORTABLE, 2);
        ASSERT_EQ(OVreinitialize(m_h), 1);
        ASSERT_EQ(CountInImage(m_h, kMagenta), 0) << c.nRadio;
        DialogDriver drive(kCaption);
        // The order matters: the controls belong to the Color page, whose tab comes first, and the
        // radio button names the attribute that the swatch pressed next will colour.
        drive.Do([&] { ClickTab(drive.Dialog(), kColorTab); })
            .Press(c.nRadio)
            .Press(kMagentaSwatch)
            .Press(IDOK);
        EXPECT_EQ(g.LaunchCustomize(), IDOK);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        // OK has to store the colour in the user copy and also bring it into effect, so both
        // fields are checked before the image is.
        EXPECT_EQ(g.*c.pUser, kMagenta) << c.nRadio;
        EXPECT_EQ(g.*c.pCurrent, kMagenta) << c.nRadio;
        EXPECT_GT(CountInImage(m_h, kMagenta), 0) << "radio " << c.nRadio;
        TearDown();
    }
}

// With viewing style 1 the page edits a separate set of monochrome colours. The chosen swatch must
// land in the mono user copy, while the user copy of the colour set only takes over the value that
// was in effect.
TEST_F(Pages, AMonochromeStyleEditsTheMonochromeSet)
{
    BaseGrph& g = NewGraph();
    OVnset(m_h, OVP_nVIEWINGSTYLE, 1);
    ASSERT_EQ(OVreinitialize(m_h), 1);
    // Read before the sheet opens, because this is the value the untouched colour set is expected
    // to hold after OK.
    const COLORREF crColorSet = g.m_dwActiveDeskBackColor;
    DialogDriver drive(kCaption);
    drive.Do([&] { ClickTab(drive.Dialog(), kColorTab); })
        .Press(IDC_CP_DESKBACK)
        .Press(kMagentaSwatch)
        .Press(IDOK);
    EXPECT_EQ(g.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(g.m_dwUserMonoDeskBackColor, kMagenta);
    EXPECT_EQ(g.m_dwUserDeskBackColor, crColorSet);
    EXPECT_EQ(g.m_dwCurrentDeskBackColor, kMagenta);
}

// Opens the Color page for three kinds of chart and reads whether the table background's radio
// button is enabled. Only OVOT_GRAPH may have it enabled.
TEST_F(Pages, OnlyTheGraphEditsTheTableColours)
{
    for (DWORD nKind : {OVOT_GRAPH, OVOT_SGRAPH, OVOT_PIECHART}) {
        RBaseEnt& chart = NewChart(nKind);
        BOOL bEnabled = FALSE;
        DialogDriver drive(kCaption);
        drive.Do([&] {
            // The cast gives null if the window has no permanent CWnd object or one of another
            // class. ASSERT_NE then leaves only this lambda, not the test, so the checks after the
            // launch still run.
            CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(drive.Dialog()));
            ASSERT_NE(pSheet, nullptr);
            // The Color page is addressed as the last one because its index need not be the same
            // for each kind. It must be made active before its controls are read, since a page
            // gets its window when it is first shown.
            pSheet->SetActivePage(pSheet->GetPageCount() - 1);
            bEnabled = IsWindowEnabled(GetDlgItem(pSheet->m_ColorPage.GetSafeHwnd(), IDC_CP_TABLEBACK));
        }).Press(IDCANCEL);
        EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(bEnabled, nKind == OVOT_GRAPH) << nKind;
        TearDown();
    }
}

// Calls the neighbour rule directly, without a sheet or any window.
TEST_F(Pages, ArrowKeysMoveBetweenTheSwatches)
{
    struct Case {
        int nFrom;
        UINT nKey;
        int nTo;
    };
    // The sixteen swatches have the ids 403 to 418 in two rows of eight. Left and right run
    // through all of them in a ring: 410 goes on to 411 in the next row, and 418 wraps to 403. Up
    // and down move by eight, as from 405 to 413, and stay put at the edge, as 413 does for down.
    // A key that is no arrow, such as Home, leaves the id as it is.
    const Case kCases[] = {
        {418, VK_RIGHT, 403}, {403, VK_LEFT, 418}, {405, VK_DOWN, 413}, {413, VK_DOWN, 413},
        {413, VK_UP, 405},    {405, VK_UP, 405},   {410, VK_RIGHT, 411}, {407, VK_HOME, 407},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ColorControl::NeighbourId(c.nFrom, c.nKey), c.nTo) << c.nFrom << " key " << c.nKey;
}

// Sends an arrow key to the last swatch, so that the choice wraps to the first. The edited colour
// must follow the selection although the page's modified mark stays clear.
TEST_F(Pages, AnArrowKeyMovesTheChoiceWithoutMarkingThePageChanged)
{
    BaseGrph& g = NewGraph();
    // These locals start with values the checks below reject, so a step that never ran cannot pass
    // for a good result.
    COLORREF crEdited = RGB(1, 2, 3);
    int nModified = -1;
    BOOL bFirstSelected = FALSE, bLastSelected = TRUE;
    DialogDriver drive(kCaption);
    drive.Do([&] { ClickTab(drive.Dialog(), kColorTab); }).Do([&] {
        CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(drive.Dialog()));
        CColorPage& page = pSheet->m_ColorPage;
        // CheckRadioButton sets the marks without sending BN_CLICKED, so the page hears of no
        // click. Graph background is the fifth attribute, counted from 0, which is why its colour
        // is read from m_crEdited[4] below.
        CheckRadioButton(page.GetSafeHwnd(), IDC_CP_DESKFORE, IDC_CP_TABLEBACK, IDC_CP_GRAPHBACK);
        SetFocus(GetDlgItem(page.GetSafeHwnd(), IDC_CP_LASTSWATCH));
        // Cleared after the focus has been set and right before the key, so that the value read
        // later covers the key alone.
        page.m_nModified = 0;
        // SendMessageA returns only after the key has been handled, so the page can be read on the
        // next lines.
        SendMessageA(GetDlgItem(page.GetSafeHwnd(), IDC_CP_LASTSWATCH), WM_KEYDOWN, VK_RIGHT, 0);
        crEdited = page.m_crEdited[4];
        nModified = page.m_nModified;
        bFirstSelected = page.m_aSwatches[0].m_bSelected;
        bLastSelected = page.m_aSwatches[15].m_bSelected;
    }).Press(IDCANCEL);
    EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(crEdited, RGB(0, 0, 0)) << "the graph background takes the first swatch";
    EXPECT_EQ(nModified, 0) << "a focus change is no click";
    EXPECT_TRUE(bFirstSelected);
    EXPECT_FALSE(bLastSelected);
}

// The same three controls carry different captions depending on the Smith setting. It is set on
// the chart before the launch, and each pass opens a new sheet on a new chart.
TEST_F(Pages, PolarGridCaptionsFollowTheSmithSetting)
{
    for (int nSmith : {0, 1}) {
        NewGraph(OVOT_PGRAPH);
        OVnset(m_h, OVP_nSMITHCHART, nSmith);
        ASSERT_EQ(OVreinitialize(m_h), 1);
        DialogDriver drive(kCaption);
        // ReadText takes the captions while the sheet is open; drive.Text hands them out after the
        // launch, when the controls are gone.
        drive.ReadText(IDC_GP_GRIDY).ReadText(IDC_GP_GRIDX).ReadText(IDC_GP_GRIDINFRONT).Press(IDCANCEL);
        EXPECT_EQ(FindRegisteredChart(m_h)->LaunchCustomize(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(drive.Text(IDC_GP_GRIDY), nSmith ? "R" : "D");
        EXPECT_EQ(drive.Text(IDC_GP_GRIDX), nSmith ? "X" : "R");
        EXPECT_EQ(drive.Text(IDC_GP_GRIDINFRONT), nSmith ? "R Ring Labels" : "Radius Labels");
        TearDown();
    }
}

// Changes several groups of the General page in one visit, then checks the stored user copies and
// looks for both titles in the image.
TEST_F(Pages, TheGeneralPagesFieldsReachTheImage)
{
    BaseGrph& g = NewGraph();
    std::string title;
    // Ten pieces of 8 characters and six of 9 make 134, which is over the limit of 119. The cut
    // falls after "Tit" of "Title 14", so the kept text ends in a letter and not in a blank.
    for (int i = 0; i < 16; ++i)
        title += "Title " + std::to_string(i) + " ";
    ASSERT_GT(title.size(), 119u);
    const std::string kept = title.substr(0, 119);
    DialogDriver drive(kCaption);
    drive.SetText(IDC_GP_MAINTITLE, title)
        .SetText(IDC_GP_SUBTITLE, "Second line")
        .Press(IDC_GP_SMALL)
        .Press(IDC_GP_PRECISION0)
        .Press(IDC_GP_GRIDNONE)
        .Press(IDC_GP_TABLE)
        .Press(IDC_GP_ALLSUBSETS)
        .Check(IDC_GP_GRIDINFRONT)
        .Press(IDOK);
    EXPECT_EQ(g.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(std::string(g.m_szMainTitle), kept);
    EXPECT_EQ(std::string(g.m_szSubTitle), "Second line");
    // The groups store numbers, not control ids: Small gives 2, no decimals gives 0, no grid gives
    // 3, and the table alone gives 1.
    EXPECT_EQ(g.m_nUserFontSize, 2);
    EXPECT_EQ(g.m_nUserPrecision, 0);
    EXPECT_EQ(g.m_nUserGridLines, 3);
    EXPECT_EQ(g.m_nUserGraphOrTable, 1);
    EXPECT_EQ(g.m_nUserSubsetsToTable, 1);
    EXPECT_TRUE(g.m_bUserGridInFront);
    // The active value is checked besides the user copy, to show that OK also brought the choice
    // into effect.
    EXPECT_EQ(g.m_nActiveGraphOrTable, 1);
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(OVgetmeta(m_h)));
    EXPECT_NE(reader.FindText(kept), nullptr) << "the 119-character title is drawn";
    EXPECT_NE(reader.FindText("Second line"), nullptr);
}

// The active font size 3 is outside the sizes the page offers, so no radio button of that group is
// checked. Storing the page must then keep the 3 and not replace it with a default.
TEST_F(Pages, AValueThatSelectsNoRadioIsStoredUnchanged)
{
    BaseGrph& g = NewGraph();
    g.m_nActiveFontSize = 3;   // raised by a layout that did not fit
    DialogDriver drive(kCaption);
    // This click is needed although the test is about the font size: a page without a change
    // stores nothing, and the user copy would not be written at all.
    drive.Press(IDC_GP_MONOCHROME).Press(IDOK);
    EXPECT_EQ(g.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(g.m_nUserFontSize, 3);
    EXPECT_EQ(g.m_nUserViewingStyle, 1);
}

// This kind hides the display group, yet storing the page must still carry the value behind the
// hidden controls over to the user copy.
TEST_F(Pages, TheScientificGraphKeepsItsHiddenTableSettings)
{
    BaseGrph& g = NewGraph(OVOT_SGRAPH);
    g.m_nActiveSubsetsToTable = 1;
    BOOL bDisplayShown = TRUE;
    DialogDriver drive(kCaption);
    drive.Do([&] {
        CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(drive.Dialog()));
        HWND hGroup = GetDlgItem(pSheet->m_GeneralPage.GetSafeHwnd(), IDC_GP_DISPLAYGROUP);
        // Reads the control's own style bit, because IsWindowVisible also depends on the parent
        // windows. A group that does not exist counts as shown, so that a wrong id fails the test.
        bDisplayShown = hGroup == NULL || (GetWindowLongA(hGroup, GWL_STYLE) & WS_VISIBLE) != 0;
    }).Press(IDC_GP_LARGE).Press(IDOK);
    EXPECT_EQ(g.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_FALSE(bDisplayShown);
    EXPECT_EQ(g.m_nUserSubsetsToTable, 1);
    EXPECT_EQ(g.m_nUserFontSize, 0);
}

// A list entry is a caption, a run of blanks and a number, and EntryCode reads the method back
// from that number. The texts come from the string table, so changing a string there can change
// the method it chooses.
TEST_F(Pages, MethodEntriesCarryTheirCodesAtTheEnd)
{
    struct Case {
        UINT nString;
        int nCode;
    };
    // High-low, high-low-close, open-high-low-close and box plot share the code 11. The code alone
    // can't tell them apart; the style in m_nHighLowStyle has to.
    const Case kCases[] = {
        {IDS_METHOD_LINE, 0},        {IDS_METHOD_BAR, 1},           {IDS_METHOD_POINTS, 2},
        {IDS_METHOD_AREA, 3},        {IDS_METHOD_AREASTACKED, 4},   {IDS_METHOD_AREAPERCENT, 5},
        {IDS_METHOD_BARSTACKED, 6},  {IDS_METHOD_BARPERCENT, 7},    {IDS_METHOD_BESTFITLINE, 8},
        {IDS_METHOD_BESTFITLINE2, 9}, {IDS_METHOD_HISTOGRAM, 10},   {IDS_METHOD_HIGHLOW, 11},
        {IDS_METHOD_HIGHLOWCLOSE, 11}, {IDS_METHOD_OHLC, 11},       {IDS_METHOD_BOXPLOT, 11},
        {IDS_METHOD_BESTFITCURVE, 13}, {IDS_METHOD_BESTFITCURVE2, 14}, {IDS_METHOD_POINTSSPLINE, 15},
        {IDS_METHOD_SPLINE, 16},     {IDS_METHOD_POINTSLINE, 17},   {IDS_METHOD_HORZBAR, 18},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(CPlotStylePage::EntryCode(MethodText(c.nString).c_str()), c.nCode) << c.nString;
    // The number does not begin at a fixed column: it stands after 52 characters for Line and
    // after 50 for Histogram. Hence it has to be found from the end of the text.
    EXPECT_EQ(MethodText(IDS_METHOD_LINE), "Line" + std::string(48, ' ') + "0");
    EXPECT_EQ(MethodText(IDS_METHOD_HISTOGRAM), "Histogram" + std::string(41, ' ') + "10");
    // A text that ends in no number gives -1, which is no method's code.
    EXPECT_EQ(CPlotStylePage::EntryCode("Illegal Plot Type"), -1);
}

// Gives each of two axes one subset and changes the method of the second axis only. On the way it
// checks which methods the list offers for that axis.
TEST_F(Pages, PlotStyleMethodsAreChosenPerAxis)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, 2);
    const int anPerAxis[] = {1, 1};
    OVvset(m_h, OVP_naSUBSETSPERAXIS, anPerAxis, 2);
    // The high-low style goes to the axis that is the working axis at that moment. So the axis is
    // switched to 1 for the style and back to 0 afterwards; the check of m_nHighLowStyle[1]
    // confirms where it went.
    OVnset(m_h, OVP_nWORKINGAXIS, 1);
    OVnset(m_h, OVP_nHIGHLOWSTYLE, 5);
    OVnset(m_h, OVP_nWORKINGAXIS, 0);
    ASSERT_EQ(OVreinitialize(m_h), 1);
    ASSERT_EQ(g.m_nHighLowStyle[1], 5);
    // Kept from before the launch, to show that the first axis keeps its method when the second
    // one changes.
    const int nFirstAxisMethod = g.m_nActivePlottingMethod[0];
    bool bBoxPlotOnAxis2 = false, bStacked = true, bHorzBar = true, bHistogram = true;
    BOOL bComparisonsEnabled = TRUE;
    DialogDriver drive(kCaption);
    // Axis 2 is pressed before anything is read or chosen, because both the list's contents and
    // the choice belong to the selected axis.
    drive.Do([&] { ClickTab(drive.Dialog(), 1); })
        .Press(IDC_PS_AXIS2)
        .Do([&] {
            CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(drive.Dialog()));
            HWND hPage = pSheet->m_PlotStylePage.GetSafeHwnd();
            HWND hList = GetDlgItem(hPage, IDC_PS_METHODS);
            // The search starts at the top (-1) and compares whole entries, blanks and code
            // included. That singles out the box plot among the entries that share its code.
            bBoxPlotOnAxis2 = SendMessageA(hList, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                           (LPARAM)MethodText(IDS_METHOD_BOXPLOT).c_str()) != LB_ERR;
            bStacked = SendMessageA(hList, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                    (LPARAM)MethodText(IDS_METHOD_BARSTACKED).c_str()) != LB_ERR;
            bHorzBar = SendMessageA(hList, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                    (LPARAM)MethodText(IDS_METHOD_HORZBAR).c_str()) != LB_ERR;
            bHistogram = SendMessageA(hList, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                      (LPARAM)MethodText(IDS_METHOD_HISTOGRAM).c_str()) != LB_ERR;
            bComparisonsEnabled = IsWindowEnabled(GetDlgItem(hPage, IDC_PS_COMPARISONMETHODS));
        })
        .SelectList(IDC_PS_METHODS, MethodText(IDS_METHOD_BAR))
        .Check(IDC_PS_SHADOWS)
        .Press(IDOK);
    EXPECT_EQ(g.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(bBoxPlotOnAxis2);
    EXPECT_FALSE(bStacked) << "two axes allow no stacking";
    EXPECT_FALSE(bHorzBar);
    EXPECT_FALSE(bHistogram);
    EXPECT_FALSE(bComparisonsEnabled) << "the axis has no comparison subsets";
    // Index 1 is the second axis, the one chosen with IDC_PS_AXIS2.
    EXPECT_EQ(g.m_nUserPlottingMethod[1], OVPLOT_BAR);
    EXPECT_EQ(g.m_nUserPlottingMethod[0], nFirstAxisMethod);
    EXPECT_TRUE(g.m_bUserDataShadows);
    EXPECT_TRUE(g.m_bActiveDataShadows);
}

// The flag is set before the launch and locks the method list and the axis choice. The shadows box
// stays usable, as it does not change the method.
TEST_F(Pages, WithoutMethodChangeTheListsAreDisabled)
{
    BaseGrph& g = NewGraph();
    g.m_bAllowMethodChange = FALSE;
    BOOL bList = TRUE, bAxis = TRUE, bShadows = FALSE;
    DialogDriver drive(kCaption);
    drive.Do([&] { ClickTab(drive.Dialog(), 1); }).Do([&] {
        CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(drive.Dialog()));
        HWND hPage = pSheet->m_PlotStylePage.GetSafeHwnd();
        bList = IsWindowEnabled(GetDlgItem(hPage, IDC_PS_METHODS));
        bAxis = IsWindowEnabled(GetDlgItem(hPage, IDC_PS_AXIS1));
        bShadows = IsWindowEnabled(GetDlgItem(hPage, IDC_PS_SHADOWS));
    }).Press(IDCANCEL);
    EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_FALSE(bList);
    EXPECT_FALSE(bAxis);
    EXPECT_TRUE(bShadows);
}

// A page control that shares an id with the sheet's Export or Maximize
// button (the Font page's italic and underline boxes) stays on its page.
TEST_F(Pages, APageControlWithTheExportIdNeverEndsTheSheet)
{
    BaseGrph& g = NewGraph();
    // Each of these starts as the opposite of what is expected below.
    BOOL bStillOpen = FALSE, bApplyAfterFocus = TRUE, bApplyAfterClick = FALSE;
    DialogDriver drive(kCaption);
    drive.Do([&] {
        HWND hSheet = drive.Dialog();
        CPropSheet* pSheet = dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(hSheet));
        HWND hPage = pSheet->m_GeneralPage.GetSafeHwnd();
        // For each id the click goes to the page, then to the sheet with the box as its sender,
        // then to the sheet without a sender. None of the three may end the sheet or change the
        // page.
        for (int nID : {(int)OVSHEET_EXPORT, (int)OVSHEET_MAXIMIZE}) {
            HWND hBox = CreateWindowExA(0, "BUTTON", "Box", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 10, 10, hPage,
                                        (HMENU)(UINT_PTR)nID, NULL, NULL);
            SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)hBox);
            SendMessageA(hSheet, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)hBox);
            SendMessageA(hSheet, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
            // The box is removed before the next id is tried, so that the page holds only one of
            // them at a time.
            DestroyWindow(hBox);
        }
        bStillOpen = IsWindow(hSheet) && pSheet->GetActivePage() == &pSheet->m_GeneralPage;
        // Only a click marks the page changed, not focus or painting notices.
        pSheet->m_GeneralPage.OnSetActive();
        HWND hRadio = GetDlgItem(hPage, IDC_GP_MONOCHROME);
        HWND hApply = GetDlgItem(hSheet, kApply);
        for (WORD wCode : {(WORD)BN_SETFOCUS, (WORD)BN_KILLFOCUS, (WORD)1, (WORD)BN_HILITE})
            SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_GP_MONOCHROME, wCode), (LPARAM)hRadio);
        // Either sign of a change, the Apply button or the page's mark, is enough to fail this
        // check. The one after the real click demands both signs.
        bApplyAfterFocus = IsWindowEnabled(hApply) || pSheet->m_GeneralPage.m_nModified;
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_GP_MONOCHROME, BN_CLICKED), (LPARAM)hRadio);
        bApplyAfterClick = IsWindowEnabled(hApply) && pSheet->m_GeneralPage.m_nModified;
    }).Press(IDCANCEL);
    EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(bStillOpen);
    EXPECT_FALSE(bApplyAfterFocus);
    EXPECT_TRUE(bApplyAfterClick);
    EXPECT_FALSE(g.m_bViewChanged) << "Cancel dropped the click";
}

} // namespace

// The Font page: the faces it offers, the chart's faces it changes, its
// sample, and its style boxes that share ids with the sheet's own buttons.
#include "sheetfixture.h"
#include "pagehelpers.h"
#include "dialogs/customsheet.h"
#include "ovgraphs.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"
#include "support/metafilereader.h"
#include <algorithm>
#include <set>

namespace {

using namespace sheettest;

// Being sets, these compare with a combo box's contents whatever its order. A face without the
// TrueType flag goes into neither.
struct Faces {
    std::set<std::string> offered;   // TrueType, not symbol
    std::set<std::string> symbols;   // TrueType symbol faces
};

// Called by GDI for each family. lParam carries the Faces to fill, and the character set decides
// which of its two sets gets the name.
int CALLBACK CollectFace(const LOGFONTA* pLogFont, const TEXTMETRICA*, DWORD dwType, LPARAM lParam)
{
    Faces* pFaces = reinterpret_cast<Faces*>(lParam);
    if (dwType & TRUETYPE_FONTTYPE)
        (pLogFont->lfCharSet == SYMBOL_CHARSET ? pFaces->symbols : pFaces->offered).insert(pLogFont->lfFaceName);
    // A nonzero return keeps the enumeration going; 0 would end it after the first face.
    return 1;
}

// The prefix's faces, as the system lists them.
Faces SystemFaces()
{
    Faces faces;
    HDC hDC = GetDC(NULL);
    // With NULL as the family name GDI reports the available families instead of the styles of a
    // single one.
    EnumFontFamiliesA(hDC, NULL, (FONTENUMPROCA)CollectFace, (LPARAM)&faces);
    ReleaseDC(NULL, hDC);
    return faces;
}

// Reads the entries in the combo box's own order. CB_GETLBTEXT takes no buffer size, so this suits
// only lists of face names, which fit in LF_FACESIZE characters with their terminator.
std::vector<std::string> ComboTexts(HWND hPage, int nID)
{
    HWND hCombo = GetDlgItem(hPage, nID);
    std::vector<std::string> texts;
    const int nCount = (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        char sz[LF_FACESIZE + 1] = {0};
        SendMessageA(hCombo, CB_GETLBTEXT, i, (LPARAM)sz);
        texts.push_back(sz);
    }
    return texts;
}

std::string SelectedComboText(HWND hPage, int nID)
{
    HWND hCombo = GetDlgItem(hPage, nID);
    const int nSel = (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    if (nSel == CB_ERR)
        return "<none>";
    char sz[LF_FACESIZE + 1] = {0};
    SendMessageA(hCombo, CB_GETLBTEXT, nSel, (LPARAM)sz);
    return sz;
}

// Chooses the face in the combo box as the end user does.
void ChooseFace(HWND hPage, int nID, const std::string& face)
{
    HWND hCombo = GetDlgItem(hPage, nID);
    // The search starts at the top (-1) and ignores case. A face that is not listed gives CB_ERR,
    // which as an index of -1 clears the selection.
    SendMessageA(hCombo, CB_SETCURSEL, SendMessageA(hCombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)face.c_str()), 0);
    // CB_SETCURSEL does not notify the parent, so the page would not learn of the choice without
    // this message.
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), (LPARAM)hCombo);
}

// BM_CLICK both toggles an automatic check box and sends its click to the page, so no separate
// notification is needed.
void Tick(HWND hPage, int nID)
{
    SendMessageA(GetDlgItem(hPage, nID), BM_CLICK, 0, 0);
}

// Describes the font the sample control has at this moment, or gives an all-zero LOGFONTA if it
// has none. The handle stays with its owner and is not deleted here.
LOGFONTA SampleFont(HWND hPage)
{
    LOGFONTA lf = {};
    HFONT hFont = (HFONT)SendDlgItemMessageA(hPage, IDC_FP_SAMPLE, WM_GETFONT, 0, 0);
    if (hFont)
        GetObjectA(hFont, sizeof lf, &lf);
    return lf;
}

// A face of the system other than the one given.
std::string OtherFace(const Faces& faces, const std::string& notThis)
{
    // Case is ignored, so a face differing only in case does not count as another. With no other
    // face the result is empty, which a caller has to check before choosing it.
    for (const std::string& face : faces.offered)
        if (lstrcmpiA(face.c_str(), notThis.c_str()) != 0)
            return face;
    return std::string();
}

// The control's own visibility (the sheet may not show yet).
BOOL Shown(HWND hPage, int nID)
{
    // IsWindowVisible would also be FALSE while a parent is hidden, so the control's own style bit
    // is read instead.
    return (GetWindowLongA(GetDlgItem(hPage, nID), GWL_STYLE) & WS_VISIBLE) != 0;
}

using FontPage = SheetTest;

// Compares each of the four lists with the system's faces as sets, so order and repeated entries
// do not matter. The symbol faces are counted separately to name the one that slipped in.
TEST_F(FontPage, OffersThePrefixsTrueTypeFacesInEveryList)
{
    const Faces faces = SystemFaces();
    ASSERT_FALSE(faces.offered.empty());
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    std::vector<std::vector<std::string>> lists;
    DialogDriver drive(kCaption);
    // The steps are set up before LaunchCustomize opens the sheet, and what they gathered is
    // checked after it returns. The lambda therefore writes to locals held by reference.
    drive.Do([&] {
        HWND hPage = ShowTab(drive.Dialog(), "Font");
        for (int nID : {IDC_FP_MAINFACE, IDC_FP_SUBFACE, IDC_FP_LABELFACE, IDC_FP_TABLEFACE})
            lists.push_back(ComboTexts(hPage, nID));
    }).Press(IDCANCEL);
    EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // Without this an empty result would pass, as the loop below would have nothing to check.
    ASSERT_EQ(lists.size(), 4u);
    for (const std::vector<std::string>& list : lists) {
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), faces.offered);
        for (const std::string& symbol : faces.symbols)
            EXPECT_EQ(std::count(list.begin(), list.end(), symbol), 0) << symbol;
    }
}

// Calls the enumeration callback directly with made-up fonts, so the outcome does not depend on
// the faces installed. The window it sends to is passed as a pointer to the HWND.
TEST_F(FontPage, FaceNameCBSendsOnlyTrueTypeTextFaces)
{
    // A window that keeps what it is sent.
    struct Catcher {
        static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
        {
            // The name is copied into a string while the message is being handled, so the sender's
            // buffer need not outlive the call.
            if (uMsg == OVM_ADDFACENAME)
                Received().push_back(reinterpret_cast<LPCSTR>(lParam));
            return DefWindowProcA(hWnd, uMsg, wParam, lParam);
        }
        // A local class cannot have static data members, so the list lives in a static of this
        // function.
        static std::vector<std::string>& Received()
        {
            static std::vector<std::string> received;
            return received;
        }
    };
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Catcher::Proc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "FaceCatcher";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowA("FaceCatcher", "", 0, 0, 0, 1, 1, NULL, NULL, wc.hInstance, NULL);
    ASSERT_NE(hWnd, (HWND)NULL);
    LOGFONTA lf = {};
    lstrcpyA(lf.lfFaceName, "Some Face");
    TEXTMETRICA tm = {};
    struct Case {
        DWORD dwType;
        BYTE nCharSet;
        bool bSent;
    };
    // The last row combines two type flags with a third character set: the TrueType flag must be
    // tested as a bit, and only the symbol set is excluded.
    const Case kCases[] = {
        {TRUETYPE_FONTTYPE, ANSI_CHARSET, true},   {TRUETYPE_FONTTYPE, SYMBOL_CHARSET, false},
        {RASTER_FONTTYPE, ANSI_CHARSET, false},    {DEVICE_FONTTYPE, ANSI_CHARSET, false},
        {TRUETYPE_FONTTYPE | DEVICE_FONTTYPE, OEM_CHARSET, true},
    };
    for (const Case& c : kCases) {
        // Emptied for each case so that the count belongs to this call alone.
        Catcher::Received().clear();
        lf.lfCharSet = c.nCharSet;
        // The result is 1 for a rejected face too, since 0 would stop the enumeration before the
        // faces that follow.
        EXPECT_EQ(FaceNameCB(&lf, &tm, c.dwType, (LPARAM)&hWnd), 1);
        EXPECT_EQ(Catcher::Received().size(), c.bSent ? 1u : 0u) << c.dwType << " " << (int)c.nCharSet;
    }
    EXPECT_EQ(FaceNameCB(&lf, &tm, TRUETYPE_FONTTYPE, 0), 1) << "no window: nothing sent";
    DestroyWindow(hWnd);
}

TEST_F(FontPage, ShowsTheFacesInEffectAndChangesTheChartsFaces)
{
    const Faces faces = SystemFaces();
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    const std::string mainFace(chart.m_szActiveMainTitleFont);
    const std::string newFace = OtherFace(faces, mainFace);
    ASSERT_FALSE(newFace.empty());
    // Set before the sheet opens and never clicked, so the user setting checked at the end can
    // only come from the page storing what it showed.
    chart.m_bActiveSubTitleItalic = TRUE;
    std::string shownMain;
    BOOL bItalicShown = FALSE;
    DialogDriver drive(kCaption);
    drive.Do([&] {
             HWND hPage = ShowTab(drive.Dialog(), "Font");
             shownMain = SelectedComboText(hPage, IDC_FP_MAINFACE);
             bItalicShown = IsDlgButtonChecked(hPage, IDC_FP_SUBITALIC) == BST_CHECKED;
             ChooseFace(hPage, IDC_FP_MAINFACE, newFace);
             Tick(hPage, IDC_FP_MAINBOLD);
             ChooseFace(hPage, IDC_FP_LABELFACE, newFace);
             Tick(hPage, IDC_FP_LABELUNDERLINE);
         })
        .Press(IDOK);
    EXPECT_EQ(chart.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // Compared without case, as the combo box finds its entries that way too.
    EXPECT_EQ(lstrcmpiA(shownMain.c_str(), mainFace.c_str()), 0) << shownMain << " / " << mainFace;
    EXPECT_TRUE(bItalicShown);
    EXPECT_STREQ(chart.m_szUserMainTitleFont, newFace.c_str());
    EXPECT_STREQ(chart.m_szActiveMainTitleFont, newFace.c_str());
    EXPECT_TRUE(chart.m_bUserMainTitleBold);
    EXPECT_STREQ(chart.m_szUserLabelFont, newFace.c_str());
    EXPECT_TRUE(chart.m_bUserLabelUnderline);
    EXPECT_TRUE(chart.m_bUserSubTitleItalic) << "shown as in effect, stored as shown";
    // The settings alone do not prove that drawing uses them, so the font selected for the title
    // text is read from the chart's metafile.
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(OVgetmeta(m_h)));
    const MetaRecord* pTitle = reader.FindText("Sheet");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->state.font.face, newFace);
    // 700 is FW_BOLD; a heavier weight passes as well.
    EXPECT_GE(pTitle->state.font.nWeight, 700);
}

TEST_F(FontPage, AFaceInEffectThatIsNoTrueTypeFaceIsStoredEmpty)
{
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    // A name that no list holds leaves the combo box without a selection, and that state is stored
    // as an empty user face.
    chart.m_szActiveSubTitleFont = "No Such Face At All";
    std::string shown;
    DialogDriver drive(kCaption);
    drive.Do([&] {
             HWND hPage = ShowTab(drive.Dialog(), "Font");
             shown = SelectedComboText(hPage, IDC_FP_SUBFACE);
             // Changes another style only, so the subtitle's empty face comes from the page and
             // not from a choice made here.
             Tick(hPage, IDC_FP_MAINBOLD);
         })
        .Press(IDOK);
    EXPECT_EQ(chart.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(shown, "<none>");
    EXPECT_STREQ(chart.m_szUserSubTitleFont, "");
}

TEST_F(FontPage, TheSampleShowsTheStyleLastChanged)
{
    const Faces faces = SystemFaces();
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    LOGFONTA lfBold = {}, lfItalic = {};
    std::string text;
    DialogDriver drive(kCaption);
    drive.Do([&] {
             HWND hPage = ShowTab(drive.Dialog(), "Font");
             Tick(hPage, IDC_FP_MAINBOLD);
             // Read before the next tick, which switches the sample to the label style.
             lfBold = SampleFont(hPage);
             text = ControlText(hPage, IDC_FP_SAMPLE);
             Tick(hPage, IDC_FP_LABELITALIC);
             lfItalic = SampleFont(hPage);
         })
        .Press(IDCANCEL);
    EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(text, "AaBbCcDdEeFfGg");
    EXPECT_EQ(lstrcmpiA(lfBold.lfFaceName, chart.m_szActiveMainTitleFont), 0) << lfBold.lfFaceName;
    EXPECT_EQ(lfBold.lfWeight, 800);
    EXPECT_FALSE(lfBold.lfItalic);
    // A positive lfHeight is a cell height; a negative one would be a character height.
    EXPECT_GT(lfBold.lfHeight, 0);
    EXPECT_EQ(lstrcmpiA(lfItalic.lfFaceName, chart.m_szActiveLabelFont), 0) << lfItalic.lfFaceName;
    // The main title's 800 must not carry over: the label's sample is back at 400, with italic as
    // its only change.
    EXPECT_EQ(lfItalic.lfWeight, 400);
    EXPECT_TRUE(lfItalic.lfItalic);
}

// The face list is in byte order, the combo boxes ignore case: a face in
// lower case sits at a different place in each.
TEST_F(FontPage, AFaceWithMixedCaseShowsItsOwnSample)
{
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    // In byte order "aardvark Face" follows every name starting with a capital, as 'a' is 97 and
    // 'Z' is 90, while without case it comes near the top. An index from one order used in the
    // other would pick a different face.
    const char* const kOwnFaces[] = {"aardvark Face", "zZ Last Face", "Mixed cASE Face"};
    std::vector<std::string> sampled;
    DialogDriver drive(kCaption);
    drive.Do([&] {
             HWND hPage = ShowTab(drive.Dialog(), "Font");
             // All three are added before any is chosen, since a later insertion could shift the
             // entries. They need not be installed: GetObject returns the name the font was
             // created with.
             for (const char* pszFace : kOwnFaces)
                 SendMessageA(hPage, OVM_ADDFACENAME, 0, (LPARAM)pszFace);
             for (const char* pszFace : kOwnFaces) {
                 ChooseFace(hPage, IDC_FP_SUBFACE, pszFace);
                 sampled.push_back(SampleFont(hPage).lfFaceName);
             }
         })
        .Press(IDCANCEL);
    EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(sampled, std::vector<std::string>(std::begin(kOwnFaces), std::end(kOwnFaces)));
}

TEST_F(FontPage, TheSampleFontIsReleasedWithThePage)
{
    RBaseEnt& chart = NewChart(OVOT_GRAPH);
    HFONT hSample = NULL;
    DialogDriver drive(kCaption);
    drive.Do([&] {
             HWND hPage = ShowTab(drive.Dialog(), "Font");
             Tick(hPage, IDC_FP_SUBUNDERLINE);
             hSample = (HFONT)SendDlgItemMessageA(hPage, IDC_FP_SAMPLE, WM_GETFONT, 0, 0);
         })
        .Press(IDCANCEL);
    EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // GetObjectType also gives 0 for a NULL handle, so without this the check below would pass
    // with no sample font at all.
    ASSERT_NE(hSample, (HFONT)NULL);
    EXPECT_EQ(GetObjectType(hSample), 0u) << "deleted";
}

TEST_F(FontPage, OnlyTheGraphOffersTheTableFace)
{
    for (DWORD nKind : {OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH, OVOT_PIECHART}) {
        RBaseEnt& chart = NewChart(nKind);
        // This name is in no list, so it shows whether the page stored its table selection: the
        // graph ends with an empty face, the other kinds with the name unchanged.
        chart.m_szActiveTableFont = "No Such Face At All";
        BOOL bShown = FALSE, bCaption = FALSE;
        DialogDriver drive(kCaption);
        drive.Do([&] {
                 HWND hPage = ShowTab(drive.Dialog(), "Font");
                 bShown = Shown(hPage, IDC_FP_TABLEFACE);
                 bCaption = Shown(hPage, IDC_FP_TABLECAPTION);
                 Tick(hPage, IDC_FP_MAINITALIC);
             })
            .Press(IDOK);
        EXPECT_EQ(chart.LaunchCustomize(), IDOK);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(bShown, nKind == OVOT_GRAPH) << nKind;
        EXPECT_EQ(bCaption, nKind == OVOT_GRAPH) << nKind;
        EXPECT_TRUE(chart.m_bUserMainTitleItalic) << nKind;
        EXPECT_STREQ(chart.m_szUserTableFont, nKind == OVOT_GRAPH ? "" : "No Such Face At All") << nKind;
        // Ends this pass's chart before the next NewChart. The framework calls TearDown once more
        // after the body, so it must bear a repeated call.
        TearDown();
    }
}

// The subtitle's italic and underline boxes have the ids of the sheet's
// Export and Maximize buttons.
TEST_F(FontPage, TheSubtitleStyleBoxesNeverExportOrMaximize)
{
    for (int nButton : {IDOK, IDCANCEL}) {
        RBaseEnt& chart = NewChart(OVOT_GRAPH);
        // Both actions are allowed, so a click wrongly taken for the sheet's button would not be
        // held back by these settings.
        chart.m_bAllowExporting = TRUE;
        chart.m_bAllowMaximization = TRUE;
        BOOL bStillOpen = FALSE;
        DialogDriver drive(kCaption);
        drive.Do([&] {
                 // Clicked on the page: the driver would press the sheet's own button of the id.
                 HWND hPage = ShowTab(drive.Dialog(), "Font");
                 Tick(hPage, IDC_FP_SUBITALIC);
                 Tick(hPage, IDC_FP_SUBUNDERLINE);
                 // IsWindow comes first because SheetOf gives null for a closed sheet, which the
                 // rest would dereference.
                 bStillOpen = IsWindow(drive.Dialog()) && SheetOf(drive.Dialog())->GetActivePage() ==
                                                                &SheetOf(drive.Dialog())->m_FontPage;
             })
            .Press(nButton);
        EXPECT_EQ(chart.LaunchCustomize(), nButton);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_TRUE(bStillOpen);
        // IDOK stores the ticks and IDCANCEL drops them, which also shows that the clicks reached
        // the page's boxes.
        EXPECT_EQ(chart.m_bUserSubTitleItalic != 0, nButton == IDOK) << nButton;
        EXPECT_EQ(chart.m_bUserSubTitleUnderline != 0, nButton == IDOK) << nButton;
        TearDown();
    }
}

} // namespace

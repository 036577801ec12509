/*
 * Handles the chart's fonts as rows of one table, kFonts, which ties controls to page members and
 * to the chart's values, so that loading, exchanging and storing are loops over it. FillPage has
 * the system's faces enumerated, and OnAddFaceName puts each face it receives into the combo
 * boxes. LoadControls takes the values in effect into the members and on to the controls;
 * StoreControls writes the members to the chart's user copies, so a saving exchange has to come
 * before it. The sample works apart from the members: its handlers read the controls directly. The
 * page owns the sample's font and must take it from the control before deleting it.
 */
#include "dialogs/fontpage.h"
#include "classlib/ddx.h"
#include "classlib/exceptions.h"
#include "ovgraphs.h"
#include "dialogs/usercopies.h"
#include "framework/rbaseent.h"
#include "resources/resource.h"
#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CFontPage, CCustomPage)

BEGIN_MESSAGE_MAP(CFontPage, CCustomPage)
    ON_MESSAGE(OVM_ADDFACENAME, OnAddFaceName)
    ON_BN_CLICKED(IDC_FP_MAINBOLD, OnMainTitleStyle)
    ON_BN_CLICKED(IDC_FP_MAINITALIC, OnMainTitleStyle)
    ON_BN_CLICKED(IDC_FP_MAINUNDERLINE, OnMainTitleStyle)
    ON_BN_CLICKED(IDC_FP_SUBBOLD, OnSubTitleStyle)
    ON_BN_CLICKED(IDC_FP_SUBITALIC, OnSubTitleStyle)
    ON_BN_CLICKED(IDC_FP_SUBUNDERLINE, OnSubTitleStyle)
    ON_BN_CLICKED(IDC_FP_LABELBOLD, OnLabelStyle)
    ON_BN_CLICKED(IDC_FP_LABELITALIC, OnLabelStyle)
    ON_BN_CLICKED(IDC_FP_LABELUNDERLINE, OnLabelStyle)
    ON_CBN_SELCHANGE(IDC_FP_MAINFACE, OnMainTitleFace)
    ON_CBN_SELCHANGE(IDC_FP_SUBFACE, OnSubTitleFace)
    ON_CBN_SELCHANGE(IDC_FP_LABELFACE, OnLabelFace)
    ON_CBN_SELCHANGE(IDC_FP_TABLEFACE, OnTableFace)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const char CFontPage::kSampleText[] = "AaBbCcDdEeFfGg";

namespace {

// These values index kFonts, so its rows must stay in this order; kRows is the size of the table.
enum Row { kMainTitle, kSubTitle, kLabels, kTable, kRows };

// One font of the chart: its controls, the page's members and the chart's
// value in effect and user copy. The table's face has no style.
struct FontRow {
    // The three style IDs are 0 in a row without style.
    int nComboID, nBoldID, nItalicID, nUnderlineID;
    CString CFontPage::*pFace;
    // Null in the table's row. The loops test pBold alone, so the style pointers of a row must be
    // all set or all null.
    int CFontPage::*pBold;
    int CFontPage::*pItalic;
    int CFontPage::*pUnderline;
    // The active members are read by LoadControls, the user members written by StoreControls.
    CTrimString RBaseEnt::*pActiveFace;
    CTrimString RBaseEnt::*pUserFace;
    BOOL RBaseEnt::*pActiveBold;
    BOOL RBaseEnt::*pUserBold;
    BOOL RBaseEnt::*pActiveItalic;
    BOOL RBaseEnt::*pUserItalic;
    BOOL RBaseEnt::*pActiveUnderline;
    BOOL RBaseEnt::*pUserUnderline;
};

const FontRow kFonts[kRows] = {
    {IDC_FP_MAINFACE, IDC_FP_MAINBOLD, IDC_FP_MAINITALIC, IDC_FP_MAINUNDERLINE, &CFontPage::m_strMainTitleFace,
     &CFontPage::m_bMainTitleBold, &CFontPage::m_bMainTitleItalic, &CFontPage::m_bMainTitleUnderline,
     &RBaseEnt::m_szActiveMainTitleFont, &RBaseEnt::m_szUserMainTitleFont, &RBaseEnt::m_bActiveMainTitleBold,
     &RBaseEnt::m_bUserMainTitleBold, &RBaseEnt::m_bActiveMainTitleItalic, &RBaseEnt::m_bUserMainTitleItalic,
     &RBaseEnt::m_bActiveMainTitleUnderline, &RBaseEnt::m_bUserMainTitleUnderline},
    {IDC_FP_SUBFACE, IDC_FP_SUBBOLD, IDC_FP_SUBITALIC, IDC_FP_SUBUNDERLINE, &CFontPage::m_strSubTitleFace,
     &CFontPage::m_bSubTitleBold, &CFontPage::m_bSubTitleItalic, &CFontPage::m_bSubTitleUnderline,
     &RBaseEnt::m_szActiveSubTitleFont, &RBaseEnt::m_szUserSubTitleFont, &RBaseEnt::m_bActiveSubTitleBold,
     &RBaseEnt::m_bUserSubTitleBold, &RBaseEnt::m_bActiveSubTitleItalic, &RBaseEnt::m_bUserSubTitleItalic,
     &RBaseEnt::m_bActiveSubTitleUnderline, &RBaseEnt::m_bUserSubTitleUnderline},
    {IDC_FP_LABELFACE, IDC_FP_LABELBOLD, IDC_FP_LABELITALIC, IDC_FP_LABELUNDERLINE, &CFontPage::m_strLabelFace,
     &CFontPage::m_bLabelBold, &CFontPage::m_bLabelItalic, &CFontPage::m_bLabelUnderline,
     &RBaseEnt::m_szActiveLabelFont, &RBaseEnt::m_szUserLabelFont, &RBaseEnt::m_bActiveLabelBold,
     &RBaseEnt::m_bUserLabelBold, &RBaseEnt::m_bActiveLabelItalic, &RBaseEnt::m_bUserLabelItalic,
     &RBaseEnt::m_bActiveLabelUnderline, &RBaseEnt::m_bUserLabelUnderline},
    {IDC_FP_TABLEFACE, 0, 0, 0, &CFontPage::m_strTableFace, nullptr, nullptr, nullptr,
     &RBaseEnt::m_szActiveTableFont, &RBaseEnt::m_szUserTableFont, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
};

BOOL IsGraph(const RBaseEnt& chart)
{
    return chart.m_nObjectType == OV_KIND_GRAPH;
}

WORD HelpContextOf(const RBaseEnt& chart)
{
    switch (chart.m_nObjectType) {
    case OV_KIND_PIECHART:
        return OVHELP_PIEFONT;
    case OV_KIND_SGRAPH:
        return OVHELP_SGRAPHFONT;
    default:   // the polar graph shares the graph's
        return OVHELP_FONT;
    }
}

// The first entry that begins with the face, ignoring case; CB_ERR for none.
int FindFaceEntry(HWND hCombo, LPCSTR lpszFace)
{
    // Only as many characters as the face has are compared, so "courier" finds "Courier New" if no
    // earlier entry begins that way.
    const int nCount = (int)::SendMessageA(hCombo, CB_GETCOUNT, 0, 0);
    const int nLength = lstrlenA(lpszFace);
    for (int i = 0; i < nCount; ++i) {
        char szEntry[LF_FACESIZE + 1] = {0};
        const int nEntry = (int)::SendMessageA(hCombo, CB_GETLBTEXTLEN, (WPARAM)i, 0);
        // CB_GETLBTEXT takes no buffer size, so an entry that would not fit is passed over before
        // it is fetched; a negative length is an error.
        if (nEntry < 0 || nEntry > LF_FACESIZE)
            continue;
        ::SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)szEntry);
        // An entry shorter than the face cannot match, and the test keeps the comparison within
        // the entry's text.
        if (nEntry >= nLength &&
            ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, szEntry, nLength, lpszFace, nLength) == CSTR_EQUAL)
            return i;
    }
    return CB_ERR;
}

// The selected entry's own text; empty without a selection.
CString SelectedFace(HWND hCombo)
{
    const int nSel = (int)::SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    if (nSel == CB_ERR)
        return CString();
    // The length is checked first because the copy below has no bound of its own; an overlong
    // entry counts as no selection.
    const int nLength = (int)::SendMessageA(hCombo, CB_GETLBTEXTLEN, (WPARAM)nSel, 0);
    if (nLength < 0 || nLength > LF_FACESIZE)
        return CString();
    char szFace[LF_FACESIZE + 1] = {0};
    ::SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)nSel, (LPARAM)szFace);
    return CString(szFace);
}

} // namespace

// The font handle has to start as NULL, since ReleaseSampleFont deletes whatever else it finds
// there.
CFontPage::CFontPage(RBaseEnt* pChart)
    : CCustomPage(IDD_FONTPAGE, pChart), m_bLabelBold(0), m_bLabelItalic(0), m_bLabelUnderline(0),
      m_bMainTitleBold(0), m_bMainTitleItalic(0), m_bMainTitleUnderline(0), m_bSubTitleBold(0),
      m_bSubTitleItalic(0), m_bSubTitleUnderline(0), m_hSampleFont(NULL)
{
}

// Finds nothing left to delete if OnDestroy has run, because the release clears the handle.
CFontPage::~CFontPage()
{
    ReleaseSampleFont();
}

// The combo boxes must be filled before LoadControls runs, as its exchange selects among their
// entries.
void CFontPage::FillPage()
{
    if (!IsGraph(*m_pChart))
        for (int nID : {IDC_FP_TABLECAPTION, IDC_FP_TABLEFACE})
            ::ShowWindow(::GetDlgItem(m_hWnd, nID), SW_HIDE);
    CollectFaces();
    const WORD wContext = HelpContextOf(*m_pChart);
    SetHelpContext(0, wContext);
    SetHelpContexts(IDC_FP_MAINFACE, IDC_FP_TABLEFACE, wContext);
}

// With a null family name the system reports one font of each family. The callback gets the
// address of m_hWnd, the window whose message map leads OVM_ADDFACENAME to OnAddFaceName. Sorting
// comes last, when the list is complete. Without a device context no face is added.
void CFontPage::CollectFaces()
{
    HDC hDC = ::GetDC(m_hWnd);
    if (!hDC)
        return;
    ::EnumFontFamiliesA(hDC, NULL, (FONTENUMPROCA)FaceNameCB, (LPARAM)&m_hWnd);
    ::ReleaseDC(m_hWnd, hDC);
    SortFaceNames();
}

// Sorts a copy and writes it back afterwards, so running out of memory while copying or sorting
// leaves m_aFaceNames as it was.
void CFontPage::SortFaceNames()
{
    try {
        std::vector<CString> faces;
        for (int i = 0; i < m_aFaceNames.GetSize(); ++i)
            faces.push_back(m_aFaceNames.GetAt(i));
        // The comparison is by byte value, so capitals come before small letters: "Zapf" (90)
        // stands before "arial" (97).
        std::stable_sort(faces.begin(), faces.end(),
                         [](const CString& a, const CString& b) { return std::strcmp(a, b) < 0; });
        for (int i = 0; i < (int)faces.size(); ++i)
            m_aFaceNames.SetAt(i, faces[(size_t)i]);
    } catch (...) {
        // the list stays in the order the faces came
    }
}

// lParam points to the face's text; a null pointer is ignored. The table's combo box is filled
// even where the page hides it.
LRESULT CFontPage::OnAddFaceName(WPARAM, LPARAM lParam)
{
    LPCSTR lpszFace = reinterpret_cast<LPCSTR>(lParam);
    if (!lpszFace)
        return 0;
    for (const FontRow& row : kFonts)
        ::SendDlgItemMessageA(m_hWnd, row.nComboID, CB_ADDSTRING, 0, (LPARAM)lpszFace);
    // An exception must not leave a message handler and unwind through the window procedure.
    try {
        m_aFaceNames.Add(CString(lpszFace));
    } catch (...) {
        // the combo boxes hold the face still
    }
    return 0;
}

void CFontPage::LoadControls()
{
    RBaseEnt& chart = *m_pChart;
    for (const FontRow& row : kFonts) {
        this->*row.pFace = CString(chart.*row.pActiveFace);
        if (row.pBold) {
            // Any nonzero value becomes 1, because a check box takes 2 as its indeterminate state.
            this->*row.pBold = chart.*row.pActiveBold ? 1 : 0;
            this->*row.pItalic = chart.*row.pActiveItalic ? 1 : 0;
            this->*row.pUnderline = chart.*row.pActiveUnderline ? 1 : 0;
        }
    }
    // Runs DoDataExchange from members to controls, so it has to follow the loop.
    UpdateData(FALSE);
}

// Saving reads the selected entry into the member, in the spelling of the list. Loading selects
// the entry that FindFaceEntry returns; CB_ERR clears the selection.
void CFontPage::DoDataExchange(CDataExchange* pDX)
{
    CCustomPage::DoDataExchange(pDX);
    for (const FontRow& row : kFonts) {
        HWND hCombo = pDX->PrepareCtrl(row.nComboID);
        if (pDX->m_bSaveAndValidate)
            this->*row.pFace = SelectedFace(hCombo);
        else
            ::SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)FindFaceEntry(hCombo, this->*row.pFace), 0);
        if (row.pBold) {
            DDX_Check(pDX, row.nBoldID, this->*row.pBold);
            DDX_Check(pDX, row.nItalicID, this->*row.pItalic);
            DDX_Check(pDX, row.nUnderlineID, this->*row.pUnderline);
        }
    }
}

UINT CFontPage::KeepFlags() const
{
    return OV_KEEP_BOTH_LISTS | OV_KEEP_SLICE_MODE;
}

// Does not read the controls itself: it stores what the last saving exchange left in the members.
void CFontPage::StoreControls()
{
    RBaseEnt& chart = *m_pChart;
    for (const FontRow& row : kFonts) {
        if (row.nComboID == IDC_FP_TABLEFACE && !IsGraph(chart))
            continue;   // hidden: the face stays as it is in effect
        chart.*row.pUserFace = this->*row.pFace;
        if (row.pBold) {
            chart.*row.pUserBold = this->*row.pBold;
            chart.*row.pUserItalic = this->*row.pItalic;
            chart.*row.pUserUnderline = this->*row.pUnderline;
        }
    }
}

// Takes only rows that have style buttons. The buttons are asked directly because the members
// change only at an exchange, and the sample has to follow each click.
void CFontPage::SampleOfRow(int nRow)
{
    const FontRow& row = kFonts[nRow];
    UpdateSample(row.nComboID, ::IsDlgButtonChecked(m_hWnd, row.nBoldID) == BST_CHECKED,
                 ::IsDlgButtonChecked(m_hWnd, row.nItalicID) == BST_CHECKED,
                 ::IsDlgButtonChecked(m_hWnd, row.nUnderlineID) == BST_CHECKED);
}

void CFontPage::OnMainTitleStyle()
{
    SampleOfRow(kMainTitle);
}

void CFontPage::OnSubTitleStyle()
{
    SampleOfRow(kSubTitle);
}

void CFontPage::OnLabelStyle()
{
    SampleOfRow(kLabels);
}

// The table's row has no style buttons to ask, so the sample is shown plain.
void CFontPage::OnTableFace()
{
    UpdateSample(IDC_FP_TABLEFACE, FALSE, FALSE, FALSE);
}

// Redrawing is off while text and font change, and the sample is painted once at the end. Without
// a selected face it keeps the font it has.
void CFontPage::UpdateSample(int nComboID, BOOL bBold, BOOL bItalic, BOOL bUnderline)
{
    HWND hSample = ::GetDlgItem(m_hWnd, IDC_FP_SAMPLE);
    HWND hCombo = ::GetDlgItem(m_hWnd, nComboID);
    if (!hSample || !hCombo)
        return;
    ::SendMessageA(hSample, WM_SETREDRAW, FALSE, 0);
    // A text the control has already is left alone.
    if (::GetWindowTextLengthA(hSample) == 0)
        ::SetWindowTextA(hSample, kSampleText);
    if (::SendMessageA(hCombo, CB_GETCURSEL, 0, 0) != CB_ERR) {
        RECT rc = {};
        ::GetClientRect(hSample, &rc);
        LOGFONTA lf = {};
        // A positive height is that of the character cell, so the font fills the client area less
        // 4 pixels: a height of 40 gives 36.
        lf.lfHeight = rc.bottom - rc.top - 4;
        // 800 is the extra-bold weight, 400 the normal one.
        lf.lfWeight = bBold ? 800 : 400;
        lf.lfItalic = bItalic ? 1 : 0;
        lf.lfUnderline = bUnderline ? 1 : 0;
        // Copies at most 31 characters and the closing null, which is all that lfFaceName holds.
        lstrcpynA(lf.lfFaceName, SelectedFace(hCombo), LF_FACESIZE);
        HFONT hFont = ::CreateFontIndirectA(&lf);
        // If no font can be made, the old one stays both in the control and in the member.
        if (hFont) {
            ::SendMessageA(hSample, WM_SETFONT, (WPARAM)hFont, TRUE);
            // The old font goes only after the control has taken the new one; the other way round
            // the control would hold a deleted handle.
            ReleaseSampleFont();
            m_hSampleFont = hFont;
        }
    }
    ::SendMessageA(hSample, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hSample, NULL, TRUE);
    ::UpdateWindow(hSample);
}

void CFontPage::ReleaseSampleFont()
{
    if (m_hSampleFont)
        ::DeleteObject(m_hSampleFont);
    // Clearing the handle lets the release run again, from OnDestroy and then the destructor,
    // without a second deletion.
    m_hSampleFont = NULL;
}

void CFontPage::OnDestroy()
{
    // The child controls still exist when the page gets WM_DESTROY. The sample returns to the
    // system font first, so that it does not hold the one deleted next.
    if (HWND hSample = ::GetDlgItem(m_hWnd, IDC_FP_SAMPLE))
        ::SendMessageA(hSample, WM_SETFONT, 0, FALSE);
    ReleaseSampleFont();
    CCustomPage::OnDestroy();
}

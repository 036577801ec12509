/*
 * Runs the customisation dialog around its pages. The constructor adds the tabs that fit the
 * chart's kind; OnCreate then makes three extra buttons, lays out the row of seven, registers help
 * and sets the title. Original, Export and Maximize each end the dialog with their own id as the
 * result, for the caller to act on. The extra buttons, their handlers' ids and their CButton
 * members are tied together by kExtraButtons, which creation and destruction both walk.
 */
#include "dialogs/customsheet.h"
#include "classlib/ctl3d.h"
#include "framework/chartcommands.h"
#include "framework/helpfile.h"
#include "framework/helpmap.h"
#include "framework/rbaseent.h"
#include "resources/resource.h"
#include <cstdio>

IMPLEMENT_DYNAMIC(CPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CPropSheet, CPropertySheet)
    ON_WM_CREATE()
    ON_BN_CLICKED(OVSHEET_ORIGINAL, OnOriginal)
    ON_BN_CLICKED(OVSHEET_EXPORT, OnExport)
    ON_BN_CLICKED(OVSHEET_MAXIMIZE, OnMaximize)
    ON_BN_CLICKED(OV_IDC_SHEET_HELP, OnHelp)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const WORD kCtl3dAllControls = 0xFFFF;
const int kTitleChars = 48;
const int kLeftMargin = 14;
const int kRowButtons = 7;

// One bit for each kind, so a tab can name several: kGraphKinds is 1 + 2 + 4, and kEveryKind adds
// kPie's 8.
enum KindMask : UINT { kGraph = 1, kSGraph = 2, kPGraph = 4, kPie = 8, kGraphKinds = 7, kEveryKind = 15 };

// Tab order, and the kinds that get each tab.
struct TabRow {
    CPropSheet::PageSlot nSlot;
    UINT uKinds;
};

const TabRow kTabs[] = {
    {CPropSheet::kGeneral, kGraphKinds},  {CPropSheet::kPlotStyle, kGraphKinds},
    {CPropSheet::kSubsets, kGraphKinds},  {CPropSheet::kPoints, kGraph},
    {CPropSheet::kPieGeneral, kPie},      {CPropSheet::kSlices, kPie},
    {CPropSheet::kFont, kEveryKind},      {CPropSheet::kColor, kEveryKind},
};

UINT KindOf(const RBaseEnt& chart)
{
    switch (chart.m_nObjectType) {
    case OV_KIND_GRAPH:
        return kGraph;
    case OV_KIND_SGRAPH:
        return kSGraph;
    case OV_KIND_PGRAPH:
        return kPGraph;
    // Every value that is not one of the three graph kinds counts as a pie.
    default:
        return kPie;
    }
}

// The seven buttons of the row, left to right.
const UINT kRowIds[kRowButtons] = {IDOK, IDCANCEL, OV_IDC_SHEET_APPLY, OV_IDC_SHEET_HELP,
                                   OVSHEET_ORIGINAL, OVSHEET_EXPORT, OVSHEET_MAXIMIZE};

struct ExtraButton {
    LPCSTR lpszText;
    UINT nID;
    // A pointer to member lets one loop reach the three separate button members.
    CButton CPropSheet::*pButton;
};

const ExtraButton kExtraButtons[] = {
    {"Original", OVSHEET_ORIGINAL, &CPropSheet::m_btnOriginal},
    {"Export", OVSHEET_EXPORT, &CPropSheet::m_btnExport},
    {"Maximize", OVSHEET_MAXIMIZE, &CPropSheet::m_btnMaximize},
};

struct HelpEntry {
    UINT nID;   // 0: the sheet window
    WORD wContext;
};

const HelpEntry kHelp[] = {
    {0, OVHELP_SHEET},           {IDCANCEL, OVHELP_SHEET},          {OV_IDC_SHEET_HELP, OVHELP_SHEET},
    {IDOK, OVHELP_ORIGINAL},     {OVSHEET_ORIGINAL, OVHELP_ORIGINAL}, {OVSHEET_EXPORT, OVHELP_EXPORT},
    {OVSHEET_MAXIMIZE, OVHELP_MAXIMIZE},
};

struct Rect {
    int x, y, cx, cy;
};

Rect WindowRectOf(HWND hWnd)
{
    // Stays all zero if the window does not exist, giving an empty rectangle; otherwise the values
    // are screen coordinates.
    RECT rc = {};
    ::GetWindowRect(hWnd, &rc);
    return Rect{rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
}

} // namespace

CPropSheet::CPropSheet(CWnd* pOwner, RBaseEnt* pChart)
    : CPropertySheet(" ", pOwner), m_GeneralPage(pChart), m_PlotStylePage(pChart), m_ColorPage(pChart),
      m_pChart(pChart)
{
    // The pages are members of the sheet, already constructed when the body runs, so their
    // addresses can be handed over here.
    AddTabs();
}

CPropSheet::~CPropSheet()
{
    // Covers a sheet that never got WM_DESTROY. After a normal destruction the buttons have no
    // handles left and the loop skips them.
    OnDestroy();
}

void CPropSheet::OnDestroy()
{
    for (const ExtraButton& extra : kExtraButtons)
        if ((this->*extra.pButton).GetSafeHwnd())
            (this->*extra.pButton).Detach();
    // Passes the message on only while there is a window, as the destructor also calls this
    // method.
    if (m_hWnd)
        Default();
}

CCustomPage* CPropSheet::GetSlotPage(PageSlot nSlot)
{
    switch (nSlot) {
    case kGeneral:
        return &m_GeneralPage;
    case kPlotStyle:
        return &m_PlotStylePage;
    case kColor:
        return &m_ColorPage;
    default:
        return nullptr;   // the pages to come
    }
}

void CPropSheet::AddTabs()
{
    if (!m_pChart)
        return;
    const UINT uKind = KindOf(*m_pChart);
    // For kSGraph, 2 & kGraphKinds is nonzero and the General row applies, while 2 & kGraph is 0
    // and the Points row is skipped.
    for (const TabRow& row : kTabs)
        if (row.uKinds & uKind)
            if (CCustomPage* pPage = GetSlotPage(row.nSlot))
                AddPage(pPage);
}

int CPropSheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (m_pChart->m_b3DDialogs)
        OvCtl3dSubclassDialog(m_hWnd, kCtl3dAllControls);
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The row is measured from these two buttons; without them the sheet is still created, but
    // with no extra buttons, help or title.
    if (!::GetDlgItem(m_hWnd, IDOK) || !::GetDlgItem(m_hWnd, IDCANCEL))
        return 0;
    // Borrowed from the Help button so that the new buttons match the standard ones.
    HFONT hFont = (HFONT)::SendDlgItemMessageA(m_hWnd, OV_IDC_SHEET_HELP, WM_GETFONT, 0, 0);
    // Returning -1 from WM_CREATE makes Windows abandon the sheet window.
    if (!MakeExtraButtons(hFont))
        return -1;
    PlaceButtons();
    RegisterHelp();
    ShowTitle();
    // Hiding has to follow PlaceButtons, which shows every button of the row. A hidden button
    // keeps its place there.
    if (!m_pChart->m_bAllowExporting)
        ::ShowWindow(m_btnExport.m_hWnd, SW_HIDE);
    if (!m_pChart->m_bAllowMaximization)
        ::ShowWindow(m_btnMaximize.m_hWnd, SW_HIDE);
    return 0;
}

BOOL CPropSheet::MakeExtraButtons(HFONT hFont)
{
    // Only a provisional size; PlaceButtons gives the real one.
    const RECT rc = {0, 0, 10, 10};
    for (const ExtraButton& extra : kExtraButtons) {
        HWND hButton = CreateButton(extra.lpszText, extra.nID, rc, BS_PUSHBUTTON);
        if (!hButton)
            return FALSE;
        if (hFont)
            ::SendMessageA(hButton, WM_SETFONT, (WPARAM)hFont, FALSE);
        (this->*extra.pButton).Attach(hButton);
    }
    return TRUE;
}

void CPropSheet::PlaceButtons()
{
    // All measures are taken before the loop, because it moves and resizes OK and Cancel
    // themselves.
    const Rect ok = WindowRectOf(::GetDlgItem(m_hWnd, IDOK));
    const Rect cancel = WindowRectOf(::GetDlgItem(m_hWnd, IDCANCEL));
    const Rect sheet = WindowRectOf(m_hWnd);
    const int nGap = cancel.x - (ok.x + ok.cx);
    // With OK 80 wide at x 10 and Cancel at x 96, the gap is 6 and each button becomes 60 wide.
    // They stand at 14, 80, 146 and so on, and the row needs 420 + 36 + 28 = 484.
    const int cx = (int)(ok.cx * 0.75);
    const int cy = ok.cy;
    const int y = ok.y - sheet.y - ::GetSystemMetrics(SM_CYCAPTION);
    for (int k = 0; k < kRowButtons; ++k) {
        HWND hButton = ::GetDlgItem(m_hWnd, (int)kRowIds[k]);
        ::SetWindowPos(hButton, NULL, kLeftMargin + k * (cx + nGap), y, cx, cy,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, OV_IDC_SHEET_HELP), TRUE);
    const int cxRow = kRowButtons * cx + (kRowButtons - 1) * nGap + 2 * kLeftMargin;
    // The sheet is only ever widened; one that is wide enough keeps its size.
    if (sheet.cx < cxRow)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, cxRow, sheet.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropSheet::RegisterHelp()
{
    if (!g_pHelpContextMap)
        return;
    try {
        for (const HelpEntry& entry : kHelp)
            if (HWND hWnd = entry.nID ? ::GetDlgItem(m_hWnd, (int)entry.nID) : m_hWnd)
                g_pHelpContextMap->SetAt(hWnd, entry.wContext);
    } catch (...) {
        // the sheet works without its help contexts
    }
}

void CPropSheet::ShowTitle()
{
    LPCSTR lpszTitle = m_pChart->m_szMainTitle;
    char szTitle[kTitleChars + 32];
    // At most 48 characters of the title are used; with the 14 of the suffix and the terminator
    // that makes 63, within the buffer of 80. A null title counts as empty.
    std::snprintf(szTitle, sizeof szTitle, "%.*s Customization", kTitleChars, lpszTitle ? lpszTitle : "");
    SetWindowText(szTitle);
}

void CPropSheet::LeaveActivePageAnyway()
{
    if (CPropertyPage* pPage = GetActivePage())
        if (pPage->m_hWnd)
            pPage->OnKillActive();
}

void CPropSheet::OnOriginal()
{
    // Skips the page's leaving step, unlike Export and Maximize, so pending edits are not written
    // to the chart.
    EndDialog(OVSHEET_ORIGINAL);
}

void CPropSheet::OnExport()
{
    // Stores and applies pending edits before the dialog ends, so the command works on the chart
    // as the user last set it.
    LeaveActivePageAnyway();
    EndDialog(OVSHEET_EXPORT);
}

void CPropSheet::OnMaximize()
{
    LeaveActivePageAnyway();
    EndDialog(OVSHEET_MAXIMIZE);
}

void CPropSheet::OnHelp()
{
    OvShowHelpContext(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : m_hWnd, OVHELP_SHEET);
}

void CPropSheet::OnClose()
{
    // Done before the base class closes the sheet, because GetDlgItem finds the controls only
    // while they exist.
    if (g_pHelpContextMap) {
        for (const HelpEntry& entry : kHelp)
            if (HWND hWnd = entry.nID ? ::GetDlgItem(m_hWnd, (int)entry.nID) : m_hWnd)
                g_pHelpContextMap->RemoveKey(hWnd);
    }
    CPropertySheet::OnClose();
}

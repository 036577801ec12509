#include "classlib/propsheet.h"
#include "classlib/app.h"
#include "classlib/dlgtemplate.h"
#include "classlib/gdi.h"
#include <commctrl.h>
#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// Layout in dialog units of the sheet's font.
const int kMarginDlu = 6;
const int kButtonWidthDlu = 50;
const int kButtonHeightDlu = 14;
const int kButtonGapDlu = 4;
const int kFontPoints = 8;
const char kFontFace[] = "MS Sans Serif";

struct ButtonSpec {
    LPCSTR lpszText;
    UINT nID;
    DWORD dwStyle;
};

const ButtonSpec kButtons[] = {
    {"OK", IDOK, BS_DEFPUSHBUTTON},
    {"Cancel", IDCANCEL, BS_PUSHBUTTON},
    {"&Apply", OV_IDC_SHEET_APPLY, BS_PUSHBUTTON | WS_DISABLED},
    {"&Help", OV_IDC_SHEET_HELP, BS_PUSHBUTTON},
};

// A caption-only modal dialog; the sheet sizes itself and makes its controls
// when it is created.
std::vector<WORD> SheetTemplate(LPCSTR lpszCaption)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / 2, 0);
    DLGTEMPLATE dlg = {};
    dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN;
    dlg.dwExtendedStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;
    dlg.cx = 100;
    dlg.cy = 60;
    std::memcpy(words.data(), &dlg, sizeof dlg);
    words.push_back(0);   // no menu
    words.push_back(0);   // the dialog class
    const int nChars = ::MultiByteToWideChar(CP_ACP, 0, lpszCaption, -1, NULL, 0);
    const size_t nAt = words.size();
    words.resize(nAt + (nChars > 0 ? nChars : 1), 0);
    if (nChars > 0)
        ::MultiByteToWideChar(CP_ACP, 0, lpszCaption, -1, reinterpret_cast<LPWSTR>(&words[nAt]), nChars);
    return words;
}

HFONT CreateSheetFont()
{
    HDC hDC = ::GetDC(NULL);
    const int nDpi = hDC ? ::GetDeviceCaps(hDC, LOGPIXELSY) : 96;
    if (hDC)
        ::ReleaseDC(NULL, hDC);
    return ::CreateFontA(-::MulDiv(kFontPoints, nDpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         VARIABLE_PITCH | FF_SWISS, kFontFace);
}

} // namespace

CPropertySheet::CPropertySheet(LPCSTR lpszCaption, CWnd* pParentWnd, UINT nSelectPage)
    : m_strCaption(lpszCaption ? lpszCaption : ""), m_pParentWnd(pParentWnd), m_nStartPage(nSelectPage),
      m_nActive(-1), m_hTab(NULL), m_hFont(NULL), m_baseUnits{4, 8}, m_rcPage{}
{
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    if (m_hFont)
        ::DeleteObject(m_hFont);
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage)
        return;
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd || m_pages.empty())
        return -1;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&icc);
    std::vector<WORD> tmpl = SheetTemplate(m_strCaption);
    HWND hParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : NULL;
    if (!OvHookWindowCreate(this))
        return -1;
    INT_PTR nResult = ::DialogBoxIndirectParamA(AfxGetResourceHandle(),
                                                reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), hParent,
                                                SheetDialogProc, (LPARAM)this);
    OvUnhookWindowCreate();
    m_hTab = NULL;
    m_nActive = -1;
    return nResult;
}

void CPropertySheet::EndDialog(int nResult)
{
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}

INT_PTR CALLBACK CPropertySheet::SheetDialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    try {
        CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(hWnd));
        return pSheet ? pSheet->OnInitDialog() : TRUE;
    } catch (...) {
        ::EndDialog(hWnd, -1);
        return FALSE;
    }
}

int CPropertySheet::ToPixelsX(int nDlu) const
{
    return ::MulDiv(nDlu, m_baseUnits.cx, 4);
}

int CPropertySheet::ToPixelsY(int nDlu) const
{
    return ::MulDiv(nDlu, m_baseUnits.cy, 8);
}

HWND CPropertySheet::CreateButton(LPCSTR lpszText, UINT nID, const RECT& rc, DWORD dwExtraStyle)
{
    HWND hButton = ::CreateWindowExA(0, "BUTTON", lpszText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwExtraStyle,
                                     rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_hWnd,
                                     (HMENU)(UINT_PTR)nID, AfxGetInstanceHandle(), NULL);
    if (hButton && m_hFont)
        ::SendMessageA(hButton, WM_SETFONT, (WPARAM)m_hFont, FALSE);
    return hButton;
}

BOOL CPropertySheet::MakeTabs()
{
    m_hTab = ::CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0,
                               200, 100, m_hWnd, (HMENU)(UINT_PTR)OV_IDC_SHEET_TAB, AfxGetInstanceHandle(), NULL);
    if (!m_hTab)
        return FALSE;
    if (m_hFont)
        ::SendMessageA(m_hTab, WM_SETFONT, (WPARAM)m_hFont, FALSE);
    int cx = 0, cy = 0;
    for (int i = 0; i < GetPageCount(); ++i) {
        OvDialogTemplateInfo info;
        if (!OvReadDialogTemplate(AfxGetResourceHandle(), m_pages[i]->GetTemplateId(), &info))
            return FALSE;
        cx = std::max(cx, info.cx);
        cy = std::max(cy, info.cy);
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPSTR>((LPCSTR)info.strCaption);
        if (::SendMessageA(m_hTab, TCM_INSERTITEMA, (WPARAM)i, (LPARAM)&item) < 0)
            return FALSE;
    }
    RECT rcTab = {0, 0, ToPixelsX(cx), ToPixelsY(cy)};
    ::SendMessageA(m_hTab, TCM_ADJUSTRECT, TRUE, (LPARAM)&rcTab);
    const int nMargin = ToPixelsX(kMarginDlu);
    m_rcPage = {nMargin - rcTab.left, nMargin - rcTab.top, nMargin - rcTab.left + ToPixelsX(cx),
                nMargin - rcTab.top + ToPixelsY(cy)};
    ::MoveWindow(m_hTab, nMargin, nMargin, rcTab.right - rcTab.left, rcTab.bottom - rcTab.top, FALSE);
    return TRUE;
}

int CPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hFont = CreateSheetFont();
    m_baseUnits = OvDialogBaseUnits(m_hFont);
    if (!MakeTabs())
        return -1;
    RECT rcTab;
    ::GetWindowRect(m_hTab, &rcTab);
    const int nMargin = ToPixelsX(kMarginDlu);
    const int cxButton = ToPixelsX(kButtonWidthDlu);
    const int cyButton = ToPixelsY(kButtonHeightDlu);
    const int nGap = ToPixelsX(kButtonGapDlu);
    const int nButtons = (int)(sizeof kButtons / sizeof kButtons[0]);
    const int cxRow = nButtons * cxButton + (nButtons - 1) * nGap;
    const int cxClient = std::max<int>(rcTab.right - rcTab.left, cxRow) + 2 * nMargin;
    const int yButtons = nMargin + (rcTab.bottom - rcTab.top) + nMargin;
    int x = cxClient - nMargin - cxRow;
    for (const ButtonSpec& spec : kButtons) {
        RECT rc = {x, yButtons, x + cxButton, yButtons + cyButton};
        if (!CreateButton(spec.lpszText, spec.nID, rc, spec.dwStyle))
            return -1;
        x += cxButton + nGap;
    }
    RECT rcWindow = {0, 0, cxClient, yButtons + cyButton + nMargin};
    ::AdjustWindowRectEx(&rcWindow, (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE), FALSE,
                         (DWORD)::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
    ::SetWindowPos(m_hWnd, NULL, 0, 0, rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

BOOL CPropertySheet::OnInitDialog()
{
    RECT rc;
    GetWindowRect(&rc);
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left)) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - (rc.bottom - rc.top)) / 3;
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    int nStart = (int)m_nStartPage < GetPageCount() ? (int)m_nStartPage : 0;
    ::SendMessageA(m_hTab, TCM_SETCURSEL, (WPARAM)nStart, 0);
    if (!ShowPage(nStart)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

BOOL CPropertySheet::ShowPage(int nPage)
{
    CPropertyPage* pPage = GetPage(nPage);
    if (!pPage)
        return FALSE;
    if (!pPage->m_hWnd && !pPage->CreatePage(this))
        return FALSE;
    CPropertyPage* pOld = GetActivePage();
    m_nActive = nPage;
    ::SetWindowPos(pPage->m_hWnd, HWND_TOP, m_rcPage.left, m_rcPage.top, m_rcPage.right - m_rcPage.left,
                   m_rcPage.bottom - m_rcPage.top, SWP_NOACTIVATE);
    pPage->OnSetActive();
    ::ShowWindow(pPage->m_hWnd, SW_SHOW);
    if (pOld && pOld != pPage && pOld->m_hWnd)
        ::ShowWindow(pOld->m_hWnd, SW_HIDE);
    return TRUE;
}

BOOL CPropertySheet::LeaveActivePage()
{
    CPropertyPage* pPage = GetActivePage();
    return !pPage || !pPage->m_hWnd || pPage->OnKillActive();
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (!m_hWnd || !GetPage(nPage))
        return FALSE;
    if (nPage == m_nActive)
        return TRUE;
    if (!LeaveActivePage())
        return FALSE;
    ::SendMessageA(m_hTab, TCM_SETCURSEL, (WPARAM)nPage, 0);
    return ShowPage(nPage);
}

void CPropertySheet::SetModified(BOOL bChanged)
{
    if (HWND hApply = m_hWnd ? ::GetDlgItem(m_hWnd, OV_IDC_SHEET_APPLY) : NULL)
        ::EnableWindow(hApply, bChanged);
}

void CPropertySheet::OnOK()
{
    if (LeaveActivePage())
        EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApply()
{
    if (LeaveActivePage())
        SetModified(FALSE);
}

void CPropertySheet::OnClose()
{
    OnCancel();
}

BOOL CPropertySheet::IsOwnControl(HWND hWnd) const
{
    if (!hWnd || ::GetParent(hWnd) != m_hWnd)
        return FALSE;
    for (const CPropertyPage* pPage : m_pages)
        if (pPage->m_hWnd == hWnd)
            return FALSE;
    return TRUE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const HWND hFrom = (HWND)lParam;
    // The dialog manager's Enter and Escape may come without a control.
    const BOOL bKey = !hFrom && (nID == IDOK || nID == IDCANCEL);
    if (!bKey && !IsOwnControl(hFrom))
        return TRUE;
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (nID) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            OnCancel();
            return TRUE;
        case OV_IDC_SHEET_APPLY:
            OnApply();
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHdr = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (pHdr && m_hTab && pHdr->hwndFrom == m_hTab) {
        if (pHdr->code == (UINT)TCN_SELCHANGING) {
            *pResult = LeaveActivePage() ? FALSE : TRUE;   // TRUE keeps the old tab
            return TRUE;
        }
        if (pHdr->code == (UINT)TCN_SELCHANGE) {
            ShowPage((int)::SendMessageA(m_hTab, TCM_GETCURSEL, 0, 0));
            *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

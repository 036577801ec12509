/*
 * Carries a page through loading, change and storing, with the derived class supplying the control
 * work. OnCommand raises m_nModified when a child control reports a change, and OnKillActive
 * passes over a page without that mark. Help contexts are entered in a shared map by window handle
 * and remembered in m_helpWindows, so that OnClose can take them out again.
 */
#include "dialogs/custompage.h"
#include "dialogs/usercopies.h"
#include "classlib/ctl3d.h"
#include "classlib/exceptions.h"
#include "framework/helpmap.h"
#include "framework/rbaseent.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CCustomPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCustomPage, CPropertyPage)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

const WORD kCtl3dAllControls = 0xFFFF;

// A class name too long for the buffer is cut to 15 characters, which still cannot equal the short
// names asked for here.
bool IsClass(HWND hWnd, const char* pszClass)
{
    char sz[16] = {0};
    return hWnd && ::GetClassNameA(hWnd, sz, sizeof sz) > 0 && lstrcmpiA(sz, pszClass) == 0;
}

// A click of a button, a new selection in a list or combo box, or a changed
// edit text; no other notification (focus, painting) is a change.
bool IsChange(UINT nCode, HWND hCtl)
{
    switch (nCode) {
    case BN_CLICKED:
        return true;
    // Codes are unique only within a control class: a button's BN_PAINT has the value 1 too, hence
    // the class test.
    case LBN_SELCHANGE:   // the same code as CBN_SELCHANGE
        return IsClass(hCtl, "ListBox") || IsClass(hCtl, "ComboBox");
    case EN_CHANGE:
        return IsClass(hCtl, "Edit");
    default:
        return false;
    }
}

} // namespace

CCustomPage::CCustomPage(UINT nIDTemplate, RBaseEnt* pChart)
    : CPropertyPage(nIDTemplate), m_nModified(0), m_pChart(pChart)
{
}

CCustomPage::~CCustomPage() = default;

BOOL CCustomPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_pChart && m_pChart->m_b3DDialogs)
        OvCtl3dSubclassDialog(m_hWnd, kCtl3dAllControls);
    FillPage();
    return TRUE;
}

BOOL CCustomPage::OnSetActive()
{
    CPropertyPage::OnSetActive();
    if (m_pChart)
        LoadControls();
    // Cleared after loading, since filling an edit control can itself send EN_CHANGE and mark the
    // page.
    SetModifiedState(FALSE);
    return TRUE;
}

BOOL CCustomPage::OnKillActive()
{
    if (!m_nModified || !m_pChart)
        return TRUE;
    // If the base class refuses, the chart is untouched and the page stays modified.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // Must come before StoreControls: bringing the user copies in step afterwards would overwrite
    // the values just stored.
    OvKeepUserCopiesInStep(*m_pChart, KeepFlags());
    StoreControls();
    m_pChart->ApplyUserChanges();
    SetModifiedState(FALSE);
    return TRUE;
}

UINT CCustomPage::KeepFlags() const
{
    return OV_KEEP_BOTH_LISTS;
}

void CCustomPage::SetModifiedState(BOOL bModified)
{
    m_nModified = bModified ? 1 : 0;
    SetModified(bModified);
}

BOOL CCustomPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hCtl = (HWND)lParam;
    // Menu and accelerator commands carry no control handle, and a notification from anything but
    // a direct child is no change of this page.
    if (hCtl && ::GetParent(hCtl) == m_hWnd && IsChange(HIWORD(wParam), hCtl))
        SetModifiedState(TRUE);
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CCustomPage::SetHelpContext(int nID, WORD wContext)
{
    HWND hWnd = nID ? ::GetDlgItem(m_hWnd, nID) : m_hWnd;
    if (!g_pHelpContextMap || !hWnd)
        return;
    try {
        g_pHelpContextMap->SetAt(hWnd, wContext);
        m_helpWindows.push_back(hWnd);
    } catch (...) {
        // the page works without its help contexts
    }
}

void CCustomPage::SetHelpContexts(int nFirstID, int nLastID, WORD wContext)
{
    for (int nID = nFirstID; nID <= nLastID; ++nID)
        SetHelpContext(nID, wContext);
}

void CCustomPage::ForgetHelpContexts()
{
    // Windows may reuse a handle, so an entry left behind could give its context to an unrelated
    // window.
    if (g_pHelpContextMap)
        for (HWND hWnd : m_helpWindows)
            g_pHelpContextMap->RemoveKey(hWnd);
    m_helpWindows.clear();
}

void CCustomPage::OnClose()
{
    ForgetHelpContexts();
    CPropertyPage::OnClose();
}

int CCustomPage::CheckedRadio(int nFirstID, int nCount) const
{
    for (int i = 0; i < nCount; ++i)
        if (::IsDlgButtonChecked(m_hWnd, nFirstID + i) == BST_CHECKED)
            return i;
    return -1;
}

void CCustomPage::CheckRadio(int nFirstID, int nCount, int nIndex)
{
    for (int i = 0; i < nCount; ++i)
        ::CheckDlgButton(m_hWnd, nFirstID + i, i == nIndex ? BST_CHECKED : BST_UNCHECKED);
}

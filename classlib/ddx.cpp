#include "classlib/ddx.h"
#include "classlib/window.h"
#include "classlib/exceptions.h"

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hCtl = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC) : NULL;
    if (!hCtl)
        Fail();
    return hCtl;
}

void CDataExchange::Fail()
{
    AfxThrowUserException();
}

namespace {

bool IsRadio(HWND hCtl)
{
    if (::SendMessageA(hCtl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        return true;
    const DWORD dwType = (DWORD)::GetWindowLongA(hCtl, GWL_STYLE) & BS_TYPEMASK;
    return dwType == BS_RADIOBUTTON || dwType == BS_AUTORADIOBUTTON;
}

} // namespace

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hCtl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int nIndex = 0;
    // A group holds at most the dialog's own children: the walk ends.
    for (int nGuard = 0; hCtl && nGuard < 0x10000; ++nGuard) {
        if (IsRadio(hCtl)) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(hCtl, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = nIndex;
            } else {
                ::SendMessageA(hCtl, BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++nIndex;
        }
        hCtl = ::GetWindow(hCtl, GW_HWNDNEXT);
        if (hCtl && (::GetWindowLongA(hCtl, GWL_STYLE) & WS_GROUP))
            break;
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hCtl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageA(hCtl, BM_GETCHECK, 0, 0);
    else
        ::SendMessageA(hCtl, BM_SETCHECK, (WPARAM)value, 0);
}

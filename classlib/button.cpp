/*
 * Attaches a button object to an existing dialog control and supplies an empty default for owner
 * drawing.
 */
#include "classlib/button.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hCtl = pParent && pParent->GetSafeHwnd() ? ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID) : NULL;
    return hCtl && SubclassWindow(hCtl);
}

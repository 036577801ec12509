// Owner-draw reflection: the drawing, measuring, comparing and deleting
// messages of an owner-drawn control go from its parent to the control's
// object. A control that has no object yet (measuring arrives while the
// control is created) is left to the parent's message map.
#include "classlib/window.h"

namespace {

// The control the message is about, or null (menus, or no such control).
HWND OwnerDrawnControl(HWND hParent, UINT message, LPARAM lParam)
{
    if (!lParam)
        return NULL;
    switch (message) {
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* p = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return p->CtlType == ODT_MENU ? NULL : p->hwndItem;
    }
    case WM_MEASUREITEM: {
        const MEASUREITEMSTRUCT* p = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        return p->CtlType == ODT_MENU ? NULL : ::GetDlgItem(hParent, (int)p->CtlID);
    }
    case WM_COMPAREITEM:
        return reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DELETEITEM:
        return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    default:
        return NULL;
    }
}

} // namespace

BOOL CWnd::ReflectOwnerDraw(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HWND hControl = OwnerDrawnControl(m_hWnd, message, lParam);
    CWnd* pControl = hControl ? FromHandlePermanent(hControl) : NULL;
    return pControl && pControl != this && pControl->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

// Push-button control: an owner-drawn button draws itself in DrawItem, which
// the dialog holding it calls for WM_DRAWITEM.
#pragma once
#include "classlib/window.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() {}
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Takes over the messages of the parent's control nID.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
};

// A colour swatch: an owner-drawn push button that paints its colour, shows a
// frame while it is the chosen one, moves to its neighbours with the arrow
// keys and tells its parent when it gets the focus.
#pragma once
#include "classlib/button.h"

// Sent to the parent when a swatch gets the focus: wParam its control id.
const UINT OVM_SWATCHSELECTED = 0x5F4;

class ColorControl : public CButton {
    DECLARE_DYNAMIC(ColorControl)
public:
    ColorControl();
    ~ColorControl() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    COLORREF m_crColor;
    BOOL m_bFocused;
    BOOL m_bSelected;

    // Swatch ids of the palette: two rows of eight.
    static const int kFirstId = 403;
    static const int kLastId = 418;
    static const int kRowLength = 8;
    // The swatch the arrow key moves to from nID; nID itself for other keys.
    static int NeighbourId(int nID, UINT nChar);

protected:
    void OnSetFocus(CWnd* pOldWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()
};

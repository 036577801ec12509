/*
 * Draws a colour swatch as an owner-drawn button and lets the arrow keys move between swatches. A
 * key press only moves the focus; the swatch that gains it marks itself selected, repaints and
 * tells the parent. The swatches must be siblings with consecutive ids in two rows.
 */
#include "dialogs/colorcontrol.h"

IMPLEMENT_DYNAMIC(ColorControl, CButton)

BEGIN_MESSAGE_MAP(ColorControl, CButton)
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

const int kSelectionBand = 4;   // pixels of inverted frame around the chosen colour

} // namespace

ColorControl::ColorControl() : m_crColor(RGB(255, 255, 255)), m_bFocused(FALSE), m_bSelected(FALSE) {}

ColorControl::~ColorControl() = default;

void ColorControl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !lpDrawItemStruct->hDC)
        return;
    HDC hDC = lpDrawItemStruct->hDC;
    const RECT& rc = lpDrawItemStruct->rcItem;
    HPEN hPen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWFRAME));
    HBRUSH hBrush = ::CreateSolidBrush(m_crColor);
    HGDIOBJ hOldPen = hPen ? ::SelectObject(hDC, hPen) : NULL;
    HGDIOBJ hOldBrush = hBrush ? ::SelectObject(hDC, hBrush) : NULL;
    ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
    // R2_NOT inverts the whole rectangle, then the normal fill covers all but the outer band: a
    // swatch 30 pixels wide keeps 22 in its colour.
    if (m_bSelected) {
        const int nOldRop = ::SetROP2(hDC, R2_NOT);
        ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
        ::SetROP2(hDC, nOldRop);
        ::Rectangle(hDC, rc.left + kSelectionBand, rc.top + kSelectionBand, rc.right - kSelectionBand,
                    rc.bottom - kSelectionBand);
    }
    // A pen or brush cannot be deleted properly while selected, so the old ones go back first.
    if (hOldPen)
        ::SelectObject(hDC, hOldPen);
    if (hOldBrush)
        ::SelectObject(hDC, hOldBrush);
    if (hPen)
        ::DeleteObject(hPen);
    if (hBrush)
        ::DeleteObject(hBrush);
}

void ColorControl::OnSetFocus(CWnd*)
{
    Default();
    m_bFocused = TRUE;
    m_bSelected = TRUE;
    Invalidate(TRUE);
    UpdateWindow();
    if (HWND hParent = ::GetParent(m_hWnd))
        ::SendMessageA(hParent, OVM_SWATCHSELECTED, (WPARAM)GetDlgCtrlID(), 0);
}

// Left and right wrap round the whole range; up and down stay put at the outer rows, returning the
// same id.
int ColorControl::NeighbourId(int nID, UINT nChar)
{
    const bool bSecondRow = nID >= kFirstId + kRowLength;
    switch (nChar) {
    case VK_LEFT:
        return nID == kFirstId ? kLastId : nID - 1;
    case VK_RIGHT:
        return nID == kLastId ? kFirstId : nID + 1;
    case VK_UP:
        return bSecondRow ? nID - kRowLength : nID;
    case VK_DOWN:
        return bSecondRow ? nID : nID + kRowLength;
    default:
        return nID;
    }
}

void ColorControl::OnKeyDown(UINT nChar, UINT, UINT)
{
    const int nID = GetDlgCtrlID();
    const int nNew = NeighbourId(nID, nChar);
    if (nNew == nID)
        return;
    if (HWND hNew = ::GetDlgItem(::GetParent(m_hWnd), nNew))
        ::SetFocus(hNew);
}

UINT ColorControl::OnGetDlgCode()
{
    // Without this flag a dialog would use the arrows for its own navigation and OnKeyDown would
    // not see them.
    return (UINT)Default() | DLGC_WANTARROWS;
}

/*
 * Sizes and paints an owner-drawn menu item that shows one line of ANSI text on a raised face. The
 * item data is itself the pointer to that text, so the string must stay alive for as long as the
 * menu can ask for it. MeasureItem reports the text extent and DrawItem paints inside the
 * rectangle the menu then hands over. Both take the length from TipLength, so the measured and the
 * drawn text agree.
 */
#include "framework/rbaseent_tipmenu.h"
#include "classlib/gdi.h"
#include <cstring>

namespace {

const COLORREF kFace = RGB(192, 192, 192);
const COLORREF kLight = RGB(255, 255, 255);
const COLORREF kShadow = RGB(128, 128, 128);
const COLORREF kText = RGB(0, 0, 0);
// The tip shows a coordinate text; nothing longer is measured or drawn.
const size_t kMaxTipText = 256;

int TipLength(ULONG_PTR itemData)
{
    // A text without a terminator in its first 256 bytes counts as 256; null item data counts as
    // 0.
    return itemData ? (int)strnlen(reinterpret_cast<LPCSTR>(itemData), kMaxTipText) : 0;
}

} // namespace

void CTipMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasure)
{
    if (!lpMeasure)
        return;
    SIZE size = {0, 0};
    // Without a screen DC the size stays zero, and so does the item.
    if (HDC hDC = ::GetDC(NULL)) {
        ::GetTextExtentPoint32A(hDC, reinterpret_cast<LPCSTR>(lpMeasure->itemData),
                                TipLength(lpMeasure->itemData), &size);
        ::ReleaseDC(NULL, hDC);
    }
    lpMeasure->itemWidth = (UINT)size.cx;
    lpMeasure->itemHeight = (UINT)size.cy;
}

void CTipMenu::DrawItem(LPDRAWITEMSTRUCT lpDraw)
{
    if (!lpDraw || !lpDraw->hDC)
        return;
    HDC hDC = lpDraw->hDC;
    RECT r = lpDraw->rcItem;
    ::InflateRect(&r, 1, 1);

    CPen penFace(PS_SOLID, 1, kFace);
    CPen penLight(PS_SOLID, 1, kLight);
    CPen penShadow(PS_SOLID, 1, kShadow);
    CBrush brushFace(kFace);
    // The first pen and brush are kept because the DC must hold them again before the local ones
    // are destroyed.
    HGDIOBJ hOldPen = ::SelectObject(hDC, penFace.m_hObject);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, brushFace.m_hObject);
    ::Rectangle(hDC, r.left, r.top, r.right, r.bottom);

    ::SelectObject(hDC, penLight.m_hObject);
    ::MoveToEx(hDC, r.left + 1, r.bottom - 1, NULL);
    ::LineTo(hDC, r.left + 1, r.top + 1);
    ::LineTo(hDC, r.right - 1, r.top + 1);
    ::SelectObject(hDC, penShadow.m_hObject);
    ::LineTo(hDC, r.right - 1, r.bottom - 1);
    ::LineTo(hDC, r.left + 1, r.bottom - 1);

    const COLORREF crOldText = ::SetTextColor(hDC, kText);
    const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    const UINT nOldAlign = ::SetTextAlign(hDC, TA_CENTER | TA_TOP);
    ::TextOutA(hDC, (r.left + r.right) / 2, r.top + 2, reinterpret_cast<LPCSTR>(lpDraw->itemData),
               TipLength(lpDraw->itemData));

    ::SetTextAlign(hDC, nOldAlign);
    ::SetBkMode(hDC, nOldMode);
    ::SetTextColor(hDC, crOldText);
    ::SelectObject(hDC, hOldBrush);
    ::SelectObject(hDC, hOldPen);
}

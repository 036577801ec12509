// The directory list's items: an open folder for each path level, indented
// by its level; the parent arrow and closed folders one step deeper than the
// current directory; then the entry's text.
#include "dialogs/dirlistbox.h"

namespace {

const int kIndentStep = 8;
// Leaves the glyph clear, whose widest shape, the open front, reaches x = 21.
const int kTextOffset = 28;
const COLORREF kGlyphPen = RGB(0, 0, 0);

// Glyph points are offsets from the item's top left corner. They lie between y = 1 and y = 13,
// which fits the minimum item height of 16 set by MeasureItem.
const POINT kFolderBody[] = {{4, 4}, {18, 4}, {18, 13}, {4, 13}};
const POINT kFolderTab[] = {{6, 4}, {10, 4}, {10, 1}, {6, 1}};
const POINT kOpenFront[] = {{7, 7}, {21, 7}, {18, 13}, {4, 13}};
const POINT kParentArrow[] = {{4, 4}, {12, 4}, {9, 7}, {19, 13}, {15, 15}, {8, 9}, {6, 12}};

enum class Glyph { kOpenFolder, kParent, kClosedFolder };

// N comes from the array itself, so a shape can gain points without a count to keep in step.
template <size_t N>
void DrawShape(HDC hDC, const POINT (&aShape)[N], int x, int y)
{
    POINT aPoints[N];
    for (size_t i = 0; i < N; ++i)
        aPoints[i] = POINT{aShape[i].x + x, aShape[i].y + y};
    ::Polygon(hDC, aPoints, (int)N);
}

void DrawGlyph(HDC hDC, Glyph glyph, COLORREF crFill, int x, int y)
{
    HPEN hPen = ::CreatePen(PS_SOLID, 1, kGlyphPen);
    HBRUSH hBrush = ::CreateSolidBrush(crFill);
    // If a pen or brush could not be made, the one already in the device context is used.
    HGDIOBJ hOldPen = hPen ? ::SelectObject(hDC, hPen) : NULL;
    HGDIOBJ hOldBrush = hBrush ? ::SelectObject(hDC, hBrush) : NULL;
    switch (glyph) {
    case Glyph::kOpenFolder:
        // Later polygons paint over earlier ones, so the slanted front has to be drawn last.
        DrawShape(hDC, kFolderBody, x, y);
        DrawShape(hDC, kFolderTab, x, y);
        DrawShape(hDC, kOpenFront, x, y);
        break;
    case Glyph::kParent:
        DrawShape(hDC, kParentArrow, x, y);
        break;
    case Glyph::kClosedFolder:
        DrawShape(hDC, kFolderBody, x, y);
        DrawShape(hDC, kFolderTab, x, y);
        break;
    }
    // The old objects go back first, since a pen or brush must not be deleted while it is selected
    // into a device context.
    if (hOldPen)
        ::SelectObject(hDC, hOldPen);
    if (hOldBrush)
        ::SelectObject(hDC, hOldBrush);
    if (hPen)
        ::DeleteObject(hPen);
    if (hBrush)
        ::DeleteObject(hBrush);
}

} // namespace

void CDirListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // Windows passes an itemID of -1 for an empty list box, which the cast turns back into a
    // negative number.
    if (!lpDIS || (int)lpDIS->itemID < 0)
        return;
    HDC hDC = lpDIS->hDC;
    const RECT& rc = lpDIS->rcItem;
    // DrawFocusRect works by XOR: a second call on the same rectangle erases the first. A pure
    // focus change therefore needs no other drawing.
    if (lpDIS->itemAction == ODA_FOCUS) {
        ::DrawFocusRect(hDC, &rc);
        return;
    }
    const bool bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    const COLORREF crText = ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    const COLORREF crBack = ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    HBRUSH hBack = ::CreateSolidBrush(crBack);
    if (hBack) {
        ::FillRect(hDC, &rc, hBack);
        ::DeleteObject(hBack);
    }

    CString strEntry;
    GetText((int)lpDIS->itemID, strEntry);
    // Only path levels end in a backslash; the entries filled in by Dir are names in brackets.
    const bool bLevel = strEntry.GetLength() > 0 && strEntry[strEntry.GetLength() - 1] == '\\';
    // With m_nCurLevel at 2 the levels are indented by 0, 8 and 16, and the parent arrow and the
    // subdirectories by 24.
    const int nIndent = bLevel ? (int)lpDIS->itemID * kIndentStep : m_nCurLevel * kIndentStep + kIndentStep;
    if (bLevel)
        DrawGlyph(hDC, Glyph::kOpenFolder, m_crOpenFolder, rc.left + nIndent, rc.top);
    else if (strEntry == "[..]")
        DrawGlyph(hDC, Glyph::kParent, m_crParentArrow, rc.left + nIndent, rc.top);
    else
        DrawGlyph(hDC, Glyph::kClosedFolder, m_crClosedFolder, rc.left + nIndent, rc.top);

    const bool bGray = (lpDIS->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    // Gray wins over the selection's text colour, while the background still shows the selection.
    const COLORREF crOldText = ::SetTextColor(hDC, bGray ? ::GetSysColor(COLOR_GRAYTEXT) : crText);
    const COLORREF crOldBack = ::SetBkColor(hDC, crBack);
    const int nOldMode = ::SetBkMode(hDC, OPAQUE);
    // The item uses the dialog's font, or the one already selected if the dialog reports none. The
    // font belongs to the dialog, so it is selected out again below but not deleted.
    HFONT hFont = (HFONT)::SendMessageA(::GetParent(m_hWnd), WM_GETFONT, 0, 0);
    HGDIOBJ hOldFont = hFont ? ::SelectObject(hDC, hFont) : NULL;
    ::ExtTextOutA(hDC, rc.left + nIndent + kTextOffset, rc.top, ETO_CLIPPED, &rc, strEntry,
                  (UINT)strEntry.GetLength(), NULL);
    if (hOldFont)
        ::SelectObject(hDC, hOldFont);
    ::SetTextColor(hDC, crOldText);
    ::SetBkColor(hDC, crOldBack);
    ::SetBkMode(hDC, nOldMode);
    // The background fill has wiped out any earlier focus frame, so drawing it once here shows it
    // instead of erasing it.
    if (lpDIS->itemState & ODS_FOCUS)
        ::DrawFocusRect(hDC, &rc);
}

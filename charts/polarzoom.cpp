// The polar graph's mouse: a Shift-drag inside the circle draws a box in the
// grid's proportions and zooms the circle so that the box fills the grid;
// moves show the coordinates under the pointer.
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "charts/pgraph.h"
#include "framework/chartfont.h"
#include "framework/truncproduct.h"
#include "classlib/dcwindow.h"
#include "classlib/exceptions.h"
#include "classlib/gdi.h"
#include "ovgraphs.h"

BEGIN_MESSAGE_MAP(PGraph, BaseGrph)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
END_MESSAGE_MAP()

namespace {

// The image measures 5000 units on both sides whatever the window size, so 2500 units in a client
// 800 pixels wide are pixel 400.
const float kImageExtent = 5000.0f;
const int kPromptX = 6, kPromptY = 3;
// Trailing blanks, painted opaque, wipe the end of a longer prompt left from the previous move.
const char kPromptTail[] = "     ";
const float kPromptFontShare = 1.5f;
// The whole chart in image units, as repaint requests give it.
const RECT kWholeChart = {75, 75, 4925, 4925};

// Without a window both sides are zero; ToImage tests for that before it divides.
SIZE ClientSize(HWND hWnd)
{
    RECT rc = {};
    if (hWnd)
        ::GetClientRect(hWnd, &rc);
    return SIZE{rc.right, rc.bottom};
}

int ToPixels(int nUnits, int nClientSide)
{
    return OvTruncToInt(static_cast<float>(nUnits) * static_cast<float>(nClientSide) / kImageExtent);
}

int ToImage(int nPixels, int nClientSide)
{
    if (nClientSide <= 0)
        return 0;
    return OvTruncToInt(static_cast<float>(nPixels) * kImageExtent / static_cast<float>(nClientSide));
}

RECT RectToPixels(const RECT& rc, SIZE client)
{
    return RECT{ToPixels(rc.left, client.cx), ToPixels(rc.top, client.cy), ToPixels(rc.right, client.cx),
                ToPixels(rc.bottom, client.cy)};
}

bool InsideHalfOpen(const RECT& rc, POINT pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

int ClampToHalfOpen(int v, int nLow, int nHigh)
{
    if (v < nLow)
        return nLow;
    if (v >= nHigh)
        return nHigh - 1;
    return v;
}

// The corner moved back toward the anchor so that the box takes the grid's
// proportions (a = grid width / height), shortening its longer side.
POINT KeepProportions(POINT anchor, POINT corner, float a)
{
    const float dx = static_cast<float>(corner.x - anchor.x);
    const float dy = static_cast<float>(corner.y - anchor.y);
    // A flat box has no ratio, so q is 0 and the corner stays where it is.
    const float q = dy != 0.0f ? std::fabs(dx / dy) : 0.0f;
    // The box is too tall for its width, so y gives way: with a 2 and a drag of 100 by 100, q is 1
    // and the height becomes 50. The differences carry their sign, so this works in all four drag
    // directions.
    if (q < a) {
        if (a != 0.0f)
            corner.y -= OvTruncToInt(dy - (q / a) * dy);
    } else if (q != 0.0f) {
        // Too wide, so x gives way: with a 2 and a drag of 300 by 100, the width becomes 200.
        corner.x -= OvTruncToInt(dx - (a / q) * dx);
    }
    return corner;
}

} // namespace

void PGraph::OnLButtonDown(UINT nFlags, CPoint point)
{
    const RECT rcCircle = RectToPixels(m_rcPolar, ClientSize(m_hWnd));
    // A zoomed chart takes no second zoom until m_bZoomed is cleared, as Undo Zoom does. A press
    // that fails any of these tests goes to the base class.
    const bool bStartsZoom = !m_bZoomed && m_bAllowUserInterface && (nFlags & MK_SHIFT) && m_nZoomStyle != 0 &&
                             !m_bHistogram && !m_bActiveRandomPoints && InsideHalfOpen(rcCircle, point);
    if (!bStartsZoom) {
        RBaseEnt::OnLButtonDown(nFlags, point);
        return;
    }
    m_bDragging = TRUE;
    // Both corners start at the press point, so the first erase in OnMouseMove has an empty box to
    // work on.
    m_nDragStartX = m_nDragX = point.x;
    m_nDragStartY = m_nDragY = point.y;
    // Capture brings moves and the button release here even when the pointer has left the window.
    SetCapture();
}

// Inverting the same outline twice restores the pixels, so one call draws the box and the next
// erases it. The drag corners must therefore not change between the two. LineTo leaves out its end
// point, so each corner is inverted once by the side that starts there.
void PGraph::InvertZoomBox()
{
    CClientDC dc(m_hWndHost ? m_hWndHost : m_hWnd);
    if (!dc.GetSafeHdc())
        return;
    const int nOldRop = dc.SetROP2(R2_NOT);
    dc.MoveTo(m_nDragStartX, m_nDragStartY);
    dc.LineTo(m_nDragStartX, m_nDragY);
    dc.LineTo(m_nDragX, m_nDragY);
    dc.LineTo(m_nDragX, m_nDragStartY);
    dc.LineTo(m_nDragStartX, m_nDragStartY);
    dc.SetROP2(nOldRop);
}

void PGraph::DrawMousePrompt(CPoint point)
{
    char szText[256] = {};
    // The tail takes 6 bytes with its terminator, which leaves 251 for the text and its own: 250
    // characters plus 6 bytes fill the 256 exactly.
    const int nRoom = static_cast<int>(sizeof szText - sizeof kPromptTail + 1);
    if (!FormatCursorPosition(point, szText, nRoom) || !szText[0])
        return;
    szText[nRoom - 1] = '\0';
    // The text ends before the room kept for the blanks.
    const size_t nLength = std::strlen(szText);
    std::memcpy(szText + nLength, kPromptTail, sizeof kPromptTail);

    CClientDC dc(m_hWndHost ? m_hWndHost : m_hWnd);
    if (!dc.GetSafeHdc())
        return;
    CFont font;
    const OvFontPrecision precision = {OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY};
    try {
        // The height is two thirds of a menu bar's, so 21 pixels give 14. When the font cannot be
        // made the prompt is skipped, with dc still unchanged.
        OvCreateChartFont(font, OvTruncToInt(::GetSystemMetrics(SM_CYMENU) / kPromptFontShare), 0, 0, FW_NORMAL,
                          FALSE, FALSE, m_szActiveLabelFont, precision);
    } catch (const CException&) {
        return;
    }
    CFont* pOldFont = dc.SelectObject(&font);
    const int nOldMode = dc.SetBkMode(OPAQUE);
    const COLORREF crOldBk = dc.SetBkColor(m_dwCurrentDeskBackColor);
    const COLORREF crOldText = dc.SetTextColor(m_dwCurrentDeskForeColor);
    const UINT nOldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(kPromptX, kPromptY, szText, static_cast<int>(std::strlen(szText)));
    dc.SetTextAlign(nOldAlign);
    dc.SetTextColor(crOldText);
    dc.SetBkColor(crOldBk);
    dc.SetBkMode(nOldMode);
    // The old font goes back before the local one is destroyed, since GDI does not delete a font
    // that is selected.
    dc.SelectObject(pOldFont);
}

void PGraph::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bMousePrompt && m_nActiveGraphOrTable != OVDISP_TABLE)
        DrawMousePrompt(point);
    if (m_bDragging) {
        const SIZE client = ClientSize(m_hWnd);
        const RECT rcCircle = RectToPixels(m_rcPolar, client);
        const RECT rcGrid = RectToPixels(m_rcGrid, client);
        // The pointer is held inside the circle's rectangle first; KeepProportions then only
        // shortens the box, so the corner cannot leave it again.
        POINT corner = {ClampToHalfOpen(point.x, rcCircle.left, rcCircle.right),
                        ClampToHalfOpen(point.y, rcCircle.top, rcCircle.bottom)};
        const int nGridHeight = rcGrid.bottom - rcGrid.top;
        const float a = nGridHeight != 0 ? static_cast<float>(rcGrid.right - rcGrid.left) / nGridHeight : 0.0f;
        corner = KeepProportions(POINT{m_nDragStartX, m_nDragStartY}, corner, a);
        if (corner.x != m_nDragX || corner.y != m_nDragY) {
            // Erase with the old corner, store the new one, draw again: another order would leave
            // stray lines. An unchanged corner is skipped to avoid flicker.
            InvertZoomBox();
            m_nDragX = corner.x;
            m_nDragY = corner.y;
            InvertZoomBox();
        }
    }
    RBaseEnt::OnMouseMove(nFlags, point);
}

void PGraph::ApplyPolarZoom()
{
    const SIZE client = ClientSize(m_hWnd);
    const int nBoxLeft = std::min(m_nDragStartX, m_nDragX), nBoxTop = std::min(m_nDragStartY, m_nDragY);
    const int nBoxWidth = std::abs(m_nDragX - m_nDragStartX);
    // The box is stored in image units from the circle's rectangle, and below as shares of its
    // size, so neither depends on the window's pixels.
    m_nPolarZoomLeft = ToImage(nBoxLeft, client.cx) - m_rcPolar.left;
    m_nPolarZoomTop = ToImage(nBoxTop, client.cy) - m_rcPolar.top;
    const int nWidth = m_rcPolar.Width(), nHeight = m_rcPolar.Height();
    m_fPolarZoomLeft = nWidth != 0 ? static_cast<float>(m_nPolarZoomLeft) / nWidth : 0.0f;
    m_fPolarZoomTop = nHeight != 0 ? static_cast<float>(m_nPolarZoomTop) / nHeight : 0.0f;
    const RECT rcGrid = RectToPixels(m_rcGrid, client);
    const float fGridWidth = static_cast<float>(rcGrid.right - rcGrid.left);
    // Half of the growth beyond the present size: a grid 600 pixels wide and a box of 200 give a
    // factor of 3 and an expansion of 1.
    m_fPolarZoomExpansion = (fGridWidth / static_cast<float>(nBoxWidth) - 1.0f) / 2.0f;
    m_nZoomBottomAxis = m_nZoomTopAxis = 0;
    m_aZoomAxes.RemoveAll();
    m_aZoomAxes.Add(0);
    m_bZoomed = TRUE;
    m_bViewChanged = TRUE;
    // The zoom fields are set before the image is rebuilt, and the notification goes out last,
    // when the new view is in place.
    ResetImage(OVRI_TOTAL, 0, 0);
    if (m_hWndHost)
        RepaintImageRect(kWholeChart);
    else
        RepaintChart();
    SendNotification(OVN_ZOOMED);
}

void PGraph::OnLButtonUp(UINT, CPoint)
{
    if (m_bDragging) {
        InvertZoomBox();
        // Cleared before the capture is released, because the release sends WM_CAPTURECHANGED at
        // once; OnCaptureChanged would otherwise invert the box again and leave it on screen.
        m_bDragging = FALSE;
        ::ReleaseCapture();
        const SIZE client = ClientSize(m_hWnd);
        // The minimum is tested in image units: 80 pixels in a client 800 wide count as 500. A
        // smaller box ends the drag without a zoom.
        const int nBoxWidth = ToImage(std::abs(m_nDragStartX - m_nDragX), client.cx);
        const int nBoxHeight = ToImage(std::abs(m_nDragStartY - m_nDragY), client.cy);
        if (nBoxWidth >= m_nMinZoomWidth && nBoxHeight >= m_nMinZoomHeight)
            ApplyPolarZoom();
    }
    Default();
}

// Capture taken away mid-drag (another window, a dialog): the box goes and
// the drag ends without zooming.
LRESULT PGraph::OnCaptureChanged(WPARAM, LPARAM lParam)
{
    // lParam names the window gaining the capture, so a change to this same window does not end
    // the drag.
    if (m_bDragging && reinterpret_cast<HWND>(lParam) != m_hWnd) {
        InvertZoomBox();
        m_bDragging = FALSE;
    }
    return Default();
}

// WM_PAINT of the chart window: pending work under automatic refresh, the
// screen image scaled to the client area (directly or through the bitmap
// cache), the focus frame and the data cursor of the graph kinds.
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"
#include "classlib/gdi.h"
#include "classlib/exceptions.h"
#include "ovgraphs.h"

namespace {

BOOL DrawsCursorOnPaint(const RBaseEnt& chart)
{
    return chart.m_nCursorMode != 0 &&
           (chart.m_nObjectType == OV_KIND_GRAPH || chart.m_nObjectType == OV_KIND_SGRAPH);
}

// A new cache bitmap starts white, not with whatever its memory held (image
// units: the context maps them).
void ClearNewCache(const RBaseEnt& chart)
{
    ::PatBlt(chart.m_hMemDC, 0, 0, chart.m_nImageWidth, chart.m_nImageHeight, WHITENESS);
}

// The cache holds the image at client size; it is redrawn when a rebuild has
// marked it dirty, and when it is new.
void PaintFromCache(RBaseEnt& chart, CDC& dc, int nWidth, int nHeight, BOOL bNewBitmap)
{
    const HDC hMemDC = chart.m_hMemDC;
    const HGDIOBJ hOldBitmap = ::SelectObject(hMemDC, chart.m_hMemBitmap);
    ::SetWindowExtEx(hMemDC, chart.m_nImageWidth, chart.m_nImageHeight, NULL);
    ::SetViewportExtEx(hMemDC, nWidth, nHeight, NULL);
    if (bNewBitmap)
        ClearNewCache(chart);
    if ((chart.m_bBitmapDirty || bNewBitmap) && chart.m_hImage)
        ::PlayMetaFile(hMemDC, chart.m_hImage);
    ::StretchBlt(dc.m_hDC, 0, 0, nWidth, nHeight, hMemDC, 0, 0, chart.m_nImageWidth,
                 chart.m_nImageHeight, SRCCOPY);
    ::SelectObject(hMemDC, hOldBitmap);
    chart.m_bBitmapDirty = FALSE;
}

// The image's own records set the window origin and extents, so mapping the
// viewport onto the client area makes it fill the window.
void PaintDirect(RBaseEnt& chart, CDC& dc, int nWidth, int nHeight)
{
    const int nOldMapMode = dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(nWidth, nHeight);
    if (chart.m_hImage)
        dc.PlayMetaFile(chart.m_hImage);
    else
        chart.DrawPlaceholder(dc);
    dc.SetMapMode(nOldMapMode);
}

// Drawn inverted, so that drawing it again removes it.
void DrawFocusFrame(CDC& dc, const RECT& rc)
{
    const int nOldRop = dc.SetROP2(R2_NOT);
    const int nOldMapMode = dc.SetMapMode(MM_TEXT);
    const POINT aFrame[] = {
        {rc.left, rc.top},
        {rc.right - 1, rc.top},
        {rc.right - 1, rc.bottom - 1},
        {rc.left, rc.bottom - 1},
        {rc.left, rc.top},
    };
    dc.Polyline(aFrame, (int)(sizeof aFrame / sizeof aFrame[0]));
    dc.SetMapMode(nOldMapMode);
    dc.SetROP2(nOldRop);
}

// Makes the bitmap cache when it is missing or stale; TRUE when a new
// bitmap was made.
BOOL PrepareCache(RBaseEnt& chart)
{
    if (chart.m_hMemBitmap && !chart.m_bBitmapDirty)
        return FALSE;
    const HBITMAP hBefore = chart.m_hMemBitmap;
    OVallocateindmemory(chart.m_hWnd);
    return chart.m_hMemBitmap != NULL && chart.m_hMemBitmap != hBefore;
}

} // namespace

void RBaseEnt::PerformPendingRefresh()
{
    if (!m_bAutoRefresh)
        return;
    if (m_bReinitializePending) {
        DebugOutput(OVDBG_FORCINGBOTH);
        Reinitialize();
        ResetImage(OVRI_TOTAL, 0, 0);
    }
    if (m_bResetImagePending) {
        DebugOutput(OVDBG_FORCINGRESETIMAGE);
        ResetImage(OVRI_TOTAL, 0, 0);
    }
}

void RBaseEnt::OnPaint()
{
    PerformPendingRefresh();
    RECT rcClient = {};
    GetClientRect(&rcClient);
    const int nWidth = rcClient.right;
    const int nHeight = rcClient.bottom;

    try {
        CPaintDC dc(this);
        BOOL bNewBitmap = FALSE;
        if (m_bCacheBitmap)
            bNewBitmap = PrepareCache(*this);
        if (m_bCacheBitmap && m_hMemDC && m_hMemBitmap)
            PaintFromCache(*this, dc, nWidth, nHeight, bNewBitmap);
        else
            PaintDirect(*this, dc, nWidth, nHeight);
        if (m_bHasFocus && m_bFocusFrame)
            DrawFocusFrame(dc, rcClient);
        if (DrawsCursorOnPaint(*this))
            DrawCursor(dc.m_hDC, 0);
    } catch (const CException&) {
        // No paint context: nothing is drawn, but the update region is
        // validated, or WM_PAINT would come back at once without end.
        ValidateRect(NULL);
    }
}

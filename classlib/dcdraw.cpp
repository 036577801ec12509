// CDC: drawing on the output context (lines, shapes, rectangles, blits,
// metafiles) and the printer's document calls.
#include "classlib/dc.h"

// The null context, null array and count tests come first, so a bad call gives FALSE without
// reaching the system. A count of 1 passes the test here; whether it is enough for a line is left
// to the system call.
BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return m_hDC && lpPoints && nCount > 0 ? ::Polyline(m_hDC, lpPoints, nCount) : FALSE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return m_hDC ? ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4) : FALSE;
}

// Unlike Polyline, the system joins the last point back to the first and fills the inside with the
// current brush, so callers need not repeat the starting point.
BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    return m_hDC && lpPoints && nCount > 0 ? ::Polygon(m_hDC, lpPoints, nCount) : FALSE;
}

// nCount is the number of polygons, not of points. lpPoints holds the points of all polygons one
// after another and lpPolyCounts says how many belong to each: counts {3, 4} with nCount 2 read 7
// points. That total is not checked here, so the caller must supply enough points.
BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
{
    if (!m_hDC || !lpPoints || !lpPolyCounts || nCount <= 0)
        return FALSE;
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    return m_hDC ? ::Rectangle(m_hDC, x1, y1, x2, y2) : FALSE;
}

// Only the rectangle pointer is tested here; the four-int overload tests the context.
BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect ? Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return m_hDC ? ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3) : FALSE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    return m_hDC ? ::Ellipse(m_hDC, x1, y1, x2, y2) : FALSE;
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect ? Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return m_hDC ? ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4) : FALSE;
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return m_hDC ? ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4) : FALSE;
}

// The brush's handle is tested as well as its pointer, because a CBrush object can exist without a
// GDI brush in it. Nothing is returned, so a skipped fill is silent.
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (m_hDC && lpRect && pBrush && pBrush->m_hObject)
        ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->m_hObject));
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (m_hDC && lpRect && pBrush && pBrush->m_hObject)
        ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->m_hObject));
}

// Inverting the same rectangle twice restores the pixels, so callers can use a second call as the
// undo.
void CDC::InvertRect(LPCRECT lpRect)
{
    if (m_hDC && lpRect)
        ::InvertRect(m_hDC, lpRect);
}

// The focus rectangle is drawn with XOR: a second call with the same rectangle removes it, and
// drawing and erasing must therefore stay paired.
void CDC::DrawFocusRect(LPCRECT lpRect)
{
    if (m_hDC && lpRect)
        ::DrawFocusRect(m_hDC, lpRect);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return m_hDC ? ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop) : FALSE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop)
{
    if (!m_hDC)
        return FALSE;
    // A null pSrcDC is passed on as a null source handle instead of being refused, since raster
    // operations such as BLACKNESS or PATCOPY use no source.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : NULL, xSrc, ySrc,
                    dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    if (!m_hDC)
        return FALSE;
    // Source and destination sizes are separate, and a null source is let through as in BitBlt.
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : NULL, xSrc, ySrc,
                        nSrcWidth, nSrcHeight, dwRop);
}

// CLR_INVALID is also what the system returns on failure, for example for a point outside the
// clipping region, so callers have one value to test.
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    return m_hDC ? ::SetPixel(m_hDC, x, y, crColor) : CLR_INVALID;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return m_hDC ? ::GetPixel(m_hDC, x, y) : CLR_INVALID;
}

BOOL CDC::PlayMetaFile(HMETAFILE hMF)
{
    return m_hDC && hMF ? ::PlayMetaFile(m_hDC, hMF) : FALSE;
}

// --- printing --------------------------------------------------------------

int CDC::StartDoc(const DOCINFOA* lpDocInfo)
{
    // SP_ERROR is negative and a started job gives a positive id, so callers should test for a
    // result above zero. The calls then run StartDoc, StartPage and EndPage for each page, and
    // EndDoc or AbortDoc last.
    return m_hDC && lpDocInfo ? ::StartDocA(m_hDC, lpDocInfo) : SP_ERROR;
}

int CDC::StartPage()
{
    return m_hDC ? ::StartPage(m_hDC) : SP_ERROR;
}

int CDC::EndPage()
{
    return m_hDC ? ::EndPage(m_hDC) : SP_ERROR;
}

int CDC::EndDoc()
{
    return m_hDC ? ::EndDoc(m_hDC) : SP_ERROR;
}

int CDC::AbortDoc()
{
    return m_hDC ? ::AbortDoc(m_hDC) : SP_ERROR;
}

int CDC::SetAbortProc(ABORTPROC lpfn)
{
    return m_hDC ? ::SetAbortProc(m_hDC, lpfn) : SP_ERROR;
}

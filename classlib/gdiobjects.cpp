// Creation and queries of pens, brushes, bitmaps, regions and palettes.
#include "classlib/gdiobject.h"
#include "classlib/app.h"
#include "classlib/dc.h"

// --- pens ------------------------------------------------------------------

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // A constructor has no result to report with, so the handle goes to AttachOrThrow; the Create
    // methods hand theirs to AttachNew and return its BOOL.
    AttachOrThrow(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // The leading :: is needed here and in the methods below: inside the class the plain name
    // finds the member, not the GDI function.
    return AttachNew(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* pLogPen)
{
    return pLogPen ? AttachNew(::CreatePenIndirect(pLogPen)) : FALSE;
}

int CPen::GetLogPen(LOGPEN* pLogPen) const
{
    return GetObject(sizeof(LOGPEN), pLogPen);
}

// --- brushes ---------------------------------------------------------------

CBrush::CBrush(COLORREF crColor)
{
    AttachOrThrow(::CreateSolidBrush(crColor));
}

CBrush::CBrush(int nIndex, COLORREF crColor)
{
    AttachOrThrow(::CreateHatchBrush(nIndex, crColor));
}

CBrush::CBrush(CBitmap* pBitmap)
{
    // A null pBitmap becomes a null handle, so it takes the same path through AttachOrThrow as a
    // brush GDI could not make.
    AttachOrThrow(pBitmap ? ::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->m_hObject)) : NULL);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return AttachNew(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    return AttachNew(::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    if (!pBitmap || !pBitmap->m_hObject)
        return FALSE;
    return AttachNew(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->m_hObject)));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* pLogBrush)
{
    return pLogBrush ? AttachNew(::CreateBrushIndirect(pLogBrush)) : FALSE;
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const
{
    return GetObject(sizeof(LOGBRUSH), pLogBrush);
}

// --- bitmaps ---------------------------------------------------------------

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
                           const void* lpBits)
{
    return AttachNew(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    if (!pDC || !pDC->m_hDC)
        return FALSE;
    // The bitmap takes the colour format of what is selected in pDC: a fresh memory context holds
    // a monochrome bitmap and so yields a monochrome one.
    return AttachNew(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(AfxGetResourceHandle(), nIDResource);
}

BOOL CBitmap::LoadBitmap(HINSTANCE hInstance, UINT nIDResource)
{
    // MAKEINTRESOURCEA keeps only the low 16 bits of the id, so 65537 would load resource 1.
    return AttachNew(::LoadBitmapA(hInstance, MAKEINTRESOURCEA(nIDResource)));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

// --- regions ---------------------------------------------------------------

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges lie outside the region: (0, 0, 10, 10) contains the point (9, 9)
    // but not (10, 10).
    return AttachNew(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    return lpRect ? AttachNew(::CreateRectRgnIndirect(lpRect)) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return AttachNew(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode)
{
    if (!lpPoints || nCount <= 0)
        return FALSE;
    return AttachNew(::CreatePolygonRgn(lpPoints, nCount, nPolyFillMode));
}

// The result replaces the contents of this region, which must therefore exist beforehand;
// CreateRectRgn(0, 0, 0, 0) is enough.
int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode)
{
    if (!m_hObject || !pRgn1 || !pRgn1->m_hObject)
        return ERROR;
    HRGN hRgn2 = pRgn2 ? static_cast<HRGN>(pRgn2->m_hObject) : NULL;
    // RGN_COPY reads the first source alone, so pRgn2 may be null for it; the other modes need
    // both.
    if (!hRgn2 && nCombineMode != RGN_COPY)
        return ERROR;
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(pRgn1->m_hObject),
                        hRgn2, nCombineMode);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return m_hObject ? ::PtInRegion(static_cast<HRGN>(m_hObject), x, y) : FALSE;
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    // ERROR is 0, while an empty region gives NULLREGION, so callers can tell a missing region
    // from an empty one.
    return m_hObject && lpRect ? ::GetRgnBox(static_cast<HRGN>(m_hObject), lpRect) : ERROR;
}

// --- palettes --------------------------------------------------------------

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette)
{
    return lpLogPalette ? AttachNew(::CreatePalette(lpLogPalette)) : FALSE;
}

int CPalette::GetEntryCount() const
{
    WORD nEntries = 0;
    // For a palette GetObject fills in just a 16-bit entry count, not the entries; a zero result
    // means failure and counts as no entries.
    return GetObject(sizeof(nEntries), &nEntries) ? nEntries : 0;
}

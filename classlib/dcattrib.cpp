// CDC: drawing attributes, mapping, current position and clipping, applied
// and read by the attribute rule of dc.h.
#include "classlib/dc.h"

namespace {

// Applies a change to the output context and, when it differs, to the
// attribute context; the attribute context's answer wins.
template <class F>
auto ChangeBoth(HDC hOutput, HDC hAttrib, F change) -> decltype(change(HDC()))
{
    // This value stands when there is neither context: 0 for numbers, which for a colour is also
    // black.
    decltype(change(HDC())) result{};
    // A shared handle must be changed once only, as a second call would answer with the value just
    // set. Changing OPAQUE to TRANSPARENT twice would return TRANSPARENT as the previous mode
    // instead of OPAQUE.
    if (hOutput && hOutput != hAttrib)
        result = change(hOutput);
    if (hAttrib)
        result = change(hAttrib);
    return result;
}

// Reads a value from the attribute context; 0 without one.
template <class F>
auto Query(HDC hAttrib, F query) -> decltype(query(HDC()))
{
    return hAttrib ? query(hAttrib) : decltype(query(HDC())){};
}

} // namespace

// --- mapping ---------------------------------------------------------------

template <class F>
static auto ChangeMapping(const CDC& dc, bool bAttrib, F change) -> decltype(change(HDC()))
{
    // Passing NULL as the attribute context leaves that one's mapping alone and makes the output's
    // previous value the answer. The flag comes from the members because MapsAttribDC is protected
    // and out of reach of a free function.
    return bAttrib ? ChangeBoth(dc.m_hDC, dc.m_hAttribDC, change)
                   : ChangeBoth(dc.m_hDC, NULL, change);
}

int CDC::SetMapMode(int nMapMode)
{
    return ChangeMapping(*this, MapsAttribDC(),
                         [=](HDC h) { return ::SetMapMode(h, nMapMode); });
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return ChangeMapping(*this, MapsAttribDC(), [=](HDC h) {
        // Zeroed first, so that a failing call answers (0, 0) rather than stack contents.
        POINT pt = {};
        ::SetWindowOrgEx(h, x, y, &pt);
        return CPoint(pt);
    });
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    // GDI ignores extents in the fixed mapping modes, so SetMapMode has to come first; for
    // MM_ISOTROPIC the window extent also goes before the viewport extent.
    return ChangeMapping(*this, MapsAttribDC(), [=](HDC h) {
        SIZE sz = {};
        ::SetWindowExtEx(h, cx, cy, &sz);
        return CSize(sz);
    });
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return ChangeMapping(*this, MapsAttribDC(), [=](HDC h) {
        POINT pt = {};
        ::SetViewportOrgEx(h, x, y, &pt);
        return CPoint(pt);
    });
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return ChangeMapping(*this, MapsAttribDC(), [=](HDC h) {
        SIZE sz = {};
        ::SetViewportExtEx(h, cx, cy, &sz);
        return CSize(sz);
    });
}

int CDC::GetMapMode() const
{
    // Where MapsAttribDC is false the setter changed only the output context, so this need not
    // report the mode last set.
    return Query(m_hAttribDC, [](HDC h) { return ::GetMapMode(h); });
}

CPoint CDC::GetWindowOrg() const
{
    return Query(m_hAttribDC, [](HDC h) {
        POINT pt = {};
        ::GetWindowOrgEx(h, &pt);
        return CPoint(pt);
    });
}

CSize CDC::GetWindowExt() const
{
    return Query(m_hAttribDC, [](HDC h) {
        SIZE sz = {};
        ::GetWindowExtEx(h, &sz);
        return CSize(sz);
    });
}

CPoint CDC::GetViewportOrg() const
{
    return Query(m_hAttribDC, [](HDC h) {
        POINT pt = {};
        ::GetViewportOrgEx(h, &pt);
        return CPoint(pt);
    });
}

CSize CDC::GetViewportExt() const
{
    return Query(m_hAttribDC, [](HDC h) {
        SIZE sz = {};
        ::GetViewportExtEx(h, &sz);
        return CSize(sz);
    });
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    // The points are converted in place; without an attribute context they keep their logical
    // values and the caller is not told.
    if (m_hAttribDC && lpPoints && nCount > 0)
        ::LPtoDP(m_hAttribDC, lpPoints, nCount);
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    // A RECT is laid out as two POINTs: {10, 20, 110, 70} is converted as (10, 20) and (110, 70).
    // A null rectangle gives count 0, which the other overload ignores. The result is not
    // normalised: with a y axis pointing up, top and bottom can change order.
    LPtoDP(reinterpret_cast<LPPOINT>(lpRect), lpRect ? 2 : 0);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    if (m_hAttribDC && lpPoints && nCount > 0)
        ::DPtoLP(m_hAttribDC, lpPoints, nCount);
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    DPtoLP(reinterpret_cast<LPPOINT>(lpRect), lpRect ? 2 : 0);
}

// --- drawing attributes ----------------------------------------------------

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ChangeBoth(m_hDC, m_hAttribDC, [=](HDC h) { return ::SetTextColor(h, crColor); });
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return ChangeBoth(m_hDC, m_hAttribDC, [=](HDC h) { return ::SetBkColor(h, crColor); });
}

int CDC::SetBkMode(int nBkMode)
{
    return ChangeBoth(m_hDC, m_hAttribDC, [=](HDC h) { return ::SetBkMode(h, nBkMode); });
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return ChangeBoth(m_hDC, m_hAttribDC, [=](HDC h) { return ::SetTextAlign(h, nFlags); });
}

int CDC::SetROP2(int nDrawMode)
{
    return ChangeBoth(m_hDC, m_hAttribDC, [=](HDC h) { return ::SetROP2(h, nDrawMode); });
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    return ChangeBoth(m_hDC, m_hAttribDC,
                      [=](HDC h) { return ::SetPolyFillMode(h, nPolyFillMode); });
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return ChangeBoth(m_hDC, m_hAttribDC,
                      [=](HDC h) { return ::SetStretchBltMode(h, nStretchMode); });
}

COLORREF CDC::GetTextColor() const
{
    return Query(m_hAttribDC, [](HDC h) { return ::GetTextColor(h); });
}

COLORREF CDC::GetBkColor() const
{
    return Query(m_hAttribDC, [](HDC h) { return ::GetBkColor(h); });
}

int CDC::GetBkMode() const
{
    return Query(m_hAttribDC, [](HDC h) { return ::GetBkMode(h); });
}

UINT CDC::GetTextAlign() const
{
    return Query(m_hAttribDC, [](HDC h) { return ::GetTextAlign(h); });
}

int CDC::GetROP2() const
{
    return Query(m_hAttribDC, [](HDC h) { return ::GetROP2(h); });
}

int CDC::GetPolyFillMode() const
{
    return Query(m_hAttribDC, [](HDC h) { return ::GetPolyFillMode(h); });
}

// --- current position ------------------------------------------------------

CPoint CDC::MoveTo(int x, int y)
{
    // Both contexts move, so that GetCurrentPosition, which reads the attribute context, agrees
    // with where the next LineTo starts.
    return ChangeBoth(m_hDC, m_hAttribDC, [=](HDC h) {
        POINT pt = {};
        ::MoveToEx(h, x, y, &pt);
        return CPoint(pt);
    });
}

BOOL CDC::LineTo(int x, int y)
{
    // The attribute context follows the current position without drawing.
    if (m_hAttribDC && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, NULL);
    // The result is the output context's alone; without one the answer is FALSE even though the
    // attribute context has moved.
    return m_hDC ? ::LineTo(m_hDC, x, y) : FALSE;
}

CPoint CDC::GetCurrentPosition() const
{
    return Query(m_hAttribDC, [](HDC h) {
        POINT pt = {};
        ::GetCurrentPositionEx(h, &pt);
        return CPoint(pt);
    });
}

// --- clipping --------------------------------------------------------------

int CDC::SelectClip(HRGN hRgn)
{
    // ::SelectClipRgn works on a copy, so one region serves both contexts and stays the caller's.
    // A NULL region removes the clipping.
    return ChangeBoth(m_hDC, m_hAttribDC, [=](HDC h) { return ::SelectClipRgn(h, hRgn); });
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    // Unlike SelectObject(CRgn*), a null pointer is accepted and clears the clipping.
    return SelectClip(pRgn ? static_cast<HRGN>(pRgn->m_hObject) : NULL);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    // The clip region can only shrink: (0, 0, 100, 100) followed by (50, 50, 200, 200) leaves (50,
    // 50, 100, 100). The coordinates are logical, so each context applies its own mapping.
    return ChangeBoth(m_hDC, m_hAttribDC,
                      [=](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return lpRect ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom)
                  : ERROR;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    if (!lpRect)
        return ERROR;
    // Without an attribute context this gives 0, which is ERROR, and the rectangle is left as it
    // was.
    return Query(m_hAttribDC, [=](HDC h) { return ::GetClipBox(h, lpRect); });
}

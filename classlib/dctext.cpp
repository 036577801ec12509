// CDC: text output on the output context and text measurement on the
// attribute context (or, for the "output" forms, on the output context).
#include "classlib/dc.h"
#include <climits>

namespace {

// A count of 0 is valid but a null pointer is not, even with count 0. The -1 form of DrawText does
// not pass this test, which is why DrawText makes its own.
bool ValidText(LPCSTR lpszString, int nCount)
{
    return lpszString && nCount >= 0;
}

CSize ExtentOn(HDC hDC, LPCSTR lpszString, int nCount)
{
    // Starts as zero, so a null context or invalid text gives an empty size (0, 0) and not stray
    // values.
    SIZE sz = {};
    if (hDC && ValidText(lpszString, nCount))
        ::GetTextExtentPoint32A(hDC, lpszString, nCount, &sz);
    return CSize(sz);
}

// On FALSE from the tests here the caller's structure is left untouched, so the result must be
// checked before it is read.
BOOL MetricsOn(HDC hDC, LPTEXTMETRICA lpMetrics)
{
    return hDC && lpMetrics ? ::GetTextMetricsA(hDC, lpMetrics) : FALSE;
}

} // namespace

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount)
{
    if (!m_hDC || !ValidText(lpszString, nCount))
        return FALSE;
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString,
                     UINT nCount, const INT* lpDxWidths)
{
    // A null string is allowed when nCount is 0, so a call can use the options and rectangle
    // alone, for example to fill with ETO_OPAQUE. Counts above INT_MAX are refused because the
    // system cannot take them as a length.
    if (!m_hDC || (nCount > 0 && !lpszString) || nCount > INT_MAX)
        return FALSE;
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    // -1 counts up to the terminator, as for ::DrawText.
    if (!m_hDC || !lpszString || !lpRect || nCount < -1)
        return 0;
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

// Measures on the attribute context, which can differ from the one drawn on. Use
// GetOutputTextExtent when the size must match the output device.
CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    return ExtentOn(m_hAttribDC, lpszString, nCount);
}

CSize CDC::GetOutputTextExtent(LPCSTR lpszString, int nCount) const
{
    return ExtentOn(m_hDC, lpszString, nCount);
}

BOOL CDC::GetTextMetrics(LPTEXTMETRICA lpMetrics) const
{
    return MetricsOn(m_hAttribDC, lpMetrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRICA lpMetrics) const
{
    return MetricsOn(m_hDC, lpMetrics);
}

// nCount is the buffer size in characters, with room for the terminator, so 0 or less is refused
// before the system writes anything.
int CDC::GetTextFace(int nCount, LPSTR lpszFacename) const
{
    if (!m_hAttribDC || !lpszFacename || nCount <= 0)
        return 0;
    return ::GetTextFaceA(m_hAttribDC, nCount, lpszFacename);
}

// Data labels: their font, the rectangles already taken in the image and the
// choice of a free place beside a point, and the text of a label.
#include <cstdio>
#include <cstring>
#include "plotting/plotprimitives.h"
#include "plotting/plotvariants.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"

namespace {

// The data-label font per base text size.
const float kDataLabelShare = 0.85f;
// Far beyond the image on every side: the bands around the grid.
const int kBandNear = -5000;
const int kBandFar = 10000;
// Characters of each number of a value label.
const int kMaxNumberText = 15;
const char kValueSeparator[] = ", ";

bool Overlaps(const RECT& a, const RECT& b)
{
    RECT rcCommon;
    return ::IntersectRect(&rcCommon, &a, &b) != FALSE;
}

bool IsFree(const CRectArray& aTaken, const RECT& rc)
{
    for (int i = 0; i < aTaken.GetSize(); ++i) {
        RECT rcTaken;
        aTaken.GetAt(i, &rcTaken);
        if (Overlaps(rcTaken, rc))
            return false;
    }
    return true;
}

// "%." + one digit + "f" is the only form the number format takes; anything
// else is not used as a format.
bool IsNumberFormat(LPCSTR lpszFormat)
{
    return lpszFormat && std::strlen(lpszFormat) == 4 && lpszFormat[0] == '%' &&
           lpszFormat[1] == '.' && lpszFormat[2] >= '0' && lpszFormat[2] <= '9' &&
           lpszFormat[3] == 'f';
}

void FormatNumber(LPCSTR lpszFormat, double dValue, char (&szText)[kMaxNumberText + 1])
{
    char szFull[64];
    std::snprintf(szFull, sizeof szFull, IsNumberFormat(lpszFormat) ? lpszFormat : "%.1f", dValue);
    std::snprintf(szText, sizeof szText, "%s", szFull);
}

} // namespace

void BaseGrph::SelectDataLabelFont(int* pnHeight, int* pnWidth, CDC* pDC, CFont& font)
{
    *pnHeight = OvTruncProduct(m_nTextHeight, kDataLabelShare);
    *pnWidth = OvTruncProduct(m_nTextWidth, kDataLabelShare);
    font.DeleteObject();
    if (!font.CreateFont(*pnHeight, *pnWidth, 0, 0, m_nLabelWeight, (BYTE)(m_bActiveLabelItalic != 0),
                         (BYTE)(m_bActiveLabelUnderline != 0), 0, 0, 0, 0, 0, 0x10,
                         m_szActiveLabelFont))
        AfxThrowResourceException();
    if (!pDC)
        return;
    try {
        pDC->SelectObject(&font);
    } catch (const CException&) {
        // The font may have gone in before the failure: out again, so that
        // the caller can delete it.
        pDC->SelectObject(::GetStockObject(SYSTEM_FONT));
        throw;
    }
    pDC->SetTextColor(m_dwCurrentGraphForeColor);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
}

void BaseGrph::ResetLabelRects()
{
    const RECT& g = m_rcGrid;
    m_aLabelRects.RemoveAll();
    m_aLabelRects.Add(kBandNear, kBandNear, g.left, kBandFar);
    m_aLabelRects.Add(g.right, kBandNear, kBandFar, kBandFar);
    m_aLabelRects.Add(kBandNear, kBandNear, kBandFar, g.top);
    m_aLabelRects.Add(kBandNear, g.bottom, kBandFar, kBandFar);
}

void BaseGrph::PlaceLabelRect(int nTextHeight, RECT* pRect, int x, int y, int nGapX, int nGapY,
                              int nTextWidth)
{
    const LONG nRightLeft = x + nGapX, nRightRight = x + nGapX + nTextWidth;
    const LONG nLeftLeft = x - nGapX - nTextWidth, nLeftRight = x - nGapX;
    const LONG nAboveTop = y - nGapY - nTextHeight, nAboveBottom = y - nGapY;
    const LONG nBelowTop = y + nGapY, nBelowBottom = y + nGapY + nTextHeight;
    // Above right, above left, below left, below right; the last one stays.
    const RECT aCandidates[] = {
        {nRightLeft, nAboveTop, nRightRight, nAboveBottom},
        {nLeftLeft, nAboveTop, nLeftRight, nAboveBottom},
        {nLeftLeft, nBelowTop, nLeftRight, nBelowBottom},
        {nRightLeft, nBelowTop, nRightRight, nBelowBottom},
    };
    const int nLast = (int)(sizeof aCandidates / sizeof aCandidates[0]) - 1;
    int nChosen = 0;
    while (nChosen < nLast && !IsFree(m_aLabelRects, aCandidates[nChosen]))
        ++nChosen;
    const RECT& rc = aCandidates[nChosen];
    m_aLabelRects.Add(rc.left, rc.top, rc.right, rc.bottom);
    if (pRect)
        *pRect = rc;
}

void OvDataLabelText(BaseGrph& g, double X, double Y, int nPoint, int nDataIndex, char* pszText,
                     int nSize)
{
    if (!pszText || nSize <= 0)
        return;
    pszText[0] = '\0';
    switch (g.m_nDataLabelSource) {
    case OVDATALABEL_VALUES: {
        char szX[kMaxNumberText + 1], szY[kMaxNumberText + 1];
        FormatNumber(g.m_szNumberFormat, X, szX);
        FormatNumber(g.m_szNumberFormat, Y, szY);
        std::snprintf(pszText, nSize, "%s%s%s", szX, kValueSeparator, szY);
        break;
    }
    case OVDATALABEL_POINTLABELS:
        std::snprintf(pszText, nSize, "%s", g.m_aPointLabels.GetLabelText(nPoint));
        break;
    case OVDATALABEL_TEXTS:
        std::snprintf(pszText, nSize, "%s", g.m_aDataLabels.GetLabelText(nDataIndex));
        break;
    default:
        break;
    }
}

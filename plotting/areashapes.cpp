// The polygon block of the area plotters, the dots over their data points and
// the symbols along their edges.
#include "plotting/areashapes.h"
#include "framework/drawselection.h"

// Builds the outlines of the area bands and draws the dots and symbols that go on them. Allocate
// comes first and gives each band a stretch of equal length in one point array. AddPoint then
// fills a band in order and Close ends it, after which Shadow can copy the finished outline with
// an offset. The two drawing functions work on plain point arrays and leave the symbol spacing to
// the caller's spacer.
void OvAreaPolygons::Allocate(int nBands, int nShownPoints)
{
    // Two extra places hold the base points, so 10 shown points give a stride of 12.
    const long long nStride = static_cast<long long>(nShownPoints < 0 ? 0 : nShownPoints) + 2;
    const long long nTotal = nStride * (nBands < 0 ? 0 : nBands);
    if (nTotal > INT_MAX)
        AfxThrowMemoryException();
    m_nStride = static_cast<int>(nStride);
    m_aPoints.SetSize(static_cast<int>(nTotal));
    m_aCounts.SetSize(nBands < 0 ? 0 : nBands);
    m_aShadow.SetSize(m_nStride);
}

void OvAreaPolygons::AddPoint(int k, POINT pt, int nBase)
{
    int& nCount = m_aCounts.ElementAt(k);
    POINT* pBand = m_aPoints.GetData() + Start(k);
    if (nCount == 0)
        pBand[nCount++] = POINT{pt.x, nBase};
    // The last place stays free for Close; points beyond the allocated number are dropped.
    if (nCount < m_nStride - 1)
        pBand[nCount++] = pt;
}

void OvAreaPolygons::Close(int k, int nBase)
{
    int& nCount = m_aCounts.ElementAt(k);
    // An empty band stays empty, and a full one is not written past its stride.
    if (nCount == 0 || nCount >= m_nStride)
        return;
    POINT* pBand = m_aPoints.GetData() + Start(k);
    pBand[nCount] = POINT{pBand[nCount - 1].x, nBase};
    ++nCount;
}

const POINT* OvAreaPolygons::Shadow(int k, int dx, int dy)
{
    const POINT* pBand = Polygon(k);
    const int nCount = Count(k);
    POINT* pShadow = m_aShadow.GetData();
    for (int i = 0; i < nCount; ++i) {
        const bool bBase = i == 0 || i == nCount - 1;
        pShadow[i] = POINT{pBand[i].x + dx, pBand[i].y + (bBase ? 0 : dy)};
    }
    return pShadow;
}

void OvMarkAreaPoints(CDC& dc, const POINT* pPoints, int nCount, COLORREF crPen, int sx, int sy)
{
    CPen pen(PS_SOLID, 1, crPen);
    CBrush brush(RGB(0, 0, 0));
    CDrawSelection selection(dc);
    selection.Select(pen);
    selection.Select(brush);
    for (int i = 0; i < nCount; ++i) {
        const POINT& pt = pPoints[i];
        dc.Ellipse(pt.x - sx + 1, pt.y - sy + 1, pt.x + sx + 1, pt.y + sy + 1);
    }
}

void OvEdgeSymbols(BaseGrph& g, CDC& dc, const POINT* pPoints, int nCount, int nMarker, int hw, int hh,
                   OvSymbolSpacer& spacer, CPen* pLinePen, CPen& symbolPen)
{
    spacer.Reset();
    if (nCount <= 0)
        return;
    if (pLinePen) {
        dc.SelectObject(pLinePen);
        dc.MoveTo(pPoints[0]);
    }
    for (int i = 1; i < nCount; ++i) {
        const POINT q = pPoints[i - 1];
        const POINT c = pPoints[i];
        if (pLinePen)
            dc.LineTo(c);
        POINT m = {(q.x + c.x) / 2, (q.y + c.y) / 2};
        if (!spacer.Admits(m))
            continue;
        // Beside a steep edge the symbol moves sideways, off the line.
        const float fSlope = c.x == q.x ? 0.0f
                                        : static_cast<float>(c.y - q.y) / static_cast<float>(c.x - q.x);
        // Points (0,100) and (10,80) give slope -2 and midpoint (5,90), whose x grows by the text
        // width. A vertical edge counts as slope 0.
        if (fSlope < -1.0f)
            m.x += g.m_nTextWidth;
        else if (fSlope > 1.0f)
            m.x -= g.m_nTextWidth;
        m.y += 2 * hh;
        dc.SelectObject(&symbolPen);
        g.DrawPointMarker(nMarker, &dc, m.x, m.y, hw, hh);
        if (pLinePen) {
            // Otherwise the next LineTo would use the symbol pen.
            dc.SelectObject(pLinePen);
            dc.MoveTo(c);
        }
        spacer.Take(m);
    }
}

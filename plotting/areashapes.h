// What the plain and the stacked area plotters share: the polygons of all
// bands in one block, their data shadows, the Mark Data Points dots and the
// Monochrome + Symbols symbols along the upper edges.
#pragma once
#include "plotting/plotprimitives.h"

// For each band a first base point, its data points and a closing base point.
class OvAreaPolygons {
public:
    // Room for nBands bands of up to nShownPoints data points each; raises
    // CMemoryException when that cannot be had.
    void Allocate(int nBands, int nShownPoints);
    // A data point of band k (0-based); the first one also makes the first
    // base point, under it at the row nBase.
    void AddPoint(int k, POINT pt, int nBase);
    // The closing base point under the last data point of band k.
    void Close(int k, int nBase);

    bool HasPoints(int k) const { return Count(k) > 0; }
    const POINT* Polygon(int k) const { return m_aPoints.GetData() + Start(k); }
    int PolygonCount(int k) const { return Count(k); }
    const POINT* Data(int k) const { return Polygon(k) + 1; }
    int DataCount(int k) const { return Count(k) > 2 ? Count(k) - 2 : 0; }
    // The shadow of band k: its data points moved right by dx and down by dy,
    // its base points moved right only. Valid until the next call.
    const POINT* Shadow(int k, int dx, int dy);

private:
    long long Start(int k) const { return static_cast<long long>(k) * m_nStride; }
    int Count(int k) const { return m_aCounts.GetAt(k); }

    OvArrayT<POINT> m_aPoints;
    OvArrayT<int> m_aCounts;
    OvArrayT<POINT> m_aShadow;
    int m_nStride = 0;
};

// Outline and edge colour of an area: the subset's in the colour style, the
// graph background in the monochrome ones.
inline COLORREF OvAreaOutlineColor(const BaseGrph& g, COLORREF crSubset)
{
    return g.m_nActiveViewingStyle == 0 ? crSubset : g.m_dwCurrentGraphBackColor;
}

// Dots over data points: a solid width-1 pen of crPen and a black brush, an
// ellipse of half size (sx, sy) moved one unit right and down at each point.
void OvMarkAreaPoints(CDC& dc, const POINT* pPoints, int nCount, COLORREF crPen, int sx, int sy);

// Symbols halfway along the edge through pPoints, spaced by the spacer and
// drawn with the symbol pen and the brush selected. With a line pen the
// edge is drawn too, the line pen selected again after every symbol.
void OvEdgeSymbols(BaseGrph& g, CDC& dc, const POINT* pPoints, int nCount, int nMarker, int hw, int hh,
                   OvSymbolSpacer& spacer, CPen* pLinePen, CPen& symbolPen);

// Graph::PlotStackedArea: the shown subsets as bands stacked on each other
// point by point, or as shares of each point's total, with one data shadow
// under the top band, Mark Data Points dots, Monochrome + Symbols symbols and
// data-point hot spots.
#include "charts/graph.h"
#include "plotting/areashapes.h"
#include "plotting/plotclamp.h"
#include "plotting/plotvariants.h"
#include "engine/graphdata.h"
#include "framework/drawselection.h"

namespace {

// Offset of the data shadow, image units before the aspect correction.
const int kShadowOffset = 25;

int Clamped(double v)
{
    return OvClampCoord(v, kBarClampWindow);
}

struct StackCall {
    StackCall(Graph& graph, CDC& context, bool bPercentValues)
        : g(graph), dc(context), aSubsets(*graph.m_paSubsetsToGraph), aShown(*graph.m_paPointsToGraph),
          bPercent(bPercentValues), sx(OvDotHalfSize(graph).x), sy(OvDotHalfSize(graph).y), symbols(graph),
          hotSpots(graph, sx, sy)
    {
    }

    Graph& g;
    CDC& dc;
    const NCUIntArray& aSubsets;
    const NCUIntArray& aShown;
    bool bPercent;
    int sx, sy;              // dots and hot-spot boxes
    int hw = 0, hh = 0;
    int dx = 0, dy = 0;
    OvSymbolSpacer symbols;
    OvDataHotSpots hotSpots;
    OvAreaPolygons polygons;
    std::vector<COLORREF> colors;
    OvArrayT<long long> running;   // height stacked so far per shown point
};

bool IsStacked(const StackCall& call, int k)
{
    return !call.g.m_aComparisonSubsets[0].Contains(call.aSubsets.GetAt(k));
}

// Phase 1: band k on top of the bands before it.
void BuildBand(StackCall& call, int k)
{
    Graph& g = call.g;
    const int s = static_cast<int>(call.aSubsets.GetAt(k));
    const int nBottom = g.m_rcGrid.bottom;
    for (int j = 1; j <= call.aShown.GetSize(); ++j) {
        const int p = static_cast<int>(call.aShown.GetAt(j - 1));
        double Y = OvReadY(g, OvDataIndex(g, s, p));
        if (Y == g.m_dNullDataValue)
            continue;
        if (call.bPercent) {
            const double dTotal = OvPointTotal(g, p);
            Y = dTotal == 0.0 ? 0.0 : Y / dTotal * 100.0;
        }
        const int px = Clamped(g.m_rcGrid.left + (j - g.m_dMinX) * g.m_dXScale);
        const int h = Clamped(Y * g.m_dYScale[0]);
        long long& nRunning = call.running.ElementAt(j - 1);
        const double dBelow = static_cast<double>(nRunning);
        nRunning += h;
        const int py = Clamped(nBottom - h - dBelow + g.m_dMinY[0] * g.m_dYScale[0]);
        const POINT pt = {px, py};
        call.polygons.AddPoint(k, pt, nBottom);
        call.hotSpots.Record(pt, s, p);
    }
    call.polygons.Close(k, nBottom);
}

// Phase 2: band k filled, the top band over its shadow.
void FillBand(StackCall& call, int k, bool bShadow)
{
    Graph& g = call.g;
    const COLORREF crColor = call.colors[static_cast<size_t>(k)];
    CPen pen(PS_SOLID, 1, OvAreaOutlineColor(g, crColor));
    CBrush brush(crColor);
    CPen blackPen;
    CBrush blackBrush;
    CDrawSelection selection(call.dc);
    const int nCount = call.polygons.PolygonCount(k);
    if (bShadow) {
        if (!blackPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)) || !blackBrush.CreateSolidBrush(RGB(0, 0, 0)))
            AfxThrowResourceException();
        selection.Select(blackBrush);
        selection.Select(blackPen);
        call.dc.Polygon(call.polygons.Shadow(k, call.dx, call.dy), nCount);
    }
    selection.Select(pen);
    selection.Select(brush);
    call.dc.Polygon(call.polygons.Polygon(k), nCount);
}

// Phase 4: the symbols along the upper edge of band k, no line.
void DrawSymbols(StackCall& call, int k)
{
    Graph& g = call.g;
    const COLORREF crSymbol = OvSymbolColor(call.colors[static_cast<size_t>(k)]);
    CPen pen(PS_SOLID, g.m_nThinLineWidth, crSymbol);
    CBrush brush(crSymbol);
    CDrawSelection selection(call.dc);
    selection.Select(pen);
    selection.Select(brush);
    const int nMarker = static_cast<int>(g.m_aSubsetPointTypes.GetAt(static_cast<int>(call.aSubsets.GetAt(k))));
    OvEdgeSymbols(g, call.dc, call.polygons.Data(k), call.polygons.DataCount(k), nMarker, call.hw, call.hh,
                  call.symbols, nullptr, pen);
}

} // namespace

void Graph::PlotStackedArea(int nPercent)
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC || !m_paSubsetsToGraph || !m_paPointsToGraph || m_aVisibleAxes.GetSize() == 0)
        return;

    StackCall call(*this, *pDC, nPercent == 1);
    const int n = call.aSubsets.GetSize();
    call.polygons.Allocate(n, call.aShown.GetSize());
    ScaleForOutput(&call.dx, &call.dy, kShadowOffset);
    call.colors = OvFillColors(*this, call.aSubsets);
    OvMarkerHalfSize(*this, &call.hw, &call.hh);
    call.running.SetSize(call.aShown.GetSize());
    pDC->SetPolyFillMode(WINDING);

    for (int k = 0; k < n; ++k) {
        if (IsStacked(call, k))
            BuildBand(call, k);
    }
    // The top band first: each lower band covers the lower part of those above.
    const bool bShadows = m_bActiveDataShadows != FALSE;
    for (int k = n - 1; k >= 0; --k) {
        if (IsStacked(call, k) && call.polygons.HasPoints(k))
            FillBand(call, k, bShadows && k == n - 1);
    }
    if (m_bActiveMarkDataPoints) {
        for (int k = n - 1; k >= 0; --k) {
            if (IsStacked(call, k) && call.polygons.HasPoints(k))
                OvMarkAreaPoints(*pDC, call.polygons.Data(k), call.polygons.DataCount(k),
                                 OvAreaOutlineColor(*this, call.colors[static_cast<size_t>(k)]), call.sx, call.sy);
        }
    }
    if (!OvShowsSymbols(*this))
        return;
    pDC->SetBkMode(TRANSPARENT);
    for (int k = n - 1; k >= 0; --k) {
        if (IsStacked(call, k) && call.polygons.HasPoints(k))
            DrawSymbols(call, k);
    }
}

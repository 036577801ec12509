// BaseGrph::PlotArea: every visible subset of an axis position as a filled
// area from its base line through its points, with data shadows, dashed
// upper edges (or Monochrome + Symbols symbols along them), Mark Data Points
// dots, data-point hot spots and, in the scientific graph, data labels.
#include <cmath>
#include <cstring>
#include "plotting/areashapes.h"
#include "plotting/plotclamp.h"
#include "plotting/plotvariants.h"
#include "engine/graphdata.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"

namespace {

// Offset of the data shadows, image units before the aspect correction.
const int kShadowOffset = 25;
// Characters of an area's data label, terminator included.
const int kAreaLabelBuffer = 60;

struct AreaCall {
    AreaCall(BaseGrph& graph, CDC& context, int nAxisPosition)
        : g(graph), dc(context), nPosition(nAxisPosition),
          nAxis(static_cast<int>(graph.m_aVisibleAxes.GetAt(nAxisPosition))),
          aSubsets(graph.m_aVisibleAxisSubsets[nAxisPosition]),
          bLabels(graph.m_nObjectType == OV_KIND_SGRAPH && graph.m_bActiveIncludeDataLabels),
          bSymbols(OvShowsSymbols(graph)), sx(OvDotHalfSize(graph).x), sy(OvDotHalfSize(graph).y),
          symbols(graph), hotSpots(graph, sx, sy)
    {
    }

    BaseGrph& g;
    CDC& dc;
    int nPosition;
    int nAxis;
    const NCUIntArray& aSubsets;
    bool bLabels;
    bool bSymbols;
    int sx, sy;              // dots and hot-spot boxes
    int hw = 0, hh = 0;      // symbols
    int dx = 0, dy = 0;      // shadow offset
    int nLabelHeight = 0, nLabelWidth = 0;
    OvSymbolSpacer symbols;
    OvDataHotSpots hotSpots;
    OvAreaPolygons polygons;
    std::vector<COLORREF> colors;
};

struct KeptPoint {
    POINT pt;
    double X, Y;
    int nPoint;
    long long nIndex;
};

bool IsDrawn(const AreaCall& call, int nSubset)
{
    return call.g.m_bActiveComparisonsAsNormal ||
           !call.g.m_aComparisonSubsets[call.nAxis].Contains(static_cast<UINT>(nSubset));
}

// The row areas close along: the axis's bottom or top edge, or the level of
// the value 0 (1 on a logarithmic axis) when the range spans it.
int BaseLevel(const AreaCall& call, const OvPointAxes& axes)
{
    const RECT& rcAxis = call.g.m_rcAxis[call.nPosition];
    if (!call.g.m_bBaseAtZero[call.nAxis])
        return rcAxis.bottom;
    if (!(axes.dMinY > 0.0) && !(axes.dMaxY > 0.0))
        return rcAxis.top;
    if (!(axes.dMinY < 0.0) && !(axes.dMaxY < 0.0))
        return rcAxis.bottom;
    // Truncated as it is; the range spans 0, so the level lies on the axis.
    const double dZero = rcAxis.bottom + axes.dMinY * axes.dYScale;
    if (!std::isfinite(dZero))
        return rcAxis.bottom;
    return static_cast<int>(std::fmax(kBarClampWindow.fLow, std::fmin(kBarClampWindow.fHigh, dZero)));
}

// Calls fn for every shown point of the subset that is drawn: nulls and a
// point on the position of the one before it are passed over.
template <class Fn> void ForEachKept(const AreaCall& call, int nSubset, const OvPointAxes& axes, Fn fn)
{
    const BaseGrph& g = call.g;
    const NCUIntArray& aShown = *g.m_paPointsToGraph;
    OvLastPosition last;
    for (int j = 1; j <= aShown.GetSize(); ++j) {
        KeptPoint kp;
        kp.nPoint = static_cast<int>(aShown.GetAt(j - 1));
        kp.nIndex = OvDataIndex(g, nSubset, kp.nPoint);
        kp.X = g.m_nObjectType == OV_KIND_GRAPH ? static_cast<double>(j) : OvReadX(g, kp.nIndex);
        kp.Y = OvReadY(g, kp.nIndex);
        if (kp.X == g.m_dNullXValue || kp.Y == g.m_dNullDataValue)
            continue;
        kp.pt = OvPointPosition(g, axes, call.nPosition, kp.X, kp.Y);
        if (last.Repeats(kp.pt))
            continue;
        fn(kp);
    }
}

// Phase 1: the polygon of entry k, its hot spots, shadow and fill.
void FillArea(AreaCall& call, int k, CPen& blackPen, CBrush& blackBrush)
{
    BaseGrph& g = call.g;
    const int s = static_cast<int>(call.aSubsets.GetAt(k));
    const COLORREF crColor = call.colors[static_cast<size_t>(k)];
    CPen pen(PS_SOLID, 1, OvAreaOutlineColor(g, crColor));
    CBrush brush(crColor);
    CDrawSelection selection(call.dc);

    const OvPointAxes axes = OvAxesOfSubset(g, call.nPosition, s);
    const int nBase = BaseLevel(call, axes);
    ForEachKept(call, s, axes, [&](const KeptPoint& kp) {
        call.polygons.AddPoint(k, kp.pt, nBase);
        call.hotSpots.Record(kp.pt, s, kp.nPoint);
    });
    call.polygons.Close(k, nBase);
    if (!call.polygons.HasPoints(k))
        return;   // nothing to draw; the subset has still taken its colour
    const int nCount = call.polygons.PolygonCount(k);
    if (g.m_bActiveDataShadows) {
        selection.Select(blackPen);
        selection.Select(blackBrush);
        call.dc.Polygon(call.polygons.Shadow(k, call.dx, call.dy), nCount);
    }
    selection.Select(pen);
    selection.Select(brush);
    call.dc.Polygon(call.polygons.Polygon(k), nCount);
}

// Phase 2: the dashed upper edge of entry k, or symbols along it, and dots.
void DrawEdge(AreaCall& call, int k)
{
    BaseGrph& g = call.g;
    if (!call.polygons.HasPoints(k))
        return;
    const int s = static_cast<int>(call.aSubsets.GetAt(k));
    const COLORREF crColor = call.colors[static_cast<size_t>(k)];
    CPen dashed(PS_DASH, 1, OvAreaOutlineColor(g, crColor));
    const COLORREF crSymbol = OvSymbolColor(crColor);
    CPen symbolPen(PS_SOLID, g.m_nThinLineWidth, crSymbol);
    CBrush symbolBrush(crSymbol);
    CDrawSelection selection(call.dc);
    selection.Select(dashed);
    selection.Select(symbolBrush);

    const POINT* pData = call.polygons.Data(k);
    const int nData = call.polygons.DataCount(k);
    if (call.bSymbols) {
        OvEdgeSymbols(g, call.dc, pData, nData, static_cast<int>(g.m_aSubsetPointTypes.GetAt(s)), call.hw,
                      call.hh, call.symbols, &dashed, symbolPen);
    } else {
        call.dc.Polyline(pData, nData);
    }
    if (g.m_bActiveMarkDataPoints)
        OvMarkAreaPoints(call.dc, pData, nData, crColor, call.sx, call.sy);
}

// Phase 3: the data labels of entry k.
void DrawLabels(AreaCall& call, int k)
{
    BaseGrph& g = call.g;
    const int s = static_cast<int>(call.aSubsets.GetAt(k));
    const OvPointAxes axes = OvAxesOfSubset(g, call.nPosition, s);
    ForEachKept(call, s, axes, [&](const KeptPoint& kp) {
        char szText[kAreaLabelBuffer];
        const int nIndex = OvIndexFits(kp.nIndex) ? static_cast<int>(kp.nIndex) : -1;
        OvDataLabelText(g, kp.X, kp.Y, kp.nPoint, nIndex, szText, sizeof szText);
        const TEXTMEASURE request = {call.nLabelHeight, call.nLabelWidth, 0, 0, 0,
                                     g.m_szActiveTableFont, szText, 0};
        const int nWidth = g.GetTextWidth(request);
        RECT rc;
        g.PlaceLabelRect(call.nLabelHeight, &rc, kp.pt.x, kp.pt.y, 0, 0, nWidth);
        call.dc.TextOut(rc.left, rc.top, szText, static_cast<int>(std::strlen(szText)));
    });
}

} // namespace

void BaseGrph::PlotArea(int nAxisPosition)
{
    int nAxis;
    CDC* pDC = OvPlotRecorder(*this, nAxisPosition, nAxis);
    if (!pDC || !m_paPointsToGraph)
        return;

    CFont labelFont;
    CDrawSelection fontSelection(*pDC);
    AreaCall call(*this, *pDC, nAxisPosition);
    if (call.bLabels) {
        SelectDataLabelFont(&call.nLabelHeight, &call.nLabelWidth, pDC, labelFont);
        fontSelection.Select(labelFont);
    }
    const int n = call.aSubsets.GetSize();
    call.polygons.Allocate(n, m_paPointsToGraph->GetSize());
    ScaleForOutput(&call.dx, &call.dy, kShadowOffset);
    call.colors = OvFillColors(*this, call.aSubsets);
    OvMarkerHalfSize(*this, &call.hw, &call.hh);
    pDC->SetPolyFillMode(WINDING);
    CPen blackPen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush blackBrush(RGB(0, 0, 0));

    // Last entry first, so that the first subset lies on top.
    for (int k = n - 1; k >= 0; --k) {
        if (IsDrawn(call, static_cast<int>(call.aSubsets.GetAt(k))))
            FillArea(call, k, blackPen, blackBrush);
    }
    pDC->SetBkMode(TRANSPARENT);
    for (int k = n - 1; k >= 0; --k) {
        if (IsDrawn(call, static_cast<int>(call.aSubsets.GetAt(k))))
            DrawEdge(call, k);
    }
    if (!call.bLabels)
        return;
    for (int k = n - 1; k >= 0; --k) {
        if (IsDrawn(call, static_cast<int>(call.aSubsets.GetAt(k))))
            DrawLabels(call, k);
    }
}

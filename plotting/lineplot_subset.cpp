// One subset of the line and stick plotter in one pass: its points in the
// order of the shown-point list, with lines or sticks, gaps, dots, hot spots,
// data labels and symbols.
#include <cstring>
#include "plotting/lineplot.h"
#include "plotting/plotclamp.h"
#include "plotting/plotvariants.h"
#include "engine/graphdata.h"
#include "framework/textmeasure.h"

namespace {

// What one subset keeps from point to point.
struct SubsetState {
    int nSubset = 0;
    int nMarker = 0;
    COLORREF crColor = 0;
    OvPointAxes axes = {};
    bool bFirst = true;          // no point plotted yet
    bool bPrevOpened = false;    // the previous point opened a segment
    POINT ptPrev = {0, 0};
    int nPrevPoint = 0;
    double dPrevX = 0.0;
    // The last drawn position starts afresh with every subset and pass, so a
    // point never vanishes behind another subset's point or its own shadow.
    OvLastPosition last;
};

// Dot (with Mark Data Points) and hot spot of a plotted point.
void DotAndHotSpot(OvLineCall& call, OvLinePens& pens, const SubsetState& st, POINT pt, int nPoint)
{
    if (call.g.m_bActiveMarkDataPoints) {
        pens.SelectDot();
        call.dc.Ellipse(pt.x - call.sx + 1, pt.y - call.sy + 1, pt.x + call.sx + 1, pt.y + call.sy + 1);
        pens.SelectLine();
    }
    call.hotSpots.Record(pt, st.nSubset, nPoint);
}

// The foot of a stick: the centre in the polar graph, else the stick base of the axis.
POINT StickFoot(const OvLineCall& call, const SubsetState& st, POINT pt)
{
    if (call.g.m_nObjectType == OV_KIND_PGRAPH)
        return call.ptCentre;
    const RECT& rcAxis = call.g.m_rcAxis[call.nPosition];
    int nBase = rcAxis.bottom;
    if (call.g.m_bBaseAtZero[call.nAxis]) {
        if (st.axes.dMinY <= 0.0 && st.axes.dMaxY <= 0.0)
            nBase = rcAxis.top;
        else if (!(st.axes.dMinY >= 0.0 && st.axes.dMaxY >= 0.0))
            nBase = OvClampCoord(rcAxis.bottom + st.axes.dMinY * st.axes.dYScale, kPointClampWindow);
    }
    return POINT{pt.x, nBase};
}

void DrawMarker(OvLineCall& call, const SubsetState& st, POINT pt)
{
    call.g.DrawPointMarker(st.nMarker, &call.dc, pt.x, pt.y, call.mx, call.my);
}

// Pass 1: the line or the stick to the point.
void DrawLinePart(OvLineCall& call, SubsetState& st, int k, int nCount, double X, POINT pt)
{
    CDC& dc = call.dc;
    if (call.nVariant == OVLINES_STICKS) {
        dc.MoveTo(pt);
        dc.LineTo(StickFoot(call, st, pt));
    } else if (st.bFirst) {
        dc.MoveTo(pt);
        st.bPrevOpened = true;
    } else if (!call.bGapTest || !OvLineGapBefore(call.g, st.nSubset, k, X, st.dPrevX, call.bGraphKind)) {
        dc.LineTo(pt);
        st.bPrevOpened = false;
    } else {
        // A point left alone by gaps on both sides gets its marker, the last
        // point included.
        if (!call.g.m_bActiveMarkDataPoints) {
            if (k == nCount)
                DrawMarker(call, st, pt);
            if (st.bPrevOpened)
                DrawMarker(call, st, st.ptPrev);
        }
        dc.MoveTo(pt);
        st.bPrevOpened = true;
    }
    st.dPrevX = X;
}

// Pass 2: the data label of the point.
void DrawDataLabel(OvLineCall& call, double X, double Y, int nPoint, int nDataIndex, POINT pt)
{
    BaseGrph& g = call.g;
    char szText[OV_DATALABEL_BUFFER];
    OvDataLabelText(g, X, Y, nPoint, nDataIndex, szText, sizeof szText);
    const TEXTMEASURE request = {call.nLabelHeight, call.nLabelWidth, 0, 0, 0,
                                 g.m_szActiveTableFont, szText, 0};
    const int nWidth = g.GetTextWidth(request);
    RECT rc;
    g.PlaceLabelRect(call.nLabelHeight, &rc, pt.x, pt.y, 0, 0, nWidth);
    call.dc.TextOut(rc.left, rc.top, szText, static_cast<int>(std::strlen(szText)));
}

// Pass 2: a symbol halfway from the previous point, when far enough from the last one.
void DrawSymbol(OvLineCall& call, OvLinePens& pens, const SubsetState& st, POINT pt)
{
    const POINT ptMid = {(pt.x + st.ptPrev.x) / 2, (pt.y + st.ptPrev.y) / 2};
    if (!call.symbols.Admits(ptMid))
        return;
    {
        CBrush brush(st.crColor);
        call.dc.SelectObject(&brush);
        DrawMarker(call, st, ptMid);
        pens.SelectBlackBrush();
    }
    call.dc.MoveTo(pt);
    call.symbols.Take(ptMid);
}

// Histogram mode: a constant comparison subset is one vertical line at its value.
void DrawConstantLine(OvLineCall& call, OvLinePens& pens, const SubsetState& st, int nShownSubset)
{
    BaseGrph& g = call.g;
    const RECT& grid = g.m_rcGrid;
    const double dValue = OvReadY(g, OvDataIndex(g, nShownSubset, 0));
    const float f = static_cast<float>((grid.right - grid.left) / (g.m_dDataMaxY[0] - g.m_dDataMinY[0]));
    const int x = OvClampCoord((dValue - g.m_dDataMinY[0]) * f + grid.left, kPointClampWindow);
    call.dc.MoveTo(x, grid.bottom);
    call.dc.LineTo(x, grid.top);
    if (call.bSymbolsShown) {
        CBrush brush(st.crColor);
        call.dc.SelectObject(&brush);
        DrawMarker(call, st, POINT{x, grid.top + (grid.bottom - grid.top) / 2});
        pens.SelectBlackBrush();
    }
}

struct PointData {
    double X, Y;
    int nPoint;            // the point number; 0 for a histogram bin
    long long nIndex;      // its index into the data
};

// Shown point k (1-based) of entry i: a bin count in histogram mode, else the
// data, with the pens of the point's colour made current when it has one.
PointData ReadPoint(OvLineCall& call, const SubsetState& st, OvLinePens& pens, int i, int k, bool bPerPoint)
{
    BaseGrph& g = call.g;
    PointData d = {static_cast<double>(k), 0.0, 0, 0};
    if (g.m_bHistogram) {
        d.Y = g.m_aZData.GetAt(i * g.m_nHistogramBins + (k - 1));
        return d;
    }
    d.nPoint = static_cast<int>(g.m_paPointsToGraph->GetAt(k - 1));
    d.nIndex = OvDataIndex(g, st.nSubset, d.nPoint);
    if (bPerPoint && OvIndexFits(d.nIndex))
        pens.UsePointColor(g.m_aPointColors.GetAt(static_cast<int>(d.nIndex)));
    if (!call.bGraphKind)
        d.X = OvReadX(g, d.nIndex);
    d.Y = OvReadY(g, d.nIndex);
    return d;
}

bool IsDrawnInThisPass(const OvLineCall& call, int nSubset)
{
    const BaseGrph& g = call.g;
    if (!g.m_bActiveComparisonsAsNormal) {
        const bool bComparison = call.comparison.Has(static_cast<UINT>(nSubset));
        if (bComparison != (g.m_bComparisonPass != FALSE))
            return false;
    }
    return !(g.m_bHistogram && call.firstAxisRight.Has(static_cast<UINT>(nSubset)));
}

} // namespace

void OvPlotLineSubset(OvLineCall& call, int nPass, int i)
{
    BaseGrph& g = call.g;
    SubsetState st;
    st.nSubset = static_cast<int>(g.m_aVisibleAxisSubsets[call.nPosition].GetAt(i));
    if (!IsDrawnInThisPass(call, st.nSubset))
        return;
    const bool bHistogram = g.m_bHistogram != FALSE;
    const NCUIntArray* pPoints = g.m_paPointsToGraph;
    if (!bHistogram && !pPoints)
        return;
    st.axes = OvAxesOfSubset(g, call.nPosition, st.nSubset);
    st.crColor = call.colors[static_cast<size_t>(i)];
    st.nMarker = static_cast<int>(g.m_aSubsetPointTypes.GetAt(st.nSubset));
    const bool bPerPoint = nPass == 1 && !bHistogram && g.m_aPointColors.GetSize() > 0;
    OvLinePens pens(call, nPass, st.crColor,
                    static_cast<int>(g.m_aSubsetLineTypes.GetAt(st.nSubset)), bPerPoint);

    const int nCount = bHistogram ? g.m_nHistogramBins : pPoints->GetSize();
    if (bHistogram && g.m_paSubsetsToGraph) {
        const int nShown = static_cast<int>(g.m_paSubsetsToGraph->GetAt(i));
        if (call.constant.Has(static_cast<UINT>(nShown))) {
            DrawConstantLine(call, pens, st, nShown);
            return;
        }
    }

    for (int k = 1; k <= nCount; ++k) {
        const PointData d = ReadPoint(call, st, pens, i, k, bPerPoint);
        if (d.X == g.m_dNullXValue || d.Y == g.m_dNullDataValue) {
            if (k == nCount && !st.bFirst && nPass == 1 && !bHistogram)
                DotAndHotSpot(call, pens, st, st.ptPrev, st.nPrevPoint);
            continue;
        }
        const POINT pt = OvPointPosition(g, st.axes, call.nPosition, d.X, d.Y, bHistogram);
        if (st.last.Repeats(pt))
            continue;

        if (nPass == 1) {
            DrawLinePart(call, st, k, nCount, d.X, pt);
            if (!st.bFirst && !bHistogram) {
                DotAndHotSpot(call, pens, st, st.ptPrev, st.nPrevPoint);
                if (k == nCount)
                    DotAndHotSpot(call, pens, st, pt, d.nPoint);
            }
        } else {
            if (call.bDataLabels)
                DrawDataLabel(call, d.X, d.Y, d.nPoint, static_cast<int>(d.nIndex), pt);
            if (call.bSymbolsShown && !st.bFirst)
                DrawSymbol(call, pens, st, pt);
        }
        st.ptPrev = pt;
        st.nPrevPoint = d.nPoint;
        st.bFirst = false;
    }
}

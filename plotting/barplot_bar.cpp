// One bar of the bar plotter: its values, its rectangle by mode and base
// rule, its data shadow, hot spot and Monochrome + Symbols symbol.
#include <algorithm>
#include <cmath>
#include "plotting/barplot.h"
#include "plotting/plotclamp.h"
#include "plotting/plotvariants.h"
#include "engine/graphdata.h"

namespace {

int Clamped(double v)
{
    return OvClampCoord(v, kBarClampWindow);
}

struct BarValues {
    double x, y;      // from the X minimum and from the value axis's base
    int nPoint;       // the point number; 0 for a histogram bin
};

// Step 1: with per-point colours, the standard set of the point's colour
// becomes current (the last match stays when none is equal).
void UsePointColor(OvBarCall& call, long long nIndex)
{
    if (!OvIndexFits(nIndex))
        return;
    const int nStandard = OvFindStandardColor(call.g.m_aPointColors.GetAt(static_cast<int>(nIndex)));
    if (nStandard >= 0) {
        call.pPen = &call.pStandard->Pen(nStandard);
        call.pBrush = &call.pStandard->Brush(nStandard);
    }
    call.SelectCurrent();
}

double PercentOfTotal(const BaseGrph& g, double Y, int nPoint)
{
    const double dTotal = OvPointTotal(g, nPoint);
    return dTotal == 0.0 ? 0.0 : Y / dTotal * 100.0;
}

// The values of bar j; false when it is skipped (null X or Y).
bool ReadBar(OvBarCall& call, const OvBarSubset& sub, int j, BarValues& v)
{
    BaseGrph& g = call.g;
    if (call.bHistogram) {
        const long long nBin = static_cast<long long>(g.m_nHistogramBins) * sub.nEntry + (j - 1);
        v = BarValues{static_cast<double>(j), OvIndexFits(nBin) ? g.m_aZData.GetAt(static_cast<int>(nBin)) : 0.0, 0};
        return true;
    }
    v.nPoint = static_cast<int>(g.m_paPointsToGraph->GetAt(j - 1));
    const long long nIndex = OvDataIndex(g, sub.nSubset, v.nPoint);
    if (call.bPerPoint)
        UsePointColor(call, nIndex);
    double X = static_cast<double>(j);
    if (!call.bGraphKind) {
        X = OvReadX(g, nIndex);
        if (X == g.m_dNullXValue)
            return false;
    }
    const double Y = OvReadY(g, nIndex);
    if (Y == g.m_dNullDataValue)
        return false;
    v.x = (g.m_bXLog ? std::log10(X) : X) - g.m_dMinX;
    if (sub.axis.bLog)
        v.y = std::log10(Y) - sub.axis.dMin;
    else if (call.nMode == OVBARS_STACKEDPERCENT)
        v.y = PercentOfTotal(g, Y, v.nPoint);
    else if (call.nMode == OVBARS_STACKED)
        v.y = Y;
    else
        v.y = Y - sub.axis.dMin;
    return true;
}

// The base rule of the side-by-side modes along the value direction: the
// value end v0, the edge bars stand on, the opposite edge and the level of
// the value 0. Gives the outer end (top, or right for horizontal bars) and
// the inner end (bottom, or left).
struct BarEnds {
    int nOuter, nInner;
};

BarEnds BaseRule(BOOL bBaseAtZero, const OvBarAxis& axis, double y, int v0, int nStandEdge, int nFarEdge,
                 int nZero)
{
    if (!bBaseAtZero)
        return BarEnds{v0, nStandEdge};
    if (!(axis.dMin > 0.0) && !(axis.dMax > 0.0))
        return BarEnds{nFarEdge, v0};
    if (!(axis.dMin < 0.0) && !(axis.dMax < 0.0))
        return BarEnds{v0, nStandEdge};
    if (y < -axis.dMin)
        return BarEnds{nZero, v0};
    return BarEnds{v0, nZero};
}

RECT BarRect(OvBarCall& call, const OvBarSubset& sub, int j, const BarValues& v)
{
    const BaseGrph& g = call.g;
    const RECT& grid = g.m_rcGrid;
    const OvBarAxis& axis = sub.axis;
    const int nWidth = OvClampSpan(call.w, kBarClampWindow);
    const double dSlotStart = v.x * g.m_dXScale - call.H;
    RECT rc = {};
    if (call.nMode == OVBARS_PLAIN) {
        const RECT& rcAxis = g.m_rcAxis[call.nPosition];
        rc.left = Clamped(grid.left + dSlotStart + (sub.d - 1) * call.w);
        rc.right = rc.left + nWidth;
        const int y0 = Clamped(rcAxis.bottom - v.y * axis.dScale);
        const int nZero = Clamped(rcAxis.bottom + axis.dMin * axis.dScale);
        const BarEnds ends = BaseRule(g.m_bBaseAtZero[call.nAxis], axis, v.y, y0, rcAxis.bottom, rcAxis.top, nZero);
        rc.top = ends.nOuter;
        rc.bottom = ends.nInner;
    } else if (call.nMode == OVBARS_HORIZONTAL) {
        rc.top = Clamped(grid.top + dSlotStart + (sub.d - 1) * call.w);
        rc.bottom = rc.top + nWidth;
        const int x0 = Clamped(grid.left + v.y * axis.dScale);
        const int nZero = Clamped(grid.left - axis.dMin * axis.dScale);
        const BarEnds ends = BaseRule(g.m_bBaseAtZero[0], axis, v.y, x0, grid.left, grid.right, nZero);
        rc.right = ends.nOuter;
        rc.left = ends.nInner;
    } else {
        // Stacked: each subset lies on the truncated heights drawn before it.
        rc.left = Clamped(grid.left + dSlotStart);
        rc.right = rc.left + nWidth;
        const int h = Clamped(v.y * axis.dScale);
        long long& nRunning = call.running[static_cast<size_t>(j - 1)];
        const double dBelow = static_cast<double>(nRunning);
        nRunning += h;
        const double dZero = grid.bottom + axis.dMin * axis.dScale;
        rc.top = Clamped(dZero - h - dBelow);
        rc.bottom = Clamped(dZero - dBelow);
    }
    return rc;
}

void DrawShadow(OvBarCall& call, RECT rc)
{
    OffsetRect(&rc, call.sx, 0);
    rc.top -= call.sy;
    if (rc.bottom != call.g.m_rcGrid.bottom)
        rc.bottom -= call.sy;
    call.dc.SelectObject(&call.blackBrush);
    call.dc.SelectObject(&call.blackPen);
    call.dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    call.SelectCurrent();
}

void RecordHotSpot(OvBarCall& call, const OvBarSubset& sub, const RECT& rc, int nPoint)
{
    BaseGrph& g = call.g;
    const RECT& grid = g.m_rcGrid;
    // Inverted rectangles (a segment running downward) count as empty.
    const RECT rcSpot = {std::max(rc.left, grid.left), std::max(rc.top, grid.top),
                         std::min(rc.right, grid.right), std::min(rc.bottom, grid.bottom)};
    if (rcSpot.left >= rcSpot.right || rcSpot.top >= rcSpot.bottom)
        return;
    const HOTSPOT spot = {rcSpot, OVSPOT_DATAPOINT, sub.nSubset, nPoint};
    g.m_aHotSpots.Add(spot);
}

void DrawSymbol(OvBarCall& call, const OvBarSubset& sub, const RECT& rc)
{
    const COLORREF crSymbol = OvSymbolColor(sub.crColor);
    CPen pen;
    CBrush brush;
    pen.CreatePen(PS_SOLID, call.g.m_nThinLineWidth, crSymbol);
    brush.CreateSolidBrush(crSymbol);
    if (pen.GetSafeHandle())
        call.dc.SelectObject(&pen);
    if (brush.GetSafeHandle())
        call.dc.SelectObject(&brush);
    call.g.DrawPointMarker(sub.nMarker, &call.dc, rc.left + (rc.right - rc.left) / 2, rc.bottom - 2 * call.hh,
                           call.hw, call.hh);
    // The bar's own objects again before the symbol's go.
    call.SelectCurrent();
}

} // namespace

void OvPlotBar(OvBarCall& call, const OvBarSubset& sub, int j)
{
    BaseGrph& g = call.g;
    BarValues v = {};
    if (!ReadBar(call, sub, j, v))
        return;
    const RECT rc = BarRect(call, sub, j, v);
    if (g.m_bActiveDataShadows)
        DrawShadow(call, rc);
    call.dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    if (g.m_bDataHotSpots && g.m_bDataHotSpotsActive && !call.bHistogram)
        RecordHotSpot(call, sub, rc, v.nPoint);
    if (call.bSymbols && rc.bottom - rc.top > 2 * call.hh && rc.right - rc.left > 2 * call.hw)
        DrawSymbol(call, sub, rc);
}

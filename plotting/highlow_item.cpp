// One item of the high-low plotter: its values from consecutive subsets, its
// coordinates, data shadow, shape by style and hot-spot bands.
#include <cmath>
#include "plotting/highlow.h"
#include "plotting/plotclamp.h"
#include "plotting/plotvariants.h"
#include "engine/graphdata.h"

namespace {

struct Item {
    RECT R;         // left edge, a, right edge, b
    int xC;         // the centre line
    int Y[4];       // rows of a, b, c, d
    int nPoint;
};

int Clamped(double v)
{
    return OvClampCoord(v, kBarClampWindow);
}

// Value k of the item: subset s0 + k at point p. A subset at or beyond the
// subset count reads as 0 in both layouts, never as another point's value.
double ReadValue(const OvHighLowCall& call, int k, int p)
{
    const BaseGrph& g = call.g;
    const long long s = static_cast<long long>(call.s0) + k;
    if (s >= g.m_nSubsets)
        return 0.0;
    return OvReadY(g, OvDataIndex(g, s, p));
}

// The item of shown point j; false when its X or a value it needs is null.
bool ReadItem(OvHighLowCall& call, int j, int p, Item& item)
{
    BaseGrph& g = call.g;
    const int i = call.nPosition;
    const long long d0 = OvDataIndex(g, call.s0, p);
    if (call.pStandard && OvIndexFits(d0))
        call.UsePointColor(g.m_aPointColors.GetAt(static_cast<int>(d0)));
    const double X = call.bGraphKind ? static_cast<double>(j) : OvReadX(g, d0);
    if (X == g.m_dNullXValue)
        return false;
    const double x = (g.m_bXLog ? std::log10(X) : X) - g.m_dMinX;
    const int nBottom = g.m_rcAxis[i].bottom;
    for (int k = 0; k < call.nValues; ++k) {
        const double v = ReadValue(call, k, p);
        if (v == g.m_dNullDataValue)
            return false;
        const double y = (g.m_bYLog[i] ? std::log10(v) : v) - g.m_dMinY[i];
        item.Y[k] = Clamped(nBottom - y * g.m_dYScale[i]);
    }
    const int xL = Clamped(g.m_rcGrid.left + x * g.m_dXScale - call.H);
    item.R = RECT{xL, item.Y[0], xL + call.nWidth, item.Y[1]};
    item.xC = xL + call.nHalf;
    item.nPoint = p;
    // A box as tall as nothing is drawn one unit tall.
    if (call.nStyle == OVHIGHLOW_BOX && item.Y[3] == item.Y[2])
        item.Y[3] += 1;
    return true;
}

void Line(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The ticks of styles 2-4 across or from the edges of r, moved down by dy.
void DrawTicks(const OvHighLowCall& call, const RECT& r, const Item& item, int dy)
{
    CDC& dc = call.dc;
    switch (call.nStyle) {
    case OVHIGHLOW_TICKS:
        Line(dc, r.left, r.top, r.right, r.top);
        Line(dc, r.left, r.bottom, r.right, r.bottom);
        break;
    case OVHIGHLOW_CLOSE:
        Line(dc, r.left, item.Y[2] + dy, r.right, item.Y[2] + dy);
        break;
    case OVHIGHLOW_OHLC:
        Line(dc, r.left, item.Y[2] + dy, r.left + call.nHalf, item.Y[2] + dy);
        Line(dc, r.right, item.Y[3] + dy, r.right - call.nHalf, item.Y[3] + dy);
        break;
    default:
        break;
    }
}

void DrawShadow(OvHighLowCall& call, const Item& item)
{
    CDC& dc = call.dc;
    RECT S = item.R;
    OffsetRect(&S, call.dx, call.dy);
    call.Select(call.blackBrush);
    if (call.nStyle == OVHIGHLOW_BAR) {
        call.Select(call.blackPen);
        dc.Rectangle(S.left, S.top, S.right, S.bottom);
        return;
    }
    call.Select(call.blackThickPen);
    Line(dc, item.xC + call.dx, item.Y[0] + call.dy, item.xC + call.dx, item.Y[1] + call.dy);
    DrawTicks(call, S, item, call.dy);
    if (call.nStyle == OVHIGHLOW_BOX) {
        call.Select(call.blackPen);
        dc.Rectangle(S.left, item.Y[2] + call.dy, S.right, item.Y[3] + call.dy);
    }
}

void DrawItem(OvHighLowCall& call, const Item& item)
{
    CDC& dc = call.dc;
    const RECT& R = item.R;
    if (call.nStyle == OVHIGHLOW_BAR) {
        call.Select(*call.pThin);
        call.Select(*call.pBrush);
        dc.Rectangle(R.left, R.top, R.right, R.bottom);
        return;
    }
    call.Select(*call.pThick);
    // High equal to low still shows a line one unit long.
    const int nLowEnd = item.Y[1] == item.Y[0] ? item.Y[1] + 1 : item.Y[1];
    Line(dc, item.xC, item.Y[0], item.xC, nLowEnd);
    DrawTicks(call, R, item, 0);
    if (call.nStyle == OVHIGHLOW_BOX) {
        call.Select(*call.pThin);
        // d below c on the output: the background colour fills the box.
        call.Select(item.Y[3] > item.Y[2] ? call.backBrush : *call.pBrush);
        dc.Rectangle(R.left, item.Y[2], R.right, item.Y[3]);
    }
}

// A band of height 2sy around row y from left to right, clipped to the grid;
// false when nothing of it is left.
bool AddBand(OvHighLowCall& call, int y, int left, int right, int nSubset, int nPoint, RECT* pClipped = nullptr)
{
    const RECT rcBand = {left, y - call.sy, right, y + call.sy};
    RECT rc;
    if (!::IntersectRect(&rc, &rcBand, &call.g.m_rcGrid))
        return false;
    const HOTSPOT spot = {rc, OVSPOT_DATAPOINT, nSubset, nPoint};
    call.g.m_aHotSpots.Add(spot);
    if (pClipped)
        *pClipped = rc;
    return true;
}

void RecordHotSpots(OvHighLowCall& call, const Item& item)
{
    const RECT& R = item.R;
    const int s0 = call.s0, p = item.nPoint;
    const RECT rcFirst = {R.left, item.Y[0] - call.sy, R.right, item.Y[0] + call.sy};
    RECT rcCommon;
    if (call.bHavePreviousBand && ::IntersectRect(&rcCommon, &rcFirst, &call.rcPreviousBand))
        return;
    if (AddBand(call, item.Y[0], R.left, R.right, s0, p, &call.rcPreviousBand))
        call.bHavePreviousBand = true;
    AddBand(call, R.bottom, R.left, R.right, s0 + 1, p);
    if (call.nStyle == OVHIGHLOW_CLOSE) {
        AddBand(call, item.Y[2], R.left, R.right, s0 + 2, p);
    } else if (call.nStyle == OVHIGHLOW_OHLC) {
        AddBand(call, item.Y[2], R.left, R.left + call.nHalf, s0 + 2, p);
        AddBand(call, item.Y[3], R.left + call.nHalf, R.right, s0 + 3, p);
    } else if (call.nStyle == OVHIGHLOW_BOX) {
        AddBand(call, item.Y[2], R.left, R.right, s0 + 2, p);
        AddBand(call, item.Y[3], R.left, R.right, s0 + 3, p);
    }
}

} // namespace

void OvPlotHighLowItem(OvHighLowCall& call, int j, int p)
{
    Item item = {};
    if (!ReadItem(call, j, p, item))
        return;
    if (call.g.m_bActiveDataShadows)
        DrawShadow(call, item);
    DrawItem(call, item);
    if (call.bHotSpots)
        RecordHotSpots(call, item);
}

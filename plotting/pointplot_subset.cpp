// One subset of the point plotter in one pass: its fitted curve, spline or
// joining line, then its points as markers, bubbles or dots, with hot spots,
// data labels and symbols.
#include <cstdio>
#include <cstring>
#include "plotting/pointplot.h"
#include "plotting/plotvariants.h"
#include "engine/graphdata.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"

namespace {

// Characters of a point label, terminator included; the text follows a blank.
const int kPointLabelField = 48;
// Shares of the marker half size: the box kept clear of labels, the gap of a label.
const float kPointBoxShare = 0.65f;
const float kLabelGapShare = 0.75f;

// The subset's pen and brush in its colour: the brush is selected, and the
// pen, or the marking pen from the marking pass on.
class SubsetObjects {
public:
    SubsetObjects(OvPointCall& call, OvPointPass pass, COLORREF crColor) : m_call(call)
    {
        m_brush.CreateSolidBrush(crColor);
        m_pen.CreatePen(PS_SOLID, 1, crColor);
        m_pPen = pass >= OVPASS_MARKING ? &call.markingPen : &m_pen;
        Select();
    }
    ~SubsetObjects()
    {
        m_call.dc.SelectObject(::GetStockObject(WHITE_BRUSH));
        m_call.dc.SelectObject(::GetStockObject(BLACK_PEN));
    }
    SubsetObjects(const SubsetObjects&) = delete;
    SubsetObjects& operator=(const SubsetObjects&) = delete;

    // The subset's own brush and pen.
    void Select() { Select(&m_brush, m_pPen); }
    // Another brush or pen (null: keep the one selected).
    void Select(CBrush* pBrush, CPen* pPen)
    {
        if (pBrush && pBrush->GetSafeHandle())
            m_call.dc.SelectObject(pBrush);
        if (pPen && pPen->GetSafeHandle())
            m_call.dc.SelectObject(pPen);
    }

private:
    OvPointCall& m_call;
    CPen m_pen;
    CBrush m_brush;
    CPen* m_pPen;
};

bool IsDrawnInThisPass(const OvPointCall& call, int nSubset)
{
    const BaseGrph& g = call.g;
    // Bubbles never stand for comparison subsets.
    if (g.m_bActiveComparisonsAsNormal && !call.bBubbles)
        return true;
    const bool bComparison = g.m_aComparisonSubsets[call.nAxis].Contains(static_cast<UINT>(nSubset)) != 0;
    return bComparison == (g.m_bComparisonPass != FALSE);
}

struct PointData {
    double X, Y;
    int nPoint;          // the point number
    long long nIndex;    // its index into the data
};

// Shown point k (1-based) of the subset.
PointData ReadPoint(const OvPointCall& call, const OvPointSubset& sub, int k)
{
    const BaseGrph& g = call.g;
    PointData d = {static_cast<double>(k), 0.0, 0, 0};
    d.nPoint = static_cast<int>(g.m_paPointsToGraph->GetAt(k - 1));
    d.nIndex = OvDataIndex(g, sub.nSubset, d.nPoint);
    if (!call.bGraphKind)
        d.X = OvReadX(g, d.nIndex);
    d.Y = OvReadY(g, d.nIndex);
    return d;
}

bool IsNull(const BaseGrph& g, const PointData& d)
{
    return d.X == g.m_dNullXValue || d.Y == g.m_dNullDataValue;
}

// The standard colour of a point's own colour, -1 when it is none.
int StandardColorOf(const OvPointCall& call, long long nIndex)
{
    if (!OvIndexFits(nIndex))
        return -1;
    return OvFindStandardColor(call.g.m_aPointColors.GetAt(static_cast<int>(nIndex)));
}

// Variant 7: the shown points joined in order in the subset's line type.
void DrawJoiningLine(OvPointCall& call, OvPointSubset& sub, SubsetObjects& objects)
{
    BaseGrph& g = call.g;
    const int nLineType = static_cast<int>(g.m_aSubsetLineTypes.GetAt(sub.nSubset));
    CPen linePen;
    std::unique_ptr<OvStandardPenSet> pLinePens;
    if (call.bPerPoint) {
        pLinePens.reset(new OvStandardPenSet);
        pLinePens->Create(g, nLineType);
    } else if (g.CreateLineTypePen(linePen, sub.crColor, nLineType)) {
        objects.Select(nullptr, &linePen);
    }
    bool bFirst = true;
    const int nCount = g.m_paPointsToGraph->GetSize();
    for (int k = 1; k <= nCount; ++k) {
        const PointData d = ReadPoint(call, sub, k);
        if (pLinePens) {
            const int nStandard = StandardColorOf(call, d.nIndex);
            if (nStandard >= 0)
                objects.Select(&call.pStandard->Brush(nStandard), &pLinePens->LinePen(nStandard));
        }
        if (IsNull(g, d))
            continue;
        const POINT pt = OvPointPosition(g, sub.axes, call.nPosition, d.X, d.Y);
        if (sub.last.Repeats(pt))
            continue;
        if (bFirst)
            call.dc.MoveTo(pt);
        else
            call.dc.LineTo(pt);
        bFirst = false;
    }
    // The plain pen again before the line-type pens go.
    objects.Select();
}

// Half width and height of a bubble by its size value, the smallest value
// giving a tenth of the largest; values outside the range stay inside it.
POINT BubbleHalfSize(const OvPointCall& call, long long nIndex)
{
    const BaseGrph& g = call.g;
    const float z = OvIndexFits(nIndex) ? g.m_aZData.GetAt(static_cast<int>(nIndex)) : 0.0f;
    float t = (z - static_cast<float>(g.m_dBubbleMin)) / call.fBubbleRange;
    if (!(t >= 0.0f))
        t = 0.0f;
    else if (t > 1.0f)
        t = 1.0f;
    const float fShare = (call.fBubble - call.fBubbleSmallest) * t + call.fBubbleSmallest;
    const int nSize = OvTruncProduct(static_cast<float>(g.m_nImageWidth), fShare);
    int nHalfWidth = 0, nHalfHeight = 0;
    g.ScaleForOutput(&nHalfWidth, &nHalfHeight, nSize);
    return POINT{nHalfWidth, nHalfHeight};
}

// A box of a share of the half size around the point.
RECT BoxAround(POINT pt, POINT half, float fShare)
{
    const int dx = OvTruncProduct(half.x, fShare), dy = OvTruncProduct(half.y, fShare);
    return RECT{pt.x - dx, pt.y - dy, pt.x + dx, pt.y + dy};
}

// Every pass but the label pass: the dot, bubble or marker of the point.
void DrawPoint(OvPointCall& call, const OvPointSubset& sub, OvPointPass pass, POINT pt, POINT half)
{
    CDC& dc = call.dc;
    if (pass == OVPASS_MARKING)
        dc.Ellipse(pt.x - call.sx, pt.y - call.sy, pt.x + call.sx, pt.y + call.sy);
    else if (call.bBubbles)
        dc.Ellipse(pt.x - half.x, pt.y - half.y, pt.x + half.x, pt.y + half.y);
    else if (call.nVariant != OVPOINTS_SPLINEONLY)
        call.g.DrawPointMarker(sub.nMarker, &dc, pt.x, pt.y, half.x, half.y);
    if (pass == OVPASS_MAIN && call.bDataLabels) {
        const RECT rc = BoxAround(pt, half, kPointBoxShare);
        call.g.m_aLabelRects.Add(rc.left, rc.top, rc.right, rc.bottom);
    }
}

// Label pass: a blank and the data-label text, placed clear of the points.
void DrawDataLabel(OvPointCall& call, const PointData& d, POINT pt, POINT half)
{
    BaseGrph& g = call.g;
    char szText[OV_DATALABEL_BUFFER];
    OvDataLabelText(g, d.X, d.Y, d.nPoint, static_cast<int>(d.nIndex), szText, sizeof szText);
    char szLabel[kPointLabelField];
    std::snprintf(szLabel, sizeof szLabel, " %s", szText);
    const TEXTMEASURE request = {call.nLabelHeight, call.nLabelWidth, 0, 0, 0, g.m_szActiveTableFont, szLabel, 0};
    const int nWidth = g.GetTextWidth(request);
    RECT rc;
    g.PlaceLabelRect(call.nLabelHeight, &rc, pt.x, pt.y, OvTruncProduct(half.x, kLabelGapShare),
                     OvTruncProduct(half.y, kLabelGapShare), nWidth);
    call.dc.TextOut(rc.left, rc.top, szLabel, static_cast<int>(std::strlen(szLabel)));
}

// Label pass of the spline alone: the marker at points far enough apart.
void DrawSplineSymbol(OvPointCall& call, const OvPointSubset& sub, POINT pt)
{
    if (!call.symbols.Admits(pt))
        return;
    call.g.DrawPointMarker(sub.nMarker, &call.dc, pt.x, pt.y, call.mx, call.my);
    call.dc.MoveTo(pt);
    call.symbols.Take(pt);
}

void DrawPoints(OvPointCall& call, OvPointSubset& sub, OvPointPass pass, SubsetObjects& objects)
{
    BaseGrph& g = call.g;
    const bool bPointColors = call.bPerPoint && pass == OVPASS_MAIN;
    const int nCount = g.m_paPointsToGraph->GetSize();
    for (int k = 1; k <= nCount; ++k) {
        const PointData d = ReadPoint(call, sub, k);
        if (bPointColors) {
            const int nStandard = StandardColorOf(call, d.nIndex);
            if (nStandard >= 0)
                objects.Select(&call.pStandard->Brush(nStandard), &call.pStandard->Pen(nStandard));
        }
        if (IsNull(g, d))
            continue;
        POINT pt = OvPointPosition(g, sub.axes, call.nPosition, d.X, d.Y);
        if (sub.last.Repeats(pt))
            continue;
        if (pass == OVPASS_SHADOW) {
            pt.x += call.ax;
            pt.y += call.ay;
        }
        const POINT half = call.bBubbles ? BubbleHalfSize(call, d.nIndex) : POINT{call.mx, call.my};
        if (pass != OVPASS_LABEL)
            DrawPoint(call, sub, pass, pt, half);
        if (pass == OVPASS_MAIN)
            call.hotSpots.Record(pt, sub.nSubset, d.nPoint);
        if (pass != OVPASS_LABEL)
            continue;
        if (call.nVariant != OVPOINTS_SPLINEONLY && call.bDataLabels)
            DrawDataLabel(call, d, pt, half);
        else if (call.nVariant == OVPOINTS_SPLINEONLY && call.bSymbols)
            DrawSplineSymbol(call, sub, pt);
    }
}

} // namespace

void OvPlotPointSubset(OvPointCall& call, OvPointPass pass, int i)
{
    BaseGrph& g = call.g;
    const int nSubset = static_cast<int>(g.m_aVisibleAxisSubsets[call.nPosition].GetAt(i));
    if (!IsDrawnInThisPass(call, nSubset))
        return;
    const COLORREF crColor = pass == OVPASS_SHADOW ? RGB(0, 0, 0) : call.colors[static_cast<size_t>(i)];
    OvPointSubset sub = {nSubset, static_cast<int>(g.m_aSubsetPointTypes.GetAt(nSubset)), crColor,
                         OvAxesOfSubset(g, call.nPosition, nSubset), OvLastPosition()};
    SubsetObjects objects(call, pass, crColor);
    if (pass == OVPASS_MAIN) {
        if (call.nVariant >= OVPOINTS_FITLINE && call.nVariant <= OVPOINTS_FITCURVE2)
            OvDrawBestFit(call, sub);
        else if (call.nVariant == OVPOINTS_SPLINE || call.nVariant == OVPOINTS_SPLINEONLY)
            OvDrawSpline(call, sub);
        else if (call.nVariant == OVPOINTS_LINE)
            DrawJoiningLine(call, sub, objects);
        // The markers start afresh: a point never hides behind its own curve.
        sub.last.Reset();
    }
    DrawPoints(call, sub, pass, objects);
}

// BaseGrph::PlotHighLow: the set-up of a call (colours, item width, shadow,
// background and subset objects, standard colour sets) and its walk over the
// shown points.
#include "plotting/highlow.h"
#include "plotting/plotclamp.h"
#include "plotting/plotvariants.h"

namespace {

const float kDotShare = 0.003f;
// The graph's item per point spacing when no bar width is set: half of it.
const double kAutoItemDivisor = 4.0;
// Offset of the data shadows, image units before the aspect correction.
const int kShadowOffset = 20;

int ValuesOfStyle(int nStyle)
{
    if (nStyle > OVHIGHLOW_OHLC)
        return 4;
    return nStyle > OVHIGHLOW_TICKS ? nStyle : 2;
}

} // namespace

OvHighLowCall::OvHighLowCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nFirstSubset,
                             COLORREF crSubset)
    : g(graph), dc(context), nPosition(nAxisPosition),
      nStyle(graph.m_nHighLowStyle[graph.m_aVisibleAxes.GetAt(nAxisPosition)]), s0(nFirstSubset),
      nValues(ValuesOfStyle(nStyle)), bGraphKind(graph.m_nObjectType == OV_KIND_GRAPH),
      bHotSpots(graph.m_bDataHotSpots && graph.m_bDataHotSpotsActive), blackPen(PS_SOLID, 1, RGB(0, 0, 0)),
      blackThickPen(PS_SOLID, graph.m_nThickLineWidth, RGB(0, 0, 0)), blackBrush(RGB(0, 0, 0)),
      backBrush(graph.m_dwCurrentGraphBackColor), thinPen(PS_SOLID, graph.m_nThinLineWidth, crSubset),
      thickPen(PS_SOLID, graph.m_nThickLineWidth, crSubset), brush(crSubset), pThin(&thinPen),
      pThick(&thickPen), pBrush(&brush)
{
    g.ScaledLineWidth(&sx, &sy, kDotShare);
    H = OvHalfItemWidth(g, kAutoItemDivisor);
    nHalf = OvClampSpan(H, kBarClampWindow);
    nWidth = OvClampSpan(2.0 * H, kBarClampWindow);
    g.ScaleForOutput(&dx, &dy, kShadowOffset);
    if (g.m_aPointColors.GetSize() > 0) {
        pStandard.reset(new OvStandardFillSet);
        pStandard->Create();
        pStandardThick.reset(new CPen[OV_STANDARD_COLORS]);
        for (int i = 0; i < OV_STANDARD_COLORS; ++i)
            pStandardThick[i].CreatePen(PS_SOLID, g.m_nThickLineWidth, g_aStandardColors[i]);
    }
}

OvHighLowCall::~OvHighLowCall()
{
    // Stock objects back in before the pens and brushes go.
    dc.SelectObject(::GetStockObject(BLACK_PEN));
    dc.SelectObject(::GetStockObject(WHITE_BRUSH));
}

void OvHighLowCall::UsePointColor(COLORREF crColor)
{
    const int i = pStandard ? OvFindStandardColor(crColor) : -1;
    if (i < 0)
        return;
    pThin = &pStandard->Pen(i);
    pThick = &pStandardThick[i];
    pBrush = &pStandard->Brush(i);
}

void OvHighLowCall::Select(CPen& pen)
{
    if (pen.GetSafeHandle())
        dc.SelectObject(&pen);
}

void OvHighLowCall::Select(CBrush& brushToSelect)
{
    if (brushToSelect.GetSafeHandle())
        dc.SelectObject(&brushToSelect);
}

void BaseGrph::PlotHighLow(int nAxisPosition)
{
    int nAxis;
    CDC* pDC = OvPlotRecorder(*this, nAxisPosition, nAxis);
    if (!pDC || !m_paPointsToGraph)
        return;

    // Every subset of the axis takes a colour of the cycle; the items use the first.
    const NCUIntArray& aAxisSubsets = m_aAxisSubsets[nAxis];
    const std::vector<COLORREF> colors = OvFillColors(*this, aAxisSubsets);
    const NCUIntArray& aVisible = m_aVisibleAxisSubsets[nAxisPosition];
    if (colors.empty() || aVisible.GetSize() == 0 || m_aComparisonSubsets[nAxis].Contains(aVisible.GetAt(0)))
        return;

    OvHighLowCall call(*this, *pDC, nAxisPosition, static_cast<int>(aAxisSubsets.GetAt(0)), colors[0]);
    const NCUIntArray& aShown = *m_paPointsToGraph;
    for (int j = 1; j <= aShown.GetSize(); ++j)
        OvPlotHighLowItem(call, j, static_cast<int>(aShown.GetAt(j - 1)));
}

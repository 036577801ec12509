// BaseGrph::PlotLines: the set-up of a call and its passes over the visible
// subsets of one axis position.
#include "plotting/lineplot.h"
#include <algorithm>
#include "plotting/plotvariants.h"
#include "framework/drawselection.h"

namespace {

const float kDotShare = 0.003f;

// Half width and height of the dots and hot-spot boxes.
POINT DotHalfSize(const BaseGrph& g)
{
    int nHalfWidth = 0, nHalfHeight = 0;
    g.ScaledLineWidth(&nHalfWidth, &nHalfHeight, kDotShare);
    return POINT{nHalfWidth, nHalfHeight};
}

} // namespace

// Members are initialised in the order the header declares them, so nAxis has to stay ahead of
// comparison, which uses it clamped to 0 to OV_MAXAXES - 1. hotSpots computes the dot size itself
// because sx and sy are only set in the body.
OvLineCall::OvLineCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nLineVariant)
    : g(graph), dc(context), nPosition(nAxisPosition),
      nAxis(static_cast<int>(graph.m_aVisibleAxes.GetAt(nAxisPosition))), nVariant(nLineVariant),
      bGraphKind(graph.m_nObjectType == OV_KIND_GRAPH),
      bGapTest(nLineVariant == OVLINES_PLAIN && graph.m_dLineGapThreshold < kLineGapThresholdOff),
      bDataLabels(graph.m_nObjectType != OV_KIND_GRAPH && graph.m_bActiveIncludeDataLabels),
      bSymbolStyle(graph.m_nActiveViewingStyle == OVVIEW_MONOSYMBOLS),
      bSymbolsShown(OvShowsSymbols(graph)), sx(0), sy(0), mx(0), my(0),
      ptCentre{0, 0}, symbols(graph), hotSpots(graph, DotHalfSize(graph).x, DotHalfSize(graph).y),
      comparison(graph.m_aComparisonSubsets[std::min(std::max(nAxis, 0), OV_MAXAXES - 1)], graph.m_nSubsets),
      firstAxisRight(graph.m_aRightAxisSubsets[0], graph.m_nSubsets),
      constant(graph.m_aConstantComparisonSubsets, graph.m_nSubsets)
{
    const POINT ptDot = DotHalfSize(graph);
    sx = ptDot.x;
    sy = ptDot.y;
    OvMarkerHalfSize(graph, &mx, &my);
    const RECT& rcPolar = graph.m_rcPolar;
    // The cast cuts off a half: edges at 10 and 25 give 17.5, stored as 17.
    ptCentre = POINT{static_cast<int>(static_cast<float>(rcPolar.left + rcPolar.right) / 2.0f),
                     static_cast<int>(static_cast<float>(rcPolar.top + rcPolar.bottom) / 2.0f)};
}

void BaseGrph::PlotLines(int nAxisPosition, int nVariant)
{
    int nAxis;
    CDC* pDC = OvPlotRecorder(*this, nAxisPosition, nAxis);
    if (!pDC)
        return;

    OvLineCall call(*this, *pDC, nAxisPosition, nVariant);
    CFont labelFont;
    // Declared after labelFont and so destroyed before it, which takes the font out of the context
    // before it is deleted.
    CDrawSelection fontSelection(*pDC);
    if (call.bDataLabels) {
        SelectDataLabelFont(&call.nLabelHeight, &call.nLabelWidth, pDC, labelFont);
        fontSelection.Select(labelFont);
    }
    pDC->SetBkMode(TRANSPARENT);
    // Has to be filled before the passes, since OvPlotLineSubset reads the colour by the entry
    // number i, not by the subset number.
    call.colors = OvSubsetDrawColors(*this, nAxisPosition, m_aSubsetLineTypes);

    // Labels and symbols wait for a second pass, so they lie on top of the lines of all subsets
    // drawn here.
    const int nPasses = (call.bDataLabels || call.bSymbolStyle) ? 2 : 1;
    const int nSubsets = m_aVisibleAxisSubsets[nAxisPosition].GetSize();
    for (int nPass = 1; nPass <= nPasses; ++nPass) {
        // Reset once per pass and not per subset, so symbols also keep their distance from those
        // of the subsets drawn before.
        call.symbols.Reset();
        call.hotSpots.StartPass();
        for (int i = 0; i < nSubsets; ++i)
            OvPlotLineSubset(call, nPass, i);
    }
}

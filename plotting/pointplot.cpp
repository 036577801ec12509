// BaseGrph::PlotPoints: the set-up of a call (colours, sizes, bubble
// factors, standard colour sets) and its passes over the visible subsets.
#include "plotting/pointplot.h"
#include "plotting/plotvariants.h"
#include "engine/plotmethods.h"
#include "framework/drawselection.h"

namespace {

// PlotPoints turns away an unusable variant, context or point list, then builds one OvPointCall
// that every pass reads. The pass is the outer loop and the subset the inner one, so the shadows
// of all subsets lie beneath all markers. Labels come last, after the main pass has recorded the
// markers' boxes.
const float kDotShare = 0.003f;
// Offset of the data shadows, image units before the aspect correction.
const int kShadowOffset = 10;

// Bubble size factors by m_nBubbleSize: 0 small, 2 large, else medium.
const float kSmallBubble = 0.034f;
const float kMediumBubble = 0.05f;
const float kLargeBubble = 0.075f;
const int kMediumBubbleSize = 1;
// The smallest bubble per largest.
const float kSmallestBubbleDivisor = 10.0f;

// The comparison pass refuses bubbles, so comparison subsets get ordinary markers there.
bool IsBubbleMode(const BaseGrph& g, int nAxis)
{
    return g.m_nObjectType != OV_KIND_GRAPH && !g.m_bComparisonPass && g.m_bAllowBubble &&
           g.m_nActivePlottingMethod[nAxis] == OVPLOT_BUBBLE;
}

POINT DotHalfSize(const BaseGrph& g)
{
    int nHalfWidth = 0, nHalfHeight = 0;
    g.ScaledLineWidth(&nHalfWidth, &nHalfHeight, kDotShare);
    return POINT{nHalfWidth, nHalfHeight};
}

void SetUpBubbles(OvPointCall& call)
{
    BaseGrph& g = call.g;
    if (g.m_nBubbleSize == 0) {
        call.fBubble = kSmallBubble;
    } else if (g.m_nBubbleSize == 2) {
        call.fBubble = kLargeBubble;
    } else {
        call.fBubble = kMediumBubble;
        // Writes back to the graph: any value other than 0 or 2 becomes 1.
        g.m_nBubbleSize = kMediumBubbleSize;
    }
    // The ends of the size interpolation: medium runs from 0.005 to 0.05, so a value midway gets
    // 0.0275 of the image width.
    call.fBubbleSmallest = call.fBubble / kSmallestBubbleDivisor;
    const float fRange = static_cast<float>(g.m_dBubbleMax - g.m_dBubbleMin);
    // The range is a divisor later; with equal limits, 1 avoids division by zero and a value at
    // the minimum gets the smallest bubble.
    call.fBubbleRange = fRange == 0.0f ? 1.0f : fRange;
}

} // namespace

OvPointCall::OvPointCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nPointVariant)
    : g(graph), dc(context), nPosition(nAxisPosition),
      nAxis(static_cast<int>(graph.m_aVisibleAxes.GetAt(nAxisPosition))), nVariant(nPointVariant),
      bGraphKind(graph.m_nObjectType == OV_KIND_GRAPH), bBubbles(false),
      bDataLabels(graph.m_nObjectType != OV_KIND_GRAPH && graph.m_bActiveIncludeDataLabels),
      bSymbols(OvShowsSymbols(graph)), bPerPoint(graph.m_aPointColors.GetSize() > 0), symbols(graph),
      hotSpots(graph, DotHalfSize(graph).x, DotHalfSize(graph).y)
{
    bBubbles = IsBubbleMode(graph, nAxis);
    colors = OvSubsetDrawColors(graph, nAxisPosition, graph.m_aSubsetPointTypes);
    OvMarkerHalfSize(graph, &mx, &my);
    if (bBubbles)
        SetUpBubbles(*this);
    graph.ScaleForOutput(&ax, &ay, kShadowOffset);
    const POINT ptDot = DotHalfSize(graph);
    sx = ptDot.x;
    sy = ptDot.y;
    // The subset drawing dereferences pStandard under this same flag.
    if (bPerPoint) {
        pStandard.reset(new OvStandardFillSet);
        pStandard->Create();
    }
    markingPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
}

// This body runs before the members are destroyed, and GDI cannot delete a pen or brush that is
// still selected.
OvPointCall::~OvPointCall()
{
    dc.SelectObject(::GetStockObject(WHITE_BRUSH));
    dc.SelectObject(::GetStockObject(BLACK_PEN));
}

void BaseGrph::PlotPoints(int nAxisPosition, int nVariant)
{
    if (nVariant < OVPOINTS_PLAIN || nVariant > OVPOINTS_LINE)
        return;
    int nAxis;
    CDC* pDC = OvPlotRecorder(*this, nAxisPosition, nAxis);
    if (!pDC || !m_paPointsToGraph)
        return;

    // Locals are destroyed in reverse order: call first, then fontSelection, and labelFont last,
    // after its users.
    CFont labelFont;
    CDrawSelection fontSelection(*pDC);
    OvPointCall call(*this, *pDC, nAxisPosition, nVariant);
    if (call.bDataLabels) {
        SelectDataLabelFont(&call.nLabelHeight, &call.nLabelWidth, pDC, labelFont);
        fontSelection.Select(labelFont);
    }

    std::vector<OvPointPass> passes;
    if (m_bActiveDataShadows)
        passes.push_back(OVPASS_SHADOW);
    passes.push_back(OVPASS_MAIN);
    // Dots mark the exact positions inside bubbles, and the points of a lone spline, which the
    // main pass leaves without markers.
    if (m_bActiveMarkDataPoints && (call.bBubbles || nVariant == OVPOINTS_SPLINEONLY))
        passes.push_back(OVPASS_MARKING);
    if (call.bDataLabels || call.bSymbols)
        passes.push_back(OVPASS_LABEL);

    const int nSubsets = m_aVisibleAxisSubsets[nAxisPosition].GetSize();
    for (OvPointPass pass : passes) {
        // Once per pass, not per subset.
        call.hotSpots.StartPass();
        for (int i = 0; i < nSubsets; ++i)
            OvPlotPointSubset(call, pass, i);
    }
}

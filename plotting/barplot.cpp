// BaseGrph::PlotBars: the set-up of a call (colours, slot and bar widths,
// shadow objects, standard colour sets) and its walk over the visible subsets.
#include "plotting/barplot.h"
#include "plotting/plotvariants.h"

namespace {

// The graph's slot per point spacing when no bar width is set: 2 / 2.75.
const double kAutoSlotDivisor = 2.75;
// Offset of the data shadows, image units before the aspect correction.
const int kShadowOffset = 20;

// Side by side in the slot: the drawn subsets share it.
double BarWidth(const OvBarCall& call)
{
    const BaseGrph& g = call.g;
    const double dSlot = 2.0 * call.H;
    // Histogram and stacked bars do not stand beside each other, so each takes the whole slot.
    if (call.bHistogram || (call.nMode != OVBARS_PLAIN && call.nMode != OVBARS_HORIZONTAL))
        return dSlot;
    const NCUIntArray& aSubsets = g.m_aVisibleAxisSubsets[call.nPosition];
    const int n = aSubsets.GetSize();
    if (g.m_bActiveComparisonsAsNormal)
        return n > 0 ? dSlot / n : dSlot;
    // Comparison subsets that are not drawn take no share. With H = 12, four entries and one of
    // them a comparison subset, the width is 24 / 3 = 8. This count has to agree with IsSkipped,
    // or the bars would not fill the slot exactly.
    int c = 0;
    for (int i = 0; i < n; ++i) {
        if (g.m_aComparisonSubsets[call.nAxis].Contains(aSubsets.GetAt(i)))
            ++c;
    }
    // When the list holds nothing but comparison subsets, the whole slot is returned instead of
    // dividing by zero.
    return n - c != 0 ? dSlot / (n - c) : dSlot;
}

bool IsSkipped(const OvBarCall& call, int nEntry, int nSubset)
{
    const BaseGrph& g = call.g;
    const bool bComparison = g.m_aComparisonSubsets[call.nAxis].Contains(static_cast<UINT>(nSubset)) != 0;
    const bool bStacked = call.nMode == OVBARS_STACKED || call.nMode == OVBARS_STACKEDPERCENT;
    // A stack leaves comparison subsets out even when they are otherwise drawn as normal ones.
    if (bComparison && (bStacked || !g.m_bActiveComparisonsAsNormal))
        return true;
    if (call.bHistogram && g.m_bActiveComparisonsAsNormal && g.m_paSubsetsToGraph) {
        // The lookup goes by place in the list, not by subset number.
        const UINT nShown = g.m_paSubsetsToGraph->GetAt(nEntry);
        return g.m_aConstantComparisonSubsets.Contains(nShown) != 0;
    }
    return false;
}

OvBarAxis ValueAxis(const OvBarCall& call, int nSubset)
{
    const BaseGrph& g = call.g;
    const int i = call.nPosition;
    const bool bSideBySide = call.nMode == OVBARS_PLAIN || call.nMode == OVBARS_HORIZONTAL;
    // The parts of a stack need one common scale, so the right axis counts only for side-by-side
    // bars.
    if (bSideBySide && g.m_aRightAxisSubsets[call.nAxis].Contains(static_cast<UINT>(nSubset)))
        return OvBarAxis{g.m_dMinRightY[i], g.m_dMaxRightY[i], g.m_bRightYLog[i], g.m_dRightYScale[i]};
    return OvBarAxis{g.m_dMinY[i], g.m_dMaxY[i], g.m_bYLog[i], g.m_dYScale[i]};
}

// The subset's own pen and brush, selected while its bars are drawn and
// deselected before they go.
class SubsetObjects {
public:
    SubsetObjects(OvBarCall& call, COLORREF crColor) : m_call(call)
    {
        // With per-point colours the pen and brush are chosen bar by bar, so there is nothing to
        // set up for the subset.
        if (call.bPerPoint)
            return;
        m_brush.CreateSolidBrush(crColor);
        m_pen.CreatePen(PS_SOLID, call.g.m_nThinLineWidth, crColor);
        // The call now points into this object, which must therefore outlive the drawing of the
        // subset's bars.
        call.pBrush = &m_brush;
        call.pPen = &m_pen;
        call.SelectCurrent();
    }
    ~SubsetObjects()
    {
        if (m_call.bPerPoint)
            return;
        // This body runs before the members are destroyed. With both pointers null, SelectCurrent
        // puts the stock objects in, so the pen and brush are no longer selected when they are
        // deleted.
        m_call.pBrush = nullptr;
        m_call.pPen = nullptr;
        m_call.SelectCurrent();
    }
    SubsetObjects(const SubsetObjects&) = delete;
    SubsetObjects& operator=(const SubsetObjects&) = delete;

private:
    OvBarCall& m_call;
    CPen m_pen;
    CBrush m_brush;
};

} // namespace

// The position indexes lists such as m_aVisibleAxisSubsets, while the axis number found there
// indexes others such as m_aComparisonSubsets. The two must not be swapped.
OvBarCall::OvBarCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nBarMode)
    : g(graph), dc(context), nPosition(nAxisPosition),
      nAxis(static_cast<int>(graph.m_aVisibleAxes.GetAt(nAxisPosition))), nMode(nBarMode),
      bGraphKind(graph.m_nObjectType == OV_KIND_GRAPH), bHistogram(graph.m_bHistogram != FALSE),
      bPerPoint(!graph.m_bHistogram && graph.m_aPointColors.GetSize() > 0),
      bSymbols(OvShowsSymbols(graph))
{
    colors = OvFillColors(graph, graph.m_aVisibleAxisSubsets[nAxisPosition]);
    OvMarkerHalfSize(graph, &hw, &hh);
    H = OvHalfItemWidth(graph, kAutoSlotDivisor);
    // BarWidth reads H, so this has to follow the line that sets it.
    w = BarWidth(*this);
    blackBrush.CreateSolidBrush(RGB(0, 0, 0));
    blackPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    graph.ScaleForOutput(&sx, &sy, kShadowOffset);
    // One height per shown point, kept for the whole call so that each subset can add to what
    // earlier ones left.
    if (nMode == OVBARS_STACKED || nMode == OVBARS_STACKEDPERCENT)
        running.assign(graph.m_paPointsToGraph ? static_cast<size_t>(graph.m_paPointsToGraph->GetSize()) : 0, 0);
    if (bPerPoint) {
        pStandard.reset(new OvStandardFillSet);
        pStandard->Create();
    }
}

OvBarCall::~OvBarCall()
{
    // Also needed with per-point colours, where SubsetObjects restores nothing and a standard pen
    // or brush may still be selected.
    dc.SelectObject(::GetStockObject(WHITE_BRUSH));
    dc.SelectObject(::GetStockObject(BLACK_PEN));
}

void OvBarCall::SelectCurrent()
{
    // A brush or pen whose creation failed has no handle and is replaced by the stock one, each
    // independently of the other.
    if (pBrush && pBrush->GetSafeHandle())
        dc.SelectObject(pBrush);
    else
        dc.SelectObject(::GetStockObject(WHITE_BRUSH));
    if (pPen && pPen->GetSafeHandle())
        dc.SelectObject(pPen);
    else
        dc.SelectObject(::GetStockObject(BLACK_PEN));
}

void BaseGrph::PlotBars(int nAxisPosition, int nMode)
{
    if (nMode < OVBARS_PLAIN || nMode > OVBARS_HORIZONTAL)
        return;
    int nAxis;
    CDC* pDC = OvPlotRecorder(*this, nAxisPosition, nAxis);
    // Histogram mode counts bins and can do without the list of shown points; the other modes take
    // their bar count from it.
    if (!pDC || (!m_bHistogram && !m_paPointsToGraph))
        return;

    OvBarCall call(*this, *pDC, nAxisPosition, nMode);
    const int nBars = call.bHistogram ? m_nHistogramBins : m_paPointsToGraph->GetSize();
    const NCUIntArray& aSubsets = m_aVisibleAxisSubsets[nAxisPosition];
    int d = 0;
    for (int k = 0; k < aSubsets.GetSize(); ++k) {
        const int s = static_cast<int>(aSubsets.GetAt(k));
        if (IsSkipped(call, k, s))
            continue;
        const COLORREF crColor = call.colors[static_cast<size_t>(k)];
        // Only drawn subsets advance d, while k counts all entries. If the second of three is
        // skipped, the third gets d = 2 and stands right beside the first, yet still takes its
        // colour from entry k = 2.
        const OvBarSubset sub = {k, s, ++d, crColor, static_cast<int>(m_aSubsetPointTypes.GetAt(s)),
                                 ValueAxis(call, s)};
        SubsetObjects objects(call, crColor);
        // Each subset is finished before the next begins, so in the stacked modes the order of the
        // list is the order of the stack.
        for (int j = 1; j <= nBars; ++j)
            OvPlotBar(call, sub, j);
    }
}

// The polar graph's part of the state block: its Smith switches and zoom state,
// the same in the full and the partial form. Its block holds the common part
// twice: once from here and once at the start of the graph part.
#include "charts/kindparts.h"
#include "framework/serializeitems.h"

namespace {

#define BOTH(expr) { OV_STATE_FIELD(PGraph, expr), 0, nullptr }

const StateItem<PGraph> kPolarItems[] = {
    BOTH(m_bSmithChart), BOTH(m_bSmithTrimArcs), BOTH(m_nSmithAxisLines),
    BOTH(m_nPolarZoomLeft), BOTH(m_nPolarZoomTop),
    BOTH(m_fPolarZoomLeft), BOTH(m_fPolarZoomTop), BOTH(m_fPolarZoomExpansion),
};

#undef BOTH

const StateSection<PGraph> kPolarPart[] = { StateRun(kPolarItems) };

} // namespace

void PGraph::SerializeProperties(CArchive& ar, BOOL bPartial)
{
    RBaseEnt::SerializeProperties(ar, bPartial);
    BaseGrph::SerializeProperties(ar, bPartial);
    SerializeStatePart(ar, *this, kPolarPart, bPartial);
}

void SwapPolarPart(PGraph& a, PGraph& b, BOOL bPartial) noexcept
{
    SwapStatePart(a, b, kPolarPart, bPartial);
}

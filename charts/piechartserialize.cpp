// The pie chart's part of the state block: grouping, label type, the user's
// slice mode and lists, and the explode mode, the same in both forms. The
// values in effect are derived again by the next ReinitializeCustoms.
#include "charts/kindparts.h"
#include "framework/serializeitems.h"

namespace {

#define BOTH(expr) { OV_STATE_FIELD(PieChart, expr), 0, nullptr }

const StateItem<PieChart> kPieItems[] = {
    BOTH(m_nGroupPercentages), BOTH(m_nUserGroupPercentages),
    BOTH(m_nSliceLabelType), BOTH(m_nUserSliceLabelType),
    BOTH(m_nUserSliceMode), BOTH(m_aSlicesToChart), BOTH(m_aSlicesToExplode),
    BOTH(m_nExplodeMode),
};

#undef BOTH

const StateSection<PieChart> kPiePart[] = { StateRun(kPieItems) };

} // namespace

void PieChart::SerializeProperties(CArchive& ar, BOOL bPartial)
{
    RBaseEnt::SerializeProperties(ar, bPartial);
    SerializeStatePart(ar, *this, kPiePart, bPartial);
}

void SwapPiePart(PieChart& a, PieChart& b, BOOL bPartial) noexcept
{
    SwapStatePart(a, b, kPiePart, bPartial);
}

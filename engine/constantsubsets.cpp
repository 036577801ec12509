// The comparison subsets whose values are the same at every point (null points
// aside), rebuilt at re-initialisation while the X values are point numbers.
#include "engine/reinitsteps.h"
#include "engine/subsetmask.h"
#include "engine/graphdata.h"

namespace {

bool IsConstant(const BaseGrph& g, int s)
{
    const double dFirst = OvReadY(g, OvDataIndex(g, s, 0));
    for (int p = 0; p < g.m_nPoints; ++p) {
        const double v = OvReadY(g, OvDataIndex(g, s, p));
        if (v != dFirst && v != g.m_dNullDataValue)
            return false;
    }
    return true;
}

} // namespace

namespace reinit {

void FindConstantComparisonSubsets(BaseGrph& g)
{
    g.m_aConstantComparisonSubsets.RemoveAll();
    std::vector<bool> abComparison;
    OvAllocGuard([&] { abComparison.assign(g.m_nSubsets > 0 ? (size_t)g.m_nSubsets : 0, false); });
    for (int i = 0; i < reinit::AxisCount(g); ++i) {
        const OvSubsetMask comparison(g.m_aComparisonSubsets[i], g.m_nSubsets);
        for (int s = 0; s < g.m_nSubsets; ++s)
            abComparison[(size_t)s] = abComparison[(size_t)s] || comparison.Has((UINT)s);
    }
    for (int s = 0; s < g.m_nSubsets; ++s)
        if (abComparison[(size_t)s] && IsConstant(g, s))
            g.m_aConstantComparisonSubsets.Add((UINT)s);
}

} // namespace reinit

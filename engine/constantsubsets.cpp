// The comparison subsets whose values are the same at every point (null points
// aside), rebuilt at re-initialisation while the X values are point numbers.
#include "engine/reinitsteps.h"
#include "engine/graphdata.h"

namespace {

bool IsComparisonSubset(const BaseGrph& g, UINT s)
{
    for (int i = 0; i < reinit::AxisCount(g); ++i)
        if (g.m_aComparisonSubsets[i].Contains(s))
            return true;
    return false;
}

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
    for (int s = 0; s < g.m_nSubsets; ++s)
        if (IsComparisonSubset(g, (UINT)s) && IsConstant(g, s))
            g.m_aConstantComparisonSubsets.Add((UINT)s);
}

} // namespace reinit

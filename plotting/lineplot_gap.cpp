// The line plotter's gap test: a step in X larger than the threshold breaks
// the line, unless a reference subset shows points in between.
#include <algorithm>
#include "plotting/lineplot.h"
#include "engine/graphdata.h"

namespace {

// Shown points a gap walk looks back over the reference subset.
const int kGapWalkPoints = 20;

} // namespace

bool OvLineGapBefore(const BaseGrph& g, int nSubset, int k, double X, double dPrevX, bool bGraphKind)
{
    const double dThreshold = g.m_dLineGapThreshold;
    if (!(X - dPrevX > dThreshold))
        return false;
    if (!(g.m_nSubsets > 1 && g.m_bPlusXLabels && k > 1) || !g.m_paPointsToGraph)
        return true;
    const int nReference = nSubset == 0 ? 1 : 0;
    double c = X;
    for (int j = k - 1; j >= std::max(1, k - kGapWalkPoints); --j) {
        const int nPoint = static_cast<int>(g.m_paPointsToGraph->GetAt(j - 1));
        const long long nIndex = OvDataIndex(g, nReference, nPoint);
        if (OvReadY(g, nIndex) == g.m_dNullDataValue)
            continue;
        const double dRefX = bGraphKind ? static_cast<double>(j) : OvReadX(g, nIndex);
        if (dRefX <= dPrevX)
            return c - dPrevX > dThreshold;
        if (c - dRefX > dThreshold)
            return true;
        c = dRefX;
    }
    return false;
}

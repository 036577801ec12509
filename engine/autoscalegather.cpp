// What the automatic scaling reads from the data: the extremes of each scale,
// the scientific graph's automatic bar width and the per-point totals.
#include "engine/autoscalesteps.h"
#include "engine/graphdata.h"
#include "engine/subsetmask.h"
#include "classlib/exceptions.h"
#include <cmath>

namespace autoscale {

namespace {

void IncludeBubble(AxisRun& run, float z)
{
    if (!std::isfinite(z))
        return;
    if (z < run.fBubbleMin)
        run.fBubbleMin = z;
    if (z > run.fBubbleMax)
        run.fBubbleMax = z;
}

// One point of a subset: its Y, and on the first axis its X and bubble size.
void GatherPoint(BaseGrph& g, AxisRun& run, long long idx, bool bRight, bool bTopX)
{
    const double y = OvReadY(g, idx);
    if (y == g.m_dNullDataValue)
        return;   // the whole point is missing
    (bRight ? run.rightY : run.y).Include(y);
    if (run.bGatherX) {
        const double x = OvReadX(g, idx);
        if (x == g.m_dNullXValue)
            return;
        (bTopX ? run.topX : run.x).Include(x);
    }
    if (run.bBubble && OvIndexFits(idx)) {
        const float z = g.m_aZData.GetAt((int)idx);
        if ((double)z != g.m_dNullDataValue)
            IncludeBubble(run, z);
    }
}

} // namespace

void GatherExtremes(BaseGrph& g, AxisRun& run)
{
    const NCUIntArray& subsets = g.m_aAxisSubsets[run.i];
    const OvSubsetMask right(g.m_aRightAxisSubsets[run.i], g.m_nSubsets);
    const OvSubsetMask topX(g.m_aTopXSubsets, g.m_nSubsets);
    for (int k = 0; k < subsets.GetSize(); ++k) {
        const UINT s = subsets.GetAt(k);
        const bool bRight = right.Has(s);
        const bool bTopX = topX.Has(s);
        for (int p = 0; p < g.m_nPoints; ++p)
            GatherPoint(g, run, OvDataIndex(g, s, p), bRight, bTopX);
    }
}

void ComputeAutoBarWidth(BaseGrph& g)
{
    const long long nSecond = g.m_bSubsetMajor ? 1 : g.m_nSubsets;
    const double w = (OvReadX(g, nSecond) - OvReadX(g, 0)) / 2;
    g.m_dAutoBarWidth = (w > 0 && std::isfinite(w)) ? w : 1.0;
}

void BuildPointTotals(BaseGrph& g, AxisRun& run)
{
    g.FreePointTotals();
    const int nPoints = g.m_nPoints > 0 ? g.m_nPoints : 0;
    g.m_pdPointTotals = static_cast<double*>(
        OvAlloc(OvCheckedArrayBytes(nPoints > 0 ? (size_t)nPoints : 1, sizeof(double))));
    g.m_nPointTotals = nPoints;
    for (int p = 0; p < nPoints; ++p)
        g.m_pdPointTotals[p] = 0.0;

    // Subset by subset, so that each point's sum still runs in subset order.
    const int nStacked = (int)g.m_aSubsetsPerAxis.GetAt(0);
    const int nSubsets = nStacked < g.m_nSubsets ? nStacked : g.m_nSubsets;
    const OvSubsetMask comparison(g.m_aComparisonSubsets[0], g.m_nSubsets);
    for (int s = 0; s < nSubsets; ++s) {
        if (comparison.Has((UINT)s))
            continue;
        for (int p = 0; p < nPoints; ++p) {
            const double y = OvReadY(g, OvDataIndex(g, s, p));
            if (y != g.m_dNullDataValue)
                g.m_pdPointTotals[p] += y;
        }
    }

    run.dTotalsMin = 0.0;
    run.dTotalsMax = kRangeStartMax;
    for (int p = 0; p < nPoints; ++p) {
        double& total = g.m_pdPointTotals[p];
        if (!(total > 0) || !std::isfinite(total))
            total = 1.0;   // infinite data make no total either
        if (total > run.dTotalsMax)
            run.dTotalsMax = total;
    }
}

} // namespace autoscale

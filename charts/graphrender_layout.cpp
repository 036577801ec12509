// The graph's scale modes in the layout of a total rebuild: histogram,
// stacked and percent scales, and the stacked methods' fall-back to all
// subsets.
#include "charts/graphrender.h"
#include "engine/subsetmask.h"
#include "engine/plotmethods.h"

namespace {

// True when no shown subset is a normal subset of the first axis.
bool NoNormalSubsetShown(const BaseGrph& g)
{
    const NCUIntArray* pShown = g.m_paSubsetsToGraph;
    const OvSubsetMask comparison(g.m_aComparisonSubsets[0], g.m_nSubsets);
    for (int i = 0; pShown && i < pShown->GetSize(); ++i) {
        if (!comparison.Has(pShown->GetAt(i)))
            return false;
    }
    return true;
}

// Histogram, stacked and percent scales of the first axis's method.
void SetScaleModes(BaseGrph& g)
{
    g.m_bHistogram = g.m_bStackedScale = g.m_bPercentScale = FALSE;
    const int nMethod = g.m_nActivePlottingMethod[0];
    if (nMethod == OVPLOT_AREASTACKEDPERCENT || nMethod == OVPLOT_BARSTACKEDPERCENT) {
        g.m_bStackedScale = g.m_bPercentScale = TRUE;
        g.m_nActiveSubsetsToTable = 0;
        g.m_paTableSubsets = g.m_paSubsetsToGraph;
    }
    if (nMethod == OVPLOT_HISTOGRAM)
        g.m_bHistogram = TRUE;
    if (IsStackedMethod(nMethod)) {
        g.m_bStackedScale = TRUE;
        if (!g.m_bSubsetScrolling && NoNormalSubsetShown(g)) {
            if (g.m_bUseUserSettings && g.m_aUserRandomSubsetsToGraph.GetSize() > 0)
                g.m_aUserRandomSubsetsToGraph.RemoveAll();
            g.m_paSubsetsToGraph = &g.m_aAllSubsets;
            g.m_paTableSubsets = &g.m_aAllSubsets;
        }
    }
}

} // namespace

bool OvGraphLayout(BaseGrph& g, int nWidth, int nHeight)
{
    return OvLayoutGraphArea(g, nWidth, nHeight, &SetScaleModes);
}

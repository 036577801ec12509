// The sides of the visible axes for one image: which have left and right Y
// subsets, and how many normal and comparison subsets each draws; and the
// axis drawer each side takes in an axis pass.
#include "charts/graphrender.h"
#include "engine/subsetmask.h"
#include "engine/plotmethods.h"

void OvGraphAxisSides(BaseGrph& g)
{
    g.m_bXAxisShown = TRUE;
    g.m_bTopXAxisShown = FALSE;
    g.m_bAnyRightAxis = FALSE;
    g.m_bAnyLeftAxis = FALSE;
    for (int i = 0; i < OV_MAXAXES; ++i) {
        g.m_bVisibleAxisHasRight[i] = FALSE;
        g.m_bVisibleAxisHasLeft[i] = FALSE;
        g.m_nVisibleComparisonCount[i] = 0;
        g.m_nVisibleNormalCount[i] = 0;
    }
    for (int i = 0; i < g.m_aVisibleAxes.GetSize() && i < OV_MAXAXES; ++i) {
        const int a = static_cast<int>(g.m_aVisibleAxes.GetAt(i));
        if (a < 0 || a >= OV_MAXAXES)
            continue;
        const NCUIntArray& aSubsets = g.m_aVisibleAxisSubsets[i];
        const OvSubsetMask comparison(g.m_aComparisonSubsets[a], g.m_nSubsets);
        const OvSubsetMask right(g.m_aRightAxisSubsets[a], g.m_nSubsets);
        for (int n = 0; n < aSubsets.GetSize(); ++n) {
            const UINT s = aSubsets.GetAt(n);
            if (comparison.Has(s))
                ++g.m_nVisibleComparisonCount[i];
            else
                ++g.m_nVisibleNormalCount[i];
            if (right.Has(s))
                g.m_bVisibleAxisHasRight[i] = g.m_bAnyRightAxis = TRUE;
            else
                g.m_bVisibleAxisHasLeft[i] = g.m_bAnyLeftAxis = TRUE;
        }
        if (g.m_bShowRightYAxis[a])
            g.m_bVisibleAxisHasRight[i] = g.m_bAnyRightAxis = TRUE;
    }
    if (g.m_nActivePlottingMethod[0] == OVPLOT_HISTOGRAM)
        g.m_bVisibleAxisHasRight[0] = g.m_bAnyRightAxis = FALSE;
}

void OvGraphDrawAxes(BaseGrph& g, int nPass)
{
    for (int i = 0; i < g.m_aVisibleAxes.GetSize() && i < OV_MAXAXES; ++i) {
        for (int side = 0; side <= 1; ++side) {
            if (!(side ? g.m_bVisibleAxisHasRight[i] : g.m_bVisibleAxisHasLeft[i]))
                continue;
            if (side ? g.m_bRightYLog[i] : g.m_bYLog[i])
                g.DrawLogYAxis(i, nPass, side);
            else if (g.m_bHorzBarLayout)
                g.DrawHorizontalBarValueAxis(nPass, side);
            else
                g.DrawLinearYAxis(i, nPass, side);
        }
    }
    if (g.m_bHorzBarLayout)
        g.DrawPointLabelXAxis(nPass);
    else
        g.DrawLinearXAxis(nPass, 0, 0);
}

// The sides of the visible axes for one image: which have left and right Y
// subsets, how many normal and comparison subsets each draws, and which X
// axes the subsets use.
#include "charts/graphframe.h"
#include "engine/subsetmask.h"

namespace {

// Works out, for one image, which sides each visible axis has and how many normal and comparison
// subsets it draws. OvCountAxisSides sorts each subset of a position by its membership in the
// axis's comparison, right-axis and top-X lists. After ClearAxisSides the flags are only raised
// and the counts only grow, so the clearing must come first.
void ClearAxisSides(BaseGrph& g, bool bTopXBySubsets)
{
    // Without sorting by subset the X axis counts as shown from the start; otherwise the first
    // subset outside the top-X list raises the flag.
    g.m_bXAxisShown = bTopXBySubsets ? FALSE : TRUE;
    g.m_bTopXAxisShown = FALSE;
    g.m_bAnyRightAxis = FALSE;
    g.m_bAnyLeftAxis = FALSE;
    for (int i = 0; i < OV_MAXAXES; ++i) {
        g.m_bVisibleAxisHasRight[i] = FALSE;
        g.m_bVisibleAxisHasLeft[i] = FALSE;
        g.m_nVisibleComparisonCount[i] = 0;
        g.m_nVisibleNormalCount[i] = 0;
    }
}

} // namespace

void OvCountAxisSides(BaseGrph& g, bool bTopXBySubsets)
{
    ClearAxisSides(g, bTopXBySubsets);
    const OvSubsetMask topX(g.m_aTopXSubsets, g.m_nSubsets);
    for (int i = 0; i < g.m_aVisibleAxes.GetSize() && i < OV_MAXAXES; ++i) {
        const int a = static_cast<int>(g.m_aVisibleAxes.GetAt(i));
        if (a < 0 || a >= OV_MAXAXES)
            continue;
        // Subset lists and results go by position i, the comparison and right-axis lists by axis
        // number a.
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
            if (bTopXBySubsets) {
                if (topX.Has(s))
                    g.m_bTopXAxisShown = TRUE;
                else
                    g.m_bXAxisShown = TRUE;
            }
        }
        // Adds the right side even when no subset uses it, and leaves the counts as they are.
        if (g.m_bShowRightYAxis[a])
            g.m_bVisibleAxisHasRight[i] = g.m_bAnyRightAxis = TRUE;
    }
    if (bTopXBySubsets && g.m_bShowTopXAxis)
        g.m_bTopXAxisShown = TRUE;
}

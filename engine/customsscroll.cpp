// Subset and point scrolling of a graph's settings in effect: the scroll flags,
// the points in effect, the subset scroll map, the scroll bars and the
// scientific graph's panning of a zoom window.
#include "engine/reinitsteps.h"
#include "engine/subsetmask.h"
#include "engine/plotmethods.h"
#include <algorithm>
#include <cmath>

namespace {

const int kTableOnly = 1;
const int kTableAllSubsets = 1;

// Subsets of the first axis's comparison list that are not always shown.
int HiddenComparisonCount(const BaseGrph& g, const NCUIntArray& aAlwaysShown)
{
    int n = 0;
    const NCUIntArray& aComparison = g.m_aComparisonSubsets[0];
    const OvSubsetMask alwaysShown(aAlwaysShown, g.m_nSubsets);
    for (int i = 0; i < aComparison.GetSize(); ++i)
        if (!alwaysShown.Has(aComparison.GetAt(i)))
            ++n;
    return n;
}

// The page size, the last scroll position and the first subset of every page.
// A page passes over the always-shown subsets, which every page shows.
void BuildSubsetScrollMap(BaseGrph& g)
{
    const NCUIntArray& aAlwaysShown = reinit::AlwaysShownSubsets(g);
    const int nFixed = aAlwaysShown.GetSize();
    g.m_nFixedSubsets = nFixed;
    const int nHidden = HiddenComparisonCount(g, aAlwaysShown);
    const long long nScrollable = (long long)g.m_nSubsets - nFixed - nHidden;
    if (nScrollable < g.m_nActiveScrollingSubsets)
        g.m_nActiveScrollingSubsets = (int)std::max(nScrollable, 0LL);
    const long long nMax = nScrollable - g.m_nActiveScrollingSubsets + 1;
    g.m_nSubsetScrollMax = (int)std::max(nMax, 1LL);

    UINT nCandidate = 0;
    const OvSubsetMask alwaysShown(aAlwaysShown, g.m_nSubsets);
    for (int nPos = 1; nPos <= g.m_nSubsetScrollMax; ++nPos) {
        while (nFixed != 0 && alwaysShown.Has(nCandidate))
            ++nCandidate;
        g.m_aSubsetScrollMap.Add(nCandidate);
        ++nCandidate;
    }
}

// Last position of the point bar.
int LastPointPosition(const BaseGrph& g)
{
    return g.m_nPoints - g.m_nActivePointsToView + 1;
}

int PointBarPosition(const BaseGrph& g)
{
    if (g.m_nFirstPoint != 1)
        return g.m_nFirstPoint;
    return g.m_bPointScrollAtEnd == 1 ? LastPointPosition(g) : 1;
}

// The zoom window's place within the computed X range, 0 .. 30000; a window
// that spans the whole range (or a range that is not a number) sits at the start.
int PanPosition(const BaseGrph& g)
{
    const double dSlack = (g.m_dAutoMaxX - g.m_dAutoMinX) - (g.m_dZoomMaxX - g.m_dZoomMinX);
    const double q = (g.m_dZoomMinX - g.m_dAutoMinX) / dSlack * kPanScaleSteps;
    if (!(q >= 0.0))
        return 0;
    return q >= kPanScaleSteps ? (int)kPanScaleSteps : (int)std::trunc(q);
}

bool InPanMode(const BaseGrph& g)
{
    return g.m_nDragMode == 0 && g.m_bScrollZoomedX && g.m_nObjectType == OV_KIND_SGRAPH;
}

void SetupZoomPanning(BaseGrph& g)
{
    if (!InPanMode(g))
        return;
    const bool bWindow = g.m_hWnd != NULL;
    if (g.m_bZoomed) {
        g.m_nFirstPoint = PanPosition(g);
        if (bWindow) {
            g.SetScrollRange(SB_HORZ, 1, (int)kPanScaleSteps, FALSE);
            g.SetScrollPos(SB_HORZ, g.m_nFirstPoint, TRUE);
        }
        g.m_bPointScrolling = TRUE;
    } else {
        if (bWindow)
            g.SetScrollRange(SB_HORZ, 0, 0, TRUE);
        g.m_bPointScrolling = FALSE;
    }
}

} // namespace

namespace reinit {

int SubsetBar(const BaseGrph& g)
{
    return g.m_bHorzBarLayout ? SB_HORZ : SB_VERT;
}

int PointBar(const BaseGrph& g)
{
    return g.m_bHorzBarLayout ? SB_VERT : SB_HORZ;
}

void SetupScrolling(BaseGrph& g)
{
    g.m_bSubsetScrolling = g.m_nActiveScrollingSubsets > 0;
    g.m_bRevolvePrinting =
        (g.m_nActiveGraphOrTable == kTableOnly && g.m_nActiveSubsetsToTable == kTableAllSubsets) ? FALSE : TRUE;

    if (g.m_bActiveRandomPoints) {
        g.m_nActivePointsToView = g.m_paPointsToGraph->GetSize();
        g.m_bPointScrolling = FALSE;
    } else {
        if (g.m_nActivePointsToView == 0)
            g.m_nActivePointsToView = g.m_nPoints;
        g.m_bPointScrolling = g.m_nActivePointsToView != g.m_nPoints;
    }

    g.m_bHorzBarLayout = g.m_nActivePlottingMethod[0] == OVPLOT_HORIZONTALBAR;

    g.m_aSubsetScrollMap.RemoveAll();
    if (g.m_bSubsetScrolling)
        BuildSubsetScrollMap(g);
}

void SetupScrollBars(BaseGrph& g)
{
    if (g.m_hWnd) {
        const int nSubsetBar = SubsetBar(g);
        if (g.m_bSubsetScrolling) {
            g.SetScrollRange(nSubsetBar, 1, g.m_nSubsetScrollMax, TRUE);
            g.SetScrollPos(nSubsetBar, g.m_nSubsetScrollPos, TRUE);
        } else {
            g.SetScrollRange(nSubsetBar, 0, 0, TRUE);
        }
        const int nPointBar = PointBar(g);
        if (g.m_bPointScrolling) {
            g.SetScrollRange(nPointBar, 1, LastPointPosition(g), TRUE);
            g.SetScrollPos(nPointBar, PointBarPosition(g), TRUE);
        } else {
            g.SetScrollRange(nPointBar, 0, 0, TRUE);
        }
    }
    SetupZoomPanning(g);
}

} // namespace reinit

// The shared frame of the graph kinds' image rebuild and its drawing order.
// Each step records into the layer that owns it; where the axes go is decided
// here once: behind the data and over the frame, or, with the grid in front,
// with the titles of a total rebuild.
#include <exception>
#include "charts/graphframe.h"
#include "charts/graphannotationgroup.h"
#include "classlib/exceptions.h"

namespace {

// Growth step of the hot-spot list while data points are recorded.
const int kHotSpotGrowth = 250;

// The axis passes of the drawing order.
enum AxisStage { BEHIND_DATA, OVER_FRAME, WITH_TITLES };

void StartHotSpots(BaseGrph& g, long long nLoad)
{
    g.m_aHotSpots.RemoveAll();
    g.m_bDataHotSpotsActive = nLoad <= g.m_nHotSpotLimit;
    if (g.m_bDataHotSpotsActive)
        g.m_aHotSpots.SetSize(0, kHotSpotGrowth);
}

// A grid in front lives in the titles-and-axes layer, which only a total
// rebuild records, and is drawn in one pass there.
void DrawAxesAt(BaseGrph& g, const OvGraphRenderer& r, AxisStage stage, int nAction)
{
    if (!r.pfnDrawAxes)
        return;
    const bool bInFront = g.m_bActiveGridInFront && !r.bGridAlwaysBehind;
    if (stage == WITH_TITLES) {
        if (bInFront && nAction == OVRI_TOTAL)
            r.pfnDrawAxes(g, 0);
    } else if (!bInFront) {
        r.pfnDrawAxes(g, stage == BEHIND_DATA ? 1 : 2);
    }
}

void DrawPanelAround(BaseGrph& g, int nKind, const RECT& rc)
{
    g.DrawPanel(nKind, rc.left, rc.top, rc.right, rc.bottom);
}

// Annotations are not drawn in histogram mode.
void DrawAnnotations(BaseGrph& g, const OvGraphRenderer& r, bool bInFront)
{
    if (!g.m_bHistogram && (g.m_bAnnotationsInFront != FALSE) == bInFront)
        OvDrawAnnotationGroup(g, r.nAnnotations);
}

// Panel, limit bands, grid lines and annotations behind the data, the data.
void DrawGraphBody(BaseGrph& g, const OvGraphRenderer& r, int nAction)
{
    DrawPanelAround(g, 0, g.m_rcGrid);
    if (r.pfnLimitBands && r.pfnLimitBands(g))
        g.DrawLimitBands();
    DrawAxesAt(g, r, BEHIND_DATA, nAction);
    DrawAnnotations(g, r, false);
    if (r.pfnPlot)
        r.pfnPlot(g);
}

// The frame over the desk, then ticks, labels and line annotations.
void DrawGraphFrame(BaseGrph& g, const OvGraphRenderer& r, int nAction)
{
    DrawPanelAround(g, 4, g.m_rcGrid);
    DrawAxesAt(g, r, OVER_FRAME, nAction);
    if (!g.m_bHistogram && (r.nAnnotations & OVANNOT_GROUP_LINES))
        OvDrawLineAnnotations(g);
}

// Titles, axis titles and a grid in front with a total rebuild; the kind's
// labels; the legend, which a subset rebuild records again.
void DrawTitlesAndLegend(BaseGrph& g, const OvGraphRenderer& r, int nAction, bool bGraphShown)
{
    const bool bTotal = nAction == OVRI_TOTAL;
    if (bTotal)
        g.DrawTitles();
    if (!bGraphShown)
        return;
    if (bTotal && !r.bNoAxisTitles)
        g.DrawAxisTitles(FALSE);
    DrawAxesAt(g, r, WITH_TITLES, nAction);
    if (r.pfnLabels)
        r.pfnLabels(g, nAction);
    if (bTotal || nAction == OVRI_SUBSETS)
        g.DrawSubsetLegend();
}

// From the axis sides to the table; a layout that finds nothing to draw
// leaves the image empty.
void DrawImage(BaseGrph& g, const OvGraphRenderer& r, int nAction, int nWidth, int nHeight)
{
    if (r.pfnAxisSides)
        r.pfnAxisSides(g);
    if (nAction == OVRI_TOTAL && r.pfnLayout && !r.pfnLayout(g, nWidth, nHeight))
        return;
    if (r.pfnAreaHotSpots)
        r.pfnAreaHotSpots(g);
    g.ResetLabelRects();
    g.m_nNextColorIndex = 0;

    const bool bGraphShown = !(r.bTables && g.m_nActiveGraphOrTable == OVDISP_TABLE);
    if (bGraphShown)
        DrawGraphBody(g, r, nAction);
    DrawAnnotations(g, r, true);
    const RECT& rcDesk = bGraphShown ? g.m_rcGrid : static_cast<const RECT&>(g.m_rcTable);
    g.FillDesk(rcDesk.left, rcDesk.top, rcDesk.right, rcDesk.bottom);
    if (bGraphShown)
        DrawGraphFrame(g, r, nAction);
    DrawTitlesAndLegend(g, r, nAction, bGraphShown);
    if (r.pfnTable)
        r.pfnTable(g, nAction);
}

} // namespace

long long OvShownLoad(const BaseGrph& g)
{
    const long long nSubsets = g.m_paSubsetsToGraph ? g.m_paSubsetsToGraph->GetSize() : 0;
    const long long nPoints = g.m_paPointsToGraph ? g.m_paPointsToGraph->GetSize() : 0;
    return nSubsets * nPoints;
}

void OvRebuildShownSubsets(BaseGrph& g, int nAction)
{
    if ((nAction == OVRI_TOTAL || nAction == OVRI_SUBSETS) && g.m_bSubsetScrolling)
        g.BuildVisibleSubsetList();
}

void OvAddAreaHotSpot(BaseGrph& g, const RECT& rc, int nType)
{
    const HOTSPOT spot = {rc, nType, 0, 0};
    g.m_aHotSpots.Add(spot);
}

BOOL OvRenderGraphImage(BaseGrph& g, const OvGraphRenderer& r, int nAction, int nWidth, int nHeight)
{
    g.ForcePendingReinitialize(r.nForcingDiagnostic, FALSE);
    if (g.DropImageWithoutData())
        return FALSE;

    bool bWaitCursor = false;
    try {
        g.BeginImage(nAction, nWidth, nHeight);
        if (r.pfnShownLists)
            r.pfnShownLists(g, nAction);
        const long long nLoad = r.pfnLoad ? r.pfnLoad(g) : OvShownLoad(g);
        bWaitCursor = nLoad > g.m_nWaitCursorThreshold;
        if (bWaitCursor)
            g.BeginWaitCursor();
        StartHotSpots(g, nLoad);
        DrawImage(g, r, nAction, nWidth, nHeight);
        if (r.bEndImageFirst)
            g.EndImage(nAction);
        if (bWaitCursor)
            g.EndWaitCursor();
        bWaitCursor = false;
        if (!r.bEndImageFirst)
            g.EndImage(nAction);
        return TRUE;
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    if (bWaitCursor)
        g.EndWaitCursor();
    g.m_bComparisonPass = FALSE;
    g.DiscardImage();
    return FALSE;
}

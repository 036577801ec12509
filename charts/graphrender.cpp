// Graph::ResetImage: the graph's image in its fixed drawing order, each step
// recording into the layer that owns it.
#include <exception>
#include "charts/graph.h"
#include "charts/graphrender.h"
#include "engine/plotmethods.h"
#include "plotting/plotvariants.h"
#include "plotting/annotations.h"
#include "framework/diagnostics.h"
#include "classlib/exceptions.h"

namespace {

// Growth step of the hot-spot list while data points are recorded.
const int kHotSpotGrowth = 250;

long long ShownLoad(const BaseGrph& g)
{
    const long long nSubsets = g.m_paSubsetsToGraph ? g.m_paSubsetsToGraph->GetSize() : 0;
    const long long nPoints = g.m_paPointsToGraph ? g.m_paPointsToGraph->GetSize() : 0;
    return nSubsets * nPoints;
}

void BuildShownLists(BaseGrph& g, int nAction)
{
    if ((nAction == OVRI_TOTAL || nAction == OVRI_SUBSETS) && g.m_bSubsetScrolling)
        g.BuildVisibleSubsetList();
    if ((nAction == OVRI_TOTAL || nAction == OVRI_POINTS) &&
        (g.m_bPointScrolling || g.m_bActiveRandomPoints > 0))
        g.BuildVisiblePointList();
}

void StartHotSpots(BaseGrph& g, long long nLoad)
{
    g.m_aHotSpots.RemoveAll();
    g.m_bDataHotSpotsActive = nLoad <= g.m_nHotSpotLimit;
    if (g.m_bDataHotSpotsActive)
        g.m_aHotSpots.SetSize(0, kHotSpotGrowth);
}

void AddAreaHotSpot(BaseGrph& g, const RECT& rc, int nType)
{
    const HOTSPOT spot = {rc, nType, 0, 0};
    g.m_aHotSpots.Add(spot);
}

void AddAreaHotSpots(BaseGrph& g)
{
    const bool bHistogram = g.m_nActivePlottingMethod[0] == OVPLOT_HISTOGRAM;
    if (g.m_bTableHotSpot && g.m_nActiveGraphOrTable > OVDISP_GRAPH && !bHistogram)
        AddAreaHotSpot(g, g.m_rcTable, OVSPOT_TABLE);
    if (g.m_bGraphHotSpot && g.m_nActiveGraphOrTable != OVDISP_TABLE && !bHistogram)
        AddAreaHotSpot(g, g.m_rcGrid, OVSPOT_GRAPH);
}

void DrawPanelAround(BaseGrph& g, int nKind, const RECT& rc)
{
    g.DrawPanel(nKind, rc.left, rc.top, rc.right, rc.bottom);
}

// The stacked methods and the histogram leave no single scale to band.
bool DrawsLimitBands(const BaseGrph& g)
{
    return !g.m_bHistogram && !IsStackedMethod(g.m_nActivePlottingMethod[0]) &&
           (g.m_nXLimitBands > 0 || g.m_nLimitBands > 0);
}

// Panel, limit bands, grid lines and annotations behind the data, the data.
void DrawGraphBody(BaseGrph& g)
{
    DrawPanelAround(g, 0, g.m_rcGrid);
    if (DrawsLimitBands(g))
        g.DrawLimitBands();
    if (!g.m_bActiveGridInFront)
        OvGraphDrawAxes(g, 1);
    OvDrawAnnotationGroup(g, false);
    OvGraphPlotAxes(g);
}

// The frame over the desk, then ticks, labels and line annotations.
void DrawGraphFrame(BaseGrph& g)
{
    DrawPanelAround(g, 4, g.m_rcGrid);
    if (!g.m_bActiveGridInFront)
        OvGraphDrawAxes(g, 2);
    OvDrawLineAnnotations(g);
}

bool PointLabelsFit(const BaseGrph& g) { return g.m_nPointLabelHeight != 0 && g.m_nPointLabelWidth != 0; }

// A grid in front lives in the titles-and-axes layer, which only a total
// rebuild records; so do the axis titles (below the table in the table
// alone, when its X title is long). The point labels are re-recorded by a
// point rebuild, the legend by a subset rebuild.
void DrawTitlesAndLabels(BaseGrph& g, int nAction)
{
    const bool bTotal = nAction == OVRI_TOTAL;
    if (bTotal)
        g.DrawTitles();
    if (g.m_nActiveGraphOrTable == OVDISP_TABLE) {
        if (bTotal && g.m_nTableTextHeight != 0 && g.m_bLongXTitle)
            g.DrawAxisTitles(TRUE);
        return;
    }
    if (bTotal && g.m_bActiveGridInFront)
        OvGraphDrawAxes(g, 0);
    if (bTotal)
        g.DrawAxisTitles(FALSE);
    if (bTotal && !g.m_bLongXTitle && g.m_bPointNumberX && g.m_nActiveGraphOrTable == OVDISP_GRAPHWITHTABLE)
        g.DrawTableCornerCaption();
    if ((bTotal || nAction == OVRI_POINTS) && g.m_bPointNumberX && PointLabelsFit(g) && !g.m_bHorzBarLayout)
        g.DrawPointLabels(g.m_nActiveGraphOrTable > OVDISP_GRAPH ? 1 : 0);
    if (bTotal || nAction == OVRI_SUBSETS)
        g.DrawSubsetLegend();
}

bool TableFits(const BaseGrph& g) { return g.m_nTableTextHeight != 0 && g.m_nTableTextWidth != 0; }

// Row-label hot spots go with the subset hot spots: recorded again whenever
// the legend has just emptied them.
int TableHotSpots(const BaseGrph& g, int nAction)
{
    return nAction == OVRI_TOTAL || (nAction == OVRI_SUBSETS && g.m_nActiveGraphOrTable != OVDISP_TABLE);
}

void DrawTableBlock(BaseGrph& g, int nAction)
{
    const bool bTableOnly = g.m_nActiveGraphOrTable == OVDISP_TABLE;
    DrawPanelAround(g, 1, g.m_rcTable);
    if (nAction == OVRI_TOTAL && TableFits(g) && !g.m_bLongXTitle)
        g.DrawTableCornerCaption();
    if ((nAction == OVRI_TOTAL || nAction == OVRI_POINTS) && g.m_bPointNumberX && PointLabelsFit(g) && bTableOnly)
        g.DrawPointLabels(1);
    if (TableFits(g))
        g.DrawTable(TableHotSpots(g, nAction));
    DrawPanelAround(g, 5, g.m_rcTable);
}

// Steps from the axis sides to the table; a layout that finds nothing to draw
// leaves the image empty.
void DrawImage(BaseGrph& g, int nAction, int nWidth, int nHeight)
{
    OvGraphAxisSides(g);
    if (nAction == OVRI_TOTAL && !OvGraphLayout(g, nWidth, nHeight))
        return;
    AddAreaHotSpots(g);
    g.ResetLabelRects();
    g.m_nNextColorIndex = 0;

    const bool bTableOnly = g.m_nActiveGraphOrTable == OVDISP_TABLE;
    if (!bTableOnly)
        DrawGraphBody(g);
    OvDrawAnnotationGroup(g, true);
    const RECT& rcDesk = bTableOnly ? static_cast<const RECT&>(g.m_rcTable) : g.m_rcGrid;
    g.FillDesk(rcDesk.left, rcDesk.top, rcDesk.right, rcDesk.bottom);
    if (!bTableOnly)
        DrawGraphFrame(g);
    DrawTitlesAndLabels(g, nAction);
    if (g.m_nActiveGraphOrTable > OVDISP_GRAPH)
        DrawTableBlock(g, nAction);
}

} // namespace

BOOL Graph::ResetImage(int nAction, int nWidth, int nHeight)
{
    ForcePendingReinitialize(OVDBG_FORCINGGRAPH, FALSE);
    if (DropImageWithoutData())
        return FALSE;

    bool bWaitCursor = false;
    try {
        BeginImage(nAction, nWidth, nHeight);
        BuildShownLists(*this, nAction);
        const long long nLoad = ShownLoad(*this);
        bWaitCursor = nLoad > m_nWaitCursorThreshold;
        if (bWaitCursor)
            BeginWaitCursor();
        StartHotSpots(*this, nLoad);
        DrawImage(*this, nAction, nWidth, nHeight);
        if (bWaitCursor)
            EndWaitCursor();
        EndImage(nAction);
        return TRUE;
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    if (bWaitCursor)
        EndWaitCursor();
    m_bComparisonPass = FALSE;
    DiscardImage();
    return FALSE;
}

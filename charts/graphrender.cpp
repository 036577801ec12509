// Graph::ResetImage: the graph's image in the shared drawing order of the
// graph kinds, with the graph's table, point labels and area hot spots.
#include "charts/graph.h"
#include "charts/graphrender.h"
#include "engine/plotmethods.h"
#include "framework/diagnostics.h"

namespace {

void BuildShownLists(BaseGrph& g, int nAction)
{
    OvRebuildShownSubsets(g, nAction);
    if ((nAction == OVRI_TOTAL || nAction == OVRI_POINTS) &&
        (g.m_bPointScrolling || g.m_bActiveRandomPoints > 0))
        g.BuildVisiblePointList();
}

void AddAreaHotSpots(BaseGrph& g)
{
    const bool bHistogram = g.m_nActivePlottingMethod[0] == OVPLOT_HISTOGRAM;
    if (g.m_bTableHotSpot && g.m_nActiveGraphOrTable > OVDISP_GRAPH && !bHistogram)
        OvAddAreaHotSpot(g, g.m_rcTable, OVSPOT_TABLE);
    if (g.m_bGraphHotSpot && g.m_nActiveGraphOrTable != OVDISP_TABLE && !bHistogram)
        OvAddAreaHotSpot(g, g.m_rcGrid, OVSPOT_GRAPH);
}

// The stacked methods and the histogram leave no single scale to band.
bool DrawsLimitBands(const BaseGrph& g)
{
    return !g.m_bHistogram && !IsStackedMethod(g.m_nActivePlottingMethod[0]) &&
           (g.m_nXLimitBands > 0 || g.m_nLimitBands > 0);
}

bool PointLabelsFit(const BaseGrph& g) { return g.m_nPointLabelHeight != 0 && g.m_nPointLabelWidth != 0; }

// The corner caption over the row labels, and the point labels, which a
// point rebuild records again.
void DrawGraphLabels(BaseGrph& g, int nAction)
{
    const bool bTotal = nAction == OVRI_TOTAL;
    if (bTotal && !g.m_bLongXTitle && g.m_bPointNumberX && g.m_nActiveGraphOrTable == OVDISP_GRAPHWITHTABLE)
        g.DrawTableCornerCaption();
    if ((bTotal || nAction == OVRI_POINTS) && g.m_bPointNumberX && PointLabelsFit(g) && !g.m_bHorzBarLayout)
        g.DrawPointLabels(g.m_nActiveGraphOrTable > OVDISP_GRAPH ? 1 : 0);
}

bool TableFits(const BaseGrph& g) { return g.m_nTableTextHeight != 0 && g.m_nTableTextWidth != 0; }

// Row-label hot spots go with the subset hot spots: recorded again whenever
// the legend has just emptied them.
int TableHotSpots(const BaseGrph& g, int nAction)
{
    return nAction == OVRI_TOTAL || (nAction == OVRI_SUBSETS && g.m_nActiveGraphOrTable != OVDISP_TABLE);
}

void DrawPanelAround(BaseGrph& g, int nKind, const RECT& rc)
{
    g.DrawPanel(nKind, rc.left, rc.top, rc.right, rc.bottom);
}

// The table alone shows a long X title below itself.
void DrawTableBlock(BaseGrph& g, int nAction)
{
    if (g.m_nActiveGraphOrTable <= OVDISP_GRAPH)
        return;
    const bool bTableOnly = g.m_nActiveGraphOrTable == OVDISP_TABLE;
    const bool bTotal = nAction == OVRI_TOTAL;
    DrawPanelAround(g, 1, g.m_rcTable);
    if (bTotal && TableFits(g) && bTableOnly && g.m_bLongXTitle)
        g.DrawAxisTitles(TRUE);
    if (bTotal && TableFits(g) && !g.m_bLongXTitle)
        g.DrawTableCornerCaption();
    if ((bTotal || nAction == OVRI_POINTS) && g.m_bPointNumberX && PointLabelsFit(g) && bTableOnly)
        g.DrawPointLabels(1);
    if (TableFits(g))
        g.DrawTable(TableHotSpots(g, nAction));
    DrawPanelAround(g, 5, g.m_rcTable);
}

const OvGraphRenderer kGraphRenderer = {
    OVDBG_FORCINGGRAPH,
    &BuildShownLists,
    &OvShownLoad,
    &OvGraphAxisSides,
    &OvGraphLayout,
    &AddAreaHotSpots,
    &OvGraphDrawAxes,
    &DrawsLimitBands,
    &OvGraphPlotAxes,
    &DrawGraphLabels,
    &DrawTableBlock,
    OVANNOT_GROUP_AXIS | OVANNOT_GROUP_GRAPH | OVANNOT_GROUP_LINES,
    true,    // the table alone
    false,
    false,
    false,
};

} // namespace

BOOL Graph::ResetImage(int nAction, int nWidth, int nHeight)
{
    return OvRenderGraphImage(*this, kGraphRenderer, nAction, nWidth, nHeight);
}

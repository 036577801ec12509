// SGraph::ResetImage: the scientific graph's image in the shared drawing
// order of the graph kinds: X values of the points' own, a bottom and a top X
// axis by the subsets that use them (or one date axis), no table.
#include "charts/sgraph.h"
#include "charts/graphframe.h"
#include "plotting/plotvariants.h"
#include "framework/diagnostics.h"

namespace {

// Code 4 draws sticks and code 12 bubbles here; no random-point variants.
const OvMethodRow kMethods[] = {
    {OVPLOT_LINE, OVPLOTTER_LINES, OVLINES_PLAIN, OVLINES_PLAIN, OVLEGEND_LINE},
    {OVPLOT_BAR, OVPLOTTER_BARS, OVBARS_PLAIN, OVBARS_PLAIN, OVLEGEND_BOX},
    {OVPLOT_POINTS, OVPLOTTER_POINTS, OVPOINTS_PLAIN, OVPOINTS_PLAIN, OVLEGEND_SYMBOL},
    {OVPLOT_AREA, OVPLOTTER_AREA, 0, 0, OVLEGEND_BOX},
    {4, OVPLOTTER_LINES, OVLINES_STICKS, OVLINES_STICKS, OVLEGEND_LINE},
    {OVPLOT_POINTSBESTFITLINE, OVPLOTTER_POINTS, OVPOINTS_FITLINE, OVPOINTS_FITLINE, OVLEGEND_SYMBOL},
    {OVPLOT_HIGHLOW, OVPLOTTER_HIGHLOW, 0, 0, OVLEGEND_BOX},
    {OVPLOT_BUBBLE, OVPLOTTER_POINTS, OVPOINTS_PLAIN, OVPOINTS_PLAIN, OVLEGEND_BOX},
    {OVPLOT_POINTSBESTFITCURVE, OVPLOTTER_POINTS, OVPOINTS_FITCURVE, OVPOINTS_FITCURVE, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSSPLINE, OVPLOTTER_POINTS, OVPOINTS_SPLINE, OVPOINTS_SPLINE, OVLEGEND_SYMBOL},
    {OVPLOT_SPLINE, OVPLOTTER_POINTS, OVPOINTS_SPLINEONLY, OVPOINTS_SPLINEONLY, OVLEGEND_LINE},
    {OVPLOT_POINTSLINE, OVPLOTTER_POINTS, OVPOINTS_LINE, OVPOINTS_LINE, OVLEGEND_SYMBOL},
};

const OvMethodRow kComparisonMethods[] = {
    {OVPLOT_LINE, OVPLOTTER_LINES, OVLINES_PLAIN, OVLINES_PLAIN, OVLEGEND_LINE},
    {OVPLOT_POINTS, OVPLOTTER_POINTS, OVPOINTS_PLAIN, OVPOINTS_PLAIN, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSBESTFITLINE, OVPLOTTER_POINTS, OVPOINTS_FITLINE, OVPOINTS_FITLINE, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSBESTFITCURVE, OVPLOTTER_POINTS, OVPOINTS_FITCURVE, OVPOINTS_FITCURVE, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSSPLINE, OVPLOTTER_POINTS, OVPOINTS_SPLINE, OVPOINTS_SPLINE, OVLEGEND_SYMBOL},
    {OVPLOT_SPLINE, OVPLOTTER_POINTS, OVPOINTS_SPLINEONLY, OVPOINTS_SPLINEONLY, OVLEGEND_LINE},
    {OVPLOT_POINTSLINE, OVPLOTTER_POINTS, OVPOINTS_LINE, OVPOINTS_LINE, OVLEGEND_SYMBOL},
};

OvPlotPlan MethodPlan(const BaseGrph& g, int nMethod)
{
    return OvPlanFromTable(g, kMethods, nMethod);
}

OvPlotPlan ComparisonPlan(const BaseGrph& g, int nMethod)
{
    return OvPlanFromTable(g, kComparisonMethods, nMethod);
}

void PlotAxes(BaseGrph& g)
{
    OvPlotVisibleAxes(g, &MethodPlan, &ComparisonPlan);
}

// Every point of a shown subset is drawn.
long long Load(const BaseGrph& g)
{
    const long long nSubsets = g.m_paSubsetsToGraph ? g.m_paSubsetsToGraph->GetSize() : 0;
    return nSubsets * (g.m_nPoints > 0 ? g.m_nPoints : 0);
}

void AxisSides(BaseGrph& g)
{
    OvCountAxisSides(g, true);
}

void ScaleModes(BaseGrph& g)
{
    g.m_bHistogram = g.m_bStackedScale = g.m_bPercentScale = FALSE;
}

bool Layout(BaseGrph& g, int nWidth, int nHeight)
{
    return OvLayoutGraphArea(g, nWidth, nHeight, &ScaleModes);
}

void AddAreaHotSpots(BaseGrph& g)
{
    if (g.m_bGraphHotSpot && g.m_nActiveGraphOrTable != OVDISP_TABLE)
        OvAddAreaHotSpot(g, g.m_rcGrid, OVSPOT_GRAPH);
}

// A date axis stands alone; otherwise the bottom and the top X axis as the
// subsets use them, each linear or logarithmic.
void DrawXAxes(BaseGrph& g, int nPass)
{
    if (g.m_nDateXAxis != 0) {
        g.DrawDateXAxis(nPass);
        return;
    }
    if (g.m_bXAxisShown) {
        if (g.m_bXLog)
            g.DrawLogXAxis(nPass, 0, 0);
        else
            g.DrawLinearXAxis(nPass, 0, 0);
    }
    if (g.m_bTopXAxisShown) {
        if (g.m_bTopXLog)
            g.DrawLogXAxis(nPass, 1, 0);
        else
            g.DrawLinearXAxis(nPass, 1, 0);
    }
}

void DrawAxes(BaseGrph& g, int nPass)
{
    OvDrawVisibleYAxes(g, nPass, false);
    DrawXAxes(g, nPass);
}

// Whatever the method.
bool DrawsLimitBands(const BaseGrph& g)
{
    return g.m_nXLimitBands > 0 || g.m_nLimitBands > 0;
}

const OvGraphRenderer kRenderer = {
    OVDBG_FORCINGSGRAPH,
    &OvRebuildShownSubsets,   // no point scrolling
    &Load,
    &AxisSides,
    &Layout,
    &AddAreaHotSpots,
    &DrawAxes,
    &DrawsLimitBands,
    &PlotAxes,
    nullptr,   // no point labels or corner caption
    nullptr,   // no table
    OVANNOT_GROUP_AXIS | OVANNOT_GROUP_GRAPH | OVANNOT_GROUP_LINES,
    false,
    false,
    true,      // the image is closed before the cursor returns
    false,
};

} // namespace

BOOL SGraph::ResetImage(int nAction, int nWidth, int nHeight)
{
    return OvRenderGraphImage(*this, kRenderer, nAction, nWidth, nHeight);
}

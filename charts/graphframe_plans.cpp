// The plotters of the graph kinds' plotting-method codes: a code's row in the
// kind's table, the call of its plotter, and the pass over the visible axes.
#include "charts/graphframe.h"
#include "charts/graph.h"
#include "plotting/plotvariants.h"

// Turns plotting-method codes into calls of the graph's plotters. OvPlotVisibleAxes walks the
// visible positions and asks the kind's two callbacks for a plan, and OvRunPlotPlan carries each
// plan out, first for the normal and then for the comparison subsets. Callbacks can look a code up
// with OvPlanFromTable; a code without a row gives the empty plan, which draws nothing and leaves
// a box as legend sample.
OvPlotPlan OvNoPlotPlan()
{
    return OvPlotPlan{OVPLOTTER_NONE, 0, OVLEGEND_BOX};
}

OvPlotPlan OvPlanFromTable(const BaseGrph& g, const OvMethodRow* pRows, int nRows, int nMethod)
{
    for (int i = 0; i < nRows; ++i) {
        const OvMethodRow& row = pRows[i];
        if (row.nCode == nMethod) {
            // With random points active the row's second variant applies, so one code can plot
            // differently without a second row.
            const int nVariant = g.m_bActiveRandomPoints > 0 ? row.nRandomVariant : row.nVariant;
            return OvPlotPlan{row.plotter, nVariant, row.nLegendSample};
        }
    }
    return OvNoPlotPlan();
}

void OvRunPlotPlan(BaseGrph& g, const OvPlotPlan& plan, int nPosition)
{
    switch (plan.plotter) {
    case OVPLOTTER_LINES:
        g.PlotLines(nPosition, plan.nVariant);
        break;
    case OVPLOTTER_BARS:
        g.PlotBars(nPosition, plan.nVariant);
        break;
    case OVPLOTTER_POINTS:
        g.PlotPoints(nPosition, plan.nVariant);
        break;
    case OVPLOTTER_AREA:
        g.PlotArea(nPosition);
        break;
    case OVPLOTTER_STACKEDAREA:
        // The graph's own plotter; the other kinds have no stacked methods.
        if (Graph* pGraph = dynamic_cast<Graph*>(&g))
            pGraph->PlotStackedArea(plan.nVariant);
        break;
    case OVPLOTTER_HIGHLOW:
        g.PlotHighLow(nPosition);
        break;
    default:
        break;
    }
}

void OvPlotVisibleAxes(BaseGrph& g, OvPlotPlan (*pfnMethodPlan)(const BaseGrph&, int),
                       OvPlotPlan (*pfnComparisonPlan)(const BaseGrph&, int))
{
    for (int i = 0; i < g.m_aVisibleAxes.GetSize() && i < OV_MAXAXES; ++i) {
        // The position i goes to the plotters, while the axis number a stored there indexes the
        // per-axis settings: with axis 2 at position 0, method [2] is plotted at position 0.
        const int a = static_cast<int>(g.m_aVisibleAxes.GetAt(i));
        if (a < 0 || a >= OV_MAXAXES)
            continue;
        // Restarts for each axis, but not before its comparison pass.
        g.m_nNextColorIndex = 0;
        g.m_nLegendSampleKind[a] = OVLEGEND_BOX;
        const OvPlotPlan plan = pfnMethodPlan(g, g.m_nActivePlottingMethod[a]);
        OvRunPlotPlan(g, plan, i);
        g.m_nLegendSampleKind[a] = plan.nLegendSample;
        if (g.m_bActiveComparisonsAsNormal)
            continue;
        // Set for the comparison pass alone, and cleared before the next axis's normal pass.
        g.m_bComparisonPass = TRUE;
        g.m_nComparisonLegendSampleKind[a] = OVLEGEND_BOX;
        const OvPlotPlan comparison = pfnComparisonPlan(g, g.m_nActiveComparisonMethod[a]);
        OvRunPlotPlan(g, comparison, i);
        g.m_nComparisonLegendSampleKind[a] = comparison.nLegendSample;
        g.m_bComparisonPass = FALSE;
    }
}

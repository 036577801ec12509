// The graph's plotting-method codes: which plotter, variant and legend sample
// each code gives for the normal and for the comparison subsets of an axis.
#include "charts/graphrender.h"
#include "engine/plotmethods.h"
#include "plotting/plotvariants.h"

namespace {

// Maps the graph's plotting-method codes to plotter, variant and legend sample for the shared pass
// over the visible axes. OvGraphPlotAxes hands that pass two callbacks that both read this table,
// the comparison one only for codes that IsComparisonCode accepts. The histogram has no row, since
// its plotter depends on the number of shown subsets. The second variant column applies while
// random points are active: the first best-fit-line code then changes from OVPOINTS_FITLINE to
// OVPOINTS_FITLINE2.
const OvMethodRow kMethods[] = {
    {OVPLOT_LINE, OVPLOTTER_LINES, OVLINES_PLAIN, OVLINES_PLAIN, OVLEGEND_LINE},
    {OVPLOT_BAR, OVPLOTTER_BARS, OVBARS_PLAIN, OVBARS_PLAIN, OVLEGEND_BOX},
    {OVPLOT_POINTS, OVPLOTTER_POINTS, OVPOINTS_PLAIN, OVPOINTS_PLAIN, OVLEGEND_SYMBOL},
    {OVPLOT_AREA, OVPLOTTER_AREA, 0, 0, OVLEGEND_BOX},
    {OVPLOT_AREASTACKED, OVPLOTTER_STACKEDAREA, 0, 0, OVLEGEND_BOX},
    {OVPLOT_AREASTACKEDPERCENT, OVPLOTTER_STACKEDAREA, 1, 1, OVLEGEND_BOX},
    {OVPLOT_BARSTACKED, OVPLOTTER_BARS, OVBARS_STACKED, OVBARS_STACKED, OVLEGEND_BOX},
    {OVPLOT_BARSTACKEDPERCENT, OVPLOTTER_BARS, OVBARS_STACKEDPERCENT, OVBARS_STACKEDPERCENT, OVLEGEND_BOX},
    {OVPLOT_POINTSBESTFITLINE, OVPLOTTER_POINTS, OVPOINTS_FITLINE, OVPOINTS_FITLINE2, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSBESTFITLINE2, OVPLOTTER_POINTS, OVPOINTS_FITLINE2, OVPOINTS_FITLINE2, OVLEGEND_SYMBOL},
    {OVPLOT_HIGHLOW, OVPLOTTER_HIGHLOW, 0, 0, OVLEGEND_BOX},
    {OVPLOT_BUBBLE, OVPLOTTER_NONE, 0, 0, OVLEGEND_BOX},
    {OVPLOT_POINTSBESTFITCURVE, OVPLOTTER_POINTS, OVPOINTS_FITCURVE, OVPOINTS_FITCURVE2, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSBESTFITCURVE2, OVPLOTTER_POINTS, OVPOINTS_FITCURVE2, OVPOINTS_FITCURVE2, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSSPLINE, OVPLOTTER_POINTS, OVPOINTS_SPLINE, OVPOINTS_SPLINE, OVLEGEND_SYMBOL},
    {OVPLOT_SPLINE, OVPLOTTER_POINTS, OVPOINTS_SPLINEONLY, OVPOINTS_SPLINEONLY, OVLEGEND_LINE},
    {OVPLOT_POINTSLINE, OVPLOTTER_POINTS, OVPOINTS_LINE, OVPOINTS_LINE, OVLEGEND_SYMBOL},
    {OVPLOT_HORIZONTALBAR, OVPLOTTER_BARS, OVBARS_HORIZONTAL, OVBARS_HORIZONTAL, OVLEGEND_BOX},
};

// The comparison subsets accept the line and point codes only.
const int kComparisonCodes[] = {
    OVPLOT_LINE, OVPLOT_POINTS, OVPLOT_POINTSBESTFITLINE, OVPLOT_POINTSBESTFITLINE2,
    OVPLOT_POINTSBESTFITCURVE, OVPLOT_POINTSBESTFITCURVE2, OVPLOT_POINTSSPLINE,
    OVPLOT_SPLINE, OVPLOT_POINTSLINE,
};

bool IsComparisonCode(int nMethod)
{
    for (int nCode : kComparisonCodes) {
        if (nCode == nMethod)
            return true;
    }
    return false;
}

} // namespace

OvPlotPlan OvGraphMethodPlan(const BaseGrph& g, int nMethod)
{
    // Tested before the lookup, because a code without a row in kMethods would give the empty
    // plan.
    if (nMethod == OVPLOT_HISTOGRAM) {
        // One shown subset gives bars of its bins, more give lines through them.
        if (g.m_paSubsetsToGraph && g.m_paSubsetsToGraph->GetSize() == 1)
            return OvPlotPlan{OVPLOTTER_BARS, OVBARS_PLAIN, OVLEGEND_BOX};
        // Three shown subsets come here, and so does a null or empty list, for which the test for
        // exactly one also fails.
        return OvPlotPlan{OVPLOTTER_LINES, OVLINES_PLAIN, OVLEGEND_LINE};
    }
    return OvPlanFromTable(g, kMethods, nMethod);
}

OvPlotPlan OvGraphComparisonPlan(const BaseGrph& g, int nMethod)
{
    // OVPLOT_BAR has a row in kMethods but is no comparison code, so it gives the empty plan:
    // nothing is drawn for the comparison subsets and their legend sample stays a box.
    return IsComparisonCode(nMethod) ? OvPlanFromTable(g, kMethods, nMethod) : OvNoPlotPlan();
}

void OvGraphPlotAxes(BaseGrph& g)
{
    OvPlotVisibleAxes(g, &OvGraphMethodPlan, &OvGraphComparisonPlan);
}

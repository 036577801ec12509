// The sides of the graph's visible axes, and the axis drawer each side takes
// in an axis pass.
#include "charts/graphrender.h"
#include "engine/plotmethods.h"

void OvGraphAxisSides(BaseGrph& g)
{
    OvCountAxisSides(g, false);
    if (g.m_nActivePlottingMethod[0] == OVPLOT_HISTOGRAM)
        g.m_bVisibleAxisHasRight[0] = g.m_bAnyRightAxis = FALSE;
}

void OvGraphDrawAxes(BaseGrph& g, int nPass)
{
    OvDrawVisibleYAxes(g, nPass, g.m_bHorzBarLayout != FALSE);
    if (g.m_bHorzBarLayout)
        g.DrawPointLabelXAxis(nPass);
    else
        g.DrawLinearXAxis(nPass, 0, 0);
}

// The Y axes of the graph kinds' axis passes: each side of each visible
// position by its scale.
#include "charts/graphframe.h"

void OvDrawVisibleYAxes(BaseGrph& g, int nPass, bool bHorzBarScales)
{
    for (int i = 0; i < g.m_aVisibleAxes.GetSize() && i < OV_MAXAXES; ++i) {
        for (int side = 0; side <= 1; ++side) {
            if (!(side ? g.m_bVisibleAxisHasRight[i] : g.m_bVisibleAxisHasLeft[i]))
                continue;
            if (side ? g.m_bRightYLog[i] : g.m_bYLog[i])
                g.DrawLogYAxis(i, nPass, side);
            else if (bHorzBarScales)
                g.DrawHorizontalBarValueAxis(nPass, side);
            else
                g.DrawLinearYAxis(i, nPass, side);
        }
    }
}

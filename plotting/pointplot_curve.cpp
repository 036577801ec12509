// What the fitted curves and the splines share: their number of steps across
// the X range and the drawing of their points.
#include "plotting/pointplot.h"

namespace {

// Steps by m_nCurveGranularity: 0 coarse, 2 fine, else medium.
const int kCoarseSteps = 200;
const int kMediumSteps = 400;
const int kFineSteps = 800;

} // namespace

int OvCurveSteps(const BaseGrph& g)
{
    if (g.m_nCurveGranularity == 0)
        return kCoarseSteps;
    if (g.m_nCurveGranularity == 2)
        return kFineSteps;
    return kMediumSteps;
}

bool OvCurvePen::Draw(double dAcross, double dUp, POINT* pPoint)
{
    const POINT pt = OvPointPosition(m_call.g, m_sub.axes, m_call.nPosition, dAcross, dUp, true);
    if (m_sub.last.Repeats(pt))
        return false;
    if (m_bStarted)
        m_call.dc.LineTo(pt);
    else
        m_call.dc.MoveTo(pt);
    m_bStarted = true;
    if (pPoint)
        *pPoint = pt;
    return true;
}

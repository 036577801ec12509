// The limit values and bands of the automatic scaling: the limit values follow
// the exponents in effect, and a limit band near the data range shows and
// widens the first Y range.
#include "engine/autoscalesteps.h"
#include <cmath>

namespace autoscale {

namespace {

// Brings a pair of limit values from the power of ten they were last scaled
// with to the one in effect now; a pair already there stays as it is.
void RescalePair(double& a, double& b, int& nApplied, int nTarget)
{
    if (nApplied == nTarget)
        return;
    const double f = std::pow(10.0, (double)nApplied - (double)nTarget);
    a *= f;
    b *= f;
    nApplied = nTarget;
}

} // namespace

void RescaleLimitValues(BaseGrph& g)
{
    RescalePair(g.m_dLeftLimit, g.m_dRightLimit, g.m_nAppliedLimitXExponent, g.m_nAppliedXExponent);
    RescalePair(g.m_dUpperLimit, g.m_dLowerLimit, g.m_nAppliedLimitYExponent, g.m_nAppliedYExponent[0]);
}

void ApplyLimitBands(BaseGrph& g, AxisRun& run)
{
    g.m_bUpperLimitShown = TRUE;
    g.m_bLowerLimitShown = TRUE;
    if (g.m_nLimitBands <= 0)
        return;
    OvRange& y = run.y;
    const double w = y.Width();
    const double dReach = (double)kLimitReach * w;
    if (g.m_bAutoYLog[0]) {
        const double L = (float)std::log10(g.m_dLowerLimit);
        const double U = (float)std::log10(g.m_dUpperLimit);
        if (L < y.dMin - dReach || L <= y.dMin)
            g.m_bLowerLimitShown = FALSE;
        if (U > y.dMax + dReach || U >= y.dMax)
            g.m_bUpperLimitShown = FALSE;
        return;
    }
    if (g.m_dLowerLimit < y.dMin - dReach)
        g.m_bLowerLimitShown = FALSE;
    if (g.m_dUpperLimit > y.dMax + dReach)
        g.m_bUpperLimitShown = FALSE;
    const double dMargin = (double)kLimitMargin * w;
    if (g.m_bLowerLimitShown && (g.m_nLimitBands == 2 || g.m_nLimitBands == 3)) {
        const double dLow = g.m_dLowerLimit - dMargin;
        if (dLow < y.dMin)
            y.dMin = dLow;
    }
    if (g.m_bUpperLimitShown && (g.m_nLimitBands == 1 || g.m_nLimitBands == 3)) {
        const double dHigh = g.m_dUpperLimit + dMargin;
        if (dHigh > y.dMax)
            y.dMax = dHigh;
    }
}

} // namespace autoscale

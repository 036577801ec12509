// The point-axis label step: from a number of shown points on, only every s-th
// point is labelled, on multiples of s, and the number of labels is limited.
#include "engine/basegrph.h"
#include <algorithm>
#include <cmath>

namespace {

// An allowed step wins only with a distance below this.
const double kNoStepDistance = 30000.0;

// Labels that fit n points at step e: the whole quotient, one less when it
// has almost no fraction (the quotients are single precision).
double LabelsAtStep(double dPoints, double dStep)
{
    const float q = (float)dPoints / (float)dStep;
    const float f = std::floor(q);
    return (q - f < 0.25f) ? f - 1.0 : f;
}

// The allowed step whose label count lies nearest the target; 1 when none
// comes near (a zero step has no count and never wins).
double NearestAllowedStep(const NCUIntArray& steps, int nPoints, int nTarget)
{
    double dBest = 1.0;
    double dBestDistance = kNoStepDistance;
    for (int i = 0; i < steps.GetSize(); ++i) {
        const double dStep = (double)steps.GetAt(i);
        const double dDistance = std::fabs(LabelsAtStep(nPoints, dStep) - (double)nTarget);
        if (dDistance < dBestDistance) {
            dBestDistance = dDistance;
            dBest = dStep;
        }
    }
    return dBest;
}

// The whole number nearest to n / (target + 1); the lower one on a tie.
double NearestEvenStep(int nPoints, int nTarget)
{
    const float q = (float)nPoints / (float)((double)nTarget + 1.0);
    const double dLow = std::floor(q), dHigh = std::ceil(q);
    return (q - dLow <= dHigh - q) ? dLow : dHigh;
}

// 1 .. k: v moved by whole turns of k.
int WrapToStep(long long v, long long k)
{
    return (int)(((v - 1) % k + k) % k + 1);
}

}  // namespace

void BaseGrph::ComputePointLabelStep()
{
    if (!m_bPointNumberX)
        return;
    const int n = m_paPointsToGraph ? m_paPointsToGraph->GetSize() : 0;
    if (m_bHistogram || n < m_nPointLabelThreshold || n < 1) {
        m_dXMajorTick = m_dXMinorTick = 100.0;
        return;
    }

    double s = m_aPointLabelSteps.GetSize() > 0
                   ? NearestAllowedStep(m_aPointLabelSteps, n, m_nPointLabelTarget)
                   : NearestEvenStep(n, m_nPointLabelTarget);
    // At least every point, at most one label in all: beyond either end the
    // labelling would never advance or would label points that are not shown.
    if (!(s >= 1.0))
        s = 1.0;
    s = std::min(s, (double)n);
    const long long k = (long long)s;

    if (m_nActiveGraphOrTable <= 0) {
        if (k <= m_nXLabelOffset) {
            m_nXLabelStart = 0;
            m_nPointLabelCount = (int)(n / k);
        } else {
            const double p = (double)m_paPointsToGraph->GetAt(0);
            const double r = p / s;
            const long long nFirst = (long long)(s - s * (r - std::floor(r)) + 0.01);
            m_nXLabelStart = WrapToStep(WrapToStep(nFirst, k) + m_nXLabelOffset, k);
            m_nPointLabelCount = (int)std::ceil((n - (m_nXLabelStart - 1)) / s);
        }
    } else {
        m_nPointLabelCount = std::max(1, (int)LabelsAtStep(n, s));
    }
    m_dXMajorTick = s * 100.0;
    m_dXMinorTick = m_dXMajorTick;
}

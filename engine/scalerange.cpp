// The range rules of the automatic scaling.
#include "engine/scalerange.h"
#include <cmath>

// Turns gathered extremes into a drawable axis range through small steps that edit the range in
// place. Gathering starts with the minimum far above the maximum, so a range that took no value
// can be recognised. The empty test therefore has to come before the ordering step, whose swap
// would make such a range look enormous but valid. Likewise the logarithm test has to precede the
// conversion, which needs both ends above 0.
void OvRange::Include(double v)
{
    if (!std::isfinite(v))
        return;
    if (v < dMin)
        dMin = v;
    if (v > dMax)
        dMax = v;
}

void OvRepairManualPair(double& dMin, double& dMax)
{
    if (dMax > dMin)
        return;
    double d = dMin - dMax;
    // Equal ends, and a NaN distance, count as a distance of 1: the pair 5, 5 becomes 4.9, 5.1.
    if (!(d > 0))
        d = 1.0;
    dMin = dMin - (double)kRangeWidening * d;
    dMax = dMax + (double)kRangeWidening * d;
}

void OvApplyManualEnds(OvRange& r, int nMode, double dManualMin, double dManualMax)
{
    if (nMode == OV_RANGE_MANUALMIN || nMode == OV_RANGE_MANUAL)
        r.dMin = dManualMin;
    if (nMode == OV_RANGE_MANUALMAX || nMode == OV_RANGE_MANUAL)
        r.dMax = dManualMax;
}

void OvOrderRange(OvRange& r)
{
    if (r.dMax < r.dMin) {
        const double d = r.dMin;
        r.dMin = r.dMax;
        r.dMax = d;
    }
}

bool OvDefaultEmptyRange(OvRange& r)
{
    // One untouched end is enough, so a single manual end is replaced as well.
    if (r.dMin >= kRangeEmptyBound || r.dMax <= -kRangeEmptyBound) {
        r.dMin = 0.0;
        r.dMax = 100.0;
        return true;
    }
    return false;
}

void OvWidenDegenerate(OvRange& r)
{
    if (r.dMax != r.dMin)
        return;
    const double d = std::fabs(r.dMax * (double)kRangeWidening);
    r.dMin -= d;
    r.dMax += d;
}

bool OvIsLogScale(int nScaleType, const OvRange& r)
{
    const bool bPositive = r.dMin > 0 && r.dMax > 0;
    if (nScaleType == OV_SCALE_LOG)
        return bPositive;
    // Counts whole decades: 10 to 10000 spans 3 and stays linear, 5 to 20000 spans 5 and becomes
    // logarithmic.
    if (nScaleType == OV_SCALE_AUTO)
        return bPositive && std::ceil(std::log10(r.dMax)) - std::floor(std::log10(r.dMin)) > 3;
    return false;
}

void OvToLogRange(OvRange& r)
{
    r.dMin = std::log10(r.dMin);
    r.dMax = std::log10(r.dMax);
}

void OvAddMargins(OvRange& r, int nMode, float fMargin, bool bKeepZeroMin)
{
    // Taken before either end moves, so both get the same margin.
    const double d = r.Width() * (double)fMargin;
    if (nMode != OV_RANGE_MANUALMAX)
        r.dMax = (r.dMax < 0 && r.dMax + d > 0) ? 0.0 : r.dMax + d;
    if (nMode != OV_RANGE_MANUALMIN && !(bKeepZeroMin && r.dMin == 0))
        r.dMin = (r.dMin > 0 && r.dMin - d < 0) ? 0.0 : r.dMin - d;
}

namespace {

// Exponents whose factor could still be a normal single-precision value.
constexpr double kLargestScalingExponent = 38.0;

bool FactorFor(double dExponent, float& fFactor)
{
    if (!(std::fabs(dExponent) <= kLargestScalingExponent))
        return false;
    fFactor = (float)std::pow(10.0, dExponent);
    // Rejects 10^-38, which passes the exponent test but is below the smallest normal float.
    return std::isnormal(fFactor);
}

} // namespace

bool OvChooseDataScaling(double dWidth, bool bAllowSmall, float& fFactor, int& nExponentChange)
{
    const double w = std::fabs(dWidth);
    if (!std::isfinite(w) || w == 0)
        return false;
    if (w > kLargeRangeBound) {
        // A width of 250000 gives e = 5, hence a scaled width of 2.5 and a change of +5.
        const double e = std::floor(std::log10(w));
        if (!FactorFor(-e, fFactor))
            return false;
        nExponentChange = (int)e;
        return true;
    }
    if (bAllowSmall && w < (double)kSmallRangeBound) {
        // A width of 0.004 gives 0.1 / 0.004 = 25, hence e = 2, a scaled width of 0.4 and a change
        // of -2.
        const double e = std::ceil(std::log10(std::fabs((double)kRangeWidening / w)));
        if (!FactorFor(e, fFactor))
            return false;
        nExponentChange = -(int)e;
        return true;
    }
    return false;
}

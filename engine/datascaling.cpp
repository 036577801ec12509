// Automatic data scaling: a range too wide or too narrow for readable labels
// is brought into [0.1, 10) by a power of ten applied to the stored data; the
// exponent in effect carries that power, and the power already applied to the
// data is kept, so that labels stay right over any number of re-initialisations.
#include "engine/autoscalesteps.h"
#include "engine/graphdata.h"
#include "engine/subsetmask.h"
#include <climits>

namespace {

int AddExponents(int a, int b)
{
    const long long n = (long long)a + b;
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : (int)n;
}

// Multiplies the values of the subsets pick selects, skipping the null value.
template <class Pick>
void ScaleSubsets(BaseGrph& g, bool bX, double dNull, double dFactor, Pick pick)
{
    for (int s = 0; s < g.m_nSubsets; ++s) {
        if (!pick((UINT)s))
            continue;
        for (int p = 0; p < g.m_nPoints; ++p) {
            const long long idx = OvDataIndex(g, s, p);
            const double v = bX ? OvReadX(g, idx) : OvReadY(g, idx);
            if (v == dNull)
                continue;
            if (bX)
                OvWriteX(g, idx, v * dFactor);
            else
                OvWriteY(g, idx, v * dFactor);
        }
    }
}

bool ValidAxis(int axis)
{
    return axis >= 0 && axis < OV_MAXAXES;
}

} // namespace

void BaseGrph::ScaleDataSet(int axis, int set, float factor)
{
    using namespace autoscale;
    const double f = factor;
    const OvSubsetMask topX(m_aTopXSubsets, m_nSubsets);
    switch (set) {
    case SET_X:
        ScaleSubsets(*this, true, m_dNullXValue, f, [&](UINT s) { return !topX.Has(s); });
        break;
    case SET_TOPX:
        ScaleSubsets(*this, true, m_dNullXValue, f, [&](UINT s) { return topX.Has(s); });
        break;
    case SET_Y:
        if (ValidAxis(axis)) {
            const OvSubsetMask onAxis(m_aAxisSubsets[axis], m_nSubsets);
            const OvSubsetMask right(m_aRightAxisSubsets[axis], m_nSubsets);
            ScaleSubsets(*this, false, m_dNullDataValue, f,
                         [&](UINT s) { return onAxis.Has(s) && !right.Has(s); });
        }
        break;
    case SET_RIGHTY:
        if (ValidAxis(axis)) {
            const OvSubsetMask right(m_aRightAxisSubsets[axis], m_nSubsets);
            ScaleSubsets(*this, false, m_dNullDataValue, f, [&](UINT s) { return right.Has(s); });
        }
        break;
    case SET_TOTALS:
        if (m_pdPointTotals)
            for (int p = 0; p < m_nPointTotals; ++p)
                m_pdPointTotals[p] *= f;
        break;
    default:
        break;
    }
}

void BaseGrph::ForgetAppliedScaling(UINT nWhat)
{
    if (nWhat & OV_SCALED_XDATA)
        m_nAppliedXExponent = m_nAppliedTopXExponent = 0;
    if (nWhat & OV_SCALED_YDATA) {
        for (int i = 0; i < OV_MAXAXES; ++i)
            m_nAppliedYExponent[i] = m_nAppliedRightYExponent[i] = 0;
    }
    if (nWhat & OV_SCALED_LIMITS)
        m_nAppliedLimitXExponent = m_nAppliedLimitYExponent = 0;
}

namespace autoscale {

namespace {

// Scales one data set when its range asks for it; the factor, or 0 when none.
float TryScale(BaseGrph& g, int i, const Scale& scale, OvRange& range, bool bAllowSmall)
{
    float f = 0;
    int nChange = 0;
    if (!OvChooseDataScaling(range.Width(), bAllowSmall, f, nChange))
        return 0;
    g.ScaleDataSet(i, scale.nDataSet, f);
    range.dMin *= (double)f;
    range.dMax *= (double)f;
    scale.nActiveExponent = AddExponents(scale.nActiveExponent, nChange);
    scale.nAppliedExponent = AddExponents(scale.nAppliedExponent, nChange);
    return f;
}

} // namespace

void StartExponents(BaseGrph& g, int i)
{
    g.m_nActiveYExponent[i] = AddExponents(g.m_nYExponent[i], g.m_nAppliedYExponent[i]);
    g.m_nActiveRightYExponent[i] = AddExponents(g.m_nRightYExponent[i], g.m_nAppliedRightYExponent[i]);
    if (i == 0) {
        g.m_nActiveXExponent = AddExponents(g.m_nXExponent, g.m_nAppliedXExponent);
        g.m_nActiveTopXExponent = AddExponents(g.m_nTopXExponent, g.m_nAppliedTopXExponent);
    }
}

bool ApplyDataScaling(BaseGrph& g, AxisRun& run)
{
    if (!g.m_bAutoDataScaling || g.m_nObjectType == OV_KIND_PGRAPH)
        return false;
    const int i = run.i;
    bool bScaled = false;
    // Point numbers are never scaled: their axis shows the numbers themselves.
    if (run.bAxis0 && run.bGatherX && g.m_nXRangeMode == OV_RANGE_AUTO && g.m_nDateXAxis == 0) {
        const float f = TryScale(g, i, XScale(g), run.x, true);
        // The bar width is drawn in the units of the stored X values.
        if (f != 0 && g.m_nObjectType == OV_KIND_SGRAPH)
            g.m_dAutoBarWidth *= (double)f;
        bScaled |= f != 0;
    }
    if (run.bTopXInUse && g.m_nTopXRangeMode == OV_RANGE_AUTO)
        bScaled |= TryScale(g, i, TopXScale(g), run.topX, true) != 0;
    if (g.m_nYRangeMode[i] == OV_RANGE_AUTO) {
        const float f = TryScale(g, i, YScale(g, i), run.y, true);
        if (f != 0 && run.bTotals) {
            run.dTotalsMin *= (double)f;
            run.dTotalsMax *= (double)f;
            g.ScaleDataSet(i, SET_TOTALS, f);
        }
        bScaled |= f != 0;
    }
    if (run.bRightInUse && g.m_nRightYRangeMode[i] == OV_RANGE_AUTO)
        bScaled |= TryScale(g, i, RightYScale(g, i), run.rightY, true) != 0;
    return bScaled;
}

} // namespace autoscale

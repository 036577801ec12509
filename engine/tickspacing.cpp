// Major and minor tick steps (held x 100), decimals and label formats of the
// numeric axes, and the character count of whole-number range labels.
#include "engine/basegrph.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const int kMaxNormaliseSteps = 20;
const int kMaxFitRounds = 50;
// The minor spacing must be at least this share of the image width (1/120 of
// the width for minor x scale / 150, that is 1/80 in image units).
const float kMinorDensity = 0.0083333f;
const double kDensityDivisor = 150.0;
const double kSparseDivisor = 50.0;
const int kProbeDecimals = 7;

// The fields one axis kind works on; the steps are written through pointers.
struct TickAxis {
    double dWidth;
    double dScale;
    int nLength;
    double* pMajor;
    double* pMinor;
    char* pszFormat;
    int* pDecimals;
    BOOL bManual;
    double dManualMajor;
    double dManualMinor;
};

bool IsUsableStep(double d) { return std::isfinite(d) && d > 0.0; }

// About a tenth of the width: 1, 5 or 10 times a power of ten, x 100.
double FirstMajorGuess(double dWidth)
{
    double t = dWidth * 10.0;
    int e = 0;
    for (int i = 0; i < kMaxNormaliseSteps && (t < 100.0 || t > 1000.0); ++i) {
        if (t < 100.0) {
            t *= 10.0;
            --e;
        } else {
            t /= 10.0;
            ++e;
        }
    }
    if (t > 500.0)
        return std::fabs(t - 1000.0) <= std::fabs(t - 500.0) ? std::pow(10.0, e + 1) * 100.0
                                                              : std::pow(10.0, e) * 500.0;
    return std::fabs(t) <= std::fabs(t - 500.0) ? std::pow(10.0, e) * 100.0
                                                 : std::pow(10.0, e) * 500.0;
}

double PowerBelow(double dMajor) { return std::pow(10.0, std::floor(std::log10(dMajor))); }

void EnlargeStep(TickAxis& axis)
{
    double& major = *axis.pMajor;
    const double p = PowerBelow(major);
    if (major == 5.0 * p || major == 2.5 * p)
        major *= 2.0;
    else if (major == p)
        major *= 5.0;
    else
        major *= 2.5;
    *axis.pMinor = major / 5.0;
}

void ReduceStep(TickAxis& axis)
{
    double& major = *axis.pMajor;
    const double p = PowerBelow(major);
    if (major == 2.5 * p)
        major = major * 8.0 / 10.0;
    else
        major *= 0.5;
    *axis.pMinor = major / 2.0;
}

// Enlarges while the minor ticks are too dense, reduces while fewer than two
// major intervals fit; bounded, since the two tests can take turns.
void FitSteps(TickAxis& axis, int nImageWidth)
{
    const double dMinSpacing = (double)nImageWidth * (double)kMinorDensity;
    BOOL bGrew = 1, bShrank = 1;
    for (int round = 0; round < kMaxFitRounds && (bGrew || bShrank); ++round) {
        bGrew = 0;
        if (dMinSpacing > *axis.pMinor * axis.dScale / kDensityDivisor) {
            bGrew = 1;
            EnlargeStep(axis);
            continue;
        }
        bShrank = 0;
        if (axis.nLength < *axis.pMajor * axis.dScale / kSparseDivisor) {
            bShrank = 1;
            ReduceStep(axis);
        }
    }
}

// Decimals the major step needs, 0 to 7: the seven printed decimals less their
// trailing zeros. A step too large for the probe has none.
int StepDecimals(double dMajor)
{
    char szProbe[40];
    const int n = std::snprintf(szProbe, sizeof szProbe, "%.7f", dMajor / 100.0);
    if (n < 0 || n >= (int)sizeof szProbe)
        return 0;
    const char* pDot = std::strchr(szProbe, '.');
    if (!pDot)
        return 0;
    int nDecimals = 0;
    for (int i = 1; i <= kProbeDecimals && pDot[i] != '\0'; ++i)
        if (pDot[i] != '0')
            nDecimals = i;
    return nDecimals;
}

}  // namespace

// The table of fields per kind; false for a kind or position that names no axis.
static bool SelectTickAxis(BaseGrph& g, int position, int kind, TickAxis& axis)
{
    if (kind == 0 || kind == 3) {
        const bool bTop = kind == 3;
        axis = bTop ? TickAxis{g.m_dTopXRange, g.m_dTopXScale, g.m_nXAxisLength, &g.m_dTopXMajorTick,
                               &g.m_dTopXMinorTick, g.m_szTopXLabelFormat, &g.m_nTopXDecimals,
                               g.m_bTopXManualTicks, g.m_dTopXManualMajorTick,
                               g.m_dTopXManualMinorTick}
                    : TickAxis{g.m_dXRange, g.m_dXScale, g.m_nXAxisLength, &g.m_dXMajorTick,
                               &g.m_dXMinorTick, g.m_szXLabelFormat, &g.m_nXDecimals,
                               g.m_bXManualTicks, g.m_dXManualMajorTick, g.m_dXManualMinorTick};
        return true;
    }
    if ((kind != 1 && kind != 2) || position < 0 || position >= OV_MAXAXES)
        return false;
    const UINT a = g.m_aVisibleAxes.GetAt(position);
    if (a >= (UINT)OV_MAXAXES)
        return false;
    const int v = position;
    const int nLength = g.m_bHorzBarLayout ? g.m_nXAxisLength : g.m_nYAxisLength[v];
    if (kind == 1)
        axis = TickAxis{g.m_dYRange[v], g.m_dYScale[v], nLength, &g.m_dYMajorTick[v],
                        &g.m_dYMinorTick[v], g.m_szYLabelFormat[v], &g.m_nYDecimals[v],
                        g.m_bYManualTicks[a], g.m_dYManualMajorTick[a], g.m_dYManualMinorTick[a]};
    else
        axis = TickAxis{g.m_dRightYRange[v], g.m_dRightYScale[v], nLength,
                        &g.m_dRightYMajorTick[v], &g.m_dRightYMinorTick[v],
                        g.m_szRightYLabelFormat[v], &g.m_nRightYDecimals[v],
                        g.m_bRightYManualTicks[a], g.m_dRightYManualMajorTick[a],
                        g.m_dRightYManualMinorTick[a]};
    return true;
}

// Manual steps that are not finite and positive are not used: a bad major step
// gives the automatic guess, a bad minor step a fifth of the major one, so the
// drawers never walk with a zero, negative or NaN step.
static void StartSteps(const TickAxis& axis)
{
    const double dManualMajor = axis.dManualMajor * 100.0;
    if (axis.bManual && IsUsableStep(dManualMajor)) {
        *axis.pMajor = dManualMajor;
        const double dManualMinor = axis.dManualMinor * 100.0;
        *axis.pMinor = IsUsableStep(dManualMinor) ? dManualMinor : dManualMajor / 5.0;
        return;
    }
    *axis.pMajor = FirstMajorGuess(axis.dWidth);
    *axis.pMinor = *axis.pMajor / 5.0;
}

void BaseGrph::ComputeAxisTicks(int position, int kind)
{
    TickAxis axis;
    if (!SelectTickAxis(*this, position, kind, axis))
        return;
    StartSteps(axis);
    if (!(kind == 0 && m_nObjectType == OV_KIND_GRAPH))
        FitSteps(axis, m_nImageWidth);
    *axis.pDecimals = StepDecimals(*axis.pMajor);
    const char* pszLead = (kind == 0 && m_bPlusXLabels) ? "%03." : "%.";
    std::snprintf(axis.pszFormat, OV_LABELFORMATSIZE, "%s%df", pszLead, *axis.pDecimals);
}

void BaseGrph::ComputeAllAxisTicks()
{
    m_nXDecimals = 0;
    m_nTopXDecimals = 0;
    if (!m_bPointNumberX) {
        ComputeAxisTicks(0, 0);
        if (m_bTopXAxisShown)
            ComputeAxisTicks(0, 3);
        // The date axis chooses its calendar steps itself; one day here.
        if (m_nDateXAxis != 0) {
            m_dXMinorTick = 100.0;
            m_dXMajorTick = 100.0;
        }
    }
    const int nVisible = std::min<int>(m_aVisibleAxes.GetSize(), OV_MAXAXES);
    for (int v = 0; v < nVisible; ++v) {
        m_nYDecimals[v] = 0;
        m_nRightYDecimals[v] = 0;
        ComputeAxisTicks(v, 1);
        if (m_bVisibleAxisHasRight[v])
            ComputeAxisTicks(v, 2);
    }
}

// Each text in a field of at most 15 characters; one that needs more counts -1.
static int WholeNumberLength(double d)
{
    char szText[16];
    const int n = std::snprintf(szText, sizeof szText, "%.0f", d);
    return (n < 0 || n >= (int)sizeof szText) ? -1 : n;
}

int BaseGrph::WidestRangeLabelLength(double low, double high, int exponent, int logStyle)
{
    if (exponent != 0 && logStyle != 0) {
        low += exponent;
        high += exponent;
    }
    return std::max(WholeNumberLength(low), WholeNumberLength(high));
}

// BaseGrph::BuildAutoStatSubsets: the statistics the host asks for through the
// AutoStatSubset codes, appended after the host's subsets as comparison subsets
// of the first axis: constant lines over all points, or values point by point.
#include "engine/statsubsetsteps.h"
#include "engine/subsetmask.h"
#include "engine/graphdata.h"
#include "framework/diagnostics.h"
#include "classlib/exceptions.h"
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

enum StatKind { STAT_MIN, STAT_MAX, STAT_MEAN, STAT_SUM };

struct StatCode {
    UINT nCode;
    StatKind kind;
    int nSigmas;          // mean plus this many standard deviations
    const char* pszLabel;
};

const StatCode kStatCodes[] = {
    {1, STAT_MIN, 0, "* Min all pts"},
    {2, STAT_MAX, 0, "* Max all pts"},
    {3, STAT_MEAN, 0, "* Avg all pts"},
    {4, STAT_MEAN, 1, "* u+1s all pts"},
    {5, STAT_MEAN, 2, "* u+2s all pts"},
    {6, STAT_MEAN, 3, "* u+3s all pts"},
    {7, STAT_MEAN, -1, "* u-1s all pts"},
    {8, STAT_MEAN, -2, "* u-2s all pts"},
    {9, STAT_MEAN, -3, "* u-3s all pts"},
    {51, STAT_SUM, 0, "* Sum per pt"},
    {52, STAT_MIN, 0, "* Min per pt"},
    {53, STAT_MAX, 0, "* Max per pt"},
    {54, STAT_MEAN, 0, "* Avg per pt"},
    {55, STAT_MEAN, 1, "* u+1s per pt"},
    {56, STAT_MEAN, 2, "* u+2s per pt"},
    {57, STAT_MEAN, 3, "* u+3s per pt"},
    {58, STAT_MEAN, -1, "* u-1s per pt"},
    {59, STAT_MEAN, -2, "* u-2s per pt"},
    {60, STAT_MEAN, -3, "* u-3s per pt"},
};
// Codes from this one up work point by point.
const UINT kFirstPerPointCode = 51;
const UINT kAccumAscending = 90;
const UINT kAccumDescending = 91;

const StatCode* FindStatCode(UINT nCode)
{
    for (const StatCode& c : kStatCodes) {
        if (c.nCode == nCode)
            return &c;
    }
    return nullptr;
}

bool IsAccumCode(UINT nCode)
{
    return nCode == kAccumAscending || nCode == kAccumDescending;
}

// Sums and extremes of the contributing values; n counts positions, so a
// null value lowers no divisor.
struct Accumulator {
    double dMin = 1e38;
    double dMax = -1e38;
    double dSum = 0;
    double dSumSquares = 0;
    long long nValues = 0;

    void Add(double v)
    {
        if (v < dMin)
            dMin = v;
        if (v > dMax)
            dMax = v;
        dSum += v;
        dSumSquares += v * v;
        ++nValues;
    }
};

// The statistic of a code; a statistic without its values or with a zero
// divisor is a missing value, as is any result that is no number.
double Statistic(const StatCode& code, const Accumulator& a, long long n, double dNull)
{
    double v = dNull;
    switch (code.kind) {
    case STAT_MIN:
        v = a.nValues > 0 ? a.dMin : dNull;
        break;
    case STAT_MAX:
        v = a.nValues > 0 ? a.dMax : dNull;
        break;
    case STAT_SUM:
        v = a.dSum;
        break;
    case STAT_MEAN: {
        if (n <= 0)
            return dNull;
        const double dMean = a.dSum / (double)n;
        if (code.nSigmas == 0) {
            v = dMean;
            break;
        }
        if (n < 2)
            return dNull;
        double dVariance = (a.dSumSquares - a.dSum * a.dSum / (double)n) / (double)(n - 1);
        if (dVariance < 0)
            dVariance = 0;   // rounding below an exact 0
        v = dMean + code.nSigmas * std::sqrt(dVariance);
        break;
    }
    }
    return std::isnan(v) ? dNull : v;
}

// The host's subsets that contribute, and the count of positions per point.
struct Contributors {
    int nSubsets = 0;            // S
    long long nPerPoint = 0;     // S - c
};

void AccumulatePoint(const BaseGrph& g, int nSubsets, const OvSubsetMask& comparison, int p,
                     Accumulator& a)
{
    for (int s = 0; s < nSubsets; ++s) {
        if (comparison.Has((UINT)s))
            continue;
        const double v = OvReadY(g, OvDataIndex(g, s, p));
        if (v != g.m_dNullDataValue)
            a.Add(v);
    }
}

void AppendStatSubset(BaseGrph& g, const StatCode& code, const Contributors& c, int nTarget)
{
    const int nPoints = g.m_nPoints;
    const OvSubsetMask comparison(g.m_aComparisonSubsets[0], c.nSubsets);
    if (code.nCode >= kFirstPerPointCode) {
        for (int p = 0; p < nPoints; ++p) {
            Accumulator a;
            AccumulatePoint(g, c.nSubsets, comparison, p, a);
            statsubsets::PutValue(g, nTarget, p, Statistic(code, a, c.nPerPoint, g.m_dNullDataValue));
        }
        return;
    }
    Accumulator a;
    for (int p = 0; p < nPoints; ++p)
        AccumulatePoint(g, c.nSubsets, comparison, p, a);
    const double v = Statistic(code, a, c.nPerPoint * nPoints, g.m_dNullDataValue);
    for (int p = 0; p < nPoints; ++p)
        statsubsets::PutValue(g, nTarget, p, v);
}

// Codes that are none of the known ones go, one diagnostic each.
void RemoveInvalidCodes(NCUIntArray& codes)
{
    for (int k = codes.GetSize() - 1; k >= 0; --k) {
        const UINT n = codes.GetAt(k);
        if (!FindStatCode(n) && !IsAccumCode(n))
            codes.RemoveAt(k);
    }
}

// Subset labels for the host's S subsets, numbered "Subset 1" and up where missing.
void PrepareSubsetLabels(NCLabelArray& labels, int nSubsets)
{
    if (labels.GetSize() > nSubsets)
        labels.SetSize(nSubsets);
    for (int i = labels.GetSize(); i < nSubsets; ++i) {
        char szLabel[32];
        std::snprintf(szLabel, sizeof(szLabel), "Subset %d", i + 1);
        labels.SetAtGrow(i, CString(szLabel));
    }
    labels.m_nLabelCount = nSubsets;
    labels.m_szNumberPrefix = "Subset ";
}

int FindAccumCode(const NCUIntArray& codes)
{
    for (int k = 0; k < codes.GetSize(); ++k) {
        if (IsAccumCode(codes.GetAt(k)))
            return k;
    }
    return -1;
}

} // namespace

namespace statsubsets {

void PutValue(BaseGrph& g, int s, int p, double v)
{
    const long long i = (long long)s * g.m_nPoints + p;
    if (i < 0 || i >= INT_MAX)
        AfxThrowMemoryException();
    if (g.m_bDoubleYData)
        g.m_aYDataD.SetAtGrow((int)i, v);
    else
        g.m_aYData.SetAtGrow((int)i, (float)v);
}

} // namespace statsubsets

void BaseGrph::BuildAutoStatSubsets()
{
    const int nBefore = m_aAutoStatSubsets.GetSize();
    RemoveInvalidCodes(m_aAutoStatSubsets);
    for (int k = m_aAutoStatSubsets.GetSize(); k < nBefore; ++k)
        DebugOutput(OVDBG_AUTOSTATSUBSET);
    if (m_aAutoStatSubsets.IsEmpty() || !m_bPointNumberX || !m_bSubsetMajor)
        return;

    const int S = m_nSubsets;
    PrepareSubsetLabels(m_aSubsetLabels, S);

    // A list that holds an accumulated-percentage code builds the percentages
    // of its first such code alone: they re-sort the host's subsets, which no
    // statistic beside them could describe.
    const int nAccum = FindAccumCode(m_aAutoStatSubsets);
    if (nAccum >= 0) {
        statsubsets::BuildAccumulatedPercentages(*this, S,
                                                 m_aAutoStatSubsets.GetAt(nAccum) == kAccumDescending);
        return;
    }

    Contributors c;
    c.nSubsets = S;
    c.nPerPoint = (long long)S - m_aComparisonSubsets[0].GetSize();
    const int k = m_aAutoStatSubsets.GetSize();
    for (int j = 0; j < k; ++j) {
        const StatCode* pCode = FindStatCode(m_aAutoStatSubsets.GetAt(j));
        AppendStatSubset(*this, *pCode, c, S + j);
        m_aSubsetLabels.SetSize(S + j + 1);
        m_aSubsetLabels.SetAt(S + j, CString(pCode->pszLabel));
        m_aComparisonSubsets[0].Add((UINT)(S + j));
        m_aAllSubsets.Add((UINT)(S + j));
    }
    m_nSubsets = S + k;
    m_aSubsetsPerAxis.SetAtGrow(0, m_aSubsetsPerAxis.GetAt(0) + (UINT)k);
    m_aAutoStatSubsets.RemoveAll();
    m_nComparisonSubsetCount[0] += k;
}

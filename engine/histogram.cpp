// BaseGrph::BuildHistogram: for each shown subset, how many of its values fall
// into each of a fixed number of equal bins over the first axis's data range.
// The counts go into m_aZData, bins consecutive for each shown subset.
#include "engine/basegrph.h"
#include "engine/subsetmask.h"
#include "engine/graphdata.h"
#include "classlib/exceptions.h"
#include <cmath>

namespace {

// Bins by the number of points in effect: below each bound, that many bins.
struct BinRow {
    int nPointsBelow;
    int nBins;
};
const BinRow kBinTable[] = {{30, 7}, {70, 9}, {150, 11}, {250, 13}};
const int kMostBins = 15;

int BinsForPoints(int nPoints)
{
    for (const BinRow& row : kBinTable) {
        if (nPoints < row.nPointsBelow)
            return row.nBins;
    }
    return kMostBins;
}

// Bin 1 .. nBins of a value's distance above the range minimum; a value
// outside the range, infinite or NaN, goes to the nearer end (NaN to bin 1).
int BinOf(double v, double dWidth, int nBins)
{
    double q = std::ceil(v / dWidth);
    if (!(q >= 1))
        q = 1;
    if (q > nBins)
        q = nBins;
    return (int)q;
}

} // namespace

void BaseGrph::BuildHistogram()
{
    m_aZData.RemoveAll();
    const NCUIntArray* pPoints = m_paPointsToGraph ? m_paPointsToGraph : &m_aAllPoints;
    const NCUIntArray* pSubsets = m_paSubsetsToGraph ? m_paSubsetsToGraph : &m_aAllSubsets;
    const int nPoints = pPoints->GetSize();
    const int nSubsets = pSubsets->GetSize();
    m_nHistogramBins = BinsForPoints(nPoints);
    const int nBins = m_nHistogramBins;
    m_dHistogramBinWidth = (m_dDataMaxY[0] - m_dDataMinY[0]) / nBins;
    const size_t nCounts = OvCheckedMul((size_t)nSubsets, (size_t)nBins);
    OvCheckedArrayBytes(nCounts, sizeof(float));
    m_aZData.SetSize((int)nCounts);
    m_nHistogramMaxCount = 0;

    const OvSubsetMask constant(m_aConstantComparisonSubsets, m_nSubsets);
    const OvSubsetMask right(m_aRightAxisSubsets[0], m_nSubsets);
    for (int k = 0; k < nSubsets; ++k) {
        const UINT s = pSubsets->GetAt(k);
        if (constant.Has(s) || right.Has(s))
            continue;
        for (int j = 0; j < nPoints; ++j) {
            const double value = OvReadY(*this, OvDataIndex(*this, s, pPoints->GetAt(j)));
            if (value == m_dNullDataValue)
                continue;
            const double v = (m_bAutoYLog[0] ? std::log10(value) : value) - m_dDataMinY[0];
            const int idx = nBins * k + BinOf(v, m_dHistogramBinWidth, nBins) - 1;
            const float count = m_aZData.GetAt(idx) + 1.0f;
            m_aZData.SetAt(idx, count);
            if (count > (float)m_nHistogramMaxCount)
                m_nHistogramMaxCount = (int)count;
        }
    }
    m_nHistogramMaxCount += 1;
}

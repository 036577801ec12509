// The widest slice-value text of a pie chart, for the value part of the labels.
#include "charts/piechart.h"
#include "framework/widestvalue.h"
#include <algorithm>

// Flat indexes subset after subset over the slice values; an index the value
// array does not reach has no text, so the walk stops at the array's end.
void PieChart::FindWidestValue()
{
    const long long nValues = (long long)std::max(m_nSubsets, 0) * std::max(m_nPoints, 0);
    const size_t nCount = (size_t)std::min<long long>(nValues, m_aXData.GetSize());
    const OvWidestValue widest =
        OvFindWidestValue(nCount, [this](size_t i) { return (double)m_aXData.GetAt((int)i); });
    m_nWidestValueLength = widest.nLength;
    m_nWidestValueIndex = widest.nIndex;
}

// The widest Y value text of a graph, for the sizing of value labels and cells.
#include "engine/basegrph.h"
#include "framework/widestvalue.h"
#include <algorithm>

// Flat indexes 0 .. subsets x points - 1 in order, null values included. An
// index the Y array does not reach (the data are not yet sized to the chart)
// has no text, so the walk stops at the array's end.
void BaseGrph::FindWidestValue()
{
    const long long nValues = (long long)std::max(m_nSubsets, 0) * std::max(m_nPoints, 0);
    OvWidestValue widest;
    if (m_bDoubleYData) {
        const size_t nCount = (size_t)std::min<long long>(nValues, m_aYDataD.GetSize());
        widest = OvFindWidestValue(nCount, [this](size_t i) { return m_aYDataD.GetAt((int)i); });
    } else {
        const size_t nCount = (size_t)std::min<long long>(nValues, m_aYData.GetSize());
        widest = OvFindWidestValue(nCount,
                                   [this](size_t i) { return (double)m_aYData.GetAt((int)i); });
    }
    m_nWidestValueLength = widest.nLength;
    m_nWidestValueIndex = widest.nIndex;
}

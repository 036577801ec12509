// Membership of subsets in a subset list, answered in constant time, for the
// loops that ask it once per subset of the chart.
#pragma once
#include "framework/valuearrays.h"
#include "classlib/exceptions.h"
#include <vector>

class OvSubsetMask {
public:
    // The list must outlive the mask; subsets 0 .. nSubsets - 1 are looked up
    // in the mask, any other number in the list itself.
    OvSubsetMask(const NCUIntArray& aList, int nSubsets)
        : m_aList(aList)
    {
        OvAllocGuard([&] { m_abIn.assign(nSubsets > 0 ? (size_t)nSubsets : 0, false); });
        for (int k = 0; k < aList.GetSize(); ++k) {
            const UINT s = aList.GetAt(k);
            if (s < m_abIn.size())
                m_abIn[s] = true;
        }
    }
    bool Has(UINT s) const { return s < m_abIn.size() ? m_abIn[s] : m_aList.Contains(s) != 0; }

private:
    const NCUIntArray& m_aList;
    std::vector<bool> m_abIn;
};

// The shown subsets and points of a graph, from the subset and point scroll
// positions: the current page, with the always-shown subsets after it.
#include "engine/reinitsteps.h"
#include "engine/subsetmask.h"
#include <algorithm>

void BaseGrph::BuildVisibleSubsetList()
{
    const int nPos = m_hWnd ? GetScrollPos(reinit::SubsetBar(*this)) : m_nSubsetScrollPos;
    // A position from an earlier run may lie beyond the pages there are now.
    m_nSubsetScrollPos = std::min(std::max(nPos, 1), std::max(m_nSubsetScrollMax, 1));

    const NCUIntArray& aAlwaysShown = reinit::AlwaysShownSubsets(*this);
    NCUIntArray& aPage = m_aVisibleAxisSubsets[0];
    m_aScrollSubsets.RemoveAll();
    aPage.RemoveAll();
    UINT s = m_aSubsetScrollMap.GetAt(m_nSubsetScrollPos - 1);
    const OvSubsetMask alwaysShown(aAlwaysShown, m_nSubsets);
    for (int i = 0; i < m_nActiveScrollingSubsets; ++i) {
        while (alwaysShown.Has(s))
            ++s;
        m_aScrollSubsets.Add(s);
        aPage.Add(s);
        ++s;
    }
    for (int i = 0; i < aAlwaysShown.GetSize(); ++i) {
        m_aScrollSubsets.Add(aAlwaysShown.GetAt(i));
        aPage.Add(aAlwaysShown.GetAt(i));
    }
}

void BaseGrph::BuildVisiblePointList()
{
    if (m_nObjectType == OV_KIND_GRAPH && m_bPointScrolling) {
        const int nPos = m_hWnd ? GetScrollPos(reinit::PointBar(*this)) : m_nFirstPoint;
        const int nLast = std::max(m_nPoints - m_nActivePointsToView + 1, 1);
        m_nFirstPoint = std::min(std::max(nPos, 1), nLast);
        m_aScrollPoints.RemoveAll();
        for (int i = 0; i < m_nActivePointsToView; ++i)
            m_aScrollPoints.Add((UINT)(m_nFirstPoint - 1 + i));
    }
    // The point axis shows exactly the page, with one unit of margin on each side.
    m_dMinX = 0.0;
    m_dMaxX = m_nActivePointsToView + 1.0;
}

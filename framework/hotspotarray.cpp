// Hot-spot array: growth held below its record limit.
#include "framework/hotspotarray.h"
#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CHotSpotArray, CObject)

void CHotSpotArray::SetSize(int nNewSize, int nGrowBy)
{
    if ((UINT)nNewSize >= m_nLimit)
        return;
    SetSizeCapped(nNewSize, nGrowBy, (int)std::min<UINT>(m_nLimit, INT_MAX));
}

void CHotSpotArray::SetAtGrow(int i, const HOTSPOT& spot)
{
    if ((UINT)i >= m_nLimit)
        return;
    if (i >= m_nSize)
        SetSize(i + 1);
    if (i < m_nSize)
        m_pData[i] = spot;
}

int CHotSpotArray::Add(const HOTSPOT& spot)
{
    if ((UINT)m_nSize >= m_nLimit)
        return 0;
    int nIndex = m_nSize;
    SetAtGrow(nIndex, spot);
    // Growing to m_nLimit records is refused too: then nothing was added.
    return nIndex < m_nSize ? nIndex : 0;
}

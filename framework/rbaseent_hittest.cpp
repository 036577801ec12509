// RBaseEnt::HitTest: the subset and point hot spots under a client point.
#include "framework/rbaseent.h"

namespace {

// The first record whose rectangle holds the point, or null.
const HOTSPOT* FindSpot(const CHotSpotArray& aSpots, POINT pt)
{
    for (int i = 0; i < aSpots.GetSize(); ++i) {
        const HOTSPOT& spot = aSpots.ElementAt(i);
        if (::PtInRect(&spot.rect, pt))
            return &spot;
    }
    return nullptr;
}

} // namespace

void RBaseEnt::HitTest(int x, int y)
{
    RECT rcClient = {};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &rcClient);
    if (rcClient.right <= 0 || rcClient.bottom <= 0)
        return;
    POINT pt;
    pt.x = (LONG)((float)x * 5000.0f / (float)rcClient.right);
    pt.y = (LONG)((float)y * 5000.0f / (float)rcClient.bottom);
    const HOTSPOT* pSpot = FindSpot(m_aSubsetHotSpots, pt);
    if (!pSpot)
        pSpot = FindSpot(m_aPointHotSpots, pt);
    if (pSpot)
        m_LastHotSpot = *pSpot;
}

// Data-point hot spots: a small box around every plotted point, clipped to
// the grid, while the host asked for them and the image allows them.
#include "plotting/plotprimitives.h"

OvDataHotSpots::OvDataHotSpots(BaseGrph& g, int nHalfWidth, int nHalfHeight)
    : m_g(g), m_bActive(g.m_bDataHotSpots && g.m_bDataHotSpotsActive), m_nHalfWidth(nHalfWidth),
      m_nHalfHeight(nHalfHeight)
{
}

void OvDataHotSpots::Record(POINT pt, int nSubset, int nPoint)
{
    if (!m_bActive)
        return;
    const RECT rcBox = {pt.x - m_nHalfWidth, pt.y - m_nHalfHeight, pt.x + m_nHalfWidth,
                        pt.y + m_nHalfHeight};
    RECT rcCommon;
    if (m_bHavePrevious && ::IntersectRect(&rcCommon, &rcBox, &m_rcPrevious))
        return;
    RECT rcClipped;
    if (!::IntersectRect(&rcClipped, &rcBox, &m_g.m_rcGrid))
        return;
    HOTSPOT spot = {rcClipped, OVSPOT_DATAPOINT, nSubset, nPoint};
    m_g.m_aHotSpots.Add(spot);
    m_rcPrevious = rcClipped;
    m_bHavePrevious = true;
}

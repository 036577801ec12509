// Mouse of the chart window: the base hit test, the mouse cursor over hot
// spots and during a zoom drag, clicks with their focus, and the notifications of
// clicks, double clicks, right clicks and moves to the parent window.
#include "framework/rbaseent.h"
#include "ovgraphs.h"
#include <cstdlib>

namespace {

// A drag side in image units, as points are converted.
int SideInImageUnits(int nPixels, int nClientSide)
{
    return nClientSide > 0 ? (int)((float)nPixels * 5000.0f / (float)nClientSide) : 0;
}

const HOTSPOT* FindSpot(const CHotSpotArray& aSpots, POINT pt, bool bSkipGraphArea)
{
    for (int i = 0; i < aSpots.GetSize(); ++i) {
        const HOTSPOT& spot = aSpots.ElementAt(i);
        if (bSkipGraphArea && spot.nType == OVSPOT_GRAPH)
            continue;
        if (::PtInRect(&spot.rect, pt))
            return &spot;
    }
    return nullptr;
}

} // namespace

POINT RBaseEnt::ClientToImage(POINT ptClient) const
{
    RECT rc = {};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &rc);
    POINT pt = {SideInImageUnits(ptClient.x, rc.right), SideInImageUnits(ptClient.y, rc.bottom)};
    return pt;
}

// The base form searches the subset and point spots; the graph kinds search
// their own spots first.
void RBaseEnt::HitTest(int x, int y)
{
    RECT rcClient = {};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &rcClient);
    if (rcClient.right <= 0 || rcClient.bottom <= 0)
        return;
    const POINT ptImage = ClientToImage(POINT{x, y});
    const HOTSPOT* pSpot = FindSpot(m_aSubsetHotSpots, ptImage, false);
    if (!pSpot)
        pSpot = FindSpot(m_aPointHotSpots, ptImage, false);
    if (pSpot)
        m_LastHotSpot = *pSpot;
}

const HOTSPOT* RBaseEnt::FindMouseSpot(POINT ptImage) const
{
    const HOTSPOT* pSpot = FindSpot(m_aSubsetHotSpots, ptImage, false);
    if (!pSpot)
        pSpot = FindSpot(m_aPointHotSpots, ptImage, false);
    if (!pSpot)
        pSpot = FindSpot(m_aHotSpots, ptImage, m_bDataHotSpots != FALSE);
    return pSpot;
}

HCURSOR RBaseEnt::DragCursor() const
{
    if (m_bDragLine)
        return ::LoadCursor(NULL, IDC_CROSS);
    int nWidth = std::abs(m_nDragStartX - m_nDragX);
    int nHeight = std::abs(m_nDragStartY - m_nDragY);
    // A minimum above 300 is in image units.
    if (m_nMinZoomWidth > 300 || m_nMinZoomHeight > 300) {
        RECT rc = {};
        ::GetClientRect(m_hWnd, &rc);
        nWidth = SideInImageUnits(nWidth, rc.right);
        nHeight = SideInImageUnits(nHeight, rc.bottom);
    }
    return nWidth > m_nMinZoomWidth && nHeight > m_nMinZoomHeight ? m_hZoomCursor : m_hNoZoomCursor;
}

void RBaseEnt::FocusShownWindow()
{
    HWND hShown = GetShownWindow();
    if (hShown && ::GetFocus() != hShown)
        ::SetFocus(hShown);
}

void RBaseEnt::OnMouseMove(UINT, CPoint point)
{
    m_ptMouse = point;
    const POINT ptImage = ClientToImage(point);
    if (m_bDragging) {
        ::SetCursor(DragCursor());
        return;
    }
    if (FindMouseSpot(ptImage)) {
        ::SetCursor(m_hHotSpotCursor);
        return;
    }
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    SendNotification(OVN_MOUSEMOVED);
}

void RBaseEnt::OnLButtonDown(UINT, CPoint point)
{
    m_LastHotSpot.nType = OVSPOT_NONE;
    HitTest(point.x, point.y);
    if (m_bAllowUserInterface)
        FocusShownWindow();
    SendNotification(OVN_CLICK);
}

void RBaseEnt::OnLButtonDblClk(UINT, CPoint point)
{
    m_LastHotSpot.nType = OVSPOT_NONE;
    HitTest(point.x, point.y);
    if (!m_bAllowUserInterface)
        return;
    if (m_bAllowCustomization && m_LastHotSpot.nType == OVSPOT_NONE)
        LaunchCustomize();
    SendNotification(OVN_DOUBLECLICK);
}

void RBaseEnt::OnRButtonDown(UINT, CPoint point)
{
    if (m_bAllowUserInterface && m_bAllowPopup) {
        FocusShownWindow();
        LaunchPopupMenu(point);
    } else {
        m_LastHotSpot.nType = OVSPOT_NONE;
        HitTest(point.x, point.y);
    }
    SendNotification(OVN_RIGHTCLICK);
}

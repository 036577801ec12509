// The zoom drag's state and band: the drag starts inside the grid, its corner
// stays inside it, and the band is drawn inverted so that a second drawing
// removes it.
#include "plotting/dragzoom.h"
#include "plotting/promptdc.h"
#include <cstdlib>

namespace {

const int kDragLine = 2;

int ToPixels(int nUnits, int nClientSide)
{
    return (int)((float)nUnits * (float)nClientSide / 5000.0f);
}

// On the window drawn on outside painting, inverting what lies under it.
void InvertPolyline(BaseGrph& g, const POINT* pPoints, int nPoints)
{
    COvPromptDC dc(g, NULL);
    if (dc.Get())
        ::Polyline(dc.Get(), pPoints, nPoints);
}

void InvertBand(BaseGrph& g)
{
    const POINT anchor = {g.m_nDragStartX, g.m_nDragStartY};
    const POINT corner = {g.m_nDragX, g.m_nDragY};
    if (g.m_nDragMode == kDragLine) {
        const POINT line[] = {anchor, corner};
        InvertPolyline(g, line, 2);
        return;
    }
    const POINT box[] = {anchor, {anchor.x, corner.y}, corner, {corner.x, anchor.y}, anchor};
    InvertPolyline(g, box, 5);
}

} // namespace

bool OvZoomsXOnly(const BaseGrph& g)
{
    return g.m_nZoomStyle == (g.m_bHorzBarLayout ? 2 : 1);
}

bool OvZoomsYOnly(const BaseGrph& g)
{
    return g.m_nZoomStyle == (g.m_bHorzBarLayout ? 1 : 2);
}

RECT OvGridInPixels(const BaseGrph& g)
{
    RECT rcClient = {};
    if (g.m_hWnd)
        ::GetClientRect(g.m_hWnd, &rcClient);
    return RECT{ToPixels(g.m_rcGrid.left, rcClient.right), ToPixels(g.m_rcGrid.top, rcClient.bottom),
                ToPixels(g.m_rcGrid.right, rcClient.right), ToPixels(g.m_rcGrid.bottom, rcClient.bottom)};
}

bool OvStartDrag(BaseGrph& g, POINT pt)
{
    const RECT rcGrid = OvGridInPixels(g);
    if (!::PtInRect(&rcGrid, pt))
        return false;
    g.m_bDragging = TRUE;
    g.m_nDragStartX = g.m_nDragX = pt.x;
    g.m_nDragStartY = g.m_nDragY = pt.y;
    if (OvZoomsXOnly(g))
        g.m_nDragStartY = g.m_nDragY = rcGrid.top;
    if (OvZoomsYOnly(g))
        g.m_nDragStartX = g.m_nDragX = rcGrid.left;
    g.SetCapture();
    return true;
}

void OvMoveDragCorner(BaseGrph& g, POINT pt)
{
    const RECT rcGrid = OvGridInPixels(g);
    POINT corner = pt;
    if (corner.x < rcGrid.left)
        corner.x = rcGrid.left;
    else if (corner.x >= rcGrid.right)
        corner.x = rcGrid.right - 1;
    if (corner.y < rcGrid.top)
        corner.y = rcGrid.top;
    else if (corner.y >= rcGrid.bottom)
        corner.y = rcGrid.bottom - 1;
    if (OvZoomsXOnly(g))
        corner.y = rcGrid.bottom;
    if (OvZoomsYOnly(g))
        corner.x = rcGrid.right;
    if (corner.x == g.m_nDragX && corner.y == g.m_nDragY)
        return;
    InvertBand(g);
    g.m_nDragX = corner.x;
    g.m_nDragY = corner.y;
    InvertBand(g);
}

void OvEndDrag(BaseGrph& g)
{
    InvertBand(g);
    // Cleared first: releasing the capture reports the loss of it at once.
    g.m_bDragging = FALSE;
    if (::GetCapture() == g.m_hWnd)
        ::ReleaseCapture();
}

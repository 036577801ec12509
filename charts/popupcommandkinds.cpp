// The popup menus and commands of the graph, the scientific graph and the
// polar graph: each kind's marks before the common ones, and its commands
// with its own form of Undo Zoom.
#include "charts/graph.h"
#include "charts/sgraph.h"
#include "charts/pgraph.h"
#include "charts/popupcommands.h"
#include "framework/chartcommands.h"

namespace {

bool IsUndoZoom(const BaseGrph& g, UINT nID)
{
    // Without a zoom style the id has no effect of its own.
    return nID == OVCMD_UNDOZOOM && g.m_nZoomStyle != 0;
}

BOOL RunKindCommand(BaseGrph& g, unsigned nKind, UINT nID)
{
    if (OvChangeKindValue(g, nKind, nID))
        OvApplyKindCommand(g, nKind);
    return TRUE;
}

// The scientific and the polar graph finish Undo Zoom on the apply path.
BOOL UndoZoomByApplying(BaseGrph& g, unsigned nKind)
{
    OvApplyKindCommand(g, nKind);
    g.SendNotification(OVN_UNZOOMED);
    return TRUE;
}

} // namespace

int Graph::LaunchPopupMenu(CPoint point)
{
    OvMarkKindMenu(*this, OV_MENU_GRAPH);
    return RBaseEnt::LaunchPopupMenu(point);
}

// The graph's Undo Zoom returns to the points shown before the first
// horizontal zoom without touching the user copies.
BOOL Graph::OnPopupMenuCommand(UINT nID)
{
    if (!IsUndoZoom(*this, nID))
        return RunKindCommand(*this, OV_MENU_GRAPH, nID);
    m_bZoomed = FALSE;
    if (m_nDragMode == 0) {
        if (m_nZoomStyle == OVZOOM_HORIZONTAL || m_nZoomStyle == OVZOOM_BOTH) {
            m_nFirstPoint = m_nSavedFirstPoint;
            m_nPointsToView = m_nSavedPointsToView;
            m_nUserPointsToView = m_nSavedUserPointsToView;
        }
        m_bViewChanged = TRUE;
        ReinitializeCustoms();
        ResetImage(OVRI_TOTAL, 0, 0);
        RepaintChart();
    }
    SendNotification(OVN_UNZOOMED);
    return TRUE;
}

int SGraph::LaunchPopupMenu(CPoint point)
{
    OvMarkKindMenu(*this, OV_MENU_SGRAPH);
    return RBaseEnt::LaunchPopupMenu(point);
}

BOOL SGraph::OnPopupMenuCommand(UINT nID)
{
    if (!IsUndoZoom(*this, nID))
        return RunKindCommand(*this, OV_MENU_SGRAPH, nID);
    m_bZoomed = FALSE;
    if (m_nDragMode != 0) {
        SendNotification(OVN_UNZOOMED);
        return TRUE;
    }
    return UndoZoomByApplying(*this, OV_MENU_SGRAPH);
}

int PGraph::LaunchPopupMenu(CPoint point)
{
    OvMarkKindMenu(*this, OV_MENU_PGRAPH);
    return RBaseEnt::LaunchPopupMenu(point);
}

// The polar graph re-renders its Undo Zoom in every drag mode.
BOOL PGraph::OnPopupMenuCommand(UINT nID)
{
    if (!IsUndoZoom(*this, nID))
        return RunKindCommand(*this, OV_MENU_PGRAPH, nID);
    m_bZoomed = FALSE;
    return UndoZoomByApplying(*this, OV_MENU_PGRAPH);
}

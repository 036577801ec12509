// The mouse of the graph and the scientific graph: a click on a data point
// moves the data cursor, Shift and the left button drag a zoom box, the
// coordinates under the mouse show at the top left, and a double click can
// show them in a tip. What is not handled here goes to the chart window base.
#include "engine/basegrph.h"
#include "framework/chartcommands.h"
#include "plotting/dragzoom.h"
#include "plotting/promptdc.h"
#include <cstdio>

namespace {

const int kTableOnly = 1;
const int kDragLine = 2;
// The coordinate texts fill at most this many bytes.
const int kCoordinateText = 40;

// The position of a value in a list, or -1.
int PositionIn(const NCUIntArray& aList, int nValue)
{
    for (int i = 0; i < aList.GetSize(); ++i)
        if ((int)aList.GetAt(i) == nValue)
            return i;
    return -1;
}

bool ZoomOrCursorAllowed(const BaseGrph& g)
{
    return g.m_bAllowUserInterface && !g.m_bHistogram && !g.m_bActiveRandomPoints;
}

// The cursor moves to the data point clicked; other spots leave it alone.
void MoveCursorToClickedPoint(BaseGrph& g, CPoint point)
{
    g.m_LastHotSpot.nType = OVSPOT_NONE;
    g.HitTest(point.x, point.y);
    if (g.m_LastHotSpot.nType != OVSPOT_DATAPOINT)
        return;
    const int nSubsetPos = PositionIn(*g.m_paSubsetsToGraph, g.m_LastHotSpot.nIndex1);
    const int nPointPos = PositionIn(*g.m_paPointsToGraph, g.m_LastHotSpot.nIndex2);
    g.m_nCursorSubsetPos = nSubsetPos < 0 ? 0 : nSubsetPos;
    if (nPointPos < 0)
        g.m_nCursorPointPos = 0;
    else if (g.m_nObjectType == OV_KIND_GRAPH)
        // The graph's cursor point counts over the whole data.
        g.m_nCursorPointPos = nPointPos + (int)g.m_paPointsToGraph->GetAt(0);
    else
        g.m_nCursorPointPos = nPointPos;
    g.DrawCursor(NULL, OVCURDRAW_MOVE);
}

// The coordinate text of a point, only while more than the table is shown.
bool CoordinateText(BaseGrph& g, CPoint point, char* pszText, int nSize)
{
    return g.m_nActiveGraphOrTable != kTableOnly && g.FormatCursorPosition(point, pszText, nSize);
}

// The one-item tip at the point, tracked until it is dismissed.
void ShowCoordinateTip(BaseGrph& g, CPoint point, LPCSTR lpszText)
{
    CTipMenu& tip = g.m_TipMenu;
    tip.DestroyMenu();
    if (!tip.CreatePopupMenu())
        return;
    if (tip.AppendMenu(MF_OWNERDRAW, OVCMD_TIP, lpszText)) {
        RECT rcWindow = {};
        g.GetWindowRect(&rcWindow);
        tip.TrackPopupMenu(TPM_LEFTALIGN, rcWindow.left + point.x, rcWindow.top + point.y, &g, &rcWindow);
    }
    tip.DestroyMenu();
}

} // namespace

void BaseGrph::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bDragLine = m_nDragMode == kDragLine;
    if (ZoomOrCursorAllowed(*this) && m_bMouseCursorControl)
        MoveCursorToClickedPoint(*this, point);
    if (ZoomOrCursorAllowed(*this) && (nFlags & MK_SHIFT) && m_nZoomStyle != 0 && OvStartDrag(*this, point))
        return;
    RBaseEnt::OnLButtonDown(nFlags, point);
}

void BaseGrph::OnMouseMove(UINT nFlags, CPoint point)
{
    char szText[kCoordinateText] = {};
    if (m_bMousePrompt && CoordinateText(*this, point, szText, sizeof szText)) {
        char szPrompt[kCoordinateText + 8];
        std::snprintf(szPrompt, sizeof szPrompt, "%s     ", szText);
        COvPromptDC(*this, NULL).DrawPrompt(szPrompt);
    }
    if (m_bDragging)
        OvMoveDragCorner(*this, point);
    RBaseEnt::OnMouseMove(nFlags, point);
}

void BaseGrph::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    OvEndDrag(*this);
    // A zoom is reported before the default handling, a reported box after it.
    const bool bZoom = m_nDragMode == 0;
    const bool bApplied = OvApplyDragBox(*this);
    if (bApplied && bZoom)
        SendNotification(OVN_ZOOMED);
    CWnd::OnLButtonUp(nFlags, point);
    if (bApplied && !bZoom)
        SendNotification(OVN_ZOOMED);
}

// Losing the mouse mid-drag ends the drag; the box is not applied.
void BaseGrph::OnCaptureChanged(CWnd*)
{
    if (m_bDragging)
        OvEndDrag(*this);
    Default();
}

void BaseGrph::OnCancelMode()
{
    if (m_bDragging)
        OvEndDrag(*this);
    Default();
}

void BaseGrph::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!m_bAllowUserInterface)
        return;
    char szText[kCoordinateText] = {};
    if (m_bCoordinateTip && CoordinateText(*this, point, szText, sizeof szText)) {
        ShowCoordinateTip(*this, point, szText);
        return;
    }
    RBaseEnt::OnLButtonDblClk(nFlags, point);
}

// The graph's data cursor move: the points scroll so that the cursor point is
// shown, then the cursor is redrawn and the parent told of a new point.
#include "charts/graph.h"
#include "ovgraphs.h"

void Graph::MoveCursor(int nCode)
{
    if (m_nCursorMode == OVCURSOR_NONE)
        return;
    BaseGrph::MoveCursor(nCode);
    const NCUIntArray& aShown = *m_paPointsToGraph;
    int nThumb = 0;
    if (aShown.GetSize() > 0 && m_nCursorPointPos > (int)aShown.GetAt(aShown.GetSize() - 1))
        nThumb = m_nCursorPointPos - m_nActivePointsToView + 2;
    else if (aShown.GetSize() > 0 && m_nCursorPointPos < (int)aShown.GetAt(0))
        nThumb = m_nCursorPointPos + 1;
    if (nThumb > 0) {
        // The point handler scrolls the points itself, even in the
        // horizontal-bar layout, whose point bar is the vertical one.
        const BOOL bForwarding = m_bScrollForwarding;
        if (m_bHorzBarLayout)
            m_bScrollForwarding = TRUE;
        OnHScroll(SB_THUMBPOSITION, (UINT)nThumb, NULL);
        m_bScrollForwarding = bForwarding;
    }
    DrawCursor(NULL, OVCURDRAW_MOVE);
}

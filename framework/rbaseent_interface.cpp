// RBaseEnt's own forms of the chart operations that do nothing of their own
// here; the graph engine and the chart kinds override them.
#include "framework/rbaseent.h"

void RBaseEnt::DrawCursor(HDC, int) {}

// Until each kind renders its own image, the frame (titles, panel, desk) stands in.
BOOL RBaseEnt::ResetImage(int nAction, int nWidth, int nHeight)
{
    return RenderFrameImage(nAction, nWidth, nHeight);
}

BOOL RBaseEnt::OnPopupMenuCommand(UINT)
{
    return TRUE;
}

void RBaseEnt::FindWidestValue() {}

int RBaseEnt::LaunchTextExport(BOOL, LPCSTR)
{
    return 1;
}

BOOL RBaseEnt::FormatCursorPosition(CPoint, LPSTR lpszText, int nTextSize)
{
    if (lpszText && nTextSize > 0)
        lpszText[0] = '\0';
    return FALSE;
}

void RBaseEnt::MoveCursor(int) {}

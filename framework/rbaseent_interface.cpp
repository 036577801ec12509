// RBaseEnt's own forms of the chart operations that do nothing of their own
// here; the graph engine and the chart kinds override them.
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"

void RBaseEnt::DrawCursor(HDC, int) {}

// Until each kind renders its own image, the frame (titles, panel, desk) stands in.
BOOL RBaseEnt::ResetImage(int nAction, int nWidth, int nHeight)
{
    m_bResetImagePending = FALSE;
    return RenderFrameImage(nAction, nWidth, nHeight);
}

BOOL RBaseEnt::OnPopupMenuCommand(UINT)
{
    return TRUE;
}

void RBaseEnt::FindWidestValue() {}

// Every kind exports its own text; a chart without a kind has none to give.
int RBaseEnt::LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName)
{
    if (bToFile && !lpszFileName)
        DebugOutput(OVDBG_NULLFILENAME);
    return 0;
}

BOOL RBaseEnt::FormatCursorPosition(CPoint, LPSTR lpszText, int nTextSize)
{
    if (lpszText && nTextSize > 0)
        lpszText[0] = '\0';
    return FALSE;
}

void RBaseEnt::MoveCursor(int) {}

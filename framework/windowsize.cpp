// WM_SIZE of the chart window, which rebuilds the whole image at once, and
// the minimum window size.
#include "framework/rbaseent.h"
#include "ovgraphs.h"

namespace {

const int kMinimumSide = 125;

void RaiseToMinimum(int& nSide)
{
    if (nSide < kMinimumSide)
        nSide = kMinimumSide;
}

} // namespace

void RBaseEnt::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Sizes before the settings in effect first exist, or while they are
    // being applied, leave the image alone.
    if (m_bReinitializing)
        return;
    m_bReinitializePending = FALSE;
    ComputeScaleFactors();
    // Switching redrawing back on makes a window visible, so a window the
    // host keeps hidden is left as it is.
    const BOOL bSuspendRedraw = (GetStyle() & WS_VISIBLE) != 0;
    if (bSuspendRedraw)
        SetRedraw(FALSE);
    ResetImage(OVRI_TOTAL, 0, 0);
    if (bSuspendRedraw)
        SetRedraw(TRUE);
    if (m_hWndHost)
        ::InvalidateRect(m_hWndHost, NULL, FALSE);
    else
        InvalidateRect(NULL, FALSE);
}

void RBaseEnt::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (lpMMI) {
        lpMMI->ptMinTrackSize.x = kMinimumSide;
        lpMMI->ptMinTrackSize.y = kMinimumSide;
    }
    CWnd::OnGetMinMaxInfo(lpMMI);
}

void RBaseEnt::OnWindowPosChanging(WINDOWPOS* lpWndPos)
{
    if (lpWndPos) {
        RaiseToMinimum(lpWndPos->cx);
        RaiseToMinimum(lpWndPos->cy);
    }
    CWnd::OnWindowPosChanging(lpWndPos);
}

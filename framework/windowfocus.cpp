// Keyboard focus of the chart window: the focus flag, the repaint of the
// frame ring and the notifications to the parent.
#include "framework/rbaseent.h"
#include "classlib/gdi.h"
#include "ovgraphs.h"

namespace {

const int kFocusRingWidth = 2;

// The client rectangle less its inner part, so that only the frame is redrawn.
void InvalidateFocusRing(HWND hWnd)
{
    RECT rc = {};
    if (!::GetClientRect(hWnd, &rc))
        return;
    CRgn outer, inner, ring;
    if (!outer.CreateRectRgnIndirect(&rc) ||
        !inner.CreateRectRgn(rc.left + kFocusRingWidth, rc.top + kFocusRingWidth,
                             rc.right - kFocusRingWidth, rc.bottom - kFocusRingWidth) ||
        !ring.CreateRectRgn(0, 0, 0, 0) || ring.CombineRgn(&outer, &inner, RGN_DIFF) == ERROR) {
        ::InvalidateRect(hWnd, &rc, FALSE);
        return;
    }
    ::InvalidateRgn(hWnd, ring, FALSE);
}

} // namespace

void RBaseEnt::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    m_bHasFocus = TRUE;
    InvalidateFocusRing(m_hWnd);
    SendNotification(OVN_GOTFOCUS);
}

void RBaseEnt::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    m_bHasFocus = FALSE;
    InvalidateFocusRing(m_hWnd);
    SendNotification(OVN_LOSTFOCUS);
}

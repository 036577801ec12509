// What every chart kind's scroll handlers share: the window takes the focus
// when it is scrolled, and each handled step is passed on to the host window
// or the parent.
#include "framework/rbaseent.h"

void RBaseEnt::FocusForScroll()
{
    if (m_hWnd && (GetStyle() & WS_VISIBLE) && ::GetFocus() != m_hWnd)
        SetFocus();
}

void RBaseEnt::PassOnScroll(UINT nMessage, UINT nCode, int nPosition)
{
    HWND hTarget = m_hWndHost ? m_hWndHost : (m_hWnd ? ::GetParent(m_hWnd) : NULL);
    if (hTarget)
        ::SendMessageA(hTarget, nMessage, MAKEWPARAM((WORD)nCode, (WORD)nPosition), (LPARAM)m_hWnd);
}

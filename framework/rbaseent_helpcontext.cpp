// The chart window's help context in the process-wide map: registered with
// the window, removed when the window is closed.
#include "framework/rbaseent.h"
#include "framework/helpmap.h"

void RBaseEnt::RegisterHelpContext()
{
    WORD wContext = GetHelpContext();
    if (wContext && g_pHelpContextMap)
        g_pHelpContextMap->SetAt(m_hWnd, wContext);
}

void RBaseEnt::OnClose()
{
    OvForgetHelpContext(m_hWnd);
    CWnd::OnClose();
}

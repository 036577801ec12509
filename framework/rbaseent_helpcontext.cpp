// The chart window's help context in the process-wide map: registered with
// the window, removed when the window is closed. Every windowless chart
// shares the entry under key 0: it stays while any windowless chart that
// registered it lives.
#include "framework/rbaseent.h"
#include "framework/helpmap.h"

namespace {

int s_nWindowlessHelpHolders = 0;

} // namespace

void RBaseEnt::RegisterHelpContext()
{
    WORD wContext = GetHelpContext();
    if (!wContext || !g_pHelpContextMap)
        return;
    g_pHelpContextMap->SetAt(m_hWnd, wContext);
    if (!m_hWnd && !m_bHoldsWindowlessHelp) {
        m_bHoldsWindowlessHelp = TRUE;
        ++s_nWindowlessHelpHolders;
    }
}

void RBaseEnt::ForgetWindowlessHelpContext()
{
    if (!m_bHoldsWindowlessHelp)
        return;
    m_bHoldsWindowlessHelp = FALSE;
    if (--s_nWindowlessHelpHolders == 0)
        OvForgetHelpContext(NULL);
}

void RBaseEnt::OnClose()
{
    OvForgetHelpContext(m_hWnd);
    CWnd::OnClose();
}

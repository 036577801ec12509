// Notifications from a chart to the host's windows, and its help context.
#include "framework/rbaseent.h"
#include "ovgraphs.h"

namespace {

// Help contexts of the chart windows by kind; the polar graph has none.
struct KindHelp {
    short nKind;
    WORD wContext;
};

const KindHelp kKindHelp[] = {
    {OV_KIND_GRAPH, 10},
    {OV_KIND_SGRAPH, 130},
    {OV_KIND_PIECHART, 220},
};

void SendCommand(HWND hTarget, HWND hChart, UINT nCode)
{
    if (!hTarget)
        return;
    int nID = hChart ? ::GetDlgCtrlID(hChart) : 0;
    ::SendMessageA(hTarget, WM_COMMAND, MAKEWPARAM((WORD)nID, (WORD)nCode), (LPARAM)hChart);
}

} // namespace

void RBaseEnt::SendNotification(UINT nCode)
{
    if (m_hWnd)
        SendCommand(::GetParent(m_hWnd), m_hWnd, nCode);
}

void RBaseEnt::NotifyCustomsApplied()
{
    HWND hTarget = m_hWndHost ? m_hWndHost : (m_hWnd ? ::GetParent(m_hWnd) : NULL);
    SendCommand(hTarget, m_hWnd, OVN_CUSTOMSAPPLIED);
}

WORD RBaseEnt::GetHelpContext() const
{
    for (const KindHelp& entry : kKindHelp)
        if (entry.nKind == m_nObjectType)
            return entry.wContext;
    return 0;
}

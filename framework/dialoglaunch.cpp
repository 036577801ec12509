// The launchers of the chart's modal dialogs: how every modal dialog of the
// chart runs, the customisation sheet with what its results ask for, the
// colour and font entry points, which open the whole sheet, and the
// maximised view. The export dialog opens for the host whatever the chart's
// permissions say; the end user's roads to it are gated here and in the
// commands.
#include "framework/rbaseent.h"
#include "framework/chartcommands.h"
#include "classlib/dialog.h"
#include "ovgraphs.h"

RBaseEnt::CModalScope::CModalScope(RBaseEnt& chart) : m_chart(chart)
{
    m_chart.m_bDialogActive = TRUE;
}

RBaseEnt::CModalScope::~CModalScope()
{
    m_chart.m_bDialogActive = FALSE;
    HWND hFocus = m_chart.GetShownWindow();
    if (hFocus && ::IsWindow(hFocus))
        ::SetFocus(hFocus);
}

int RBaseEnt::RunModalDialog(CDialog& dialog)
{
    return RunModal([&] { return (int)dialog.DoModal(); });
}

CWnd* RBaseEnt::GetDialogOwner() const
{
    HWND hShown = m_hWndHost ? m_hWndHost : m_hWnd;
    CWnd* pOwner = hShown ? CWnd::FromHandle(::GetParent(hShown)) : nullptr;
    if (!pOwner || !pOwner->GetSafeHwnd())
        return const_cast<RBaseEnt*>(this);
    return pOwner;
}

int RBaseEnt::LaunchCustomize()
{
    int nResult = RunCustomizationSheet(GetDialogOwner());
    ActOnSheetResult(nResult);
    return nResult;
}

void RBaseEnt::ActOnSheetResult(int nResult)
{
    HWND hShown = GetShownWindow();
    switch (nResult) {
    case OVSHEET_ORIGINAL:
        m_bViewChanged = TRUE;
        m_bUseUserSettings = FALSE;
        ReinitializeCustoms();
        ResetImage(OVRI_TOTAL, 0, 0);
        if (hShown)
            ::InvalidateRect(hShown, NULL, FALSE);
        break;
    case OVSHEET_EXPORT:
        if (m_hWnd)
            ::UpdateWindow(m_hWnd);
        if (hShown)
            ::UpdateWindow(hShown);
        if (m_bAllowExporting)
            LaunchExport();
        break;
    case OVSHEET_MAXIMIZE:
        if (hShown)
            ::UpdateWindow(hShown);
        LaunchMaximize();
        break;
    default:
        break;   // the sheet's pages applied their changes themselves
    }
}

int RBaseEnt::LaunchMaximize()
{
    if (!m_bAllowMaximization)
        return 0;
    return RunMaximizedView();
}

int RBaseEnt::LaunchColorDialog()
{
    return LaunchCustomize();
}

int RBaseEnt::LaunchFontDialog()
{
    return LaunchCustomize();
}

// The common popup commands of the chart window: the value in effect that
// each changes, the dialog each opens and the help; then the common values
// in effect go into the user copies and the chart kind finishes the change.
#include "framework/rbaseent.h"
#include "framework/chartcommands.h"
#include "framework/helpfile.h"
#include "framework/rbaseent_settings.h"
#include "ovgraphs.h"

namespace {

// A command of a numbered range: the offset of nID from nFirst, or -1.
int RangeOffset(UINT nID, UINT nFirst, int nCount)
{
    return nID >= nFirst && nID < nFirst + (UINT)nCount ? (int)(nID - nFirst) : -1;
}

void Toggle(BOOL& bValue)
{
    bValue = bValue == 0 ? TRUE : FALSE;
}

} // namespace

BOOL RBaseEnt::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (nID < OVCMD_FIRST || nID > OVCMD_LAST)
        return CWnd::OnCommand(wParam, lParam);
    return RunCommand(nID);
}

BOOL RBaseEnt::RunCommand(UINT nID)
{
    switch (nID) {
    case OVCMD_MAXIMIZE:
        return LaunchMaximize();
    case OVCMD_EXPORTDIALOG:
        return m_bAllowExporting ? LaunchExport() : 0;
    case OVCMD_CUSTOMIZE:
        return LaunchCustomize();
    case OVCMD_HELP:
        OpenChartHelp();
        return TRUE;
    case OVCMD_FONTDIALOG:
        LaunchFontDialog();
        break;
    case OVCMD_COLORDIALOG:
        LaunchColorDialog();
        break;
    case OVCMD_DATASHADOWS:
        Toggle(m_bActiveDataShadows);
        break;
    case OVCMD_SHOWANNOTATIONS:
        Toggle(m_bActiveShowAnnotations);
        break;
    default:
        if (int nStyle = RangeOffset(nID, OVCMD_VIEWINGSTYLE, 3); nStyle >= 0) {
            m_nActiveViewingStyle = nStyle;
        } else if (int nSize = RangeOffset(nID, OVCMD_FONTSIZE, 3); nSize >= 0) {
            if (nSize == m_nActiveFontSize)
                return TRUE;
            m_nActiveFontSize = nSize;
        } else if (int nDigits = RangeOffset(nID, OVCMD_PRECISION, 4); nDigits >= 0) {
            if (nDigits == m_nActivePrecision)
                return TRUE;
            m_nActivePrecision = nDigits;
        }
        break;   // other ids are the chart kinds' own commands
    }
    CopyCommandSettingsToUser();
    return OnPopupMenuCommand(nID);
}

void RBaseEnt::CopyCommandSettingsToUser()
{
    for (const auto& setting : RBaseEntCommandSettings())
        this->*setting.pUser = this->*setting.pActive;
    for (const auto& face : RBaseEntFaceSettings())
        this->*face.pUser = this->*face.pActive;
    for (const auto& color : RBaseEntColorSettings())
        this->*color.pUser = this->*color.pActive;
}

void RBaseEnt::ApplyUserChanges()
{
    m_bUserSettingsExist = TRUE;
    m_bUseUserSettings = TRUE;
    m_bViewChanged = TRUE;
    ReinitializeCustoms();
    ResetImage(OVRI_TOTAL, 0, 0);
    RepaintChart();
}

// The help owner is the window that holds the chart window; a chart kind
// without a help topic (the polar graph) opens nothing.
void RBaseEnt::OpenChartHelp()
{
    const WORD wContext = GetHelpContext();
    if (!wContext || !m_hWnd)
        return;
    HWND hOwner = ::GetParent(m_hWnd);
    OvShowHelpContext(hOwner ? hOwner : m_hWnd, wContext);
}

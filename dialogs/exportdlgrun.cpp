// RBaseEnt::LaunchExport: the end user's road to every output of a chart.
// The export dialog runs for the chart's dialog owner; what was chosen goes
// to its output. The customisation sheet's Export button and the popup
// command come here too.
#include "framework/rbaseent.h"
#include "dialogs/exportdlg.h"
#include "output/exportdispatch.h"
#include "classlib/exceptions.h"
#include "resources/resource.h"
#include <memory>
#include <new>

int RBaseEnt::LaunchExport()
{
    std::unique_ptr<CExportDlg> pDialog;
    try {
        pDialog.reset(new CExportDlg(GetDialogOwner(), this));
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (const CException&) {
        return 0;
    }
    const int nResult = RunModalDialog(*pDialog);
    if (nResult == -1)
        return 0;
    if (nResult != IDOK)
        return 1;
    try {
        COvExportChoice choice = {pDialog->m_nFormat, pDialog->m_nDestination, pDialog->m_nUnit,
                                  pDialog->m_fWidth,  pDialog->m_fHeight,      pDialog->m_strExportFile};
        OvDispatchExport(*this, choice);
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (const CException&) {
        return 0;
    }
    return 1;
}

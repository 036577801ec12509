// The chart's run of the maximised view: the chart's complete state goes into
// a block that the view takes over from its construction on, and the view
// runs modally with the chart's dialog flag set.
#include <memory>
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"
#include "dialogs/maxviewdlg.h"
#include "output/fileblock.h"
#include "classlib/exceptions.h"
#include "classlib/file.h"

namespace {

const UINT kGrowBytes = 4096;

// The complete state in a new movable block, as the host's store gives it;
// null when it cannot be written.
HGLOBAL StoreWholeState(RBaseEnt& chart)
{
    try {
        CMemFile file(kGrowBytes);
        {
            CArchive ar(&file, CArchive::store);
            chart.SerializeProperties(ar, FALSE);
            ar.Close();
        }
        return OvCopyFileToBlock(file);
    } catch (const CArchiveException&) {
        // A list longer than its count can give: refused as the store refuses it.
        DebugOutput(OVDBG_STOREARG);
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    return NULL;
}

} // namespace

int RBaseEnt::RunMaximizedView()
{
    HGLOBAL hState = StoreWholeState(*this);
    if (!hState)
        return 0;
    std::unique_ptr<CMaximizeDlg> pDialog;
    try {
        OvAllocGuard([&] { pDialog.reset(new CMaximizeDlg((WORD)m_nObjectType, hState, GetDialogOwner())); });
    } catch (const CMemoryException&) {
        ::GlobalFree(hState);
        return 0;
    }
    return RunModalDialog(*pDialog) == -1 ? 0 : 1;
}

// The chart's run of the text-export dialog: the selection buffers and the
// row and column lists are made for it, and the end user's choices become
// the rows and columns of the export.
#include "framework/rbaseent.h"
#include "framework/textexportreq.h"
#include "dialogs/textexportdlg.h"
#include "classlib/exceptions.h"
#include <memory>

namespace {

int* NewSelectionBuffer(int nEntries)
{
    return static_cast<int*>(OvAlloc(OvCheckedArrayBytes(nEntries > 0 ? (size_t)nEntries : 1, sizeof(int))));
}

// The selected indexes, or every index below nAll when none is selected.
void FillList(NCUIntArray& list, const int* pnSelected, int nSelected, int nAll)
{
    list.RemoveAll();
    if (nSelected <= 0) {
        list.SetSize(nAll > 0 ? nAll : 0);
        for (int i = 0; i < nAll; ++i)
            list[i] = (UINT)i;
        return;
    }
    list.SetSize(nSelected);
    for (int i = 0; i < nSelected; ++i)
        list[i] = (UINT)pnSelected[i];
}

void ListTheSelections(TEXTEXPORTREQ& request, int nSubsets, int nPoints)
{
    NCUIntArray& rows = *TextExportRows(request);
    NCUIntArray& columns = *TextExportColumns(request);
    FillList(rows, request.pnSubsetSel, request.nSubsetSel, nSubsets);
    FillList(columns, request.pnPointSel, request.nPointSel, nPoints);
    const bool bTable = request.nStyle == 0;
    request.bRowsAreSubsets = TRUE;
    if (bTable && request.nOrder == 1) {
        request.bRowsAreSubsets = FALSE;
        rows.Swap(columns);
    }
    const int nLabels = bTable && request.nWhat == 1 ? 1 : 0;
    request.nHeaderRows = nLabels;
    request.nLabelColumns = nLabels;
}

} // namespace

int RBaseEnt::RunTextExportDialog(TEXTEXPORTREQ* pRequest)
{
    if (!pRequest)
        return 0;
    std::unique_ptr<CTextExportDlg> pDialog;
    try {
        pRequest->pnSubsetSel = NewSelectionBuffer(m_nSubsets);
        pRequest->pnPointSel = NewSelectionBuffer(m_nPoints);
        OvAllocGuard([&] {
            pRequest->pRows = new NCUIntArray;
            pRequest->pColumns = new NCUIntArray;
            pDialog.reset(new CTextExportDlg(pRequest, GetDialogOwner(), this));
        });
    } catch (const CMemoryException&) {
        return 0;
    }
    pDialog->m_b3DDialog = m_b3DDialogs;
    const int nResult = RunModalDialog(*pDialog);
    if (nResult != IDOK)
        return nResult;
    try {
        ListTheSelections(*pRequest, m_nSubsets, m_nPoints);
    } catch (const CMemoryException&) {
        return 0;
    }
    return nResult;
}

/*
 * Both functions look the controls up by id in the live dialog, so forgetting must use the
 * registered ids while the controls still exist.
 */
#include "framework/dialoghelp.h"
#include "framework/helpmap.h"
#include "classlib/exceptions.h"

void OvRegisterDialogHelp(HWND hDlg, WORD wContext, const int* pnIds, size_t nIds)
{
    if (!g_pHelpContextMap || !hDlg)
        return;
    // Running out of memory midway keeps the entries already made.
    try {
        g_pHelpContextMap->SetAt(hDlg, wContext);
        for (size_t i = 0; i < nIds; ++i)
            if (HWND hCtl = ::GetDlgItem(hDlg, pnIds[i]))
                g_pHelpContextMap->SetAt(hCtl, wContext);
    } catch (const CMemoryException&) {
    }
}

void OvForgetDialogHelp(HWND hDlg, const int* pnIds, size_t nIds)
{
    if (!g_pHelpContextMap || !hDlg)
        return;
    g_pHelpContextMap->RemoveKey(hDlg);
    for (size_t i = 0; i < nIds; ++i)
        if (HWND hCtl = ::GetDlgItem(hDlg, pnIds[i]))
            g_pHelpContextMap->RemoveKey(hCtl);
}

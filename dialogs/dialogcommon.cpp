/*
 * Places a dialog on the screen, and enters or removes the help contexts of its window and
 * controls in the shared g_pHelpContextMap; without a map the help functions do nothing.
 */
#include "dialogs/dialogcommon.h"
#include "classlib/exceptions.h"
#include "framework/helpmap.h"

void OvPlaceDialogOnScreen(HWND hDlg)
{
    RECT rc;
    if (!::GetWindowRect(hDlg, &rc))
        return;
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - cx) / 2;
    // On a screen 480 high a dialog of 180 gets y = 100, leaving 200 below it.
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - cy) / 3;
    ::SetWindowPos(hDlg, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void OvRegisterDialogHelp(HWND hDlg, WORD wContext, const int* pnControls, int nControls)
{
    if (!g_pHelpContextMap || !hDlg)
        return;
    try {
        g_pHelpContextMap->SetAt(hDlg, wContext);
        for (int i = 0; i < nControls; ++i)
            if (HWND hCtl = ::GetDlgItem(hDlg, pnControls[i]))
                g_pHelpContextMap->SetAt(hCtl, wContext);
    } catch (const CMemoryException&) {
        // the dialog works without its help contexts
    }
}

void OvForgetDialogHelp(HWND hDlg, const int* pnControls, int nControls)
{
    if (!g_pHelpContextMap || !hDlg)
        return;
    // Call this while the dialog still has its controls, with the list used to register them,
    // since their handles are looked up again by id.
    g_pHelpContextMap->RemoveKey(hDlg);
    for (int i = 0; i < nControls; ++i)
        if (HWND hCtl = ::GetDlgItem(hDlg, pnControls[i]))
            g_pHelpContextMap->RemoveKey(hCtl);
}

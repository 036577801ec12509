/*
 * Loads a diagnostic's text from the string resources and, while g_bDebugOutput is set, sends it
 * to the debugger and to the pane in g_hWndDebugPane. FindDebugPane only returns a handle; storing
 * it is left to its caller.
 */
#include <cstring>
#include "framework/diagnostics.h"
#include "classlib/app.h"

BOOL g_bDebugOutput = FALSE;
HWND g_hWndDebugPane = NULL;

namespace {

const char kPanePrefix[] = "VB2";

bool IsPaneClass(HWND hWnd)
{
    char szClass[20] = {0};
    if (!hWnd || GetClassNameA(hWnd, szClass, sizeof szClass) <= 0)
        return false;
    return strncmp(szClass, kPanePrefix, 3) == 0;
}

} // namespace

HWND FindDebugPane()
{
    HWND hTop = FindWindowA(NULL, "Debug Window");
    if (!hTop)
        return NULL;
    HWND hChild = GetWindow(hTop, GW_CHILD);
    if (!hChild)
        return NULL;
    if (IsPaneClass(hChild))
        return hChild;
    HWND hNext = GetWindow(hChild, GW_HWNDNEXT);
    // Only the first two children are tried; a missing sibling fails the class test and gives
    // NULL.
    return IsPaneClass(hNext) ? hNext : NULL;
}

void DebugOutput(DWORD nID)
{
    if (!g_bDebugOutput)
        return;
    char szText[255] = {0};
    if (LoadStringA(AfxGetResourceHandle(), nID, szText, sizeof szText) <= 0)
        szText[0] = '\0';
    OutputDebugStringA(szText);
    if (!g_hWndDebugPane)
        return;
    // The pane may have closed since the handle was stored, so its class is tested on each call.
    if (!IsPaneClass(g_hWndDebugPane)) {
        g_hWndDebugPane = NULL;
        return;
    }
    SendMessageA(g_hWndDebugPane, EM_REPLACESEL, 0, (LPARAM)szText);
}

/*
 * Holds the help-context map pointer; forgetting a window without a map does nothing.
 */
#include "framework/helpmap.h"

IMPLEMENT_DYNAMIC(CMapHWndToWord, CObject)

CMapHWndToWord* g_pHelpContextMap = NULL;

void OvForgetHelpContext(HWND hWnd)
{
    if (g_pHelpContextMap)
        g_pHelpContextMap->RemoveKey(hWnd);
}

#include "interface/globals.h"

HINSTANCE g_hResourceInstance = NULL;
BOOL g_bDebugOutput = FALSE;
HWND g_hWndDebugPane = NULL;

#include "interface/globals.h"

HINSTANCE g_hResourceInstance = NULL;
BOOL g_bDebugOutput = FALSE;
BOOL g_bPartialStore = FALSE;
HWND g_hWndDebugPane = NULL;

const char g_szChartClassNames[OV_CHART_CLASS_COUNT][16] = {
    "OVGraphClass", "OVSGraphClass", "OVPieClass", "OVPGraphClass"};

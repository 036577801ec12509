/*
 * Defines the registry's run-time class data and its initially null pointer.
 */
#include "interface/registry.h"

IMPLEMENT_DYNAMIC(CMapHWndToPtr, CObject)

CMapHWndToPtr* g_pChartRegistry = NULL;

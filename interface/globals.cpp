/*
 * Defines the partial-store flag and the class names that kChartKinds picks by index.
 */
#include "interface/globals.h"

BOOL g_bPartialStore = FALSE;

const char g_szChartClassNames[OV_CHART_CLASS_COUNT][16] = {
    "OVGraphClass", "OVSGraphClass", "OVPieClass", "OVPGraphClass"};

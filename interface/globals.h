// Process-wide state of the library, shared by every chart.
#pragma once
#include <windows.h>
#include "framework/diagnostics.h"

extern BOOL g_bPartialStore;            // set only while a partial store or load runs

// The window classes of the chart kinds: graph, scientific graph, pie chart, polar graph.
enum { OV_CHART_CLASS_COUNT = 4 };
extern const char g_szChartClassNames[OV_CHART_CLASS_COUNT][16];

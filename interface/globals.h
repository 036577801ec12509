// Process-wide state of the library, shared by every chart.
#pragma once
#include <windows.h>

extern HINSTANCE g_hResourceInstance;   // module holding the string table and templates
extern BOOL g_bDebugOutput;             // diagnostics switch (property 2629)
extern BOOL g_bPartialStore;            // set only while a partial store or load runs
extern HWND g_hWndDebugPane;            // host's debug pane, null until found

// The window classes of the chart kinds: graph, scientific graph, pie chart, polar graph.
enum { OV_CHART_CLASS_COUNT = 4 };
extern const char g_szChartClassNames[OV_CHART_CLASS_COUNT][16];

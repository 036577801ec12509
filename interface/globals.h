// Process-wide state of the library, shared by every chart.
#pragma once
#include <windows.h>

extern HINSTANCE g_hResourceInstance;   // module holding the string table and templates
extern BOOL g_bDebugOutput;             // diagnostics switch (property 2629)
extern HWND g_hWndDebugPane;            // host's debug pane, null until found

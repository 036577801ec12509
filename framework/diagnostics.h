// Diagnostics: numbered string-table texts written to the debugger output and
// the host's "Debug Window" pane while the process-wide debug switch is on.
#pragma once
#include <windows.h>
#include "resources/resource.h"

extern BOOL g_bDebugOutput;    // the debug switch (property 2629)
extern HWND g_hWndDebugPane;   // host's debug pane, null until found

// Writes diagnostic nID; does nothing while the switch is off.
void DebugOutput(DWORD nID);

// Looks for the host's "Debug Window" pane; null when there is none.
HWND FindDebugPane();

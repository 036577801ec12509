// Diagnostics: numbered string-table texts written while the debug switch is on.
#pragma once
#include <windows.h>
#include "resources/resource.h"

extern "C" void WINAPI OVDebugOutput(DWORD nID);

// Looks for the host's "Debug Window" pane; null when there is none.
HWND FindDebugPane();

// The diagnostics export; the writer itself lives with the chart code.
#pragma once
#include "framework/diagnostics.h"

extern "C" void WINAPI OVDebugOutput(DWORD nID);

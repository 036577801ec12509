// One call of an export of the table, with arguments of its shape: odd sizes
// and records, pointers into guarded memory, null pointers.
#pragma once
#include <windows.h>
#include "fuzzapi.h"
#include "fuzzcore.h"

namespace fuzz {

// Calls the row's export on the handle; returns the result as a number (0 for
// the exports without one). The output files go to the harness's own folder.
long CallExport(const ExportRow& row, HWND hChart, Rng& rng);

// Handles that name no chart: never made, destroyed, a window of the host.
HWND DeadHandle(Rng& rng, HWND hDestroyed);

} // namespace fuzz

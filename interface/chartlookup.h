// The chart of a handle, as every export that takes a chart handle finds it,
// and the frame those exports share: lookup, use guard, last-resort catch.
// Folder interface/: the exports of OVGRAP32.def, the handle registry, property tables and the
// application object; the top floor, which no folder below may include.
#pragma once
#include <windows.h>
#include "framework/rbaseent.h"

// The registered chart of a handle, or null; no diagnostic.
RBaseEnt* FindRegisteredChart(HWND hChart);
// The registered chart of a handle; null with diagnostic 50009 when there is none.
RBaseEnt* LookupChart(HWND hChart);
// The handle of a new windowless chart: the smallest number 1 .. 32000 that
// names no chart; null when all of them do.
HWND FreeChartNumber();
// Registers the chart under the handle; raises CMemoryException on failure.
void RegisterChart(HWND hChart, RBaseEnt* pChart);
void UnregisterChart(HWND hChart);

// Runs fn(chart) for a registered chart while the chart counts as in use (a
// destruction it triggers waits until fn has returned). An unregistered handle
// gives 50009 and the failure value; so does an exception.
template <class R, class F>
R WithChart(HWND hChart, R failure, F&& fn) noexcept
{
    try {
        RBaseEnt* pChart = LookupChart(hChart);
        if (!pChart)
            return failure;
        RBaseEnt::CInUse use(pChart);
        return fn(*pChart);
    } catch (...) {
        return failure;
    }
}

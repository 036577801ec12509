/*
 * Ties chart handles to chart objects through one registry, keyed by window handle or, for
 * windowless charts, by a small number cast to a handle. Lookup and removal treat a missing
 * registry as an empty one, whereas registering without it throws.
 */
#include "interface/chartlookup.h"
#include "interface/diagnostics.h"
#include "interface/registry.h"

namespace {

// Windowless charts are numbered 1 .. 31999, and 32000 once those are all taken.
const UINT_PTR kLastChartNumber = 32000;

} // namespace

RBaseEnt* FindRegisteredChart(HWND hChart)
{
    CObject* pObject = nullptr;
    if (!g_pChartRegistry || !g_pChartRegistry->Lookup(hChart, pObject))
        return nullptr;
    // Only OVcreate registers, and only charts.
    return static_cast<RBaseEnt*>(pObject);
}

HWND FreeChartNumber()
{
    // Numbers of removed charts come up again: with 1 and 3 taken the result is 2. Nothing is
    // reserved until RegisterChart runs.
    for (UINT_PTR n = 1; n <= kLastChartNumber; ++n)
        if (!FindRegisteredChart((HWND)n))
            return (HWND)n;
    return NULL;
}

RBaseEnt* LookupChart(HWND hChart)
{
    RBaseEnt* pChart = FindRegisteredChart(hChart);
    if (!pChart)
        OVDebugOutput(OVDBG_BADHANDLE);
    return pChart;
}

void RegisterChart(HWND hChart, RBaseEnt* pChart)
{
    if (!g_pChartRegistry)
        AfxThrowMemoryException();
    g_pChartRegistry->SetAt(hChart, pChart);
}

void UnregisterChart(HWND hChart)
{
    if (g_pChartRegistry)
        g_pChartRegistry->RemoveKey(hChart);
}

// Steps that every property accessor shares after finding the chart of its
// handle (LookupChart): checking an identifier against the chart's kind, the
// guarded region of the setters that allocate, and the needs-re-initialisation
// mark.
#pragma once
#include <windows.h>
#include "classlib/exceptions.h"
#include "interface/chartlookup.h"
#include "interface/diagnostics.h"

// Whether the chart's kind accepts the identifier (OVValidateProperty).
bool AcceptsProperty(const RBaseEnt& chart, DWORD nProperty);

// The chart needs a re-initialisation before its next image.
void MarkForReinitialize(RBaseEnt& chart);

// Runs a setter that may allocate: a class-library exception is reported and
// gives the result 0; what was applied before it stays applied.
template <class F> LONG RunGuardedSetter(F&& setter)
{
    try {
        return setter();
    } catch (const CException&) {
    } catch (const std::bad_alloc&) {
    }
    OVDebugOutput(OVDBG_MEMORYEXCEPTION);
    return 0;
}

// Identifier ranges of the chart kinds: OVValidateProperty.
#include <windows.h>
#include "interface/diagnostics.h"
#include "ovgraphs.h"

namespace {

const DWORD kAnyKind = 0;

// Both bounds are inclusive. Slots of aKinds left out of an initialiser are zero, the same value
// as kAnyKind.
struct PropertyRange {
    DWORD nFirst, nLast;
    DWORD aKinds[3];   // kAnyKind: every kind code, known or not
};

const PropertyRange kRanges[] = {
    { 2100, 2999, { kAnyKind } },
    { 3000, 3299, { OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH } },
    { 3300, 3599, { OVOT_GRAPH, OVOT_PGRAPH } },
    { 3600, 3899, { OVOT_SGRAPH, OVOT_PGRAPH } },
    { 3900, 3999, { OVOT_PIECHART } },
};

bool RangeAccepts(const PropertyRange& range, DWORD nKind)
{
    if (range.aKinds[0] == kAnyKind)
        return true;
    // Padding slots are skipped so that kind code 0 doesn't match a range listing only two kinds,
    // such as 3300 to 3599.
    for (DWORD nAccepted : range.aKinds)
        if (nAccepted != kAnyKind && nAccepted == nKind)
            return true;
    return false;
}

} // namespace

extern "C" BOOL WINAPI OVValidateProperty(DWORD nObjectType, DWORD nProperty)
{
    for (const PropertyRange& range : kRanges)
        if (nProperty >= range.nFirst && nProperty <= range.nLast && RangeAccepts(range, nObjectType))
            return TRUE;
    // Reported here, so AcceptsProperty and its callers return without a diagnostic of their own.
    OVDebugOutput(OVDBG_UNKNOWNPROPERTY);
    return FALSE;
}

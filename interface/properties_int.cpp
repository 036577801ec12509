// OVnset and OVnget: the integer properties, through the shared accessor frame
// and the integer property table.
#include "interface/properties_frame.h"
#include "interface/proptable.h"
#include "framework/rbaseent.h"
#include "ovgraphs.h"

namespace {

const LONG kNotServed = -1;   // OVnget: unregistered handle or identifier it does not serve

// The entry of an identifier the integer accessors serve; null with its
// diagnostic for any other.
const IntProperty* ServedProperty(DWORD nProperty)
{
    const IntProperty* pEntry = FindIntProperty(nProperty);
    if (!pEntry)
        OVDebugOutput(OVDBG_UNKNOWNPROPERTY);
    return pEntry;
}

// The accessors of an entry answer false for a member the chart's class lacks
// (only a chart of an unknown kind could meet one); that counts as not served.
LONG NotServed(LONG nResult)
{
    OVDebugOutput(OVDBG_UNKNOWNPROPERTY);
    return nResult;
}

LONG SetIntProperty(HWND hObject, DWORD nProperty, LONG nValue)
{
    RBaseEnt* pChart = LookupChart(hObject);
    if (!pChart || !AcceptsProperty(*pChart, nProperty))
        return 0;
    const IntProperty* pEntry = ServedProperty(nProperty);
    if (!pEntry)
        return 0;
    if (!pEntry->pfnSet)   // read only
        return NotServed(0);
    // The cursor's revalidation may notify the host, which may destroy the
    // chart meanwhile: the object stays until this call is done with it.
    RBaseEnt::CInUse inUse(pChart);
    if (!pEntry->pfnSet(*pChart, nValue))
        return NotServed(0);
    if (!pEntry->bKeepsMark)
        MarkForReinitialize(*pChart);
    return 1;
}

LONG GetIntProperty(HWND hObject, DWORD nProperty)
{
    RBaseEnt* pChart = LookupChart(hObject);
    if (!pChart)
        return kNotServed;
    if (!AcceptsProperty(*pChart, nProperty))
        return 0;
    const IntProperty* pEntry = ServedProperty(nProperty);
    if (!pEntry)
        return kNotServed;
    LONG nValue = 0;
    if (!pEntry->pfnGet(*pChart, nValue))
        return NotServed(kNotServed);
    return nValue;
}

} // namespace

extern "C" LONG WINAPI OVnset(HWND hObject, DWORD nProperty, LONG nValue)
{
    try {
        return SetIntProperty(hObject, nProperty, nValue);
    } catch (...) {
        return 0;   // nothing may cross the library's edge
    }
}

extern "C" LONG WINAPI OVnget(HWND hObject, DWORD nProperty)
{
    try {
        return GetIntProperty(hObject, nProperty);
    } catch (...) {
        return kNotServed;
    }
}

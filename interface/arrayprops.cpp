// OVvset and OVvget: arrays, label lists, single values, records and the
// appends, through the shared accessor frame and the three property tables.
#include <climits>
#include "interface/arrayprops_append.h"
#include "interface/arrayprops_table.h"
#include "interface/arrayprops_values.h"
#include "interface/properties_frame.h"
#include "engine/basegrph.h"
#include "ovgraphs.h"

namespace {

const LONG kNotServed = -1;   // OVvget: unregistered handle or identifier it does not serve

LONG NotServed(LONG nResult)
{
    OVDebugOutput(OVDBG_UNKNOWNPROPERTY);
    return nResult;
}

// A whole array or list from the host; the applied data scaling of the old
// values no longer holds for the new ones.
LONG SetArray(const ArrayProperty& entry, RBaseEnt& chart, const void* pData, LONG nCount)
{
    void* pMember = entry.pfnMember(chart);
    if (!pMember)
        return NotServed(0);
    entry.pOps->pfnSetAll(pMember, pData, nCount);
    if (entry.fScaling && nCount >= 0)
        if (BaseGrph* pGraph = dynamic_cast<BaseGrph*>(&chart))
            pGraph->ForgetAppliedScaling(entry.fScaling);
    MarkForReinitialize(chart);
    return 1;
}

LONG SetValue(const ValueProperty& entry, RBaseEnt& chart, const void* pData)
{
    if (!entry.pfnWrite)
        return NotServed(0);
    if (!pData) {
        OVDebugOutput(OVDBG_NULLDATA);
        return 0;
    }
    if (!entry.pfnWrite(chart, pData))
        return NotServed(0);
    MarkForReinitialize(chart);
    return 1;
}

// The appends leave the re-initialisation mark as it was.
LONG Append(const AppendProperty& entry, RBaseEnt& chart, const void* pData, LONG nCount)
{
    return ApplyAppend(entry, chart, pData, nCount) ? 1 : NotServed(0);
}

LONG SetProperty(RBaseEnt& chart, DWORD nProperty, const void* pData, LONG nCount)
{
    if (const ArrayProperty* pArray = FindArrayProperty(nProperty))
        return SetArray(*pArray, chart, pData, nCount);
    if (const ValueProperty* pValue = FindValueProperty(nProperty))
        return SetValue(*pValue, chart, pData);
    if (const AppendProperty* pAppend = FindAppendProperty(nProperty))
        return Append(*pAppend, chart, pData, nCount);
    return NotServed(0);
}

LONG SetVectorProperty(HWND hObject, DWORD nProperty, const void* pData, LONG nCount)
{
    if (!pData && nCount != 0) {
        OVDebugOutput(OVDBG_NULLDATA);
        return 0;
    }
    RBaseEnt* pChart = LookupChart(hObject);
    if (!pChart || !AcceptsProperty(*pChart, nProperty))
        return 0;
    // An append's rebuild may notify the host, which may destroy the chart meanwhile.
    RBaseEnt::CInUse inUse(pChart);
    return RunGuardedSetter([&] { return SetProperty(*pChart, nProperty, pData, nCount); });
}

// The size in bytes for a null destination, else 0 after copying.
LONG GetArray(const ArrayProperty& entry, RBaseEnt& chart, void* pDest)
{
    void* pMember = entry.pfnMember(chart);
    if (!pMember)
        return NotServed(kNotServed);
    const long long nBytes = entry.pOps->pfnByteSize(pMember);
    if (nBytes > LONG_MAX)
        AfxThrowMemoryException();
    if (!pDest)
        return (LONG)nBytes;
    entry.pOps->pfnCopyAll(pMember, pDest, nBytes);
    return 0;
}

LONG GetValue(const ValueProperty& entry, RBaseEnt& chart, void* pDest)
{
    if (!pDest)
        return (LONG)entry.nBytes;
    return entry.pfnRead(chart, pDest) ? 0 : NotServed(kNotServed);
}

LONG GetVectorProperty(HWND hObject, DWORD nProperty, void* pDest)
{
    RBaseEnt* pChart = LookupChart(hObject);
    if (!pChart)
        return kNotServed;
    if (!AcceptsProperty(*pChart, nProperty))
        return 0;
    if (const ArrayProperty* pArray = FindArrayProperty(nProperty))
        return GetArray(*pArray, *pChart, pDest);
    if (const ValueProperty* pValue = FindValueProperty(nProperty))
        return GetValue(*pValue, *pChart, pDest);
    return NotServed(kNotServed);
}

} // namespace

extern "C" LONG WINAPI OVvset(HWND hObject, DWORD nProperty, const void* lpData, LONG nCount)
{
    try {
        return SetVectorProperty(hObject, nProperty, lpData, nCount);
    } catch (...) {
        return 0;   // nothing may cross the library's edge
    }
}

extern "C" LONG WINAPI OVvget(HWND hObject, DWORD nProperty, void* lpDest)
{
    try {
        return GetVectorProperty(hObject, nProperty, lpDest);
    } catch (...) {
        // A list too long to describe in a 32-bit size.
        OVDebugOutput(OVDBG_MEMORYEXCEPTION);
        return kNotServed;
    }
}

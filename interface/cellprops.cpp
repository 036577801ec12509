// OVvsetcell, OVvgetcell, OVvsetcellEx, OVvgetcellEx: one element of an array
// or list property at a time, by flat index or by subset and point; index -1
// of a setter sets the number of elements.
#include <climits>
#include "interface/arrayprops_table.h"
#include "interface/properties_frame.h"
#include "framework/rbaseent.h"
#include "ovgraphs.h"

namespace {

const long long kSizeIndex = -1;

bool FitsInt(long long n)
{
    return n >= INT_MIN && n <= INT_MAX;
}

// Flat index of (subset, point) in the chart's data layout, without wrapping.
long long FlatIndex(const RBaseEnt& chart, LONG nSubset, LONG nPoint)
{
    if (chart.m_bSubsetMajor)
        return (long long)nSubset * chart.m_nPoints + nPoint;
    return (long long)nPoint * chart.m_nSubsets + nSubset;
}

// The member of a served identifier; null with its diagnostic for any other.
void* ServedMember(const ArrayProperty* pEntry, RBaseEnt& chart)
{
    void* pMember = pEntry ? pEntry->pfnMember(chart) : nullptr;
    if (!pMember)
        OVDebugOutput(OVDBG_UNKNOWNPROPERTY);
    return pMember;
}

// Index -1: the element names the new size; a negative size changes nothing.
void SetCellCount(const ArrayOps& ops, void* pMember, const void* pData)
{
    const long long nNew = ops.pfnReadCount(pData);
    if (nNew < 0)
        return;
    if (nNew > INT_MAX)
        AfxThrowMemoryException();
    ops.pfnResize(pMember, (int)nNew);
}

LONG SetCell(RBaseEnt& chart, DWORD nProperty, long long nIndex, const void* pData)
{
    if (!AcceptsProperty(chart, nProperty))
        return 0;
    return RunGuardedSetter([&]() -> LONG {
        const ArrayProperty* pEntry = FindArrayProperty(nProperty);
        void* pMember = ServedMember(pEntry, chart);
        if (!pMember)
            return 0;
        const ArrayOps& ops = *pEntry->pOps;
        if (!FitsInt(nIndex))
            AfxThrowMemoryException();   // a subset and point whose flat index has no 32-bit form
        if (nIndex == kSizeIndex) {
            SetCellCount(ops, pMember, pData);
        } else {
            if (!CellIndexWithin(pEntry->setBound, chart, ops.pfnCount(pMember), nIndex))
                return 0;
            ops.pfnStoreAt(pMember, (int)nIndex, pData);   // index INT_MAX cannot grow: memory exception
        }
        MarkForReinitialize(chart);
        return 1;
    });
}

LONG GetCell(RBaseEnt& chart, DWORD nProperty, long long nIndex, void* pDest)
{
    if (!AcceptsProperty(chart, nProperty))
        return 0;
    const ArrayProperty* pEntry = FindArrayProperty(nProperty);
    void* pMember = ServedMember(pEntry, chart);
    if (!pMember)
        return 0;
    if (!FitsInt(nIndex)) {
        OVDebugOutput(OVDBG_MEMORYEXCEPTION);
        return 0;
    }
    const ArrayOps& ops = *pEntry->pOps;
    if (!CellIndexWithin(pEntry->getBound, chart, ops.pfnCount(pMember), nIndex))
        return 0;
    ops.pfnReadAt(pMember, (int)nIndex, pDest);
    return 1;
}

// The shared steps of the four exports: the pointer test before the lookup,
// then the chart.
template <class F> LONG WithCellChart(HWND hObject, const void* pPointer, DWORD nNullDiagnostic, F&& fn)
{
    if (!pPointer) {
        OVDebugOutput(nNullDiagnostic);
        return 0;
    }
    RBaseEnt* pChart = LookupChart(hObject);
    return pChart ? fn(*pChart) : 0;
}

} // namespace

extern "C" LONG WINAPI OVvsetcell(HWND hObject, DWORD nProperty, LONG nIndex, const void* lpData)
{
    try {
        return WithCellChart(hObject, lpData, OVDBG_NULLDATA,
                             [&](RBaseEnt& chart) { return SetCell(chart, nProperty, nIndex, lpData); });
    } catch (...) {
        return 0;   // nothing may cross the library's edge
    }
}

extern "C" LONG WINAPI OVvgetcell(HWND hObject, DWORD nProperty, LONG nIndex, void* lpDest)
{
    try {
        return WithCellChart(hObject, lpDest, OVDBG_NULLDESTINATION,
                             [&](RBaseEnt& chart) { return GetCell(chart, nProperty, nIndex, lpDest); });
    } catch (...) {
        return 0;
    }
}

extern "C" LONG WINAPI OVvsetcellEx(HWND hObject, DWORD nProperty, LONG nSubset, LONG nPoint,
                                    const void* lpData)
{
    try {
        return WithCellChart(hObject, lpData, OVDBG_NULLDATA, [&](RBaseEnt& chart) {
            return SetCell(chart, nProperty, FlatIndex(chart, nSubset, nPoint), lpData);
        });
    } catch (...) {
        return 0;
    }
}

extern "C" LONG WINAPI OVvgetcellEx(HWND hObject, DWORD nProperty, LONG nSubset, LONG nPoint, void* lpDest)
{
    try {
        return WithCellChart(hObject, lpDest, OVDBG_NULLDESTINATION, [&](RBaseEnt& chart) {
            return GetCell(chart, nProperty, FlatIndex(chart, nSubset, nPoint), lpDest);
        });
    } catch (...) {
        return 0;
    }
}

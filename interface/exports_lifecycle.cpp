// OVcreate and OVdestroy: a chart's creation, registration and end.
#include "interface/chartkinds.h"
#include "interface/chartlookup.h"
#include "interface/diagnostics.h"
#include "classlib/exceptions.h"
#include "output/printabort.h"
#include "ovgraphs.h"

namespace {

// Style bits every chart window gets: WS_CHILD, WS_VSCROLL and WS_HSCROLL.
const DWORD kChartWindowStyle = 0x40300000;

// A new chart of the kind with its defaults; null when it cannot be made.
RBaseEnt* NewChartWithDefaults(const ChartKind& kind)
{
    RBaseEnt* pChart = nullptr;
    try {
        pChart = kind.pfnNew();
    } catch (const CException&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!pChart->SetDefaults()) {
        pChart->DestroyChart();
        return nullptr;
    }
    return pChart;
}

// The chart's window; FALSE when it cannot be created.
BOOL CreateChartWindow(RBaseEnt& chart, const ChartKind& kind, DWORD dwStyle, const RECT& rect,
                       HWND hWndParent, UINT nID)
{
    return chart.CreateEx(0, kind.lpszClassName, NULL, dwStyle | kChartWindowStyle, rect.left,
                          rect.top, rect.right - rect.left, rect.bottom - rect.top, hWndParent,
                          (HMENU)(UINT_PTR)nID);
}

// The chart's new handle, registered; null (the chart destroyed) on failure.
HWND RegisterNewHandle(RBaseEnt* pChart)
{
    HWND hChart = pChart->m_hWnd;
    if (!hChart)
        hChart = FreeChartNumber();
    if (!hChart) {
        // Every number is taken: refused rather than replacing a registration.
        OVDebugOutput(OVDBG_CREATEFAILED);
        pChart->DestroyChart();
        return NULL;
    }
    try {
        RegisterChart(hChart, pChart);
    } catch (...) {
        pChart->DestroyChart();
        return NULL;
    }
    return hChart;
}

HWND CreateChart(DWORD dwKindOrHandle, DWORD dwStyle, const RECT* lpRect, HWND hWndParent, UINT nID)
{
    if (!lpRect || nID == 0) {
        OVDebugOutput(OVDBG_CREATEARGS);
        return NULL;
    }
    RBaseEnt* pChart = FindRegisteredChart((HWND)(UINT_PTR)dwKindOrHandle);
    const ChartKind* pKind = nullptr;
    if (pChart) {
        // Re-creation: the chart keeps its settings and data under a new handle.
        pKind = FindChartKind((DWORD)(LONG)pChart->m_nObjectType);
        UnregisterChart((HWND)(UINT_PTR)dwKindOrHandle);
        if (pChart->m_hWnd)
            pChart->DestroyWindow();
        if (!pKind) {
            pChart->DestroyChart();
            return NULL;
        }
    } else {
        pKind = FindChartKind(dwKindOrHandle);
        if (!pKind) {
            OVDebugOutput(OVDBG_CREATETYPE);
            return NULL;
        }
        pChart = NewChartWithDefaults(*pKind);
        if (!pChart)
            return NULL;
    }
    if (hWndParent && !CreateChartWindow(*pChart, *pKind, dwStyle, *lpRect, hWndParent, nID)) {
        pChart->DestroyChart();
        return NULL;
    }
    return RegisterNewHandle(pChart);
}

} // namespace

extern "C" HWND WINAPI OVcreate(DWORD dwKindOrHandle, DWORD dwStyle, const RECT* lpRect, HWND hWndParent,
                                UINT nID)
{
    try {
        return CreateChart(dwKindOrHandle, dwStyle, lpRect, hWndParent, nID);
    } catch (...) {
        return NULL;
    }
}

extern "C" BOOL WINAPI OVdestroy(HWND hObject)
{
    try {
        RBaseEnt* pChart = LookupChart(hObject);
        if (!pChart)
            return FALSE;
        // A print run dispatches messages; the object stays until it is done.
        if (COvPrintingScope::IsPrinting(pChart)) {
            OVDebugOutput(OVDBG_DESTROYWHILEPRINTING);
            return FALSE;
        }
        UnregisterChart(hObject);
        pChart->DestroyChart();
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

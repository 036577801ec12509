// Exports of a chart's image and re-initialisation: OVgetmeta, OVresetimage,
// OVreinitialize, OVreinitializecustoms, OVdrawcursor, OVallocateindmemory.
#include "interface/chartlookup.h"
#include "interface/diagnostics.h"
#include "ovgraphs.h"

namespace {

// Pending work under automatic refresh, before the image is handed out.
void RefreshIfPending(RBaseEnt& chart)
{
    if (!chart.m_bAutoRefresh)
        return;
    if (chart.m_bReinitializePending) {
        OVDebugOutput(OVDBG_FORCINGBOTH);
        chart.Reinitialize();
        chart.ResetImage(OVRI_TOTAL, 0, 0);
    }
    if (chart.m_bResetImagePending) {
        OVDebugOutput(OVDBG_FORCINGRESETIMAGE);
        chart.ResetImage(OVRI_TOTAL, 0, 0);
    }
}

// The bitmap cache: a memory context compatible with the screen and a bitmap
// of the client size (not selected here). FALSE when either cannot be made.
BOOL AllocateBitmapCache(RBaseEnt& chart)
{
    RECT rcClient = {};
    if (chart.m_hWnd)
        ::GetClientRect(chart.m_hWnd, &rcClient);
    HDC hScreenDC = ::GetDC(NULL);
    if (!hScreenDC) {
        chart.FreeBitmapCache();
        return FALSE;
    }
    if (!chart.m_hMemDC) {
        chart.m_hMemDC = ::CreateCompatibleDC(hScreenDC);
        if (!chart.m_hMemDC) {
            ::ReleaseDC(NULL, hScreenDC);
            return FALSE;
        }
    }
    if (chart.m_hMemBitmap)
        ::DeleteObject(chart.m_hMemBitmap);
    ::SetMapMode(chart.m_hMemDC, MM_ANISOTROPIC);
    chart.m_hMemBitmap = ::CreateCompatibleBitmap(hScreenDC, rcClient.right, rcClient.bottom);
    ::ReleaseDC(NULL, hScreenDC);
    if (!chart.m_hMemBitmap) {
        chart.FreeBitmapCache();
        return FALSE;
    }
    return TRUE;
}

} // namespace

extern "C" HMETAFILE WINAPI OVgetmeta(HWND hObject)
{
    return WithChart(hObject, (HMETAFILE)NULL, [](RBaseEnt& chart) {
        RefreshIfPending(chart);
        return chart.m_hImage;
    });
}

extern "C" BOOL WINAPI OVresetimage(HWND hObject, int nWidth, int nHeight)
{
    return WithChart(hObject, FALSE, [=](RBaseEnt& chart) {
        return chart.ResetImage(OVRI_TOTAL, nWidth, nHeight);
    });
}

extern "C" BOOL WINAPI OVreinitialize(HWND hObject)
{
    return WithChart(hObject, FALSE, [](RBaseEnt& chart) { return chart.Reinitialize(); });
}

extern "C" BOOL WINAPI OVreinitializecustoms(HWND hObject)
{
    return WithChart(hObject, FALSE, [](RBaseEnt& chart) { return chart.ReinitializeCustoms(); });
}

extern "C" BOOL WINAPI OVdrawcursor(HWND hObject, HDC hDC, int nMode)
{
    return WithChart(hObject, FALSE, [=](RBaseEnt& chart) {
        chart.DrawCursor(hDC, nMode);
        return TRUE;
    });
}

extern "C" BOOL WINAPI OVallocateindmemory(HWND hObject)
{
    return WithChart(hObject, FALSE, [](RBaseEnt& chart) { return AllocateBitmapCache(chart); });
}

#include "interface/chartapp.h"
#include "interface/diagnostics.h"
#include "interface/globals.h"
#include "framework/chartservices.h"
#include "framework/helpmap.h"
#include "interface/registry.h"
#include "classlib/ctl3d.h"
#include "classlib/exceptions.h"

CChartApp theApp("ovgrap32.dll");

namespace {

const UINT kChartClassStyle = CS_BYTEALIGNWINDOW | CS_DBLCLKS;   // 0x2008
const int kMapBlockSize = 10;

// What the maximised view builds its own chart with.
const OvChartServices kChartServices = {
    OVcreate, OVload, OVnset, OVnget, OVreinitialize, OVresetimage, OVdestroy,
};

void ResetProcessState()
{
    g_bDebugOutput = FALSE;
    g_bPartialStore = FALSE;
    g_pChartRegistry = NULL;
    g_pHelpContextMap = NULL;
    g_hWndDebugPane = NULL;
}

void DeleteMaps()
{
    delete g_pChartRegistry;
    g_pChartRegistry = NULL;
    delete g_pHelpContextMap;
    g_pHelpContextMap = NULL;
}

BOOL CreateMaps()
{
    try {
        g_pChartRegistry = new CMapHWndToPtr(kMapBlockSize);
        g_pHelpContextMap = new CMapHWndToWord(kMapBlockSize);
        return TRUE;
    } catch (const CException&) {
    } catch (const std::bad_alloc&) {
    }
    DeleteMaps();
    return FALSE;
}

// A screen whose device technology has the lowest bit clear is no raster
// display; without a screen context the test is passed over.
BOOL ScreenIsRaster()
{
    HDC hdc = ::GetDC(NULL);
    if (!hdc)
        return TRUE;
    int nTechnology = ::GetDeviceCaps(hdc, TECHNOLOGY);
    ::ReleaseDC(NULL, hdc);
    return (nTechnology & 1) != 0;
}

BOOL RegisterChartClasses(HINSTANCE hInstance)
{
    for (const char* pszName : g_szChartClassNames) {
        WNDCLASSA wc = {};
        wc.style = kChartClassStyle;
        wc.lpfnWndProc = OvWndProc;
        wc.hInstance = hInstance;
        wc.lpszClassName = pszName;
        if (!::RegisterClassA(&wc))
            return FALSE;
    }
    return TRUE;
}

void UnregisterChartClasses(HINSTANCE hInstance)
{
    for (const char* pszName : g_szChartClassNames)
        ::UnregisterClassA(pszName, hInstance);
}

// Deletes every chart still registered, once announcing it. Each key is
// removed before its chart is deleted, so that a destructor that consults
// the registry never meets a freed chart, and the walk is bounded by the
// number of charts found at the start.
void DeleteLeftOverCharts()
{
    if (!g_pChartRegistry || g_pChartRegistry->GetCount() == 0)
        return;
    OVDebugOutput(OVDBG_OBJECTSLEFT);
    for (int nLeft = g_pChartRegistry->GetCount(); nLeft > 0 && !g_pChartRegistry->IsEmpty(); nLeft--) {
        POSITION pos = g_pChartRegistry->GetStartPosition();
        HWND hKey = NULL;
        CObject* pChart = NULL;
        g_pChartRegistry->GetNextAssoc(pos, hKey, pChart);
        g_pChartRegistry->RemoveKey(hKey);
        try {
            delete pChart;
        } catch (...) {
        }
    }
}

} // namespace

CChartApp::~CChartApp()
{
}

BOOL CChartApp::InitInstance()
{
    ResetProcessState();
    OvCtl3dStartup(m_hInstance);   // without it the dialogs keep their plain look
    if (!CreateMaps())
        return FALSE;
    OvSetWindowGoneHook(OvForgetHelpContext);
    OvSetChartServices(&kChartServices);
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    if (!ScreenIsRaster()) {
        OVDebugOutput(OVDBG_NORASTER);
        DeleteMaps();
        return FALSE;
    }
    if (!RegisterChartClasses(m_hInstance)) {
        DeleteMaps();
        return FALSE;
    }
    return TRUE;
}

int CChartApp::ExitInstance()
{
    DeleteLeftOverCharts();
    DeleteMaps();
    OvSetWindowGoneHook(NULL);
    OvSetChartServices(NULL);
    UnregisterChartClasses(m_hInstance);
    OvCtl3dShutdown(m_hInstance);
    return CWinApp::ExitInstance();
}

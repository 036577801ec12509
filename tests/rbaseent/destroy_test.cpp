// A host that destroys a chart from inside one of its notifications: the
// object goes only after the chart's own call has returned.
#include "chartfixture.h"

namespace {

// ParentProc stands in for a host: it receives the chart's notification as WM_COMMAND and, when
// armed, calls OVdestroy while the chart's own call is still running. What it sees goes into the
// DestroyingParent behind g_pParent, which the test reads afterwards; the pointer must be set
// before OVcreate, because creation already notifies. Two further tests destroy a chart with a
// bitmap cache and one that was never shown.
const RECT kRect = {0, 0, 300, 200};

struct DestroyingParent {
    HWND hChart = NULL;
    bool bArmed = false;
    BOOL bDestroyResult = FALSE;
    bool bWindowAliveInside = false;
    int nNotifications = 0;
};

DestroyingParent* g_pParent = nullptr;

LRESULT CALLBACK ParentProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_COMMAND && HIWORD(wParam) == OVN_CUSTOMSAPPLIED && g_pParent) {
        ++g_pParent->nNotifications;
        if (g_pParent->bArmed) {
            // Disarmed before the call, so a notification sent during the destruction cannot
            // destroy the chart a second time.
            g_pParent->bArmed = false;
            g_pParent->bDestroyResult = OVdestroy(g_pParent->hChart);
            g_pParent->bWindowAliveInside = IsWindow(g_pParent->hChart) != FALSE;
        }
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

HWND CreateParent()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "OVDestroyingParent";
    // A second test registering the same class is refused, which does no harm: the class from the
    // first call still exists and is used.
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPED, 0, 0, 400, 300, NULL, NULL,
                           wc.hInstance, NULL);
}

TEST_F(ChartTest, DestroyFromInsideANotificationWaitsForTheChartsCall)
{
    DestroyingParent parent;
    g_pParent = &parent;
    HWND hParent = CreateParent();
    parent.hChart = OVcreate(OVOT_GRAPH, 0, &kRect, hParent, 3);
    ASSERT_NE(parent.hChart, (HWND)NULL);
    EXPECT_EQ(parent.nNotifications, 1);

    parent.bArmed = true;
    EXPECT_EQ(OVreinitialize(parent.hChart), TRUE);
    EXPECT_EQ(parent.bDestroyResult, TRUE);
    EXPECT_TRUE(parent.bWindowAliveInside);     // still there while the chart's call ran
    EXPECT_FALSE(IsWindow(parent.hChart));      // gone once it returned
    ClearPane();
    EXPECT_EQ(OVdestroy(parent.hChart), FALSE);
    EXPECT_EQ(PaneText(), "OVGRAPHS.DLL Invalid object handle.\n");

    // parent is a local, so the procedure must lose the pointer before the test ends.
    g_pParent = nullptr;
    DestroyWindow(hParent);
}

TEST_F(ChartTest, DestroyedChartReleasesItsBitmapCache)
{
    HWND hParent = CreateParent();
    HWND h = OVcreate(OVOT_PIECHART, 0, &kRect, hParent, 3);
    ASSERT_NE(h, (HWND)NULL);
    ASSERT_EQ(OVallocateindmemory(h), TRUE);
    RBaseEnt* pChart = FindRegisteredChart(h);
    ASSERT_NE(pChart, nullptr);
    // The handles are copied now because pChart is gone after OVdestroy.
    HDC hMemDC = pChart->m_hMemDC;
    HBITMAP hBitmap = pChart->m_hMemBitmap;
    EXPECT_EQ(GetObjectType(hMemDC), (DWORD)OBJ_MEMDC);
    EXPECT_EQ(GetObjectType(hBitmap), (DWORD)OBJ_BITMAP);
    BITMAP bm = {};
    GetObjectA(hBitmap, sizeof bm, &bm);
    RECT rcClient = {};
    GetClientRect(h, &rcClient);
    EXPECT_EQ(bm.bmWidth, rcClient.right);
    EXPECT_EQ(bm.bmHeight, rcClient.bottom);
    EXPECT_EQ(OVdestroy(h), TRUE);
    // GetObjectType gives 0 for a handle that names no GDI object, so both were freed.
    EXPECT_EQ(GetObjectType(hMemDC), 0u);
    EXPECT_EQ(GetObjectType(hBitmap), 0u);
    DestroyWindow(hParent);
}

TEST_F(ChartTest, DestroyingANeverShownChartReleasesNothingAndFailsNothing)
{
    HWND h = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_PGRAPH, &h);
    EXPECT_EQ(chart.m_hPopupMenu, (HMENU)NULL);
    EXPECT_EQ(chart.m_hImage, (HMETAFILE)NULL);
    EXPECT_EQ(chart.m_hMemDC, (HDC)NULL);
    EXPECT_EQ(OVdestroy(h), TRUE);
    EXPECT_EQ(PaneText(), "");
}

} // namespace

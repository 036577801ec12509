/* --window: the four sample charts side by side in one top-level window,
   two by two, resized with it, until the window is closed. */
#include <stdio.h>
#include <windows.h>
#include "ovgraphs.h"
#include "sample.h"

/* Two columns by two rows; further samples would not be shown, and ShowSampleWindow would then
   return 1. */
#define MAX_CHARTS 4

/* ShowSampleWindow fills these and the window procedure reads them, both on the same thread. */
static HWND g_ahCharts[MAX_CHARTS];
static int g_nCharts;

static void PlaceCharts(HWND hWnd)
{
    RECT rc;
    int i;
    GetClientRect(hWnd, &rc);
    for (i = 0; i < g_nCharts; i++) {
        const int nCellX = rc.right / 2, nCellY = rc.bottom / 2;
        /* Charts fill the cells row by row: in a client area of 984 x 720, chart 3 has column 1
           and row 1 and goes to (492, 360). */
        MoveWindow(g_ahCharts[i], (i % 2) * nCellX, (i / 2) * nCellY, nCellX, nCellY, TRUE);
    }
}

static LRESULT CALLBACK SampleWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    int i;
    switch (nMsg) {
    /* A size message that arrives before the charts exist places nothing, because g_nCharts is
       still 0. */
    case WM_SIZE:
        PlaceCharts(hWnd);
        return 0;
    case WM_DESTROY:
        /* The charts go while their windows are still there. */
        for (i = 0; i < g_nCharts; i++)
            OVdestroy(g_ahCharts[i]);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
}

static HWND CreateFrame(void)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = SampleWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "OVSampleFrame";
    if (!RegisterClassA(&wc))
        return NULL;
    /* WS_CLIPCHILDREN keeps the frame's background painting off the charts. */
    return CreateWindowA("OVSampleFrame", "OVGRAP32 samples", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                         CW_USEDEFAULT, CW_USEDEFAULT, 1000, 760, NULL, NULL, wc.hInstance, NULL);
}

int ShowSampleWindow(void)
{
    static const RECT rcStart = {0, 0, 480, 360};
    MSG msg;
    int i;
    HWND hFrame = CreateFrame();
    if (!hFrame) {
        printf("the sample window could not be made\n");
        return 1;
    }
    for (i = 0; i < g_nSampleCharts && g_nCharts < MAX_CHARTS; i++) {
        HWND hChart = CreateSampleChart(&g_aSampleCharts[i], hFrame, &rcStart);
        if (hChart)
            g_ahCharts[g_nCharts++] = hChart;
    }
    /* The charts were all created at the same spot, so they are spread out before the frame is
       shown. */
    PlaceCharts(hFrame);
    ShowWindow(hFrame, SW_SHOWNORMAL);
    UpdateWindow(hFrame);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        /* A message that the library's filter takes is neither translated nor dispatched here. */
        if (!OVfilterdllmsg(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    /* g_nCharts keeps its value after the charts are destroyed, so it still tells whether each
       sample was made. */
    return g_nCharts == g_nSampleCharts ? 0 : 1;
}

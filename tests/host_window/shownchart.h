// A chart window inside a shown parent that records notifications, for tests
// that paint, size and read back the chart window.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include "support/notifysink.h"
#include "ovgraphs.h"

class ShownChart {
public:
    static const UINT kId = 1201;

    explicit ShownChart(DWORD nKind, int cx = 300, int cy = 200) : m_sink(cx + 40, cy + 40)
    {
        ShowWindow(m_sink.Window(), SW_SHOWNOACTIVATE);
        const RECT rc = {10, 10, 10 + cx, 10 + cy};
        m_hChart = OVcreate(nKind, WS_VISIBLE, &rc, m_sink.Window(), kId);
        EXPECT_NE(m_hChart, (HWND)NULL);
        Pump();
    }
    ~ShownChart()
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }
    ShownChart(const ShownChart&) = delete;
    ShownChart& operator=(const ShownChart&) = delete;

    HWND Chart() const { return m_hChart; }
    NotifySink& Sink() { return m_sink; }

    RECT Client() const
    {
        RECT rc = {};
        GetClientRect(m_hChart, &rc);
        return rc;
    }
    // Whether any part of the window waits for a repaint.
    static bool Pending(HWND hWnd)
    {
        RECT rc = {};
        return GetUpdateRect(hWnd, &rc, FALSE) != FALSE;
    }
    void Repaint() const
    {
        RedrawWindow(m_hChart, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    static void Pump()
    {
        MSG msg;
        for (int n = 0; n < 200 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++n)
            DispatchMessageA(&msg);
    }

private:
    NotifySink m_sink;
    HWND m_hChart = NULL;
};

// White-box fixture of the chart window tests: a registered chart in a shown
// parent window, its object, and a reader of the window's pixels.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <ostream>
#include "framework/rbaseent.h"
#include "interface/chartlookup.h"
#include "support/notifysink.h"
#include "support/pixelprobe.h"
#include "ovgraphs.h"

// Creates a chart through OVcreate and looks up its object by window handle, so that tests can set
// members directly and watch the window react. Create must succeed before Chart() is used, since
// that dereferences m_pChart. TearDown destroys the chart while its parent, m_sink, still exists.
class ChartWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;

    void Create(DWORD nKind)
    {
        ShowWindow(m_sink.Window(), SW_SHOWNOACTIVATE);
        const RECT rc = {0, 0, kWidth, kHeight};
        m_hChart = OVcreate(nKind, WS_VISIBLE, &rc, m_sink.Window(), 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        m_pChart = FindRegisteredChart(m_hChart);
        ASSERT_NE(m_pChart, nullptr);
    }
    void TearDown() override
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }

    RBaseEnt& Chart() { return *m_pChart; }
    RECT Client() const
    {
        RECT rc = {};
        GetClientRect(m_hChart, &rc);
        return rc;
    }
    // RDW_UPDATENOW paints before the call returns, so the pixels can be read straight after.
    void Repaint() { RedrawWindow(m_hChart, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); }
    void Resize(int cx, int cy) { MoveWindow(m_hChart, 0, 0, cx, cy, TRUE); }
    RECT UpdateRect() const
    {
        RECT rc = {};
        // With nothing to update the rectangle comes back all zero; FALSE leaves the background
        // unerased.
        GetUpdateRect(m_hChart, &rc, FALSE);
        return rc;
    }

    NotifySink m_sink{kWidth + 50, kHeight + 50};
    HWND m_hChart = NULL;
    RBaseEnt* m_pChart = nullptr;
};

// EXPECT_EQ needs this, as RECT has no comparison of its own. It stands in RECT's global namespace
// so that argument-dependent lookup finds it from inside gtest.
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& os, const RECT& rc)
{
    return os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

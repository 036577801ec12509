// The grid and axis rectangles a host reads (3049, 3051): image units brought
// to the chart window's client pixels; a chart without a window has none.
#include <gtest/gtest.h>
#include "rebuildprobe.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

namespace {

using namespace arraywhite;

RECT ReadRect(HWND hChart, DWORD nId)
{
    RECT rc = { -1, -1, -1, -1 };
    EXPECT_EQ(OVvget(hChart, nId, &rc), 0);
    return rc;
}

TEST(ClientRects, GridAndWorkingAxisRectanglesScaleToTheClientArea)
{
    NotifySink parent(600, 400);
    Registered chart(OVOT_GRAPH, WS_CHILD | WS_VISIBLE, parent.Window());
    chart->m_rcGrid = RECT{ 1000, 1000, 4000, 4000 };
    chart->m_rcAxis[2] = CRect(500, 2500, 4999, 5000);
    chart->m_nWorkingAxis = 2;
    const RECT grid = ReadRect(chart.Handle(), OVP_rcGRIDRECT);
    EXPECT_EQ(grid.left, 100);
    EXPECT_EQ(grid.top, 50);
    EXPECT_EQ(grid.right, 400);
    EXPECT_EQ(grid.bottom, 200);
    const RECT axis = ReadRect(chart.Handle(), OVP_rcAXISRECT);
    EXPECT_EQ(axis.left, 50);
    EXPECT_EQ(axis.top, 125);
    EXPECT_EQ(axis.right, 499);   // 499.9 truncated
    EXPECT_EQ(axis.bottom, 250);
    EXPECT_EQ(chart->m_rcGrid.left, 1000);   // the stored rectangles stay
    chart->m_rcAxis[0] = CRect(0, 0, 0, 0);
    chart->m_nWorkingAxis = 0;
    const RECT axis0 = ReadRect(chart.Handle(), OVP_rcAXISRECT);
    EXPECT_EQ(axis0.right, 0);
}

TEST(ClientRects, AChartWithoutAWindowGivesZeros)
{
    Registered chart((short)OVOT_SGRAPH);
    chart->m_rcGrid = RECT{ 1000, 1000, 4000, 4000 };
    const RECT grid = ReadRect(chart.Handle(), OVP_rcGRIDRECT);
    EXPECT_EQ(grid.left, 0);
    EXPECT_EQ(grid.right, 0);
    EXPECT_EQ(grid.bottom, 0);
}

// Each coordinate v becomes v / 5000 x the client extent, in double from the
// single-precision v and extent, truncated: beyond the worked example, values
// where single-precision arithmetic or exact integers would give another pixel.
TEST(ClientRects, ConversionFromSinglePrecisionOperandsInDouble)
{
    struct Case {
        LONG v;
        int nClient;
        LONG nExpected;
    };
    const Case cases[] = {
        {3, 5000, 2},                  // 3 / 5000 lies just below 0.0006 in double
        {7, 5000, 7},                  // in single precision the quotient is below 7
        {4999, 600, 599},
        {-2501, 600, -300},            // truncated toward zero
        {1234567891, 400, 98765434},   // v rounded to single precision first
    };
    NotifySink parent(600, 400);
    Registered chart(OVOT_GRAPH, WS_CHILD | WS_VISIBLE, parent.Window());
    for (const Case& c : cases) {
        ASSERT_TRUE(MoveWindow(chart.Handle(), 0, 0, c.nClient, c.nClient, FALSE));
        RECT rcClient = {};
        GetClientRect(chart.Handle(), &rcClient);
        ASSERT_EQ(rcClient.right, c.nClient);
        chart->m_rcGrid = RECT{c.v, c.v, c.v, c.v};
        chart->m_nWorkingAxis = 0;
        chart->m_rcAxis[0] = CRect(c.v, c.v, c.v, c.v);
        const RECT grid = ReadRect(chart.Handle(), OVP_rcGRIDRECT);
        const RECT axis = ReadRect(chart.Handle(), OVP_rcAXISRECT);
        for (LONG n : {grid.left, grid.top, grid.right, grid.bottom, axis.left, axis.bottom})
            EXPECT_EQ(n, c.nExpected) << c.v << " at " << c.nClient;
    }
}

} // namespace

// The repaints of a partial rebuild: the grid area with or without its label
// rows, the table area, sent to a host window in image units or invalidated in
// the chart window in client pixels.
#include <gtest/gtest.h>
#include "rebuildprobe.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

namespace {

using namespace arraywhite;

// A graph laid out on the 5000 x 5000 image, with a host window.
struct LaidOut {
    LaidOut() : chart((short)OVOT_GRAPH)
    {
        host.Watch(OVM_INVALIDATE, true);
        BaseGrph& g = *chart.operator->();
        g.m_hWndHost = host.Window();
        g.m_nImageWidth = g.m_nImageHeight = 5000;
        g.m_rcGrid = RECT{ 1000, 1100, 4000, 3900 };
        g.m_rcTable = CRect(500, 4000, 4500, 4800);
        g.m_nXLabelHeight = 100;
        g.m_nXTickHeight = 20;
        g.m_nTopXLabelHeight = 90;
        g.m_nTopXTickHeight = 15;
        g.m_nYLabelWidth = 300;
        g.m_nYTickWidth = 25;
        g.m_fUnitsPerPixelX = 12.6f;
        g.m_bXAxisShown = TRUE;
        g.m_nActiveGraphOrTable = 0;
    }
    RECT Only()
    {
        std::vector<SinkMessage> m = host.Of(OVM_INVALIDATE);
        EXPECT_EQ(m.size(), 1u);
        host.Clear();
        return m.empty() ? RECT{} : m[0].rect;
    }
    Registered chart;
    NotifySink host;
};

void ExpectRect(const RECT& rc, LONG l, LONG t, LONG r, LONG b)
{
    EXPECT_EQ(rc.left, l);
    EXPECT_EQ(rc.top, t);
    EXPECT_EQ(rc.right, r);
    EXPECT_EQ(rc.bottom, b);
}

TEST(RepaintAreas, TheGridAreaWidensBy33UnitsAndTakesTheLabelRowsItIsAskedFor)
{
    LaidOut l;
    BaseGrph& g = *l.chart.operator->();
    g.InvalidateGraphArea(FALSE);
    ExpectRect(l.Only(), 967, 1067, 4033, 3933);
    g.InvalidateGraphArea(TRUE);
    ExpectRect(l.Only(), 967, 1067, 4033, 3900 + 140);
    g.m_bSwapXAxes = TRUE;
    g.InvalidateGraphArea(TRUE);
    ExpectRect(l.Only(), 967, 1067 - 140, 4033, 3900);
    g.m_bSwapXAxes = FALSE;
    g.m_bXAxisShown = FALSE;
    g.InvalidateGraphArea(TRUE);
    ExpectRect(l.Only(), 967, 1067, 4033, 3900);
    g.m_bHorzBarLayout = TRUE;
    g.InvalidateGraphArea(TRUE);
    ExpectRect(l.Only(), 967 - 325, 1067, 4033, 3900);
}

TEST(RepaintAreas, TheTopAxisOrATopMarginTextAddsTheTopRows)
{
    LaidOut l;
    BaseGrph& g = *l.chart.operator->();
    g.m_bTopXAxisShown = TRUE;
    g.InvalidateGraphArea(FALSE);
    ExpectRect(l.Only(), 967, 1067 - 120, 4033, 3933);
    g.m_bSwapXAxes = TRUE;
    g.InvalidateGraphArea(FALSE);
    ExpectRect(l.Only(), 967, 1067, 4033, 3933 + 120);
    g.m_bSwapXAxes = FALSE;
    g.m_bTopXAxisShown = FALSE;
    g.m_szTopMarginText = "top";
    g.InvalidateGraphArea(FALSE);
    ExpectRect(l.Only(), 967, 1067, 4033, 3933);   // annotations are not shown
    g.m_bActiveShowAnnotations = TRUE;
    g.InvalidateGraphArea(FALSE);
    ExpectRect(l.Only(), 967, 1067 - 120, 4033, 3933);
}

TEST(RepaintAreas, TheTableAreaNarrowsByAPixelAndTakesThePointLabelsWhenAlone)
{
    LaidOut l;
    BaseGrph& g = *l.chart.operator->();
    g.InvalidateTableArea();
    EXPECT_TRUE(l.host.Of(OVM_INVALIDATE).empty());   // no table shown
    g.m_nActiveGraphOrTable = 2;
    g.InvalidateTableArea();
    ExpectRect(l.Only(), 512, 4000, 4488, 4800);
    g.m_nActiveGraphOrTable = 1;
    g.InvalidateTableArea();
    ExpectRect(l.Only(), 512, 4000 - 120, 4488, 4800);
    g.InvalidateGraphArea(TRUE);
    EXPECT_TRUE(l.host.Of(OVM_INVALIDATE).empty());   // the table alone has no grid
}

TEST(RepaintAreas, WithoutAHostWindowTheClientPixelsAreInvalidatedWithoutErasing)
{
    NotifySink parent(600, 400);
    ShowWindow(parent.Window(), SW_SHOWNOACTIVATE);   // a hidden window keeps no update region
    Registered chart(OVOT_GRAPH, WS_CHILD | WS_VISIBLE, parent.Window());
    RECT rcClient;
    ASSERT_TRUE(GetClientRect(chart.Handle(), &rcClient));
    ASSERT_EQ(rcClient.right, 500);
    ASSERT_EQ(rcClient.bottom, 250);
    chart->m_hWndHost = NULL;
    chart->m_nImageWidth = chart->m_nImageHeight = 5000;
    chart->m_rcGrid = RECT{ 1033, 1033, 3967, 3967 };
    chart->m_nActiveGraphOrTable = 0;
    UpdateWindow(chart.Handle());
    ValidateRect(chart.Handle(), NULL);
    chart->InvalidateGraphArea(FALSE);   // 1000..4000 in image units
    RECT rcUpdate = {};
    ASSERT_TRUE(GetUpdateRect(chart.Handle(), &rcUpdate, FALSE));
    ExpectRect(rcUpdate, 100, 50, 400, 200);
    ValidateRect(chart.Handle(), NULL);
}

// The legend entries of the page: the drawer's pitch (a third of the axis
// for one entry a row), the raised first row, then the second row.
TEST(RepaintAreas, TheLegendAreaCoversThePageEntriesInTheirRows)
{
    LaidOut l;
    BaseGrph& g = *l.chart.operator->();
    g.m_nXAxisLength = 3000;
    g.m_nLegendTextHeight = 60;
    g.m_fUnitsPerPixelY = 12.6f;
    g.m_nActiveScrollingSubsets = 2;
    g.m_nLegendFirstRowCount = 1;
    g.m_nLegendSecondRowCount = 1;
    g.InvalidateLegendArea();
    const std::vector<SinkMessage> m = l.host.Of(OVM_INVALIDATE);
    ASSERT_EQ(m.size(), 2u);
    ExpectRect(m[0].rect, 1000, 755, 2000, 863);
    ExpectRect(m[1].rect, 1000, 875, 2000, 983);
    l.host.Clear();

    g.m_nLegendFirstRowCount = 4;
    g.m_nLegendSecondRowCount = 0;
    g.InvalidateLegendArea();
    ExpectRect(l.Only(), 1000, 875, 2500, 983);

    g.m_nActiveGraphOrTable = 1;
    g.InvalidateLegendArea();
    EXPECT_TRUE(l.host.Of(OVM_INVALIDATE).empty()) << "no legend beside a table alone";
}

} // namespace

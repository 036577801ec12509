// Repaint requests: OVM_INVALIDATE to the host window when one is set, else
// an invalidation of the chart's own client area without erasing.
#include <gtest/gtest.h>
#include <windows.h>
#include "windowfixture.h"

namespace {

// Covers the two routes of a repaint request. With m_hWndHost set, a sink records the
// OVM_INVALIDATE messages and the chart's update region must stay empty; without it, the update
// region itself is measured. Both tests validate the window first, so that earlier invalidations
// do not count.
class RepaintTest : public ChartWindowTest {};

TEST_F(RepaintTest, HostWindowReceivesTheRequests)
{
    Create(OVOT_GRAPH);
    NotifySink host;
    host.Watch(OVM_INVALIDATE, true);
    Chart().m_hWndHost = host.Window();
    ValidateRect(m_hChart, NULL);

    Chart().RepaintChart();
    const RECT rcWhole = {75, 75, 4925, 4925};
    Chart().RepaintImageRect(rcWhole);

    const std::vector<SinkMessage> got = host.Of(OVM_INVALIDATE);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].wParam, 0u);
    EXPECT_EQ(got[0].lParam, 0);
    EXPECT_EQ(got[1].wParam, 0u);
    ASSERT_TRUE(got[1].bHasRect);
    EXPECT_EQ(got[1].rect, rcWhole);
    EXPECT_FALSE(GetUpdateRect(m_hChart, NULL, FALSE));
    // The local host window ends with this body, before TearDown destroys the chart, so its handle
    // is cleared first.
    Chart().m_hWndHost = NULL;
}

TEST_F(RepaintTest, WithoutHostTheChartInvalidatesItself)
{
    Create(OVOT_PIECHART);
    const RECT rcClient = Client();
    ValidateRect(m_hChart, NULL);
    Chart().RepaintChart();
    EXPECT_EQ(UpdateRect(), rcClient);

    ValidateRect(m_hChart, NULL);
    const RECT rcImage = {1000, 1000, 2500, 2500};
    Chart().RepaintImageRect(rcImage);
    // Image units run to 5000 across the client: at 300 x 200, 1000 gives 60 and 40, 2500 gives
    // 150 and 100.
    const RECT rcPixels = {rcClient.right / 5, rcClient.bottom / 5, rcClient.right / 2,
                           rcClient.bottom / 2};
    EXPECT_EQ(UpdateRect(), rcPixels);
}

} // namespace

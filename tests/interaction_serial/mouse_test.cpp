// Mouse of the chart window: clicks with their hit test, focus and
// notifications, the permissions, and the mouse cursor over hot spots and
// during a zoom drag.
#include "probechart.h"
#include "support/menuprobe.h"

namespace {

using ChartMouse = ProbeChartTest;

// Client (100, 100) of 500 x 400 is image (1000, 1250).
const HOTSPOT kLegendSpot = Spot(OVSPOT_SUBSET, 900, 1200, 1100, 1300, 2);
// Covers the whole 5000 x 5000 image, so a click that misses the legend spot lands here as long as
// the point spots are present.
const HOTSPOT kPointSpot = Spot(OVSPOT_POINT, 0, 0, 5000, 5000, 7);

TEST_F(ChartMouse, ClicksReportAndRecordTheSpotHit)
{
    // The two spots overlap at the first click, so the recorded type also shows which list is
    // searched first.
    Chart().m_aSubsetHotSpots.Add(kLegendSpot);
    Chart().m_aPointHotSpots.Add(kPointSpot);
    // The focus starts on the parent so that the first click has to move it. Clearing afterwards
    // drops whatever this setup itself reported.
    SetForegroundWindow(m_sink.Window());
    SetFocus(m_sink.Window());
    m_sink.Clear();

    Mouse(WM_LBUTTONDOWN, 100, 100);
    EXPECT_EQ(Chart().m_LastHotSpot.nType, OVSPOT_SUBSET);
    EXPECT_EQ(Chart().m_LastHotSpot.nIndex1, 2);
    EXPECT_EQ(GetFocus(), Window());
    EXPECT_EQ(Codes(), (std::vector<WORD>{OVN_GOTFOCUS, OVN_CLICK}));

    // The subset spots come before the point spots; the point spots cover the rest.
    m_sink.Clear();
    // Image (3000, 3750): outside the legend spot's 900..1100 by 1200..1300, inside the point
    // spot.
    Mouse(WM_LBUTTONDOWN, 300, 300);
    EXPECT_EQ(Chart().m_LastHotSpot.nType, OVSPOT_POINT);
    EXPECT_EQ(Chart().m_LastHotSpot.nIndex1, 7);
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_CLICK}) << "the focus is there already";

    // A click outside every spot clears the record's type.
    Chart().m_aPointHotSpots.RemoveAll();
    // With the point spots gone the same position hits nothing, and the OVSPOT_POINT left by the
    // previous click must not survive.
    Mouse(WM_LBUTTONDOWN, 300, 300);
    EXPECT_EQ(Chart().m_LastHotSpot.nType, OVSPOT_NONE);
}

TEST_F(ChartMouse, WithheldInteractionStillReportsClicksAndRightClicksOnly)
{
    Chart().m_bAllowUserInterface = FALSE;
    Chart().m_aSubsetHotSpots.Add(kLegendSpot);
    // The focus is parked on the parent, so a click that took it would show in GetFocus and as an
    // OVN_GOTFOCUS code.
    SetForegroundWindow(m_sink.Window());
    SetFocus(m_sink.Window());
    m_sink.Clear();

    Mouse(WM_LBUTTONDOWN, 100, 100);
    EXPECT_EQ(GetFocus(), m_sink.Window()) << "a click no longer takes the focus";
    EXPECT_EQ(Chart().m_LastHotSpot.nType, OVSPOT_SUBSET);
    // Reset by hand, because the click above already left OVSPOT_SUBSET and would hide a double
    // click that skips the hit test.
    Chart().m_LastHotSpot = HOTSPOT{};
    Mouse(WM_LBUTTONDBLCLK, 100, 100);
    EXPECT_EQ(Chart().m_LastHotSpot.nType, OVSPOT_SUBSET) << "the double click still hit-tests";
    // Empty desk at image (3000, 3750), the place where a double click would otherwise open the
    // sheet.
    Mouse(WM_LBUTTONDBLCLK, 300, 300);
    Mouse(WM_RBUTTONDOWN, 100, 100);
    // The sink was last cleared before the first click, so this list covers all four messages:
    // neither double click adds a code.
    EXPECT_EQ(Codes(), (std::vector<WORD>{OVN_CLICK, OVN_RIGHTCLICK}));
    EXPECT_EQ(Chart().TakeLog(), std::vector<std::string>{}) << "no sheet, no popup menu";
}

TEST_F(ChartMouse, ADoubleClickOnEmptyDeskOpensTheSheetBeforeReporting)
{
    Chart().m_aSubsetHotSpots.Add(kLegendSpot);
    Mouse(WM_LBUTTONDBLCLK, 100, 100);
    EXPECT_EQ(Chart().TakeLog(), std::vector<std::string>{}) << "a legend entry opens nothing";
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_DOUBLECLICK});

    // Needed for the count below: the report of the double click on the legend would otherwise be
    // in the sink when the sheet is launched.
    m_sink.Clear();
    Mouse(WM_LBUTTONDBLCLK, 300, 300);
    EXPECT_EQ(Chart().TakeLog(), std::vector<std::string>{"customize"});
    // LaunchCustomize stores the sink's message count while it runs, so 0 here together with one
    // code afterwards proves the order.
    EXPECT_EQ(Chart().m_nNotesAtCustomize, 0u) << "reported after the sheet closed";
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_DOUBLECLICK});

    // Without the permission the sheet stays closed, but the double click is still reported.
    Chart().m_bAllowCustomization = FALSE;
    m_sink.Clear();
    Mouse(WM_LBUTTONDBLCLK, 300, 300);
    EXPECT_EQ(Chart().TakeLog(), std::vector<std::string>{});
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_DOUBLECLICK});
}

TEST_F(ChartMouse, ARightClickOpensThePopupMenuOrHitTests)
{
    Chart().m_aSubsetHotSpots.Add(kLegendSpot);
    {
        // Tracking a popup menu does not return until the menu closes, so the probe has to be in
        // place before the click is sent.
        MenuProbe probe;
        Mouse(WM_RBUTTONDOWN, 100, 100);
        EXPECT_TRUE(probe.Seen());
    }
    EXPECT_EQ(Chart().TakeLog(), std::vector<std::string>{"popup 100,100"});
    EXPECT_EQ(Chart().m_LastHotSpot.nType, OVSPOT_NONE) << "no hit test with the popup menu";
    // Just the last code is compared, so notifications that arrive while the menu is up do not
    // matter.
    EXPECT_EQ(m_sink.Commands(kId).back().wCode, OVN_RIGHTCLICK);

    // With the popup menu withheld the same click falls through to the hit test, which now fills
    // the record that was still empty above.
    Chart().m_bAllowPopup = FALSE;
    m_sink.Clear();
    Mouse(WM_RBUTTONDOWN, 100, 100);
    EXPECT_EQ(Chart().TakeLog(), std::vector<std::string>{});
    EXPECT_EQ(Chart().m_LastHotSpot.nType, OVSPOT_SUBSET);
    EXPECT_EQ(Chart().m_LastHotSpot.nIndex1, 2);
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_RIGHTCLICK});
}

TEST_F(ChartMouse, MovesShowTheHotSpotCursorOrReport)
{
    RBaseEnt& chart = Chart();
    const HCURSOR hArrow = LoadCursor(NULL, IDC_ARROW);
    chart.m_aHotSpots.Add(Spot(OVSPOT_GRAPH, 0, 0, 5000, 5000));
    // Lies inside the graph spot, so at image (2500, 2500) both match and the annotation has to be
    // found although the graph area is passed over.
    chart.m_aHotSpots.Add(Spot(OVSPOT_ANNOTATION, 2000, 2000, 3000, 3000));

    // One mouse move in client pixels. In these cases a move either shows the hot spot cursor or
    // is reported, not both.
    struct MoveCase {
        BOOL bDataHotSpots;
        int x, y;
        HCURSOR hExpected;
        bool bReported;
    };
    const MoveCase kCases[] = {
        {FALSE, 50, 50, chart.m_hHotSpotCursor, false},   // the graph area
        {TRUE, 50, 50, hArrow, true},                     // passed over with data spots
        {TRUE, 250, 200, chart.m_hHotSpotCursor, false},  // image (2500, 2500)
    };
    for (const MoveCase& c : kCases) {
        chart.m_bDataHotSpots = c.bDataHotSpots;
        // Cleared for each case, since the codes are compared with this one move alone.
        m_sink.Clear();
        Mouse(WM_MOUSEMOVE, c.x, c.y);
        EXPECT_EQ(chart.m_ptMouse.x, c.x);
        EXPECT_EQ(chart.m_ptMouse.y, c.y);
        EXPECT_EQ(GetCursor(), c.hExpected) << c.x << "," << c.y;
        EXPECT_EQ(Codes(), c.bReported ? std::vector<WORD>{OVN_MOUSEMOVED} : std::vector<WORD>{});
    }
}

TEST_F(ChartMouse, ADragShowsTheZoomCursorOnceTheBoxExceedsTheMinimum)
{
    RBaseEnt& chart = Chart();
    // If both cursors were the same handle, the table below could not tell a box that is large
    // enough from one that is too small.
    ASSERT_NE(chart.m_hZoomCursor, chart.m_hNoZoomCursor);
    // The drag is set up through the members instead of a button press, so each case can choose
    // its end point freely.
    chart.m_bDragging = TRUE;
    chart.m_nDragStartX = 20;
    chart.m_nDragStartY = 30;
    // The minimum is in image units, the drag end in client pixels measured against the start (20,
    // 30). Ending at (31, 41) gives 11 x 11 pixels, which is 11 * 5000 / 500 = 110 by 11 * 5000 /
    // 400 = 137 units. Ending at x = 30 gives 10 pixels or 100 units, above the minimum of 10, and
    // still expects the no-zoom cursor, so the units are not the only limit. The comparison is
    // strict: a height of 137 passes a minimum of 136 but not 137.
    struct DragCase {
        int nMinWidth, nMinHeight, nDragX, nDragY;
        BOOL bLine;
        HCURSOR hExpected;
    };
    // 11 x 11 pixels of 500 x 400 are 110 x 137 image units.
    const DragCase kCases[] = {
        {10, 10, 31, 41, FALSE, chart.m_hZoomCursor},
        {10, 10, 30, 41, FALSE, chart.m_hNoZoomCursor},
        {10, 10, 9, 19, FALSE, chart.m_hZoomCursor},   // either direction
        {400, 10, 31, 41, FALSE, chart.m_hNoZoomCursor},
        {301, 10, 51, 41, FALSE, chart.m_hZoomCursor},    // 310 x 137 units
        {400, 136, 61, 41, FALSE, chart.m_hZoomCursor},   // 410 x 137 units
        {400, 137, 61, 41, FALSE, chart.m_hNoZoomCursor},
        {10, 10, 31, 41, TRUE, LoadCursor(NULL, IDC_CROSS)},
    };
    for (const DragCase& c : kCases) {
        chart.m_nMinZoomWidth = c.nMinWidth;
        chart.m_nMinZoomHeight = c.nMinHeight;
        chart.m_nDragX = c.nDragX;
        chart.m_nDragY = c.nDragY;
        // A line drag expects the cross even though its box would be large enough for the zoom
        // cursor.
        chart.m_bDragLine = c.bLine;
        Mouse(WM_MOUSEMOVE, c.nDragX, c.nDragY);
        EXPECT_EQ(GetCursor(), c.hExpected)
            << "minimum " << c.nMinWidth << " x " << c.nMinHeight << ", drag to " << c.nDragX << "," << c.nDragY;
    }
    // Checked once after the loop; the sink is not cleared between cases, so it covers every move.
    EXPECT_EQ(Codes(), std::vector<WORD>{}) << "nothing is reported during a drag";
}

} // namespace

// Shift and the left button drag a zoom box over the grid: the graph shows
// the whole points of the box and the box's Y range, the scientific graph
// the box's X and Y ranges; Undo Zoom goes back; drag modes 1 and 2 only
// report the box; a small box is a click; losing the mouse ends the drag.
#include "clickchart.h"
#include "framework/chartcommands.h"
#include "plotting/dragzoom.h"

namespace {

// Runs in steps of 7 and wraps inside 10 to 89: ten points give 10, 17, 24 up to 73, and the
// thirteenth point (p = 12) wraps to 10 + 84 % 80 = 14. The same count gives the same data on
// every call.
std::vector<float> Ramp(int nPoints)
{
    std::vector<float> v;
    for (int p = 0; p < nPoints; ++p)
        v.push_back((float)(10 + (p * 7) % 80));
    return v;
}

class GraphZoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Data, zoom style and then Build: the tests take their pixels from the built image, so a
        // test that changes the data or the page calls Build again before it asks for PixelOf.
        m_chart.Data(1, Ramp(10));
        m_chart.Set(OVP_nZOOMSTYLE, OVZOOM_BOTH);
        m_chart.Build();
    }
    // The framework makes a new fixture object for each test, so no zoom or drag is carried from
    // one test to the next.
    ClickChart m_chart{OVOT_GRAPH};
};

TEST_F(GraphZoom, ABoxShowsItsWholePointsAndItsYRange)
{
    // Called for its effect alone, so that the repaint expected after the drag is the drag's own.
    m_chart.TakeRepaint();
    // From 2.6 to 7.4 the box holds the points 3, 4, 5, 6 and 7 whole; points 2 and 8 lie outside
    // it.
    m_chart.Drag(m_chart.PixelOf(2.6, 80.0), m_chart.PixelOf(7.4, 20.0));
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_ZOOMED}) << "no click is reported";
    EXPECT_EQ(m_chart.Get(OVP_nZOOMED), 1);
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 5) << "points 3 to 7";
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 3);
    // Mouse positions are whole pixels, so the box edges come back close to 20 and 80 but not
    // exactly; hence the tolerance.
    EXPECT_NEAR(m_chart.GetDouble(OVP_dZOOMMINY), 20.0, 0.6);
    EXPECT_NEAR(m_chart.GetDouble(OVP_dZOOMMAXY), 80.0, 0.6);
    EXPECT_EQ(m_chart.Get(OVP_nVIEWCHANGED), 1);
    EXPECT_EQ(m_chart.Get(OVP_nUSEUSERSETTINGS), 0);
    EXPECT_TRUE(m_chart.TakeRepaint());
    // The new image shows the zoomed page and range.
    const BaseGrph& g = m_chart.Graph();
    EXPECT_EQ(g.m_paPointsToGraph->GetSize(), 5);
    // The page's list counts from 0 while OVP_nFIRSTPOINT counts from 1, so point 3 is entry 2.
    EXPECT_EQ(g.m_paPointsToGraph->GetAt(0), 2u);
    EXPECT_NEAR(g.m_dMinY[0], 20.0, 0.6);
    EXPECT_EQ(GetCapture(), (HWND)NULL);

    // Undo Zoom returns to the page before the first zoom, even after a second box.
    m_chart.Drag(m_chart.PixelOf(3.6, 70.0), m_chart.PixelOf(6.4, 30.0));
    // The second box is drawn on the already zoomed page: 3.6 to 6.4 holds points 4, 5 and 6. A
    // first point counted on the page alone would be 2.
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 3);
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 4) << "counted over the whole data";
    m_chart.Sink().Clear();
    m_chart.TakeRepaint();
    m_chart.Command(OVCMD_UNDOZOOM);
    EXPECT_EQ(m_chart.Get(OVP_nZOOMED), 0);
    // Zero points to view stands for the whole data, as the ten points of the rebuilt page show
    // below.
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 0);
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 1);
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_UNZOOMED});
    EXPECT_EQ(m_chart.Get(OVP_nUSEUSERSETTINGS), 0) << "the user copies are not touched";
    EXPECT_TRUE(m_chart.TakeRepaint());
    EXPECT_EQ(g.m_paPointsToGraph->GetSize(), 10);
}

TEST_F(GraphZoom, TheZKeyUndoesTheZoom)
{
    m_chart.Drag(m_chart.PixelOf(2.6, 80.0), m_chart.PixelOf(7.4, 20.0));
    ASSERT_EQ(m_chart.Get(OVP_nZOOMED), 1);
    // The drag has already reported OVN_ZOOMED; without the clear the comparison below would also
    // find that code.
    m_chart.Sink().Clear();
    m_chart.Key('Z');
    EXPECT_EQ(m_chart.Get(OVP_nZOOMED), 0);
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 0);
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_UNZOOMED});
}

TEST_F(GraphZoom, SmallBoxesAndBoxesOfFewPointsAreClicks)
{
    // Starts just past point 4, so a box to 6.1 holds only points 5 and 6. Three whole points are
    // enough to zoom, as the second box of the first test shows.
    const POINT from = m_chart.PixelOf(4.2, 60.0);
    // Each of the first two cases breaks one pixel limit only: 15 x 60 is too narrow, 200 x 15 too
    // low. No case may zoom, so all of them work on the same unchanged page.
    struct Case { const char* pszWhy; POINT to; };
    const Case kCases[] = {
        {"narrower than 20 pixels", POINT{from.x + 15, from.y + 60}},
        {"lower than 20 pixels", POINT{from.x + 200, from.y + 15}},
        {"two whole points", m_chart.PixelOf(6.1, 30.0)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        m_chart.Sink().Clear();
        m_chart.Drag(from, c.to);
        // Neither OVN_ZOOMED nor OVN_CLICK arrives: the press began a drag, and its end is not
        // reported.
        EXPECT_TRUE(m_chart.Codes().empty());
        EXPECT_EQ(m_chart.Get(OVP_nZOOMED), 0);
        EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 0);
        EXPECT_EQ(m_chart.Get(OVP_nVIEWCHANGED), 0);
    }
}

TEST_F(GraphZoom, ADragStartsOnlyInsideTheGridWithShiftAndAZoomStyle)
{
    BaseGrph& g = m_chart.Graph();
    const POINT inGrid = m_chart.PixelOf(4.0, 50.0);
    m_chart.Mouse(WM_LBUTTONDOWN, inGrid, MK_LBUTTON);
    EXPECT_FALSE(g.m_bDragging) << "without Shift";
    // The click is reported on the press, before the button comes up.
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_CLICK});
    // Ends the press, so that the next case starts with the button up.
    m_chart.Mouse(WM_LBUTTONUP, inGrid);

    m_chart.Sink().Clear();
    // The corner of the window lies outside the grid; Shift and the zoom style are both given, so
    // only the place can refuse the drag.
    m_chart.Mouse(WM_LBUTTONDOWN, POINT{2, 2}, MK_LBUTTON | MK_SHIFT);
    EXPECT_FALSE(g.m_bDragging) << "outside the grid";
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_CLICK});
    m_chart.Mouse(WM_LBUTTONUP, POINT{2, 2});

    m_chart.Set(OVP_nZOOMSTYLE, OVZOOM_NONE);
    m_chart.Mouse(WM_LBUTTONDOWN, inGrid, MK_LBUTTON | MK_SHIFT);
    EXPECT_FALSE(g.m_bDragging) << "zoom style none";
    m_chart.Mouse(WM_LBUTTONUP, inGrid);
}

TEST_F(GraphZoom, TheBandStaysInsideTheGrid)
{
    BaseGrph& g = m_chart.Graph();
    const RECT rcGrid = OvGridInPixels(g);
    // The last argument leaves the button down, so the band can be looked at while the drag is
    // still on.
    m_chart.Drag(m_chart.PixelOf(4.0, 50.0), POINT{ClickChart::kWidth - 2, ClickChart::kHeight - 2}, false);
    ASSERT_TRUE(g.m_bDragging);
    EXPECT_EQ(GetCapture(), m_chart.Handle());
    // A RECT's right and bottom lie just past its area, so the last pixels inside are right - 1
    // and bottom - 1; left and top themselves are inside.
    EXPECT_EQ(g.m_nDragX, rcGrid.right - 1);
    EXPECT_EQ(g.m_nDragY, rcGrid.bottom - 1);
    m_chart.Mouse(WM_MOUSEMOVE, POINT{0, 0}, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(g.m_nDragX, rcGrid.left);
    EXPECT_EQ(g.m_nDragY, rcGrid.top);
    m_chart.Mouse(WM_LBUTTONUP, POINT{0, 0});
    EXPECT_FALSE(g.m_bDragging);
}

// The pixel of the window's screen image at a client point.
COLORREF ScreenPixel(HWND hWnd, POINT pt)
{
    // GetDC borrows a device context that has to go back through ReleaseDC, so the colour is read
    // into a local first.
    HDC hDC = GetDC(hWnd);
    const COLORREF cr = GetPixel(hDC, pt.x, pt.y);
    ReleaseDC(hWnd, hDC);
    return cr;
}

TEST_F(GraphZoom, LosingTheMouseMidDragEndsItWithoutZooming)
{
    BaseGrph& g = m_chart.Graph();
    // Paints what is still pending, so that crBefore is taken from the drawn chart and not from an
    // unpainted window.
    UpdateWindow(m_chart.Handle());
    const POINT from = m_chart.PixelOf(2.5, 80.0);
    const POINT to = m_chart.PixelOf(8.5, 20.0);
    // The middle of the box's upper edge: Y 80 lies above Y 20 on the screen, so from.y is the top
    // of the band.
    const POINT onBand = {(from.x + to.x) / 2, from.y};
    const COLORREF crBefore = ScreenPixel(m_chart.Handle(), onBand);
    // The chart loses the mouse in two ways: by a cancel message, and by another window taking the
    // capture, of which Windows tells the old owner.
    for (int nWay = 0; nWay < 2; ++nWay) {
        SCOPED_TRACE(nWay == 0 ? "cancel mode" : "capture taken");
        m_chart.Sink().Clear();
        m_chart.Drag(from, to, false);
        ASSERT_TRUE(g.m_bDragging);
        EXPECT_NE(ScreenPixel(m_chart.Handle(), onBand), crBefore) << "the band is drawn inverted";
        if (nWay == 0)
            SendMessageA(m_chart.Handle(), WM_CANCELMODE, 0, 0);
        else
            SetCapture(m_chart.Sink().Window());
        EXPECT_FALSE(g.m_bDragging);
        // In the second way the capture now belongs to the sink's window, so the check is only
        // that the chart no longer has it.
        EXPECT_NE(GetCapture(), m_chart.Handle());
        EXPECT_EQ(ScreenPixel(m_chart.Handle(), onBand), crBefore) << "the band is removed";
        ReleaseCapture();
        // The button comes up after the drag has already ended; this late release must not be
        // taken for the end of a box.
        m_chart.Mouse(WM_LBUTTONUP, to);
        EXPECT_TRUE(m_chart.Codes().empty());
        EXPECT_EQ(m_chart.Get(OVP_nZOOMED), 0);
        EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 0);
    }
}

TEST_F(GraphZoom, AnXOnlyBoxSpansTheGridHeightAndKeepsTheYRange)
{
    m_chart.Set(OVP_nZOOMSTYLE, OVZOOM_HORIZONTAL);
    BaseGrph& g = m_chart.Graph();
    const RECT rcGrid = OvGridInPixels(g);
    m_chart.Drag(m_chart.PixelOf(2.6, 60.0), m_chart.PixelOf(6.4, 40.0), false);
    // The mouse went from Y 60 to Y 40, yet both ends of the band are replaced by the grid's
    // edges. The lower one is bottom itself, not the bottom - 1 of a band held inside the grid.
    EXPECT_EQ(g.m_nDragStartY, rcGrid.top);
    EXPECT_EQ(g.m_nDragY, rcGrid.bottom);
    m_chart.Mouse(WM_LBUTTONUP, m_chart.PixelOf(6.4, 40.0));
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 4);
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 3);
    // These come from the axis and not from pixels, so they are compared as exact values.
    EXPECT_DOUBLE_EQ(m_chart.GetDouble(OVP_dZOOMMINY), 0.0);
    EXPECT_DOUBLE_EQ(m_chart.GetDouble(OVP_dZOOMMAXY), 100.0);
}

TEST_F(GraphZoom, AZoomOverAScrolledPageCountsOverTheWholeData)
{
    m_chart.Data(1, Ramp(30));
    m_chart.Set(OVP_nPOINTSTOVIEW, 10);
    m_chart.Set(OVP_nFIRSTPOINT, 11);
    m_chart.Build();
    // Points 2 to 7 of the page showing points 11 to 20.
    m_chart.Drag(m_chart.PixelOf(11.6, 90.0), m_chart.PixelOf(17.4, 5.0));
    // PixelOf takes points counted over the whole data: 11.6 to 17.4 holds 12 to 17, six points.
    // The first is the page's second point, 11 + 2 - 1 = 12.
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 6);
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 12);
    m_chart.Command(OVCMD_UNDOZOOM);
    // Undo goes back to the scrolled page that was set before the zoom, not to the whole data.
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 10);
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 11);
}

// Horizontal bars run the points down the grid and the values across it.
TEST_F(GraphZoom, HorizontalBarsZoomThePointsDownTheGrid)
{
    m_chart.Set(OVP_nALLOWHORZBAR, 1);
    m_chart.Set(OVP_nPLOTTINGMETHOD, 18);
    m_chart.Build();
    // The rest of the test means nothing in the upright layout, so it stops here if the switch or
    // the plotting method did not take effect.
    ASSERT_TRUE(m_chart.Graph().m_bHorzBarLayout);
    // PixelOf still takes the point first and the value second, although the points now run down
    // the screen.
    m_chart.Drag(m_chart.PixelOf(1.6, 20.0), m_chart.PixelOf(4.4, 80.0));
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_ZOOMED});
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 3) << "points 2 to 4";
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 2);
    EXPECT_NEAR(m_chart.GetDouble(OVP_dZOOMMINY), 20.0, 0.6);
    EXPECT_NEAR(m_chart.GetDouble(OVP_dZOOMMAXY), 80.0, 0.6);

    // Style 1 zooms the points only: the band spans the grid's width.
    m_chart.Command(OVCMD_UNDOZOOM);
    m_chart.Set(OVP_nZOOMSTYLE, OVZOOM_HORIZONTAL);
    const RECT rcGrid = OvGridInPixels(m_chart.Graph());
    m_chart.Drag(m_chart.PixelOf(1.6, 40.0), m_chart.PixelOf(4.4, 60.0), false);
    // The name OVZOOM_HORIZONTAL stands for the direction of the points, not of the screen: here
    // it is the left and right ends that are replaced by the grid's edges.
    EXPECT_EQ(m_chart.Graph().m_nDragStartX, rcGrid.left);
    EXPECT_EQ(m_chart.Graph().m_nDragX, rcGrid.right);
    m_chart.Mouse(WM_LBUTTONUP, m_chart.PixelOf(4.4, 60.0));
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 3);
}

TEST_F(GraphZoom, AReportedBoxOnAScrolledPageCountsOverTheWholeData)
{
    m_chart.Data(1, Ramp(30));
    m_chart.Set(OVP_nPOINTSTOVIEW, 10);
    m_chart.Set(OVP_nFIRSTPOINT, 11);
    m_chart.Set(OVP_nDRAGMODE, OVDRAG_BOX);
    m_chart.Build();
    m_chart.Drag(m_chart.PixelOf(11.6, 90.0), m_chart.PixelOf(17.4, 5.0));
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_ZOOMED});
    EXPECT_EQ(m_chart.Get(OVP_nZOOMED), 1);
    // A reported box keeps its fractions of a point, where a zoom would take the whole points 12
    // to 17.
    EXPECT_NEAR(m_chart.GetDouble(OVP_dZOOMMINX), 11.6, 0.05);
    EXPECT_NEAR(m_chart.GetDouble(OVP_dZOOMMAXX), 17.4, 0.05);
    EXPECT_EQ(m_chart.Get(OVP_nPOINTSTOVIEW), 10) << "only reported";
    EXPECT_EQ(m_chart.Get(OVP_nFIRSTPOINT), 11);
}

// Drag modes 1 and 2 report the box in plain values; nothing is re-rendered.
TEST(ReportedBoxes, BoxAndLineModesOnlyRecordTheBox)
{
    ClickChart chart(OVOT_SGRAPH);
    chart.Data(1, {20, 40, 60, 80});
    chart.Set(OVP_nZOOMSTYLE, OVZOOM_BOTH);
    chart.Set(OVP_nYSCALETYPE, 2);
    chart.SetDouble(OVP_dMANUALMINY, 1.0);
    chart.Build();
    BaseGrph& g = chart.Graph();
    // Without its renderer the scientific graph's axes are given by hand:
    // X 0..5 over the grid, Y logarithmic 1..100.
    g.m_rcGrid = RECT{1000, 1000, 4000, 4000};
    g.m_rcAxis[0] = CRect(1000, 1000, 4000, 4000);
    g.m_dMinX = 0.0;
    // The scales are image units for each axis unit: 3000 / 5 = 600 for X, and 3000 / 2 = 1500 for
    // each power of ten of Y. The Y limits 0 and 2 are the logarithms of 1 and 100.
    g.m_dXScale = 600.0;
    g.m_dMinY[0] = 0.0;
    g.m_dMaxY[0] = 2.0;
    g.m_dYScale[0] = 1500.0;
    g.m_bYLog[0] = TRUE;
    // Image Y grows downward from the grid's top: X 1 is 1000 + 600 and Y 10 is 4000 - 1500. The
    // second point is 1000 + 4 * 600 and 4000 - 0.5 * 1500.
    const POINT ptHigh = ClickChart::PixelAtImage(1600, 2500);   // X 1, Y 10^1
    const POINT ptLow = ClickChart::PixelAtImage(3400, 3250);    // X 4, Y 10^0.5
    for (int nMode : {OVDRAG_BOX, OVDRAG_LINE}) {
        SCOPED_TRACE(nMode);
        g.m_nDragMode = nMode;
        // The box mode leaves the mark set; it is cleared so that the line mode's result is its
        // own.
        g.m_bZoomed = FALSE;
        chart.Sink().Clear();
        chart.Drag(ptHigh, ptLow);
        EXPECT_EQ(chart.Codes(), std::vector<WORD>{OVN_ZOOMED});
        EXPECT_EQ(g.m_bZoomed, nMode == OVDRAG_BOX) << "only the box mode marks a zoom";
        EXPECT_EQ(chart.Count(OVN_CUSTOMSAPPLIED), 0u) << "nothing is re-rendered";
        EXPECT_EQ(chart.Get(OVP_nVIEWCHANGED), 0);
        if (nMode == OVDRAG_BOX) {
            EXPECT_NEAR(g.m_dZoomMinX, 1.0, 0.02);
            EXPECT_NEAR(g.m_dZoomMaxX, 4.0, 0.02);
            EXPECT_NEAR(g.m_dZoomMinY[0], std::pow(10.0, 0.5), 0.03) << "a plain value, not its logarithm";
            EXPECT_NEAR(g.m_dZoomMaxY[0], 10.0, 0.1);
        } else {
            // The line's end gives the minima, its start the maxima.
            EXPECT_NEAR(g.m_dZoomMinX, 4.0, 0.02);
            // A line keeps its direction, so the X minimum is above the maximum here. The Y values
            // look sorted only because this line starts at the higher end.
            EXPECT_NEAR(g.m_dZoomMaxX, 1.0, 0.02);
            EXPECT_NEAR(g.m_dZoomMinY[0], std::pow(10.0, 0.5), 0.03);
            EXPECT_NEAR(g.m_dZoomMaxY[0], 10.0, 0.1);
        }
    }
    // In drag mode 0 the logarithms are kept, as the axis holds its range.
    g.m_nDragMode = OVDRAG_ZOOM;
    g.m_bZoomed = FALSE;
    chart.Drag(ptHigh, ptLow);
    EXPECT_TRUE(g.m_bZoomed);
    // 0.5 and 1.0 are the logarithms of the 3.16 and 10 that the other two modes report for the
    // same drag.
    EXPECT_NEAR(g.m_dZoomMinY[0], 0.5, 0.01);
    EXPECT_NEAR(g.m_dZoomMaxY[0], 1.0, 0.01);
    EXPECT_NEAR(g.m_dZoomMinX, 1.0, 0.02);
    EXPECT_NEAR(g.m_dZoomMaxX, 4.0, 0.02);
}

// A box over two stacked axes gives each its share of the box and its part
// of the range: the upper from its minimum to the box top, the lower from the
// box bottom to its maximum.
TEST(StackedZoom, EachAxisGetsItsShareOfTheBox)
{
    ClickChart chart(OVOT_GRAPH);
    chart.Data(2, {10, 20, 30, 40, 50, 60, 50, 40, 30, 20});
    // One subset on each axis makes the two stacked axes that the assertion after Build requires.
    const int aPerAxis[] = {1, 1};
    OVvset(chart.Handle(), OVP_naSUBSETSPERAXIS, aPerAxis, 2);
    chart.Set(OVP_nWORKINGAXIS, 1);
    chart.Set(OVP_nYRANGEMODE, 3);
    chart.SetDouble(OVP_dMANUALMINY, 0.0);
    chart.SetDouble(OVP_dMANUALMAXY, 100.0);
    chart.Set(OVP_nZOOMSTYLE, OVZOOM_VERTICAL);
    chart.Build();
    BaseGrph& g = chart.Graph();
    ASSERT_EQ(g.m_aVisibleAxes.GetSize(), 2);
    const CRect rcTop = g.m_rcAxis[0], rcBottom = g.m_rcAxis[1];
    // On ranges of 0 to 100, half way down the upper axis is 50, and a quarter down the lower one
    // is 75.
    const int yTop = rcTop.top + rcTop.Height() / 2, yBottom = rcBottom.top + rcBottom.Height() / 4;
    const POINT from = ClickChart::PixelAtImage(g.m_rcGrid.left + 400, yTop);
    const POINT to = ClickChart::PixelAtImage(g.m_rcGrid.left + 2000, yBottom);
    chart.Drag(from, to);
    ASSERT_TRUE(g.m_bZoomed);
    ASSERT_EQ(g.m_aZoomAxes.GetSize(), 2);
    EXPECT_EQ(g.m_aZoomAxes.GetAt(0), 0u);
    EXPECT_EQ(g.m_aZoomAxes.GetAt(1), 1u);
    EXPECT_EQ(chart.Get(OVP_nZOOMTOPAXIS), 0);
    EXPECT_EQ(chart.Get(OVP_nZOOMBOTTOMAXIS), 1);
    const float fTop = g.m_aZoomAxisProportions.GetAt(0), fBottom = g.m_aZoomAxisProportions.GetAt(1);
    // Each share is the part of the box's height that lies in that axis. With touching axes of
    // equal height H the box is H/2 + H/4 high, so the shares are 2/3 and 1/3.
    EXPECT_NEAR(fTop, (double)(rcTop.bottom - yTop) / (yBottom - yTop), 0.02);
    EXPECT_NEAR(fBottom, (double)(yBottom - rcBottom.top) / (yBottom - yTop), 0.02);
    EXPECT_DOUBLE_EQ(g.m_dZoomMinY[0], 0.0) << "the upper axis from its minimum";
    EXPECT_NEAR(g.m_dZoomMaxY[0], 50.0, 1.0);
    EXPECT_NEAR(g.m_dZoomMinY[1], 75.0, 1.0);
    EXPECT_DOUBLE_EQ(g.m_dZoomMaxY[1], 100.0) << "the lower axis to its maximum";
}

TEST(ScientificZoom, ABoxZoomsToItsDataRangeAndUndoZoomTakesTheApplyPath)
{
    ClickChart chart(OVOT_SGRAPH);
    chart.Data(1, {20, 40, 60, 80});
    chart.Set(OVP_nZOOMSTYLE, OVZOOM_BOTH);
    chart.Build();
    BaseGrph& g = chart.Graph();
    g.m_rcGrid = RECT{1000, 1000, 4000, 4000};
    g.m_rcAxis[0] = CRect(1000, 1000, 4000, 4000);
    g.m_dMinX = 1.0;
    // 1000 image units for each X give 1 to 4 over the grid, and 30 for each Y give 0 to 100.
    g.m_dXScale = 1000.0;
    g.m_dMinY[0] = 0.0;
    g.m_dYScale[0] = 30.0;
    // X runs from 1 + 500 / 1000 = 1.5 to 1 + 2000 / 1000 = 3; Y runs from (4000 - 3400) / 30 = 20
    // to (4000 - 1600) / 30 = 80.
    chart.Drag(ClickChart::PixelAtImage(1500, 1600), ClickChart::PixelAtImage(3000, 3400));
    EXPECT_EQ(chart.Codes(), std::vector<WORD>{OVN_ZOOMED});
    EXPECT_EQ(chart.Get(OVP_nZOOMED), 1);
    EXPECT_NEAR(chart.GetDouble(OVP_dZOOMMINX), 1.5, 0.01);
    EXPECT_NEAR(chart.GetDouble(OVP_dZOOMMAXX), 3.0, 0.01);
    EXPECT_NEAR(chart.GetDouble(OVP_dZOOMMINY), 20.0, 0.3);
    EXPECT_NEAR(chart.GetDouble(OVP_dZOOMMAXY), 80.0, 0.3);
    EXPECT_EQ(chart.Get(OVP_nVIEWCHANGED), 1);
    EXPECT_EQ(chart.Get(OVP_nUSEUSERSETTINGS), 0);

    chart.Sink().Clear();
    chart.Command(OVCMD_UNDOZOOM);
    EXPECT_EQ(chart.Get(OVP_nZOOMED), 0);
    // GraphZoom's undo leaves this flag at 0; here undoing sets it to 1.
    EXPECT_EQ(chart.Get(OVP_nUSEUSERSETTINGS), 1) << "the scientific graph applies the user copies";
    const std::vector<WORD> codes = chart.Codes();
    EXPECT_EQ(codes, std::vector<WORD>{OVN_UNZOOMED});
    // Looks at the end of the sink's list: no other command from the chart may follow
    // OVN_UNZOOMED.
    EXPECT_EQ(chart.Sink().Commands(ClickChart::kId).back().wCode, OVN_UNZOOMED) << "after the rebuild";
}

} // namespace

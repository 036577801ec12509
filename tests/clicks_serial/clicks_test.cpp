// Clicks on a graph: the spot under the mouse in the last-hot-spot record
// (data point, grid, table cell, legend entry, point label, annotation), the
// grid click in data units, the data cursor moved to a clicked point, and the
// notification the parent receives.
#include "clickchart.h"
#include "support/menuprobe.h"

namespace {

const float kTwoSubsets[] = {10, 50, 30, 70, 40, 20, 60, 35, 80, 55};

class GraphClicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_chart.Data(2, std::vector<float>(std::begin(kTwoSubsets), std::end(kTwoSubsets)));
        OVvset(m_chart.Handle(), OVP_szaSUBSETLABELS, "Alpha\tBeta\t", 2);
        OVvset(m_chart.Handle(), OVP_szaPOINTLABELS, "P1\tP2\tP3\tP4\tP5\t", 5);
        for (DWORD nId : {OVP_nDATAHOTSPOTS, OVP_nGRAPHHOTSPOT, OVP_nSUBSETHOTSPOTS, OVP_nPOINTHOTSPOTS})
            m_chart.Set(nId, 1);
    }
    ClickChart m_chart{OVOT_GRAPH};
};

TEST_F(GraphClicks, ADataPointOnTheGridIsReportedAsThePoint)
{
    m_chart.Build();
    struct Case { int nSubset, nPoint; };
    for (const Case& c : {Case{0, 0}, Case{0, 3}, Case{1, 2}, Case{1, 4}}) {
        SCOPED_TRACE(c.nSubset * 10 + c.nPoint);
        m_chart.Sink().Clear();
        m_chart.Click(m_chart.PixelOf(c.nPoint + 1, kTwoSubsets[c.nSubset * 5 + c.nPoint]));
        const HOTSPOT spot = m_chart.LastSpot();
        EXPECT_EQ(spot.nType, OVSPOT_DATAPOINT);
        EXPECT_EQ(spot.nIndex1, c.nSubset);
        EXPECT_EQ(spot.nIndex2, c.nPoint);
        EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_CLICK});
    }
}

TEST_F(GraphClicks, AGridClickIsReadInDataUnitsOfItsAxes)
{
    struct Case {
        const char* pszWhy;
        DWORD nProperty;   // 0: none
        LONG nValue;
    };
    const Case kCases[] = {
        {"linear", 0, 0},
        {"logarithmic Y", OVP_nYSCALETYPE, 2},
        {"horizontal bars: X down the grid", OVP_nPLOTTINGMETHOD, 18},
    };
    m_chart.Set(OVP_nDATAHOTSPOTS, 0);
    m_chart.Set(OVP_nALLOWHORZBAR, 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        if (c.nProperty)
            m_chart.Set(c.nProperty, c.nValue);
        if (c.nProperty == OVP_nYSCALETYPE)
            m_chart.SetDouble(OVP_dMANUALMINY, 1.0);
        m_chart.Build();
        m_chart.Click(m_chart.PixelOf(2.5, 45.0));
        ASSERT_EQ(m_chart.LastSpot().nType, OVSPOT_GRAPH);
        const GRAPHCLICK click = m_chart.LastClick();
        EXPECT_EQ(click.nAxis, 0);
        // A pixel is at most about 0.02 points and 0.4 Y units here.
        EXPECT_NEAR(click.dX, 2.5, 0.05);
        EXPECT_NEAR(click.dY, 45.0, 0.6);
        if (c.nProperty)
            m_chart.Set(c.nProperty, c.nProperty == OVP_nPLOTTINGMETHOD ? OVPLOT_LINE : 0);
    }
}

TEST_F(GraphClicks, AGridClickGivesScaledValuesUnscaled)
{
    m_chart.Set(OVP_nDATAHOTSPOTS, 0);
    std::vector<float> big(std::begin(kTwoSubsets), std::end(kTwoSubsets));
    for (float& f : big)
        f *= 1.0e6f;
    m_chart.Data(2, big);
    m_chart.Set(OVP_nYRANGEMODE, 0);
    m_chart.Build();
    const LONG nExponent = m_chart.Get(OVP_nACTIVEYEXPONENT);
    ASSERT_GT(nExponent, 0);
    m_chart.Click(m_chart.PixelOf(3.0, 4.0e7 / std::pow(10.0, nExponent)));
    const GRAPHCLICK click = m_chart.LastClick();
    EXPECT_NEAR(click.dX, 3.0, 0.05);
    EXPECT_NEAR(click.dY / 4.0e7, 1.0, 0.02);
}

TEST_F(GraphClicks, AGridClickOnAScrolledPageCountsThePointsOverTheWholeData)
{
    m_chart.Set(OVP_nDATAHOTSPOTS, 0);
    m_chart.Set(OVP_nPOINTSTOVIEW, 3);
    m_chart.Set(OVP_nFIRSTPOINT, 3);
    m_chart.Build();
    ASSERT_EQ(m_chart.Graph().m_paPointsToGraph->GetAt(0), 2u);
    m_chart.Click(m_chart.PixelOf(4.0 + 0.25, 50.0));
    EXPECT_NEAR(m_chart.LastClick().dX, 4.25, 0.05) << "the second point of the page";
}

TEST_F(GraphClicks, LegendEntriesAndPointLabelsAreTheirSubsetsAndPoints)
{
    m_chart.Build();
    BaseGrph& g = m_chart.Graph();
    for (int s : {0, 1}) {
        const RECT rc = SpotOf(g.m_aSubsetHotSpots, OVSPOT_SUBSET, s);
        ASSERT_FALSE(IsRectEmpty(&rc)) << "legend entry " << s;
        m_chart.Sink().Clear();
        m_chart.Click(ClickChart::CentreOf(rc));
        EXPECT_EQ(m_chart.LastSpot().nType, OVSPOT_SUBSET);
        EXPECT_EQ(m_chart.LastSpot().nIndex1, s);
        EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_CLICK});
    }
    for (int p : {0, 2, 4}) {
        const RECT rc = SpotOf(g.m_aPointHotSpots, OVSPOT_POINT, p);
        ASSERT_FALSE(IsRectEmpty(&rc)) << "point label " << p;
        m_chart.Click(ClickChart::CentreOf(rc));
        EXPECT_EQ(m_chart.LastSpot().nType, OVSPOT_POINT);
        EXPECT_EQ(m_chart.LastSpot().nIndex1, p);
    }
}

TEST_F(GraphClicks, AnAnnotationSpotGivesWayToASubsetSpotUnderIt)
{
    m_chart.Build();
    BaseGrph& g = m_chart.Graph();
    const RECT rcGrid = g.m_rcGrid;
    const RECT rcNote = {rcGrid.left + 100, rcGrid.top + 100, rcGrid.left + 600, rcGrid.top + 400};
    g.m_aHotSpots.Add(HOTSPOT{rcNote, OVSPOT_ANNOTATION, 4, 0});
    m_chart.Click(ClickChart::CentreOf(rcNote));
    EXPECT_EQ(m_chart.LastSpot().nType, OVSPOT_ANNOTATION);
    EXPECT_EQ(m_chart.LastSpot().nIndex1, 4);

    g.m_aSubsetHotSpots.Add(HOTSPOT{rcNote, OVSPOT_SUBSET, 1, 0});
    m_chart.Click(ClickChart::CentreOf(rcNote));
    EXPECT_EQ(m_chart.LastSpot().nType, OVSPOT_SUBSET);
    EXPECT_EQ(m_chart.LastSpot().nIndex1, 1);
}

TEST_F(GraphClicks, NothingUnderTheMouseLeavesNoSpot)
{
    m_chart.Set(OVP_nGRAPHHOTSPOT, 0);
    m_chart.Set(OVP_nDATAHOTSPOTS, 0);
    m_chart.Build();
    m_chart.Click(ClickChart::PixelAtImage(2500, 2000));
    EXPECT_EQ(m_chart.LastSpot().nType, OVSPOT_NONE);
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_CLICK});
}

TEST_F(GraphClicks, AClickedDataPointTakesTheDataCursor)
{
    m_chart.Set(OVP_nMOUSECURSORCONTROL, 1);
    m_chart.Set(OVP_nCURSORMODE, 3);
    m_chart.Set(OVP_nPOINTSTOVIEW, 3);
    m_chart.Set(OVP_nFIRSTPOINT, 2);
    m_chart.Build();
    BaseGrph& g = m_chart.Graph();
    // Point 3 (index 2) of subset 1 is the second point of the page.
    m_chart.Click(m_chart.PixelOf(3.0, kTwoSubsets[7]));
    ASSERT_EQ(m_chart.LastSpot().nType, OVSPOT_DATAPOINT);
    EXPECT_EQ(g.m_nCursorSubsetPos, 1);
    EXPECT_EQ(g.m_nCursorPointPos, 2) << "the graph's cursor counts over the whole data";

    // Other spots leave the cursor alone; so does a withheld interface.
    m_chart.Click(ClickChart::CentreOf(SpotOf(g.m_aSubsetHotSpots, OVSPOT_SUBSET, 0)));
    EXPECT_EQ(g.m_nCursorSubsetPos, 1);
    m_chart.Set(OVP_nALLOWUSERINTERFACE, 0);
    m_chart.Click(m_chart.PixelOf(2.0, kTwoSubsets[1]));
    EXPECT_EQ(g.m_nCursorPointPos, 2);
}

TEST(ScientificClicks, TheCursorTakesThePositionOfTheClickedPoint)
{
    ClickChart chart(OVOT_SGRAPH);
    chart.Data(1, {20, 40, 60, 80});
    chart.Set(OVP_nDATAHOTSPOTS, 1);
    chart.Set(OVP_nMOUSECURSORCONTROL, 1);
    chart.Build();
    BaseGrph& g = chart.Graph();
    // Without its renderer the hot spots are placed by hand.
    g.m_aHotSpots.Add(HOTSPOT{RECT{1000, 1000, 1200, 1200}, OVSPOT_DATAPOINT, 0, 3});
    chart.Click(ClickChart::PixelAtImage(1100, 1100));
    EXPECT_EQ(chart.LastSpot().nIndex2, 3);
    EXPECT_EQ(g.m_nCursorPointPos, 3);
    EXPECT_EQ(g.m_nCursorSubsetPos, 0);
}

// With the coordinate tip on, a double click shows the coordinate text of
// the point under the mouse (the values of a data point there) and the
// parent hears nothing of it.
TEST_F(GraphClicks, ADoubleClickShowsTheValuesOfTheDataPointInTheTip)
{
    m_chart.Set(OVP_nCOORDINATETIP, 1);
    m_chart.Set(OVP_nCURSORPROMPT, OVPROMPT_Y);
    m_chart.Set(OVP_nPRECISION, 1);
    m_chart.Build();
    char szFormatted[40] = {};
    ASSERT_TRUE(m_chart.Graph().FormatCursorPosition(m_chart.PixelOf(3.0, kTwoSubsets[7]), szFormatted,
                                                      sizeof szFormatted));
    EXPECT_STREQ(szFormatted, "35.0");
    MenuProbe probe;
    m_chart.Mouse(WM_LBUTTONDBLCLK, m_chart.PixelOf(3.0, kTwoSubsets[7]), MK_LBUTTON);
    ASSERT_TRUE(probe.Seen());
    ASSERT_EQ(probe.Items().size(), 1u);
    EXPECT_EQ(probe.Items()[0].ownerText, "35.0");
    EXPECT_EQ(m_chart.Count(OVN_DOUBLECLICK), 0u);
}

// The table: rows are the tabled subsets, columns the shown points; a click
// beside the cells counts as the nearest one.
class TableClicks : public GraphClicks {
protected:
    void SetUp() override
    {
        GraphClicks::SetUp();
        m_chart.Set(OVP_nGRAPHORTABLE, OVDISP_GRAPHWITHTABLE);
        m_chart.Set(OVP_nTABLEHOTSPOT, 1);
        m_chart.Build();
        BaseGrph& g = m_chart.Graph();
        ASSERT_EQ(g.m_aTableRowSubsets.GetSize(), 2);
        m_fPitch = (float)(g.m_dXMajorTick / 100.0 * g.m_dXScale);
        m_fHeight = (float)g.m_nTableTextHeight;
    }
    // The image point of a cell's middle.
    POINT CellMiddle(double dRow, double dColumn) const
    {
        const BaseGrph& g = m_chart.Graph();
        return POINT{(int)(g.m_rcTable.left + m_fPitch / 2 + (dColumn + 0.5) * m_fPitch),
                     (int)(g.m_rcTable.top + m_fHeight / 3.5 + (dRow + 0.5) * m_fHeight)};
    }
    HOTSPOT HitAt(POINT ptImage)
    {
        const POINT pt = ClickChart::PixelAtImage(ptImage.x, ptImage.y);
        m_chart.Graph().m_LastHotSpot.nType = OVSPOT_NONE;
        m_chart.Graph().HitTest(pt.x, pt.y);
        return m_chart.LastSpot();
    }
    float m_fPitch = 0, m_fHeight = 0;
};

TEST_F(TableClicks, ACellGivesItsRowsSubsetAndItsColumnsPoint)
{
    const BaseGrph& g = m_chart.Graph();
    struct Case { POINT pt; int nSubset, nPoint; };
    const RECT& rc = g.m_rcTable;
    const Case kCases[] = {
        {CellMiddle(0, 0), 0, 0}, {CellMiddle(1, 3), 1, 3}, {CellMiddle(0, 4), 0, 4},
        // Above the first row and left of the first column: the first cell.
        {POINT{rc.left + 20, rc.top + 20}, 0, 0},
        // Below the last row and right of the last column: the last cell.
        {POINT{rc.right - 20, rc.bottom - 20}, 1, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        ASSERT_TRUE(PtInRect(&g.m_rcTable, c.pt));
        const HOTSPOT spot = HitAt(c.pt);
        EXPECT_EQ(spot.nType, OVSPOT_TABLE);
        EXPECT_EQ(spot.nIndex1, c.nSubset);
        EXPECT_EQ(spot.nIndex2, c.nPoint);
    }
    // Clicked for real, the parent hears of it.
    m_chart.Sink().Clear();
    const POINT ptCell = CellMiddle(1, 2);
    m_chart.Click(ClickChart::PixelAtImage(ptCell.x, ptCell.y));
    EXPECT_EQ(m_chart.LastSpot().nIndex1, 1);
    EXPECT_EQ(m_chart.LastSpot().nIndex2, 2);
    EXPECT_EQ(m_chart.Codes(), std::vector<WORD>{OVN_CLICK});
}

TEST_F(TableClicks, LabelStepsCountColumnsInSteps)
{
    BaseGrph& g = m_chart.Graph();
    const POINT pt = CellMiddle(0, 1);
    g.m_dXMajorTick = 300.0;   // a column every third point
    const HOTSPOT spot = HitAt(pt);
    EXPECT_EQ(spot.nType, OVSPOT_TABLE);
    // The pitch grew with the tick: the point is column 0 now.
    const float fPitch = (float)(3.0 * g.m_dXScale);
    const int nColumn = (int)std::floor(((pt.x - g.m_rcTable.left) - fPitch / 2) / fPitch);
    EXPECT_EQ(spot.nIndex2, 3 * std::max(nColumn, 0) + 3 - 1);
}

TEST_F(TableClicks, ATableWithoutRowsOrColumnsLeavesTheRecord)
{
    BaseGrph& g = m_chart.Graph();
    const POINT pt = CellMiddle(0, 0);
    g.m_aTableRowSubsets.RemoveAll();
    EXPECT_EQ(HitAt(pt).nType, OVSPOT_NONE);
    m_chart.Build();
    // A pitch that is not a number counts as the first column.
    g.m_dXMajorTick = std::nan("");
    const HOTSPOT spot = HitAt(pt);
    EXPECT_EQ(spot.nType, OVSPOT_TABLE);
    EXPECT_EQ(spot.nIndex2, 0);
}

// Without the X axis the top X axis is read; a position without left subsets
// is read on its right axis; each with its own exponent in effect.
TEST(ScientificClicks, TheTopXAxisAndARightAxisAreReadWhenTheyAreTheOnesDrawn)
{
    ClickChart chart(OVOT_SGRAPH);
    chart.Data(1, {20, 40, 60, 80});
    chart.Build();
    BaseGrph& g = chart.Graph();
    g.m_rcGrid = RECT{1000, 1000, 4000, 4000};
    g.m_rcAxis[0] = CRect(1000, 1000, 4000, 4000);
    g.m_aHotSpots.RemoveAll();
    g.m_aHotSpots.Add(HOTSPOT{g.m_rcGrid, OVSPOT_GRAPH, 0, 0});
    g.m_bXAxisShown = FALSE;
    g.m_dMinTopX = 10.0;
    g.m_dTopXScale = 100.0;
    g.m_bTopXLog = FALSE;
    g.m_nActiveTopXExponent = 1;
    g.m_bVisibleAxisHasLeft[0] = FALSE;
    g.m_dMinRightY[0] = 5.0;
    g.m_dRightYScale[0] = 10.0;
    g.m_bRightYLog[0] = FALSE;
    g.m_nActiveRightYExponent[0] = 2;
    const POINT pt = ClickChart::PixelAtImage(1250, 3000);
    const POINT ptImage = g.ClientToImage(pt);
    g.HitTest(pt.x, pt.y);
    ASSERT_EQ(chart.LastSpot().nType, OVSPOT_GRAPH);
    EXPECT_DOUBLE_EQ(chart.LastClick().dX, (10.0 + (ptImage.x - 1000) / 100.0) * 10.0);
    EXPECT_DOUBLE_EQ(chart.LastClick().dY, (5.0 + (4000 - ptImage.y) / 10.0) * 100.0);
}

// The polar graph's grid click: angle and radius, or the Smith chart's
// resistance and reactance, from the polar rectangle's centre.
TEST(PolarClicks, TheGridIsReadAsAnglesAndRadiiOrAsImpedance)
{
    ClickChart chart(OVOT_PGRAPH);
    chart.Build();
    BaseGrph& g = chart.Graph();
    g.m_rcPolar = CRect(1000, 1000, 3000, 3000);
    g.m_dXScale = 1000.0;
    g.m_dYScale[0] = 1000.0;
    g.m_aHotSpots.RemoveAll();
    g.m_aHotSpots.Add(HOTSPOT{RECT{1000, 1000, 3000, 3000}, OVSPOT_GRAPH, 0, 0});
    // Image (2500, 1500): dx 500, dy 500 from the centre (2000, 2000).
    const POINT pt = ClickChart::PixelAtImage(2500, 1500);
    const POINT ptImage = g.ClientToImage(pt);
    const double dx = ptImage.x - 2000.0, dy = 2000.0 - ptImage.y;
    struct Case { BOOL bSmith; double dX, dY; };
    const double u = dx / 1000.0, v = dy / 1000.0, d = (1 - u) * (1 - u) + v * v;
    const Case kCases[] = {
        {FALSE, std::atan2(dy, dx) * 57.29578, std::sqrt(u * u + v * v)},
        {TRUE, (1 - u * u - v * v) / d, 2 * v / d},
    };
    for (const Case& c : kCases) {
        g.m_bSmithChart = c.bSmith;
        g.HitTest(pt.x, pt.y);
        EXPECT_EQ(chart.LastSpot().nType, OVSPOT_GRAPH);
        EXPECT_EQ(chart.LastClick().nAxis, 0);
        EXPECT_NEAR(chart.LastClick().dX, c.dX, 1e-3);
        EXPECT_NEAR(chart.LastClick().dY, c.dY, 1e-3);
    }
    // Below the centre's right the angle runs on past 180 to under 360.
    g.m_bSmithChart = FALSE;
    const POINT ptLow = ClickChart::PixelAtImage(2500, 2500);
    g.HitTest(ptLow.x, ptLow.y);
    EXPECT_GT(chart.LastClick().dX, 270.0);
    EXPECT_LT(chart.LastClick().dX, 360.0);
}

} // namespace

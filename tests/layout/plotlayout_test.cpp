// The plot-area layout: bands, grid rectangle, axis shares, table rectangle
// and scales for a few configurations, and its refit and failure results.
#include <gtest/gtest.h>
#include <cmath>
#include "layoutchart.h"
#include "support/handedpane.h"
#include "engine/plotlayout.h"
#include "interface/globals.h"
#include <string>

namespace {

// The bands and grid of the default graph: one left axis 0..100, the bottom
// X axis with title, labels and ticks, a one-row legend above the grid.
struct Expected {
    // Grid edges in image units, to be compared with m_rcGrid after a layout.
    int nLeft, nTop, nRight, nBottom;
};

// Call this after ComputeLayout: it reads the legend height that the layout has just set, and text
// sizes that change with each Open.
Expected DefaultGrid(BaseGrph& g)
{
    const int TH = g.m_nTextHeight, TW = g.m_nTextWidth;
    // The left 10 widths are title 2, labels 7 and ticks 1. The right side has no ticks and moves
    // in by three tick columns. Below the grid lie title, labels and ticks of one text height
    // each, plus the shadow.
    return {LayoutChart::kPlotLeft + 10 * TW, LayoutChart::kPlotTop + g.m_nLegendHeight,
            LayoutChart::kPlotRight - g.m_nShadowOffsetX - 3 * TW,
            LayoutChart::kPlotBottom - 3 * TH - g.m_nShadowOffsetY};
}

// Checks the X axis length as well, so the scales derived from it rest on the same rectangle as
// the edges.
void ExpectGrid(const BaseGrph& g, const Expected& e)
{
    EXPECT_EQ(g.m_rcGrid.left, e.nLeft);
    EXPECT_EQ(g.m_rcGrid.top, e.nTop);
    EXPECT_EQ(g.m_rcGrid.right, e.nRight);
    EXPECT_EQ(g.m_rcGrid.bottom, e.nBottom);
    EXPECT_EQ(g.m_nXAxisLength, e.nRight - e.nLeft);
}

TEST(PlotLayout, DefaultGraphBandsGridAndScales)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    // Labels as short as "P0" leave the point labels horizontal, which the one-line label row
    // expected below depends on.
    chart.SetPointLabels("P");
    ASSERT_EQ(g.ComputeLayout(), 1);
    const int TH = g.m_nTextHeight, TW = g.m_nTextWidth;
    EXPECT_EQ(g.m_nYTitleWidth, 2 * TW);
    EXPECT_EQ(g.m_nYLabelWidth, 7 * TW);  // "100" and 4 spare characters, no decimals
    EXPECT_EQ(g.m_nYTickWidth, TW);
    EXPECT_EQ(g.m_nRightYTitleWidth + g.m_nRightYLabelWidth + g.m_nRightYTickWidth, 0);
    EXPECT_EQ(g.m_nXTitleHeight, TH);
    EXPECT_EQ(g.m_nXLabelHeight, TH);
    EXPECT_EQ(g.m_nXTickHeight, TH);
    EXPECT_EQ(g.m_nTopXTitleHeight + g.m_nTopXLabelHeight + g.m_nTopXTickHeight, 0);
    EXPECT_EQ(g.m_nLegendHeight, 2 * g.m_nLegendTextHeight);
    EXPECT_EQ(g.m_bVertPointLabels, 0);
    ExpectGrid(g, DefaultGrid(g));

    const RECT& rc = g.m_rcGrid;
    EXPECT_EQ(CRect(g.m_rcAxis[0]), CRect(rc));
    EXPECT_EQ(g.m_nYAxisLength[0], rc.bottom - rc.top);
    // Ten points span 11 units, since the X range runs from 0 to 11 and leaves one unit of margin
    // at either end.
    EXPECT_DOUBLE_EQ(g.m_dXScale, g.m_nXAxisLength / 11.0);
    EXPECT_DOUBLE_EQ(g.m_dYScale[0], g.m_nYAxisLength[0] / 100.0);
    // The axis gets a format of its own from its range; the chart's "%.2f" does not carry over
    // when whole numbers suffice.
    EXPECT_STREQ(g.m_szYLabelFormat[0], "%.0f");
}

TEST(PlotLayout, SwappedAxesMoveTheirBands)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    g.m_bSwapXAxes = 1;
    ASSERT_EQ(g.ComputeLayout(), 1);
    const int TH = g.m_nTextHeight, TW = g.m_nTextWidth;
    Expected e = DefaultGrid(g);
    // The three X bands now sit above the legend, so the top gains 3 text heights and the bottom
    // keeps just the shadow.
    e.nTop = LayoutChart::kPlotTop + 3 * TH + g.m_nLegendHeight;
    e.nBottom = LayoutChart::kPlotBottom - g.m_nShadowOffsetY;
    ExpectGrid(g, e);

    g.m_bSwapXAxes = 0;
    g.m_bSwapYAxes = 1;
    // ComputeLayout narrows m_rcGrid in place. Opening again restores the free plot rectangle;
    // without it the second layout would take its bands from an already reduced grid.
    chart.Open(800, 600);
    ASSERT_EQ(g.ComputeLayout(), 1);
    e = DefaultGrid(g);
    e.nLeft = LayoutChart::kPlotLeft + 3 * TW;  // no tick column on the left now
    e.nRight = LayoutChart::kPlotRight - 10 * TW - g.m_nShadowOffsetX;
    ExpectGrid(g, e);
}

// The mirror image of the default graph: the sole visible axis has its scale on the right, so the
// left edge takes the three-column inset and the right edge the ten columns.
TEST(PlotLayout, SideWithoutTicksMovesInByThreeTickColumns)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    g.m_bAnyLeftAxis = 0;
    g.m_bVisibleAxisHasLeft[0] = 0;
    g.m_bAnyRightAxis = 1;
    g.m_bVisibleAxisHasRight[0] = 1;
    // The right scale has its own minimum, maximum and range; the left fields set by the
    // constructor do not feed it.
    g.m_dMinRightY[0] = 0;
    g.m_dMaxRightY[0] = 100;
    g.m_dRightYRange[0] = 100;
    ASSERT_EQ(g.ComputeLayout(), 1);
    const int TW = g.m_nTextWidth;
    EXPECT_EQ(g.m_nRightYLabelWidth, 7 * TW);
    Expected e = DefaultGrid(g);
    e.nLeft = LayoutChart::kPlotLeft + 3 * TW;
    e.nRight = LayoutChart::kPlotRight - 10 * TW - g.m_nShadowOffsetX;
    ExpectGrid(g, e);
    EXPECT_DOUBLE_EQ(g.m_dRightYScale[0], g.m_nYAxisLength[0] / 100.0);
}

// Calls the axis step alone on a hand-set grid, so that no band widths enter the numbers.
TEST(PlotLayout, AxisSharesOfTheGridHeight)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    g.m_rcGrid = RECT{100, 200, 900, 1201};
    // Rectangles and lengths are indexed by position in the visible list, so axis 3 is found in
    // slot 1.
    FillList(g.m_aVisibleAxes, {0, 3});
    g.m_aActiveAxisProportions.RemoveAll();
    g.m_aActiveAxisProportions.Add(0.3f);
    g.m_aActiveAxisProportions.Add(0.7f);
    OvLayoutAxisRects(g);
    // The grid is 1001 high and each share is cut to whole units: 0.3 gives 300 and 0.7 gives 700,
    // so the stacked axes end at 1200 while the grid ends at 1201.
    EXPECT_EQ(CRect(g.m_rcAxis[0]), CRect(100, 200, 900, 500));
    EXPECT_EQ(CRect(g.m_rcAxis[1]), CRect(100, 500, 900, 1200));  // 1 short of the bottom
    EXPECT_EQ(g.m_nYAxisLength[0], 300);
    EXPECT_EQ(g.m_nYAxisLength[1], 700);

    FillList(g.m_aVisibleAxes, {0});
    g.m_aActiveAxisProportions.RemoveAll();
    g.m_aActiveAxisProportions.Add(1.0f);
    OvLayoutAxisRects(g);
    // A single full share loses nothing to the cut and reaches the grid's bottom.
    EXPECT_EQ(CRect(g.m_rcAxis[0]), CRect(100, 200, 900, 1201));
}

TEST(PlotLayout, LongXTitleFromEighteenCharacters)
{
    struct Case {
        int nChars;
        BOOL bHistogram, bHorzBar;
        BOOL bLong;
    };
    // Seventeen characters are not long and eighteen are. Horizontal bars and histograms do not
    // count the X title, even at eighteen.
    const Case cases[] = {{17, 0, 0, 0}, {18, 0, 0, 1}, {18, 0, 1, 0}, {18, 1, 0, 0}};
    for (const Case& c : cases) {
        LayoutChart chart;
        BaseGrph& g = chart.G();
        g.m_szXAxisLabel = std::string(c.nChars, 'x').c_str();
        g.m_bHistogram = c.bHistogram;
        g.m_bHorzBarLayout = c.bHorzBar;
        OvLayoutLongXTitle(g);
        EXPECT_EQ(g.m_bLongXTitle, c.bLong) << c.nChars << " " << c.bHistogram << c.bHorzBar;
    }
    // A histogram goes by the Y title of the first axis instead, with the same limit of eighteen.
    LayoutChart chart;
    chart->m_bHistogram = 1;
    chart->m_szYAxisLabel[0] = std::string(18, 'y').c_str();
    OvLayoutLongXTitle(chart.G());
    EXPECT_EQ(chart->m_bLongXTitle, 1);
}

TEST(PlotLayout, TableOfConstantComparisonsOnlyIsGraphOnly)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    g.m_nActiveGraphOrTable = 2;
    // All four subsets are constant comparisons and get no table row. With no rows left the layout
    // drops the table and switches the mode from 2 to 0, so the grid must equal that of a plain
    // graph.
    FillList(g.m_aConstantComparisonSubsets, {0, 1, 2, 3});
    ASSERT_EQ(g.ComputeLayout(), 1);
    EXPECT_EQ(g.m_nActiveGraphOrTable, 0);
    EXPECT_EQ(g.m_nTableRows, 0);
    EXPECT_EQ(g.m_nTableHeight, 0);
    ExpectGrid(g, DefaultGrid(g));
}

TEST(PlotLayout, TableOnlyKeepsTheGridTopAndNoYColumns)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    g.m_nActiveGraphOrTable = 1;
    // One of the four subsets is a constant comparison, which leaves 3 rows, enough to keep the
    // table.
    FillList(g.m_aConstantComparisonSubsets, {3});
    ASSERT_EQ(g.ComputeLayout(), 1);
    EXPECT_EQ(g.m_nActiveGraphOrTable, 1);
    EXPECT_EQ(g.m_nTableRows, 3);
    EXPECT_EQ(g.m_nYTitleWidth + g.m_nYLabelWidth + g.m_nYTickWidth, 0);
    // No legend height is taken from the top in this mode, unlike the default grid.
    EXPECT_EQ(g.m_rcGrid.top, LayoutChart::kPlotTop);
    EXPECT_GT(g.m_nTableTextHeight, 0);
    EXPECT_EQ(g.m_nTableHeight, 3 * g.m_nTableTextHeight);
    // One table line separates the grid's top from the table, so the table proper starts below it.
    EXPECT_EQ(g.m_rcTable.top, g.m_rcGrid.top + g.m_nTableTextHeight);
    EXPECT_EQ(g.m_rcTable.bottom, g.m_rcTable.top + g.m_nTableHeight + g.m_nShadowOffsetY);
    EXPECT_EQ(g.m_rcTable.left, g.m_rcGrid.left);
    EXPECT_EQ(g.m_rcTable.right, g.m_rcGrid.right);
    // The label column takes the place of the Y bands. Its width is read after the layout because
    // it depends on the table font chosen there.
    const int nFirstColumn = g.GetWidestSubsetLabel(TRUE, FALSE) + g.m_nTableTextWidth;
    EXPECT_EQ(g.m_rcGrid.left, LayoutChart::kPlotLeft + nFirstColumn);
}

TEST(PlotLayout, GraphWithTableBelowTheGrid)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    g.m_nActiveGraphOrTable = 2;
    // At 28 characters this passes the limit of eighteen, so the long-title arrangement applies.
    g.m_szXAxisLabel = "An X axis title that is long";
    ASSERT_EQ(g.ComputeLayout(), 1);
    const int TH = g.m_nTextHeight, TW = g.m_nTextWidth;
    EXPECT_EQ(g.m_bLongXTitle, 1);
    EXPECT_EQ(g.m_nTableRows, 4);
    EXPECT_EQ(g.m_nTableHeight, 4 * g.m_nTableTextHeight);
    EXPECT_EQ(g.m_rcGrid.top, LayoutChart::kPlotTop + g.m_nLegendHeight);
    // Counting up from the plot's bottom: one text height and a shadow below the table, then the
    // table with its own shadow, then two text heights between table and grid.
    EXPECT_EQ(g.m_rcGrid.bottom, LayoutChart::kPlotBottom - g.m_nTableHeight - 2 * TH -
                                     2 * g.m_nShadowOffsetY - TH);
    const int nFirstColumn = g.GetWidestSubsetLabel(TRUE, FALSE) + g.m_nTableTextWidth;
    // Subset labels of the table and the Y bands of the graph share the strip left of the grid, so
    // the wider of the two decides, not their sum.
    EXPECT_EQ(g.m_rcGrid.left, LayoutChart::kPlotLeft + std::max(nFirstColumn, 10 * TW));
    EXPECT_EQ(g.m_rcTable.top, g.m_rcGrid.bottom + 2 * TH);
    EXPECT_EQ(g.m_rcTable.bottom, g.m_rcTable.top + g.m_nTableHeight + g.m_nShadowOffsetY);
}

TEST(PlotLayout, DecimalsWidenTheLabelColumn)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    // Maximum and range are stored separately and must change together, as the layout does not
    // derive one from the other here.
    g.m_dMaxY[0] = 0.5;
    g.m_dYRange[0] = 0.5;
    ASSERT_EQ(g.ComputeLayout(), 1);
    const int d = g.m_nYDecimals[0];
    ASSERT_GT(d, 0);
    // The widest whole part is the single digit 0, with 4 spare characters and one more per
    // decimal; two decimals would make 7 text widths.
    EXPECT_EQ(g.m_nYLabelWidth, g.m_nTextWidth * (1 + 4) + g.m_nTextWidth * d);
    EXPECT_EQ(g.m_szYLabelFormat[0], "%." + std::to_string(d) + "f");
}

// A result of 0 means that the font step was raised and the caller must open a new rebuild and try
// again.
TEST(PlotLayout, TooTallAsksForSmallerTextsUntilTheSmallest)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    g.m_nActiveFontSize = 0;
    // Text sizes are computed in Open, so the font step must be set before it, and the grid
    // changed after it because Open resets the rectangle.
    chart.Open(800, 600);
    // This leaves 950 units of height for the legend, the X bands and the grid together.
    g.m_rcGrid.top = 4000;
    EXPECT_EQ(g.ComputeLayout(), 0);
    EXPECT_EQ(g.m_nActiveFontSize, 1);

    // At the smallest texts nothing shrinks further: the last layout stands.
    g.m_nActiveFontSize = 5;
    chart.Open(800, 600);
    g.m_rcGrid = RECT{50, 4500, 4950, 4950};
    // Either a layout or a failure is accepted here; what must not come back is 0, which would
    // keep a retrying caller going.
    EXPECT_NE(g.ComputeLayout(), 0);
    EXPECT_EQ(g.m_nActiveFontSize, 5);
}

// The pane is built anew for each test body. Its text is cleared between the blocks, so that a
// message from one chart cannot satisfy or spoil the check of the next.
class PlotLayoutDiagnostics : public ::testing::Test {
protected:
    HandedPane m_pane{DebugPane::InDebugWindow, "layout test pane"};
};

TEST_F(PlotLayoutDiagnostics, AxisWithoutLengthEndsTheLayout)
{
    // Compared as the whole pane text, so a message written twice fails as well as a missing one.
    const char kInvalidData[] = "OVGRAPHS.DLL Object data is invalid or missing.\n";
    {
        LayoutChart chart;
        chart.SetPointLabels("P");
        // A share of 0 gives the axis a length of 0, from which no scale can be formed.
        chart->m_aActiveAxisProportions.SetAt(0, 0.0f);
        EXPECT_EQ(chart->ComputeLayout(), -1);
        EXPECT_EQ(m_pane.Text(), kInvalidData);
    }
    m_pane.Clear();
    {
        LayoutChart chart;  // an X range of no width gives no number of units
        chart.SetPointLabels("P");
        chart->m_dXRange = 0;
        EXPECT_EQ(chart->ComputeLayout(), -1);
        EXPECT_EQ(m_pane.Text(), kInvalidData);
    }
    m_pane.Clear();
    {
        LayoutChart chart;  // a grid turned inside out still has its scales
        chart.SetPointLabels("P");
        // Left and right coincide before the bands are taken off. Taking them off from both sides
        // makes the width negative rather than 0, so dividing by it still gives a finite scale.
        chart->m_rcGrid = RECT{2000, 400, 2000, 4950};
        EXPECT_EQ(chart->ComputeLayout(), 1);
        EXPECT_EQ(m_pane.Text(), "");
    }
    m_pane.Clear();
    {
        LayoutChart chart;
        chart.SetPointLabels("P");
        EXPECT_EQ(chart->ComputeLayout(), 1);
        EXPECT_EQ(m_pane.Text(), "");
    }
}

TEST(PlotLayout, CrowdedPointLabelsTurnVertical)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetData(4, 60);
    chart.SetPointLabels("A long point label ");
    // One more than the 60 points, matching the 0 to 11 range that the constructor sets for 10.
    g.m_dMaxX = g.m_dXRange = 61;
    ASSERT_EQ(g.ComputeLayout(), 1);
    EXPECT_EQ(g.m_bVertPointLabels, 1);
    EXPECT_EQ(g.m_nPointLabelHeight, g.m_nTextHeight);
    // In whole numbers 60 / 11 is 5, and the expected tick is 100 times that.
    EXPECT_DOUBLE_EQ(g.m_dXMajorTick, 500);  // 60 / 11 points per label
    const int nWidest = g.GetWidestPointLabel(FALSE);
    // Turned text runs down the image, so its width must be converted to vertical units. On a 5000
    // x 5000 image shown at 800 x 600, a text 300 units wide covers 48 pixels, which is 400 units
    // of height.
    EXPECT_EQ(g.m_nXLabelHeight, (int)(nWidest * (double)g.m_fAspect));

    // Forced horizontal: the labels shrink instead.
    LayoutChart forced;
    forced.SetData(4, 60);
    forced.SetPointLabels("A long point label ");
    forced->m_dMaxX = forced->m_dXRange = 61;
    forced->m_nActivePointLabelOrientation = 2;
    ASSERT_EQ(forced->ComputeLayout(), 1);
    EXPECT_EQ(forced->m_bVertPointLabels, 0);
    EXPECT_LT(forced->m_nPointLabelHeight, forced->m_nTextHeight);
    // The row keeps a full text height even though the labels in it are smaller.
    EXPECT_EQ(forced->m_nXLabelHeight, forced->m_nTextHeight);
}

TEST(PlotLayout, HorizontalBarLayoutTurnsTheAxes)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    g.m_bHorzBarLayout = 1;
    // A table is asked for on purpose: horizontal bars drop it, and the mode must read 0
    // afterwards.
    g.m_nActiveGraphOrTable = 2;
    ASSERT_EQ(g.ComputeLayout(), 1);
    const int TH = g.m_nTextHeight, TW = g.m_nTextWidth;
    EXPECT_EQ(g.m_nActiveGraphOrTable, 0);
    // Point labels now stand left of the grid, so their widest text sets this column instead of
    // the number of digits in the Y range.
    EXPECT_EQ(g.m_nYLabelWidth, g.GetWidestPointLabel(FALSE) + TW);
    EXPECT_EQ(g.m_nYTitleWidth, 2 * TW);
    EXPECT_EQ(g.m_nYTickWidth, TW);
    EXPECT_EQ(g.m_nTopXTitleHeight, TH);
    EXPECT_EQ(g.m_nTopXLabelHeight, TH);
    // The tick band on top is six tenths of a text height, cut to whole units, not the full line
    // used below a normal graph.
    EXPECT_EQ(g.m_nTopXTickHeight, (int)(TH * (double)0.6f));
    EXPECT_EQ(g.m_nXLabelHeight, 0);
    EXPECT_EQ(g.m_rcGrid.top, LayoutChart::kPlotTop + g.m_nTopXTickHeight + 2 * TH + g.m_nLegendHeight);
    // The directions are exchanged: X units are spread over the grid's height and Y units over its
    // width.
    EXPECT_DOUBLE_EQ(g.m_dXScale, g.m_nYAxisLength[0] / 11.0);
    EXPECT_DOUBLE_EQ(g.m_dYScale[0], g.m_nXAxisLength / 100.0);
}

TEST(PlotLayout, ScientificVerticalNumericLabels)
{
    struct Case {
        const char* szName;
        int nDateAxis;
        BOOL bPlus;
        int nChars;  // characters the label row allows for, spare included
    };
    // The number 1000 needs 4 characters and 2 spare. Plus labels add 2 more, and a date axis
    // counts 7 characters whatever the range, again with 2 spare.
    const Case cases[] = {{"1000", 0, 0, 4 + 2}, {"plus labels", 0, 1, 4 + 2 + 2}, {"date", 1, 0, 7 + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        LayoutChart chart(OVOT_SGRAPH);
        BaseGrph& g = chart.G();
        g.m_bPointNumberX = 0;
        g.m_nPointLabelOrientation = 1;
        g.m_nDateXAxis = c.nDateAxis;
        g.m_bPlusXLabels = c.bPlus;
        g.m_dMinX = 0;
        g.m_dMaxX = g.m_dXRange = 1000;
        ASSERT_EQ(g.ComputeLayout(), 1);
        EXPECT_EQ(g.m_nXDecimals, 0);
        EXPECT_EQ(g.m_nXLabelHeight, (int)(g.m_nTextWidth * c.nChars * (double)g.m_fAspect));
    }
}

TEST(PlotLayout, MarginTextsWidenTheirBands)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetPointLabels("P");
    const char kLeft[] = "A very long left margin text, wider than the labels";
    g.m_szLeftMarginText = kLeft;
    g.m_bShowHorzLineAnnotations = 1;
    g.m_szBottomMarginText = "Bottom margin text";
    g.m_bShowVertLineAnnotations = 1;
    ASSERT_EQ(g.ComputeLayout(), 1);
    // Margin texts are measured at half the chart's text size in both directions.
    const int h = g.m_nTextHeight / 2, w = g.m_nTextWidth / 2;
    // The margin text is wider than the 7 character widths of the axis labels, so it alone sets
    // the column; the two are not added.
    EXPECT_EQ(g.m_nYLabelWidth, chart.LabelWidth(kLeft, h, w, 0));
    EXPECT_GT(g.m_nXLabelHeight, g.m_nTextHeight);

    LayoutChart hidden;  // the texts count only while their annotations show
    hidden.SetPointLabels("P");
    hidden->m_szLeftMarginText = kLeft;
    hidden->m_bActiveShowAnnotations = 0;
    ASSERT_EQ(hidden->ComputeLayout(), 1);
    EXPECT_EQ(hidden->m_nYLabelWidth, 7 * hidden->m_nTextWidth);
}

// Whatever the chart, a renderer's retries end within the font steps and the
// result is a layout or a failure, never a hang.
TEST(PlotLayout, ExtremeChartsReturnPromptly)
{
    struct Case {
        const char* szName;
        int nKind, nWidth, nHeight, nSubsets, nPoints;
        int nLabelChars;
        int nGraphOrTable;
    };
    const Case cases[] = {
        {"200 subsets", OVOT_GRAPH, 800, 600, 200, 10, 8, 0},
        {"200 subsets with table", OVOT_GRAPH, 800, 600, 200, 10, 8, 2},
        {"200 subsets scientific", OVOT_SGRAPH, 800, 600, 200, 10, 8, 0},
        {"1 x 1 client", OVOT_GRAPH, 1, 1, 4, 10, 8, 0},
        {"1 x 600 client", OVOT_GRAPH, 1, 600, 4, 10, 8, 2},
        {"600 x 1 client", OVOT_GRAPH, 600, 1, 4, 10, 8, 2},
        {"600 x 1 scientific", OVOT_SGRAPH, 600, 1, 4, 10, 8, 0},
        {"giant labels", OVOT_GRAPH, 800, 600, 20, 300, 3000, 0},
        {"giant labels with table", OVOT_GRAPH, 800, 600, 20, 300, 3000, 2},
        {"giant labels table only", OVOT_GRAPH, 800, 600, 20, 300, 3000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        LayoutChart chart(c.nKind, c.nWidth, c.nHeight);
        BaseGrph& g = chart.G();
        chart.SetData(c.nSubsets, c.nPoints);
        chart.SetSubsetLabels(std::string(c.nLabelChars, 'W'));
        chart.SetPointLabels(std::string(c.nLabelChars, 'W'));
        g.m_szXAxisLabel = std::string(c.nLabelChars, 'W').c_str();
        g.m_dMaxX = g.m_dXRange = c.nPoints + 1;
        g.m_nActiveGraphOrTable = c.nGraphOrTable;
        g.m_nActiveFontSize = 0;
        int nResult = 0, nTries = 0;
        // The limit of 10 just keeps a broken retry from hanging the test; the real bound is
        // checked after the loop.
        while (nTries < 10) {
            // Each retry needs this: it recomputes the texts for the raised font step and restores
            // the grid that the failed attempt had narrowed.
            chart.Open(c.nWidth, c.nHeight);
            ++nTries;
            nResult = g.ComputeLayout();
            if (nResult != 0)
                break;
        }
        EXPECT_NE(nResult, 0);
        // Font steps 0 to 5 allow six layouts, the last of which may not ask for another.
        EXPECT_LE(nTries, 6);
        EXPECT_LE(g.m_nLegendFirstRowCount + g.m_nLegendSecondRowCount, 14);
        EXPECT_GE(g.m_nPointLabelHeight, 0);
        EXPECT_GE(g.m_nTableTextHeight, 0);
        // Bands wider than the image may turn the grid inside out; only an
        // axis of no length, or a range of no width, has no usable scale.
        if (nResult == 1) {
            EXPECT_TRUE(std::isfinite(g.m_dXScale) && g.m_dXScale != 0.0) << g.m_dXScale;
            EXPECT_TRUE(std::isfinite(g.m_dYScale[0]) && g.m_dYScale[0] != 0.0) << g.m_dYScale[0];
        }
    }
}

// Logarithmic ranges are held in decades; their labels need more characters.
TEST(PlotLayout, LogarithmicLabelColumns)
{
    struct Case {
        const char* szName;
        double dMin, dMax;
        BOOL bExponentLabels;
        int nChars;  // widest label
    };
    // The limits are powers of ten: -3 to 2 stands for 0.001 to 100. A single decade needs 3
    // characters more than five decades with the same exponent labels.
    const Case cases[] = {
        {"one decade, exponent labels", 0, 1, 1, 1 + 3},
        {"five decades, exponent labels", 0, 5, 1, 1},
        {"decimal labels of -3..2", -3, 2, 0, 2 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        LayoutChart chart;
        BaseGrph& g = chart.G();
        chart.SetPointLabels("P");
        g.m_bYLog[0] = 1;
        g.m_bLogExponentLabels = c.bExponentLabels;
        g.m_dMinY[0] = c.dMin;
        g.m_dMaxY[0] = c.dMax;
        g.m_dYRange[0] = c.dMax - c.dMin;
        ASSERT_EQ(g.ComputeLayout(), 1);
        const int TW = g.m_nTextWidth;
        // The usual 4 spare characters and the decimals come on top: five decades with exponent
        // labels take 5 widths plus one per decimal.
        EXPECT_EQ(g.m_nYLabelWidth, TW * (c.nChars + 4) + TW * g.m_nYDecimals[0]);
    }
}

// Histogram labels are bin values: the wider end of the range, cut to 15.
TEST(PlotLayout, HistogramVerticalLabelRow)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    g.m_bHistogram = 1;
    // ComputeLayout does not run here, so the turned labels and their font, which it would have
    // chosen, are set by hand before the row is laid out.
    g.m_bVertPointLabels = 1;
    g.m_nPointLabelHeight = g.m_nTextHeight;
    g.m_nPointLabelWidth = g.m_nTextWidth;
    g.m_dDataMinY[0] = -5;
    g.m_dDataMaxY[0] = 12345.678;
    OvLayoutVerticalPointLabelRow(g);
    // With "%.2f" the maximum becomes the 8 characters of 12345.68, wider than the 5 of -5.00, so
    // the upper end decides.
    const int nWidth = chart.LabelWidth("12345.68", g.m_nTextHeight, g.m_nTextWidth, 2);
    EXPECT_EQ(g.m_nXLabelHeight, (int)(nWidth * (double)g.m_fAspect));

    g.m_dDataMaxY[0] = 1e300;  // a text far past 15 characters is cut
    g.m_bAutoYLog[0] = 1;
    OvLayoutVerticalPointLabelRow(g);
    // The first 15 characters of 1e300 are a 1 and fourteen zeros. The blanks rise from 2 to 3 in
    // this case, where the automatic logarithmic flag is set.
    const int nCut = chart.LabelWidth("100000000000000", g.m_nTextHeight, g.m_nTextWidth, 3);
    EXPECT_EQ(g.m_nXLabelHeight, (int)(nCut * (double)g.m_fAspect));
}

}  // namespace

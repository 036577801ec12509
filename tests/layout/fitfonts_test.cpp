// The table font and the point-label font fitted to the room the layout leaves.
#include <gtest/gtest.h>
#include "layoutchart.h"
#include <string>

namespace {

// n labels of the sample at the fitted size fit the grid width, or the
// labels are gone (0 x 0).
void ExpectPointLabelsFit(LayoutChart& chart, const std::string& szWidest, int nLabels)
{
    // Checks the result with an independent measurement at the fitted size, so it has to run after
    // FitPointLabelFont.
    BaseGrph& g = chart.G();
    // Labels that are dropped must lose both dimensions; a height of 0 with a width left over is a
    // failure.
    if (g.m_nPointLabelHeight == 0) {
        EXPECT_EQ(g.m_nPointLabelWidth, 0);
        return;
    }
    const int nWidth = chart.LabelWidth(szWidest.c_str(), g.m_nPointLabelHeight,
                                        g.m_nPointLabelWidth, 3);
    // The product is taken in 64 bits so that many wide labels cannot overflow it.
    EXPECT_LE((long long)nLabels * nWidth, g.m_rcGrid.right - g.m_rcGrid.left);
}

TEST(FitPointLabelFont, FitShrinkOrTurnVertical)
{
    struct Case {
        const char* szName;
        int nPoints;
        const char* szLabel;
        int nOrientation;
        bool bVertical, bFullSize;
    };
    // The grid below is 3200 units wide, which leaves 320 per label for 10 points but only 53 for
    // 60. The last two cases differ in the orientation alone: with 0 the labels turn and keep the
    // full size, with 2 they stay horizontal and must shrink.
    const Case cases[] = {
        {"short labels fit", 10, "P", 0, false, true},
        {"long labels turn vertical", 60, "A long point label ", 0, true, true},
        {"forced horizontal shrinks", 60, "A long point label ", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        LayoutChart chart;
        BaseGrph& g = chart.G();
        chart.SetData(4, c.nPoints);
        chart.SetPointLabels(c.szLabel);
        g.m_nActivePointLabelOrientation = c.nOrientation;
        g.m_rcGrid = RECT{800, 400, 4000, 4000};
        g.FitPointLabelFont();
        EXPECT_EQ(g.m_bVertPointLabels, c.bVertical ? 1 : 0);
        EXPECT_EQ(g.m_nPointLabelHeight == g.m_nTextHeight, c.bFullSize);
        // The labels are numbered from 0, so the last one, such as "P9" for 10 points, is taken as
        // the widest. Vertical labels do not share the grid width and are left out.
        if (!c.bVertical)
            ExpectPointLabelsFit(chart, c.szLabel + std::to_string(c.nPoints - 1), c.nPoints);
    }
}

// Labels a little too wide shrink a step or two and stay horizontal.
TEST(FitPointLabelFont, SlightlyTooWideShrinks)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetData(4, 14);
    chart.SetPointLabels("Label ");
    const int nFull = chart.LabelWidth("Label 13", g.m_nTextHeight, g.m_nTextWidth, 3);
    // Gives the labels 85 percent of the width they need at full size. Multiplying before dividing
    // keeps the precision: a label 100 wide gives 14 * 100 * 85 / 100 = 1190.
    g.m_rcGrid = RECT{800, 400, 800 + 14 * nFull * 85 / 100, 4000};
    g.FitPointLabelFont();
    EXPECT_EQ(g.m_bVertPointLabels, 0);
    EXPECT_LT(g.m_nPointLabelHeight, g.m_nTextHeight);
    // 0.81 is 0.9 * 0.9, just below the 0.85 available; the 1 allows for rounding to whole units.
    EXPECT_GE(g.m_nPointLabelHeight, (int)(g.m_nTextHeight * 0.81) - 1);
    ExpectPointLabelsFit(chart, "Label 13", 14);
}

TEST(FitPointLabelFont, SampleTextAndThinnedCount)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetData(4, 100);
    chart.SetPointLabels("P");
    // The sample and the count of 5 must replace the real labels and the 100 points. The fit then
    // has 3200 / 5 = 640 units for each label instead of 32.
    g.m_szPointLabelSample = "A sample wider than every label";
    // Held horizontal, so the font has to shrink instead of the labels turning.
    g.m_nActivePointLabelOrientation = 2;
    g.m_nPointLabelCount = 5;
    g.m_rcGrid = RECT{800, 400, 4000, 4000};
    g.FitPointLabelFont();
    ExpectPointLabelsFit(chart, "A sample wider than every label", 5);
    EXPECT_LT(g.m_nPointLabelHeight, g.m_nTextHeight);
    EXPECT_GT(g.m_nPointLabelHeight, 0);
}

TEST(FitTableFont, RowsAndColumnsFitTheImage)
{
    struct Case {
        const char* szName;
        int nRows, nUsed;
        bool bFullSize, bGone;
    };
    const Case cases[] = {
        {"room to spare", 4, 1000, true, false},
        {"many rows shrink", 60, 1000, false, false},
        {"no height left", 4, 5000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        LayoutChart chart;
        BaseGrph& g = chart.G();
        chart.SetData(4, 5);
        chart.SetSubsetLabels("S");
        g.m_nTableRows = c.nRows;
        // The argument is the image height already taken by other parts; only the rest is open to
        // the table.
        g.FitTableFont(c.nUsed);
        const int h = g.m_nTableTextHeight;
        EXPECT_EQ(h == g.m_nTextHeight, c.bFullSize);
        EXPECT_EQ(h == 0, c.bGone);
        // Height and width must vanish together.
        EXPECT_EQ(h == 0, g.m_nTableTextWidth == 0);
        if (h > 0) {
            // One row more than m_nTableRows has to fit into the remaining height.
            EXPECT_LE((long long)(c.nRows + 1) * h, g.m_nImageHeight - c.nUsed);
        }
    }
}

// Wide columns shrink the font until the row of cells and the row label fit.
TEST(FitTableFont, ManyColumnsShrinkTheFont)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetData(4, 40);
    chart.SetSubsetLabels("S");
    g.m_szTableValueSample = "12345.678";
    g.m_nTableRows = 4;
    g.FitTableFont(1000);
    const int h = g.m_nTableTextHeight, w = g.m_nTableTextWidth;
    ASSERT_GT(h, 0);
    EXPECT_LT(h, g.m_nTextHeight);
    // The cell is measured at the fitted size, with the sample rounded to two decimals.
    const TEXTMEASURE cell = {h, w, 0, 0, 0, g.m_szActiveTableFont, "12345.68", 3};
    // With four subsets numbered from 0, "S3" is the last row label.
    const int nLabel = chart.LabelWidth("S3", h, w, 1);
    // The float constant is slightly below 0.01, so the truncated margin can be one less than
    // expected: a width of 5000 gives 49, not 50.
    const int nRoom = g.m_nImageWidth - nLabel - g.m_nShadowOffsetX - (int)(g.m_nImageWidth * (double)0.01f);
    // 40 points need 41 columns of this width.
    EXPECT_GE(nRoom, 41 * g.GetTextWidth(cell));

    // A percentage column is at least as wide as 100.
    g.m_bPercentScale = 1;
    // Much narrower than "100", so the lower limit decides the width in this second fit.
    g.m_szTableValueSample = "1";
    g.FitTableFont(1000);
    EXPECT_GT(g.m_nTableTextHeight, 0);
}

}  // namespace

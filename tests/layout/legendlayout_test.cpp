// The subset legend's layout: entries, rows, font and band height for 1..20
// subsets with short and long labels, and the corrections of the entry count.
#include <gtest/gtest.h>
#include "layoutchart.h"
#include <algorithm>
#include <functional>

namespace {

// The default room of a chart whose Y columns are still empty.
int DefaultRoom(BaseGrph& g)
{
    // The float constant widened to double is slightly below 0.01, so a width of 5000 loses 49
    // here, not 50; changing it to a plain double would shift the expected room by one.
    return g.m_nImageWidth - g.m_nShadowOffsetX - (int)(g.m_nImageWidth * (double)0.01f);
}

// The expected row count comes from measuring the widest label independently, so each width and
// count picks its own branch and the test holds for whatever font metrics the machine has.
TEST(LegendLayout, RowsForOneToTwentySubsets)
{
    for (const char* szLabel : {"S", "A rather long subset label number "}) {
        for (int nSubsets = 1; nSubsets <= 20; ++nSubsets) {
            SCOPED_TRACE(std::string(szLabel) + " x " + std::to_string(nSubsets));
            LayoutChart chart;
            BaseGrph& g = chart.G();
            // SetData must come first: SetSubsetLabels makes one label per current subset, so the
            // reverse order would label the previous count.
            chart.SetData(nSubsets, 10);
            chart.SetSubsetLabels(szLabel);
            // A room of 0 asks for the default room, which DefaultRoom works out again below.
            g.LayoutSubsetLegend(0);

            if (nSubsets == 1) {  // one subset and no legend list: no legend
                EXPECT_EQ(g.m_nLegendHeight, 0);
                EXPECT_EQ(g.m_nLegendFirstRowCount, 0);
                continue;
            }
            // No more than 14 entries are laid out, so 20 subsets give the same rows as 14.
            const int n = std::min(nSubsets, 14);
            // The last label has the most digits and stands for the widest one. With 20 subsets
            // that is number 19, although 14 entries are counted: the width comes from all labels,
            // not just the listed ones.
            const std::string szWidest = szLabel + std::to_string(nSubsets - 1);
            const int TH = g.m_nTextHeight, TW = g.m_nTextWidth;
            const int nEntry = chart.LabelWidth(szWidest.c_str(), TH, TW, 2);
            const int nRoom = DefaultRoom(g);
            // The comparison is strict, so entries that fill the room exactly go to two rows.
            if (nEntry * n < nRoom) {
                EXPECT_EQ(g.m_nLegendFirstRowCount, n);
                EXPECT_EQ(g.m_nLegendSecondRowCount, 0);
                EXPECT_EQ(g.m_nLegendTextHeight, TH);
                EXPECT_EQ(g.m_nLegendHeight, 2 * TH);
            } else {
                // An odd count puts the extra entry in the first row: 7 entries split into 4 and
                // 3.
                EXPECT_EQ(g.m_nLegendFirstRowCount, (n + 1) / 2);
                EXPECT_EQ(g.m_nLegendSecondRowCount, n / 2);
                // Each row takes two legend text heights, hence 4 here against 2 for a single row.
                EXPECT_EQ(g.m_nLegendHeight, 4 * g.m_nLegendTextHeight);
                // Halving the entries per row may already make them fit, so the font may stay at
                // full size but must not grow.
                EXPECT_LE(g.m_nLegendTextHeight, TH);
                // The first row is the fuller one, so its share of the room is the tightest an
                // entry has to fit.
                EXPECT_LE(chart.LabelWidth(szWidest.c_str(), g.m_nLegendTextHeight,
                                           g.m_nLegendTextWidth, 2),
                          nRoom / g.m_nLegendFirstRowCount);
            }
        }
    }
}

// Fixed numbers back up the computed expectations of the previous test: 20 is cut to 14, split 7
// and 7, and seven long labels fit one row only in a smaller font.
TEST(LegendLayout, TwentyLongLabelsMakeTwoRowsOfSeven)
{
    LayoutChart chart;
    chart.SetData(20, 10);
    chart.SetSubsetLabels("A rather long subset label number ");
    chart->LayoutSubsetLegend(0);
    EXPECT_EQ(chart->m_nLegendFirstRowCount, 7);
    EXPECT_EQ(chart->m_nLegendSecondRowCount, 7);
    EXPECT_LT(chart->m_nLegendTextHeight, chart->m_nTextHeight);
}

// Entries exactly as wide together as the room do not fit one row.
TEST(LegendLayout, RoomEqualToTheEntriesMakesTwoRows)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetData(5, 10);
    chart.SetSubsetLabels("Label ");
    const int nEntry = chart.LabelWidth("Label 4", g.m_nTextHeight, g.m_nTextWidth, 2);
    // A room other than 0 replaces the default. One unit more than the five entries need is the
    // smallest room that keeps a single row.
    g.LayoutSubsetLegend(5 * nEntry + 1);
    EXPECT_EQ(g.m_nLegendFirstRowCount, 5);
    EXPECT_EQ(g.m_nLegendSecondRowCount, 0);

    // The same chart is laid out again, so the row counts of the first call must be replaced, not
    // added to.
    g.LayoutSubsetLegend(5 * nEntry);
    EXPECT_EQ(g.m_nLegendFirstRowCount, 3);
    EXPECT_EQ(g.m_nLegendSecondRowCount, 2);
    // With three entries in the first row each may take 5/3 of its full width, so the bound holds
    // even if the font does not shrink.
    EXPECT_LE(chart.LabelWidth("Label 4", g.m_nLegendTextHeight, g.m_nLegendTextWidth, 2),
              5 * nEntry / 3);
    EXPECT_EQ(g.m_nLegendHeight, 4 * g.m_nLegendTextHeight);
}

// Both dimensions are cut to whole units after scaling, so a height of 125 would give 62. The band
// height must follow the scaled font, not the chart's text height.
TEST(LegendLayout, LegendFontFollowsItsScale)
{
    LayoutChart chart;
    chart.SetData(3, 10);
    chart->m_fLegendTextScale = 0.5f;
    chart->LayoutSubsetLegend(0);
    EXPECT_EQ(chart->m_nLegendTextHeight, (int)(chart->m_nTextHeight * 0.5));
    EXPECT_EQ(chart->m_nLegendTextWidth, (int)(chart->m_nTextWidth * 0.5));
    EXPECT_EQ(chart->m_nLegendHeight, 2 * chart->m_nLegendTextHeight);
}

// A setup changes a fresh chart of four subsets on visible axis 0, so a case lists just its
// differences from that.
struct CountCase {
    const char* szName;
    std::function<void(BaseGrph&)> setup;
    int nEntries;  // expected, one row; 0: no legend
};

TEST(LegendLayout, EntryCountCorrections)
{
    // Adds one annotation on axis 0. The cases show types 0 and 3 adding an entry without a right
    // side, while 1003 needs one.
    auto annotations = [](BaseGrph& g, UINT nType) {
        g.m_bActiveShowAnnotations = 1;
        FillList(g.m_aLegendAnnotationTypes, {nType});
        FillList(g.m_aLegendAnnotationAxis, {0});
        g.m_aLegendAnnotationTexts.RemoveAll();
        g.m_aLegendAnnotationTexts.Add("Note");
    };
    // The shown list points at m_aAllSubsets, so the count and that list must shrink together.
    auto single = [](BaseGrph& g) {
        g.m_nSubsets = 1;
        FillRun(g.m_aAllSubsets, 0, 1);
    };
    // Most cases start from 4 entries. High/Low style 3 folds them into 1, and style 5 with two
    // subsets stops at 0 instead of going negative. Under a percent scale, comparisons 2 and 3
    // cost one entry, not two, as 3 is also on the right axis. A list matching nothing still
    // leaves 1 entry when paged.
    const CountCase cases[] = {
        {"four subsets", [](BaseGrph&) {}, 4},
        {"single subset, no legend list", [&](BaseGrph& g) { single(g); }, 0},
        {"single subset, legend list", [&](BaseGrph& g) { single(g); FillList(g.m_aLegendSubsets, {0}); }, 1},
        {"single subset, an annotation", [&](BaseGrph& g) { single(g); annotations(g, 0); }, 1},
        {"left annotation", [&](BaseGrph& g) { annotations(g, 3); }, 5},
        {"right annotation, no right subsets", [&](BaseGrph& g) { annotations(g, 1003); }, 4},
        {"right annotation, right subsets",
         [&](BaseGrph& g) { annotations(g, 1003); g.m_bVisibleAxisHasRight[0] = 1; }, 5},
        {"annotation of a hidden axis",
         [&](BaseGrph& g) { annotations(g, 3); FillList(g.m_aLegendAnnotationAxis, {2}); }, 4},
        {"annotations hidden", [&](BaseGrph& g) { annotations(g, 3); g.m_bActiveShowAnnotations = 0; }, 4},
        {"legend list of two", [](BaseGrph& g) { FillList(g.m_aLegendSubsets, {1, 3}); }, 2},
        {"High/Low style 3",
         [](BaseGrph& g) { g.m_nHighLowStyle[0] = 3; g.m_nActivePlottingMethod[0] = 11; }, 1},
        {"High/Low style 5 only with method 11", [](BaseGrph& g) { g.m_nHighLowStyle[0] = 5; }, 4},
        {"High/Low folding more than shown",
         [](BaseGrph& g) { g.m_nHighLowStyle[0] = 5; g.m_nActivePlottingMethod[0] = 11; FillRun(g.m_aAllSubsets, 0, 2); }, 0},
        {"percent scale drops comparisons",
         [](BaseGrph& g) { g.m_bPercentScale = 1; FillList(g.m_aComparisonSubsets[0], {2, 3}); FillList(g.m_aRightAxisSubsets[0], {3}); }, 3},
        {"stacked comparisons as normal",
         [](BaseGrph& g) { g.m_bStackedScale = 1; g.m_bActiveComparisonsAsNormal = 1; FillList(g.m_aComparisonSubsets[0], {3}); }, 3},
        {"histogram drops right-axis subsets",
         [](BaseGrph& g) { g.m_bHistogram = 1; FillList(g.m_aRightAxisSubsets[0], {2, 3}); }, 2},
        {"paged, list excludes every shown subset",
         [](BaseGrph& g) { g.m_nActiveScrollingSubsets = 2; FillList(g.m_aLegendSubsets, {99}); }, 1},
        {"paged, list begins with -1",
         [](BaseGrph& g) { g.m_nActiveScrollingSubsets = 2; FillList(g.m_aLegendSubsets, {(UINT)-1}); }, 0},
        {"not paged, list excludes every shown subset",
         [](BaseGrph& g) { FillList(g.m_aLegendSubsets, {99}); }, 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.szName);
        LayoutChart chart;
        BaseGrph& g = chart.G();
        c.setup(g);
        // The constructor copied four subsets to the first axis. Without this second copy a setup
        // that shortens the shown list would leave the axis with its old subsets and count.
        chart.ShowOnFirstAxis();
        g.LayoutSubsetLegend(0);
        EXPECT_EQ(g.m_nLegendFirstRowCount, c.nEntries);
        EXPECT_EQ(g.m_nLegendSecondRowCount, 0);
        // Without entries the band vanishes altogether, so the grid gets its full height.
        EXPECT_EQ(g.m_nLegendHeight, c.nEntries ? 2 * g.m_nLegendTextHeight : 0);
    }
}

// The longest counted annotation text sets the entry width when it is wider.
TEST(LegendLayout, LongAnnotationWidensTheEntries)
{
    LayoutChart chart;
    BaseGrph& g = chart.G();
    chart.SetData(6, 10);
    g.m_bActiveShowAnnotations = 1;
    FillList(g.m_aLegendAnnotationTypes, {0, 0});
    FillList(g.m_aLegendAnnotationAxis, {0, 0});
    g.m_aLegendAnnotationTexts.Add("short");
    // The long text comes second, so measuring just the first annotation would miss it.
    g.m_aLegendAnnotationTexts.Add("an annotation far wider than any subset label of this chart");
    g.LayoutSubsetLegend(0);
    // Six subsets and two annotations make 8 entries; the wide text must push some of them into a
    // second row.
    EXPECT_EQ(g.m_nLegendFirstRowCount + g.m_nLegendSecondRowCount, 8);
    EXPECT_GT(g.m_nLegendSecondRowCount, 0);
}

}  // namespace

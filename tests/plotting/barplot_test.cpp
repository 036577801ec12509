// The bar plotter: rectangles of the plain, stacked, percent and horizontal
// modes, the base rule, slot sharing and bar widths, histogram bars, data
// shadows, hot spots, symbols and per-point colours.
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "engine/plotcodes.h"
#include "engine/plotmethods.h"
#include "classlib/gdicount.h"

namespace {

// Point spacing 1100 with no bar width set: a slot of 800 (half slot 400)
// around 1000 + (j - 0.5) x 1100.
const int kBarSpacing = 1100;

MetaRect MR(int l, int t, int r, int b)
{
    return MetaRect{static_cast<short>(l), static_cast<short>(t), static_cast<short>(r), static_cast<short>(b)};
}

class BarPlotTest : public PlotFixture {
protected:
    // values[s][p] on the known grid, Y scale 20 from the minimum dMin.
    BaseGrph& Bars(const std::vector<std::vector<float>>& values, double dMin = 0, double dMax = 100)
    {
        const int nSubsets = static_cast<int>(values.size());
        const int nPoints = static_cast<int>(values[0].size());
        BaseGrph& g = NewGraph(nSubsets, nPoints);
        for (int s = 0; s < nSubsets; ++s)
            for (int p = 0; p < nPoints; ++p)
                g.m_aYData.SetAt(s * nPoints + p, values[s][p]);
        SetGeometry(g);
        g.m_dMinX = 0.5;
        g.m_dXScale = kBarSpacing;
        g.m_dMinY[0] = dMin;
        g.m_dMaxY[0] = dMax;
        g.m_dYScale[0] = 20;
        g.m_bBaseAtZero[0] = TRUE;
        g.m_dBarWidth = 0;
        g.m_bActiveDataShadows = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_bDataHotSpots = TRUE;
        g.m_aHotSpots.RemoveAll();
        return g;
    }
    static MetafileReader PlotBars(BaseGrph& g, int nMode)
    {
        return Record(g, [&] { g.PlotBars(0, nMode); });
    }
    static std::vector<MetaRect> Rects(const MetafileReader& r)
    {
        std::vector<MetaRect> rects;
        for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
            rects.push_back(MR(p->points[0].x, p->points[0].y, p->points[1].x, p->points[1].y));
        return rects;
    }
};

TEST_F(BarPlotTest, RectanglesOfEachModeOnASmallTable)
{
    struct Case {
        const char* name;
        int nMode;
        std::vector<std::vector<float>> values;   // 0 is the null value
        double dMin, dMax;
        std::vector<MetaRect> rects;              // in drawing order
    };
    const Case aCases[] = {
        // Side by side on a range spanning zero (level of 0 at 3000): negative
        // values hang from the zero level, a null leaves its place empty.
        {"plain", OVBARS_PLAIN, {{10, -20, 30}, {0, 40, 100}}, -50, 100,
         {MR(1150, 2800, 1550, 3000), MR(2250, 3000, 2650, 3400), MR(3350, 2400, 3750, 3000),
          MR(2650, 2200, 3050, 3000), MR(3750, 1000, 4150, 3000)}},
        // Stacked 10, -5, 20: the second segment runs down from the first
        // (top and bottom swapped), the third stands on the level of 5.
        {"stacked", OVBARS_STACKED, {{10}, {-5}, {20}}, 0, 100,
         {MR(1150, 3800, 1950, 4000), MR(1150, 3900, 1950, 3800), MR(1150, 3500, 1950, 3900)}},
        // Points from the top down, values from the left edge to the right.
        {"horizontal", OVBARS_HORIZONTAL, {{10, 20}, {30, 40}}, 0, 100,
         {MR(1000, 1150, 1200, 1550), MR(1000, 2250, 1400, 2650), MR(1000, 1550, 1600, 1950),
          MR(1000, 2650, 1800, 3050)}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = Bars(c.values, c.dMin, c.dMax);
        MetafileReader r = PlotBars(g, c.nMode);
        EXPECT_EQ(Rects(r), c.rects);
        EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "every pen and brush is deleted";
    }
}

TEST_F(BarPlotTest, PercentStackingTakesEachValueAsAShareOfThePointTotal)
{
    BaseGrph& g = Bars({{1}, {1}, {2}});
    g.m_bNoStacking = FALSE;
    g.m_nPlottingMethod[0] = OVPLOT_BARSTACKEDPERCENT;
    ASSERT_TRUE(g.Reinitialize());
    ASSERT_NE(g.m_pdPointTotals, nullptr);
    ASSERT_EQ(g.m_pdPointTotals[0], 4.0);
    SetGeometry(g);
    g.m_dMinX = 0.5;
    g.m_dXScale = kBarSpacing;
    g.m_dYScale[0] = 20;   // 100 % is 2000 units
    g.m_bActiveDataShadows = FALSE;
    EXPECT_EQ(Rects(PlotBars(g, OVBARS_STACKEDPERCENT)),
              (std::vector<MetaRect>{MR(1150, 3500, 1950, 4000), MR(1150, 3000, 1950, 3500),
                                     MR(1150, 2000, 1950, 3000)}));
}

TEST_F(BarPlotTest, TheBaseRuleFollowsTheValueRange)
{
    struct Case { double dMin, dMax; BOOL bBaseAtZero; float fValue; int nTop, nBottom; };
    const Case aCases[] = {
        {-50, 100, TRUE, -20, 3000, 3400},   // from the zero level down to -20
        {-50, 100, TRUE, 30, 2400, 3000},    // from 30 down to the zero level
        {-100, -10, TRUE, -20, 1000, 2400},  // hanging from the top edge
        {10, 100, TRUE, 30, 3600, 4000},     // standing on the bottom edge
        {-50, 100, FALSE, -20, 3400, 4000},  // switch off: on the bottom edge
        {0, 100, TRUE, 1e6f, -5000, 4000},   // far beyond the image: clamped, not wrapped
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.dMin);
        BaseGrph& g = Bars({{c.fValue}}, c.dMin, c.dMax);
        g.m_bBaseAtZero[0] = c.bBaseAtZero;
        const auto rects = Rects(PlotBars(g, OVBARS_PLAIN));
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].top, c.nTop);
        EXPECT_EQ(rects[0].bottom, c.nBottom);
    }
}

TEST_F(BarPlotTest, SlotsAndBarWidths)
{
    // Spacing 110: a slot of 80 shared by three subsets, 26 units each, at the
    // slot's left edge + 0, 26.67 and 53.33 before truncation.
    BaseGrph& g = Bars({{10}, {20}, {30}});
    g.m_dXScale = 110;
    auto lefts = [](const MetafileReader& r) {
        std::vector<int> v;
        for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle)) {
            EXPECT_EQ(p->points[1].x - p->points[0].x, 26);
            v.push_back(p->points[0].x);
        }
        return v;
    };
    EXPECT_EQ(lefts(PlotBars(g, OVBARS_PLAIN)), (std::vector<int>{1015, 1041, 1068}));

    // The graph's bar width is forced into a quarter .. the whole spacing.
    struct Case { double dSet, dKept; int nWidth; };
    for (const Case& c : {Case{0.1, 0.25, 275}, Case{3.0, 1.0, 1100}, Case{0.5, 0.5, 550}}) {
        BaseGrph& one = Bars({{10}});
        one.m_dBarWidth = c.dSet;
        const auto rects = Rects(PlotBars(one, OVBARS_PLAIN));
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].right - rects[0].left, c.nWidth) << c.dSet;
        EXPECT_EQ(one.m_dBarWidth, c.dKept);
    }
}

TEST_F(BarPlotTest, ComparisonAndRightAxisSubsets)
{
    BaseGrph& g = Bars({{10}, {20}});
    SetList(g.m_aComparisonSubsets[0], {1});
    g.m_bActiveComparisonsAsNormal = FALSE;
    // The normal subset takes the whole slot; the comparison pass draws the other.
    EXPECT_EQ(Rects(PlotBars(g, OVBARS_PLAIN)), (std::vector<MetaRect>{MR(1150, 3800, 1950, 4000)}));
    g.m_bActiveComparisonsAsNormal = TRUE;
    EXPECT_EQ(Rects(PlotBars(g, OVBARS_PLAIN)),
              (std::vector<MetaRect>{MR(1150, 3800, 1550, 4000), MR(1550, 3600, 1950, 4000)}));
    EXPECT_EQ(Rects(PlotBars(g, OVBARS_STACKED)), (std::vector<MetaRect>{MR(1150, 3800, 1950, 4000)}))
        << "stacked modes never draw comparison subsets";

    // A right-axis subset: its own scale side by side, the left one stacked.
    g.m_aComparisonSubsets[0].RemoveAll();
    SetList(g.m_aRightAxisSubsets[0], {1});
    g.m_dMinRightY[0] = 0;
    g.m_dMaxRightY[0] = 50;
    g.m_dRightYScale[0] = 40;
    g.m_bRightYLog[0] = FALSE;
    EXPECT_EQ(Rects(PlotBars(g, OVBARS_PLAIN))[1], MR(1550, 3200, 1950, 4000));
    EXPECT_EQ(Rects(PlotBars(g, OVBARS_STACKED))[1], MR(1150, 3400, 1950, 3800));
}

TEST_F(BarPlotTest, HistogramBarsStandAtTheirBinsWithoutHotSpots)
{
    BaseGrph& g = Bars({{10}});
    g.m_bHistogram = TRUE;
    g.m_nHistogramBins = 3;
    g.m_aZData.RemoveAll();
    for (float v : {2, 5, 3})
        g.m_aZData.Add(v);
    g.m_dMinY[0] = 0;
    // Per-point colours do not reach histogram bars: they keep the subset's colour.
    g.m_aPointColors.RemoveAll();
    g.m_aPointColors.Add(0x0000FF);
    g.m_aSubsetColors.SetAt(0, 0x00AA00);
    MetafileReader r = PlotBars(g, OVBARS_PLAIN);
    g.m_bHistogram = FALSE;
    EXPECT_EQ(Rects(r), (std::vector<MetaRect>{MR(1700, 3960, 2500, 4000), MR(2800, 3900, 3600, 4000),
                                               MR(3900, 3940, 4700, 4000)}));
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
        EXPECT_EQ(p->state.brush.crColor, (COLORREF)0x00AA00);
    EXPECT_EQ(g.m_aHotSpots.GetSize(), 0);
}

TEST_F(BarPlotTest, ShadowsComeBeforeTheirBarsAndOneHotSpotPerBar)
{
    BaseGrph& g = Bars({{10, -20}, {30, 40}}, -50, 100);
    g.m_bActiveDataShadows = TRUE;
    g.m_aSubsetColors.SetAt(0, 0x0000C0);
    g.m_aSubsetColors.SetAt(1, 0x00C000);
    MetafileReader r = PlotBars(g, OVBARS_PLAIN);
    const auto rects = r.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(rects.size(), 8u);
    for (size_t i = 0; i < rects.size(); i += 2) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rects[i]->state.brush.crColor, (COLORREF)0x000000);
        EXPECT_EQ(rects[i]->state.pen.crColor, (COLORREF)0x000000);
        EXPECT_NE(rects[i + 1]->state.brush.crColor, (COLORREF)0x000000);
        // Right by 20, up by 20.
        EXPECT_EQ(rects[i]->points[0], MP(rects[i + 1]->points[0].x + 20, rects[i + 1]->points[0].y - 20));
        EXPECT_EQ(rects[i]->points[1], MP(rects[i + 1]->points[1].x + 20, rects[i + 1]->points[1].y - 20));
    }
    EXPECT_EQ(rects[1]->state.pen.crColor, (COLORREF)0x0000C0);
    EXPECT_EQ(rects[5]->state.brush.crColor, (COLORREF)0x00C000);

    ASSERT_EQ(g.m_aHotSpots.GetSize(), 4);
    const int aIndexes[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const HOTSPOT h = g.m_aHotSpots.GetAt(i);
        EXPECT_EQ(h.nType, OVSPOT_DATAPOINT);
        EXPECT_EQ(h.nIndex1, aIndexes[i][0]);
        EXPECT_EQ(h.nIndex2, aIndexes[i][1]);
    }
    const RECT rcFirst = g.m_aHotSpots.GetAt(0).rect;
    EXPECT_EQ(MR(rcFirst.left, rcFirst.top, rcFirst.right, rcFirst.bottom), MR(1150, 2800, 1550, 3000));

    // A bar on the grid's bottom edge keeps its shadow's foot there.
    BaseGrph& standing = Bars({{10}});
    standing.m_bActiveDataShadows = TRUE;
    const auto two = Rects(PlotBars(standing, OVBARS_PLAIN));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], MR(1170, 3780, 1970, 4000));
}

TEST_F(BarPlotTest, SymbolsMarkBarsOfTheUsersSubsetList)
{
    BaseGrph& g = Bars({{50, 1}});
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDCIRCLE});
    // One subset from the host's list: no symbols.
    EXPECT_TRUE(PlotBars(g, OVBARS_PLAIN).OfKind(MetaKind::Ellipse).empty());
    SetList(g.m_aUserRandomSubsetsToGraph, {0});
    g.m_paSubsetsToGraph = &g.m_aUserRandomSubsetsToGraph;
    MetafileReader r = PlotBars(g, OVBARS_PLAIN);
    g.m_paSubsetsToGraph = &g.m_aAllSubsets;
    // Only the tall bar: the value 1 gives a bar 20 high, below 2 x 22.
    const auto symbols = r.OfKind(MetaKind::Ellipse);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0]->points[0], MP(1550 - 22, 4000 - 44 - 22));
    // White on the bar, black on a white bar.
    const COLORREF crBar = r.OfKind(MetaKind::Rectangle).at(0)->state.brush.crColor;
    EXPECT_EQ(symbols[0]->state.brush.crColor, crBar == 0xFFFFFF ? (COLORREF)0x000000 : (COLORREF)0xFFFFFF);
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

TEST_F(BarPlotTest, PerPointColoursPickTheStandardSetsWithoutNewObjects)
{
    BaseGrph& g = Bars({{10, 20, 30}, {40, 50, 60}});
    g.m_aPointColors.RemoveAll();
    for (COLORREF cr : {0x0000FFu, 0x123456u, 0x00FF00u, 0x654321u, 0xFF0000u, 0x808080u})
        g.m_aPointColors.Add(cr);
    const long nBefore = OvGdiLiveCount(OVGDI_PEN) + OvGdiLiveCount(OVGDI_BRUSH);
    MetafileReader r = PlotBars(g, OVBARS_PLAIN);
    EXPECT_EQ(OvGdiLiveCount(OVGDI_PEN) + OvGdiLiveCount(OVGDI_BRUSH), nBefore);
    std::vector<COLORREF> colours;
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
        colours.push_back(p->state.brush.crColor);
    // A colour that is none of the sixteen keeps the last match, also across subsets.
    EXPECT_EQ(colours, (std::vector<COLORREF>{0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00, 0xFF0000, 0x808080}));
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

} // namespace

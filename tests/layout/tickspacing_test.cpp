// Tick steps (x 100), decimals and label formats of one axis and of all axes,
// and the character count of whole-number range labels.
#include <gtest/gtest.h>
#include "layoutfixture.h"
#include <cmath>
#include <string>

namespace {

// Checks the steps, decimals and label formats a chart works out for its axes. A test makes a
// laid-out chart, writes an axis's range, scale, length and manual steps straight into its
// members, calls ComputeAxisTicks with a position and a kind, and reads the results from the same
// object. The kinds are 0 for bottom X, 1 for left Y, 2 for right Y and 3 for top X. One test goes
// through ComputeAllAxisTicks instead, and the last calls a static length helper that needs no
// chart.
struct TickCase {
    const char* szName;
    double dWidth, dScale;
    int nLength;
    BOOL bManual;
    double dManualMajor, dManualMinor;
    double dMajor, dMinor;  // expected, x 100
    const char* szFormat;
};

void SetLeftAxis(BaseGrph& g, const TickCase& c)
{
    // Axis number 0 sits at position 0, so index 0 suits both the members kept by axis number
    // (manual steps) and those kept by position (range, scale, length).
    FillList(g.m_aVisibleAxes, {0});
    g.m_dYRange[0] = c.dWidth;
    g.m_dYScale[0] = c.dScale;
    g.m_nYAxisLength[0] = c.nLength;
    g.m_bYManualTicks[0] = c.bManual;
    g.m_dYManualMajorTick[0] = c.dManualMajor;
    g.m_dYManualMinorTick[0] = c.dManualMinor;
}

TEST(TickSpacing, StepsAndFormatsForATableOfRanges)
{
    // The first guess is a tenth of the range: 100 gives 10, stored as 1000, with a fifth of it,
    // 200, as minor step. Where that is too dense it grows, as 0.1 does to 0.5 for range 1. A
    // manual step is fitted too: 0.3 times 2.5 is 0.75, stored as 75.
    const TickCase cases[] = {
        {"tenth of 100 fits at once", 100, 40, 4000, 0, 0, 0, 1000, 200, "%.0f"},
        {"0.5 enlarged twice then shrunk", 0.5, 2000, 1000, 0, 0, 0, 25, 12.5, "%.2f"},
        {"1 enlarged to 0.5", 1, 3000, 3000, 0, 0, 0, 50, 10, "%.1f"},
        {"negative range -50..-10", 40, 100, 4000, 0, 0, 0, 500, 100, "%.0f"},
        {"manual 0.3 enlarged by 2.5", 4, 1000, 4000, 1, 0.3, 0.01, 75, 15, "%.2f"},
        {"manual steps that pass stay", 100, 40, 4000, 1, 20, 5, 2000, 500, "%.0f"},
        {"step below 1e-7 has 0 decimals", 1e-9, 4e12, 1000, 0, 0, 0, 1e-8, 2e-9, "%.0f"},
        {"manual major 0 takes the guess", 100, 40, 4000, 1, 0, 1, 1000, 200, "%.0f"},
        {"manual major negative takes the guess", 100, 40, 4000, 1, -5, 1, 1000, 200, "%.0f"},
        {"manual major NaN takes the guess", 100, 40, 4000, 1, NAN, 1, 1000, 200, "%.0f"},
        {"manual minor NaN is a fifth", 100, 40, 4000, 1, 10, NAN, 1000, 200, "%.0f"},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.szName);
        auto g = NewLaidOutKind(OVOT_SGRAPH);
        ASSERT_TRUE(g);
        SetLeftAxis(*g, c);
        g->ComputeAxisTicks(0, 1);
        EXPECT_DOUBLE_EQ(g->m_dYMajorTick[0], c.dMajor);
        EXPECT_DOUBLE_EQ(g->m_dYMinorTick[0], c.dMinor);
        EXPECT_STREQ(g->m_szYLabelFormat[0], c.szFormat);
        EXPECT_EQ(g->m_nYDecimals[0], c.szFormat[2] - '0');
    }
}

// Whatever the range and scale, the steps come out finite and positive and
// the format is a complete "%.Nf": the drawers can walk with them.
TEST(TickSpacing, DegenerateRangesGiveUsableSteps)
{
    const double inf = INFINITY;
    // The loop reads only the inputs; the expected steps and formats are fillers. A scale of 4000
    // / range keeps their product at 4000 while the range itself is extreme. A manual step of
    // 1e307 is finite, but times 100 it passes the largest double, about 1.8e308.
    const TickCase cases[] = {
        {"huge range", 1e40, 4000 / 1e40, 4000, 0, 0, 0, 0, 0, ""},
        {"huge range, tiny axis", 1e300, 1e-300, 1, 0, 0, 0, 0, 0, ""},
        {"tiny range", 1e-30, 4000 / 1e-30, 4000, 0, 0, 0, 0, 0, ""},
        {"zero range", 0, 1, 4000, 0, 0, 0, 0, 0, ""},
        {"negative width", -40, 100, 4000, 0, 0, 0, 0, 0, ""},
        {"NaN range", NAN, NAN, 4000, 0, 0, 0, 0, 0, ""},
        {"infinite range", inf, 0, 4000, 0, 0, 0, 0, 0, ""},
        {"zero scale", 10, 0, 4000, 0, 0, 0, 0, 0, ""},
        {"infinite scale", 10, inf, 4000, 0, 0, 0, 0, 0, ""},
        {"manual infinite", 10, 400, 4000, 1, inf, inf, 0, 0, ""},
        {"manual 1e305 overflows x 100", 10, 400, 4000, 1, 1e307, 1e307, 0, 0, ""},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.szName);
        auto g = NewLaidOutKind(OVOT_SGRAPH);
        ASSERT_TRUE(g);
        SetLeftAxis(*g, c);
        g->ComputeAxisTicks(0, 1);
        // Both halves are needed: infinity passes the test for > 0, and a zero or negative step
        // passes isfinite.
        EXPECT_TRUE(std::isfinite(g->m_dYMajorTick[0]) && g->m_dYMajorTick[0] > 0);
        EXPECT_TRUE(std::isfinite(g->m_dYMinorTick[0]) && g->m_dYMinorTick[0] > 0);
        const std::string format = g->m_szYLabelFormat[0];
        ASSERT_EQ(format.size(), 4u);
        EXPECT_EQ(format, "%." + std::to_string(g->m_nYDecimals[0]) + "f");
        EXPECT_GE(g->m_nYDecimals[0], 0);
        EXPECT_LE(g->m_nYDecimals[0], 7);
    }
}

TEST(TickSpacing, GraphBottomAxisIsNotFittedOtherAxesAre)
{
    auto g = NewLaidOutKind(OVOT_GRAPH);
    ASSERT_TRUE(g);
    // Range 1 and scale 3000 are given to all three axes here, so 10 against 50 comes from the
    // chart kind and the axis.
    g->m_dXRange = 1;
    g->m_dXScale = 3000;
    g->m_nXAxisLength = 3000;
    g->ComputeAxisTicks(0, 0);
    EXPECT_DOUBLE_EQ(g->m_dXMajorTick, 10);  // first guess 0.1 stays
    EXPECT_DOUBLE_EQ(g->m_dXMinorTick, 2);
    g->m_dTopXRange = 1;
    g->m_dTopXScale = 3000;
    g->ComputeAxisTicks(0, 3);
    EXPECT_DOUBLE_EQ(g->m_dTopXMajorTick, 50);

    auto s = NewLaidOutKind(OVOT_SGRAPH);
    s->m_dXRange = 1;
    s->m_dXScale = 3000;
    s->m_nXAxisLength = 3000;
    s->ComputeAxisTicks(0, 0);
    EXPECT_DOUBLE_EQ(s->m_dXMajorTick, 50);
}

TEST(TickSpacing, PlusLabelsPadOnlyTheBottomAxis)
{
    auto g = NewLaidOutKind(OVOT_SGRAPH);
    g->m_bPlusXLabels = 1;
    g->m_dXRange = g->m_dTopXRange = 1;
    g->m_dXScale = g->m_dTopXScale = 3000;
    g->m_nXAxisLength = 3000;
    g->ComputeAxisTicks(0, 0);
    g->ComputeAxisTicks(0, 3);
    // Equal range and scale give both axes one decimal; only the zero flag and the width of 3 set
    // the bottom one apart.
    EXPECT_STREQ(g->m_szXLabelFormat, "%03.1f");
    EXPECT_STREQ(g->m_szTopXLabelFormat, "%.1f");
}

// The manual settings come from the axis number, the working values from the
// visible position; the horizontal-bar layout measures along the X length.
TEST(TickSpacing, RightAxisReadsManualStepsOfItsAxisNumber)
{
    auto g = NewLaidOutKind(OVOT_SGRAPH);
    // Position 1 holds axis number 4, so mixed-up indexes show: manual steps are set at [4],
    // range, scale and length at [1].
    FillList(g->m_aVisibleAxes, {2, 4});
    g->m_bRightYManualTicks[4] = 1;
    g->m_dRightYManualMajorTick[4] = 20;
    g->m_dRightYManualMinorTick[4] = 5;
    g->m_dRightYRange[1] = 100;
    g->m_dRightYScale[1] = 40;
    g->m_nYAxisLength[1] = 4000;
    g->ComputeAxisTicks(1, 2);
    EXPECT_DOUBLE_EQ(g->m_dRightYMajorTick[1], 2000);
    EXPECT_DOUBLE_EQ(g->m_dRightYMinorTick[1], 500);

    // At scale 40 a step of 20 takes 800 units, which fits the Y length of 4000 but not an X
    // length of 100. The Y length stays set, so a smaller step proves the X length was used.
    g->m_bHorzBarLayout = 1;
    g->m_nXAxisLength = 100;  // too short for 20: reduced
    g->ComputeAxisTicks(1, 2);
    EXPECT_LT(g->m_dRightYMajorTick[1], 2000);
}

TEST(TickSpacing, UnknownKindOrPositionChangesNothing)
{
    auto g = NewLaidOutKind(OVOT_SGRAPH);
    FillList(g->m_aVisibleAxes, {0, 9});
    // Two kinds outside 0 to 3, two positions outside the list, and last a valid position whose
    // axis number, 9, must be refused.
    const int calls[][2] = {{0, 4}, {0, -1}, {-1, 1}, {OV_MAXAXES, 1}, {1, 1}};
    for (const auto& call : calls) {
        g->ComputeAxisTicks(call[0], call[1]);
        EXPECT_DOUBLE_EQ(g->m_dYMajorTick[0], 1.0);
        EXPECT_DOUBLE_EQ(g->m_dYMajorTick[1], 1.0);
        EXPECT_DOUBLE_EQ(g->m_dXMajorTick, 1.0);
    }
}

TEST(TickSpacing, AllAxesDateAndPointAxes)
{
    auto g = NewLaidOutKind(OVOT_SGRAPH);
    g->m_bPointNumberX = 0;
    g->m_nDateXAxis = 1;
    g->m_dXRange = 100;
    g->m_dXScale = 40;
    g->m_nXAxisLength = 4000;
    FillList(g->m_aVisibleAxes, {0, 1});
    g->m_bVisibleAxisHasRight[1] = 1;
    for (int v = 0; v < 2; ++v) {
        g->m_dYRange[v] = g->m_dRightYRange[v] = 100;
        g->m_dYScale[v] = g->m_dRightYScale[v] = 40;
        g->m_nYAxisLength[v] = 4000;
    }
    g->ComputeAllAxisTicks();
    // The left axes below turn the same numbers into 1000; as a date axis, X gets one whole unit
    // for both steps.
    EXPECT_DOUBLE_EQ(g->m_dXMajorTick, 100);
    EXPECT_DOUBLE_EQ(g->m_dXMinorTick, 100);
    EXPECT_DOUBLE_EQ(g->m_dTopXMajorTick, 1.0);  // top axis not shown
    EXPECT_DOUBLE_EQ(g->m_dYMajorTick[0], 1000);
    EXPECT_DOUBLE_EQ(g->m_dYMajorTick[1], 1000);
    EXPECT_DOUBLE_EQ(g->m_dRightYMajorTick[0], 1.0);  // no right subsets
    EXPECT_DOUBLE_EQ(g->m_dRightYMajorTick[1], 1000);

    auto p = NewLaidOutKind(OVOT_GRAPH);
    p->m_bPointNumberX = 1;
    // On a point-number axis the steps already hold the label step and must survive the call,
    // while the decimals must go back to 0.
    p->m_dXMajorTick = p->m_dXMinorTick = 300;  // the label step
    p->m_nXDecimals = 3;
    p->ComputeAllAxisTicks();
    EXPECT_DOUBLE_EQ(p->m_dXMajorTick, 300);
    EXPECT_DOUBLE_EQ(p->m_dXMinorTick, 300);
    EXPECT_EQ(p->m_nXDecimals, 0);
}

TEST(TickSpacing, WidestRangeLabelLength)
{
    struct Case {
        double dLow, dHigh;
        int nExponent, nLogStyle, nExpected;
    };
    // Lengths above 15 do not count: 1e15 has 16 digits, so paired with 5 the answer is 1, and
    // paired with 1e16 nothing is left and it is -1. A minus sign counts, so fourteen nines with a
    // sign make 15.
    const Case cases[] = {
        {-12.4, 1500, 0, 0, 4},
        {1e15, 1e16, 0, 0, -1},
        {1e15, 5, 0, 0, 1},
        {999999999999999.0, 0, 0, 0, 15},
        {-99999999999999.0, 0, 0, 0, 15},
        {2, 3, 10, 1, 2},  // decades of scaled data
        {2, 3, 10, 0, 1},  // exponent only with the log style
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaseGrph::WidestRangeLabelLength(c.dLow, c.dHigh, c.nExponent, c.nLogStyle),
                  c.nExpected)
            << c.dLow << " " << c.dHigh;
    const int nNaN = BaseGrph::WidestRangeLabelLength(NAN, 7, 0, 0);
    EXPECT_GE(nNaN, 1);
    EXPECT_LE(nNaN, 15);
}

}  // namespace

// Computed axis ranges of the automatic scaling: the worked examples, empty,
// degenerate, inverted and logarithmic ranges, limit bands, read back through
// the manual-range fields the host reads in automatic mode.
#include "scalingfixture.h"
#include <cmath>
#include <functional>
#include <limits>

namespace {

// One row of the table: data, settings and the first Y range expected from them. The number of
// points is taken from the length of y.
struct RangeCase {
    const char* what;
    int nKind;
    std::vector<double> y;                  // one subset
    std::function<void(BaseGrph&)> setup;   // before the division among the axes
    double dMin, dMax;                      // computed first Y range
};

// Calling an empty std::function throws, so rows without settings of their own pass this instead.
void NoSetup(BaseGrph&) {}

TEST_F(ScalingTest, FirstYRangeOfTheWorkedExamples)
{
    const double kNull = -99;
    // On a linear axis the margin is 4.5% of the range. Three fives are first widened to 4.5 ..
    // 5.5 and then get 0.045 on each side: 4.455 .. 5.545. A margin may not carry an end across 0:
    // 0.2 .. 10 has a margin of 0.441, so the minimum stops at 0 and the maximum becomes 10.441. A
    // logarithmic range is given in powers of ten and gets no margin: 10 .. 100 becomes 1 .. 2.
    const std::vector<RangeCase> cases = {
        {"all null: 0 .. 100, a minimum of 0 stays", OV_KIND_GRAPH, {kNull, kNull, kNull},
         [=](BaseGrph& g) { g.m_dNullDataValue = kNull; }, 0.0, 104.5},
        {"all 5: widened, then the margins", OV_KIND_GRAPH, {5, 5, 5}, NoSetup, 4.455, 5.545},
        {"-10 .. -0.1: the maximum stops at 0", OV_KIND_GRAPH, {-10, -0.1, -5}, NoSetup, -10.4455, 0.0},
        {"0.2 .. 10: the minimum stops at 0", OV_KIND_GRAPH, {0.2, 10, 3}, NoSetup, 0.0, 10.441},
        {"manual pair 10 and 5 put in order", OV_KIND_GRAPH, {1, 2},
         [](BaseGrph& g) {
             // Mode 3 takes both ends from the manual fields. Each moves by 0.5, a tenth of the
             // difference, to 9.5 and 5.5, and the smaller becomes the minimum. No margin is
             // added.
             g.m_nYRangeMode[0] = 3;
             g.m_dManualMinY[0] = 10;
             g.m_dManualMaxY[0] = 5;
         },
         5.5, 9.5},
        {"manual pair 3 and 3 moved apart", OV_KIND_GRAPH, {1, 2},
         [](BaseGrph& g) {
             // Equal ends would give a range of zero width, so each moves away by 0.1.
             g.m_nYRangeMode[0] = 3;
             g.m_dManualMinY[0] = 3;
             g.m_dManualMaxY[0] = 3;
         },
         2.9, 3.1},
        {"manual minimum only: the maximum gets its margin", OV_KIND_GRAPH, {10, 20},
         [](BaseGrph& g) {
             // Mode 1 fixes the minimum alone. The margin is taken from the range 5 .. 20, not 10
             // .. 20: 15 * 0.045 is 0.675.
             g.m_nYRangeMode[0] = 1;
             g.m_dManualMinY[0] = 5;
         },
         5.0, 20.675},
        {"automatic type, 1 .. 1000 stays linear", OV_KIND_GRAPH, {1, 1000}, NoSetup, 0.0, 1044.955},
        {"automatic type, 1 .. 1001 is logarithmic", OV_KIND_GRAPH, {1, 1001}, NoSetup, 0.0,
         std::log10(1001.0)},
        {"linear type keeps 1 .. 1001 linear", OV_KIND_GRAPH, {1, 1001},
         [](BaseGrph& g) { g.m_nYScaleType[0] = 1; }, 0.0, 1046.0},
        {"logarithmic type on 10 .. 100", OV_KIND_GRAPH, {10, 100},
         [](BaseGrph& g) { g.m_nYScaleType[0] = 2; }, 1.0, 2.0},
        {"logarithmic type refused below 0", OV_KIND_GRAPH, {-1, 100},
         [](BaseGrph& g) { g.m_nYScaleType[0] = 2; }, -5.545, 104.545},
        {"upper limit 150 on 0 .. 100: band not shown, no widening", OV_KIND_GRAPH, {0, 100},
         [](BaseGrph& g) {
             // 150 lies too far above data ending at 100, so the range is that of the data with
             // its margin of 4.5.
             g.m_nLimitBands = 1;
             g.m_dUpperLimit = 150;
         },
         0.0, 104.5},
        {"upper limit 120: band shown, maximum 140 before the margins", OV_KIND_GRAPH, {0, 100},
         [](BaseGrph& g) {
             // The shown limit pushes the maximum 20 beyond itself, to 140. The margin is then
             // 4.5% of 140, or 6.3, and the minimum stays at 0.
             g.m_nLimitBands = 1;
             g.m_dUpperLimit = 120;
         },
         0.0, 146.3},
        {"lower limit -10 with bands 3: minimum -30 before the margins", OV_KIND_GRAPH, {0, 100},
         [](BaseGrph& g) {
             // The lower limit is near enough and takes the minimum to -30, while 200 is too far
             // away to count. The range of 130 then gives margins of 5.85 at both ends.
             g.m_nLimitBands = 3;
             g.m_dLowerLimit = -10;
             g.m_dUpperLimit = 200;
         },
         -35.85, 105.85},
        {"a logarithmic axis with a limit at 0 stays linear", OV_KIND_GRAPH, {1, 1001},
         [](BaseGrph& g) {
             // The same data without bands turn logarithmic above; here the axis stays linear,
             // with a margin of 45 on 1001.
             g.m_nLimitBands = 1;
             g.m_dUpperLimit = 500;
         },
         0.0, 1046.0},
    };
    for (const RangeCase& c : cases) {
        auto p = NewGraphKind(c.nKind);
        ASSERT_TRUE(p);
        BaseGrph& g = *p;
        SetY(g, 1, (int)c.y.size(), c.y);
        // The settings come after the data and before the division, so that DivideOneAxis and
        // AutoScale both work with them.
        c.setup(g);
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale()) << c.what;
        // The tolerance leaves room for the single-precision factors and data, which the decimal
        // values in the table do not reproduce exactly.
        EXPECT_NEAR(g.m_dAutoMinY[0], c.dMin, 1e-5) << c.what;
        EXPECT_NEAR(g.m_dAutoMaxY[0], c.dMax, 1e-5) << c.what;
        EXPECT_NEAR(g.m_dYRange[0], c.dMax - c.dMin, 1e-5) << c.what;
        // Only in automatic mode are the manual fields an output. In the other modes they hold the
        // host's input, so they are not expected to equal the computed range.
        if (g.m_nYRangeMode[0] == 0) {
            EXPECT_EQ(g.m_dManualMinY[0], g.m_dAutoMinY[0]) << c.what;
            EXPECT_EQ(g.m_dManualMaxY[0], g.m_dAutoMaxY[0]) << c.what;
        }
    }
}

TEST_F(ScalingTest, ManualPairsAreRepairedInTheirFields)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 1, 2, {1, 2});
    g.m_nYRangeMode[0] = 3;
    g.m_dManualMinY[0] = 10;
    g.m_dManualMaxY[0] = 5;
    g.m_nRightYRangeMode[0] = 3;   // repaired although the scale is not in use
    g.m_dManualMinRightY[0] = 3;
    g.m_dManualMaxRightY[0] = 3;
    DivideOneAxis(g);
    ASSERT_TRUE(g.AutoScale());
    // The repair moves the two values but does not swap them: the minimum field ends at 9.5 and
    // the maximum field at 5.5. Sorting them affects the computed range, not these fields.
    EXPECT_DOUBLE_EQ(g.m_dManualMinY[0], 10 - 0.1f * 5.0);
    EXPECT_DOUBLE_EQ(g.m_dManualMaxY[0], 5 + 0.1f * 5.0);
    EXPECT_NEAR(g.m_dManualMinRightY[0], 2.9, 1e-7);
    EXPECT_NEAR(g.m_dManualMaxRightY[0], 3.1, 1e-7);
    // In automatic mode a right scale without subsets of its own mirrors the Y range.
    g.m_nRightYRangeMode[0] = 0;
    // The left scale is still in manual mode, so what the right fields receive is the range
    // computed from that pair.
    ASSERT_TRUE(g.AutoScale());
    EXPECT_EQ(g.m_dManualMinRightY[0], g.m_dAutoMinY[0]);
    EXPECT_EQ(g.m_dManualMaxRightY[0], g.m_dAutoMaxY[0]);
}

TEST_F(ScalingTest, LimitBandsShownOnlyNearTheData)
{
    struct BandCase {
        const char* what;
        int nBands;
        double dLower, dUpper;
        std::vector<double> y;
        BOOL bLowerShown, bUpperShown;
    };
    // Both flags are compared in each row, including the one for the limit that the row is not
    // about. In the logarithmic rows a limit equal to the smallest or largest value does not count
    // as inside, so 1 and 1000 are both hidden.
    const BandCase cases[] = {
        {"upper far above", 1, 0, 150, {0, 100}, TRUE, FALSE},
        {"upper near", 1, 0, 120, {0, 100}, TRUE, TRUE},
        {"lower far below", 2, -50, 0, {0, 100}, FALSE, TRUE},
        {"log: a limit at an end is not shown", 3, 1, 1000, {1, 1000}, FALSE, FALSE},
        {"log: limits strictly inside are shown", 3, 10, 100, {1, 1001}, TRUE, TRUE},
    };
    for (const BandCase& c : cases) {
        auto p = NewGraphKind(OV_KIND_GRAPH);
        BaseGrph& g = *p;
        SetY(g, 1, (int)c.y.size(), c.y);
        g.m_nLimitBands = c.nBands;
        g.m_dLowerLimit = c.dLower;
        g.m_dUpperLimit = c.dUpper;
        // Picks the row whose data end at exactly 1000, which the automatic type would keep
        // linear. The row ending at 1001 turns logarithmic by itself.
        if (c.y.back() == 1000)
            g.m_nYScaleType[0] = 2;
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale()) << c.what;
        EXPECT_EQ(g.m_bLowerLimitShown, c.bLowerShown) << c.what;
        EXPECT_EQ(g.m_bUpperLimitShown, c.bUpperShown) << c.what;
    }
}

TEST_F(ScalingTest, AllZeroDataFailsWithoutDiagnostic)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    // With -1 as the null value the six zeros count as data; the failure is thus about zeros, not
    // about missing values.
    g.m_dNullDataValue = -1;
    SetY(g, 2, 3, {0, 0, 0, 0, 0, 0});
    DivideOneAxis(g);
    // Cleared after the preparation, so that the empty pane speaks for AutoScale alone.
    ClearPane();
    EXPECT_FALSE(g.AutoScale());
    EXPECT_EQ(PaneText(), "");
}

TEST_F(ScalingTest, XRangeOfEachKind)
{
    {
        auto p = NewGraphKind(OV_KIND_GRAPH);
        BaseGrph& g = *p;
        SetY(g, 1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale());
        EXPECT_EQ(g.m_dAutoMinX, 0.0);
        // Ten points take the places 1 .. 10, with one place free at each end, which gives 0 ..
        // 11.
        EXPECT_EQ(g.m_dAutoMaxX, 11.0);
        EXPECT_EQ(g.m_dManualMaxX, 11.0);
        ShowFirstAxis(g);
        ASSERT_TRUE(g.SetupAxisExtents());
        EXPECT_EQ(g.m_dMinX, 0.0);
        EXPECT_EQ(g.m_dMaxX, 11.0);
        // Fewer points viewed: the working range follows the points in effect.
        NCUIntArray shown;
        for (UINT i = 0; i < 4; ++i)
            shown.Add(i);
        g.m_paPointsToGraph = &shown;
        g.m_nActivePointsToView = 4;
        ASSERT_TRUE(g.SetupAxisExtents());
        // Four points in effect give 4 + 1, although the chart still holds ten.
        EXPECT_EQ(g.m_dMaxX, 5.0);
        // The local list is destroyed before the chart, so the chart must not be left pointing at
        // it.
        g.m_paPointsToGraph = &g.m_aAllPoints;
    }
    {
        // Every X null: 0 .. 100, and a minimum of 0 becomes -d.
        auto p = NewGraphKind(OV_KIND_SGRAPH);
        BaseGrph& g = *p;
        SetY(g, 1, 3, {1, 2, 3});
        SetX(g, {0, 0, 0});
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale());
        EXPECT_NEAR(g.m_dAutoMinX, -4.5, 1e-6);
        EXPECT_NEAR(g.m_dAutoMaxX, 104.5, 1e-6);
        EXPECT_TRUE(g.m_bNoStacking);
    }
    {
        // X data 10 .. 125 and the bar width from the first two X values.
        auto p = NewGraphKind(OV_KIND_SGRAPH);
        BaseGrph& g = *p;
        SetY(g, 1, 4, {100, 150, 75, 175});
        SetX(g, {10, 25, 75, 125});
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale());
        // The margin is 115 * 0.045, or about 5.175, giving roughly 4.825 .. 130.175. The factor
        // is written as a float widened to double to match the rounding closely enough for 1e-9.
        EXPECT_NEAR(g.m_dAutoMinX, 10 - 115 * (double)0.045f, 1e-9);
        EXPECT_NEAR(g.m_dAutoMaxX, 125 + 115 * (double)0.045f, 1e-9);
        // Half the distance between the first two X values: (25 - 10) / 2.
        EXPECT_EQ(g.m_dAutoBarWidth, 7.5);
    }
}

TEST_F(ScalingTest, TopXAndRightYScales)
{
    auto p = NewGraphKind(OV_KIND_SGRAPH);
    BaseGrph& g = *p;
    // Subset 0 on the bottom X and left Y; subset 1 on the top X and right Y.
    SetY(g, 2, 2, {1, 2, 100, 200});
    SetX(g, {10, 20, 1000, 3000});
    DivideOneAxis(g, 0, 1, 1);
    ASSERT_TRUE(g.AutoScale());
    // Were the subsets pooled, the bottom range would reach past 3000. Kept apart, it is 9.55 ..
    // 20.45, and the top range is 910 .. 3090.
    EXPECT_NEAR(g.m_dAutoMinX, 10 - 10 * (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMaxX, 20 + 10 * (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMinTopX, 1000 - 2000 * (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMaxTopX, 3000 + 2000 * (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMinY[0], 1 - (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMinRightY[0], 100 - 100 * (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMaxRightY[0], 200 + 100 * (double)0.045f, 1e-9);
    EXPECT_EQ(g.m_dManualMinTopX, g.m_dAutoMinTopX);
    EXPECT_EQ(g.m_dManualMaxRightY[0], g.m_dAutoMaxRightY[0]);
}

TEST_F(ScalingTest, PerPointTotalsOfTheStackedMethods)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    g.m_dNullDataValue = -1;
    // Three subsets of three points; subset 2 is a comparison subset.
    SetY(g, 3, 3, {1, 2, -1, 3, -1, -5, 100, 100, 100});
    g.m_bNoStacking = FALSE;
    DivideOneAxis(g, 1);
    ASSERT_TRUE(g.AutoScale());
    // Stops the test here, since the next lines read through the pointer.
    ASSERT_NE(g.m_pdPointTotals, nullptr);
    // Point 0 adds 1 and 3. Point 1 has 2 and a null. Point 2 has a null and -5 and reads 1, so
    // its total is neither zero nor negative. The 100s of the comparison subset are left out.
    EXPECT_EQ(g.m_pdPointTotals[0], 4.0);
    EXPECT_EQ(g.m_pdPointTotals[1], 2.0);
    EXPECT_EQ(g.m_pdPointTotals[2], 1.0);   // -5: not above 0
    EXPECT_EQ(g.m_dTotalsMin, 0.0);
    // The totals get a margin of 3% at the top, not the 4.5% of the axes: 4 becomes 4.12.
    EXPECT_NEAR(g.m_dTotalsMax, 4 + 4 * (double)0.03f, 1e-12);
}

TEST_F(ScalingTest, BubbleRange)
{
    auto p = NewGraphKind(OV_KIND_SGRAPH);
    BaseGrph& g = *p;
    SetY(g, 1, 3, {1, 2, 3});
    SetX(g, {1, 2, 3});
    g.m_bAllowBubble = TRUE;
    for (float z : {4.0f, 4.0f, 4.0f})
        g.m_aZData.Add(z);
    DivideOneAxis(g);
    ASSERT_TRUE(g.AutoScale());
    // Equal sizes would leave no range, so it is widened by a tenth each way, to about 3.6 .. 4.4.
    // The sum is done in float before widening, because the comparison is exact.
    EXPECT_EQ(g.m_dBubbleMin, (double)(4.0f - 4.0f * 0.1f));
    EXPECT_EQ(g.m_dBubbleMax, (double)(4.0f + 4.0f * 0.1f));
}

TEST_F(ScalingTest, NonFiniteDataStayOutOfTheRanges)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    g.m_bDoubleYData = TRUE;
    // Sets the dimensions without any values; the five doubles are added by hand because an
    // infinity or a NaN is what this test is about.
    SetY(g, 1, 5, {});
    for (double v : {0.2, inf, nan, -inf, 10.0})
        g.m_aYDataD.Add(v);
    DivideOneAxis(g);
    ASSERT_TRUE(g.AutoScale());
    EXPECT_NEAR(g.m_dAutoMinY[0], 0.0, 1e-9);
    // The same result as for 0.2 .. 10 in the worked examples, so the three non-finite values had
    // no influence.
    EXPECT_NEAR(g.m_dAutoMaxY[0], 10.441, 1e-6);
    EXPECT_EQ(g.m_nActiveYExponent[0], 0);
}

TEST_F(ScalingTest, SeveralAxesEachGetTheirRange)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 3, 2, {1, 2, 50, 60, 70, 80});
    DivideOneAxis(g);
    // The division is rewritten after DivideOneAxis, which would otherwise replace it: axis 0 gets
    // subset 0, axis 1 gets subsets 1 and 2. The counts per axis add up to the three subsets.
    g.m_aSubsetsPerAxis.RemoveAll();
    g.m_aSubsetsPerAxis.Add(1);
    g.m_aSubsetsPerAxis.Add(2);
    g.m_aAxisSubsets[0].RemoveAll();
    g.m_aAxisSubsets[0].Add(0);
    for (UINT s : {1u, 2u})
        g.m_aAxisSubsets[1].Add(s);
    ASSERT_TRUE(g.AutoScale());
    EXPECT_NEAR(g.m_dAutoMinY[0], 1 - (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMaxY[0], 2 + (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMinY[1], 50 - 30 * (double)0.045f, 1e-9);
    EXPECT_NEAR(g.m_dAutoMaxY[1], 80 + 30 * (double)0.045f, 1e-9);
    // The data limits are kept without the margin, beside the computed range of 48.65 .. 81.35.
    EXPECT_EQ(g.m_dDataMinY[1], 50.0);
    EXPECT_EQ(g.m_dDataMaxY[1], 80.0);
}

} // namespace

namespace {

// The search for the widest value belongs to the graph's scaling alone.
TEST_F(ScalingTest, OnlyTheGraphLooksForItsWidestValue)
{
    for (int nKind : {OV_KIND_GRAPH, OV_KIND_SGRAPH, OV_KIND_PGRAPH}) {
        auto p = NewGraphKind(nKind);
        ASSERT_TRUE(p);
        BaseGrph& g = *p;
        SetY(g, 1, 3, {1.5, -12.25, 100});
        if (nKind != OV_KIND_GRAPH)
            SetX(g, {1, 2, 3});
        DivideOneAxis(g);
        // -7 can be neither a length nor an index, so finding it again shows that the scaling did
        // not touch these fields.
        g.m_nWidestValueLength = g.m_nWidestValueIndex = -7;
        ASSERT_TRUE(g.AutoScale()) << nKind;
        const bool bGraph = nKind == OV_KIND_GRAPH;
        EXPECT_EQ(g.m_nWidestValueLength, bGraph ? 7 : -7) << nKind;   // "-12.250"
        // "100.000" is 7 characters long as well; the first of equally long values is kept, hence
        // index 1 and not 2.
        EXPECT_EQ(g.m_nWidestValueIndex, bGraph ? 1 : -7) << nKind;
    }
}

} // namespace

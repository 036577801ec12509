// Working ranges of the drawn axes: computed ranges by visible position, log
// flags and label styles, the stacked scale, zoom boxes and zero widths.
#include "scalingfixture.h"
#include <cmath>

namespace {

// Builds a one-axis graph of one subset and runs the automatic scaling over it, so a test can go
// straight to the working ranges. A failed scaling comes back as a null pointer, which is why
// callers assert the pointer before they dereference it. The scientific kind also gets X values
// 10, 20, 30 and so on, one for each Y value.
std::unique_ptr<BaseGrph> ScaledGraph(int nKind, const std::vector<double>& y)
{
    auto p = NewGraphKind(nKind);
    SetY(*p, 1, (int)y.size(), y);
    if (nKind == OV_KIND_SGRAPH) {
        std::vector<double> x;
        for (size_t i = 0; i < y.size(); ++i)
            x.push_back(10.0 * (double)(i + 1));
        SetX(*p, x);
    }
    DivideOneAxis(*p);
    if (!p->AutoScale())
        p.reset();
    return p;
}

TEST_F(ScalingTest, WorkingRangesFollowTheVisiblePositions)
{
    // The computed ranges are indexed by axis, the working ranges by visible position, and this
    // test tells the two indexes apart: axis 0 holds 1 and 2, axis 1 holds 50 and 80, so a mix-up
    // would show in the numbers.
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 2, 2, {1, 2, 50, 80});
    DivideOneAxis(g);
    // The helper put both subsets on axis 0 and filled the lists of all subsets and points. Those
    // lists stay, and only the division is replaced, giving each of two axes one subset. This has
    // to happen before AutoScale, which computes a range for each axis.
    g.m_aSubsetsPerAxis.RemoveAll();
    g.m_aSubsetsPerAxis.Add(1);
    g.m_aSubsetsPerAxis.Add(1);
    g.m_aAxisSubsets[0].RemoveAll();
    g.m_aAxisSubsets[0].Add(0);
    g.m_aAxisSubsets[1].Add(1);
    ASSERT_TRUE(g.AutoScale());
    // Only axis 1 is drawn: it takes visible position 0.
    g.m_aVisibleAxes.RemoveAll();
    g.m_aVisibleAxes.Add(1);
    g.m_bVisibleAxisHasLeft[0] = TRUE;
    ASSERT_TRUE(g.SetupAxisExtents());
    EXPECT_EQ(g.m_dMinY[0], g.m_dAutoMinY[1]);
    EXPECT_EQ(g.m_dMaxY[0], g.m_dAutoMaxY[1]);
    EXPECT_EQ(g.m_dYRange[0], g.m_dAutoMaxY[1] - g.m_dAutoMinY[1]);
}

TEST_F(ScalingTest, LogarithmicLabelStyleOnlyOnAGraphWithoutTable)
{
    struct Case {
        int nGraphOrTable;
        BOOL bDataLabels;
        BOOL bStyle;
    };
    // Only the pair 0 and FALSE gets the logarithmic label style. The two other graph-or-table
    // values lose it, and so does a graph that includes data labels, although the axis itself
    // stays logarithmic in all four cases.
    const Case cases[] = {{0, FALSE, TRUE}, {2, FALSE, FALSE}, {1, FALSE, FALSE}, {0, TRUE, FALSE}};
    for (const Case& c : cases) {
        auto p = ScaledGraph(OV_KIND_GRAPH, {1, 5000});
        ASSERT_TRUE(p);
        BaseGrph& g = *p;
        // The data 1 and 5000 must have switched the axis to logarithmic by themselves, otherwise
        // the style checks below would prove nothing.
        ASSERT_TRUE(g.m_bAutoYLog[0]);
        g.m_nActiveGraphOrTable = c.nGraphOrTable;
        g.m_bActiveIncludeDataLabels = c.bDataLabels;
        ShowFirstAxis(g);
        ASSERT_TRUE(g.SetupAxisExtents());
        EXPECT_TRUE(g.m_bYLog[0]);
        // The working ends are exponents without a margin: log10(1) is 0 and log10(5000) is about
        // 3.699.
        EXPECT_EQ(g.m_dMinY[0], 0.0);
        EXPECT_NEAR(g.m_dMaxY[0], std::log10(5000.0), 1e-12);
        EXPECT_EQ(g.m_bYLogStyle[0], c.bStyle) << c.nGraphOrTable << " " << c.bDataLabels;
        EXPECT_FALSE(g.m_bXLogStyle);
    }
}

TEST_F(ScalingTest, ScientificXIsLogarithmicOnlyThere)
{
    // Both kinds get the same X values and the same scale type, so the kind alone decides. On the
    // scientific graph 1 to 10000 becomes 0 to 4.
    for (int nKind : {OV_KIND_GRAPH, OV_KIND_SGRAPH}) {
        auto p = NewGraphKind(nKind);
        BaseGrph& g = *p;
        SetY(g, 1, 3, {1, 2, 3});
        SetX(g, {1, 10, 10000});
        g.m_nXScaleType = 2;
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale());
        EXPECT_EQ(g.m_bAutoXLog, nKind == OV_KIND_SGRAPH);
        if (nKind == OV_KIND_SGRAPH) {
            EXPECT_EQ(g.m_dAutoMinX, 0.0);
            EXPECT_NEAR(g.m_dAutoMaxX, 4.0, 1e-12);
        }
    }
}

TEST_F(ScalingTest, StackedScaleAndPercentScale)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 2, 2, {1, 2, 3, 4});
    g.m_bNoStacking = FALSE;
    DivideOneAxis(g);
    ASSERT_TRUE(g.AutoScale());
    ShowFirstAxis(g);
    g.m_bStackedScale = TRUE;
    ASSERT_TRUE(g.SetupAxisExtents());
    EXPECT_EQ(g.m_dMinY[0], 0.0);
    EXPECT_EQ(g.m_dMaxY[0], g.m_dTotalsMax);
    // Stacking adds the subsets at each point: 1 + 3 = 4 and 2 + 4 = 6. The larger total gets 3
    // percent of headroom, about 6.18. The expected value widens a single-precision 0.03 because a
    // double 0.03 would differ by more than the tolerance.
    EXPECT_NEAR(g.m_dTotalsMax, 6 * (1 + (double)0.03f), 1e-12);
    g.m_bPercentScale = TRUE;
    ASSERT_TRUE(g.SetupAxisExtents());
    // The percent scale has a fixed top of 102 that doesn't depend on the totals, and it takes
    // effect without another AutoScale.
    EXPECT_EQ(g.m_dMaxY[0], 102.0);
}

TEST_F(ScalingTest, ZoomRanges)
{
    auto p = ScaledGraph(OV_KIND_SGRAPH, {1, 2, 3, 4});
    ASSERT_TRUE(p);
    BaseGrph& g = *p;
    ShowFirstAxis(g, true);
    g.m_bZoomed = TRUE;
    g.m_dZoomMinX = 15;
    g.m_dZoomMaxX = 25;
    g.m_dZoomMinTopX = 1;
    g.m_dZoomMaxTopX = 2;
    g.m_dZoomMinY[0] = 2.5;
    g.m_dZoomMaxY[0] = 2.500001;   // narrower than the smallest zoom box
    g.m_dZoomMinRightY[0] = 9;
    g.m_dZoomMaxRightY[0] = 3;     // reversed: used as it is
    ASSERT_TRUE(g.SetupAxisExtents());
    EXPECT_EQ(g.m_dMinX, 15.0);
    EXPECT_EQ(g.m_dMaxX, 25.0);
    EXPECT_EQ(g.m_dMinTopX, 1.0);
    // The box is 0.000001 high, less than the minimum of 0.00003, so its lower end moves down
    // while the upper end stays. The widened end is also written back to the zoom member, not just
    // to the working range.
    EXPECT_EQ(g.m_dZoomMinY[0], 2.500001 - (double)0.00003f);
    EXPECT_EQ(g.m_dMinY[0], g.m_dZoomMinY[0]);
    EXPECT_EQ(g.m_dMaxY[0], 2.500001);
    EXPECT_EQ(g.m_dRightYRange[0], -6.0);

    // While dragging, or in a histogram, the zoom is not applied.
    g.m_nDragMode = 1;
    ASSERT_TRUE(g.SetupAxisExtents());
    // The graph is still marked as zoomed here, yet the ranges return to the computed ones.
    EXPECT_EQ(g.m_dMinX, g.m_dAutoMinX);
    EXPECT_EQ(g.m_dMinY[0], g.m_dAutoMinY[0]);
}

TEST_F(ScalingTest, GraphZoomLeavesTheXAxis)
{
    auto p = ScaledGraph(OV_KIND_GRAPH, {1, 2, 3, 4});
    ASSERT_TRUE(p);
    BaseGrph& g = *p;
    ShowFirstAxis(g);
    g.m_bZoomed = TRUE;
    g.m_dZoomMinX = 2;
    g.m_dZoomMaxX = 3;
    g.m_dZoomMinY[0] = 1;
    g.m_dZoomMaxY[0] = 2;
    ASSERT_TRUE(g.SetupAxisExtents());
    // Four numbered points span 0 to 5, one position beyond the data on both sides. The X zoom of
    // 2 to 3 is ignored, while the Y zoom of 1 to 2 applies.
    EXPECT_EQ(g.m_dMinX, 0.0);
    EXPECT_EQ(g.m_dMaxX, 5.0);
    EXPECT_EQ(g.m_dMinY[0], 1.0);
    EXPECT_EQ(g.m_dMaxY[0], 2.0);
}

TEST_F(ScalingTest, ZeroWorkingWidthFailsWithDiagnostic)
{
    auto p = ScaledGraph(OV_KIND_SGRAPH, {1, 2, 3, 4});
    ASSERT_TRUE(p);
    BaseGrph& g = *p;
    ShowFirstAxis(g, true);
    g.m_bZoomed = TRUE;
    g.m_dZoomMinX = 0;
    g.m_dZoomMaxX = 10;
    // Equal ends give the right range a width of 0. Unlike the left range in the zoom test above,
    // it isn't widened to a smallest box.
    g.m_dZoomMinRightY[0] = 4;
    g.m_dZoomMaxRightY[0] = 4;
    // Set by hand so that a write by the failing call would show.
    g.m_bYLogStyle[0] = TRUE;
    ClearPane();
    EXPECT_FALSE(g.SetupAxisExtents());
    EXPECT_EQ(PaneText(), kInvalidData);
    EXPECT_TRUE(g.m_bYLogStyle[0]) << "styles of the failing position are left as they were";
}

TEST_F(ScalingTest, HistogramWorkingRanges)
{
    auto p = ScaledGraph(OV_KIND_GRAPH, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(p);
    BaseGrph& g = *p;
    ShowFirstAxis(g);
    g.m_bHistogram = TRUE;
    g.m_bZoomed = TRUE;   // no zoom in a histogram
    g.m_dZoomMinY[0] = 50;
    ASSERT_TRUE(g.SetupAxisExtents());
    EXPECT_EQ(g.m_dMinX, 0.0);
    // Ten values make seven bins, and the X axis runs from 0 to one past the last bin. The fullest
    // bin holds 2 values, and the Y axis ends one above that, at 3. The zoom minimum of 50 would
    // lie far outside this range if it were applied.
    EXPECT_EQ(g.m_dMaxX, 8.0);
    EXPECT_EQ(g.m_dMinY[0], 0.0);
    EXPECT_EQ(g.m_dMaxY[0], 3.0);
}

} // namespace

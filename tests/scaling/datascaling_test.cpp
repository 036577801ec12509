// Automatic data scaling: the stored data scaled by a power of ten, the
// exponents in effect, and repeated re-initialisations that keep both.
#include "scalingfixture.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The scaling as every re-initialisation runs it, then one rendering's extents
// and ticks of the first axis.
BOOL ScaleAndRender(BaseGrph& g)
{
    // The order matters: AutoScale works on the subset lists filled here, SetupAxisExtents needs
    // both the computed ranges and the visible axis, and the ticks are derived from the working
    // range. A FALSE from either step ends the run early and leaves the later results as they
    // were.
    DivideOneAxis(g);
    if (!g.AutoScale())
        return FALSE;
    ShowFirstAxis(g);
    if (!g.SetupAxisExtents())
        return FALSE;
    g.ComputeAxisTicks(0, 1);
    return TRUE;
}

// Holds copies of what one run produced. The data are copied too, because scaling rewrites the
// graph's array in place and a later run could otherwise only be compared with itself.
struct AxisState {
    double dMin, dMax, dWorkMin, dWorkMax, dMajor;
    int nExponent;
    std::string format;
    std::vector<float> data;
    double dUpperLimit;
};

AxisState StateOf(const BaseGrph& g)
{
    // The values are matched to the members by position, so this list must keep the order of the
    // struct. The empty braces stand for the data, which are filled in below.
    AxisState s{g.m_dAutoMinY[0], g.m_dAutoMaxY[0], g.m_dMinY[0], g.m_dMaxY[0],
                g.m_dYMajorTick[0], g.m_nActiveYExponent[0], g.m_szYLabelFormat[0], {},
                g.m_dUpperLimit};
    for (int i = 0; i < g.m_aYData.GetSize(); ++i)
        s.data.push_back(g.m_aYData.GetAt(i));
    return s;
}

// The first run multiplies the range ends by the factor; later runs gather
// them from the rescaled data, held as floats: the ends agree to single precision.
void ExpectSameEnd(double a, double b, const char* what)
{
    // The tolerance is relative above 1 and absolute below it: an end of 2.6 may differ by 2.6e-6,
    // an end near 0 by 1e-6.
    EXPECT_NEAR(a, b, 1e-6 * std::max(1.0, std::fabs(b))) << what;
}

// The range ends may differ by float rounding, but the rest must match exactly. A power of ten
// applied twice would change the data, the exponent and the limit at once.
void ExpectSame(const AxisState& a, const AxisState& b, const char* what)
{
    ExpectSameEnd(a.dMin, b.dMin, what);
    ExpectSameEnd(a.dMax, b.dMax, what);
    ExpectSameEnd(a.dWorkMin, b.dWorkMin, what);
    ExpectSameEnd(a.dWorkMax, b.dWorkMax, what);
    EXPECT_EQ(a.dMajor, b.dMajor) << what;
    EXPECT_EQ(a.nExponent, b.nExponent) << what;
    EXPECT_EQ(a.format, b.format) << what;
    EXPECT_EQ(a.data, b.data) << what;
    EXPECT_EQ(a.dUpperLimit, b.dUpperLimit) << what;
}

TEST_F(ScalingTest, WideDataScaledByAPowerOfTen)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    g.m_nYExponent[0] = 1;
    SetY(g, 1, 3, {0, 100000, 250000});
    DivideOneAxis(g);
    ASSERT_TRUE(g.AutoScale());
    // The host's exponent 1 and the applied power 5 add up: 250000 is stored as 2.5 and the labels
    // stand for 10 to the 6th.
    EXPECT_EQ(g.m_nActiveYExponent[0], 6);
    // The factor is a single-precision number, multiplied in double and then rounded to float. The
    // expected value repeats these steps so that it can be compared exactly.
    EXPECT_EQ(g.m_aYData.GetAt(1), (float)(100000 * (double)1e-5f));
    EXPECT_EQ(g.m_aYData.GetAt(2), 2.5f);
    EXPECT_EQ(g.m_dAutoMinY[0], 0.0);
    // The range end is scaled along with the data and includes its margin: 2.5 plus 4.5 percent is
    // 2.6125.
    EXPECT_NEAR(g.m_dAutoMaxY[0], 2.6125, 1e-6);
    EXPECT_EQ(g.m_dManualMaxY[0], g.m_dAutoMaxY[0]);
}

TEST_F(ScalingTest, NarrowDataScaledUp)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 1, 2, {0.001, 0.005});
    DivideOneAxis(g);
    ASSERT_TRUE(g.AutoScale());
    // Small values are multiplied by 100, and the exponent goes down by the same power: 0.005 is
    // stored as 0.5 with exponent -2.
    EXPECT_EQ(g.m_nActiveYExponent[0], -2);
    EXPECT_NEAR(g.m_aYData.GetAt(0), 0.1, 1e-7);
    EXPECT_NEAR(g.m_aYData.GetAt(1), 0.5, 1e-7);
}

TEST_F(ScalingTest, NoScalingWhereItIsNotAsked)
{
    struct Case {
        const char* what;
        int nKind;
        void (*setup)(BaseGrph&);
    };
    // In the first two cases the data are wide enough to be scaled, as the test of wide data
    // shows, so it is the setting that prevents it. In the third it is the kind of graph.
    const Case cases[] = {
        {"switched off", OV_KIND_GRAPH, [](BaseGrph& g) { g.m_bAutoDataScaling = FALSE; }},
        {"manual range", OV_KIND_GRAPH,
         [](BaseGrph& g) {
             g.m_nYRangeMode[0] = 3;
             g.m_dManualMaxY[0] = 300000;
         }},
        {"polar graph", OV_KIND_PGRAPH, [](BaseGrph&) {}},
    };
    for (const Case& c : cases) {
        auto p = NewGraphKind(c.nKind);
        BaseGrph& g = *p;
        SetY(g, 1, 2, {0, 250000});
        SetX(g, {1, 2});
        // SetX switched point numbers off for the polar graph's sake, and the plain graph needs
        // them back.
        if (c.nKind == OV_KIND_GRAPH)
            g.m_bPointNumberX = TRUE;
        c.setup(g);
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale()) << c.what;
        EXPECT_EQ(g.m_aYData.GetAt(1), 250000.0f) << c.what;
        EXPECT_EQ(g.m_nActiveYExponent[0], 0) << c.what;
    }
}

TEST_F(ScalingTest, TwoReinitialisationsInARowKeepRangesLabelsAndExponent)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 2, 4, {120000, 250000, 50000, 10000, 90000, 180000, 30000, 70000});
    g.m_nLimitBands = 1;
    // The limits are in the host's units, like the data, so they have to be scaled with them or
    // they would be drawn far outside the axis.
    g.m_dUpperLimit = 200000;
    g.m_dLowerLimit = 1;
    ASSERT_TRUE(ScaleAndRender(g));
    const AxisState first = StateOf(g);
    EXPECT_EQ(first.nExponent, 5);
    // This tolerance is finer than single precision: a float factor of 1e-5 would give about
    // 1.99999995 and fail.
    EXPECT_NEAR(g.m_dUpperLimit, 2.0, 1e-12);
    EXPECT_EQ(g.m_nYExponent[0], 0);   // the host's exponent stays the host's

    // The data now reach only 2.5, so this run finds nothing to scale. It must still keep the
    // exponent 5 from the first run, since starting again from the host's 0 would leave the labels
    // wrong by a factor of 100000.
    ASSERT_TRUE(ScaleAndRender(g));
    ExpectSame(first, StateOf(g), "second run");
    ASSERT_TRUE(ScaleAndRender(g));
    ExpectSame(first, StateOf(g), "third run");
}

TEST_F(ScalingTest, NewHostDataStartFromTheHostExponent)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 1, 2, {0, 250000});
    ASSERT_TRUE(ScaleAndRender(g));
    ASSERT_EQ(g.m_nActiveYExponent[0], 5);
    // The host gives new data in its own units again.
    SetY(g, 1, 2, {0, 350000});
    // Without this call the power 5 of the old data would still count as applied, and the new
    // power 5 would be added to it, giving 10.
    g.ForgetAppliedScaling(OV_SCALED_YDATA);
    ASSERT_TRUE(ScaleAndRender(g));
    EXPECT_EQ(g.m_nActiveYExponent[0], 5);
    EXPECT_EQ(g.m_aYData.GetAt(1), 3.5f);
    // Data already scaled that the host widens again combine with the power applied.
    g.m_aYData.SetAt(1, 3.5e6f);
    ASSERT_TRUE(ScaleAndRender(g));
    // The stored 3.5e6 needs a further power of 6, which is added to the 5 already in effect.
    EXPECT_EQ(g.m_nActiveYExponent[0], 11);
}

TEST_F(ScalingTest, ScientificXAndTopXScaleTheirOwnSets)
{
    auto p = NewGraphKind(OV_KIND_SGRAPH);
    BaseGrph& g = *p;
    SetY(g, 2, 2, {1, 2, 3, 4});
    SetX(g, {0, 500000, 0.001, 0.004});
    // A null value outside the data keeps the 0 an ordinary X value.
    g.m_dNullXValue = -7;
    // Subset 1 becomes the top-X subset. The first two X values then belong to the bottom axis and
    // are divided by 100000, the last two to the top axis and are multiplied by 100.
    DivideOneAxis(g, 0, 0, 1);
    ASSERT_TRUE(g.AutoScale());
    EXPECT_EQ(g.m_nActiveXExponent, 5);
    EXPECT_EQ(g.m_nActiveTopXExponent, -2);
    EXPECT_NEAR(g.m_aXData.GetAt(1), 5.0, 1e-6);
    EXPECT_NEAR(g.m_aXData.GetAt(2), 0.1, 1e-6);
    EXPECT_NEAR(g.m_aXData.GetAt(3), 0.4, 1e-6);
}

TEST_F(ScalingTest, PointNumbersAreNeverScaled)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    // The point numbers pass 100000, a size at which data values would be scaled. The axis still
    // ends at 100003, one past the last point, with exponent 0.
    const int nPoints = 100002;
    SetY(g, 1, nPoints, std::vector<double>(nPoints, 1.0));
    // One different value gives the otherwise constant Y data some spread.
    g.m_aYData.SetAt(0, 2.0f);
    DivideOneAxis(g);
    ASSERT_TRUE(g.AutoScale());
    EXPECT_EQ(g.m_nActiveXExponent, 0);
    EXPECT_EQ(g.m_dAutoMaxX, nPoints + 1.0);
}

TEST_F(ScalingTest, FactorsBeyondSinglePrecisionAreRefused)
{
    // Both values are beyond the largest float, about 3.4e38. The factor for 1e300 would be about
    // 1e-300, which becomes 0 in single precision and would wipe out the data. Scaling is skipped,
    // but AutoScale still succeeds.
    for (double dHigh : {1e300, 1e39}) {
        auto p = NewGraphKind(OV_KIND_GRAPH);
        BaseGrph& g = *p;
        g.m_bDoubleYData = TRUE;
        // The empty list sets only the counts and the layout. The values go into the double array,
        // which is the one in effect.
        SetY(g, 1, 2, {});
        g.m_aYDataD.Add(0);
        g.m_aYDataD.Add(dHigh);
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale()) << dHigh;
        EXPECT_EQ(g.m_aYDataD.GetAt(1), dHigh) << "data kept";
        EXPECT_EQ(g.m_nActiveYExponent[0], 0);
    }
    {
        auto p = NewGraphKind(OV_KIND_GRAPH);
        BaseGrph& g = *p;
        g.m_bDoubleYData = TRUE;
        SetY(g, 1, 2, {});
        // The opposite end: the factor would be near 1e60, which is infinite as a float.
        g.m_aYDataD.Add(1e-60);
        g.m_aYDataD.Add(3e-60);
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale());
        EXPECT_EQ(g.m_aYDataD.GetAt(1), 3e-60);
        EXPECT_EQ(g.m_nActiveYExponent[0], 0);
    }
}

TEST_F(ScalingTest, ScaleDataSetSelectsItsSubsets)
{
    auto p = NewGraphKind(OV_KIND_SGRAPH);
    BaseGrph& g = *p;
    g.m_dNullDataValue = -1;
    g.m_dNullXValue = -2;
    SetY(g, 3, 2, {1, -1, 2, 2, 3, 3});
    SetX(g, {1, -2, 2, 2, 3, 3});
    DivideOneAxis(g, 0, 1, 1);   // subset 2: right axis and top X
    struct Case {
        int set;
        std::vector<float> y, x;
    };
    // The set number picks the values to multiply: 0 the bottom X values, 1 the left-axis Y
    // values, 3 the right-axis Y values, 4 the top X values, and 5 nothing. Null values of -1 and
    // -2 stay as they are, since a scaled null would turn into data.
    const Case cases[] = {
        {0, {1, -1, 2, 2, 3, 3}, {10, -2, 20, 20, 3, 3}},
        {1, {10, -1, 20, 20, 3, 3}, {1, -2, 2, 2, 3, 3}},
        {3, {1, -1, 2, 2, 30, 30}, {1, -2, 2, 2, 3, 3}},
        {4, {1, -1, 2, 2, 3, 3}, {1, -2, 2, 2, 30, 30}},
        {5, {1, -1, 2, 2, 3, 3}, {1, -2, 2, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        // Scaling works in place, so each case starts from fresh values. The division into axes
        // made above remains valid.
        SetY(g, 3, 2, {1, -1, 2, 2, 3, 3});
        SetX(g, {1, -2, 2, 2, 3, 3});
        g.ScaleDataSet(0, c.set, 10.0f);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(g.m_aYData.GetAt(i), c.y[i]) << "set " << c.set << " y " << i;
            EXPECT_EQ(g.m_aXData.GetAt(i), c.x[i]) << "set " << c.set << " x " << i;
        }
    }
    g.ScaleDataSet(7, 1, 10.0f);   // no such axis: nothing happens
    // Set 5, the last case, left the data alone, so the first value is still 1 here.
    EXPECT_EQ(g.m_aYData.GetAt(0), 1.0f);
}

} // namespace

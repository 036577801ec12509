// The scaling as the graph kinds' re-initialisation runs it: repeated runs
// over the same 10^5-scale data, and the statistics subsets they add.
#include "scalingfixture.h"
#include <cmath>

namespace {

// The results that must survive a repeated run, with the data copied because the next run works on
// the graph's own array.
struct Snapshot {
    double dManualMin, dManualMax, dWorkMin, dWorkMax, dMajorTick;
    int nActiveExponent;
    std::string format;
    std::vector<float> data;
};

// Runs the rendering steps before it reads their results, so it changes the graph and can't take
// it as const.
Snapshot Take(BaseGrph& g)
{
    ShowFirstAxis(g);
    // A non-fatal check, because the fatal kind returns without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(g.SetupAxisExtents());
    g.ComputeAxisTicks(0, 1);
    // The order of these values must follow the struct, as they are matched by position.
    Snapshot s{g.m_dManualMinY[0], g.m_dManualMaxY[0], g.m_dMinY[0], g.m_dMaxY[0],
               g.m_dYMajorTick[0], g.m_nActiveYExponent[0], g.m_szYLabelFormat[0], {}};
    for (int i = 0; i < g.m_aYData.GetSize(); ++i)
        s.data.push_back(g.m_aYData.GetAt(i));
    return s;
}

TEST_F(ScalingTest, ReinitialisingTwiceLeavesRangesLabelsAndExponent)
{
    for (int nKind : {OV_KIND_GRAPH, OV_KIND_SGRAPH}) {
        auto p = NewGraphKind(nKind);
        ASSERT_TRUE(p);
        BaseGrph& g = *p;
        SetY(g, 2, 4, {120000, 250000, 50000, 10000, 90000, 180000, 30000, 70000});
        // The scientific graph needs an X value for each Y value, so the four are repeated for the
        // second subset.
        if (nKind == OV_KIND_SGRAPH)
            SetX(g, {1, 2, 3, 4, 1, 2, 3, 4});
        g.m_nYExponent[0] = 2;
        // The test doesn't divide the subsets among the axes itself here, as the re-initialisation
        // does that.
        ASSERT_TRUE(g.Reinitialize()) << nKind;
        const Snapshot first = Take(g);
        // The host's exponent 2 plus the applied power 5. The largest value, 250000, is stored as
        // 2.5.
        EXPECT_EQ(first.nActiveExponent, 7);
        EXPECT_EQ(first.data[1], 2.5f);
        // A third run shows that the state is stable, and not just that the second run happened to
        // agree with the first.
        for (int nRun = 2; nRun <= 3; ++nRun) {
            ASSERT_TRUE(g.Reinitialize()) << nKind;
            const Snapshot again = Take(g);
            // The first run multiplied the range ends, later ones gather them
            // from the rescaled floats: equal to single precision.
            const double dTolerance = 1e-6 * std::fabs(first.dManualMax);
            EXPECT_NEAR(again.dManualMin, first.dManualMin, dTolerance) << nRun;
            EXPECT_NEAR(again.dManualMax, first.dManualMax, dTolerance) << nRun;
            EXPECT_NEAR(again.dWorkMin, first.dWorkMin, dTolerance) << nRun;
            EXPECT_NEAR(again.dWorkMax, first.dWorkMax, dTolerance) << nRun;
            EXPECT_EQ(again.dMajorTick, first.dMajorTick) << nRun;
            EXPECT_EQ(again.format, first.format) << nRun;
            EXPECT_EQ(again.nActiveExponent, first.nActiveExponent) << nRun;
            EXPECT_EQ(again.data, first.data) << nRun;
        }
        EXPECT_EQ(g.m_nYExponent[0], 2) << "the host's exponent is left alone";
    }
}

TEST_F(ScalingTest, StatisticsSubsetsAreAddedOnceAndScaled)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 2, 2, {1, 3, 5, 7});
    // Code 3 asks for the mean over all points, code 53 for the maximum at each point.
    g.m_aAutoStatSubsets.Add(3);
    g.m_aAutoStatSubsets.Add(53);
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nSubsets, 4);
    EXPECT_EQ(g.m_aComparisonSubsets[0].GetSize(), 2);
    // With two points per subset, the first new subset starts at index 4 and holds the mean (1 + 3
    // + 5 + 7) / 4 = 4. Index 7 is the second point of the next one, the larger of 3 and 7.
    EXPECT_EQ(g.m_aYData.GetAt(4), 4.0f);
    EXPECT_EQ(g.m_aYData.GetAt(7), 7.0f);
    EXPECT_STREQ(g.m_aSubsetLabels.GetLabelText(2), "* Avg all pts");
    EXPECT_STREQ(g.m_aSubsetLabels.GetLabelText(3), "* Max per pt");
    // The first run emptied the list of codes. Were it kept, each re-initialisation would add two
    // more subsets, built partly from the earlier ones.
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nSubsets, 4) << "a processed list is empty";
}

} // namespace

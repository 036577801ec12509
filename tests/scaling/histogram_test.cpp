// Histogram bins and counts: the bin table, where values fall, skipped
// subsets and values, and the count array's layout.
#include "scalingfixture.h"
#include <limits>

namespace {

// One subset of the given values, scaled as a re-initialisation scales it.
std::unique_ptr<BaseGrph> HistogramOf(int nSubsets, int nPoints, const std::vector<double>& y)
{
    // The bins aren't built yet. BuildHistogram needs the data range that AutoScale leaves behind,
    // and a null result tells the caller that there is none.
    auto p = NewGraphKind(OV_KIND_GRAPH);
    SetY(*p, nSubsets, nPoints, y);
    DivideOneAxis(*p);
    if (!p->AutoScale())
        p.reset();
    return p;
}

// The counts are floats stored subset after subset, with all bins of one subset side by side.
std::vector<float> Counts(const BaseGrph& g)
{
    std::vector<float> v;
    for (int i = 0; i < g.m_aZData.GetSize(); ++i)
        v.push_back(g.m_aZData.GetAt(i));
    return v;
}

std::vector<double> Ramp(int n)
{
    std::vector<double> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

TEST(Histogram, BinsByPointsInEffect)
{
    // The bin count steps up at 30, 70, 150 and 250 points. The cases sit on both sides of each
    // step, and 1000 shows that it stays at 15.
    const struct {
        int nPoints, nBins;
    } cases[] = {{1, 7}, {29, 7}, {30, 9}, {69, 9}, {70, 11}, {149, 11}, {150, 13},
                 {249, 13}, {250, 15}, {320, 15}, {1000, 15}};
    for (const auto& c : cases) {
        auto p = HistogramOf(1, c.nPoints, Ramp(c.nPoints));
        ASSERT_TRUE(p) << c.nPoints;
        p->BuildHistogram();
        EXPECT_EQ(p->m_nHistogramBins, c.nBins) << c.nPoints;
        EXPECT_EQ(p->m_aZData.GetSize(), c.nBins) << c.nPoints;
        float total = 0;
        for (float n : Counts(*p))
            total += n;
        EXPECT_EQ(total, (float)c.nPoints) << "every value counted once";
    }
}

TEST(Histogram, CountsForATableOfInputs)
{
    const double kNull = -999;
    struct Case {
        const char* what;
        std::vector<double> y;
        std::vector<float> counts;
        int nMaxCount;
    };
    const std::vector<Case> cases = {
        {"1 .. 10: the minimum in bin 1, the maximum in bin 7", Ramp(10), {2, 1, 1, 2, 1, 1, 2}, 3},
        {"null values are not counted", {1, kNull, 8, kNull, 8}, {1, 0, 0, 0, 0, 0, 2}, 3},
        {"values on bin edges go to the lower bin", {0, 7, 1, 2, 3}, {2, 1, 1, 0, 0, 0, 1}, 3},
    };
    for (const Case& c : cases) {
        auto p = NewGraphKind(OV_KIND_GRAPH);
        BaseGrph& g = *p;
        g.m_dNullDataValue = kNull;
        SetY(g, 1, (int)c.y.size(), c.y);
        DivideOneAxis(g);
        ASSERT_TRUE(g.AutoScale()) << c.what;
        g.BuildHistogram();
        EXPECT_EQ(Counts(g), c.counts) << c.what;
        EXPECT_EQ(g.m_nHistogramMaxCount, c.nMaxCount) << c.what;
    }
}

TEST(Histogram, ValuesOutsideTheRangeAndNoNumbersGoToTheEnds)
{
    auto p = HistogramOf(1, 7, Ramp(7));
    ASSERT_TRUE(p);
    BaseGrph& g = *p;
    // Stale data after the scaling: below, above, infinite and no number.
    const float values[] = {-50, 500, std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), 4, 4};
    // The range of 1 to 7 from the scaling stays in force while the values change. Both 4s are 3.5
    // bin widths above the minimum and land in bin 4. What lies below the range goes to bin 1,
    // together with the value that is no number, and what lies above goes to bin 7.
    for (int i = 0; i < 7; ++i)
        g.m_aYData.SetAt(i, values[i]);
    g.BuildHistogram();
    EXPECT_EQ(Counts(g), (std::vector<float>{3, 0, 0, 2, 0, 0, 2}));
}

TEST(Histogram, SkippedSubsetsKeepTheirPlaces)
{
    // Subset 1 a constant comparison subset, subset 2 a right-axis subset.
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 3, 4, {1, 2, 3, 4, 5, 5, 5, 5, 1, 9, 9, 9});
    // Subsets 1 and 2 become comparison subsets, and subset 2 also moves to the right axis.
    DivideOneAxis(g, 1, 1);
    g.m_aConstantComparisonSubsets.Add(1);
    ASSERT_TRUE(g.AutoScale());
    g.BuildHistogram();
    const std::vector<float> counts = Counts(g);
    // Three subsets of seven bins: a skipped subset keeps its block, filled with zeros, so the
    // position of a count still follows from its subset. The size is asserted first because the
    // loops index up to 20.
    ASSERT_EQ(counts.size(), 21u);
    float first = 0;
    for (int b = 0; b < 7; ++b)
        first += counts[(size_t)b];
    EXPECT_EQ(first, 4.0f);
    for (size_t i = 7; i < 21; ++i)
        EXPECT_EQ(counts[i], 0.0f) << i;
}

TEST(Histogram, ShownSubsetsAndPointsOnly)
{
    auto p = HistogramOf(2, 4, {1, 2, 3, 4, 4, 4, 4, 4});
    ASSERT_TRUE(p);
    BaseGrph& g = *p;
    NCUIntArray subsets, points;
    subsets.Add(1);
    points.Add(0);
    points.Add(3);
    g.m_paSubsetsToGraph = &subsets;
    g.m_paPointsToGraph = &points;
    g.BuildHistogram();
    // Only points 0 and 3 of subset 1 count, and both hold 4, the top of the scaled range 1 to 4.
    // The array has one block of seven bins for the one shown subset, not two.
    EXPECT_EQ(Counts(g), (std::vector<float>{0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(g.m_nHistogramMaxCount, 3);
    // The local arrays are destroyed before the graph, which was declared earlier, so the graph
    // must not keep pointing at them.
    g.m_paSubsetsToGraph = &g.m_aAllSubsets;
    g.m_paPointsToGraph = &g.m_aAllPoints;
}

TEST(Histogram, LogarithmicAxisCountsDecades)
{
    auto p = HistogramOf(1, 5, {1, 10, 100, 1000, 10000});
    ASSERT_TRUE(p);
    BaseGrph& g = *p;
    ASSERT_TRUE(g.m_bAutoYLog[0]);
    g.BuildHistogram();
    EXPECT_DOUBLE_EQ(g.m_dHistogramBinWidth, 4.0 / 7);
    // The values are binned by their logarithms 0, 1, 2, 3 and 4, with a width of about 0.571.
    // They lie 0, 1.75, 3.5, 5.25 and 7 widths from the start, which gives bins 1, 2, 4, 6 and 7.
    EXPECT_EQ(Counts(g), (std::vector<float>{1, 1, 0, 1, 0, 1, 1}));
}

TEST(Histogram, WithoutAScaledRangeNothingBreaks)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 1, 3, {1, 2, 3});
    DivideOneAxis(g);
    // Equal ends leave no width to divide into bins. All three values lie above 0 and go to the
    // last bin.
    g.m_dDataMinY[0] = g.m_dDataMaxY[0] = 0;   // no scaling has run
    g.BuildHistogram();
    EXPECT_EQ(Counts(g), (std::vector<float>{0, 0, 0, 0, 0, 0, 3}));
}

} // namespace

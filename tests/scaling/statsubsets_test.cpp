// Statistics subsets: values and labels over all points and per point, the
// accumulated percentages, invalid codes, missing values and zero divisors.
#include "scalingfixture.h"
#include <cmath>

namespace {

// The full text of one diagnostic with its line break, so that several in a row can be compared by
// joining copies.
const char kInvalidCode[] = "OVGRAPHS.DLL Invalid AutoStatSubset value.\n";

void SetCodes(BaseGrph& g, const std::vector<UINT>& codes)
{
    g.m_aAutoStatSubsets.RemoveAll();
    for (UINT c : codes)
        g.m_aAutoStatSubsets.Add(c);
}

// Reads the array in effect, single or double, and widens it to double. The index assumes that the
// values are stored subset after subset.
std::vector<double> SubsetValues(const BaseGrph& g, int s)
{
    std::vector<double> v;
    for (int p = 0; p < g.m_nPoints; ++p)
        v.push_back(g.m_bDoubleYData ? g.m_aYDataD.GetAt(s * g.m_nPoints + p)
                                     : (double)g.m_aYData.GetAt(s * g.m_nPoints + p));
    return v;
}

// Returns a string so that comparisons look at the characters and not at pointers.
std::string Label(BaseGrph& g, int s)
{
    return g.m_aSubsetLabels.GetLabelText(s);
}

// Three subsets of four points, in double precision so the statistics compare exactly.
std::unique_ptr<BaseGrph> SmallDataSet()
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    g.m_bDoubleYData = TRUE;
    g.m_nSubsets = 3;
    g.m_nPoints = 4;
    g.m_bSubsetMajor = TRUE;
    // The null value of -1 is outside the data, and tests write it into the array to make a value
    // missing.
    g.m_dNullDataValue = -1;
    for (double v : {1, 2, 3, 4, 5, 6, 7, 8, 3, 1, 2, 9})
        g.m_aYDataD.Add(v);
    // Must follow the counts above, because the subset and point lists are built from them.
    DivideOneAxis(g);
    return p;
}

// The same values as in SmallDataSet, and the two must stay equal: the expected results are
// computed from this copy. Point p has its values at p, p + 4 and p + 8.
const std::vector<double> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 3, 1, 2, 9};

double Mean(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return s / (double)v.size();
}

// The sample deviation, divided by n - 1, from the sum and the sum of squares. For 1, 5 and 3
// these are 9 and 35, so (35 - 81 / 3) / 2 = 4 and the result is 2. It needs at least two values,
// since one would divide by 0.
double Deviation(const std::vector<double>& v)
{
    double s = 0, q = 0;
    for (double x : v) {
        s += x;
        q += x * x;
    }
    const double n = (double)v.size();
    return std::sqrt((q - s * s / n) / (n - 1));
}

TEST_F(ScalingTest, EveryStatisticCodeWithItsLabel)
{
    const double m = Mean(kAll), sd = Deviation(kAll);
    struct Case {
        UINT code;
        const char* label;
        std::vector<double> values;
    };
    // Gathers one point's values across the three subsets: point 0 gives 1, 5 and 3.
    auto column = [](int p) {
        return std::vector<double>{kAll[(size_t)p], kAll[(size_t)p + 4], kAll[(size_t)p + 8]};
    };
    auto perPoint = [&](double (*f)(const std::vector<double>&)) {
        std::vector<double> v;
        for (int p = 0; p < 4; ++p)
            v.push_back(f(column(p)));
        return v;
    };
    // The mean plus k deviations at each point, with a negative k for the lower lines. At point 0
    // the mean is 3 and the deviation 2, so k = 1 gives 5.
    auto perPointSigma = [&](int k) {
        std::vector<double> v;
        for (int p = 0; p < 4; ++p)
            v.push_back(Mean(column(p)) + k * Deviation(column(p)));
        return v;
    };
    // A statistic over all points is a level line, with the same value at each of the four points.
    auto flat = [](double v) { return std::vector<double>(4, v); };
    // Codes 1 to 9 take all twelve values together, codes 51 to 60 the three values at each point.
    // The sums for code 51, for instance, are 1 + 5 + 3 = 9, 2 + 6 + 1 = 9, 3 + 7 + 2 = 12 and 4 +
    // 8 + 9 = 21.
    const std::vector<Case> cases = {
        {1, "* Min all pts", flat(1)},
        {2, "* Max all pts", flat(9)},
        {3, "* Avg all pts", flat(m)},
        {4, "* u+1s all pts", flat(m + sd)},
        {5, "* u+2s all pts", flat(m + 2 * sd)},
        {6, "* u+3s all pts", flat(m + 3 * sd)},
        {7, "* u-1s all pts", flat(m - sd)},
        {8, "* u-2s all pts", flat(m - 2 * sd)},
        {9, "* u-3s all pts", flat(m - 3 * sd)},
        {51, "* Sum per pt", {9, 9, 12, 21}},
        {52, "* Min per pt", {1, 1, 2, 4}},
        {53, "* Max per pt", {5, 6, 7, 9}},
        {54, "* Avg per pt", perPoint(Mean)},
        {55, "* u+1s per pt", perPointSigma(1)},
        {56, "* u+2s per pt", perPointSigma(2)},
        {57, "* u+3s per pt", perPointSigma(3)},
        {58, "* u-1s per pt", perPointSigma(-1)},
        {59, "* u-2s per pt", perPointSigma(-2)},
        {60, "* u-3s per pt", perPointSigma(-3)},
    };
    for (const Case& c : cases) {
        // Each code needs a fresh graph, because building adds a subset that would take part in
        // the next statistic and shift its position.
        auto p = SmallDataSet();
        BaseGrph& g = *p;
        SetCodes(g, {c.code});
        g.BuildAutoStatSubsets();
        ASSERT_EQ(g.m_nSubsets, 4) << c.code;
        EXPECT_EQ(Label(g, 3), c.label) << c.code;
        const std::vector<double> got = SubsetValues(g, 3);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[(size_t)i], c.values[(size_t)i], 1e-12) << c.code << " point " << i;
    }
}

TEST_F(ScalingTest, AllPointsAndPerPointTogether)
{
    auto p = SmallDataSet();
    BaseGrph& g = *p;
    // Switches to single precision while the double array keeps its twelve values, so the test can
    // tell which array is read and extended.
    g.m_bDoubleYData = FALSE;
    g.m_aYData.RemoveAll();   // the sample points of a new chart
    for (double v : kAll)
        g.m_aYData.Add((float)v);
    SetCodes(g, {1, 54});
    g.BuildAutoStatSubsets();
    EXPECT_EQ(g.m_nSubsets, 5);
    // The new subsets are counted on the first axis and as comparison subsets. The counts have to
    // stay in step with the lists checked further down.
    EXPECT_EQ(g.m_aSubsetsPerAxis.GetAt(0), 5u);
    EXPECT_EQ(g.m_nComparisonSubsetCount[0], 2);
    EXPECT_TRUE(g.m_aAutoStatSubsets.IsEmpty());
    EXPECT_EQ(SubsetValues(g, 3), (std::vector<double>{1, 1, 1, 1}));
    // The means are 9 / 3, 9 / 3, 12 / 3 and 21 / 3. The minimum line added for code 1 doesn't
    // enter them.
    EXPECT_EQ(SubsetValues(g, 4), (std::vector<double>{3, 3, 4, 7}));
    // Three subsets of four values plus two new ones make 20.
    EXPECT_EQ(g.m_aYData.GetSize(), 20);
    EXPECT_TRUE(g.m_aYDataD.GetSize() == 12) << "double data untouched while the data are single";
    // Host labels missing: numbered from 1; the new ones after them.
    const std::vector<std::string> labels = {"Subset 1", "Subset 2", "Subset 3", "* Min all pts",
                                             "* Avg per pt"};
    ASSERT_EQ(g.m_aSubsetLabels.GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Label(g, i), labels[(size_t)i]);
    // The label count covers only the three subsets of the host, although the list now holds five
    // labels.
    EXPECT_EQ(g.m_aSubsetLabels.m_nLabelCount, 3);
    EXPECT_EQ(std::string(g.m_aSubsetLabels.m_szNumberPrefix), "Subset ");
    // The new subsets join the first axis's comparison list and the list of all subsets.
    EXPECT_TRUE(g.m_aComparisonSubsets[0].Contains(3) && g.m_aComparisonSubsets[0].Contains(4));
    EXPECT_EQ(g.m_aAllSubsets.GetSize(), 5);
}

TEST_F(ScalingTest, ComparisonSubsetsAndNullValuesDoNotContribute)
{
    auto p = SmallDataSet();
    BaseGrph& g = *p;
    // Subset 2 a comparison subset; a null value in subset 0.
    DivideOneAxis(g, 1);
    // This is point 1 of subset 0, whose value was 2.
    g.m_aYDataD.SetAt(1, -1);
    SetCodes(g, {3, 52, 54});
    g.BuildAutoStatSubsets();
    // Mean over (3 - 1) x 4 positions, the null value counted as a position.
    EXPECT_EQ(SubsetValues(g, 3)[0], (1 + 3 + 4 + 5 + 6 + 7 + 8) / 8.0);
    // The minimum leaves the null out altogether: at point 1 only the 6 remains. The average there
    // is (0 + 6) / 2 = 3, as the null keeps its place in the divisor.
    EXPECT_EQ(SubsetValues(g, 4), (std::vector<double>{1, 6, 3, 4}));
    EXPECT_EQ(SubsetValues(g, 5), (std::vector<double>{3, 3, 5, 6}));
}

TEST_F(ScalingTest, MeanOfTwoNullAndFourIsTwo)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    g.m_dNullDataValue = -1;
    SetY(g, 3, 1, {2, -1, 4});
    DivideOneAxis(g);
    SetCodes(g, {54});
    g.BuildAutoStatSubsets();
    // The null adds 0 and still counts: (2 + 0 + 4) / 3 = 2. Leaving it out would give 3.
    EXPECT_EQ(SubsetValues(g, 3), (std::vector<double>{2}));
}

TEST_F(ScalingTest, InvalidCodesAreRemovedWithOneDiagnosticEach)
{
    auto p = SmallDataSet();
    BaseGrph& g = *p;
    // Codes 0 and 99 are outside the known ones and cause a message each. The 7 between them must
    // survive their removal and still be built.
    SetCodes(g, {0, 7, 99});
    ClearPane();
    g.BuildAutoStatSubsets();
    EXPECT_EQ(PaneText(), std::string(kInvalidCode) + kInvalidCode);
    EXPECT_EQ(g.m_nSubsets, 4);
    EXPECT_EQ(Label(g, 3), "* u-1s all pts");
}

TEST_F(ScalingTest, ScientificGraphWithXDataKeepsItsCodes)
{
    auto p = SmallDataSet();
    BaseGrph& g = *p;
    // Stands for a graph with X data of its own. No statistics are built for it, but the list is
    // still checked: 50 is removed with a message, while 1 and 2 stay in the list.
    g.m_bPointNumberX = FALSE;
    SetCodes(g, {1, 50, 2});
    ClearPane();
    g.BuildAutoStatSubsets();
    EXPECT_EQ(PaneText(), kInvalidCode);
    EXPECT_EQ(g.m_nSubsets, 3);
    EXPECT_EQ(g.m_aAutoStatSubsets.GetSize(), 2);
}

TEST_F(ScalingTest, ZeroDivisorsGiveMissingValues)
{
    const double kNull = -1;
    struct Case {
        const char* what;
        int nSubsets, nComparison;
        std::vector<double> y;
        UINT code;
        std::vector<double> expected;
    };
    // Each case leads to a division by 0, to a point without a usable value, or to rounding
    // trouble. One value leaves n - 1 = 0 for the deviation. With only comparison subsets there is
    // nothing to average or compare. At point 0 of the fifth case both values are null, while
    // point 1 still gives 6. In the last case rounding can push the variance of three equal values
    // slightly below 0, where a square root would give NaN.
    const std::vector<Case> cases = {
        {"deviation of one subset per point", 1, 0, {2, 3}, 55, {kNull, kNull}},
        {"deviation over one position", 1, 0, {2}, 4, {kNull}},
        {"mean with every subset a comparison subset", 2, 2, {1, 2, 3, 4}, 3, {kNull, kNull}},
        {"minimum without a contributing value", 2, 2, {1, 2, 3, 4}, 52, {kNull, kNull}},
        {"maximum at a point of null values only", 2, 0, {-1, 5, -1, 6}, 53, {kNull, 6}},
        {"equal values: a deviation of 0, not NaN", 3, 0, {0.1, 0.1, 0.1}, 55, {0.1}},
    };
    for (const Case& c : cases) {
        auto p = NewGraphKind(OV_KIND_GRAPH);
        BaseGrph& g = *p;
        g.m_bDoubleYData = TRUE;
        g.m_dNullDataValue = kNull;
        // Sets the counts without float values. The number of values must be a multiple of the
        // number of subsets, as the points are found by division.
        SetY(g, c.nSubsets, (int)c.y.size() / c.nSubsets, {});
        for (double v : c.y)
            g.m_aYDataD.Add(v);
        DivideOneAxis(g, c.nComparison);
        SetCodes(g, {c.code});
        g.BuildAutoStatSubsets();
        // The new subset follows directly after the original ones, so its index equals their
        // count.
        const std::vector<double> got = SubsetValues(g, c.nSubsets);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-12) << c.what;
    }
}

TEST_F(ScalingTest, AccumulatedPercentagesSortValuesAndPointLabels)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    SetY(g, 1, 3, {3, 1, 2});
    DivideOneAxis(g);
    g.m_aPointLabels.SetFromBuffer("A\tB\tC\t", 3);
    g.m_aSubsetLabels.SetFromBuffer("Sales\t", 1);
    // Code 91 sorts the largest value first, as in a Pareto chart. It rearranges the host's data
    // in place and doesn't just add a subset.
    SetCodes(g, {91});
    g.BuildAutoStatSubsets();
    EXPECT_EQ(SubsetValues(g, 0), (std::vector<double>{3, 2, 1}));
    // Running sums over the total of 6: 3 / 6, 5 / 6 and 6 / 6.
    const std::vector<double> pct = SubsetValues(g, 1);
    EXPECT_NEAR(pct[0], 50, 1e-5);
    EXPECT_NEAR(pct[1], 83.333333, 1e-5);
    EXPECT_NEAR(pct[2], 100, 1e-5);
    // The labels move with their values: C belonged to 2, which is now second, and B to 1, now
    // last. Otherwise the points would be named wrongly after the sort.
    EXPECT_EQ(std::string(g.m_aPointLabels.GetAt(1)), "C");
    EXPECT_EQ(std::string(g.m_aPointLabels.GetAt(2)), "B");
    EXPECT_EQ(Label(g, 1), "* Sales Accum %");
    EXPECT_EQ(g.m_nSubsets, 2);
    // The percentages go to the right axis because their scale differs from that of the values.
    // That axis gets its title and a fixed range of 0 to 103, which leaves a little room above
    // 100.
    EXPECT_EQ(g.m_nRightAxisSubsetCount[0], 1);
    EXPECT_EQ(g.m_aSubsetsPerAxis.GetAt(0), 2u);
    EXPECT_EQ(std::string(g.m_szRightYAxisLabel[0]), "Percentage");
    EXPECT_EQ(g.m_nRightYRangeMode[0], 3);
    EXPECT_EQ(g.m_dManualMinRightY[0], 0.0);
    EXPECT_EQ(g.m_dManualMaxRightY[0], 103.0);
    EXPECT_TRUE(g.m_aAutoStatSubsets.IsEmpty());
}

TEST_F(ScalingTest, AccumulatedPercentagesOfEverySubsetAscending)
{
    auto p = NewGraphKind(OV_KIND_GRAPH);
    BaseGrph& g = *p;
    g.m_dNullDataValue = -1;
    // Subset 1 sums to 0: no shares, missing values.
    SetY(g, 2, 4, {4, 1, 3, 2, 0, 0, 0, 0});
    DivideOneAxis(g);
    // Code 90 sorts the smallest value first and adds one percentage subset for each of the two
    // original subsets.
    SetCodes(g, {90});
    g.BuildAutoStatSubsets();
    EXPECT_EQ(SubsetValues(g, 0), (std::vector<double>{1, 2, 3, 4}));
    // The total is 10, and the running sums 1, 3, 6 and 10 become 10, 30, 60 and 100 percent.
    EXPECT_EQ(SubsetValues(g, 2), (std::vector<double>{10, 30, 60, 100}));
    EXPECT_EQ(SubsetValues(g, 3), (std::vector<double>{-1, -1, -1, -1}));
    // Without host labels the names are numbered from 1, so index 0 appears as Subset 1.
    EXPECT_EQ(Label(g, 2), "* Subset 1 Accum %");
    EXPECT_EQ(Label(g, 3), "* Subset 2 Accum %");
    // Point labels the list did not hold travel with their values as numbers.
    EXPECT_EQ(std::string(g.m_aPointLabels.GetAt(0)), "1");
    EXPECT_EQ(std::string(g.m_aPointLabels.GetAt(3)), "0");
}

TEST_F(ScalingTest, APercentageCodeInAListIsBuiltAlone)
{
    auto p = SmallDataSet();
    BaseGrph& g = *p;
    // Two percentage codes between two ordinary ones. The descending order below shows that 91 was
    // built and not 90, and the counts show that 1 and 54 added nothing: three subsets, all on the
    // right axis, none for comparison.
    SetCodes(g, {1, 91, 54, 90});
    g.BuildAutoStatSubsets();
    EXPECT_EQ(g.m_nSubsets, 6);
    EXPECT_EQ(g.m_nComparisonSubsetCount[0], 0);
    EXPECT_EQ(g.m_nRightAxisSubsetCount[0], 3);
    EXPECT_EQ(SubsetValues(g, 0), (std::vector<double>{4, 3, 2, 1}));
    // The running sum reaches the total at the last point, so each percentage subset has to end at
    // 100.
    for (int s = 3; s < 6; ++s)
        EXPECT_NEAR(SubsetValues(g, s).back(), 100.0, 1e-12) << s;
    EXPECT_EQ(Label(g, 3), "* Subset 1 Accum %");
    EXPECT_EQ(g.m_aSubsetLabels.GetSize(), 6);
    // The codes that weren't built are dropped as well, so a later call won't add them.
    EXPECT_TRUE(g.m_aAutoStatSubsets.IsEmpty());
}

} // namespace

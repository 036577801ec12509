// FindWidestValue of the graph kinds and of the pie chart: the longest "%.3f"
// text, the first of equal lengths, null values included.
#include <gtest/gtest.h>
#include "chartkinds.h"
#include "framework/widestvalue.h"
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct WidestCase {
    const char* what;
    std::vector<double> values;
    int nLength, nIndex;
    bool bDoubleOnly;  // beyond what a float holds exactly
};

const WidestCase kCases[] = {
    {"-12.250 is the widest", {1.5, -12.25, 100}, 7, 1, false},
    {"the sign counts", {5, -5}, 6, 1, false},
    {"equal texts keep the first", {3, 3, 3}, 5, 0, false},
    {"all null values still give a text", {0, 0, 0, 0}, 5, 0, false},
    {"38 characters still fit the buffer", {2, 1e34}, 38, 1, true},
    {"a text too long for the buffer has no length", {1e35, 2.5}, 5, 1, true},
};

// The rule itself: the value formatted into the 39-character buffer.
int PlainLength(double value)
{
    char szText[39];
    const int n = std::snprintf(szText, sizeof szText, "%.3f", value);
    return n > 0 && n < 39 ? n : 0;
}

// Every power of ten a double reaches up to where no text fits, each with
// the values around it where rounding to three decimals may carry, in both
// signs and as floats; the values without a number; random magnitudes.
std::vector<double> AdversarialValues()
{
    std::vector<double> values = {0.0, -0.0, 0.0004, -0.0004, 0.0005, -0.0005, 0.00049999,
                                  1e38, -1e38, 3.4028235e38, DBL_MAX, -DBL_MAX, DBL_MIN,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    const double kOffsets[] = {0, -0.0005, -0.0004999, -0.0005001, -0.001, -0.0015, 0.0005};
    for (int k = 0; k <= 40; ++k) {
        const double power = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        for (double offset : kOffsets) {
            double v = power + offset;
            for (int step = 0; step < 3; ++step, v = std::nextafter(v, 0.0)) {
                for (double w : {v, std::nextafter(v, DBL_MAX), (double)(float)v}) {
                    values.push_back(w);
                    values.push_back(-w);
                }
            }
        }
    }
    std::mt19937 random(15);
    for (int i = 0; i < 200000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(1.0, 10.0)(random);
        const double v = mantissa * std::pow(10.0, (int)(random() % 46) - 6);
        values.push_back(random() & 1 ? -v : v);
        // Any float, NaN payloads and infinities included.
        const uint32_t nBits = (uint32_t)random();
        float f;
        std::memcpy(&f, &nBits, sizeof f);
        values.push_back(f);
    }
    return values;
}

TEST(WidestValueShortcut, EveryValueHasTheLengthOfItsFormattedText)
{
    int nMismatches = 0;
    for (double v : AdversarialValues()) {
        if (OvValueTextLength(v) != PlainLength(v) && ++nMismatches <= 10)
            ADD_FAILURE() << "value " << std::hexfloat << v << ": " << OvValueTextLength(v)
                          << " instead of " << PlainLength(v);
    }
    EXPECT_EQ(nMismatches, 0);
}

template <class Array>
void Fill(Array& a, const std::vector<double>& values)
{
    a.RemoveAll();
    for (double v : values)
        a.Add(v);
}

TEST(GraphWidestValue, FloatAndDoubleYData)
{
    for (bool bDouble : {false, true}) {
        for (const WidestCase& c : kCases) {
            if (!bDouble && c.bDoubleOnly)
                continue;
            auto p = NewKindWithDefaults<BaseGrph>(OVOT_GRAPH);
            ASSERT_NE(p, nullptr);
            p->m_nSubsets = 1;
            p->m_nPoints = (int)c.values.size();
            p->m_bDoubleYData = bDouble;
            if (bDouble) {
                Fill(p->m_aYDataD, c.values);
                p->m_aYData.RemoveAll();  // the float array is not read
                p->m_aYData.Add(-123456.5f);
            } else {
                Fill(p->m_aYData, c.values);
            }
            p->FindWidestValue();
            EXPECT_EQ(p->m_nWidestValueLength, c.nLength) << c.what << (bDouble ? " (double)" : "");
            EXPECT_EQ(p->m_nWidestValueIndex, c.nIndex) << c.what << (bDouble ? " (double)" : "");
        }
    }
}

// Subset after subset: the flat index s x points + p, whatever the layout flag.
TEST(GraphWidestValue, IndexIsFlatOverSubsetsAndPoints)
{
    auto p = NewKindWithDefaults<BaseGrph>(OVOT_SGRAPH);
    ASSERT_NE(p, nullptr);
    p->m_nSubsets = 2;
    p->m_nPoints = 3;
    p->m_bSubsetMajor = 0;
    Fill(p->m_aYData, {1, 2, 3, 4, -55.5, 6});
    p->FindWidestValue();
    EXPECT_EQ(p->m_nWidestValueLength, 7);
    EXPECT_EQ(p->m_nWidestValueIndex, 4);
}

// Data not yet sized to subsets x points: the search ends at the array's end.
TEST(GraphWidestValue, ShortDataIsReadOnlyWhereItExists)
{
    auto p = NewKindWithDefaults<BaseGrph>(OVOT_GRAPH);
    ASSERT_NE(p, nullptr);
    p->m_nSubsets = 1000;
    p->m_nPoints = 1000;
    p->FindWidestValue();  // four sample values 100, 150, 75, 175
    EXPECT_EQ(p->m_nWidestValueLength, 7);
    EXPECT_EQ(p->m_nWidestValueIndex, 0);

    p->m_aYData.RemoveAll();
    p->m_nWidestValueLength = p->m_nWidestValueIndex = 99;
    p->FindWidestValue();
    EXPECT_EQ(p->m_nWidestValueLength, 0);
    EXPECT_EQ(p->m_nWidestValueIndex, 0);
}

// The widest over long runs of adversarial and random values, in each
// kind's data, against a scan that formats every value.
TEST(GraphWidestValue, SearchFindsWhatFormattingEveryValueFinds)
{
    const std::vector<double> all = AdversarialValues();
    std::mt19937 random(16);
    for (int nRun = 0; nRun < 12; ++nRun) {
        // A stretch of the values, shuffled: the widest lands anywhere.
        std::vector<double> values(all.begin(), all.begin() + 2000 + nRun * 3000);
        std::shuffle(values.begin(), values.end(), random);
        OvWidestValue plain;
        for (size_t i = 0; i < values.size(); ++i)
            if (PlainLength(values[i]) > plain.nLength)
                plain = {PlainLength(values[i]), (int)i};
        std::vector<float> floats(values.begin(), values.end());
        OvWidestValue plainFloat;
        for (size_t i = 0; i < floats.size(); ++i)
            if (PlainLength(floats[i]) > plainFloat.nLength)
                plainFloat = {PlainLength(floats[i]), (int)i};

        auto graph = NewKindWithDefaults<BaseGrph>(OVOT_SGRAPH);
        auto pie = NewKindWithDefaults<PieChart>(OVOT_PIECHART);
        ASSERT_TRUE(graph && pie);
        graph->m_nSubsets = pie->m_nSubsets = 1;
        graph->m_nPoints = pie->m_nPoints = (int)values.size();
        graph->m_bDoubleYData = TRUE;
        graph->m_aYDataD.SetFromBuffer(values.data(), (int)values.size());
        graph->FindWidestValue();
        EXPECT_EQ(graph->m_nWidestValueLength, plain.nLength) << "run " << nRun;
        EXPECT_EQ(graph->m_nWidestValueIndex, plain.nIndex) << "run " << nRun;

        graph->m_bDoubleYData = FALSE;
        graph->m_aYData.SetFromBuffer(floats.data(), (int)floats.size());
        pie->m_aXData.SetFromBuffer(floats.data(), (int)floats.size());
        graph->FindWidestValue();
        pie->FindWidestValue();
        for (const RBaseEnt* p : {(RBaseEnt*)graph.get(), (RBaseEnt*)pie.get()}) {
            EXPECT_EQ(p->m_nWidestValueLength, plainFloat.nLength) << "run " << nRun;
            EXPECT_EQ(p->m_nWidestValueIndex, plainFloat.nIndex) << "run " << nRun;
        }
    }
}

TEST(PieWidestValue, SliceValues)
{
    const WidestCase cases[] = {
        {"150.500 is the widest", {5, 150.5, 75}, 7, 1, false},
        {"the first of three texts of length 7", {100, 150, 175}, 7, 0, false},
    };
    for (const WidestCase& c : cases) {
        auto p = NewKindWithDefaults<PieChart>(OVOT_PIECHART);
        ASSERT_NE(p, nullptr);
        p->m_nSubsets = 1;
        p->m_nPoints = (int)c.values.size();
        Fill(p->m_aXData, c.values);
        p->FindWidestValue();
        EXPECT_EQ(p->m_nWidestValueLength, c.nLength) << c.what;
        EXPECT_EQ(p->m_nWidestValueIndex, c.nIndex) << c.what;
    }
}

} // namespace

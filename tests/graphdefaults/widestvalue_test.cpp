// FindWidestValue of the graph kinds and of the pie chart: the longest "%.3f"
// text, the first of equal lengths, null values included.
#include <gtest/gtest.h>
#include "chartkinds.h"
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

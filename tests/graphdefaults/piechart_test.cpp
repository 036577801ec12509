// The pie chart's own state after creation and defaults.
#include <gtest/gtest.h>
#include "chartkinds.h"
#include <vector>

namespace {

// The slice values live in m_aXData, unlike the graph kinds' Y samples, so m_aYData must stay
// empty. They are copied into a vector first so that one comparison checks count, order and
// values.
TEST(PieChartDefaults, OnePieOfFourSlicesNoneExploded)
{
    auto p = NewKindWithDefaults<PieChart>(OVOT_PIECHART);
    ASSERT_NE(p, nullptr);
    std::vector<double> slices;
    for (int i = 0; i < p->m_aXData.GetSize(); ++i)
        slices.push_back(p->m_aXData.GetAt(i));
    EXPECT_EQ(slices, (std::vector<double>{100, 150, 75, 175}));
    EXPECT_EQ(p->m_aYData.GetSize(), 0);
    EXPECT_EQ(p->m_nSubsets, 1);
    EXPECT_EQ(p->m_nPoints, 4);
    EXPECT_STREQ((LPCSTR)p->m_szMainTitle, "Main Title");
}

TEST(PieChartDefaults, OwnFieldsStartAtZero)
{
    auto p = NewKindWithDefaults<PieChart>(OVOT_PIECHART);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nObjectType, OVOT_PIECHART);
    EXPECT_EQ(p->m_hLabelTypeMenu, nullptr);
    EXPECT_EQ(p->m_hGroupingMenu, nullptr);
    EXPECT_EQ(p->m_nGroupPercentages, 0);
    EXPECT_EQ(p->m_nUserGroupPercentages, 0);
    EXPECT_EQ(p->m_nSliceLabelType, 0);
    EXPECT_EQ(p->m_nUserSliceLabelType, 0);
    EXPECT_EQ(p->m_nUserSliceMode, 0);
    EXPECT_EQ(p->m_nExplodeMode, 0);
    EXPECT_EQ(p->m_aSlicesToChart.GetSize(), 0);
    EXPECT_EQ(p->m_aSlicesToExplode.GetSize(), 0);
    EXPECT_EQ(p->m_bSubsetScrolling, 0);
    // The scroll position starts at 1 although scrolling itself is off.
    EXPECT_EQ(p->m_nSubsetScrollPos, 1);
    // Addresses are compared: the active list must be this object's own m_aAllPoints, not an equal
    // copy.
    EXPECT_EQ(p->m_paActiveSlices, &p->m_aAllPoints);
}

} // namespace

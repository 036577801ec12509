// The sample data and the subset tables each kind starts with.
#include <gtest/gtest.h>
#include "chartkinds.h"
#include "engine/plotcodes.h"
#include <vector>

namespace {

// Copies an array that offers GetSize and GetAt into doubles, so members of different element
// types compare against one vector type; widening a float this way is exact.
template <class Array>
std::vector<double> Values(const Array& a)
{
    std::vector<double> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back((double)a.GetAt(i));
    return v;
}

struct SampleCase {
    int nKind;
    std::vector<double> x, y, z;
};

// Single-precision values widened, as the float arrays hold them.
const std::vector<double> kCommonY = {100, 150, 75, 175};
// The casts matter because equality is exact: 0.1f widened is about 0.100000001, not 0.1. Values
// such as 1.5 need no cast, as a float holds them exactly.
const std::vector<double> kPolar = {0, (double)0.1f, 1, 10};
const std::vector<double> kSmith = {(double)0.2f, (double)0.4f, (double)0.6f, (double)0.8f, 1,
                                    1.5, 2, 3, 4, 5, 10, 20, 50, 0};

TEST(GraphSampleData, EachKindStartsWithItsSample)
{
    const SampleCase cases[] = {
        {OVOT_GRAPH, {}, kCommonY, {}},  // X values are the point numbers
        {OVOT_SGRAPH, {10, 25, 75, 125}, kCommonY, {}},
        {OVOT_PGRAPH, kPolar, kPolar, kSmith},
    };
    for (const SampleCase& c : cases) {
        auto p = NewKindWithDefaults<BaseGrph>(c.nKind);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(c.nKind);
        EXPECT_EQ(Values(p->m_aXData), c.x);
        EXPECT_EQ(Values(p->m_aYData), c.y);
        EXPECT_EQ(Values(p->m_aZData), c.z);
        EXPECT_EQ(p->m_nSubsets, 1);
        // The point count is 4 for the polar kind too, though its Z sample holds fourteen values.
        EXPECT_EQ(p->m_nPoints, 4);
    }
}

TEST(GraphSampleData, FourteenPointAndLineTypesWhateverTheSubsets)
{
    const std::vector<double> kPointTypes = {
        OVMARK_FILLEDCIRCLE, OVMARK_FILLEDTRIANGLEUP, OVMARK_FILLEDSQUARE,
        OVMARK_FILLEDTRIANGLEDOWN, OVMARK_CROSS, OVMARK_PLUS, OVMARK_CIRCLE, OVMARK_SQUARE,
        OVMARK_TRIANGLEUP, OVMARK_TRIANGLEDOWN, OVMARK_FILLEDDIAMOND, OVMARK_DIAMOND,
        OVMARK_FILLEDCIRCLE, OVMARK_FILLEDTRIANGLEUP};
    const std::vector<double> kLineTypes = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6};
    // Pins the numeric codes behind the names, since a renumbered OVMARK_ constant could otherwise
    // change both sides of the comparison below and go unnoticed.
    EXPECT_EQ(kPointTypes, (std::vector<double>{3, 9, 5, 11, 1, 0, 2, 4, 8, 10, 7, 6, 3, 9}));

    for (int nKind : {OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH}) {
        // 1 and 3 lie below the table length of fourteen and 20 above it, so tables sized by the
        // subset count would fail.
        for (int nSubsets : {1, 3, 20}) {
            // NewChart is used here because the subset count has to be in place before SetDefaults
            // runs.
            std::unique_ptr<RBaseEnt> pChart = NewChart(nKind);
            ASSERT_NE(pChart, nullptr);
            pChart->m_nSubsets = nSubsets;
            ASSERT_TRUE(pChart->SetDefaults());
            auto* p = static_cast<BaseGrph*>(pChart.get());
            SCOPED_TRACE(testing::Message() << "kind " << nKind << ", subsets " << nSubsets);
            EXPECT_EQ(Values(p->m_aSubsetPointTypes), kPointTypes);
            EXPECT_EQ(Values(p->m_aSubsetLineTypes), kLineTypes);
        }
    }
}

// Left and top are kept both as integers and as floats, and both forms must start at 1.
TEST(PolarGraphDefaults, ZoomStateStartsAtOne)
{
    auto p = NewKindWithDefaults<PGraph>(OVOT_PGRAPH);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nPolarZoomLeft, 1);
    EXPECT_EQ(p->m_nPolarZoomTop, 1);
    EXPECT_EQ(p->m_fPolarZoomLeft, 1.0f);
    EXPECT_EQ(p->m_fPolarZoomTop, 1.0f);
    EXPECT_EQ(p->m_fPolarZoomExpansion, 1.0f);
}

} // namespace

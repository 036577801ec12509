// The point-axis label step: step, first labelled point and label count for a
// table of point counts, allowed steps, offsets and display modes.
#include <gtest/gtest.h>
#include "layoutfixture.h"

namespace {

// One row of input and expected results. A start that is still 99 means the step computation did
// not touch it.
struct StepCase {
    const char* szName;
    int nPoints;
    UINT nFirstIndex;
    std::vector<UINT> steps;
    int nTarget, nOffset, nGraphOrTable;
    double dStep;  // expected, x 100
    int nStart;    // expected; the start is preset to 99
    int nCount;    // expected
};

TEST(LabelStep, TableOfPointCountsAndSteps)
{
    // The start is the distance to the first multiple of the step. From index 7 with step 5 it is
    // 3, since 7 + 3 = 10, and the labels at 3, 8, 13, 18, 23 and 28 make a count of 6. An offset
    // is added and wrapped: 3 + 4 = 7 becomes 2, and so does 3 - 1. With a nonzero table mode the
    // start stays at 99 and 35 points at step 5 give 6 labels, not 7, because the last point does
    // not open another step.
    const StepCase cases[] = {
        {"24 points: every point", 24, 0, {}, 10, 0, 0, 100, 99, 0},
        {"100 points, nearest 100/11", 100, 0, {}, 10, 0, 0, 900, 9, 11},
        {"allowed 5 10 20, target 10", 100, 0, {5, 10, 20}, 10, 0, 0, 1000, 10, 10},
        {"from index 7, step 5", 30, 7, {5}, 10, 0, 0, 500, 3, 6},
        {"from index 7, offset 1", 30, 7, {5}, 10, 1, 0, 500, 4, 6},
        {"from index 7, offset 4 wraps", 30, 7, {5}, 10, 4, 0, 500, 2, 6},
        {"offset not below the step: not aligned", 30, 0, {5}, 10, 5, 0, 500, 0, 6},
        {"table: 37 points at 5", 37, 0, {5}, 10, 0, 2, 500, 99, 7},
        {"table: 35 points at 5", 35, 0, {5}, 10, 0, 1, 500, 99, 6},
        {"equal distances keep the first entry", 120, 0, {12, 10}, 10, 0, 0, 1200, 12, 10},
        // The step stays within 1 .. shown points.
        {"zero allowed step never wins", 40, 0, {0}, 10, 0, 0, 100, 1, 40},
        {"no entry near enough", 40, 0, {1}, 40000, 0, 0, 100, 1, 40},
        {"nearest rule gives 0", 30, 0, {}, 1000, 0, 0, 100, 1, 30},
        {"target -1", 30, 0, {}, -1, 0, 0, 3000, 30, 1},
        {"step above the points", 30, 0, {1000}, 10, 0, 0, 3000, 30, 1},
        {"step above the points, table", 30, 0, {1000}, 10, 0, 2, 3000, 99, 1},
        {"negative offset wraps", 30, 7, {5}, 10, -1, 0, 500, 2, 6},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.szName);
        auto g = NewLaidOutKind(OVOT_GRAPH);
        ASSERT_TRUE(g);
        NCUIntArray shown;
        FillRun(shown, c.nFirstIndex, c.nPoints);
        g->m_paPointsToGraph = &shown;
        FillList(g->m_aPointLabelSteps, c.steps);
        g->m_nPointLabelTarget = c.nTarget;
        g->m_nXLabelOffset = c.nOffset;
        g->m_nActiveGraphOrTable = c.nGraphOrTable;
        // Preset to values that show whether the computation wrote them; the case with 24 points
        // expects both unchanged.
        g->m_nXLabelStart = 99;
        g->m_nPointLabelCount = 0;
        g->ComputePointLabelStep();
        EXPECT_DOUBLE_EQ(g->m_dXMajorTick, c.dStep);
        EXPECT_DOUBLE_EQ(g->m_dXMinorTick, c.dStep);
        EXPECT_EQ(g->m_nXLabelStart, c.nStart);
        EXPECT_EQ(g->m_nPointLabelCount, c.nCount);
        // The local list is destroyed before g, so g gets its own list back and is not left with a
        // dangling pointer.
        g->m_paPointsToGraph = &g->m_aAllPoints;
    }
}

TEST(LabelStep, HistogramAndNumericXAreNotThinned)
{
    auto g = NewLaidOutKind(OVOT_GRAPH);
    NCUIntArray shown;
    FillRun(shown, 0, 200);
    g->m_paPointsToGraph = &shown;
    // 200 points would be thinned on a plain point axis; the histogram keeps a tick of 100, one
    // point.
    g->m_bHistogram = 1;
    g->ComputePointLabelStep();
    EXPECT_DOUBLE_EQ(g->m_dXMajorTick, 100);
    EXPECT_EQ(g->m_nPointLabelCount, 0);

    g->m_bHistogram = 0;
    g->m_bPointNumberX = 0;
    // An uneven value that thinning would replace, so finding it unchanged proves that a numeric
    // axis is left alone.
    g->m_dXMajorTick = 250;
    g->ComputePointLabelStep();
    EXPECT_DOUBLE_EQ(g->m_dXMajorTick, 250);
    EXPECT_EQ(g->m_nPointLabelCount, 0);

    g->m_bPointNumberX = 1;
    g->m_paPointsToGraph = nullptr;  // no list: nothing to thin
    g->ComputePointLabelStep();
    // The 250 from the numeric case is reset to one point per step even without a list.
    EXPECT_DOUBLE_EQ(g->m_dXMajorTick, 100);
}

// Every labelled point lies among the shown points: the labels fall on
// multiples of the step and the count never runs past the last point.
TEST(LabelStep, LabelsStayAmongTheShownPoints)
{
    // Starts at 25, just above the 24 points that the table shows as unthinned with the start left
    // alone.
    for (int nPoints = 25; nPoints <= 400; nPoints += 7) {
        for (UINT nFirst : {0u, 3u, 11u}) {
            auto g = NewLaidOutKind(OVOT_GRAPH);
            NCUIntArray shown;
            FillRun(shown, nFirst, nPoints);
            g->m_paPointsToGraph = &shown;
            g->ComputePointLabelStep();
            // The tick is stored as 100 times the step in points.
            const int s = (int)(g->m_dXMajorTick / 100);
            ASSERT_GE(s, 1);
            const int nStart = g->m_nXLabelStart;
            ASSERT_GE(nStart, 1);
            // A start within 1 .. step makes it the first multiple of the step and not a later
            // one.
            ASSERT_LE(nStart, s);
            EXPECT_EQ((nFirst + nStart) % s, 0u) << nPoints << " from " << nFirst;
            // The last labelled position. For 30 points with step 5, start 3 and count 6 it is 3 +
            // 5 * 5 = 28: within 30, while one more step would reach 33. The two checks below thus
            // fix the count from both sides.
            const int nLast = nStart + (g->m_nPointLabelCount - 1) * s;
            EXPECT_LE(nLast, nPoints);
            EXPECT_GT(nLast + s, nPoints);
            g->m_paPointsToGraph = &g->m_aAllPoints;
        }
    }
}

}  // namespace

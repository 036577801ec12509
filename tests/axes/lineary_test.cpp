// The linear Y axes: ticks and labels for a table of ranges, negated labels,
// what each pass draws, the right axis beside a left one, labels kept inside
// their axis, long labels, and stacked axes with separators repeating the X
// ticks.
#include "axisfixture.h"
#include <cmath>

namespace {

class LinearYTest : public AxisTest {};

// The y of a value on the first axis (rectangle 1000..4000).
int YOf(double v, double dMin, double dMax)
{
    return (int)(kBottom - (v - dMin) * (kBottom - kTop) / (dMax - dMin));
}

TEST_F(LinearYTest, TicksAndLabelsForATableOfRanges)
{
    struct Case {
        double dMin, dMax, dMinor, dMajor;
        BOOL bNegated;
        std::vector<double> ticks;
        std::vector<std::string> labels;   // bottom up
        double dZero;                      // the tick drawn with the zero pen, or NAN
    };
    const Case kCases[] = {
        {0, 100, 10, 50, FALSE, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {"50"}, NAN},
        {-9, 9, 2, 4, FALSE, {-8, -6, -4, -2, 0, 2, 4, 6, 8}, {"-8", "-4", "0", "4", "8"}, 0},
        // Negated labels; the grid does not move and 0 stays 0.
        {-9, 9, 2, 4, TRUE, {-8, -6, -4, -2, 0, 2, 4, 6, 8}, {"8", "4", "0", "-4", "-8"}, 0},
        {0.5, 3.5, 0.5, 1, FALSE, {1, 1.5, 2, 2.5, 3}, {"1", "2", "3"}, NAN},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dMin << ".." << c.dMax << (c.bNegated ? " negated" : ""));
        BaseGrph& g = Chart();
        SetY(0, c.dMin, c.dMax, c.dMinor, c.dMajor, "%.0f");
        g.m_bYAxisNegated[0] = c.bNegated;
        const MetafileReader r = Draw([&] { g.DrawLinearYAxis(0, 0, 0); });
        const std::vector<Stroke> all = Strokes(r);
        const std::vector<int> ys = Positions(all, false);
        ASSERT_EQ(ys.size(), c.ticks.size());
        for (size_t i = 0; i < ys.size(); ++i)
            EXPECT_NEAR(ys[i], YOf(c.ticks[i], c.dMin, c.dMax), 1) << c.ticks[i];
        EXPECT_NEAR(g.m_fYFirstTick[0], kBottom - YOf(c.ticks[0], c.dMin, c.dMax), 1) << "kept for the first tick";
        EXPECT_EQ(TextsOf(r), c.labels);
        EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "pens and font released";
        for (const MetaRecord* p : Texts(r)) {
            EXPECT_EQ(p->points[0].x, kLeft - 2 * kTW);
            EXPECT_EQ(p->state.uTextAlign & (TA_RIGHT | TA_CENTER), (UINT)TA_RIGHT);
            EXPECT_EQ(p->state.font.bQuality, PROOF_QUALITY);
        }
        for (const Stroke& s : all) {
            const bool bZero = !std::isnan(c.dZero) && std::abs(s.from.y - YOf(c.dZero, c.dMin, c.dMax)) <= 1;
            EXPECT_EQ(s.pen.nWidth, bZero ? kThick : kThin) << s.from;
        }
    }
}

TEST_F(LinearYTest, EachPassDrawsItsSideOfTheGrid)
{
    // 0..100, minor 10, major 50: 50 lies at y 2500.
    struct Case {
        int nPass;
        std::vector<std::pair<MetaPoint, MetaPoint>> major;
        size_t nTexts;
        bool bSeparator;
    };
    const Case kCases[] = {
        {1, {{MP(kLeft, 2500), MP(kLeft + kTW, 2500)}, {MP(kRight, 2500), MP(kLeft, 2500)}}, 0, true},
        {2, {{MP(kLeft, 2500), MP(kLeft - kTW, 2500)}}, 1, false},
        {0, {{MP(kLeft, 2500), MP(kLeft + kTW, 2500)}, {MP(kRight, 2500), MP(kLeft - kTW, 2500)}}, 1, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nPass);
        BaseGrph& g = Chart();
        // A second visible axis below: the separator lies halfway, at 4050.
        SetList(g.m_aVisibleAxes, {0, 1});
        g.m_rcAxis[1] = CRect(kLeft, 4100, kRight, 4500);
        g.m_nAxisSeparator = 1;
        SetY(0, 0, 100, 10, 50, "%.0f");
        const MetafileReader r = Draw([&] { g.DrawLinearYAxis(0, c.nPass, 0); });
        std::vector<std::pair<MetaPoint, MetaPoint>> major;
        for (const Stroke& s : AtY(Strokes(r), 2500))
            major.push_back({s.from, s.to});
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(Texts(r).size(), c.nTexts);
        EXPECT_EQ(AtY(Strokes(r), 4050).size(), c.bSeparator ? 1u : 0u);
    }
}

TEST_F(LinearYTest, TheRightAxisLeavesTheGridLinesToTheLeftOne)
{
    BaseGrph& g = Chart();
    SetY(0, 0, 100, 10, 50, "%.0f");
    SetY(0, 0, 10, 1, 5, "%.1f", true);
    g.m_nRightYTickWidth = 30;
    const MetafileReader beside = Draw([&] { g.DrawLinearYAxis(0, 0, 1); });
    const std::vector<Stroke> major = AtY(Strokes(beside), 2500);
    ASSERT_EQ(major.size(), 2u);
    EXPECT_EQ(major[1].from, MP(kRight - 30, 2500)) << "an inner tick only";
    EXPECT_EQ(major[1].to, MP(kRight + 30 + kShadowX, 2500));
    const std::vector<const MetaRecord*> texts = Texts(beside);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "5.0");
    EXPECT_EQ(texts[0]->points[0], MP(kRight + 2 * kTW + kShadowX, 2500 - kTH / 2));
    EXPECT_EQ(texts[0]->state.uTextAlign & (TA_RIGHT | TA_CENTER), (UINT)TA_LEFT);

    g.m_bVisibleAxisHasLeft[0] = FALSE;
    const std::vector<Stroke> alone = AtY(Strokes(Draw([&] { g.DrawLinearYAxis(0, 1, 1); })), 2500);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(alone[1].from, MP(kLeft, 2500)) << "a full grid line";

    // Swapped, the left axis is drawn on the right edge.
    g.m_bVisibleAxisHasLeft[0] = TRUE;
    g.m_bSwapYAxes = TRUE;
    const MetafileReader rSwapped = Draw([&] { g.DrawLinearYAxis(0, 2, 0); });
    const std::vector<const MetaRecord*> swapped = Texts(rSwapped);
    ASSERT_EQ(swapped.size(), 1u);
    EXPECT_EQ(swapped[0]->text, "50");
    EXPECT_EQ(swapped[0]->points[0].x, kRight + 2 * kTW + kShadowX);
}

TEST_F(LinearYTest, LabelsStayInsideTheAxisAndLongOnesAreCut)
{
    BaseGrph& g = Chart();
    // 0 and 1 lie less than half a text height above the axis bottom: their
    // labels are lifted to end there.
    SetY(0, -0.5, 99.5, 1, 1, "%.0f");
    std::vector<const MetaRecord*> texts;
    const MetafileReader r = Draw([&] { g.DrawLinearYAxis(0, 2, 0); });
    texts = Texts(r);
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.front()->text, "0");
    EXPECT_EQ(texts.front()->points[0].y, kBottom - kTH);
    EXPECT_EQ(texts[1]->points[0].y, kBottom - kTH);
    EXPECT_EQ(texts[2]->points[0].y, YOf(2, -0.5, 99.5) - kTH / 2);
    EXPECT_EQ(texts.back()->text, "99");
    EXPECT_EQ(texts.back()->points[0].y, YOf(99, -0.5, 99.5) - kTH / 2) << "not moved near the top";

    SetY(0, 0, 1e16, 1e15, 5e15, "%.2f");
    const std::vector<std::string> cut = TextsOf(Draw([&] { g.DrawLinearYAxis(0, 2, 0); }));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0], "500000000000000");
}

TEST_F(LinearYTest, StackedAxesShareTheHeightAndSeparatorsRepeatTheXTicks)
{
    BaseGrph& g = Chart(OVOT_GRAPH);
    SetList(g.m_aVisibleAxes, {0, 1, 2});
    const int aEdges[] = {kTop, 2000, 3000, kBottom};
    for (int v = 0; v < 3; ++v) {
        g.m_rcAxis[v] = CRect(kLeft, aEdges[v], kRight, aEdges[v + 1]);
        SetY(v, 0, 10, 1, 5, "%.0f");
    }
    g.m_dMinX = 0;
    g.m_dMaxX = 11;
    g.m_dXMinorTick = g.m_dXMajorTick = 100;
    g.m_dXScale = 3000.0 / 11;
    g.m_nAxisSeparator = 4;
    const MetafileReader r = Draw([&] {
        for (int v = 0; v < 3; ++v)
            g.DrawLinearYAxis(v, 0, 0);
    });
    // Each axis labels its own 5 in its own third.
    const std::vector<const MetaRecord*> texts = Texts(r);
    ASSERT_EQ(texts.size(), 3u);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(texts[v]->text, "5");
        EXPECT_EQ(texts[v]->points[0].y, (aEdges[v] + aEdges[v + 1]) / 2 - kTH / 2);
    }
    // Two separators, each a double-width shadow line with the X ticks on it,
    // whose outer stubs are half a text height.
    const std::vector<Stroke> all = Strokes(r);
    for (int y : {2000, 3000}) {
        SCOPED_TRACE(y);
        const std::vector<Stroke> line = AtY(all, y);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0].pen.nWidth, 2 * kThick);
        EXPECT_EQ(line[0].pen.crColor, RGB(128, 128, 128));
        int nTicks = 0;
        for (const Stroke& s : all)
            if (s.from.x == s.to.x && s.to.y == y + (int)(kTH * 0.5f))
                ++nTicks;
        EXPECT_EQ(nTicks, 10) << "points 1 to 10";
    }
    EXPECT_TRUE(AtY(all, kBottom).empty()) << "none below the last axis";
    EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "separator pens released";
}

} // namespace

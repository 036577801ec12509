// The linear X axis: tick positions and labels for a table of ranges, what
// each pass draws, pens by grid style, the top axis, swapped sides, ticks
// repeated along a separator, the label font and vertical station labels,
// and the graph's point axis.
#include "axisfixture.h"
#include <utility>

namespace {

class LinearXTest : public AxisTest {};

// An expected label: its text and the x of its reference point. Height, alignment and font are the
// same for all labels and are checked apart from the table.
struct Label {
    std::string text;
    int x;
};

TEST_F(LinearXTest, TicksAndLabelsForATableOfRanges)
{
    struct Case {
        const char* name;
        double dMin, dMax, dMinor, dMajor;
        const char* pszFormat;
        // The x of minor and major ticks together, each position once, from left to right.
        std::vector<int> ticks;
        std::vector<Label> labels;
    };
    // Each x is 1000 + (value - minimum) * 3000 / range. For -0.3 to 0.9 that is 2500 units per
    // 1.0, so the tick at -0.2 lies at 1250 and the label 0.4 at 2750.
    const Case kCases[] = {
        // No tick on the minimum, none within 10 units of the right edge.
        {"0..10", 0, 10, 1, 2, "%.0f", {1300, 1600, 1900, 2200, 2500, 2800, 3100, 3400, 3700},
         {{"2", 1600}, {"4", 2200}, {"6", 2800}, {"8", 3400}}},
        // The first tick above -0.3 is -0.2, above -0.4 also -0.2.
        {"-0.3..0.9", -0.3, 0.9, 0.2, 0.4, "%.1f", {1250, 1750, 2250, 2750, 3250, 3750},
         {{"0.0", 1750}, {"0.4", 2750}, {"0.8", 3750}}},
        {"-0.4..0.8", -0.4, 0.8, 0.2, 0.4, "%.1f", {1500, 2000, 2500, 3000, 3500},
         {{"0.0", 2000}, {"0.4", 3000}}},
        {"0..0.6", 0, 0.6, 0.2, 0.2, "%.1f", {2000, 3000}, {{"0.2", 2000}, {"0.4", 3000}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = Chart();
        SetX(c.dMin, c.dMax, c.dMinor, c.dMajor, c.pszFormat);
        // The arguments are the pass, the axis (0 for the X axis, 1 for the top one) and the y of
        // a separator, with 0 for the ordinary axis.
        const MetafileReader r = Draw([&] { g.DrawLinearXAxis(0, 0, 0); });
        EXPECT_EQ(Positions(Strokes(r), true), c.ticks);
        // The field holds the distance from the grid's left edge, not an x: 300 in the first row,
        // where the tick is at 1300.
        EXPECT_EQ(g.m_fXFirstTick, (float)(c.ticks[0] - kLeft)) << "kept for the first tick";
        std::vector<Label> labels;
        for (const MetaRecord* p : Texts(r)) {
            labels.push_back(Label{p->text, p->points[0].x});
            EXPECT_EQ(p->points[0].y, kBottom + kTH) << "below the tick row";
            // TA_TOP is 0, so the mask has to include the TA_BOTTOM bit to show that it is clear.
            EXPECT_EQ(p->state.uTextAlign & (TA_CENTER | TA_BOTTOM), (UINT)(TA_CENTER | TA_TOP));
            EXPECT_EQ(p->state.font.nHeight, kTH);
            EXPECT_EQ(p->state.crText, kDeskText);
        }
        const std::vector<Label>& want = c.labels;
        // The loop indexes both lists, so unequal counts must end the test here.
        ASSERT_EQ(labels.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            // A tick that rounding left just below zero would print as "-0.0" with "%.1f"; the
            // rows through zero expect "0.0".
            EXPECT_EQ(labels[i].text, want[i].text);
            EXPECT_EQ(labels[i].x, want[i].x);
        }
        EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "pens and font released";
    }
}

TEST_F(LinearXTest, EachPassDrawsItsSideOfTheGrid)
{
    // 0..10, minor 1, major 2: a minor tick at 1300, a major one at 1600.
    const int h3 = kTH / 3, h4 = (int)(kTH * 0.75f);
    struct Case {
        int nPass, nTextMode;
        bool bMinorGrid;
        // The strokes at 1300 and at 1600 in drawing order, each from its start to its end.
        std::vector<std::pair<MetaPoint, MetaPoint>> minor, major;
        size_t nTexts;
    };
    // Pass 1 keeps inside the grid and pass 2 outside it, where minor ticks have no part. Pass 0
    // does not simply add the two: the major grid line and the outer tick become one stroke from
    // the top edge to below the bottom one.
    const Case kCases[] = {
        {1, 0, false, {{MP(1300, kBottom - h3), MP(1300, kBottom)}}, {{MP(1600, kBottom - h3), MP(1600, kBottom)}, {MP(1600, kTop), MP(1600, kBottom)}}, 0},
        {2, 0, false, {}, {{MP(1600, kBottom), MP(1600, kBottom + h4)}}, 4},
        {0, 0, false, {{MP(1300, kBottom - h3), MP(1300, kBottom)}}, {{MP(1600, kBottom - h3), MP(1600, kBottom)}, {MP(1600, kTop), MP(1600, kBottom + h4)}}, 4},
        // Minor grid lines run from the top.
        {1, 0, true, {{MP(1300, kTop), MP(1300, kBottom)}}, {{MP(1600, kTop), MP(1600, kBottom)}, {MP(1600, kTop), MP(1600, kBottom)}}, 0},
        // Text mode 1: no labels, the major ticks end at the axis line.
        {0, 1, false, {{MP(1300, kBottom - h3), MP(1300, kBottom)}}, {{MP(1600, kBottom - h3), MP(1600, kBottom)}, {MP(1600, kTop), MP(1600, kBottom)}}, 0},
        {2, 3, false, {}, {{MP(1600, kBottom), MP(1600, kBottom)}}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "pass " << c.nPass << " mode " << c.nTextMode << " minor grid " << c.bMinorGrid);
        // A new chart per case, so no text mode or grid flag carries over.
        BaseGrph& g = Chart();
        SetX(0, 10, 1, 2, "%.0f");
        g.m_nXAxisTextMode = c.nTextMode;
        g.m_bXMinorGrid = c.bMinorGrid;
        const MetafileReader r = Draw([&] { g.DrawLinearXAxis(c.nPass, 0, 0); });
        const std::vector<Stroke> all = Strokes(r);
        // Drops the pens and keeps the end points, so whole lists can be compared. Order and
        // direction count: a line drawn from the bottom up would not match one from the top down.
        auto pairs = [](const std::vector<Stroke>& s) {
            std::vector<std::pair<MetaPoint, MetaPoint>> out;
            for (const Stroke& k : s)
                out.push_back({k.from, k.to});
            return out;
        };
        EXPECT_EQ(pairs(AtX(all, 1300)), c.minor);
        EXPECT_EQ(pairs(AtX(all, 1600)), c.major);
        // The labels are 2, 4, 6 and 8, hence four wherever the pass and the text mode allow text.
        EXPECT_EQ(Texts(r).size(), c.nTexts);
    }
}

TEST_F(LinearXTest, PensFollowTheGridStyleAndZeroIsThickInStyleZero)
{
    struct Case {
        int nStyle;
        WORD wStyle;
        // Pen widths for ordinary ticks and grid lines, and for those at zero.
        short nGrid, nZero;
    };
    // Dotted and dashed pens are 1 wide even at zero, because GDI draws wider pens of these styles
    // solid. Style 7, which has no row of its own kind, behaves like style 0.
    for (const Case& c : {Case{0, PS_SOLID, kThin, kThick}, Case{1, PS_SOLID, kThick, kThick},
                          Case{2, PS_DOT, 1, 1}, Case{3, PS_DASH, 1, 1}, Case{7, PS_SOLID, kThin, kThick}}) {
        SCOPED_TRACE(c.nStyle);
        BaseGrph& g = Chart();
        g.m_nGridStyle = c.nStyle;
        // Zero lies mid-grid at 2500 and is a major tick; -1 at 2200 is an ordinary minor one to
        // compare with.
        SetX(-5, 5, 1, 5, "%.0f");
        const std::vector<Stroke> all = Strokes(Draw([&] { g.DrawLinearXAxis(1, 0, 0); }));
        for (const Stroke& s : AtX(all, 2200)) {
            EXPECT_EQ(s.pen.wStyle, c.wStyle);
            EXPECT_EQ(s.pen.nWidth, c.nGrid);
            EXPECT_EQ(s.pen.crColor, kInk);
        }
        const std::vector<Stroke> zero = AtX(all, 2500);
        // Without a stroke at zero the loop below would check nothing and still pass.
        ASSERT_FALSE(zero.empty());
        for (const Stroke& s : zero) {
            EXPECT_EQ(s.pen.wStyle, c.wStyle);
            EXPECT_EQ(s.pen.nWidth, c.nZero);
        }
    }
}

TEST_F(LinearXTest, TopAxisBesideTheXAxisLeavesTheMajorGridLinesToIt)
{
    BaseGrph& g = Chart();
    SetX(0, 10, 1, 2, "%.0f");
    // The last argument selects the top axis. Its range is ten times the other, so 20 here shares
    // x 1600 with 2 on the X axis.
    SetX(0, 100, 10, 20, "%.1f", true);
    g.m_bTopXAxisShown = TRUE;
    g.m_nTopXTickHeight = 60;
    const int h2 = (int)(kTH * 0.5f), h4 = (int)(kTH * 0.75f);
    // Draws the top axis only; the X axis merely has to be shown for the top one to leave out its
    // major grid lines.
    const MetafileReader r = Draw([&] { g.DrawLinearXAxis(0, 1, 0); });
    const std::vector<Stroke> all = Strokes(r);
    // Major at 20 (x 1600): from inside the top edge out above it; no grid line.
    const std::vector<std::pair<MetaPoint, MetaPoint>> want = {{MP(1600, kTop + kTH / 3), MP(1600, kTop)},
                                                               {MP(1600, kTop + h2), MP(1600, kTop - h4)}};
    ASSERT_EQ(AtX(all, 1600).size(), 2u);
    // The second stroke is the one that depends on the X axis: beside it, the stroke starts half a
    // text height inside the grid instead of at the bottom edge.
    EXPECT_EQ(AtX(all, 1600)[1].from, want[1].first);
    EXPECT_EQ(AtX(all, 1600)[1].to, want[1].second);
    const std::vector<const MetaRecord*> texts = Texts(r);
    ASSERT_EQ(texts.size(), 4u);
    // The decimal comes from the top axis's own format.
    EXPECT_EQ(texts[0]->text, "20.0");
    EXPECT_EQ(texts[0]->points[0], MP(1600, kTop - 60 - kTH)) << "above the top tick row";

    // Its minor grid lines still run across the grid.
    g.m_bTopXMinorGrid = TRUE;
    // One stroke at the minor position: the grid line replaces the short tick. It runs from the
    // bottom up, away from the X axis, where the X axis's own minor lines run from the top.
    const std::vector<Stroke> minor = AtX(Strokes(Draw([&] { g.DrawLinearXAxis(1, 1, 0); })), 1300);
    ASSERT_EQ(minor.size(), 1u);
    EXPECT_EQ(minor[0].from, MP(1300, kBottom));
    EXPECT_EQ(minor[0].to, MP(1300, kTop));

    // Alone, the top axis draws the major grid lines itself.
    g.m_bXAxisShown = FALSE;
    const std::vector<Stroke> alone = AtX(Strokes(Draw([&] { g.DrawLinearXAxis(1, 1, 0); })), 1600);
    // The short inner tick comes first, then the full grid line.
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(alone[1].from, MP(1600, kBottom));
    EXPECT_EQ(alone[1].to, MP(1600, kTop));
}

TEST_F(LinearXTest, SwappedAxesKeepTheirOwnSettingsOnTheOtherSide)
{
    BaseGrph& g = Chart();
    SetX(0, 10, 1, 2, "%.0f");
    SetX(0, 100, 10, 20, "%.1f", true);
    g.m_bTopXAxisShown = TRUE;
    // The swap changes only the side: the second argument of DrawLinearXAxis still names the axis
    // whose range, format and colour are used.
    g.m_bSwapXAxes = TRUE;
    g.m_dwXAxisColor = RGB(200, 0, 0);
    g.m_dwTopXAxisColor = RGB(0, 150, 0);
    // The X axis takes its own tick height along to the top, so its labels stand 70 plus a text
    // height above the grid.
    g.m_nXTickHeight = 70;
    const MetafileReader bottomAxis = Draw([&] { g.DrawLinearXAxis(2, 0, 0); });
    const std::vector<const MetaRecord*> texts = Texts(bottomAxis);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->text, "2");
    // The text "2" and the red colour prove that this is still the X axis, not the top axis in its
    // usual place.
    EXPECT_EQ(texts[0]->points[0], MP(1600, kTop - 70 - kTH)) << "the X axis drawn at the top";
    EXPECT_EQ(texts[0]->state.crText, RGB(200, 0, 0));
    const MetafileReader topAxis = Draw([&] { g.DrawLinearXAxis(2, 1, 0); });
    ASSERT_EQ(Texts(topAxis).size(), 4u);
    EXPECT_EQ(Texts(topAxis)[0]->text, "20.0");
    EXPECT_EQ(Texts(topAxis)[0]->points[0], MP(1600, kBottom + kTH));
    EXPECT_EQ(Texts(topAxis)[0]->state.crText, RGB(0, 150, 0));
}

TEST_F(LinearXTest, RepeatedAlongASeparatorWithoutLabels)
{
    BaseGrph& g = Chart();
    SetX(0, 10, 1, 2, "%.0f");
    // A line halfway down the grid, well away from both edges, so strokes tied to it cannot be
    // confused with those at the bottom.
    const int nLine = 2500, h2 = (int)(kTH * 0.5f);
    const MetafileReader r = Draw([&] { g.DrawLinearXAxis(0, 0, nLine); });
    EXPECT_TRUE(Texts(r).empty());
    const std::vector<Stroke> major = AtX(Strokes(r), 1600);
    ASSERT_EQ(major.size(), 2u);
    // The grid part still starts at the top edge but ends just past the separator, with a stub of
    // half a text height instead of the three quarters used at the axis.
    EXPECT_EQ(major[1].from, MP(1600, kTop));
    EXPECT_EQ(major[1].to, MP(1600, nLine + h2));
    const std::vector<Stroke> minor = AtX(Strokes(r), 1300);
    ASSERT_EQ(minor.size(), 1u);
    // The minor tick is a third of a text height and now starts above the separator instead of
    // above the grid bottom.
    EXPECT_EQ(minor[0].from, MP(1300, nLine - kTH / 3));
}

TEST_F(LinearXTest, LabelsWiderThanTheirSpacingShrinkTheFontInProportion)
{
    BaseGrph& g = Chart();
    // "1000000" + 3 = 10 characters per 300 units: 30 wide, 70 high.
    SetX(0, 1000000, 50000, 100000, "%.0f");
    const MetafileReader rTexts = Draw([&] { g.DrawLinearXAxis(0, 0, 0); });
    const std::vector<const MetaRecord*> texts = Texts(rTexts);
    ASSERT_FALSE(texts.empty());
    // The major step of 100000 covers 300 units, shared among ten characters. The height follows
    // the width, so the letters keep their shape.
    EXPECT_EQ(texts[0]->state.font.nWidth, 30);
    EXPECT_EQ(texts[0]->state.font.nHeight, 70);
    EXPECT_EQ(texts[0]->state.font.nEscapement, 0);
    EXPECT_EQ(texts[0]->state.font.bOutPrecision, OUT_DEFAULT_PRECIS);
}

TEST_F(LinearXTest, VerticalLabelsTurnAndPlusLabelsReadAsStations)
{
    struct Case {
        BOOL bUpward, bPlus;
        // Escapement is in tenths of a degree, counterclockwise: 900 reads upward, 2700 downward.
        short nEscapement;
        std::vector<std::string> texts;
        // The shift from the tick's x. GDI turns text about its reference point, so a label
        // starting on the tick would stand beside it; the shift goes right for downward text and
        // left for upward text.
        int dx;
    };
    // The plus sign goes before the last two digits, so "005" reads "0+05" and "045" reads "0+45".
    // The third row has the same format without it.
    const Case kCases[] = {
        {FALSE, TRUE, 2700, {"0+05", "0+10", "0+45"}, (int)(kTW * 1.25)},
        {TRUE, TRUE, 900, {"0+05", "0+10", "0+45"}, -kTW},
        {FALSE, FALSE, 2700, {"005", "010", "045"}, (int)(kTW * 1.25)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nEscapement);
        BaseGrph& g = Chart();
        SetX(0, 50, 5, 5, "%03.0f");
        g.m_nPointLabelOrientation = 1;
        g.m_bVertTextUpward = c.bUpward;
        g.m_bPlusXLabels = c.bPlus;
        const MetafileReader rTexts = Draw([&] { g.DrawLinearXAxis(2, 0, 0); });
        const std::vector<const MetaRecord*> texts = Texts(rTexts);
        // Steps of 5 between 0 and 50, both ends left out, give 5 to 45: nine labels, with 45 at
        // index 8.
        ASSERT_EQ(texts.size(), 9u);
        EXPECT_EQ(texts[0]->text, c.texts[0]);
        EXPECT_EQ(texts[1]->text, c.texts[1]);
        EXPECT_EQ(texts[8]->text, c.texts[2]);
        EXPECT_EQ(texts[0]->state.font.nEscapement, c.nEscapement);
        // TA_LEFT is 0, so the mask must cover the right and centre bits to show that neither is
        // set.
        EXPECT_EQ(texts[0]->state.uTextAlign & (TA_CENTER | TA_RIGHT), (UINT)TA_LEFT);
        EXPECT_EQ(texts[0]->points[0].x, 1300 + c.dx);
        // Upward text starts at its lower end, so its start has to move down for the whole label
        // to stay below the axis. Downward text starts at the top and needs no such move.
        if (c.bUpward)
            EXPECT_GT(texts[0]->points[0].y, kBottom + kTH) << "moved down by the text's length";
        else
            EXPECT_EQ(texts[0]->points[0].y, kBottom + kTH);
    }
}

TEST_F(LinearXTest, ThePointAxisDrawsMarksOnlyAndStopsAfterTheLabelCount)
{
    BaseGrph& g = Chart(OVOT_GRAPH);
    // 10 points on 0..11: marks at points 1 to 10, no font and no text.
    SetX(0, 11, 1, 1, "%.0f");
    const MetafileReader r = Draw([&] { g.DrawLinearXAxis(0, 0, 0); });
    EXPECT_TRUE(Texts(r).empty());
    // Checked apart from the text, since a font could be created and never used.
    EXPECT_TRUE(r.OfFunction(META_CREATEFONTINDIRECT).empty());
    const std::vector<int> ticks = Positions(Strokes(r), true);
    ASSERT_EQ(ticks.size(), 10u);
    // Points count from 1 at 3000 / 11 = 272.7 units each, so point 10 lies near 3727; one unit is
    // allowed for rounding.
    for (int k = 1; k <= 10; ++k)
        EXPECT_NEAR(ticks[k - 1], kLeft + k * 3000.0 / 11, 1) << k;

    // Thinned to every 5th of 20 points from point 2, three labels: marks on
    // points 2, 7 and 12, nothing after the third.
    SetX(0, 21, 5, 5, "%.0f");
    g.m_nXLabelStart = 2;
    // The count ends the marks, not the range: point 17 would still fit before 21 but is the
    // fourth.
    g.m_nPointLabelCount = 3;
    g.m_nActiveGraphOrTable = 0;
    const std::vector<int> thinned = Positions(Strokes(Draw([&] { g.DrawLinearXAxis(0, 0, 0); })), true);
    ASSERT_EQ(thinned.size(), 3u);
    const int aPoints[] = {2, 7, 12};
    // At 3000 / 21 = 142.9 units per point, point 7 lies at 2000.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(thinned[i], kLeft + aPoints[i] * 3000.0 / 21, 1) << aPoints[i];
}

} // namespace

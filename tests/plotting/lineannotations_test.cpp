// Line annotations as the plot layer records them: lines at their values with
// their line types, each placement code's text position, ticks, scrolling,
// the right axis and hot spots.
#include "annotationfixture.h"

namespace {

// The expected ticks reach this far out of the grid: from 1000 to 960 at the left edge, from 4000
// to 4040 at the right or bottom.
constexpr int kTick = 40;        // the base text width
constexpr int kXTickHeight = 70;

class LineAnnotationTest : public AnnotationFixture {
protected:
    // Every test here takes its graph from this helper. kXTickHeight differs from kTick, so a text
    // set off by the wrong one of the two lands on a wrong coordinate.
    BaseGrph& Lines()
    {
        BaseGrph& g = Graph();
        g.m_nXTickHeight = kXTickHeight;
        g.m_bHorzLineAnnotationHotSpots = TRUE;
        g.m_bVertLineAnnotationHotSpots = TRUE;
        return g;
    }
    // The lists are emptied first, so the same graph can be filled again. Types and texts may be
    // shorter than the values, which is how the tests reach the defaults, but every value gets a
    // colour.
    static void SetHorz(BaseGrph& g, std::initializer_list<double> values, std::initializer_list<UINT> types,
                        std::initializer_list<const char*> texts)
    {
        g.m_aHorzLineAnnotationValues.RemoveAll();
        for (double v : values)
            g.m_aHorzLineAnnotationValues.Add(v);
        SetList(g.m_aHorzLineAnnotationTypes, types);
        g.m_aHorzLineAnnotationTexts.RemoveAll();
        for (const char* t : texts)
            g.m_aHorzLineAnnotationTexts.Add(t);
        g.m_aHorzLineAnnotationColors.RemoveAll();
        for (size_t i = 0; i < values.size(); ++i)
            g.m_aHorzLineAnnotationColors.Add(kRed);
    }
    static void SetVert(BaseGrph& g, std::initializer_list<double> values, std::initializer_list<const char*> texts)
    {
        g.m_aVertLineAnnotationValues.RemoveAll();
        for (double v : values)
            g.m_aVertLineAnnotationValues.Add(v);
        g.m_aVertLineAnnotationTexts.RemoveAll();
        for (const char* t : texts)
            g.m_aVertLineAnnotationTexts.Add(t);
    }
    // Hot spots and label rectangles pile up in the graph, so both are reset inside the recorded
    // call. What a test reads afterwards therefore comes from the latest drawing alone, and must
    // be read before the next one.
    template <class Fn> MetafileReader Draw(BaseGrph& g, Fn fn, int nWidth = 500, int nHeight = 500)
    {
        return Record(g, [&] {
            g.m_aHotSpots.RemoveAll();
            g.ResetLabelRects();
            fn();
        }, nWidth, nHeight);
    }
    MetafileReader Horz(BaseGrph& g, int nWidth = 500, int nHeight = 500)
    {
        return Draw(g, [&] { g.DrawHorzLineAnnotations(); }, nWidth, nHeight);
    }
    MetafileReader Vert(BaseGrph& g) { return Draw(g, [&] { g.DrawVertLineAnnotations(); }); }
    // The rectangle the label placement took last.
    static RECT LastPlace(const BaseGrph& g)
    {
        // The reset leaves four rectangles in the list, so without a placed label this would
        // return one of those. It is meaningful after a drawing that placed a text.
        RECT rc;
        g.m_aLabelRects.GetAt(g.m_aLabelRects.GetSize() - 1, &rc);
        return rc;
    }
};

TEST_F(LineAnnotationTest, HorizontalLinesCrossTheGridStrictlyInsideTheRangeWithTheirLineType)
{
    struct Case {
        UINT nType;
        WORD wStyle;
        int nWidth;
    };
    // Types 0 to 4 choose a pen style at width 1. Types 5 and 6 are solid, 5 with the thick width
    // set below and 6 wider still. Numbers without a style, 9 and 999, fall back to a solid line
    // of width 1.
    const Case cases[] = {
        {0, PS_SOLID, 1}, {1, PS_DASH, 1}, {2, PS_DOT, 1}, {3, PS_DASHDOT, 1}, {4, PS_DASHDOTDOT, 1},
        {5, PS_SOLID, 6}, {6, PS_SOLID, 11}, {9, PS_SOLID, 1}, {999, PS_SOLID, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        BaseGrph& g = Lines();
        g.m_nThickLineWidth = 6;
        // On the range 0 to 100 the value 50 stands at 4000 - 50 x 30 = 2500. The values 0 and 100
        // would fall on the grid's edges, so one line remains of three.
        SetHorz(g, {0, 50, 100}, {c.nType, c.nType, c.nType}, {});
        const MetafileReader r = Horz(g);
        EXPECT_EQ(PathOf(r), "M1000,2500 L4000,2500 ") << "the limits themselves are left out";
        const MetaRecord* line = r.OfKind(MetaKind::LineTo).at(0);
        // The mask strips the type, cap and join bits an extended pen carries, so that thin and
        // thick pens compare by style alone.
        EXPECT_EQ(line->state.pen.wStyle & PS_STYLE_MASK, c.wStyle);
        EXPECT_EQ(line->state.pen.nWidth, c.nWidth);
        EXPECT_EQ(line->state.pen.crColor, kRed);
        EXPECT_TRUE(TextRecords(r).empty());
        EXPECT_EQ(r.OpenObjects(), StockObjects(g));
    }
    // No type list: solid, width 1.
    BaseGrph& g = Lines();
    SetHorz(g, {50}, {}, {});
    EXPECT_EQ(Horz(g).OfKind(MetaKind::LineTo).at(0)->state.pen.wStyle & PS_STYLE_MASK, PS_SOLID);
}

TEST_F(LineAnnotationTest, HorizontalLineTextsStandWhereTheirPlacementCodeSays)
{
    struct Case {
        const char* szText;
        const char* szShown;
        UINT uAlign;
        std::string szTick;     // the tick after the line, if any
        int nPlaceX;            // label placement at (x, 2500); 0: none
    };
    // The letter after the bar is case sensitive: L and R put the text outside the grid behind a
    // tick, l and r inside without one. A text without a bar is placed like l.
    const Case cases[] = {
        {"|LLeft", "Left", TA_RIGHT | TA_BOTTOM, "M1000,2500 L960,2500 ", 0},
        {"|RRight", "Right", TA_LEFT | TA_BOTTOM, "M4000,2500 L4040,2500 ", 0},
        {"|cMiddle", "Middle", TA_CENTER | TA_TOP, "", 2500},
        {"|rEnd", "End", TA_LEFT | TA_TOP, "", 4000 - kW},
        {"|lLower", "Lower", TA_LEFT | TA_TOP, "", 1000 + 2 * kW},
        {"Plain", "Plain", TA_LEFT | TA_TOP, "", 1000 + 2 * kW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szText);
        BaseGrph& g = Lines();
        SetHorz(g, {50}, {}, {c.szText});
        const MetafileReader r = Horz(g);
        EXPECT_EQ(PathOf(r), "M1000,2500 L4000,2500 " + c.szTick);
        const auto texts = TextRecords(r);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, c.szShown);
        // TA_LEFT and TA_TOP are zero and show as missing bits. TA_CENTER includes the TA_RIGHT
        // bit, so the masked value is compared as a whole instead of testing single flags.
        EXPECT_EQ(texts[0]->state.uTextAlign & (TA_CENTER | TA_RIGHT | TA_BOTTOM), c.uAlign);
        EXPECT_EQ(texts[0]->state.crText, kInk) << "the text keeps the graph's text colour";
        if (c.nPlaceX) {
            const RECT R = LastPlace(g);
            EXPECT_EQ(texts[0]->points[0], MP(R.left, R.top));
            // Above right of the placement point unless the right band takes it.
            const bool bRightFree = c.nPlaceX + Width(g, c.szShown) <= kGrid.right;
            EXPECT_EQ(bRightFree ? R.left : R.right, c.nPlaceX);
            EXPECT_EQ(R.bottom, 2500);
        } else {
            // The outside texts start past the tick, with a further gap of kW. At the left that is
            // 1000 - kTick - kW, where the right-aligned text ends.
            const int x = c.szText[1] == 'L' ? 1000 - kW - kTick : 4000 + kTick + kW;
            EXPECT_EQ(texts[0]->points[0], MP(x, 2500 + kH / 2));
        }
    }
}

TEST_F(LineAnnotationTest, BarTextsWithoutAThirdCharacterShowNothing)
{
    for (const char* szText : {"|", "|x", "|L", ""}) {
        SCOPED_TRACE(szText);
        BaseGrph& g = Lines();
        SetHorz(g, {50}, {}, {szText});
        SetVert(g, {2.5}, {szText});
        EXPECT_TRUE(TextRecords(Horz(g)).empty());
        EXPECT_TRUE(TextRecords(Vert(g)).empty());
        // Four is the count right after a reset, so a text that shows nothing takes up no label
        // place either.
        EXPECT_EQ(g.m_aLabelRects.GetSize(), 4);
    }
}

TEST_F(LineAnnotationTest, RightAxisLinesNeedRightSubsetsAndUseTheRightScale)
{
    for (bool bRight : {false, true}) {
        BaseGrph& g = Lines();
        g.m_bVisibleAxisHasRight[0] = bRight;
        g.m_dMinRightY[0] = 0;
        g.m_dMaxRightY[0] = 10;
        g.m_dRightYScale[0] = 300;
        // Adding 1000 to a line type moves the line to the right axis, and the remaining 3 is
        // dash-dot. The value 5 gives 4000 - 5 x 300 = 2500; on the left scale of 30 it would
        // stand at 3850, so the path proves which scale was used.
        SetHorz(g, {5}, {1003}, {});
        const MetafileReader r = Horz(g);
        if (!bRight) {
            EXPECT_TRUE(r.OfKind(MetaKind::LineTo).empty());
            continue;
        }
        EXPECT_EQ(PathOf(r), "M1000,2500 L4000,2500 ");
        EXPECT_EQ(r.OfKind(MetaKind::LineTo).at(0)->state.pen.wStyle & PS_STYLE_MASK, PS_DASHDOT);
    }
}

TEST_F(LineAnnotationTest, HotSpotsBandTheLinesAcrossTheGrid)
{
    BaseGrph& g = Lines();
    SetHorz(g, {50, 20}, {}, {});
    SetVert(g, {2.5}, {});
    Horz(g);
    auto spots = SpotsOf(g, OVSPOT_HORZLINEANNOTATION);
    ASSERT_EQ(spots.size(), 2u);
    // 0.5 % of the image width (24, not 25) above and below.
    EXPECT_EQ(RectOf(spots[0]), MR(1000, 2500 - 24, 4000, 2500 + 24));
    // The index is the line's place in the value list, so the line at 20 reports 1.
    EXPECT_EQ(spots[1].nIndex1, 1);
    // Twice as wide as high: the band is corrected by the aspect.
    Horz(g, 1000, 500);
    spots = SpotsOf(g, OVSPOT_HORZLINEANNOTATION);
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(RectOf(spots[0]), MR(1000, 2500 - 48, 4000, 2500 + 48));
    Vert(g);
    const auto vert = SpotsOf(g, OVSPOT_VERTLINEANNOTATION);
    ASSERT_EQ(vert.size(), 1u);
    // The band of a vertical line is much narrower, 2 units to each side.
    EXPECT_EQ(RectOf(vert[0]), MR(2498, 1000, 2502, 4000));
    g.m_bHorzLineAnnotationHotSpots = g.m_bVertLineAnnotationHotSpots = FALSE;
    Horz(g);
    Vert(g);
    EXPECT_EQ(g.m_aHotSpots.GetSize(), 0);
}

TEST_F(LineAnnotationTest, VerticalLinesScrollWithThePointsAndStayInsideTheRange)
{
    BaseGrph& g = Lines();
    SetVert(g, {1, 3.5, 5.5, 6.5}, {});
    // The first shown point has index 2, so values shift down by 2: 3.5 becomes 1.5, at 1000 + 0.5
    // x 1000 = 1500, and 5.5 becomes 3.5, at 3500.
    SetList(g.m_aScrollPoints, {2, 3, 4, 5});
    // 3.5 and 5.5 stand at the shown points 1.5 and 3.5; 1 has scrolled out
    // and 6.5 lies on the range's end.
    EXPECT_EQ(PathOf(Vert(g)), "M1500,1000 L1500,4000 M3500,1000 L3500,4000 ");
}

TEST_F(LineAnnotationTest, VerticalLineTextsStandWhereTheirPlacementCodeSays)
{
    // Downward text has its top side facing right, so its top-left reference point lies to the
    // right of the line.
    const int xDown = 2500 + static_cast<int>(1.25 * kW);
    struct Case {
        const char* szText;
        const char* szShown;
        bool bDownward;
        UINT uAlign;
        std::string szTick;
        int nPlaceY;            // label placement at (2500, y); 0: fixed point below
        MetaPoint at;
    };
    // B and h hang kXTickHeight below the grid, B turned and with a tick, h upright and centred. H
    // stands kTick above it. The letter z ends at the grid's bottom, 4000, just as a text without
    // a bar does.
    const Case cases[] = {
        {"|BBelow", "Below", true, TA_LEFT | TA_TOP, "M2500,4000 L2500,4040 ", 0, MP(xDown, 4000 + kXTickHeight)},
        {"|hUnder", "Under", false, TA_CENTER | TA_TOP, "", 0, MP(2500, 4000 + kXTickHeight)},
        {"|HOver", "Over", false, TA_CENTER | TA_BOTTOM, "", 0, MP(2500, 1000 - kTick)},
        {"|cHalf", "Half", false, TA_LEFT | TA_TOP, "", 2500, {}},
        {"|tTop", "Top", false, TA_LEFT | TA_TOP, "", 1000 + kH, {}},
        {"|zFoot", "Foot", false, TA_LEFT | TA_TOP, "", 4000, {}},
        {"Foot", "Foot", false, TA_LEFT | TA_BOTTOM, "", 4000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szText);
        BaseGrph& g = Lines();
        SetVert(g, {2.5}, {c.szText});
        const MetafileReader r = Vert(g);
        EXPECT_EQ(PathOf(r), "M2500,1000 L2500,4000 " + c.szTick);
        const auto texts = TextRecords(r);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, c.szShown);
        // Escapement counts tenths of a degree anticlockwise, so 2700 makes the text run
        // downwards.
        EXPECT_EQ(texts[0]->state.font.nEscapement, c.bDownward ? 2700 : 0);
        EXPECT_EQ(texts[0]->state.uTextAlign & (TA_CENTER | TA_RIGHT | TA_BOTTOM), c.uAlign);
        if (!c.nPlaceY) {
            EXPECT_EQ(texts[0]->points[0], c.at);
            continue;
        }
        const RECT R = LastPlace(g);
        EXPECT_EQ(R.bottom, c.nPlaceY);
        EXPECT_EQ(texts[0]->points[0], MP(R.left, R.top));
    }
}

TEST_F(LineAnnotationTest, DownwardTextAboveTheGridEndsAtItsTick)
{
    // Two lengths show that the start moves with the text rather than being a fixed distance.
    for (const char* szShown : {"T", "A longer text"}) {
        SCOPED_TRACE(szShown);
        BaseGrph& g = Lines();
        SetVert(g, {2.5}, {(std::string("|T") + szShown).c_str()});
        const int nLength = Width(g, szShown);
        const MetafileReader r = Vert(g);
        EXPECT_EQ(PathOf(r), "M2500,1000 L2500,4000 M2500,1000 L2500,960 ");
        const auto texts = TextRecords(r);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->state.font.nEscapement, 2700);
        EXPECT_GT(nLength, 0);
        // The text runs down towards the grid, so it must start its own length above the tick's
        // tip at 960 to end there.
        EXPECT_EQ(texts[0]->points[0], MP(2500 + static_cast<int>(1.25 * kW), 1000 - kTick - nLength));
    }
}

TEST_F(LineAnnotationTest, TurnedLayoutRunsTheLinesTheOtherWay)
{
    BaseGrph& g = Lines();
    g.m_bHorzBarLayout = TRUE;
    SetHorz(g, {50}, {}, {"|cBeside"});
    SetVert(g, {2.5}, {"|cOver"});
    EXPECT_EQ(PathOf(Horz(g)), "M2500,1000 L2500,4000 ");
    // This has to be read before the vertical lines are drawn, since that drawing resets the
    // rectangles.
    EXPECT_EQ(LastPlace(g).bottom, 2500) << "beside the line at half the grid's height";
    // The band keeps its 24 units but now lies across x, from 2476 to 2524.
    EXPECT_EQ(RectOf(SpotsOf(g, OVSPOT_HORZLINEANNOTATION).at(0)), MR(2476, 1000, 2524, 4000));
    EXPECT_EQ(PathOf(Vert(g)), "M1000,2500 L4000,2500 ");
    const RECT R = LastPlace(g);
    EXPECT_EQ(R.left, 2500);
    EXPECT_EQ(RectOf(SpotsOf(g, OVSPOT_VERTLINEANNOTATION).at(0)), MR(1000, 2498, 4000, 2502));
}

} // namespace

// Graph annotations and axis annotations as the plot layer records them: each
// annotation type's records, pointers, corner shapes, placement prefixes,
// the polar planes, clamps and hot spots; axis-annotation slots and groups.
#include "annotationfixture.h"

namespace {

// One row for SetAnnotations, which spreads it over the graph's parallel lists. The type carries
// the axis side too: 6 is a marker on the left axis, 1006 the same marker on the right one.
struct Annotation {
    double x, y;
    UINT nType;
    const char* szText;   // nullptr: no text list at all
};

// Fills the annotation lists, records the drawing call alone and compares the records and hot
// spots with places worked out from the fixed geometry. The grid's left edge is at 1000 and its
// bottom at 4000, with 1000 units per point and 30 per Y unit, so the point (2, 50) used in many
// tests lies at (2000, 2500).
class AnnotationTest : public AnnotationFixture {
protected:
    // Replaces the five lists instead of adding to them, but leaves the list of axis numbers
    // alone. A row without text adds nothing to the text list, so texts of later rows would move
    // up by one; rows with texts therefore come first.
    static void SetAnnotations(BaseGrph& g, std::initializer_list<Annotation> list, COLORREF cr = kRed)
    {
        g.m_aGraphAnnotationX.RemoveAll();
        g.m_aGraphAnnotationY.RemoveAll();
        g.m_aGraphAnnotationTypes.RemoveAll();
        g.m_aGraphAnnotationTexts.RemoveAll();
        g.m_aGraphAnnotationColors.RemoveAll();
        for (const Annotation& a : list) {
            g.m_aGraphAnnotationX.Add(a.x);
            g.m_aGraphAnnotationY.Add(a.y);
            g.m_aGraphAnnotationTypes.Add(a.nType);
            if (a.szText)
                g.m_aGraphAnnotationTexts.Add(a.szText);
            g.m_aGraphAnnotationColors.Add(cr);
        }
    }

    // The graph annotations recorded alone, with the label places reset first.
    MetafileReader DrawGraph(BaseGrph& g, int nWidth = 500, int nHeight = 500)
    {
        return Record(g, [&] {
            // Hot spots pile up in the graph from one drawing to the next. Without this, a test
            // that draws the same graph twice would count the earlier ones again.
            g.m_aHotSpots.RemoveAll();
            // A text placed by an earlier drawing would still hold its place and push the next
            // text elsewhere.
            g.ResetLabelRects();
            g.DrawGraphAnnotations();
        }, nWidth, nHeight);
    }
};

// ---- graph annotations ------------------------------------------------------

TEST_F(AnnotationTest, TextOnlyStandsAboveRightOfItsPointInItsColour)
{
    BaseGrph& g = Graph();
    SetAnnotations(g, {{2, 50, OVANNOT_TEXT, "Note"}});
    // Measured with the same font size as the drawing, so the right edge of the hot spot can be
    // checked exactly.
    const int tw = Width(g, "Note");
    const MetafileReader r = DrawGraph(g);
    const auto texts = TextRecords(r);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "Note");
    // Half size 0 for texts: no clearance from the point.
    EXPECT_EQ(texts[0]->points[0], MP(PX(2), PY(50) - kH));
    EXPECT_EQ(texts[0]->state.crText, kRed);
    EXPECT_EQ(texts[0]->state.font.nHeight, kH);
    EXPECT_EQ(texts[0]->state.font.nWidth, kW);
    EXPECT_EQ(texts[0]->state.font.nEscapement, 0);
    EXPECT_EQ(texts[0]->state.font.bQuality, DRAFT_QUALITY);
    const auto spots = SpotsOf(g, OVSPOT_ANNOTATION);
    ASSERT_EQ(spots.size(), 1u);
    // The hot spot is the text's own box: from y 2450 to 2500, starting at x 2000 and as wide as
    // the measured text.
    EXPECT_EQ(RectOf(spots[0]), MR(PX(2), PY(50) - kH, PX(2) + tw, PY(50)));
    EXPECT_EQ(spots[0].nIndex1, 0);
    EXPECT_EQ(spots[0].nIndex2, 0);
}

TEST_F(AnnotationTest, MarkersDrawTheirShapeInTheAnnotationColourWithABoxHotSpot)
{
    struct Case {
        UINT nType;
        MetaKind kind;
        int nHalf;
    };
    // 6: filled square (code 5); 16: filled circle of the small set (code 15);
    // 28: filled circle of the large set.
    const Case cases[] = {
        {6, MetaKind::Rectangle, kHalfSmall},
        {16, MetaKind::Ellipse, 24},
        {28, MetaKind::Ellipse, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        BaseGrph& g = Graph();
        SetAnnotations(g, {{3, 20, c.nType, nullptr}});
        const MetafileReader r = DrawGraph(g);
        const auto shapes = r.OfKind(c.kind);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0]->state.pen.crColor, kRed);
        EXPECT_EQ(shapes[0]->state.brush.crColor, kRed);
        EXPECT_EQ(shapes[0]->state.brush.wStyle, BS_SOLID);
        // The centre is found from the two corners of the shape. Integer halving can lose a unit,
        // hence the tolerance, while the hot spot is compared exactly.
        const int cx = (shapes[0]->points[0].x + shapes[0]->points[1].x) / 2;
        const int cy = (shapes[0]->points[0].y + shapes[0]->points[1].y) / 2;
        EXPECT_NEAR(cx, PX(3), 1);
        EXPECT_NEAR(cy, PY(20), 1);
        // With no text list at all a marker stays without text. It does not fall back to showing
        // its index.
        EXPECT_TRUE(TextRecords(r).empty());
        const auto spots = SpotsOf(g, OVSPOT_ANNOTATION);
        ASSERT_EQ(spots.size(), 1u);
        EXPECT_EQ(RectOf(spots[0]), MR(PX(3) - c.nHalf, PY(20) - c.nHalf, PX(3) + c.nHalf, PY(20) + c.nHalf));
    }
}

TEST_F(AnnotationTest, HalfSizesAreCorrectedForTheOutputsAspect)
{
    struct Case {
        int nWidth, nHeight;
        int sx, sy;   // marker 6 (0.01 of the width)
        int dx, dy;   // the pointer's dot (a sixth of 43)
    };
    // The image spans the same number of units whatever the output size, so a mark must take more
    // units along the shorter side to look square. At 1000 x 500, 49 of 5000 units across make 9.8
    // output units, and so do 98 of 5000 down. The pointer's dot follows: 43 / 6 gives 7, and 86 /
    // 6 gives 14.
    const Case cases[] = {
        {500, 500, kHalfSmall, kHalfSmall, 7, 7},
        {1000, 500, kHalfSmall, 2 * kHalfSmall, 7, 14},
        {500, 1000, 2 * kHalfSmall, kHalfSmall, 14, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWidth) + " x " + std::to_string(c.nHeight));
        BaseGrph& g = Graph();
        SetAnnotations(g, {{3, 20, 6, nullptr}, {2, 50, OVANNOT_POINTER, nullptr}});
        const MetafileReader r = DrawGraph(g, c.nWidth, c.nHeight);
        const auto spots = SpotsOf(g, OVSPOT_ANNOTATION);
        // The one spot belongs to the marker; a pointer without text records none.
        ASSERT_EQ(spots.size(), 1u);
        EXPECT_EQ(RectOf(spots[0]), MR(PX(3) - c.sx, PY(20) - c.sy, PX(3) + c.sx, PY(20) + c.sy));
        const auto dots = r.OfKind(MetaKind::Ellipse);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(dots[0]->points[0], MP(PX(2) - c.dx, PY(50) - c.dy));
    }
}

TEST_F(AnnotationTest, PointerRunsFromTheNearCornerOfItsTextToTheDot)
{
    // Where the label placement puts the text decides the corner: above right
    // of the point the line leaves from the text's bottom-left corner; with
    // that place taken, above left, from its bottom-right.
    for (bool bTaken : {false, true}) {
        SCOPED_TRACE(bTaken);
        BaseGrph& g = Graph();
        SetAnnotations(g, {{2, 50, OVANNOT_POINTER, "P"}});
        const int tw = Width(g, "P");
        // 0.75 x 43 is 32.25, cut to 32: the distance kept between the point and the text, both
        // sideways and upward.
        const int gap = static_cast<int>(0.75 * kHalfPointer);
        // DrawGraph is not used here, because the taken place has to be entered after the reset
        // and before the drawing. The rectangle covers 500 units above and to the right of the
        // point, which blocks the first choice.
        const MetafileReader r = Record(g, [&] {
            g.m_aHotSpots.RemoveAll();
            g.ResetLabelRects();
            if (bTaken)
                g.m_aLabelRects.Add(PX(2), PY(50) - 500, PX(2) + 500, PY(50));
            g.DrawGraphAnnotations();
        });
        // With the point at y 2500 the text reaches from 2418 to 2468. Its near corner is at x
        // 2032 on the right side and at x 1968 on the left, where the text starts a further text
        // width to the left.
        const int top = PY(50) - gap - kH, bottom = PY(50) - gap;
        const MetaPoint corner = bTaken ? MP(PX(2) - gap, bottom) : MP(PX(2) + gap, bottom);
        const MetaPoint textAt = bTaken ? MP(PX(2) - gap - tw, top) : MP(PX(2) + gap, top);
        EXPECT_EQ(PathOf(r), "M" + std::to_string(corner.x) + "," + std::to_string(corner.y) + " L" +
                                 std::to_string(PX(2)) + "," + std::to_string(PY(50)) + " ");
        const auto dots = r.OfKind(MetaKind::Ellipse);
        ASSERT_EQ(dots.size(), 1u);
        const int d = kHalfPointer / 6;
        EXPECT_EQ(dots[0]->points[0], MP(PX(2) - d, PY(50) - d));
        EXPECT_EQ(dots[0]->points[1], MP(PX(2) + d, PY(50) + d));
        EXPECT_EQ(dots[0]->state.brush.crColor, kRed);
        const auto texts = TextRecords(r);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->points[0], textAt);
        EXPECT_GT(texts[0]->nIndex, dots[0]->nIndex) << "the text goes on top of the shape";
        const auto spots = SpotsOf(g, OVSPOT_ANNOTATION);
        ASSERT_EQ(spots.size(), 1u);
        // A pointer's hot spot covers its text, not the line or the dot.
        EXPECT_EQ(RectOf(spots[0]), MR(textAt.x, top, textAt.x + tw, bottom));
    }
}

TEST_F(AnnotationTest, PointerWithoutAPlacedTextRunsFromItsPointAndHasNoHotSpot)
{
    // These are the ways to have no placed text: no list, an empty text, a prefix with nothing
    // behind it, and a prefixed text, which is drawn on the point itself without going through the
    // label placement.
    for (const char* szText : {(const char*)nullptr, "", "|", "|r", "|rTo the left"}) {
        SCOPED_TRACE(szText ? szText : "no list");
        BaseGrph& g = Graph();
        SetAnnotations(g, {{2, 50, OVANNOT_POINTER, szText}});
        const MetafileReader r = DrawGraph(g);
        const std::string at = std::to_string(PX(2)) + "," + std::to_string(PY(50));
        // With no text corner to start from, the line begins and ends at the point, and its length
        // is zero. The dot is still drawn.
        EXPECT_EQ(PathOf(r), "M" + at + " L" + at + " ");
        EXPECT_EQ(r.OfKind(MetaKind::Ellipse).size(), 1u);
        EXPECT_TRUE(SpotsOf(g, OVSPOT_ANNOTATION).empty());
    }
}

TEST_F(AnnotationTest, BarPrefixAlignsTheTextOnItsPointBeforeTheShape)
{
    struct Case {
        const char* szText;
        const char* szShown;   // nullptr: nothing drawn
        UINT uAlign;
    };
    const Case cases[] = {
        {"|rRight", "Right", TA_RIGHT | TA_BOTTOM},
        {"|lLeft", "Left", TA_LEFT | TA_BOTTOM},
        {"|xMiddle", "Middle", TA_CENTER | TA_BOTTOM},
        {"|", nullptr, 0},
        {"|x", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szText);
        BaseGrph& g = Graph();
        SetAnnotations(g, {{2, 50, 6, c.szText}});
        const MetafileReader r = DrawGraph(g);
        const auto texts = TextRecords(r);
        const auto squares = r.OfKind(MetaKind::Rectangle);
        // The marker is checked before the empty cases leave the loop: a prefix without text
        // suppresses the text, not the shape.
        ASSERT_EQ(squares.size(), 1u);
        if (!c.szShown) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, c.szShown);
        // The text is anchored exactly on the point for all three prefixes; the alignment flags
        // alone move it to the left, to the right or to the middle.
        EXPECT_EQ(texts[0]->points[0], MP(PX(2), PY(50)));
        // TA_LEFT is zero and TA_CENTER contains the bit of TA_RIGHT, so the masked bits are
        // compared as a whole. Testing for TA_RIGHT alone would also accept centred text.
        EXPECT_EQ(texts[0]->state.uTextAlign & (TA_CENTER | TA_RIGHT | TA_BOTTOM), c.uAlign);
        // This is the reverse of a placed text, which is drawn after its shape and lies on top of
        // it.
        EXPECT_LT(texts[0]->nIndex, squares[0]->nIndex);
        // Four is the size of the list while no label has been added to it, so a prefixed text
        // does not keep later labels away.
        EXPECT_EQ(g.m_aLabelRects.GetSize(), 4) << "no label place is taken";
    }
}

TEST_F(AnnotationTest, LinesRunFromTheirStartWithTheStartsPenAndStraightRunsHaveHotSpots)
{
    BaseGrph& g = Graph();
    // A dashed start, a horizontal run, a vertical run, a slanted run.
    SetAnnotations(g, {{2, 10, OVANNOT_LINESTART + 1, nullptr},
                       {3, 10, OVANNOT_LINECONTINUE, nullptr},
                       {3, 40, OVANNOT_LINECONTINUE, nullptr},
                       {2, 80, OVANNOT_LINECONTINUE, nullptr}});
    const MetafileReader r = DrawGraph(g);
    // In numbers: from (2000, 3700) to (3000, 3700), then up to (3000, 2800) and back to (2000,
    // 1600).
    EXPECT_EQ(PathOf(r), "M" + std::to_string(PX(2)) + "," + std::to_string(PY(10)) + " L" + std::to_string(PX(3)) +
                             "," + std::to_string(PY(10)) + " L" + std::to_string(PX(3)) + "," +
                             std::to_string(PY(40)) + " L" + std::to_string(PX(2)) + "," + std::to_string(PY(80)) + " ");
    for (const MetaRecord* p : r.OfKind(MetaKind::LineTo)) {
        EXPECT_EQ(p->state.pen.wStyle & PS_STYLE_MASK, PS_DASH);
        EXPECT_EQ(p->state.pen.crColor, kRed);
    }
    const auto spots = SpotsOf(g, OVSPOT_ANNOTATION);
    ASSERT_EQ(spots.size(), 2u) << "the slanted run and the start record none";
    EXPECT_EQ(RectOf(spots[0]), MR(PX(2), PY(10) - kHalfOther, PX(3), PY(10) + kHalfOther));
    // The index is that of the annotation at the end of the run, counted from 0, so the run to the
    // second row reports 1.
    EXPECT_EQ(spots[0].nIndex1, 1);
    // This run goes upward, from y 3700 to 2800, yet the rectangle has the smaller value as its
    // top. The half size of 24 on either side gives the thin line some width to hit.
    EXPECT_EQ(RectOf(spots[1]), MR(PX(3) - kHalfOther, PY(40), PX(3) + kHalfOther, PY(10)));
    EXPECT_EQ(spots[1].nIndex1, 2);
}

TEST_F(AnnotationTest, ShapesUseTheStoredCornersWithTheirLineTypesOrFilled)
{
    BaseGrph& g = Graph();
    // A shape ignores its own X and Y and takes the two corners stored last. The first row, with
    // no corner stored yet, shows the defaults, which are image units and not data values. The
    // numbers added to the types choose the line type: 2 dots, 3 dash-dots, 5 the thick line. Type
    // 500 must add to none of the shapes counted below.
    SetAnnotations(g, {{9, 9, OVANNOT_RECT, nullptr},   // before any corner: (0, 0) and (100, 100)
                       {2, 80, OVANNOT_CORNER1, nullptr},
                       {3, 60, OVANNOT_CORNER2, nullptr},
                       {0, 0, OVANNOT_RECT + 2, nullptr},
                       {0, 0, OVANNOT_FILLEDRECT, nullptr},
                       {0, 0, OVANNOT_ROUNDRECT + 5, nullptr},
                       {0, 0, OVANNOT_FILLEDROUNDRECT, nullptr},
                       {0, 0, OVANNOT_ELLIPSE + 3, nullptr},
                       {0, 0, OVANNOT_FILLEDELLIPSE, nullptr},
                       {0, 0, 500, nullptr}});
    // An unusual width, so that the pen of line type 5 can be told from an ordinary one.
    g.m_nThickLineWidth = 7;
    const MetafileReader r = DrawGraph(g);
    // The corners in image units: (2, 80) is (2000, 1600) and (3, 60) is (3000, 2200).
    const MetaPoint a = MP(PX(2), PY(80)), b = MP(PX(3), PY(60));
    const auto rects = r.OfKind(MetaKind::Rectangle);
    // In list order: the one with the default corners, the dotted one and the filled one.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0]->points[0], MP(0, 0));
    EXPECT_EQ(rects[0]->points[1], MP(100, 100));
    EXPECT_EQ(rects[1]->points[0], a);
    EXPECT_EQ(rects[1]->points[1], b);
    EXPECT_EQ(rects[1]->state.pen.wStyle & PS_STYLE_MASK, PS_DOT);
    EXPECT_EQ(rects[1]->state.brush.wStyle, BS_HOLLOW);
    EXPECT_EQ(rects[2]->state.brush.wStyle, BS_SOLID);
    EXPECT_EQ(rects[2]->state.brush.crColor, kRed);
    EXPECT_EQ(rects[2]->state.pen.nWidth, 1);
    const auto rounds = r.OfKind(MetaKind::RoundRect);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0]->points[0], a);
    // The third point of a rounded rectangle holds the width and height of its corner ellipse, 5 x
    // 24 = 120 units each way.
    EXPECT_EQ(rounds[0]->points[2], MP(5 * kHalfOther, 5 * kHalfOther));
    EXPECT_EQ(rounds[0]->state.pen.nWidth, 7) << "line type 5: the thick width";
    EXPECT_EQ(rounds[1]->state.brush.wStyle, BS_SOLID);
    const auto ellipses = r.OfKind(MetaKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0]->points[1], b);
    EXPECT_EQ(ellipses[0]->state.pen.wStyle & PS_STYLE_MASK, PS_DASHDOT);
    EXPECT_EQ(ellipses[1]->state.brush.crColor, kRed);
    EXPECT_TRUE(SpotsOf(g, OVSPOT_ANNOTATION).empty()) << "shapes record no hot spots";
    // The hollow brush is the system's stock one, which is never deleted.
    EXPECT_LE(r.OpenObjects(), StockObjects(g) + 1);
}

TEST_F(AnnotationTest, PointAnnotationsNeedTheRangesAndTheirAxisSide)
{
    struct Case {
        double x, y;
        UINT nType;
        bool bRightSubsets;
        bool bDrawn;
    };
    const Case cases[] = {
        {1, 50, 6, false, false},      // on the X minimum: strict
        {4, 50, 6, false, false},      // on the X maximum
        {2, 0, 6, false, true},        // on the Y minimum: inclusive
        {2, 100, 6, false, true},      // on the Y maximum
        {2, 101, 6, false, false},
        {0, 500, OVANNOT_RECT, false, true},   // shapes are drawn wherever they fall
        {2, 5, 1006, false, false},    // right axis without right-Y subsets
        {2, 5, 1006, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " type " + std::to_string(c.nType));
        BaseGrph& g = Graph();
        // The right-hand range is set in every case, so the last two rows differ in this flag
        // alone.
        g.m_bVisibleAxisHasRight[0] = c.bRightSubsets;
        g.m_dMinRightY[0] = 0;
        g.m_dMaxRightY[0] = 10;
        g.m_dRightYScale[0] = 300;
        SetAnnotations(g, {{c.x, c.y, c.nType, nullptr}});
        const MetafileReader r = DrawGraph(g);
        EXPECT_EQ(r.OfKind(MetaKind::Rectangle).size(), c.bDrawn ? 1u : 0u);
        if (c.bDrawn && c.nType == 1006) {
            const MetaRecord* p = r.OfKind(MetaKind::Rectangle).at(0);
            // The value 5 at 300 units each stands 1500 above the bottom, at y 2500. The left
            // scale would put it at 3850, so the two cannot be confused.
            EXPECT_NEAR((p->points[0].y + p->points[1].y) / 2, kGrid.bottom - 5 * 300, 1) << "by the right scale";
        }
    }
    // An axis number that is not shown.
    BaseGrph& g = Graph();
    SetAnnotations(g, {{2, 50, 6, nullptr}});
    // The graph shows axis 0 alone. SetAnnotations does not touch this list, so the number 3 stays
    // in force for the drawing.
    SetList(g.m_aGraphAnnotationAxis, {3});
    EXPECT_TRUE(DrawGraph(g).OfKind(MetaKind::Rectangle).empty());
}

TEST_F(AnnotationTest, PositionsFollowTheScrolledPointsTheBarLayoutAndTheLogScale)
{
    BaseGrph& g = Graph();
    SetAnnotations(g, {{4, 30, 6, nullptr}});
    // The list holds point numbers counted from 0 while annotation values count from 1. The value
    // 4 is point 3, the second entry, and stands where 2 stood before scrolling.
    SetList(g.m_aScrollPoints, {2, 3, 4, 5});
    // The result is a plain point, so the reader passed in may be a temporary.
    auto centre = [](const MetafileReader& r) {
        const MetaRecord* p = r.OfKind(MetaKind::Rectangle).at(0);
        return MP((p->points[0].x + p->points[1].x) / 2, (p->points[0].y + p->points[1].y) / 2);
    };
    const MetaPoint scrolled = centre(DrawGraph(g));
    EXPECT_NEAR(scrolled.x, PX(2), 1) << "point 4 stands at the second shown point 2";
    g.m_bHorzBarLayout = TRUE;
    const MetaPoint turned = centre(DrawGraph(g));
    // In the bar layout the axes change places: the value 30 gives x 1000 + 900 = 1900, and the
    // points run downward from the top of the grid, which puts the second one at y 2000.
    EXPECT_NEAR(turned.x, kGrid.left + 30 * kYUnit, 1);
    EXPECT_NEAR(turned.y, kGrid.top + (2 - 1) * kXStep, 1);
    g.m_bHorzBarLayout = FALSE;
    g.m_bYLog[0] = TRUE;
    // On a logarithmic axis the limits and the scale are in powers of ten: 0 to 3 stands for 1 to
    // 1000. The value 100 is 2, so it lies 2000 units above the bottom.
    g.m_dMinY[0] = 0;
    g.m_dMaxY[0] = 3;
    g.m_dYScale[0] = 1000;
    SetAnnotations(g, {{4, 100, 6, nullptr}});
    EXPECT_NEAR(centre(DrawGraph(g)).y, kGrid.bottom - 2000, 1);
}

TEST_F(AnnotationTest, CoordinatesThatAreNotFiniteGoToTheLowEndOfTheClamp)
{
    BaseGrph& g = Graph();
    g.m_bYLog[0] = TRUE;
    g.m_dMinY[0] = 0;
    g.m_dMaxY[0] = 3;
    g.m_dYScale[0] = 1000;
    // log10 of 0 and of a negative value, and a value far off the image.
    SetAnnotations(g, {{2, 0, OVANNOT_CORNER1, nullptr},
                       {2, 1e300, OVANNOT_CORNER2, nullptr},
                       {2, 1, OVANNOT_RECT, nullptr},
                       {2, -5, OVANNOT_CORNER1, nullptr},
                       {2, 1, OVANNOT_ELLIPSE, nullptr}});
    const MetafileReader r = DrawGraph(g);
    const auto rects = r.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // A metafile stores these coordinates as signed 16-bit numbers. The clamp stays within that
    // range, so a far value cannot wrap round to the other side.
    EXPECT_EQ(rects[0]->points[0].y, -31000);
    EXPECT_EQ(rects[0]->points[1].y, -31000);
    const auto ellipses = r.OfKind(MetaKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->points[0].y, -31000);
}

TEST_F(AnnotationTest, TextsAreCutTo64CharactersAndTakeTheirIndexBeyondTheList)
{
    BaseGrph& g = Graph();
    const std::string szLong(70, 'x');
    // The second row adds no text, so the list has one entry for two annotations. The second one
    // lies beyond its end and shows its index, counted from 0.
    SetAnnotations(g, {{2, 50, OVANNOT_TEXT, szLong.c_str()}, {3, 50, OVANNOT_TEXT, nullptr}});
    const MetafileReader r = DrawGraph(g);
    const auto texts = TextRecords(r);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, std::string(64, 'x'));
    EXPECT_EQ(texts[1]->text, "1");
}

TEST_F(AnnotationTest, MonochromeStylesDrawInTheContrastColour)
{
    // One dark and one bright background: black calls for white and yellow for black. The red
    // stored with the annotation must not appear in the marker or in the text.
    for (COLORREF crBack : {RGB(0, 0, 0), RGB(255, 255, 0)}) {
        BaseGrph& g = Graph();
        g.m_nActiveViewingStyle = OVVIEW_MONOCHROME;
        g.m_dwCurrentGraphBackColor = crBack;
        SetAnnotations(g, {{2, 50, 6, "T"}});
        const MetafileReader r = DrawGraph(g);
        const COLORREF crWant = crBack == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0);
        EXPECT_EQ(r.OfKind(MetaKind::Rectangle).at(0)->state.brush.crColor, crWant);
        EXPECT_EQ(TextRecords(r).at(0)->state.crText, crWant);
    }
}

TEST_F(AnnotationTest, PolarAndSmithPlanesPlaceByAngleAndImpedance)
{
    BaseGrph& g = Graph(OVOT_PGRAPH);
    // The centre is at (2000, 2000), and with the scales below one radius unit reaches the edge of
    // the square.
    g.m_rcPolar = CRect(1000, 1000, 3000, 3000);
    g.m_dXScale = 1000;      // one radius unit each way
    g.m_dYScale[0] = 1000;
    // Wide limits, so that the angles and impedances tried below are inside the range and the
    // marker is drawn.
    g.m_dMinX = -1;
    g.m_dMaxX = 360;
    g.m_dMaxY[0] = 2;
    // The graph is captured by reference, so the switch to the Smith chart further down applies to
    // the later calls.
    auto centre = [&](double X, double Y) {
        SetAnnotations(g, {{X, Y, 6, nullptr}});
        const MetafileReader r = DrawGraph(g);
        const MetaRecord* p = r.OfKind(MetaKind::Rectangle).at(0);
        return MP((p->points[0].x + p->points[1].x) / 2, (p->points[0].y + p->points[1].y) / 2);
    };
    // X is the angle in degrees and Y the radius: 90 degrees at radius 1 points straight up from
    // the centre.
    const MetaPoint up = centre(90, 1);
    EXPECT_NEAR(up.x, 2000, 1);
    EXPECT_NEAR(up.y, 1000, 1);
    g.m_bSmithChart = TRUE;
    // For the impedance z = 1 + i the place is (z - 1) / (z + 1) = i / (2 + i) = 0.2 + 0.4i. That
    // is 200 units to the right and 400 up, and up means a smaller y.
    const MetaPoint z = centre(1, 1);
    EXPECT_NEAR(z.x, 2000 + 200, 2);
    EXPECT_NEAR(z.y, 2000 - 400, 2);
    const MetaPoint real = centre(3, 0);
    EXPECT_NEAR(real.x, 2000 + 500, 2) << "(r - 1) / (r + 1) on the axis";
    EXPECT_NEAR(real.y, 2000, 2);
}

TEST_F(AnnotationTest, HostSwitchTurnsGraphAnnotationHotSpotsOnAndOff)
{
    // The default is read from a graph straight from NewGraph, because Graph() turns these hot
    // spots on itself.
    NewGraph(1, 4);
    EXPECT_EQ(OVnget(m_hLast, OVP_nGRAPHANNOTATIONHOTSPOTS), 0) << "off by default";
    BaseGrph& g = Graph();
    SetAnnotations(g, {{2, 50, OVANNOT_TEXT, "a"}, {3, 50, 6, nullptr}});
    // Off, on and off again on one graph, so that turning the switch back is tested too. DrawGraph
    // empties the list first, which makes each count that of a single drawing.
    for (int nOn : {0, 1, 0}) {
        ASSERT_TRUE(OVnset(m_hLast, OVP_nGRAPHANNOTATIONHOTSPOTS, nOn));
        DrawGraph(g);
        const auto spots = SpotsOf(g, OVSPOT_ANNOTATION);
        ASSERT_EQ(spots.size(), nOn ? 2u : 0u);
        if (nOn) {
            EXPECT_EQ(spots[0].nIndex1, 0);
            EXPECT_EQ(spots[1].nIndex1, 1);
        }
    }
}

// ---- axis annotations -------------------------------------------------------

class AxisAnnotationTest : public AnnotationTest {
protected:
    // Values and texts may differ in number, which lets a test leave values without a text. The
    // colour lists are left as they are.
    static void SetAxis(BaseGrph& g, bool bX, std::initializer_list<double> values,
                        std::initializer_list<const char*> texts)
    {
        NCDoubleArray& aValues = bX ? g.m_aXAxisAnnotationValues : g.m_aYAxisAnnotationValues;
        NCLabelArray& aTexts = bX ? g.m_aXAxisAnnotationTexts : g.m_aYAxisAnnotationTexts;
        aValues.RemoveAll();
        aTexts.RemoveAll();
        for (double v : values)
            aValues.Add(v);
        for (const char* t : texts)
            aTexts.Add(t);
    }
    MetafileReader DrawAxis(BaseGrph& g, bool bX)
    {
        return Record(g, [&] {
            g.m_aHotSpots.RemoveAll();
            // The argument chooses the axis: 1 draws the X annotations and 0 the Y annotations.
            g.DrawAxisAnnotations(bX ? 1 : 0);
        });
    }
    // The texts' start points and the lines' ends, in order.
    static std::vector<MetaPoint> Starts(const MetafileReader& r)
    {
        // The points are those of the texts, in drawing order. The joining lines are compared
        // through PathOf.
        std::vector<MetaPoint> v;
        for (const MetaRecord* p : TextRecords(r))
            v.push_back(p->points[0]);
        return v;
    }
};

TEST_F(AxisAnnotationTest, SingleXAnnotationStandsCentredOverItsValueReadingUpward)
{
    BaseGrph& g = Graph();
    SetAxis(g, true, {2.5}, {"A"});
    g.m_bXAxisAnnotationHotSpots = TRUE;
    const MetafileReader r = DrawAxis(g, true);
    const auto texts = TextRecords(r);
    ASSERT_EQ(texts.size(), 1u);
    // Slot 2w wide centred on the value (1500 from the left edge).
    EXPECT_EQ(texts[0]->points[0], MP(kGrid.left + 1500 - kW, kGrid.bottom - kH));
    // The escapement is in tenths of a degree, so 900 turns the text to read upward. Its letter
    // height then lies across the axis.
    EXPECT_EQ(texts[0]->state.font.nEscapement, 900);
    EXPECT_EQ(texts[0]->state.crText, kInk);
    // The line joins the middle of the slot, 2480 + 20, to the value on the grid's bottom edge. It
    // is vertical because the slot was not moved.
    EXPECT_EQ(PathOf(r), "M2500,3950 L2500,4000 ");
    EXPECT_EQ(r.OfKind(MetaKind::LineTo).at(0)->state.pen.crColor, kInk);
    const auto spots = SpotsOf(g, OVSPOT_XAXISANNOTATION);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].rect.left, 2480);
    EXPECT_EQ(spots[0].rect.right, 2480 + 2 * kW);
    EXPECT_EQ(spots[0].rect.bottom, 3950);
    // The top depends on the measured length of the turned text, so only its direction is checked.
    EXPECT_LT(spots[0].rect.top, 3950);
}

TEST_F(AxisAnnotationTest, ThreeCloseXAnnotationsStandSideBySideEachJoinedToItsValue)
{
    BaseGrph& g = Graph();
    // 1500, 1507.8125 and 1515.625 units from the left edge.
    SetAxis(g, true, {2.5, 2.5078125, 2.515625}, {"A", "B", "C"});
    const MetafileReader r = DrawAxis(g, true);
    // Group centre 1507.8125, three slots of 2w from there less 3w.
    EXPECT_EQ(Starts(r), (std::vector<MetaPoint>{MP(2447, 3950), MP(2487, 3950), MP(2527, 3950)}));
    // The slots start at 2447, the cut value of 1000 + 1507.8125 - 60, and follow each other every
    // 40 units. Each line leaves the middle of its slot, 20 further on, and ends at its own value:
    // 2500, 2507 and 2515.
    EXPECT_EQ(PathOf(r), "M2467,3950 L2500,4000 M2507,3950 L2507,4000 M2547,3950 L2515,4000 ");
}

TEST_F(AxisAnnotationTest, GroupsStayInsideTheGridAndClearOfThePreviousGroup)
{
    struct Case {
        std::vector<double> values;
        std::vector<int> xs;   // text x from the grid's left edge
    };
    // Centred, the first text would start at -20 and is moved to 0; the second would end at 3020
    // and is moved back by 20. In the last case the group's middle is 1566, so three slots would
    // start at 1506. The text before ends at 1480 + 40 = 1520, and the group begins there.
    const Case cases[] = {
        {{1.0}, {0}},                       // at the left edge: pushed right, the line slants
        {{4.0}, {3000 - 2 * kW}},           // at the right edge: pulled back into the grid
        {{2.5, 2.6}, {1480, 1580}},         // far enough apart: each centred
        // a group of three that would start left of the previous text's end
        {{2.5, 2.565, 2.566, 2.567}, {1480, 1520, 1560, 1600}},
    };
    for (const Case& c : cases) {
        BaseGrph& g = Graph();
        g.m_aXAxisAnnotationValues.RemoveAll();
        g.m_aXAxisAnnotationTexts.RemoveAll();
        for (double v : c.values) {
            g.m_aXAxisAnnotationValues.Add(v);
            g.m_aXAxisAnnotationTexts.Add("t");
        }
        const auto starts = Starts(DrawAxis(g, true));
        ASSERT_EQ(starts.size(), c.xs.size());
        for (size_t k = 0; k < starts.size(); ++k)
            EXPECT_EQ(starts[k].x - kGrid.left, c.xs[k]) << "value " << c.values[k];
    }
}

TEST_F(AxisAnnotationTest, XAnnotationsScrollSkipAndNumberTheirTexts)
{
    BaseGrph& g = Graph();
    // Off the axis, an empty text, beyond the texts (shows its index).
    SetAxis(g, true, {0.5, 2.0, 4.5, 5.5, 3.0}, {"", "shown", "", "off"});
    SetList(g.m_aScrollPoints, {1, 2, 3, 4});
    const MetafileReader r = DrawAxis(g, true);
    const auto texts = TextRecords(r);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "shown");
    EXPECT_EQ(texts[0]->points[0].x, kGrid.left) << "point 2 is the first shown point: at the left edge";
    EXPECT_EQ(texts[1]->text, "4");
    // The value 3 is the second shown point, at x 2000, and its slot is centred there, starting at
    // 1980.
    EXPECT_EQ(texts[1]->points[0].x, PX(2) - kW);
}

TEST_F(AxisAnnotationTest, YAnnotationStandsBesideItsValueAndNeedsALeftAxis)
{
    BaseGrph& g = Graph();
    g.m_nYTickWidth = 60;
    g.m_bYAxisAnnotationHotSpots = TRUE;
    // A colour in the axis's own list takes the place of the graph's foreground colour, which the
    // X test above gets with no colour set.
    g.m_aYAxisAnnotationColors.Add(kRed);
    SetAxis(g, false, {50}, {"Y"});
    const MetafileReader r = DrawAxis(g, false);
    const auto texts = TextRecords(r);
    ASSERT_EQ(texts.size(), 1u);
    // The text keeps clear of the tick marks: 1000 + 60 + 40 gives x 1100.
    const int x = kGrid.left + 60 + 2 * kW;
    // Offset 1500 + h - h/2 from the bottom: the text's middle on the value.
    EXPECT_EQ(texts[0]->points[0], MP(x, kGrid.bottom - 1525));
    EXPECT_EQ(texts[0]->state.font.nEscapement, 0);
    EXPECT_EQ(texts[0]->state.crText, kRed);
    // The line runs level from the text's left side to the grid's left edge. Both ends are at y
    // 2500, the middle of a text that reaches from 2475 to 2525.
    EXPECT_EQ(PathOf(r), "M" + std::to_string(x) + ",2500 L1000,2500 ");
    const auto spots = SpotsOf(g, OVSPOT_YAXISANNOTATION);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].rect.top, 2475);
    EXPECT_EQ(spots[0].rect.bottom, 2475 + kH);
    // The values and texts are still there, so the missing left axis alone keeps the annotation
    // from being drawn.
    g.m_bAnyLeftAxis = FALSE;
    EXPECT_TRUE(TextRecords(DrawAxis(g, false)).empty());
}

TEST_F(AxisAnnotationTest, SpanIsClampedAsAnUnsignedValueAndStoredBack)
{
    BaseGrph& g = Graph();
    SetAxis(g, true, {2.5}, {"A"});
    // The limits are 5 and 200. As an unsigned number -1 is very large, so it ends at the upper
    // limit and not at the lower one, while 20 is in range and stays.
    for (const std::pair<int, int>& c : {std::pair<int, int>{3, 5}, {500, 200}, {-1, 200}, {20, 20}}) {
        g.m_nAxisAnnotationSpan = c.first;
        DrawAxis(g, true);
        // Drawing changes the member itself, so a value out of range does not survive the first
        // drawing.
        EXPECT_EQ(g.m_nAxisAnnotationSpan, c.second) << c.first;
    }
}

} // namespace

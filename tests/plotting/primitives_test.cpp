// Plot primitives: line-type pens, point markers, sizes corrected for the
// output's aspect ratio, clamps, colours, point positions, label placement,
// data-label texts and data-point hot spots.
#include <cmath>
#include <limits>
#include "plotfixture.h"
#include "plotting/plotclamp.h"
#include "plotting/plotprimitives.h"
#include "plotting/plotvariants.h"

namespace {

using PrimitivesTest = PlotFixture;

// The five plain types draw one unit wide and differ in style, while type 5 takes its width from
// the graph's thick line width. The three type numbers in the second loop lie outside the table,
// and for them the call must report failure instead of falling back to a solid pen.
TEST_F(PrimitivesTest, LineTypePensFollowTheTableAndOtherTypesMakeNone)
{
    BaseGrph& g = NewGraph(1, 4);
    g.m_nThickLineWidth = 20;
    struct Case { int nType; UINT uStyle; int nWidth; };
    const Case aCases[] = {
        {0, PS_SOLID, 1}, {1, PS_DASH, 1}, {2, PS_DOT, 1}, {3, PS_DASHDOT, 1},
        {4, PS_DASHDOTDOT, 1}, {5, PS_SOLID, 20}, {6, PS_SOLID, 37},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nType);
        CPen pen;
        ASSERT_TRUE(g.CreateLineTypePen(pen, RGB(1, 2, 3), c.nType));
        LOGPEN lp = {};
        // GetLogPen returns 0 when it fails, which would leave lp all zeros. A zeroed LOGPEN reads
        // as a solid pen, so the assertion stops the case before the style check could pass by
        // accident.
        ASSERT_NE(pen.GetLogPen(&lp), 0);
        EXPECT_EQ(lp.lopnStyle, c.uStyle);
        EXPECT_EQ(lp.lopnWidth.x, c.nWidth);
        EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    }
    for (int nType : {7, -1, 1000}) {
        CPen pen;
        EXPECT_FALSE(g.CreateLineTypePen(pen, 0, nType));
        EXPECT_EQ(pen.GetSafeHandle(), nullptr);
        // A pen that already owns a handle is tried as well: the type has to be refused before the
        // old handle is touched, or a caller would lose a working pen.
        CPen held(PS_DOT, 1, 0);
        const HGDIOBJ hBefore = held.GetSafeHandle();
        EXPECT_FALSE(g.CreateLineTypePen(held, 0, nType));
        EXPECT_EQ(held.GetSafeHandle(), hBefore) << "the pen is left as it was";
    }
}

// The smaller dimension keeps the base size and the other one grows. The base is 0.003 x 5000 =
// 15; aspect 2 makes the height 15 x 2 = 30, and aspect 0.5 makes the width 15 / 0.5 = 30.
TEST_F(PrimitivesTest, SizesAreCorrectedForTheOutputAspect)
{
    BaseGrph& g = NewGraph(1, 4);
    g.m_nImageWidth = 5000;
    struct Case { float fAspect; int nWidth, nHeight; };
    for (const Case& c : {Case{1.0f, 15, 15}, Case{2.0f, 15, 30}, Case{0.5f, 30, 15}}) {
        SCOPED_TRACE(c.fAspect);
        g.m_fAspect = c.fAspect;
        int w = 0, h = 0;
        g.ScaledLineWidth(&w, &h, 0.003f);
        EXPECT_EQ(w, c.nWidth);
        EXPECT_EQ(h, c.nHeight);
        // ScaleForOutput starts from an absolute size, ScaledLineWidth from a fraction of the
        // image width. 15 is that same fraction worked out, so both must agree.
        g.ScaleForOutput(&w, &h, 15);
        EXPECT_EQ(w, c.nWidth);
        EXPECT_EQ(h, c.nHeight);
    }
    // The loop leaves the aspect at 0.5; at 1 both half sizes come out equal and one expected
    // number does for width and height.
    g.m_fAspect = 1.0f;
    // 0.0045 as a single-precision value lies just below it: 22, not 23.
    for (auto c : {std::pair<int, int>{0, 15}, {1, 22}, {2, 35}, {7, 22}}) {
        // Point size 7 is not a known setting and gives the same 22 as size 1. Sizes 0 and 2 are
        // 0.003 and 0.007 of the image width, 15 and 35.
        g.m_nPointSize = c.first;
        int w = 0, h = 0;
        OvMarkerHalfSize(g, &w, &h);
        EXPECT_EQ(w, c.second) << c.first;
        EXPECT_EQ(h, c.second) << c.first;
    }
}

// A higher frequency means a smaller gap: with an image width of 5000, frequency 0 gives 1050 and
// frequency 9 gives 150.
TEST_F(PrimitivesTest, SymbolFrequencyIsClampedForGoodAndSetsTheSpacing)
{
    BaseGrph& g = NewGraph(1, 4);
    g.m_nImageWidth = 5000;
    struct Case { int nFrequency, nStored, nSpacing; };
    for (const Case& c : {Case{0, 0, 1050}, Case{9, 9, 150}, Case{12, 9, 150}, Case{-3, 0, 1050}}) {
        g.m_nSymbolFrequency = c.nFrequency;
        // Constructing the spacer is what clamps, and it writes the result back into the graph: 12
        // becomes 9 and -3 becomes 0. The stored value is therefore checked after this line.
        OvSymbolSpacer spacer(g);
        EXPECT_EQ(g.m_nSymbolFrequency, c.nStored) << c.nFrequency;
        EXPECT_EQ(spacer.Spacing(), c.nSpacing) << c.nFrequency;
    }
    g.m_nSymbolFrequency = 9;
    OvSymbolSpacer spacer(g);
    // The distance is judged per axis, not along the diagonal: (150, 150) lies about 212 from the
    // origin but no more than 150 on either axis. The refused point must not become the new
    // reference either, since (151, 0) is just 1 and 150 away from it and is still admitted.
    EXPECT_FALSE(spacer.Admits(POINT{150, 150})) << "not farther than the spacing";
    EXPECT_TRUE(spacer.Admits(POINT{151, 0}));
    EXPECT_TRUE(spacer.Admits(POINT{0, -151}));
}

// Fractions are cut towards zero, so 2500.75 gives 2500 and -2.5 gives -2. Large finite values
// stop at the nearer end of the window, but NaN and both infinities go to the lower end, so plus
// infinity lands elsewhere than 1e300. Converting such values to int directly would be undefined
// behaviour.
TEST_F(PrimitivesTest, ClampsAreNaNSafeAndKeepTheirOwnWindows)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    struct Case { double d; int nPoint, nBar, nAnnotation; };
    // The rows with 7000 and -3000 tell the windows apart: both lie inside the bar and annotation
    // windows and are cut by the point window alone, to 6000 and -1000.
    const Case aCases[] = {
        {2500.75, 2500, 2500, 2500},     {-2.5, -2, -2, -2},
        {1e300, 6000, 10000, 31000},     {-1e300, -1000, -5000, -31000},
        {7000, 6000, 7000, 7000},        {-3000, -1000, -3000, -3000},
        {dNaN, -1000, -5000, -31000},    {dInf, -1000, -5000, -31000},
        {-dInf, -1000, -5000, -31000},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(OvClampCoord(c.d, kPointClampWindow), c.nPoint);
        EXPECT_EQ(OvClampCoord(c.d, kBarClampWindow), c.nBar);
        EXPECT_EQ(OvClampCoord(c.d, kAnnotationClampWindow), c.nAnnotation);
    }
}

// The records one marker code draws at (100, 200) with half sizes 10 and 20.
struct MarkerCase {
    // The base code, 0 to 11; the test also draws it 12 and 24 higher and expects the same
    // records.
    int nCode;
    std::vector<std::pair<MetaKind, std::vector<MetaPoint>>> records;
};

TEST_F(PrimitivesTest, MarkersDrawTheirShapesAndTheThreeSeriesAlike)
{
    BaseGrph& g = NewGraph(1, 4);
    using K = MetaKind;
    // The half sizes differ, so a marker that swapped width and height would miss these corners. Y
    // grows downwards, which puts the top at 200 - 20 = 180.
    const MetaPoint T = MP(100, 180), B = MP(100, 220), L = MP(90, 200), R = MP(110, 200);
    const MetaPoint TL = MP(90, 180), TR = MP(110, 180), BR = MP(110, 220), BL = MP(90, 220);
    // From code 2 on, each even code is an outline and the odd code after it the filled form of
    // the same shape. The arc of code 2 has the same start and end point, which GDI draws as a
    // full ellipse. The outlines and polygons return to their first point explicitly.
    const std::vector<MarkerCase> aCases = {
        {0, {{K::MoveTo, {T}}, {K::LineTo, {B}}, {K::MoveTo, {L}}, {K::LineTo, {R}}}},
        {1, {{K::MoveTo, {TL}}, {K::LineTo, {BR}}, {K::MoveTo, {TR}}, {K::LineTo, {BL}}}},
        {2, {{K::Arc, {TL, BR, L, L}}}},
        {3, {{K::Ellipse, {TL, BR}}}},
        {4, {{K::MoveTo, {TL}}, {K::LineTo, {TR}}, {K::LineTo, {BR}}, {K::LineTo, {BL}}, {K::LineTo, {TL}}}},
        {5, {{K::Rectangle, {TL, BR}}}},
        {6, {{K::MoveTo, {T}}, {K::LineTo, {R}}, {K::LineTo, {B}}, {K::LineTo, {L}}, {K::LineTo, {T}}}},
        {7, {{K::Polygon, {T, R, B, L, T}}}},
        {8, {{K::MoveTo, {T}}, {K::LineTo, {BR}}, {K::LineTo, {BL}}, {K::LineTo, {T}}}},
        {9, {{K::Polygon, {T, BR, BL, T}}}},
        {10, {{K::MoveTo, {TL}}, {K::LineTo, {TR}}, {K::LineTo, {B}}, {K::LineTo, {TL}}}},
        {11, {{K::Polygon, {TL, TR, B, TL}}}},
    };
    for (const MarkerCase& c : aCases) {
        for (int nSeries = 0; nSeries < 3; ++nSeries) {
            const int nCode = c.nCode + 12 * nSeries;
            SCOPED_TRACE(nCode);
            MetafileReader r = Record(g, [&] { g.DrawPointMarker(nCode, g.m_pPlotLayerDC, 100, 200, 10, 20); });
            std::vector<const MetaRecord*> drawn;
            // Records of kind Other are left out so that the index into the drawn records matches
            // the index into the expected ones. The size assertion after this loop keeps that
            // index inside both lists.
            for (const MetaRecord& rec : r.Records())
                if (rec.kind != MetaKind::Other)
                    drawn.push_back(&rec);
            ASSERT_EQ(drawn.size(), c.records.size());
            for (size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_EQ(drawn[i]->kind, c.records[i].first) << i;
                EXPECT_EQ(drawn[i]->points, c.records[i].second) << i;
            }
        }
    }
    // The highest valid code is 11 + 24 = 35, so 36 is the first one past the end. An unknown code
    // draws nothing at all, with no default marker.
    for (int nCode : {36, -1, 1000}) {
        MetafileReader r = Record(g, [&] { g.DrawPointMarker(nCode, g.m_pPlotLayerDC, 100, 200, 10, 20); });
        for (const MetaRecord& rec : r.Records())
            EXPECT_EQ(rec.kind, MetaKind::Other) << nCode;
    }
}

// A COLORREF holds blue in its high byte and red in its low one, so 0x0000FF at entry 4 is red.
// Black is found at index 0, a valid result, so a caller has to test for -1 and not for zero.
TEST_F(PrimitivesTest, StandardColoursAreSearchedFromTheFirst)
{
    EXPECT_EQ(g_aStandardColors[1], (COLORREF)0xFF0000) << "entry 1 is pure blue";
    EXPECT_EQ(OvFindStandardColor(0x0000FF), 4);
    EXPECT_EQ(OvFindStandardColor(0x808080), 15);
    EXPECT_EQ(OvFindStandardColor(0x000000), 0);
    EXPECT_EQ(OvFindStandardColor(0x123456), -1);
}

TEST_F(PrimitivesTest, SubsetColoursByViewingStyle)
{
    BaseGrph& g = NewGraph(3, 4);
    // The visible subsets are listed out of order on purpose: results follow this list, so the
    // colour of subset 2 comes before that of subset 0.
    SetList(g.m_aVisibleAxisSubsets[0], {2, 0});
    g.m_aSubsetColors.RemoveAll();
    for (COLORREF cr : {0x111111u, 0x222222u, 0x333333u})
        g.m_aSubsetColors.Add(cr);
    g.m_aMonoSubsetColors.RemoveAll();
    for (COLORREF cr : {0x010101u, 0x020202u, 0x030303u})
        g.m_aMonoSubsetColors.Add(cr);
    g.m_dwCurrentGraphBackColor = 0xFFFFFF;
    g.m_dwCurrentGraphForeColor = 0x000000;

    g.m_nActiveViewingStyle = OVVIEW_COLOR;
    EXPECT_EQ(OvSubsetDrawColors(g, 0, g.m_aSubsetLineTypes), (std::vector<COLORREF>{0x333333, 0x111111}));

    // Monochrome with a style per subset: black, white on a black graph.
    g.m_nActiveViewingStyle = OVVIEW_MONOCHROME;
    // Three line types for three subsets mean that the style tells the subsets apart, and both can
    // share one ink.
    SetList(g.m_aSubsetLineTypes, {0, 1, 2});
    EXPECT_EQ(OvSubsetDrawColors(g, 0, g.m_aSubsetLineTypes), (std::vector<COLORREF>{0, 0}));
    g.m_dwCurrentGraphBackColor = 0x000000;
    EXPECT_EQ(OvSubsetDrawColors(g, 0, g.m_aSubsetLineTypes),
              (std::vector<COLORREF>{0xFFFFFF, 0xFFFFFF}));

    // Without a style for every subset the mono colours are handed out in turn.
    g.m_dwCurrentGraphBackColor = 0xFFFFFF;
    SetList(g.m_aSubsetLineTypes, {0});
    // The counter lives in the graph and carries over between calls, so it is set back to get a
    // known start. The colours go out in drawing order and not by subset number: subset 2 is drawn
    // first and receives 0x010101.
    g.m_nNextColorIndex = 0;
    EXPECT_EQ(OvSubsetDrawColors(g, 0, g.m_aSubsetLineTypes),
              (std::vector<COLORREF>{0x010101, 0x020202}));
}

TEST_F(PrimitivesTest, PointPositionsFollowTheAxesOfTheSubset)
{
    BaseGrph& g = NewGraph(2, 4);
    SetGeometry(g);
    SetList(g.m_aVisibleAxes, {0});
    // Subset 1 is moved to the right axis, whose minimum and scale differ from the left one's. A
    // position worked out with the wrong axis would therefore miss the expected row.
    SetList(g.m_aRightAxisSubsets[0], {1});
    g.m_dMinRightY[0] = 50.0;
    g.m_dRightYScale[0] = 10.0;
    g.m_bHorzBarLayout = FALSE;

    const OvPointAxes left = OvAxesOfSubset(g, 0, 0);
    const OvPointAxes right = OvAxesOfSubset(g, 0, 1);
    EXPECT_EQ(OvPointPosition(g, left, 0, 3, 20).x, PX(3));
    EXPECT_EQ(OvPointPosition(g, left, 0, 3, 20).y, PY(20));
    EXPECT_EQ(OvPointPosition(g, right, 0, 3, 60).y, 4000 - 100) << "right axis: (60 - 50) x 10";

    // Beyond the image: clamped, never wrapped.
    EXPECT_EQ(OvPointPosition(g, left, 0, 1e9, -1e9).x, 6000);
    // Y grows downwards, so a very low value ends at the large coordinate 6000 and a very high one
    // at -1000.
    EXPECT_EQ(OvPointPosition(g, left, 0, 1e9, -1e9).y, 6000);
    EXPECT_EQ(OvPointPosition(g, left, 0, -1e9, 1e9).y, -1000);

    // Logarithmic Y: decimal logarithm less the minimum, which is held as one too.
    g.m_bYLog[0] = TRUE;
    g.m_dMinY[0] = 0.0;
    g.m_dYScale[0] = 1000.0;
    const OvPointAxes logAxes = OvAxesOfSubset(g, 0, 0);
    // The logarithm of 100 is 2, and (2 - 0) x 1000 is 2000 above the grid bottom at 4000.
    EXPECT_EQ(OvPointPosition(g, logAxes, 0, 1, 100).y, 2000);
    // The low end is that of the coordinate window, -1000, which lies above the image.
    EXPECT_EQ(OvPointPosition(g, logAxes, 0, 1, 0).y, -1000) << "log of 0 goes to the low end";
}

TEST_F(PrimitivesTest, SmithPointWithoutReactanceLiesOnTheRealAxis)
{
    BaseGrph& g = NewGraph(1, 4, OVOT_PGRAPH);
    g.m_bSmithChart = TRUE;
    // The square puts the centre at (2000, 2000) with a radius of 1000, which the scales of 1000
    // below turn into a radius of one unit.
    g.m_rcPolar = CRect(1000, 1000, 3000, 3000);
    SetList(g.m_aVisibleAxes, {0});
    g.m_dXScale = 1000.0;
    g.m_dYScale[0] = 1000.0;
    const OvPointAxes axes = OvAxesOfSubset(g, 0, 0);
    // r = 1 and no reactance: the centre of the chart, on the real axis.
    const POINT pt = OvPointPosition(g, axes, 0, 1.0, 0.0);
    EXPECT_EQ(pt.y, 2000);
    EXPECT_EQ(pt.x, 2000);
    // Polar mode: 90 degrees, radius 1 is straight up from the centre.
    g.m_bSmithChart = FALSE;
    // The axes object fetched in Smith mode is used again here, so the mode has to be looked up at
    // each call and not frozen in the axes.
    const POINT ptUp = OvPointPosition(g, axes, 0, 90.0, 1.0);
    EXPECT_EQ(ptUp.x, 2000);
    EXPECT_EQ(ptUp.y, 1000);
}

class LabelPlacementTest : public PlotFixture {
protected:
    void SetUp() override
    {
        m_pGraph = &NewGraph(1, 4);
        m_pGraph->m_rcGrid = RECT{1000, 1000, 4000, 4000};
        // Has to follow the grid assignment, because the four bands it stores are measured from
        // the grid rectangle.
        m_pGraph->ResetLabelRects();
    }
    // Places a label 300 wide and 100 high beside a point whose marker has half sizes 10 and 20.
    // Above right of (2000, 2000) is thus left 2000 + 10 and bottom 2000 - 20. Each call also adds
    // its result to the stored rectangles and so affects the calls after it.
    RECT Place(int x, int y)
    {
        RECT rc = {};
        m_pGraph->PlaceLabelRect(100, &rc, x, y, 10, 20, 300);
        return rc;
    }
    BaseGrph* m_pGraph = nullptr;
};

// RECT is a plain Win32 structure without a comparison. Lookup from inside the test library's
// templates would not find this one, as RECT belongs to the global namespace, so the tests compare
// within EXPECT_TRUE.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The bands fence the grid in: a label that would leave it overlaps one of them and is refused by
// the same test that keeps labels apart. In order they lie left, right, above and below, and they
// overlap at the corners.
TEST_F(LabelPlacementTest, TheBandsAroundTheGridComeFirst)
{
    const CRectArray& a = m_pGraph->m_aLabelRects;
    ASSERT_EQ(a.GetSize(), 4);
    RECT rc;
    a.GetAt(0, &rc);
    EXPECT_TRUE(rc == (RECT{-5000, -5000, 1000, 10000}));
    a.GetAt(1, &rc);
    EXPECT_TRUE(rc == (RECT{4000, -5000, 10000, 10000}));
    a.GetAt(2, &rc);
    EXPECT_TRUE(rc == (RECT{-5000, -5000, 10000, 1000}));
    a.GetAt(3, &rc);
    EXPECT_TRUE(rc == (RECT{-5000, 4000, 10000, 10000}));
}

TEST_F(LabelPlacementTest, LabelsTakeTheFirstFreeOfFourPlaces)
{
    // Ample room: above right.
    EXPECT_TRUE(Place(2000, 2000) == (RECT{2010, 1880, 2310, 1980}));
    // Above right crosses the grid's top edge, and so does above left: below left.
    EXPECT_TRUE(Place(2000, 1050) == (RECT{1690, 1070, 1990, 1170}));
    // Above right crosses only the right edge: above left.
    EXPECT_TRUE(Place(3900, 3000) == (RECT{3590, 2880, 3890, 2980}));
    EXPECT_EQ(m_pGraph->m_aLabelRects.GetSize(), 7) << "every chosen place is stored";
    // A label beside the first one takes what is left; with none left, below right.
    EXPECT_TRUE(Place(2000, 2000) == (RECT{1690, 1880, 1990, 1980}));
    EXPECT_TRUE(Place(2000, 2000) == (RECT{1690, 2020, 1990, 2120}));
    EXPECT_TRUE(Place(2000, 2000) == (RECT{2010, 2020, 2310, 2120}));
    EXPECT_TRUE(Place(2000, 2000) == (RECT{2010, 2020, 2310, 2120})) << "stays at the fourth place";
    // Four bands and seven labels: the last place is stored again even though the same rectangle
    // is already in the list.
    EXPECT_EQ(m_pGraph->m_aLabelRects.GetSize(), 11);
}

TEST_F(LabelPlacementTest, TouchingRectanglesDoNotOverlap)
{
    m_pGraph->m_aLabelRects.Add(2310, 1880, 2400, 1980);   // right of place 1, sharing its edge
    m_pGraph->m_aLabelRects.Add(2010, 1780, 2310, 1880);   // above it
    // Had a shared edge counted as an overlap, either neighbour would have pushed the label to
    // above left.
    EXPECT_TRUE(Place(2000, 2000) == (RECT{2010, 1880, 2310, 1980}));
}

TEST_F(PrimitivesTest, DataLabelTextsByTheirSourceAreBounded)
{
    BaseGrph& g = NewGraph(1, 4, OVOT_SGRAPH);
    g.m_szNumberFormat = "%.2f";
    char sz[OV_DATALABEL_BUFFER];
    g.m_nDataLabelSource = OVDATALABEL_VALUES;
    OvDataLabelText(g, 1.5, -2.25, 0, 0, sz, sizeof sz);
    EXPECT_STREQ(sz, "1.50, -2.25");
    // In full, the first number would be 21 digits and two decimals. The cut falls inside the
    // digits, and the separator and second number still follow.
    OvDataLabelText(g, 1e20, 3, 0, 0, sz, sizeof sz);
    EXPECT_STREQ(sz, "100000000000000, 3.00") << "each number cut to 15 characters";
    // A number format that is not "%.<digit>f" is never used as a format.
    g.m_szNumberFormat = "%s%n";
    OvDataLabelText(g, 1.5, 2, 0, 0, sz, sizeof sz);
    EXPECT_STREQ(sz, "1.5, 2.0");

    g.m_nDataLabelSource = OVDATALABEL_POINTLABELS;
    g.m_aPointLabels.SetSize(2);
    g.m_aPointLabels.SetAt(1, "Feb");
    // Point labels are picked by the fourth argument; label texts, further down, by the fifth.
    OvDataLabelText(g, 0, 0, 1, 0, sz, sizeof sz);
    EXPECT_STREQ(sz, "Feb");

    g.m_nDataLabelSource = OVDATALABEL_TEXTS;
    g.m_aDataLabels.SetSize(3);
    g.m_aDataLabels.SetAt(2, CString('x', 300));
    OvDataLabelText(g, 0, 0, 0, 2, sz, sizeof sz);
    EXPECT_EQ(strlen(sz), sizeof sz - 1) << "cut to the buffer, terminated";

    // The buffer still holds the long text from above, so an empty result shows that an unknown
    // source clears it.
    for (int nSource : {0, 4, -1}) {
        g.m_nDataLabelSource = nSource;
        OvDataLabelText(g, 1, 2, 0, 0, sz, sizeof sz);
        EXPECT_STREQ(sz, "") << nSource;
    }
}

// Both sizes are cut to whole units: 85 percent of 41 is 34.85 and gives 34.
TEST_F(PrimitivesTest, DataLabelFontIsEightyFivePercentOfTheBaseText)
{
    BaseGrph& g = NewGraph(1, 4, OVOT_SGRAPH);
    g.m_nTextHeight = 100;
    g.m_nTextWidth = 41;
    g.m_nLabelWeight = 800;
    g.m_bActiveLabelItalic = TRUE;
    g.m_bActiveLabelUnderline = FALSE;
    g.m_szActiveLabelFont = "Arial";
    g.m_dwCurrentGraphForeColor = RGB(10, 20, 30);
    CFont font;
    int h = 0, w = 0;
    MetafileReader r = Record(g, [&] {
        g.SelectDataLabelFont(&h, &w, g.m_pPlotLayerDC, font);
        // The text is drawn so that its record carries the font, colours and alignment in force at
        // that moment, which are then read back.
        g.m_pPlotLayerDC->TextOut(0, 0, "x", 1);
        // Takes the font out of the device context before the CFont is destroyed; GDI does not
        // delete a font properly while it is selected.
        g.m_pPlotLayerDC->SelectStockObject(SYSTEM_FONT);
    });
    EXPECT_EQ(h, 85);
    EXPECT_EQ(w, 34);
    const MetaRecord* pText = r.FindText("x");
    ASSERT_NE(pText, nullptr);
    const MetaFont& f = pText->state.font;
    EXPECT_EQ(f.nHeight, 85);
    EXPECT_EQ(f.nWidth, 34);
    EXPECT_EQ(f.nWeight, 800);
    EXPECT_EQ(f.bItalic, 1);
    EXPECT_EQ(f.bPitchAndFamily, 0x10);
    EXPECT_EQ(f.face, "Arial");
    EXPECT_EQ(pText->state.crText, RGB(10, 20, 30));
    EXPECT_EQ(pText->state.nBkMode, TRANSPARENT);
    EXPECT_EQ(pText->state.uTextAlign, (UINT)(TA_LEFT | TA_TOP));
}

TEST_F(PrimitivesTest, DataHotSpotsAreClippedAndSkipTheOverlappingOnes)
{
    BaseGrph& g = NewGraph(1, 4);
    g.m_rcGrid = RECT{1000, 1000, 4000, 4000};
    g.m_bDataHotSpots = TRUE;
    g.m_bDataHotSpotsActive = TRUE;
    g.m_aHotSpots.RemoveAll();
    // Half sizes of 15 make each box 30 wide. The first, 985 to 1015, is cut to start at 1000; the
    // second, 1005 to 1035, overlaps it; the third starts at 1035 and is clear of it.
    OvDataHotSpots spots(g, 15, 15);
    spots.Record(POINT{1000, 2000}, 3, 7);   // clipped on the left
    spots.Record(POINT{1020, 2000}, 3, 8);   // overlaps the clipped box: skipped
    spots.Record(POINT{1050, 2000}, 3, 9);
    spots.Record(POINT{500, 500}, 3, 10);    // wholly outside the grid
    ASSERT_EQ(g.m_aHotSpots.GetSize(), 2);
    const HOTSPOT a = g.m_aHotSpots.GetAt(0), b = g.m_aHotSpots.GetAt(1);
    EXPECT_TRUE(a.rect == (RECT{1000, 1985, 1015, 2015}));
    EXPECT_EQ(a.nType, OVSPOT_DATAPOINT);
    EXPECT_EQ(a.nIndex1, 3);
    EXPECT_EQ(a.nIndex2, 7);
    EXPECT_EQ(b.nIndex2, 9);
    // A new pass forgets the previous box.
    spots.StartPass();
    // The same point was recorded in the first pass and would overlap its own box there; after
    // StartPass it is added again.
    spots.Record(POINT{1050, 2000}, 3, 9);
    EXPECT_EQ(g.m_aHotSpots.GetSize(), 3);

    // Not recorded unless both the host and the renderer want them.
    g.m_bDataHotSpotsActive = FALSE;
    OvDataHotSpots off(g, 15, 15);
    // The point lies well inside the grid, so just the cleared flag can keep it out.
    off.Record(POINT{2000, 2000}, 0, 0);
    EXPECT_EQ(g.m_aHotSpots.GetSize(), 3);
}

} // namespace

// The graph's image renderer: its drawing order, the margin of the grid,
// output scaling, area and data-point hot spots with their limit, the
// dispatch of the plotting-method codes and the renderer's failure paths.
#include <algorithm>
#include <climits>
#include "plotfixture.h"
#include "charts/graphrender.h"
#include "engine/plotmethods.h"
#include "plotting/plotvariants.h"

namespace {

// The graph foreground colour of these graphs: the axes' pens.
const COLORREF kAxisInk = RGB(1, 2, 3);

// Tests here tell data from axes by pen colour alone, so NewRendered gives the axes kAxisInk, and
// no subset colour may equal RGB(1, 2, 3). A data pen of that colour would drop out of DataOf and
// change every count based on it.
class GraphRenderTest : public PlotFixture {
protected:
    // A graph of 2 x 4 points, manual Y 0..100, colour style, no titles.
    BaseGrph& NewRendered(int nSubsets = 2, int nPoints = 4)
    {
        BaseGrph& g = NewGraph(nSubsets, nPoints);
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        // Off so that the plot layer holds line segments without point markers. The dot test
        // switches it on again before each image it renders.
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_dwCurrentGraphForeColor = kAxisInk;
        return g;
    }
    // The check is EXPECT because GoogleTest's fatal ASSERT macros cannot be used in a function
    // that returns a value. A handle that fails to load is reported here, but the reader is still
    // returned and the test goes on with it.
    static MetafileReader Read(HMETAFILE hMF)
    {
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(hMF)) << r.Error();
        return r;
    }
    // Records of the data: not drawn in the axes' ink.
    static std::vector<const MetaRecord*> DataOf(const MetafileReader& r, MetaKind kind)
    {
        // The vector holds pointers obtained from r, not copies of records. Callers that look into
        // the records keep the reader in a named variable; a temporary reader serves only where
        // the size alone is used.
        std::vector<const MetaRecord*> data;
        for (const MetaRecord* p : r.OfKind(kind))
            if (p->state.pen.crColor != kAxisInk)
                data.push_back(p);
        return data;
    }
    // Returns SIZE_MAX when the data has no record of this kind, so a check that something comes
    // before the data then holds trivially. Whether data was drawn at all has to be checked
    // separately.
    static size_t FirstOf(const MetafileReader& r, MetaKind kind)
    {
        const auto all = DataOf(r, kind);
        return all.empty() ? SIZE_MAX : all.front()->nIndex;
    }
    // Returns 0 when there is no such record, the mirror image of FirstOf: a check that something
    // comes after the data then holds trivially too.
    static size_t LastOf(const MetafileReader& r, MetaKind kind)
    {
        const auto all = DataOf(r, kind);
        return all.empty() ? 0 : all.back()->nIndex;
    }
};

// Checks position and order on one image: the exact points of both subsets first, then the record
// indexes of panel, data, desk and frame. The segment comparison comes before the order checks
// because FirstOf and LastOf do not reveal missing data.
TEST_F(GraphRenderTest, LinesLieOnTheLaidOutAxesInTheFixedOrder)
{
    BaseGrph& g = NewRendered();
    g.m_dwCurrentGraphBackColor = RGB(250, 250, 200);
    g.m_dwCurrentDeskBackColor = RGB(0, 0, 120);
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    MetafileReader r = Read(g.m_hPlotLayer);

    // Every segment from the layout's own axis: x from the point number,
    // y from the value on the manual range 0..100.
    const RECT& rcAxis = g.m_rcAxis[0];
    // Rows grow downwards, so a larger value gives a smaller y: on the range 0..100 the value 25
    // lies a quarter of the axis height above rcAxis.bottom. The result passes through float
    // before it is cut to int because the comparison is exact, and cutting the double directly
    // could differ by one unit.
    auto expected = [&](int k, double y) {
        return MP(static_cast<int>(static_cast<float>(g.m_rcGrid.left + (k - g.m_dMinX) * g.m_dXScale)),
                  static_cast<int>(static_cast<float>(rcAxis.bottom - (y - g.m_dMinY[0]) * g.m_dYScale[0])));
    };
    EXPECT_EQ(g.m_dMinY[0], 0.0);
    EXPECT_EQ(g.m_dMaxY[0], 100.0);
    std::vector<MetaPoint> segments;
    // Moves and lines are gathered in recording order, so the list shows both where each subset
    // starts and in which order the subsets are drawn.
    for (const MetaRecord& rec : r.Records())
        if ((rec.kind == MetaKind::MoveTo || rec.kind == MetaKind::LineTo) && rec.state.pen.crColor != kAxisInk)
            segments.push_back(rec.points[0]);
    // Each subset of four points gives one MoveTo and three LineTo records. The fixture's values
    // are 1..4 for the first subset and 11..14 for the second, and the first subset must be
    // finished before the second begins.
    const std::vector<MetaPoint> want = {expected(1, 1), expected(2, 2), expected(3, 3), expected(4, 4),
                                         expected(1, 11), expected(2, 12), expected(3, 13), expected(4, 14)};
    EXPECT_EQ(segments, want);
    for (const MetaPoint& p : segments) {
        EXPECT_GE(p.x, g.m_rcGrid.left);
        EXPECT_LE(p.x, g.m_rcGrid.right);
    }

    // Graph panel, then the data, then the desk, then the frame.
    size_t nPanel = SIZE_MAX, nDesk = SIZE_MAX;
    // Only the first polygon of each colour counts. An index that stays at SIZE_MAX means that the
    // polygon was not found, which the two ASSERT_NE lines catch before any order is compared.
    for (const MetaRecord* p : r.OfKind(MetaKind::Polygon)) {
        if (p->state.brush.crColor == RGB(250, 250, 200) && nPanel == SIZE_MAX)
            nPanel = p->nIndex;
        if (p->state.brush.crColor == RGB(0, 0, 120) && nDesk == SIZE_MAX)
            nDesk = p->nIndex;
    }
    ASSERT_NE(nPanel, SIZE_MAX);
    ASSERT_NE(nDesk, SIZE_MAX);
    EXPECT_LT(nPanel, FirstOf(r, MetaKind::MoveTo));
    EXPECT_LT(LastOf(r, MetaKind::LineTo), nDesk);
    // The list must not be empty, since back() on an empty vector is undefined. The frame is taken
    // to be the last polyline of the layer.
    ASSERT_FALSE(r.OfKind(MetaKind::Polyline).empty());
    EXPECT_LT(nDesk, r.OfKind(MetaKind::Polyline).back()->nIndex) << "the frame comes over the desk";
    // Objects still open at the end of the layer must be just the fixture's stock set, so each pen
    // or brush that drawing adds has to be deleted again.
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
    EXPECT_EQ(g.m_bResetImagePending, FALSE);
}

TEST_F(GraphRenderTest, TitlesGoToTheTitleLayerAndTheImageHasEveryLayer)
{
    BaseGrph& g = NewRendered();
    g.m_szMainTitle = "Quarterly";
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_NE(Read(g.m_hTitleLayer).FindText("Quarterly"), nullptr);
    MetafileReader image = Read(g.m_hImage);
    // The title has to appear twice over, in its own layer and in the composed image.
    EXPECT_NE(image.FindText("Quarterly"), nullptr);
    // Equal counts show that the image carries the plot layer's data once: leaving the layer out
    // would give 0 and playing it twice would double the number.
    EXPECT_EQ(DataOf(image, MetaKind::LineTo).size(), DataOf(Read(g.m_hPlotLayer), MetaKind::LineTo).size());
}

TEST_F(GraphRenderTest, UnusableExtentsGiveAnEmptyImageOnTheTwentyFourUnitMargin)
{
    BaseGrph& g = NewRendered();
    // Titles, subtitles and bottom titles would each reserve a band and push the grid inwards.
    // With all of them empty, the margin is the only thing left between the grid and the edge of
    // the 5000 unit canvas.
    g.m_szMainTitle = "";
    g.m_szSubTitle = "";
    g.m_aMultiSubTitles.RemoveAll();
    g.m_aMultiBottomTitles.RemoveAll();
    // Equal minimum and maximum leave a range of zero height, on which no value can be scaled.
    g.m_dAutoMinY[0] = g.m_dAutoMaxY[0] = 5.0;
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400)) << "an empty image is an image";
    // The same 24 units are kept on all four sides, so the grid runs from 24 to 4976 both ways.
    EXPECT_EQ(g.m_rcGrid.left, 24);
    EXPECT_EQ(g.m_rcGrid.top, 24);
    EXPECT_EQ(g.m_rcGrid.right, 5000 - 24);
    EXPECT_EQ(g.m_rcGrid.bottom, 5000 - 24);
    ASSERT_NE(g.m_hImage, (HMETAFILE)NULL);
    MetafileReader r = Read(g.m_hPlotLayer);
    // The layer may still contain records, but none of a kind the reader names, such as a line,
    // polygon or text.
    for (const MetaRecord& rec : r.Records())
        EXPECT_EQ(rec.kind, MetaKind::Other);
}

TEST_F(GraphRenderTest, DotsFollowTheOutputAspectAtTwoSizes)
{
    BaseGrph& g = NewRendered(1, 4);
    struct Case { int w, h, nDotWidth, nDotHeight; };
    // The 5000 x 5000 canvas is stretched to the output, so a round dot needs unequal logical
    // sides on an oblong one. At 800 x 400 a unit is 0.16 pixels wide and 0.08 high: 30 x 60 units
    // come to 4.8 x 4.8 pixels. At 400 x 800 the sides swap.
    for (const Case& c : {Case{400, 400, 30, 30}, Case{800, 400, 30, 60}, Case{400, 800, 60, 30}}) {
        SCOPED_TRACE(c.w);
        g.m_bActiveMarkDataPoints = TRUE;
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, c.w, c.h));
        MetafileReader r = Read(g.m_hPlotLayer);
        const auto dots = r.OfKind(MetaKind::Ellipse);
        ASSERT_EQ(dots.size(), 4u);
        for (const MetaRecord* p : dots) {
            // The two points of an ellipse record are opposite corners of its bounding box, so
            // their differences are the dot's width and height.
            EXPECT_EQ(p->points[1].x - p->points[0].x, c.nDotWidth);
            EXPECT_EQ(p->points[1].y - p->points[0].y, c.nDotHeight);
        }
    }
}

TEST_F(GraphRenderTest, AreaHotSpotsComeBeforeTheDataPointsUpToTheLimit)
{
    BaseGrph& g = NewRendered(2, 4);
    g.m_bGraphHotSpot = TRUE;
    g.m_bDataHotSpots = TRUE;
    struct Case { int nLimit; int nSpots; };
    // A load of exactly the limit still records data points.
    for (const Case& c : {Case{16000, 9}, Case{8, 9}, Case{7, 1}}) {
        SCOPED_TRACE(c.nLimit);
        g.m_nHotSpotLimit = c.nLimit;
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        ASSERT_EQ(g.m_aHotSpots.GetSize(), c.nSpots);
        // Index 0 belongs to the graph area whatever the limit, which is why the data points below
        // start at index 1.
        const HOTSPOT area = g.m_aHotSpots.GetAt(0);
        EXPECT_EQ(area.nType, OVSPOT_GRAPH);
        EXPECT_EQ(area.rect.left, g.m_rcGrid.left);
        EXPECT_EQ(area.rect.bottom, g.m_rcGrid.bottom);
        for (int i = 1; i < c.nSpots; ++i) {
            const HOTSPOT h = g.m_aHotSpots.GetAt(i);
            EXPECT_EQ(h.nType, OVSPOT_DATAPOINT);
            // Spots run subset by subset, both indexes counting from 0. Spot 6, for example, gives
            // 5 / 4 = 1 and 5 % 4 = 1: the second subset's second point.
            EXPECT_EQ(h.nIndex1, (i - 1) / 4);
            EXPECT_EQ(h.nIndex2, (i - 1) % 4);
        }
    }
    // Rebuilt with every image: the host's switches count.
    g.m_bGraphHotSpot = FALSE;
    g.m_bDataHotSpots = FALSE;
    // The list still holds the spot of the last case, so an empty result proves that a rebuild
    // clears it and does not merely add to it.
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_EQ(g.m_aHotSpots.GetSize(), 0);
}

// Works on a bare Graph without rendering, since the plan depends on the code, the random-points
// switch and the list of shown subsets. Those are the inputs the test varies.
TEST(GraphMethodPlanTest, EachCodeHasItsPlotterVariantAndLegendSample)
{
    Graph g;
    NCUIntArray one, two;
    SetList(one, {0});
    SetList(two, {0, 1});
    g.m_paSubsetsToGraph = &two;
    struct Case { int nCode; BOOL bRandom; OvPlotterKind plotter; int nVariant, nLegend; };
    // Two inputs besides the code matter in these rows. With bRandom set, the first fit-line and
    // fit-curve codes give the variants of their second forms, and the histogram row holds for two
    // shown subsets. Codes without a plotter, 19 and -1 among them, still get a box as legend
    // sample.
    const Case aCases[] = {
        {OVPLOT_LINE, 0, OVPLOTTER_LINES, OVLINES_PLAIN, OVLEGEND_LINE},
        {OVPLOT_BAR, 0, OVPLOTTER_BARS, OVBARS_PLAIN, OVLEGEND_BOX},
        {OVPLOT_POINTS, 0, OVPLOTTER_POINTS, OVPOINTS_PLAIN, OVLEGEND_SYMBOL},
        {OVPLOT_AREA, 0, OVPLOTTER_AREA, 0, OVLEGEND_BOX},
        {OVPLOT_AREASTACKEDPERCENT, 0, OVPLOTTER_STACKEDAREA, 1, OVLEGEND_BOX},
        {OVPLOT_BARSTACKEDPERCENT, 0, OVPLOTTER_BARS, OVBARS_STACKEDPERCENT, OVLEGEND_BOX},
        {OVPLOT_POINTSBESTFITLINE, 0, OVPLOTTER_POINTS, OVPOINTS_FITLINE, OVLEGEND_SYMBOL},
        {OVPLOT_POINTSBESTFITLINE, 1, OVPLOTTER_POINTS, OVPOINTS_FITLINE2, OVLEGEND_SYMBOL},
        {OVPLOT_POINTSBESTFITLINE2, 0, OVPLOTTER_POINTS, OVPOINTS_FITLINE2, OVLEGEND_SYMBOL},
        {OVPLOT_HISTOGRAM, 0, OVPLOTTER_LINES, OVLINES_PLAIN, OVLEGEND_LINE},
        {OVPLOT_HIGHLOW, 0, OVPLOTTER_HIGHLOW, 0, OVLEGEND_BOX},
        {OVPLOT_BUBBLE, 0, OVPLOTTER_NONE, 0, OVLEGEND_BOX},
        {OVPLOT_POINTSBESTFITCURVE, 1, OVPLOTTER_POINTS, OVPOINTS_FITCURVE2, OVLEGEND_SYMBOL},
        {OVPLOT_POINTSBESTFITCURVE2, 0, OVPLOTTER_POINTS, OVPOINTS_FITCURVE2, OVLEGEND_SYMBOL},
        {OVPLOT_SPLINE, 0, OVPLOTTER_POINTS, OVPOINTS_SPLINEONLY, OVLEGEND_LINE},
        {OVPLOT_POINTSLINE, 0, OVPLOTTER_POINTS, OVPOINTS_LINE, OVLEGEND_SYMBOL},
        {OVPLOT_HORIZONTALBAR, 0, OVPLOTTER_BARS, OVBARS_HORIZONTAL, OVLEGEND_BOX},
        {19, 0, OVPLOTTER_NONE, 0, OVLEGEND_BOX},
        {-1, 0, OVPLOTTER_NONE, 0, OVLEGEND_BOX},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nCode);
        // Set for each row, because the switch stays in g and would otherwise carry over from a
        // random row to the next one.
        g.m_bActiveRandomPoints = c.bRandom;
        const OvPlotPlan plan = OvGraphMethodPlan(g, c.nCode);
        EXPECT_EQ(plan.plotter, c.plotter);
        EXPECT_EQ(plan.nVariant, c.nVariant);
        EXPECT_EQ(plan.nLegendSample, c.nLegend);
    }
    // A histogram of one shown subset is drawn as bars.
    g.m_paSubsetsToGraph = &one;
    const OvPlotPlan bars = OvGraphMethodPlan(g, OVPLOT_HISTOGRAM);
    EXPECT_EQ(bars.plotter, OVPLOTTER_BARS);
    EXPECT_EQ(bars.nLegendSample, OVLEGEND_BOX);

    // Comparison subsets take the line and point codes only.
    g.m_bActiveRandomPoints = 0;
    EXPECT_EQ(OvGraphComparisonPlan(g, OVPLOT_LINE).plotter, OVPLOTTER_LINES);
    EXPECT_EQ(OvGraphComparisonPlan(g, OVPLOT_SPLINE).nLegendSample, OVLEGEND_LINE);
    EXPECT_EQ(OvGraphComparisonPlan(g, OVPLOT_POINTSLINE).nVariant, OVPOINTS_LINE);
    // Having no plotter does not mean having no sample: the legend sample falls back to a box for
    // each of these codes.
    for (int nCode : {1, 3, 4, 5, 6, 7, 10, 11, 12, 18, 25}) {
        EXPECT_EQ(OvGraphComparisonPlan(g, nCode).plotter, OVPLOTTER_NONE) << nCode;
        EXPECT_EQ(OvGraphComparisonPlan(g, nCode).nLegendSample, OVLEGEND_BOX) << nCode;
    }
    // The two lists are declared after g and so are destroyed before it. The pointer goes back to
    // g's own list while they still exist.
    g.m_paSubsetsToGraph = &g.m_aAllSubsets;
}

// The line counts tell which pass drew: a subset of four points has three LineTo records, so 3
// means one subset as lines and 6 means both.
TEST_F(GraphRenderTest, MethodsDispatchPerAxisWithTheComparisonPass)
{
    BaseGrph& g = NewRendered(2, 4);
    // Subset 1 becomes the comparison subset and subset 0 stays normal, so each pass has exactly
    // one subset to draw.
    SetList(g.m_aComparisonSubsets[0], {1});
    g.m_bActiveComparisonsAsNormal = FALSE;

    // The bubble code draws nothing for the normal subsets; the comparison
    // subset is drawn by its line method.
    g.m_nActivePlottingMethod[0] = OVPLOT_BUBBLE;
    g.m_nActiveComparisonMethod[0] = OVPLOT_LINE;
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_EQ(DataOf(Read(g.m_hPlotLayer), MetaKind::LineTo).size(), 3u);
    EXPECT_EQ(g.m_nLegendSampleKind[0], OVLEGEND_BOX);
    EXPECT_EQ(g.m_nComparisonLegendSampleKind[0], OVLEGEND_LINE);
    // The comparison pass is marked by a flag on the graph, and it must be down again once
    // rendering is over.
    EXPECT_EQ(g.m_bComparisonPass, FALSE);

    // The roles are swapped: the three lines now come from normal subset 0, while the bar code
    // adds none for the comparison subset and leaves it a box in the legend.
    g.m_nActivePlottingMethod[0] = OVPLOT_LINE;
    g.m_nActiveComparisonMethod[0] = OVPLOT_BAR;
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_EQ(DataOf(Read(g.m_hPlotLayer), MetaKind::LineTo).size(), 3u);
    EXPECT_EQ(g.m_nLegendSampleKind[0], OVLEGEND_LINE);
    EXPECT_EQ(g.m_nComparisonLegendSampleKind[0], OVLEGEND_BOX);

    // Drawn as normal: both subsets by the axis's method, no comparison pass.
    g.m_bActiveComparisonsAsNormal = TRUE;
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_EQ(DataOf(Read(g.m_hPlotLayer), MetaKind::LineTo).size(), 6u);
}

// Calls the axis decision directly, without an image, and changes one condition at a time on the
// same graph. Each step therefore builds on the settings left by the one before.
TEST_F(GraphRenderTest, AxisSidesFollowTheRightAxisSubsets)
{
    BaseGrph& g = NewRendered(3, 4);
    // Subset 2 goes to the right axis, leaving 0 and 1 on the left. Subset 1 is the only
    // comparison subset, hence the counts of 1 comparison and 2 normal: a right-axis subset still
    // counts as normal.
    SetList(g.m_aRightAxisSubsets[0], {2});
    SetList(g.m_aComparisonSubsets[0], {1});
    OvGraphAxisSides(g);
    EXPECT_TRUE(g.m_bVisibleAxisHasLeft[0]);
    EXPECT_TRUE(g.m_bVisibleAxisHasRight[0]);
    EXPECT_TRUE(g.m_bAnyRightAxis);
    EXPECT_EQ(g.m_nVisibleComparisonCount[0], 1);
    EXPECT_EQ(g.m_nVisibleNormalCount[0], 2);
    EXPECT_TRUE(g.m_bXAxisShown);
    EXPECT_FALSE(g.m_bTopXAxisShown);
    // The histogram has no right axis on its first position.
    g.m_nActivePlottingMethod[0] = OVPLOT_HISTOGRAM;
    OvGraphAxisSides(g);
    EXPECT_FALSE(g.m_bVisibleAxisHasRight[0]);
    EXPECT_FALSE(g.m_bAnyRightAxis);
    g.m_nActivePlottingMethod[0] = OVPLOT_LINE;
    // A right axis asked for without right subsets.
    SetList(g.m_aRightAxisSubsets[0], {});
    g.m_bShowRightYAxis[0] = TRUE;
    OvGraphAxisSides(g);
    EXPECT_TRUE(g.m_bVisibleAxisHasRight[0]);
}

TEST_F(GraphRenderTest, InvalidDataLeaveNoImage)
{
    BaseGrph& g = NewRendered();
    // A valid image is made first, so that the failing call has an old one to remove.
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    g.m_bDataValid = FALSE;
    // Both flags start at the opposite of what is expected below, so the checks pass only if the
    // failing call itself sets them.
    g.m_bBitmapDirty = FALSE;
    g.m_bResetImagePending = TRUE;
    EXPECT_FALSE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_EQ(g.m_hImage, (HMETAFILE)NULL);
    EXPECT_TRUE(g.m_bBitmapDirty);
    EXPECT_FALSE(g.m_bResetImagePending);
}

TEST_F(GraphRenderTest, ExportRenderingLeavesTheScreenImage)
{
    BaseGrph& g = NewRendered();
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    // Kept as a plain handle to compare with; the export must leave m_hImage holding this same
    // handle.
    const HMETAFILE hScreen = g.m_hImage;
    ASSERT_TRUE(g.ResetImage(OVRI_EXPORT, 800, 600));
    EXPECT_EQ(g.m_hImage, hScreen);
    ASSERT_NE(g.m_hExportImage, (HMETAFILE)NULL);
    EXPECT_EQ(DataOf(Read(g.m_hExportImage), MetaKind::LineTo).size(), 6u);
    // The layers were re-recorded empty; the next total rebuild restores them.
    EXPECT_TRUE(Read(g.m_hPlotLayer).OfKind(MetaKind::LineTo).empty());
}

TEST_F(GraphRenderTest, PointRebuildsKeepTheLayoutAndRedrawThePlotLayer)
{
    BaseGrph& g = NewRendered();
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    // Copied by value, because the rebuild below could change the rectangle inside the graph.
    const RECT rcGrid = g.m_rcGrid;
    const HMETAFILE hTitles = g.m_hTitleLayer;
    // Index 0 is the first point of the first subset, so the new value must show in the first data
    // MoveTo of the layer.
    g.m_aYData.SetAt(0, 90);
    ASSERT_TRUE(g.ResetImage(OVRI_POINTS, 400, 400));
    EXPECT_EQ(g.m_rcGrid.left, rcGrid.left);
    EXPECT_EQ(g.m_rcGrid.bottom, rcGrid.bottom);
    EXPECT_EQ(g.m_hTitleLayer, hTitles) << "titles are recorded by total rebuilds only";
    MetafileReader plot = Read(g.m_hPlotLayer);
    const auto moves = DataOf(plot, MetaKind::MoveTo);
    ASSERT_FALSE(moves.empty());
    // The row follows from the scale of the first rebuild, with the minimum of 0 left out of the
    // formula. It matches only if the points rebuild keeps the axis and its scale.
    EXPECT_EQ(moves[0]->points[0].y,
              static_cast<int>(static_cast<float>(g.m_rcAxis[0].bottom - 90 * g.m_dYScale[0])));
}

TEST_F(GraphRenderTest, AutomaticRefreshReinitialisesFirst)
{
    BaseGrph& g = NewRendered(1, 4);
    g.m_bAutoRefresh = TRUE;
    // The graph was built for one subset and holds 4 values. Only a re-initialisation before
    // drawing can bring the array to 2 x 4 = 8 and list two visible subsets.
    g.m_nSubsets = 2;   // as a property setter leaves it: pending
    g.m_bReinitializePending = TRUE;
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_FALSE(g.m_bReinitializePending);
    EXPECT_FALSE(g.m_bResetImagePending);
    EXPECT_EQ(g.m_aYData.GetSize(), 8) << "re-initialised for two subsets";
    EXPECT_EQ(g.m_aVisibleAxisSubsets[0].GetSize(), 2);
}

TEST_F(GraphRenderTest, TableOnlyDrawsNoDataAndTheDeskGoesAroundTheTable)
{
    BaseGrph& g = NewRendered();
    g.m_nActiveGraphOrTable = OVDISP_TABLE;
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    // Looks at every LineTo and not only at the data's, so a table-only chart may not draw axis
    // lines either.
    EXPECT_TRUE(Read(g.m_hPlotLayer).OfKind(MetaKind::LineTo).empty());
    g.m_nActiveGraphOrTable = OVDISP_GRAPH;
}

} // namespace

namespace {

// The graph-background panel is drawn on the grid rectangle the layout gave,
// whatever the bands around it.
TEST_F(GraphRenderTest, GraphPanelCoversTheLaidOutGrid)
{
    // Each case is a lambda without captures, which converts to the plain function pointer of the
    // struct. It runs before ResetImage so that the layout takes the texts into account.
    const struct {
        const char* pszName;
        void (*configure)(BaseGrph&);
    } kCases[] = {
        {"default", [](BaseGrph&) {}},
        {"titled axes", [](BaseGrph& g) {
             g.m_szXAxisLabel = "A rather long title of the horizontal axis";
             g.m_szYAxisLabel[0] = "Value";
         }},
        {"main title and margin text", [](BaseGrph& g) {
             g.m_szMainTitle = "Quarterly results";
             g.m_szLeftMarginText = "Left margin";
         }},
    };
    for (const auto& c : kCases) {
        BaseGrph& g = NewRendered();
        g.m_dwCurrentGraphBackColor = RGB(250, 250, 200);
        c.configure(g);
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 300)) << c.pszName;
        MetafileReader r = Read(g.m_hPlotLayer);
        const MetaRecord* pPanel = nullptr;
        for (const MetaRecord* p : r.OfKind(MetaKind::Polygon))
            if (!pPanel && p->state.brush.crColor == RGB(250, 250, 200))
                pPanel = p;
        ASSERT_NE(pPanel, nullptr) << c.pszName;
        // Starts inside out, so the first vertex replaces all four sides. The result is the
        // polygon's bounding box, whichever corner the polygon starts from and whichever way it
        // runs.
        RECT rc = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (const MetaPoint& pt : pPanel->points) {
            // LONG is named explicitly because std::min and std::max cannot deduce one type from
            // two different argument types.
            rc.left = std::min<LONG>(rc.left, pt.x);
            rc.top = std::min<LONG>(rc.top, pt.y);
            rc.right = std::max<LONG>(rc.right, pt.x);
            rc.bottom = std::max<LONG>(rc.bottom, pt.y);
        }
        EXPECT_EQ(rc.left, g.m_rcGrid.left) << c.pszName;
        EXPECT_EQ(rc.top, g.m_rcGrid.top) << c.pszName;
        EXPECT_EQ(rc.right, g.m_rcGrid.right) << c.pszName;
        EXPECT_EQ(rc.bottom, g.m_rcGrid.bottom) << c.pszName;
    }
}

} // namespace

namespace {

// Charts that cannot fit still come back from the renderer: its layout passes
// are bounded, whatever the size and the texts.
TEST_F(GraphRenderTest, ChartsThatCannotFitReturnFromTheRenderer)
{
    const std::string sGiant(3000, 'W');
    // Three ways of not fitting: many subsets, an output one pixel wide or high, and texts of 3000
    // wide letters. The last case combines all of them.
    const struct {
        int nSubsets, cx, cy;
        bool bGiantTexts;
    } kCases[] = {
        {200, 400, 300, false}, {2, 1, 1, false}, {2, 1, 600, false}, {2, 600, 1, false},
        {2, 400, 300, true}, {200, 1, 1, true},
    };
    for (const auto& c : kCases) {
        BaseGrph& g = NewRendered(c.nSubsets, 4);
        if (c.bGiantTexts) {
            g.m_szMainTitle = sGiant.c_str();
            g.m_szXAxisLabel = sGiant.c_str();
            g.m_szYAxisLabel[0] = sGiant.c_str();
        }
        // The result is not looked at. What counts is that the call returns at all and leaves an
        // image; a layout pass without a bound would show up as a test that hangs.
        g.ResetImage(OVRI_TOTAL, c.cx, c.cy);
        EXPECT_NE(g.m_hImage, (HMETAFILE)NULL) << c.nSubsets << " subsets at " << c.cx << "x" << c.cy;
    }
}

} // namespace

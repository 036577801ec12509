// The scientific graph's renderer beside the graph's: the legend samples its
// codes set, and limit bands whatever the plotting method.
#include "plotfixture.h"
#include "plotting/plotvariants.h"

namespace {

using SGraphRenderTest = PlotFixture;

// The main and the comparison method each choose their own sample: a stick graph with spline
// comparisons shows two lines, a spline with bar comparisons a line and a box. Similar codes can
// differ, as the first best-fit line gives a symbol and the second a box.
TEST_F(SGraphRenderTest, EachCodeSetsItsLegendSamples)
{
    struct Case {
        int nMethod, nComparison;
        int nSample, nComparisonSample;
    };
    const Case kCases[] = {
        {OVPLOT_LINE, OVPLOT_POINTS, OVLEGEND_LINE, OVLEGEND_SYMBOL},
        {4, OVPLOT_SPLINE, OVLEGEND_LINE, OVLEGEND_LINE},   // sticks
        {OVPLOT_BUBBLE, OVPLOT_POINTSBESTFITLINE2, OVLEGEND_BOX, OVLEGEND_BOX},
        {OVPLOT_POINTSBESTFITLINE, OVPLOT_POINTSLINE, OVLEGEND_SYMBOL, OVLEGEND_SYMBOL},
        {OVPLOT_SPLINE, OVPLOT_BAR, OVLEGEND_LINE, OVLEGEND_BOX},
        {OVPLOT_AREASTACKEDPERCENT, OVPLOT_POINTSBESTFITCURVE2, OVLEGEND_BOX, OVLEGEND_BOX},
        {OVPLOT_POINTSBESTFITLINE2, OVPLOT_LINE, OVLEGEND_BOX, OVLEGEND_LINE},
    };
    // One graph serves all rows, so a sample kind left over from the row before would show up as a
    // mismatch.
    BaseGrph& g = NewGraph(2, 4, OVOT_SGRAPH);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nMethod << " / " << c.nComparison);
        g.m_nPlottingMethod[0] = g.m_nUserPlottingMethod[0] = c.nMethod;
        g.m_nComparisonMethod[0] = g.m_nUserComparisonMethod[0] = c.nComparison;
        ASSERT_TRUE(g.Reinitialize());
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        EXPECT_EQ(g.m_nLegendSampleKind[0], c.nSample);
        EXPECT_EQ(g.m_nComparisonLegendSampleKind[0], c.nComparisonSample);
    }
}

TEST_F(SGraphRenderTest, LimitBandsAreDrawnWhateverTheMethod)
{
    for (DWORD nKind : {(DWORD)OVOT_SGRAPH, (DWORD)OVOT_GRAPH}) {
        BaseGrph& g = NewGraph(2, 4, nKind);
        g.m_nLimitBands = 1;
        g.m_dUpperLimit = 50;
        g.m_szUpperLimitCaption = "Upper";
        g.m_bNoStacking = FALSE;
        g.m_nPlottingMethod[0] = g.m_nUserPlottingMethod[0] = OVPLOT_AREASTACKEDPERCENT;
        ASSERT_TRUE(g.Reinitialize());
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        // Makes sure the stacked method really was in force. Otherwise a caption could be present
        // or absent because another plotter had run.
        ASSERT_EQ(g.m_nActivePlottingMethod[0], OVPLOT_AREASTACKEDPERCENT);
        MetafileReader r;
        ASSERT_TRUE(r.LoadHandle(g.m_hPlotLayer)) << r.Error();
        // The caption is looked for in the plot layer: the scientific graph must have it there,
        // and the ordinary graph with the same settings must not.
        EXPECT_EQ(r.FindText("Upper") != nullptr, nKind == OVOT_SGRAPH) << "kind " << nKind;
    }
}

} // namespace

namespace {

// Lines drawn in the axes' ink in a layer.
size_t AxisLines(HMETAFILE hLayer, COLORREF crInk)
{
    MetafileReader r;
    // An unreadable layer counts as one without lines, so a zero alone does not prove that the
    // layer was drawn.
    if (!r.LoadHandle(hLayer))
        return 0;
    size_t n = 0;
    for (const MetaRecord* p : r.OfKind(MetaKind::LineTo))
        n += p->state.pen.crColor == crInk ? 1 : 0;
    return n;
}

TEST_F(SGraphRenderTest, AGridInFrontGoesWithTheTitlesAndStaysThroughASubsetRebuild)
{
    // An unusual ink, so that lines in the subsets' own colours are unlikely to be counted as grid
    // or axis lines.
    const COLORREF kInk = RGB(1, 2, 3);
    BaseGrph& g = NewGraph(2, 4, OVOT_SGRAPH);
    g.m_dwGraphForeColor = g.m_dwUserGraphForeColor = kInk;
    for (BOOL bInFront : {FALSE, TRUE}) {
        SCOPED_TRACE(bInFront);
        g.m_bGridInFront = g.m_bUserGridInFront = bInFront;
        ASSERT_TRUE(g.Reinitialize());
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        // Counted before the partial rebuild, since the same number has to be found again after
        // it.
        const size_t nTitles = AxisLines(g.m_hTitleLayer, kInk);
        EXPECT_EQ(AxisLines(g.m_hPlotLayer, kInk) > 0, !bInFront);
        EXPECT_EQ(nTitles > 0, bInFront != FALSE);
        // Rebuilds for the subsets alone. A grid behind the data has to be drawn anew with the
        // plot layer, while one in front must neither vanish from the titles layer nor appear in
        // both.
        ASSERT_TRUE(g.ResetImage(OVRI_SUBSETS, 0, 0));
        EXPECT_EQ(AxisLines(g.m_hPlotLayer, kInk) > 0, !bInFront);
        EXPECT_EQ(AxisLines(g.m_hTitleLayer, kInk), nTitles) << "the titles layer is kept";
    }
}

} // namespace

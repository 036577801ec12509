// The graph's stacked-area plotter: band edges for two and three subsets,
// percent stacking to the full height, point totals of 0 or out of date,
// null values and subsets, comparison subsets, the shadow of the top band,
// dots and symbols.
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "engine/plotmethods.h"

namespace {

using Points = std::vector<MetaPoint>;

class StackedAreaTest : public PlotFixture {
protected:
    // values[s][p] stacked on the known geometry.
    Graph& Stack(const std::vector<std::vector<float>>& values, int nMethod = OVPLOT_AREASTACKED)
    {
        // Needs at least one subset, and each row must be as long as the first, because its length
        // sets the number of points for all of them.
        const int nSubsets = static_cast<int>(values.size());
        const int nPoints = static_cast<int>(values[0].size());
        BaseGrph& g = NewGraph(nSubsets, nPoints);
        for (int s = 0; s < nSubsets; ++s)
            for (int p = 0; p < nPoints; ++p)
                g.m_aYData.SetAt(s * nPoints + p, values[s][p]);
        g.m_bNoStacking = FALSE;
        g.m_nPlottingMethod[0] = nMethod;
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // reference; the exception fails the test instead.
        if (!g.Reinitialize())
            throw std::runtime_error("re-initialisation refused the data");
        // Comes after the re-initialisation, so that the expected coordinates rest on this
        // geometry and not on one worked out from the data.
        SetGeometry(g);
        g.m_bActiveDataShadows = FALSE;
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_bDataHotSpots = TRUE;
        g.m_aHotSpots.RemoveAll();
        g.m_nNextColorIndex = 0;
        return dynamic_cast<Graph&>(g);
    }
    static MetafileReader PlotStack(Graph& g, int nPercent = 0)
    {
        return Record(g, [&] { g.PlotStackedArea(nPercent); });
    }
    // The upper edge of each band in drawing order, without the base points.
    static std::vector<Points> Edges(const MetafileReader& r)
    {
        std::vector<Points> edges;
        // The first and last points of each polygon are the ones on the base, so what remains is
        // the edge alone, one point for each value that was not null.
        for (const MetaRecord* p : r.OfKind(MetaKind::Polygon))
            edges.push_back(Points(p->points.begin() + 1, p->points.end() - 1));
        return edges;
    }
};

// Each polygon reaches from its edge down to the base, so the highest has to be drawn first and
// the lower ones paint over it. At the first point the totals are 10, 10 + 20 = 30 and 30 + 30 =
// 60.
TEST_F(StackedAreaTest, BandsLieOnTheRunningTotalsTopBandFirst)
{
    Graph& g = Stack({{10, 5}, {20, 5}, {30, 5}});
    MetafileReader r = PlotStack(g);
    EXPECT_EQ(Edges(r), (std::vector<Points>{{MP(1000, PY(60)), MP(2000, PY(15))},
                                             {MP(1000, PY(30)), MP(2000, PY(10))},
                                             {MP(1000, PY(10)), MP(2000, PY(5))}}));
    const auto polygons = r.OfKind(MetaKind::Polygon);
    EXPECT_EQ(polygons[0]->points.front(), MP(1000, 4000));
    EXPECT_EQ(polygons[0]->points.back(), MP(2000, 4000));
    EXPECT_EQ(polygons[2]->state.brush.crColor, g.m_aSubsetColors.GetAt(0));
    EXPECT_EQ(polygons[2]->state.pen.crColor, g.m_aSubsetColors.GetAt(0));
    EXPECT_EQ(r.OpenObjects(), StockObjects(g)) << "every pen and brush is deleted";

    Graph& two = Stack({{10, 40}, {20, 30}});
    EXPECT_EQ(Edges(PlotStack(two)), (std::vector<Points>{{MP(1000, PY(30)), MP(2000, PY(70))},
                                                          {MP(1000, PY(10)), MP(2000, PY(40))}}));
}

// The first point totals 1 + 1 + 2 = 4, which puts the edges at 25, 50 and 100 percent. The second
// totals 3 + 1 + 4 = 8, and its lowest edge is 3 / 8 = 37.5 percent.
TEST_F(StackedAreaTest, PercentStackingReachesTheFullHeight)
{
    Graph& g = Stack({{1, 3}, {1, 1}, {2, 4}}, OVPLOT_AREASTACKEDPERCENT);
    MetafileReader r = PlotStack(g, 1);
    EXPECT_EQ(Edges(r), (std::vector<Points>{{MP(1000, PY(100)), MP(2000, PY(100))},
                                             {MP(1000, PY(50)), MP(2000, PY(50))},
                                             {MP(1000, PY(25)), MP(2000, PY(37.5))}}));
    // Only 1 selects percentages.
    EXPECT_EQ(Edges(PlotStack(g, 2)).at(0).at(0), MP(1000, PY(4)));
    // A point total of 0, or totals that no longer cover every point, put
    // every edge of the point on the value-0 level.
    g.m_pdPointTotals[1] = 0;
    EXPECT_EQ(Edges(PlotStack(g, 1)).at(0).at(1), MP(2000, 4000));
    // The count now covers one point of two. The first point's own total is still good, yet its
    // edge drops as well: the totals are used for all points or for none.
    g.m_nPointTotals = 1;
    EXPECT_EQ(Edges(PlotStack(g, 1)).at(0).at(0), MP(1000, 4000));
}

TEST_F(StackedAreaTest, NullsAddNothingAndASubsetOfNullsDrawsNothing)
{
    // 0 is the null value.
    Graph& g = Stack({{10, 10, 10}, {20, 0, 20}, {30, 30, 30}});
    MetafileReader r = PlotStack(g);
    // The middle band leaves out its null point and runs straight from the first to the third. The
    // band above keeps that point, at 10 + 30 = 40.
    EXPECT_EQ(Edges(r), (std::vector<Points>{{MP(1000, PY(60)), MP(2000, PY(40)), MP(3000, PY(60))},
                                             {MP(1000, PY(30)), MP(3000, PY(30))},
                                             {MP(1000, PY(10)), MP(2000, PY(10)), MP(3000, PY(10))}}));
    Graph& h = Stack({{10, 10}, {0, 0}, {30, 30}});
    r = PlotStack(h);
    const auto polygons = r.OfKind(MetaKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0]->state.brush.crColor, h.m_aSubsetColors.GetAt(2)) << "its colour is kept";
    EXPECT_EQ(Edges(r)[0], (Points{MP(1000, PY(40)), MP(2000, PY(40))}));
}

TEST_F(StackedAreaTest, TheStackStartsAtZeroAndBandsCloseOnTheGridBottom)
{
    Graph& g = Stack({{10}, {20}});
    // Zero now lies 20 above the grid bottom, so the value 10 appears where 30 stood before. The
    // band still closes at 4000, below the zero level.
    g.m_dMinY[0] = -20;
    MetafileReader r = PlotStack(g);
    const auto polygons = r.OfKind(MetaKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[1]->points, (Points{MP(1000, 4000), MP(1000, PY(30)), MP(1000, 4000)}));
}

TEST_F(StackedAreaTest, ComparisonSubsetsStayOutButTakeTheirColour)
{
    Graph& g = Stack({{10}, {20}, {30}});
    g.m_nActiveViewingStyle = OVVIEW_MONOCHROME;
    SetList(g.m_aComparisonSubsets[0], {1});
    g.m_nNextColorIndex = 0;
    // The three colours are drawn off the counter to learn the order, and the counter is then set
    // back so that the plotter starts with the same one. The excluded subset uses up the second
    // colour, which leaves the last subset with the third.
    const COLORREF crFirst = g.NextSubsetColor();
    g.NextSubsetColor();
    const COLORREF crThird = g.NextSubsetColor();
    g.m_nNextColorIndex = 0;
    MetafileReader r = PlotStack(g);
    const auto polygons = r.OfKind(MetaKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0]->points[1], MP(1000, PY(40)));
    EXPECT_EQ(polygons[0]->state.brush.crColor, crThird);
    EXPECT_EQ(polygons[1]->state.brush.crColor, crFirst);
    EXPECT_EQ(polygons[1]->state.pen.crColor, g.m_dwCurrentGraphBackColor) << "monochrome outline";
}

TEST_F(StackedAreaTest, OnlyTheTopBandCastsAShadow)
{
    Graph& g = Stack({{10, 20}, {20, 20}});
    g.m_bActiveDataShadows = TRUE;
    MetafileReader r = PlotStack(g);   // offset (25, 25)
    const auto polygons = r.OfKind(MetaKind::Polygon);
    // One shadow and two bands, the shadow first so that the bands cover it. Its edge moves right
    // and down by 25, but its base points move just to the right and stay on the grid bottom.
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[0]->points,
              (Points{MP(1025, 4000), MP(1025, PY(30) + 25), MP(2025, PY(40) + 25), MP(2025, 4000)}));
    EXPECT_EQ(polygons[0]->state.brush.crColor, (COLORREF)0);
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
    // A comparison subset as the last entry: no shadow at all.
    SetList(g.m_aComparisonSubsets[0], {1});
    // The one polygon left is the band of subset 0. It is now the highest band drawn but still
    // casts no shadow, because the shadow belongs to the last entry of the list.
    EXPECT_EQ(PlotStack(g).OfKind(MetaKind::Polygon).size(), 1u);
}

TEST_F(StackedAreaTest, DotsAndSymbolsFollowTheBands)
{
    Graph& g = Stack({{10, 50, 20, 60, 30}, {5, 6, 7, 8, 9}});
    g.m_bActiveMarkDataPoints = TRUE;
    MetafileReader r = PlotStack(g);
    const auto dots = r.OfKind(MetaKind::Ellipse);
    // Five points in each of two bands. The first dot belongs to the top band, whose first total
    // is 10 + 5 = 15, and has a half size of 14.
    ASSERT_EQ(dots.size(), 10u);
    EXPECT_EQ(dots[0]->points[0], MP(1000 - 14, PY(15) - 14));
    EXPECT_EQ(dots[0]->state.pen.crColor, g.m_aSubsetColors.GetAt(1));
    g.m_bActiveMarkDataPoints = FALSE;
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDSQUARE, OVMARK_FILLEDSQUARE});
    g.m_nTextWidth = 40;
    r = PlotStack(g);
    EXPECT_TRUE(r.OfKind(MetaKind::LineTo).empty()) << "symbols only, no edge line";
    const auto squares = r.OfKind(MetaKind::Rectangle);
    ASSERT_FALSE(squares.empty());
    // Halfway along the top band's first segment, two half heights below,
    // and a text width to the right beside a steep rise.
    EXPECT_EQ(squares[0]->points[0], MP(1500 + 40 - 22, (PY(15) + PY(56)) / 2 + 44 - 22));
    EXPECT_EQ(r.OpenObjects(), StockObjects(g));
}

} // namespace

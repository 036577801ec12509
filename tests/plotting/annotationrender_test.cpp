// The annotations in the graph's drawing order: the group of axis and graph
// annotations behind or in front of the data, the line annotations over the
// desk, the show switches, histogram mode and the order of the hot spots.
#include <climits>
#include "plotfixture.h"

namespace {

// The order test takes every MoveTo or LineTo whose pen is not this colour for data. The ink must
// therefore differ from the colours of the data lines, and the annotation lines must be drawn in
// it.
const COLORREF kAxisInk = RGB(1, 2, 3);
// A colour of its own for the desk, so that a polygon filled with it can be recognised as the desk
// among the plot's other polygons.
const COLORREF kDesk = RGB(0, 0, 120);

// Builds a graph with one annotation of each of the five families, draws the complete image and
// reads the plot layer back. Order is judged by record index, presence by looking for the
// two-letter texts.
class AnnotationRenderTest : public PlotFixture {
protected:
    BaseGrph& Annotated(DWORD nKind = OVOT_GRAPH)
    {
        BaseGrph& g = NewGraph(1, 4, nKind);
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_dwCurrentGraphForeColor = kAxisInk;
        g.m_dwCurrentDeskBackColor = kDesk;
        g.m_aXAxisAnnotationValues.Add(2.5);
        g.m_aXAxisAnnotationTexts.Add("Xa");
        g.m_aYAxisAnnotationValues.Add(50);
        g.m_aYAxisAnnotationTexts.Add("Ya");
        g.m_aGraphAnnotationX.Add(2.5);
        g.m_aGraphAnnotationY.Add(50);
        // A text-only type, so the graph annotation adds no marker that could be mistaken for part
        // of the plot.
        g.m_aGraphAnnotationTypes.Add(OVANNOT_TEXT);
        g.m_aGraphAnnotationTexts.Add("Ga");
        g.m_aHorzLineAnnotationValues.Add(50);
        g.m_aHorzLineAnnotationTexts.Add("Ha");
        g.m_aVertLineAnnotationValues.Add(2.5);
        g.m_aVertLineAnnotationTexts.Add("Va");
        // This one switch shows all five families. The narrower switches matter once it is off, as
        // the case table below shows.
        g.m_bActiveShowAnnotations = TRUE;
        return g;
    }
    static MetafileReader Plot(BaseGrph& g)
    {
        // These are EXPECT checks because a fatal assertion cannot be used in a function that
        // returns a value. After a failure the test goes on with whatever the reader holds.
        EXPECT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(g.m_hPlotLayer)) << r.Error();
        return r;
    }
    static size_t IndexOf(const MetafileReader& r, const char* szText)
    {
        const MetaRecord* p = r.FindText(szText);
        // SIZE_MAX lies behind every real record, so a missing text fails the less-than checks.
        return p ? p->nIndex : SIZE_MAX;
    }
    static std::string Shown(const MetafileReader& r)
    {
        std::string s;
        // The texts are looked up in this fixed order, so the result tells which of them are
        // present and nothing about their drawing order.
        for (const char* t : {"Xa", "Ya", "Ga", "Ha", "Va"})
            if (r.FindText(t))
                s += t;
        return s;
    }
};

TEST_F(AnnotationRenderTest, TheGroupLiesBehindOrInFrontOfTheDataAndTheLinesOverTheDesk)
{
    for (bool bInFront : {false, true}) {
        SCOPED_TRACE(bInFront);
        BaseGrph& g = Annotated();
        g.m_bAnnotationsInFront = bInFront;
        const MetafileReader r = Plot(g);
        // The first-record marks start at SIZE_MAX so that std::min works and the assertions below
        // can tell that nothing was found.
        size_t nFirstData = SIZE_MAX, nLastData = 0, nDesk = SIZE_MAX;
        for (const MetaRecord& rec : r.Records()) {
            const bool bLine = rec.kind == MetaKind::MoveTo || rec.kind == MetaKind::LineTo;
            if (bLine && rec.state.pen.crColor != kAxisInk) {
                nFirstData = std::min(nFirstData, rec.nIndex);
                nLastData = rec.nIndex;
            }
            if (rec.kind == MetaKind::Polygon && rec.state.brush.crColor == kDesk && nDesk == SIZE_MAX)
                nDesk = rec.nIndex;
        }
        ASSERT_NE(nFirstData, SIZE_MAX);
        ASSERT_NE(nDesk, SIZE_MAX);
        const size_t x = IndexOf(r, "Xa"), y = IndexOf(r, "Ya"), ga = IndexOf(r, "Ga");
        EXPECT_LT(x, y);
        EXPECT_LT(y, ga);
        // With X before Y before graph annotation already checked, testing the outer two against
        // the bounds places the whole group.
        if (bInFront) {
            EXPECT_GT(x, nLastData);
            EXPECT_LT(ga, nDesk);
        } else {
            EXPECT_LT(ga, nFirstData);
        }
        EXPECT_GT(IndexOf(r, "Ha"), nDesk);
        EXPECT_GT(IndexOf(r, "Va"), IndexOf(r, "Ha"));
        // No pen, brush or font of the annotations may stay open beyond the expected stock
        // objects.
        EXPECT_EQ(r.OpenObjects(), StockObjects(g));
    }
}

TEST_F(AnnotationRenderTest, ShowSwitchesAndHistogramModeDecideWhatIsDrawn)
{
    struct Case {
        const char* szName;
        void (*set)(BaseGrph&);
        const char* szShown;
    };
    const Case cases[] = {
        {"shown", [](BaseGrph&) {}, "XaYaGaHaVa"},
        {"not shown", [](BaseGrph& g) { g.m_bActiveShowAnnotations = FALSE; }, ""},
        {"graph ones alone",
         [](BaseGrph& g) {
             g.m_bActiveShowAnnotations = FALSE;
             g.m_bShowGraphAnnotations = TRUE;
         },
         "Ga"},
        {"line ones alone",
         [](BaseGrph& g) {
             g.m_bActiveShowAnnotations = FALSE;
             g.m_bShowHorzLineAnnotations = TRUE;
             g.m_bShowVertLineAnnotations = TRUE;
         },
         "HaVa"},
        {"axis ones without texts", [](BaseGrph& g) {
             g.m_aXAxisAnnotationTexts.RemoveAll();
             g.m_aYAxisAnnotationTexts.RemoveAll();
         },
         "GaHaVa"},
        {"histogram", [](BaseGrph& g) { g.m_nActivePlottingMethod[0] = OVPLOT_HISTOGRAM; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // A new graph for each case, since the setters change switches and lists that would
        // otherwise carry over.
        BaseGrph& g = Annotated();
        c.set(g);
        EXPECT_EQ(Shown(Plot(g)), c.szShown);
    }
}

TEST_F(AnnotationRenderTest, TheScientificGraphDrawsEveryFamilyAtItsOwnXValues)
{
    BaseGrph& g = Annotated(OVOT_SGRAPH);
    SetList(g.m_aScrollPoints, {1, 2, 3});
    g.m_paPointsToGraph = &g.m_aScrollPoints;
    const MetafileReader r = Plot(g);
    // The value passes through float and is then truncated, because the coordinate is compared for
    // equality below and a rounded double could be one unit off.
    EXPECT_EQ(Shown(r), "XaYaGaHaVa");
    // No point window moves its X values: the vertical line stands at X 2.5.
    const int x = static_cast<int>(static_cast<float>(g.m_rcGrid.left + g.m_dXScale * (2.5 - g.m_dMinX)));
    bool bAtValue = false;
    for (const MetaRecord* p : r.OfKind(MetaKind::LineTo))
        bAtValue = bAtValue || (p->points[0].x == x && p->points[0].y == g.m_rcGrid.bottom);
    EXPECT_TRUE(bAtValue);
}

TEST_F(AnnotationRenderTest, AnnotationHotSpotsComeAfterTheGraphArea)
{
    BaseGrph& g = Annotated();
    g.m_bGraphHotSpot = TRUE;
    g.m_bGraphAnnotationHotSpots = TRUE;
    g.m_bXAxisAnnotationHotSpots = TRUE;
    g.m_bYAxisAnnotationHotSpots = TRUE;
    g.m_bHorzLineAnnotationHotSpots = TRUE;
    g.m_bVertLineAnnotationHotSpots = TRUE;
    // The returned reader is not needed: the hot spots are collected in the graph while it draws.
    Plot(g);
    std::vector<int> types;
    // Data point spots are left out, so the expected list does not depend on the number of points.
    for (int i = 0; i < g.m_aHotSpots.GetSize(); ++i)
        if (g.m_aHotSpots.GetAt(i).nType != OVSPOT_DATAPOINT)
            types.push_back(g.m_aHotSpots.GetAt(i).nType);
    EXPECT_EQ(types, (std::vector<int>{OVSPOT_GRAPH, OVSPOT_XAXISANNOTATION, OVSPOT_YAXISANNOTATION, OVSPOT_ANNOTATION,
                                       OVSPOT_HORZLINEANNOTATION, OVSPOT_VERTLINEANNOTATION}));
}

} // namespace

// GDI objects and memory refused at every step inside the area, stacked-area
// and high-low plotters: the failure leaves as the class library's exception,
// and no pen, brush, font or block the plotter made stays behind.
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "engine/plotmethods.h"
#include "classlib/exceptions.h"
#include "classlib/gdicount.h"

namespace {

enum Refusal { REFUSE_GDI, REFUSE_MEMORY };

// Blocks held now, temporary wrappers of the class library set aside.
LONG HeldBlocks()
{
    CGdiObject::DeleteTempMap();
    CDC::DeleteTempMap();
    return OvLiveBlocks();
}

// Sets the refusal; gives what was pending of the one before (-1: it happened).
long Refuse(Refusal what, long n)
{
    return what == REFUSE_GDI ? OvGdiRefuseCreationAfter(n) : OvRefuseAllocationAfter(n);
}

class PlotFailureTest : public PlotFixture {
protected:
    // Plots with the n-th creation or allocation refused, for n = 0, 1, ...
    // until the plot ends before reaching the refusal; returns the refusals
    // that raised an exception (others are absorbed, as a standard colour's
    // pen that cannot be made).
    template <class Fn> int RefuseEachStep(BaseGrph& g, Refusal what, Fn plot)
    {
        const int nStock = StockObjects(g);
        const long nObjects = OvGdiLiveTotal();
        int nMet = 0;
        for (long n = 0; n < 100000; ++n) {
            bool bThrown = false, bReached = false;
            LONG nBlocks = 0, nBlocksAfter = 0;
            MetafileReader r = Record(g, [&] {
                g.m_aHotSpots.RemoveAll();
                g.ResetLabelRects();
                nBlocks = HeldBlocks();
                Refuse(what, n);
                try {
                    plot();
                } catch (const CException&) {
                    bThrown = true;
                }
                bReached = Refuse(what, -1) < 0;
                g.m_aHotSpots.RemoveAll();
                g.ResetLabelRects();
                nBlocksAfter = HeldBlocks();
            });
            EXPECT_EQ(OvGdiLiveTotal(), nObjects) << "refused at " << n;
            EXPECT_EQ(r.OpenObjects(), nStock) << "refused at " << n;
            EXPECT_EQ(nBlocksAfter, nBlocks) << "refused at " << n;
            if (!bReached || HasFailure())
                break;
            nMet += bThrown ? 1 : 0;
        }
        return nMet;
    }
};

TEST_F(PlotFailureTest, TheAreaPlotterLeavesNothingBehindAtAnyRefusal)
{
    BaseGrph& g = NewGraph(3, 5, OVOT_SGRAPH);
    SetGeometry(g);
    g.m_bActiveDataShadows = TRUE;
    g.m_bActiveMarkDataPoints = TRUE;
    g.m_bDataHotSpots = TRUE;
    g.m_bActiveIncludeDataLabels = TRUE;
    g.m_nDataLabelSource = OVDATALABEL_VALUES;
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDDIAMOND, OVMARK_PLUS, OVMARK_FILLEDCIRCLE});
    for (Refusal what : {REFUSE_GDI, REFUSE_MEMORY})
        EXPECT_GT(RefuseEachStep(g, what, [&] { g.PlotArea(0); }), 10) << what;
}

TEST_F(PlotFailureTest, TheStackedAreaPlotterLeavesNothingBehindAtAnyRefusal)
{
    BaseGrph& b = NewGraph(3, 5);
    b.m_bNoStacking = FALSE;
    b.m_nPlottingMethod[0] = OVPLOT_AREASTACKEDPERCENT;
    ASSERT_TRUE(b.Reinitialize());
    Graph& g = dynamic_cast<Graph&>(b);
    SetGeometry(g);
    g.m_bActiveDataShadows = TRUE;
    g.m_bActiveMarkDataPoints = TRUE;
    g.m_bDataHotSpots = TRUE;
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    // The arrays grow geometrically: fewer allocations than objects to refuse.
    for (Refusal what : {REFUSE_GDI, REFUSE_MEMORY})
        EXPECT_GT(RefuseEachStep(g, what, [&] { g.PlotStackedArea(1); }), what == REFUSE_GDI ? 10 : 5)
            << what;
}

TEST_F(PlotFailureTest, TheHighLowPlotterLeavesNothingBehindAtAnyRefusal)
{
    BaseGrph& g = NewGraph(4, 5);
    SetGeometry(g);
    g.m_dMinX = 0;
    g.m_nHighLowStyle[0] = 5;
    g.m_bActiveDataShadows = TRUE;
    g.m_bDataHotSpots = TRUE;
    for (COLORREF cr : {0x0000FFu, 0x00FF00u, 0x123456u})
        g.m_aPointColors.Add(cr);
    // Seven objects of the call raise when refused; the standard sets absorb it.
    EXPECT_EQ(RefuseEachStep(g, REFUSE_GDI, [&] { g.PlotHighLow(0); }), 7);
    EXPECT_GT(RefuseEachStep(g, REFUSE_MEMORY, [&] { g.PlotHighLow(0); }), 3);
}

// Through the renderers of the graph and the scientific graph: a refusal
// anywhere in a rebuild with area plotting gives no image and leaves no pen,
// brush or font.
TEST_F(PlotFailureTest, ARefusedRebuildOfAnAreaGraphDropsTheImageAndLeavesNoObject)
{
    for (DWORD nKind : {(DWORD)OVOT_GRAPH, (DWORD)OVOT_SGRAPH}) {
        SCOPED_TRACE(nKind);
        BaseGrph& g = NewGraph(3, 5, nKind);
        g.m_nPlottingMethod[0] = OVPLOT_AREA;
        g.m_bActiveDataShadows = TRUE;
        g.m_bActiveMarkDataPoints = TRUE;
        ASSERT_TRUE(g.Reinitialize());
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        auto drawingObjects = [] {
            return OvGdiLiveCount(OVGDI_PEN) + OvGdiLiveCount(OVGDI_BRUSH) + OvGdiLiveCount(OVGDI_FONT);
        };
        const long nObjects = drawingObjects();
        int nFailed = 0;
        for (long n = 0; n < 100000; ++n) {
            OvGdiRefuseCreationAfter(n);
            const BOOL bDrawn = g.ResetImage(OVRI_TOTAL, 400, 400);
            const bool bReached = OvGdiRefuseCreationAfter(-1) < 0;
            EXPECT_EQ(drawingObjects(), nObjects) << "refused at " << n;
            if (!bReached || HasFailure())
                break;
            if (bDrawn)
                continue;   // a refusal the rebuild absorbs
            EXPECT_EQ(g.m_hPlotLayer, (HMETAFILE)NULL);
            ++nFailed;
            ASSERT_TRUE(g.Reinitialize());   // the failure left the data marked invalid
        }
        EXPECT_GT(nFailed, 10);
    }
}

} // namespace

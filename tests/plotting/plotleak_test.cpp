// Rebuilding the image over and over through every bar, point, area and
// high-low method leaves no GDI object behind.
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "engine/plotcodes.h"
#include "engine/plotmethods.h"
#include "classlib/gdicount.h"

namespace {

// Rebuilds two graphs through a table of plotting methods and compares the number of live GDI
// objects before and after. A first round runs each method once, so objects that a graph keeps
// from one rebuild to the next are already in the baseline. The thousand rebuilds that follow must
// then end on the same count.
class PlotLeakTest : public PlotFixture {};

TEST_F(PlotLeakTest, AThousandRebuildsThroughEachPlotterLeaveNoGdiObject)
{
    BaseGrph& many = NewGraph(3, 6);
    BaseGrph& one = NewGraph(1, 6);   // histogram bars need one subset shown
    for (BaseGrph* p : {&many, &one}) {
        p->m_bNoStacking = FALSE;
        p->m_bActiveDataShadows = TRUE;
        p->m_bDataHotSpots = TRUE;
        SetList(p->m_aSubsetPointTypes, {OVMARK_FILLEDCIRCLE, OVMARK_CROSS, OVMARK_FILLEDDIAMOND});
        p->m_nHighLowStyle[0] = 5;
    }
    const int aMethods[] = {
        OVPLOT_BAR, OVPLOT_BARSTACKED, OVPLOT_BARSTACKEDPERCENT, OVPLOT_HORIZONTALBAR, OVPLOT_HISTOGRAM,
        OVPLOT_POINTS, OVPLOT_POINTSBESTFITLINE, OVPLOT_POINTSBESTFITLINE2, OVPLOT_POINTSBESTFITCURVE,
        OVPLOT_POINTSBESTFITCURVE2, OVPLOT_POINTSSPLINE, OVPLOT_SPLINE, OVPLOT_POINTSLINE,
        OVPLOT_AREA, OVPLOT_AREASTACKED, OVPLOT_AREASTACKEDPERCENT, OVPLOT_HIGHLOW,
    };
    const int nMethods = static_cast<int>(sizeof aMethods / sizeof aMethods[0]);
    // Per-point colours, Monochrome + Symbols and Mark Data Points in turn.
    auto rebuild = [&](int i) {
        BaseGrph& g = aMethods[i % nMethods] == OVPLOT_HISTOGRAM ? one : many;
        g.m_nPlottingMethod[0] = aMethods[i % nMethods];
        g.m_aPointColors.RemoveAll();
        // The round, i / nMethods, picks the settings. With 17 methods, i = 20 is the horizontal
        // bar in round 1: point colours and marks on, colour style. The settings repeat after 12
        // rounds or 204 calls.
        if ((i / nMethods) % 2)
            for (COLORREF cr : {0x0000FFu, 0x00FF00u, 0x123456u})
                g.m_aPointColors.Add(cr);
        ASSERT_TRUE(g.Reinitialize());
        g.m_nActiveViewingStyle = (i / nMethods) % 3 == 2 ? OVVIEW_MONOSYMBOLS : OVVIEW_COLOR;
        g.m_bActiveMarkDataPoints = (i / nMethods) % 4 == 1;
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    };
    for (int i = 0; i < nMethods; ++i)
        rebuild(i);
    const long nHeld = OvGdiLiveTotal();
    for (int i = 0; i < 1000; ++i) {
        rebuild(i);
        // An ASSERT inside the lambda leaves only the lambda, so the loop has to stop by itself.
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(OvGdiLiveTotal(), nHeld);
}

} // namespace

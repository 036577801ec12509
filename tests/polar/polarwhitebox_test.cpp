// The polar graph from inside: its popup menu, the circle's layout with and
// without zoom, its diagnostics, and a radius sweep that cannot advance.
#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <string>
#include <vector>
#include "charts/pgraph.h"
#include "interface/chartlookup.h"
#include "classlib/gdicount.h"
#include "support/handedpane.h"
#include "support/menuitems.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

// Each test makes a polar chart of four points through the public functions, sets members of its
// PGraph object directly, rebuilds it and compares its menus, its layout or the metafile it drew.
// NewPolar supplies the object and records its handle in m_charts; TearDown destroys every handle
// there, also after an ASSERT has ended the test early. Reinitialize makes the menus,
// FitPolarLayout sets the circle's rectangle, and ResetImage draws the image that ImageOf reads
// back.
class PolarWhiteBox : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (HWND h : m_charts)
            OVdestroy(h);
    }
    PGraph& NewPolar()
    {
        static const RECT rc = {0, 0, 400, 400};
        HWND h = OVcreate(OVOT_PGRAPH, 0, &rc, NULL, 1);
        m_charts.push_back(h);
        PGraph* p = dynamic_cast<PGraph*>(FindRegisteredChart(h));
        EXPECT_NE(p, nullptr);
        const float x[] = {30, 120, 210, 300}, y[] = {1, 2, 3, 4};
        OVnset(h, OVP_nSUBSETS, 1);
        OVnset(h, OVP_nPOINTS, 4);
        OVvset(h, OVP_faXDATA, x, 4);
        OVvset(h, OVP_faYDATA, y, 4);
        return *p;
    }
    std::vector<HWND> m_charts;
};

MetafileReader ImageOf(HWND h)
{
    MetafileReader r;
    EXPECT_TRUE(r.LoadHandle(OVgetmeta(h))) << r.Error();
    return r;
}

} // namespace

TEST_F(PolarWhiteBox, ThePopupMenuNamesThePolarGridOrTheSmithChart)
{
    PGraph& g = NewPolar();
    g.m_bAllowAnnotationControl = TRUE;
    g.m_nZoomStyle = 3;
    g.m_bAllowMaximization = g.m_bAllowCustomization = g.m_bAllowExporting = TRUE;
    // With no comparison subsets the menu has no row for showing them as normal; the next test
    // sets the count to 1 and finds that row.
    g.m_nComparisonSubsetCount[0] = 0;
    // Several axes do not withhold the method menu.
    g.m_aSubsetsPerAxis.RemoveAll();
    ASSERT_TRUE(g.Reinitialize());
    const std::vector<std::string> rows = {
        "&Viewing Style>", "Font &Size>", "&Numeric Precision>", "&Plotting Method>", "&Data Shadows=53009",
        "Grid &Lines>", "Radius Line Labels=53036", "&Include Data Labels=53043", "Mark Data Points=53054",
        "Show Annotations=53055", "Undo &Zoom=53053", "-", "&Maximize=52994", "&Customization Dialog=52998",
        "E&xport Dialog=52995", "-", "&Help=53046"};
    EXPECT_EQ(MenuItemsOf(g.m_hPopupMenu), rows);
    EXPECT_EQ(MenuItemsOf(g.m_hGridMenu), (std::vector<std::string>{"Both Degrees and Radius=53032",
                                                                    "Degrees=53033", "Radius=53034",
                                                                    "No Grid=53035"}));
    EXPECT_EQ(MenuItemsOf(g.m_hPlotMethodMenu),
              (std::vector<std::string>{"Points=53012", "Lines=53010", "Points+Line=53027"}))
        << "sticks are not allowed by default";

    g.m_bSmithChart = TRUE;
    g.m_bAllowSticks = TRUE;
    g.m_nHighLowStyle[0] = 1;   // no high-low item: the circle cannot draw one
    ASSERT_TRUE(g.Reinitialize());
    std::vector<std::string> smith = rows;
    // The Smith chart keeps the command identifiers and changes only texts, so row 6 still sends
    // 53036 under its new label.
    smith[6] = "R Ring Labels=53036";
    EXPECT_EQ(MenuItemsOf(g.m_hPopupMenu), smith);
    EXPECT_EQ(MenuItemsOf(g.m_hGridMenu), (std::vector<std::string>{"Both R and X Rings=53032", "R Rings=53033",
                                                                    "X Rings=53034", "No Rings=53035"}));
    EXPECT_EQ(MenuItemsOf(g.m_hPlotMethodMenu),
              (std::vector<std::string>{"Points=53012", "Lines=53010", "Sticks=53011", "Points+Line=53027"}));
}

TEST_F(PolarWhiteBox, OptionalMenuItemsFollowTheSettings)
{
    PGraph& g = NewPolar();
    g.m_bAllowMethodChange = FALSE;
    g.m_nDataLabelSource = 0;
    g.m_nZoomStyle = 0;
    g.m_bAllowAnnotationControl = g.m_bAllowMaximization = g.m_bAllowCustomization = g.m_bAllowExporting = FALSE;
    g.m_nComparisonSubsetCount[0] = 1;
    OVnset(g.m_hWnd, OVP_nSUBSETS, 2);
    ASSERT_TRUE(g.Reinitialize());
    // Both separators stay although the items between them are gone, so two dashes stand in a row.
    // The comparison row appears because the count is now 1.
    EXPECT_EQ(MenuItemsOf(g.m_hPopupMenu),
              (std::vector<std::string>{"&Viewing Style>", "Font &Size>", "&Numeric Precision>",
                                        "&Data Shadows=53009", "Grid &Lines>", "Radius Line Labels=53036",
                                        "C&omparisons as Normal=53031", "Mark Data Points=53054", "-", "-",
                                        "&Help=53046"}));
    EXPECT_EQ(g.m_hPlotMethodMenu, (HMENU)NULL);
}

TEST_F(PolarWhiteBox, TheCircleIsFittedRoundAndMovedByTheZoom)
{
    PGraph& g = NewPolar();
    // The grid is 3000 by 2000. The label size is three quarters of the text size, 75 by 30, and
    // 75 is kept free above and below: 2000 - 2 x 75 gives a diameter of 1850, centred across with
    // (3000 - 1850) / 2 = 575 on each side.
    g.m_rcGrid = CRect(1000, 1000, 4000, 3000);
    g.m_nTextHeight = 100;
    g.m_nTextWidth = 40;
    g.m_fAspect = 1.0f;
    g.m_bZoomed = FALSE;
    ASSERT_TRUE(g.FitPolarLayout());
    EXPECT_EQ(g.m_nPointLabelHeight, 75);
    EXPECT_EQ(g.m_nPointLabelWidth, 30);
    // Outside a rebuild nothing is measured: no label band beside the circle.
    EXPECT_EQ(g.m_rcPolar, CRect(1575, 1075, 3425, 2925));

    // Twice as wide an output: half as wide in image units.
    g.m_fAspect = 2.0f;
    g.FitPolarLayout();
    // d = (3000 - 3000 x 1850 / 6000) / 2 = 1037.5, truncated on both sides.
    EXPECT_EQ(g.m_rcPolar.Height(), 1850);
    EXPECT_EQ(g.m_rcPolar.Width(), 926);

    // Expansion 1 triples the circle; the point a quarter across and down
    // moves to the grid's corner.
    g.m_fAspect = 1.0f;
    g.m_bZoomed = TRUE;
    g.m_fPolarZoomExpansion = 1.0f;
    g.m_fPolarZoomLeft = 0.25f;
    g.m_fPolarZoomTop = 0.25f;
    g.FitPolarLayout();
    EXPECT_EQ(g.m_rcPolar.Width(), 3 * 1850);
    // The enlarged width is 5550 and a quarter of it 1387, so the left edge lies near -387,
    // outside the grid. One unit of tolerance covers integer rounding.
    EXPECT_NEAR(g.m_rcPolar.left + g.m_rcPolar.Width() / 4, 1000, 1);
    EXPECT_NEAR(g.m_rcPolar.top + g.m_rcPolar.Height() / 4, 1000, 1);

    // A grid with no room fits no circle.
    g.m_bZoomed = FALSE;
    g.m_rcGrid = CRect(1000, 1000, 1100, 1100);
    // The label bands alone need 2 x 75 = 150 of the 100 units available, so the diameter would be
    // negative.
    g.FitPolarLayout();
    EXPECT_TRUE(g.m_rcPolar.IsRectEmpty());
}

TEST_F(PolarWhiteBox, ForcingAndRangeDiagnostics)
{
    HandedPane pane;
    PGraph& g = NewPolar();
    HWND h = m_charts.back();
    ASSERT_TRUE(OVreinitialize(h));
    pane.Clear();
    g.m_bAutoRefresh = TRUE;
    // The mark is set by hand after a completed reinitialisation, so the message and the cleared
    // marks below come from ResetImage catching up on it.
    g.m_bReinitializePending = TRUE;
    EXPECT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    EXPECT_NE(pane.Take().find("Forcing OVreinitialize on SGraph."), std::string::npos);
    EXPECT_FALSE(g.m_bReinitializePending);
    EXPECT_FALSE(g.m_bResetImagePending);

    // All angles alike: no range to lay the circle out on.
    g.m_dAutoMinX = g.m_dAutoMaxX = 90.0;
    // An empty angle range is not a failure: the result is TRUE and an image exists, but it has
    // neither circle nor text.
    EXPECT_EQ(g.ResetImage(OVRI_TOTAL, 400, 400), TRUE);
    EXPECT_NE(pane.Take().find("OVGRAPHS.DLL "), std::string::npos);
    const MetafileReader r = ImageOf(h);
    EXPECT_TRUE(r.OfKind(MetaKind::Ellipse).empty());
    EXPECT_TRUE(r.Texts().empty());

    // Data that cannot be drawn: no image at all.
    g.m_bDataValid = FALSE;
    EXPECT_FALSE(g.ResetImage(OVRI_TOTAL, 400, 400));
}

TEST_F(PolarWhiteBox, ARadiusStepThatCannotAdvanceDrawsNoSweepAndATinyOneEnds)
{
    PGraph& g = NewPolar();
    HWND h = m_charts.back();
    ASSERT_TRUE(OVreinitialize(h));
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    // Arcs must be present with the ordinary step, or the empty lists below would prove nothing.
    ASSERT_FALSE(ImageOf(h).OfKind(MetaKind::Arc).empty());
    // A subset rebuild draws the grid again on the last layout.
    for (double dStep : {0.0, -100.0, (double)NAN, (double)INFINITY}) {
        SCOPED_TRACE(dStep);
        g.m_dYMinorTick[0] = dStep;
        ASSERT_TRUE(g.ResetImage(OVRI_SUBSETS, 0, 0));
        EXPECT_TRUE(ImageOf(h).OfKind(MetaKind::Arc).empty());
    }
    // This step is positive and does advance, but a radius span of 4 would need four thousand
    // million steps; the bound on line records shows that the sweep stops long before that.
    g.m_dYMinorTick[0] = 1e-9;
    ASSERT_TRUE(g.ResetImage(OVRI_SUBSETS, 0, 0));
    EXPECT_LE(ImageOf(h).OfKind(MetaKind::LineTo).size(), 20000u);
}

TEST_F(PolarWhiteBox, EveryRefusedGdiObjectDropsTheImageAndLeaksNothing)
{
    for (BOOL bSmith : {FALSE, TRUE}) {
        SCOPED_TRACE(bSmith);
        PGraph& g = NewPolar();
        HWND h = m_charts.back();
        g.m_bSmithChart = bSmith;
        ASSERT_TRUE(OVreinitialize(h));
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        // The total also counts objects of the first pass's chart, which lives until TearDown, so
        // it is taken anew for each chart once its image is complete.
        const long nImageHeld = OvGdiLiveTotal();
        bool bDrawn = false;
        int nDropped = 0;
        for (long n = 0; n < 400 && !bDrawn; ++n) {
            SCOPED_TRACE(n);
            // Each pass lets n creations succeed before refusing, so the failure moves one object
            // further through the drawing until none is hit.
            OvGdiRefuseCreationAfter(n);
            const BOOL bResult = g.ResetImage(OVRI_TOTAL, 400, 400);
            // Passing -1 ends the refusing, which the rebuild below depends on; a result of 0 or
            // more means that no creation was refused and the loop can stop.
            bDrawn = OvGdiRefuseCreationAfter(-1) >= 0;
            if (bDrawn)
                break;
            // Some drawers skip what they cannot make; the others drop the image.
            if (!bResult) {
                ++nDropped;
                EXPECT_LT(OvGdiLiveTotal(), nImageHeld) << "the image and every drawing object went";
                // The data mark has to be up again, since ResetImage draws nothing while it is
                // FALSE.
                g.m_bDataValid = TRUE;
            }
            ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
            // An object leaked by the failed attempt would put the total above the first count.
            EXPECT_EQ(OvGdiLiveTotal(), nImageHeld);
        }
        EXPECT_TRUE(bDrawn) << "the image needs fewer than 400 objects";
        EXPECT_GT(nDropped, 3) << "the grid's pens, brush and fonts among them";
    }
}

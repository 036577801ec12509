// The scientific graph's popup menu built by each re-initialisation, and what
// its renderer records beside the data: the graph-area hot spot alone.
#include "plotfixture.h"
#include "support/menuitems.h"

namespace {

using SGraphMenuTest = PlotFixture;

// The same graph is initialised twice, first with every optional item switched on and then with
// them off, which also shows that the second build starts afresh and does not add to the first. In
// the listed texts a trailing > marks a submenu, = precedes the command number and - is a
// separator.
TEST_F(SGraphMenuTest, TheMenuHoldsItsItemsInOrderWithoutTheTableSubmenus)
{
    BaseGrph& g = NewGraph(2, 4, OVOT_SGRAPH);
    g.m_bAllowMethodChange = TRUE;
    g.m_bAllowAnnotationControl = TRUE;
    g.m_nZoomStyle = 1;
    g.m_bAllowMaximization = g.m_bAllowCustomization = g.m_bAllowExporting = TRUE;
    g.m_nComparisonSubsetCount[0] = 1;
    g.m_nDataLabelSource = 1;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(MenuItemsOf(g.m_hPopupMenu),
              (std::vector<std::string>{"&Viewing Style>", "Font &Size>", "&Numeric Precision>",
                                        "&Plotting Method>", "&Data Shadows=53009", "Grid &Lines>",
                                        "Grid In &Front=53036", "&Include Data Labels=53043",
                                        "C&omparisons as Normal=53031", "Mark Data Points=53054",
                                        "Show Annotations=53055", "Undo &Zoom=53053", "-", "&Maximize=52994",
                                        "&Customization Dialog=52998", "E&xport Dialog=52995", "-",
                                        "&Help=53046"}));
    EXPECT_EQ(MenuItemsOf(g.m_hGridMenu), (std::vector<std::string>{"Both Y and X Axis=53032", "Y Axis=53033",
                                                                "X Axis=53034", "No Grid=53035"}));
    for (HMENU hTableMenu : {g.m_hGraphTableMenu, g.m_hTableWhatMenu, g.m_hLabelOrientMenu})
        EXPECT_EQ(hTableMenu, (HMENU)NULL);

    g.m_nDataLabelSource = 0;
    g.m_nComparisonSubsetCount[0] = 0;
    g.m_bAllowAnnotationControl = FALSE;
    g.m_nZoomStyle = 0;
    g.m_bAllowMaximization = g.m_bAllowCustomization = g.m_bAllowExporting = FALSE;
    g.m_bAllowMethodChange = FALSE;
    ASSERT_TRUE(g.Reinitialize());
    // The separators stay even when the group between them is empty, hence two in a row once
    // maximising, customising and exporting are all off.
    EXPECT_EQ(MenuItemsOf(g.m_hPopupMenu),
              (std::vector<std::string>{"&Viewing Style>", "Font &Size>", "&Numeric Precision>",
                                        "&Data Shadows=53009", "Grid &Lines>", "Grid In &Front=53036",
                                        "Mark Data Points=53054", "-", "-", "&Help=53046"}));
    EXPECT_EQ(g.m_hPlotMethodMenu, (HMENU)NULL) << "a method menu that is not shown is not kept";
}

TEST_F(SGraphMenuTest, TheMethodMenuOffersWhatIsAllowedInItsOwnOrder)
{
    BaseGrph& g = NewGraph(2, 4, OVOT_SGRAPH);
    g.m_bAllowMethodChange = TRUE;
    g.m_bAllowBubble = TRUE;
    // Removes the plain spline entry alone: Points+Spline is still offered below.
    g.m_bAllowSpline = FALSE;
    g.m_nHighLowStyle[0] = 4;
    ASSERT_TRUE(g.Reinitialize());
    // The entries follow a fixed order that is not the order of their command numbers, so sorting
    // by number would break this list.
    EXPECT_EQ(MenuItemsOf(g.m_hPlotMethodMenu),
              (std::vector<std::string>{"Points=53012", "Lines=53010", "Bar=53011", "Area=53013", "Sticks=53014",
                                        "Points+BestFitLine=53018", "Points+BestFitCurve=53023",
                                        "Points+Line=53027", "Points+Spline=53025", "Bubble=53022",
                                        "Open/High/Low/Close=53021"}));
}

TEST_F(SGraphMenuTest, ARefusedReinitializationLeavesNoMenu)
{
    BaseGrph& g = NewGraph(2, 4, OVOT_SGRAPH);
    ASSERT_TRUE(g.Reinitialize());
    // The handles are copied first because the refused call sets the members to NULL. With the
    // copies, IsMenu can tell menus that were really destroyed from ones merely forgotten.
    const HMENU hPopup = g.m_hPopupMenu, hGrid = g.m_hGridMenu;
    ASSERT_TRUE(IsMenu(hPopup));
    // Zero must count as data here. Were it the null value, the points would all be missing and
    // the flat range would not be what is tested.
    g.m_dNullDataValue = -1.0;
    g.m_nYRangeMode[0] = 0;
    for (int i = 0; i < g.m_aYData.GetSize(); ++i)
        g.m_aYData.SetAt(i, 0.0f);   // a Y range of no width is refused
    ASSERT_FALSE(g.Reinitialize());
    EXPECT_EQ(g.m_hPopupMenu, (HMENU)NULL);
    EXPECT_FALSE(IsMenu(hPopup));
    EXPECT_FALSE(IsMenu(hGrid));
    EXPECT_EQ(g.m_hGridMenu, (HMENU)NULL);
}

TEST_F(SGraphMenuTest, OnlyTheGraphAreaIsAHotSpotAndNoTableIsDrawn)
{
    BaseGrph& g = NewGraph(2, 4, OVOT_SGRAPH);
    g.m_bGraphHotSpot = g.m_bTableHotSpot = TRUE;
    g.m_bDataHotSpots = FALSE;
    // A table and its hot spot are both asked for, in the current and in the user's setting, so
    // their absence below comes from the graph kind and not from the settings.
    g.m_nGraphOrTable = g.m_nUserGraphOrTable = OVDISP_GRAPHWITHTABLE;
    ASSERT_TRUE(g.Reinitialize());
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    ASSERT_EQ(g.m_aHotSpots.GetSize(), 1);
    EXPECT_EQ(g.m_aHotSpots.GetAt(0).nType, OVSPOT_GRAPH);
    EXPECT_EQ(g.m_aTableRowSubsets.GetSize(), 0) << "no table rows";
}

} // namespace

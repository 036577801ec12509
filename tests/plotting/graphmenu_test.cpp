// The Graph popup menu built by each re-initialisation: its items in order,
// those that depend on the chart's settings, and the graph submenus.
#include "plotfixture.h"
#include "support/menuitems.h"

namespace {

using GraphMenuTest = PlotFixture;

TEST_F(GraphMenuTest, TheGraphMenuHoldsItsItemsInOrder)
{
    BaseGrph& g = NewGraph(2, 4);
    // Each of these settings brings in items that the next test shows to be absent without it.
    g.m_bAllowMethodChange = TRUE;
    g.m_bAllowAnnotationControl = TRUE;
    g.m_nZoomStyle = 1;
    g.m_bAllowMaximization = g.m_bAllowCustomization = g.m_bAllowExporting = TRUE;
    // The count takes effect in Reinitialize(), which fills the comparison list. The size is
    // checked first, so that a missing list isn't mistaken for a missing menu item.
    g.m_nComparisonSubsetCount[0] = 1;
    ASSERT_TRUE(g.Reinitialize());
    ASSERT_EQ(g.m_aComparisonSubsets[0].GetSize(), 1);
    // In these strings a trailing > marks a submenu, = precedes a command's id and a lone - is a
    // separator.
    EXPECT_EQ(MenuItemsOf(g.m_hPopupMenu),
              (std::vector<std::string>{"&Viewing Style>", "Font &Size>", "&Numeric Precision>",
                                        "&Plotting Method>", "&Data Shadows=53009", "Grid &Lines>",
                                        "Grid In &Front=53036", "&Graph or Table>", "&What to Table>",
                                        "Point Label &Orientation>", "C&omparisons as Normal=53031",
                                        "Mark Data Points=53054", "Show Annotations=53055",
                                        "Undo &Zoom=53053", "-", "&Maximize=52994",
                                        "&Customization Dialog=52998", "E&xport Dialog=52995", "-",
                                        "&Help=53046"}));
    // The submenus are also reachable through handles kept in the graph, so their items can be
    // read without searching the popup.
    EXPECT_EQ(MenuItemsOf(g.m_hGridMenu), (std::vector<std::string>{"Both Y and X Axis=53032", "Y Axis=53033",
                                                                "X Axis=53034", "No Grid=53035"}));
    EXPECT_EQ(MenuItemsOf(g.m_hGraphTableMenu),
              (std::vector<std::string>{"Graph=53037", "Table=53038", "Graph with Table=53039"}));
    EXPECT_EQ(MenuItemsOf(g.m_hLabelOrientMenu),
              (std::vector<std::string>{"Auto=53056", "Vertical=53057", "Horizontal=53058"}));
    EXPECT_EQ(MenuItemsOf(g.m_hTableWhatMenu),
              (std::vector<std::string>{"Graphed Subsets=53040", "All Subsets=53041"}));
}

TEST_F(GraphMenuTest, OptionalItemsFollowTheSettings)
{
    BaseGrph& g = NewGraph(2, 4);
    g.m_bAllowAnnotationControl = FALSE;
    g.m_nZoomStyle = 0;
    g.m_bAllowMaximization = g.m_bAllowCustomization = g.m_bAllowExporting = FALSE;
    g.m_nComparisonSubsetCount[0] = 0;
    g.m_bAllowMethodChange = FALSE;
    ASSERT_TRUE(g.Reinitialize());
    // The maximize, customization and export items are gone but both separators stay, which is why
    // two stand side by side before Help.
    EXPECT_EQ(MenuItemsOf(g.m_hPopupMenu),
              (std::vector<std::string>{"&Viewing Style>", "Font &Size>", "&Numeric Precision>",
                                        "&Data Shadows=53009", "Grid &Lines>", "Grid In &Front=53036",
                                        "&Graph or Table>", "&What to Table>", "Point Label &Orientation>",
                                        "Mark Data Points=53054", "-", "-", "&Help=53046"}));
    EXPECT_EQ(g.m_hPlotMethodMenu, (HMENU)NULL) << "a method menu that is not shown is not kept";
}

TEST_F(GraphMenuTest, TheMethodMenuOffersWhatIsAllowed)
{
    BaseGrph& g = NewGraph(2, 4);
    g.m_bAllowMethodChange = TRUE;
    // Switching off the bar and the spline removes only those entries: Horizontal Bar has its own
    // switch, and Points+Spline stays in the list.
    g.m_bAllowBar = FALSE;
    g.m_bAllowHorzBar = TRUE;
    g.m_bAllowSpline = FALSE;
    g.m_bNoStacking = TRUE;
    // With style 0 the list ends at Histogram; the styles below add one more entry after it.
    g.m_nHighLowStyle[0] = 0;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(MenuItemsOf(g.m_hPlotMethodMenu),
              (std::vector<std::string>{"Line=53010", "Horizontal Bar=53028", "Point=53012", "Area=53013",
                                        "Points+BestFitLine=53018", "Points+BestFitLine II=53019",
                                        "Points+BestFitCurve=53023", "Points+BestFitCurve II=53024",
                                        "Points+Line=53027", "Points+Spline=53025", "Histogram=53020"}));
    struct Case { int nStyle; const char* pszText; };
    // The command id is 53021 for each style and only the text changes. Styles 1 and 2 share a
    // text, and 9, which names no known style, still gets an entry.
    for (const Case& c : {Case{1, "High/Low"}, Case{2, "High/Low"}, Case{3, "High/Low/Close"},
                          Case{4, "Open/High/Low/Close"}, Case{5, "Box Plot"}, Case{9, "Illegal Plot Type"}}) {
        g.m_nHighLowStyle[0] = c.nStyle;
        // The menu is built during re-initialisation, so a new style shows only after this call.
        ASSERT_TRUE(g.Reinitialize());
        const std::vector<std::string> items = MenuItemsOf(g.m_hPlotMethodMenu);
        // Calling back() on an empty vector is undefined, so an empty menu has to end the test
        // first.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.back(), std::string(c.pszText) + "=53021") << c.nStyle;
    }
}

TEST_F(GraphMenuTest, RebuildingTheMenuLeaksNoMenus)
{
    BaseGrph& g = NewGraph(2, 4);
    // Takes the path where the method menu isn't attached to the popup, so destroying the popup
    // would not destroy it as well.
    g.m_bAllowMethodChange = FALSE;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(g.Reinitialize());
    // The handle is copied because the next Reinitialize() replaces the field; only the copy can
    // show that the old menu was destroyed.
    const HMENU hPopup = g.m_hPopupMenu;
    ASSERT_TRUE(IsMenu(hPopup));
    ASSERT_TRUE(IsMenu(g.m_hGridMenu));
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_FALSE(IsMenu(hPopup)) << "the previous popup menu went";
}

// A refused re-initialisation destroys the popup menu with the submenus in it:
// the graph keeps no handle of them.
TEST_F(GraphMenuTest, ARefusedReinitializationKeepsNoHandleOfAGoneSubmenu)
{
    BaseGrph& g = NewGraph(2, 4);
    g.m_bAllowMethodChange = TRUE;
    ASSERT_TRUE(g.Reinitialize());
    // Pointers to the fields rather than handles, so the same list reads the graph both before and
    // after the refusal.
    HMENU BaseGrph::*const kSubmenus[] = {&BaseGrph::m_hPlotMethodMenu, &BaseGrph::m_hGridMenu,
                                          &BaseGrph::m_hGraphTableMenu, &BaseGrph::m_hTableWhatMenu,
                                          &BaseGrph::m_hLabelOrientMenu};
    // Holds the old handles in the order of kSubmenus, so index i means the same submenu in both.
    // Windows destroys attached submenus together with their parent menu, which leaves these
    // values dead.
    std::vector<HMENU> before;
    for (HMENU BaseGrph::*pField : kSubmenus) {
        ASSERT_TRUE(IsMenu(g.*pField));
        before.push_back(g.*pField);
    }
    // Moves the null value away from 0, so the zeros written below count as data: smallest and
    // largest value are then both 0.
    g.m_dNullDataValue = -1.0;
    g.m_nYRangeMode[0] = 0;
    for (int i = 0; i < g.m_aYData.GetSize(); ++i)
        g.m_aYData.SetAt(i, 0.0f);   // a Y range of no width is refused
    ASSERT_FALSE(g.Reinitialize());
    // Two things have to hold for each submenu: the menu itself is gone, and the graph's field is
    // NULL and doesn't keep the dead handle.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FALSE(IsMenu(before[i])) << i;
        EXPECT_EQ(g.*kSubmenus[i], (HMENU)NULL) << i;
    }
}

} // namespace

// The popup menus of the graph kinds: the common builder, and the Graph's
// own tables (its five submenus and the items its popup menu shows).
#include "charts/graphpopupmenu.h"

namespace {

// Builds a graph kind's popup menu from constant tables of submenus, plotting methods and rows;
// the Graph's own tables are one such set. OvBuildKindPopupMenu takes the common submenus out of
// the old popup menu, makes the kind's submenus, and then appends the rows whose test passes for
// the chart's settings. Submenu handles live in BaseGrph members that the tables name by member
// pointer, so a submenu must be made before its row is appended. Kind submenus that no row shows
// are destroyed, since no popup menu would own them.
const OvMenuItem kGraphTableItems[] = {
    {53037, "Graph"}, {53038, "Table"}, {53039, "Graph with Table"},
};
const OvMenuItem kLabelOrientItems[] = {
    {53056, "Auto"}, {53057, "Vertical"}, {53058, "Horizontal"},
};
const OvMenuItem kTableWhatItems[] = {
    {53040, "Graphed Subsets"}, {53041, "All Subsets"},
};

// Each count must match the length of its item table, because BuildSubmenu reads that many items.
// The plotting-method submenu is not listed, as BuildMethodMenu fills it by permission.
const OvSubmenu kGraphSubmenus[] = {
    {&BaseGrph::m_hGridMenu, g_aOvGridItems, 4},
    {&BaseGrph::m_hGraphTableMenu, kGraphTableItems, 3},
    {&BaseGrph::m_hLabelOrientMenu, kLabelOrientItems, 3},
    {&BaseGrph::m_hTableWhatMenu, kTableWhatItems, 2},
};

// The order here is the order in the menu. The four stacked methods have no permission member of
// their own and depend on m_bNoStacking alone.
const OvMethodItem kGraphMethods[] = {
    {53010, "Line", &BaseGrph::m_bAllowLine},
    {53011, "Bar", &BaseGrph::m_bAllowBar},
    {53028, "Horizontal Bar", &BaseGrph::m_bAllowHorzBar},
    {53012, "Point", &BaseGrph::m_bAllowPoint},
    {53013, "Area", &BaseGrph::m_bAllowArea},
    {53014, "Area Stacked", nullptr},
    {53015, "Area Stacked Percent", nullptr},
    {53016, "Bar Stacked", nullptr},
    {53017, "Bar Stacked Percent", nullptr},
    {53018, "Points+BestFitLine", &BaseGrph::m_bAllowBestFitLine},
    {53019, "Points+BestFitLine II", &BaseGrph::m_bAllowBestFitLine2},
    {53023, "Points+BestFitCurve", &BaseGrph::m_bAllowBestFitCurve},
    {53024, "Points+BestFitCurve II", &BaseGrph::m_bAllowBestFitCurve2},
    {53027, "Points+Line", &BaseGrph::m_bAllowPointsLine},
    {53025, "Points+Spline", &BaseGrph::m_bAllowPointsSpline},
    {53026, "Spline", &BaseGrph::m_bAllowSpline},
    {53020, "Histogram", &BaseGrph::m_bAllowHistogram},
};

// Rows appear in this order. Rows with a submenu carry ID 0, as AppendRow passes the submenu's
// handle in the ID's place.
const OvPopupRow kGraphRows[] = {
    {"&Viewing Style", 0, &BaseGrph::m_hViewingStyleMenu, &OvMenuAlways},
    {"Font &Size", 0, &BaseGrph::m_hFontSizeMenu, &OvMenuAlways},
    {"&Numeric Precision", 0, &BaseGrph::m_hPrecisionMenu, &OvMenuAlways},
    {"&Plotting Method", 0, &BaseGrph::m_hPlotMethodMenu, &OvMenuMethodChangeOffered},
    {"&Data Shadows", 53009, nullptr, &OvMenuAlways},
    {"Grid &Lines", 0, &BaseGrph::m_hGridMenu, &OvMenuAlways},
    {"Grid In &Front", 53036, nullptr, &OvMenuAlways},
    {"&Graph or Table", 0, &BaseGrph::m_hGraphTableMenu, &OvMenuAlways},
    {"&What to Table", 0, &BaseGrph::m_hTableWhatMenu, &OvMenuAlways},
    {"Point Label &Orientation", 0, &BaseGrph::m_hLabelOrientMenu, &OvMenuAlways},
    {"C&omparisons as Normal", 53031, nullptr, &OvMenuFirstAxisHasComparisons},
    {"Mark Data Points", 53054, nullptr, &OvMenuAlways},
    {"Show Annotations", 53055, nullptr, &OvMenuAnnotationControl},
    {"Undo &Zoom", 53053, nullptr, &OvMenuZooming},
    {nullptr, 0, nullptr, &OvMenuAlways},
    {"&Maximize", 52994, nullptr, &OvMenuMaximizing},
    {"&Customization Dialog", 52998, nullptr, &OvMenuCustomizing},
    {"E&xport Dialog", 52995, nullptr, &OvMenuExporting},
    {nullptr, 0, nullptr, &OvMenuAlways},
    {"&Help", 53046, nullptr, &OvMenuAlways},
};

const OvKindMenu kGraphMenu = {
    kGraphSubmenus, 4, kGraphMethods, sizeof kGraphMethods / sizeof kGraphMethods[0],
    kGraphRows, sizeof kGraphRows / sizeof kGraphRows[0],
};

const UINT kHighLowItem = 53021;

// The high-low item's text by the first axis's high-low style; none for 0.
LPCSTR HighLowText(int nStyle)
{
    switch (nStyle) {
    case 0: return nullptr;
    case 1:
    case 2: return "High/Low";
    case 3: return "High/Low/Close";
    case 4: return "Open/High/Low/Close";
    case 5: return "Box Plot";
    default: return "Illegal Plot Type";
    }
}

// Gives NULL when the menu cannot be created; AppendRow then leaves out the row that would show
// it.
HMENU BuildSubmenu(const OvSubmenu& submenu)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; hMenu && i < submenu.nItems; ++i)
        ::AppendMenuA(hMenu, MF_STRING, submenu.pItems[i].nID, submenu.pItems[i].lpszText);
    return hMenu;
}

HMENU BuildMethodMenu(const BaseGrph& g, const OvKindMenu& menu)
{
    HMENU hMenu = ::CreatePopupMenu();
    if (!hMenu)
        return NULL;
    for (int i = 0; i < menu.nMethods; ++i) {
        const OvMethodItem& item = menu.pMethods[i];
        // A method with a permission member follows that member and ignores m_bNoStacking; one
        // without is shown only while m_bNoStacking is 0.
        const bool bShown = item.pAllowed ? g.*item.pAllowed != FALSE : !g.m_bNoStacking;
        if (bShown)
            ::AppendMenuA(hMenu, MF_STRING, item.nID, item.lpszText);
    }
    // Style 0 gives no text and so no item. Style 3 adds "High/Low/Close", and a value outside 0
    // to 5, such as 9, still adds an item with the default text.
    if (LPCSTR lpszHighLow = HighLowText(g.m_nHighLowStyle[0]))
        ::AppendMenuA(hMenu, MF_STRING, kHighLowItem, lpszHighLow);
    return hMenu;
}

// The popup menu of the common re-initialisation goes; its submenus stay.
void ReleaseCommonPopupMenu(BaseGrph& g)
{
    if (!g.m_hPopupMenu)
        return;
    // DestroyMenu also destroys attached submenus, so each item is first detached with RemoveMenu,
    // which leaves its submenu alive for the new menu. Going down from the last item keeps the
    // positions valid: with 3 items, 2, 1 and 0 are removed, while counting up would skip some.
    for (int i = ::GetMenuItemCount(g.m_hPopupMenu) - 1; i >= 0; --i)
        ::RemoveMenu(g.m_hPopupMenu, (UINT)i, MF_BYPOSITION);
    ::DestroyMenu(g.m_hPopupMenu);
    g.m_hPopupMenu = NULL;
}

// True when the row went into the menu.
bool AppendRow(BaseGrph& g, const OvPopupRow& row)
{
    if (!row.lpszText)
        return ::AppendMenuA(g.m_hPopupMenu, MF_SEPARATOR, 0, NULL) != FALSE;
    if (!row.pSubmenu)
        return ::AppendMenuA(g.m_hPopupMenu, MF_STRING, row.nID, row.lpszText) != FALSE;
    // A submenu that could not be created has a null handle, and its row is dropped.
    HMENU hSubmenu = g.*row.pSubmenu;
    return hSubmenu && ::AppendMenuA(g.m_hPopupMenu, MF_POPUP | MF_STRING, (UINT_PTR)hSubmenu, row.lpszText);
}

// Judges by the row tests and does not look into the menu itself, so the tests must answer here as
// they did when the rows were appended.
bool Attached(const BaseGrph& g, const OvKindMenu& menu, HMENU BaseGrph::*pSubmenu)
{
    if (!g.m_hPopupMenu)
        return false;
    for (int i = 0; i < menu.nRows; ++i) {
        const OvPopupRow& row = menu.pRows[i];
        if (row.pSubmenu == pSubmenu && row.lpszText && row.pfnShown(g))
            return true;
    }
    return false;
}

void DestroyUnattached(BaseGrph& g, const OvKindMenu& menu, HMENU BaseGrph::*pSubmenu)
{
    // With two entries in m_aSubsetsPerAxis the Plotting Method row is hidden, so its submenu is
    // destroyed here. Clearing the handle keeps it from being used or destroyed again.
    if (g.*pSubmenu && !Attached(g, menu, pSubmenu)) {
        ::DestroyMenu(g.*pSubmenu);
        g.*pSubmenu = NULL;
    }
}

} // namespace

const OvMenuItem g_aOvGridItems[4] = {
    {53032, "Both Y and X Axis"}, {53033, "Y Axis"}, {53034, "X Axis"}, {53035, "No Grid"},
};

bool OvMenuAlways(const BaseGrph&) { return true; }
bool OvMenuMethodChangeOffered(const BaseGrph& g)
{
    return g.m_bAllowMethodChange && g.m_aSubsetsPerAxis.GetSize() == 1;
}
bool OvMenuFirstAxisHasComparisons(const BaseGrph& g) { return g.m_aComparisonSubsets[0].GetSize() > 0; }
bool OvMenuDataLabelsOffered(const BaseGrph& g) { return g.m_nDataLabelSource != 0; }
bool OvMenuAnnotationControl(const BaseGrph& g) { return g.m_bAllowAnnotationControl != FALSE; }
bool OvMenuZooming(const BaseGrph& g) { return g.m_nZoomStyle != 0; }
bool OvMenuMaximizing(const BaseGrph& g) { return g.m_bAllowMaximization != FALSE; }
bool OvMenuCustomizing(const BaseGrph& g) { return g.m_bAllowCustomization != FALSE; }
bool OvMenuExporting(const BaseGrph& g) { return g.m_bAllowExporting != FALSE; }

void OvBuildKindPopupMenu(BaseGrph& g, const OvKindMenu& menu)
{
    // Must run first: the common submenus have to be detached before the new menu can take them,
    // and m_hPopupMenu is overwritten below.
    ReleaseCommonPopupMenu(g);
    // The handles of the previous build went with the previous popup menu.
    for (int i = 0; i < menu.nSubmenus; ++i)
        g.*menu.pSubmenus[i].pHandle = BuildSubmenu(menu.pSubmenus[i]);
    g.m_hPlotMethodMenu = BuildMethodMenu(g, menu);

    // If this fails, no row is appended, Attached finds nothing, and the submenus made above are
    // destroyed below.
    g.m_hPopupMenu = ::CreatePopupMenu();
    for (int i = 0; g.m_hPopupMenu && i < menu.nRows; ++i) {
        if (menu.pRows[i].pfnShown(g))
            AppendRow(g, menu.pRows[i]);
    }
    // Submenus that went into no popup menu are not kept.
    DestroyUnattached(g, menu, &BaseGrph::m_hPlotMethodMenu);
    for (int i = 0; i < menu.nSubmenus; ++i)
        DestroyUnattached(g, menu, menu.pSubmenus[i].pHandle);
}

void OvBuildGraphPopupMenu(BaseGrph& g)
{
    OvBuildKindPopupMenu(g, kGraphMenu);
}

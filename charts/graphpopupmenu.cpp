// The Graph popup menu, item by item from tables: which items each submenu
// holds, and which items the popup menu shows for the chart's settings.
#include "charts/graphpopupmenu.h"

namespace {

struct SubmenuItem {
    UINT nID;
    LPCSTR lpszText;
};

const SubmenuItem kGridItems[] = {
    {53032, "Both Y and X Axis"}, {53033, "Y Axis"}, {53034, "X Axis"}, {53035, "No Grid"},
};
const SubmenuItem kGraphTableItems[] = {
    {53037, "Graph"}, {53038, "Table"}, {53039, "Graph with Table"},
};
const SubmenuItem kLabelOrientItems[] = {
    {53056, "Auto"}, {53057, "Vertical"}, {53058, "Horizontal"},
};
const SubmenuItem kTableWhatItems[] = {
    {53040, "Graphed Subsets"}, {53041, "All Subsets"},
};

// Plotting methods the end user may choose, each by its permission.
struct MethodItem {
    UINT nID;
    LPCSTR lpszText;
    BOOL BaseGrph::*pAllowed;    // null: allowed unless stacking is off
};

const MethodItem kMethodItems[] = {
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

bool Always(const BaseGrph&) { return true; }
bool MethodChangeOffered(const BaseGrph& g)
{
    return g.m_bAllowMethodChange && g.m_aSubsetsPerAxis.GetSize() == 1;
}
bool FirstAxisHasComparisons(const BaseGrph& g) { return g.m_aComparisonSubsets[0].GetSize() > 0; }
bool AnnotationControl(const BaseGrph& g) { return g.m_bAllowAnnotationControl != FALSE; }
bool Zooming(const BaseGrph& g) { return g.m_nZoomStyle != 0; }
bool Maximizing(const BaseGrph& g) { return g.m_bAllowMaximization != FALSE; }
bool Customizing(const BaseGrph& g) { return g.m_bAllowCustomization != FALSE; }
bool Exporting(const BaseGrph& g) { return g.m_bAllowExporting != FALSE; }

// One item of the popup menu: a submenu, a command, or a separator (no text).
struct PopupRow {
    LPCSTR lpszText;
    UINT nID;
    HMENU BaseGrph::*pSubmenu;
    bool (*pfnShown)(const BaseGrph&);
};

const PopupRow kPopupRows[] = {
    {"&Viewing Style", 0, &BaseGrph::m_hViewingStyleMenu, &Always},
    {"Font &Size", 0, &BaseGrph::m_hFontSizeMenu, &Always},
    {"&Numeric Precision", 0, &BaseGrph::m_hPrecisionMenu, &Always},
    {"&Plotting Method", 0, &BaseGrph::m_hPlotMethodMenu, &MethodChangeOffered},
    {"&Data Shadows", 53009, nullptr, &Always},
    {"Grid &Lines", 0, &BaseGrph::m_hGridMenu, &Always},
    {"Grid In &Front", 53036, nullptr, &Always},
    {"&Graph or Table", 0, &BaseGrph::m_hGraphTableMenu, &Always},
    {"&What to Table", 0, &BaseGrph::m_hTableWhatMenu, &Always},
    {"Point Label &Orientation", 0, &BaseGrph::m_hLabelOrientMenu, &Always},
    {"C&omparisons as Normal", 53031, nullptr, &FirstAxisHasComparisons},
    {"Mark Data Points", 53054, nullptr, &Always},
    {"Show Annotations", 53055, nullptr, &AnnotationControl},
    {"Undo &Zoom", 53053, nullptr, &Zooming},
    {nullptr, 0, nullptr, &Always},
    {"&Maximize", 52994, nullptr, &Maximizing},
    {"&Customization Dialog", 52998, nullptr, &Customizing},
    {"E&xport Dialog", 52995, nullptr, &Exporting},
    {nullptr, 0, nullptr, &Always},
    {"&Help", 53046, nullptr, &Always},
};

template <int N>
HMENU BuildSubmenu(const SubmenuItem (&items)[N])
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; hMenu && i < N; ++i)
        ::AppendMenuA(hMenu, MF_STRING, items[i].nID, items[i].lpszText);
    return hMenu;
}

HMENU BuildMethodMenu(const BaseGrph& g)
{
    HMENU hMenu = ::CreatePopupMenu();
    if (!hMenu)
        return NULL;
    for (const MethodItem& item : kMethodItems) {
        const bool bShown = item.pAllowed ? g.*item.pAllowed != FALSE : !g.m_bNoStacking;
        if (bShown)
            ::AppendMenuA(hMenu, MF_STRING, item.nID, item.lpszText);
    }
    if (LPCSTR lpszHighLow = HighLowText(g.m_nHighLowStyle[0]))
        ::AppendMenuA(hMenu, MF_STRING, kHighLowItem, lpszHighLow);
    return hMenu;
}

void DestroySubmenu(HMENU& hSubmenu)
{
    if (hSubmenu)
        ::DestroyMenu(hSubmenu);
    hSubmenu = NULL;
}

// The popup menu of the common re-initialisation goes; its submenus stay.
void ReleaseCommonPopupMenu(BaseGrph& g)
{
    if (!g.m_hPopupMenu)
        return;
    for (int i = ::GetMenuItemCount(g.m_hPopupMenu) - 1; i >= 0; --i)
        ::RemoveMenu(g.m_hPopupMenu, (UINT)i, MF_BYPOSITION);
    ::DestroyMenu(g.m_hPopupMenu);
    g.m_hPopupMenu = NULL;
}

} // namespace

void OvBuildGraphPopupMenu(BaseGrph& g)
{
    ReleaseCommonPopupMenu(g);
    // The handles of the previous build went with the previous popup menu.
    g.m_hGridMenu = BuildSubmenu(kGridItems);
    g.m_hPlotMethodMenu = BuildMethodMenu(g);
    g.m_hGraphTableMenu = BuildSubmenu(kGraphTableItems);
    g.m_hLabelOrientMenu = BuildSubmenu(kLabelOrientItems);
    g.m_hTableWhatMenu = BuildSubmenu(kTableWhatItems);

    g.m_hPopupMenu = ::CreatePopupMenu();
    bool bMethodMenuShown = false;
    for (const PopupRow& row : kPopupRows) {
        if (!g.m_hPopupMenu || !row.pfnShown(g))
            continue;
        if (!row.lpszText) {
            ::AppendMenuA(g.m_hPopupMenu, MF_SEPARATOR, 0, NULL);
        } else if (row.pSubmenu) {
            HMENU hSubmenu = g.*row.pSubmenu;
            if (!hSubmenu)
                continue;
            ::AppendMenuA(g.m_hPopupMenu, MF_POPUP | MF_STRING, (UINT_PTR)hSubmenu, row.lpszText);
            bMethodMenuShown |= row.pSubmenu == &BaseGrph::m_hPlotMethodMenu;
        } else {
            ::AppendMenuA(g.m_hPopupMenu, MF_STRING, row.nID, row.lpszText);
        }
    }
    // Submenus that went into no popup menu are not kept.
    if (!bMethodMenuShown)
        DestroySubmenu(g.m_hPlotMethodMenu);
    if (!g.m_hPopupMenu) {
        for (HMENU BaseGrph::*pSubmenu : {&BaseGrph::m_hGridMenu, &BaseGrph::m_hGraphTableMenu,
                                          &BaseGrph::m_hLabelOrientMenu, &BaseGrph::m_hTableWhatMenu})
            DestroySubmenu(g.*pSubmenu);
    }
}

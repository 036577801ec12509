// The polar graph's popup menu, built at every successful re-initialisation:
// its grid and plotting-method submenus and the items its settings offer,
// named for the polar grid or for the Smith chart.
#include "charts/pgraph.h"
#include "charts/graphkindreinit.h"

namespace {

struct MenuText {
    UINT nID;
    LPCSTR lpszPolar;
    LPCSTR lpszSmith;
};

const MenuText kGridItems[] = {
    {53032, "Both Degrees and Radius", "Both R and X Rings"},
    {53033, "Degrees", "R Rings"},
    {53034, "Radius", "X Rings"},
    {53035, "No Grid", "No Rings"},
};
const MenuText kLabelsItem = {53036, "Radius Line Labels", "R Ring Labels"};

struct MethodItem {
    UINT nID;
    LPCSTR lpszText;
    BOOL BaseGrph::*pAllowed;
};

const MethodItem kMethodItems[] = {
    {53012, "Points", &BaseGrph::m_bAllowPoint},
    {53010, "Lines", &BaseGrph::m_bAllowLine},
    {53011, "Sticks", &BaseGrph::m_bAllowSticks},
    {53027, "Points+Line", &BaseGrph::m_bAllowPointsLine},
};

bool Always(const BaseGrph&) { return true; }
bool MethodChange(const BaseGrph& g) { return g.m_bAllowMethodChange != FALSE; }
bool DataLabels(const BaseGrph& g) { return g.m_nDataLabelSource != 0; }
bool FirstAxisHasComparisons(const BaseGrph& g) { return g.m_aComparisonSubsets[0].GetSize() > 0; }
bool AnnotationControl(const BaseGrph& g) { return g.m_bAllowAnnotationControl != FALSE; }
bool Zooming(const BaseGrph& g) { return g.m_nZoomStyle != 0; }
bool Maximizing(const BaseGrph& g) { return g.m_bAllowMaximization != FALSE; }
bool Customizing(const BaseGrph& g) { return g.m_bAllowCustomization != FALSE; }
bool Exporting(const BaseGrph& g) { return g.m_bAllowExporting != FALSE; }

// A submenu (pSubmenu), a command, the labels item (its text by the mode), or
// a separator (no text, no submenu, id 0).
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
    {"&Plotting Method", 0, &BaseGrph::m_hPlotMethodMenu, &MethodChange},
    {"&Data Shadows", 53009, nullptr, &Always},
    {"Grid &Lines", 0, &BaseGrph::m_hGridMenu, &Always},
    {nullptr, kLabelsItem.nID, nullptr, &Always},
    {"&Include Data Labels", 53043, nullptr, &DataLabels},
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

HMENU BuildGridMenu(BOOL bSmith)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; hMenu && i < (int)(sizeof kGridItems / sizeof kGridItems[0]); ++i)
        ::AppendMenuA(hMenu, MF_STRING, kGridItems[i].nID, bSmith ? kGridItems[i].lpszSmith : kGridItems[i].lpszPolar);
    return hMenu;
}

HMENU BuildMethodMenu(const BaseGrph& g)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; hMenu && i < (int)(sizeof kMethodItems / sizeof kMethodItems[0]); ++i) {
        if (g.*kMethodItems[i].pAllowed)
            ::AppendMenuA(hMenu, MF_STRING, kMethodItems[i].nID, kMethodItems[i].lpszText);
    }
    return hMenu;
}

void AppendRow(BaseGrph& g, const PopupRow& row)
{
    if (row.pSubmenu) {
        if (HMENU hSubmenu = g.*row.pSubmenu)
            ::AppendMenuA(g.m_hPopupMenu, MF_POPUP | MF_STRING, (UINT_PTR)hSubmenu, row.lpszText);
    } else if (row.lpszText) {
        ::AppendMenuA(g.m_hPopupMenu, MF_STRING, row.nID, row.lpszText);
    } else if (row.nID == kLabelsItem.nID) {
        ::AppendMenuA(g.m_hPopupMenu, MF_STRING, row.nID, g.m_bSmithChart ? kLabelsItem.lpszSmith : kLabelsItem.lpszPolar);
    } else {
        ::AppendMenuA(g.m_hPopupMenu, MF_SEPARATOR, 0, NULL);
    }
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

// The common submenus move from the common popup menu into this one.
void BuildPolarPopupMenu(BaseGrph& g)
{
    ReleaseCommonPopupMenu(g);
    g.m_hGridMenu = BuildGridMenu(g.m_bSmithChart);
    g.m_hPlotMethodMenu = BuildMethodMenu(g);
    g.m_hPopupMenu = ::CreatePopupMenu();
    if (!g.m_hPopupMenu) {
        DestroySubmenu(g.m_hGridMenu);
        DestroySubmenu(g.m_hPlotMethodMenu);
        return;
    }
    for (const PopupRow& row : kPopupRows) {
        if (row.pfnShown(g))
            AppendRow(g, row);
    }
    // A submenu that went into no popup menu is not kept.
    if (!MethodChange(g))
        DestroySubmenu(g.m_hPlotMethodMenu);
}

} // namespace

BOOL PGraph::Reinitialize()
{
    if (!ReinitializeGraphKind(*this, true))
        return FALSE;
    BuildPolarPopupMenu(*this);
    return TRUE;
}

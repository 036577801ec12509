// The polar graph's popup menu, built at every successful re-initialisation
// from its tables: the grid submenu named for the polar grid or the Smith
// chart, the four plotting methods a circle can show, and its items.
#include "charts/pgraph.h"
#include "charts/graphkindreinit.h"
#include "charts/graphpopupmenu.h"

namespace {

const OvMenuItem kPolarGridItems[] = {
    {53032, "Both Degrees and Radius"}, {53033, "Degrees"}, {53034, "Radius"}, {53035, "No Grid"},
};
const OvMenuItem kSmithGridItems[] = {
    {53032, "Both R and X Rings"}, {53033, "R Rings"}, {53034, "X Rings"}, {53035, "No Rings"},
};
const OvSubmenu kPolarSubmenus[] = {{&BaseGrph::m_hGridMenu, kPolarGridItems, 4}};
const OvSubmenu kSmithSubmenus[] = {{&BaseGrph::m_hGridMenu, kSmithGridItems, 4}};

const OvMethodItem kMethods[] = {
    {53012, "Points", &BaseGrph::m_bAllowPoint},
    {53010, "Lines", &BaseGrph::m_bAllowLine},
    {53011, "Sticks", &BaseGrph::m_bAllowSticks},
    {53027, "Points+Line", &BaseGrph::m_bAllowPointsLine},
};
// The graph kinds' high-low item, which the polar graph cannot draw.
const UINT kHighLowItem = 53021;

// The polar graph offers its methods whatever its axes.
bool MethodChange(const BaseGrph& g) { return g.m_bAllowMethodChange != FALSE; }
bool Polar(const BaseGrph& g) { return !g.m_bSmithChart; }
bool Smith(const BaseGrph& g) { return g.m_bSmithChart != FALSE; }

const OvPopupRow kRows[] = {
    {"&Viewing Style", 0, &BaseGrph::m_hViewingStyleMenu, &OvMenuAlways},
    {"Font &Size", 0, &BaseGrph::m_hFontSizeMenu, &OvMenuAlways},
    {"&Numeric Precision", 0, &BaseGrph::m_hPrecisionMenu, &OvMenuAlways},
    {"&Plotting Method", 0, &BaseGrph::m_hPlotMethodMenu, &MethodChange},
    {"&Data Shadows", 53009, nullptr, &OvMenuAlways},
    {"Grid &Lines", 0, &BaseGrph::m_hGridMenu, &OvMenuAlways},
    {"Radius Line Labels", 53036, nullptr, &Polar},
    {"R Ring Labels", 53036, nullptr, &Smith},
    {"&Include Data Labels", 53043, nullptr, &OvMenuDataLabelsOffered},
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

const int kMethodCount = sizeof kMethods / sizeof kMethods[0];
const int kRowCount = sizeof kRows / sizeof kRows[0];
const OvKindMenu kPolarMenu = {kPolarSubmenus, 1, kMethods, kMethodCount, kRows, kRowCount};
const OvKindMenu kSmithMenu = {kSmithSubmenus, 1, kMethods, kMethodCount, kRows, kRowCount};

} // namespace

BOOL PGraph::Reinitialize()
{
    if (!ReinitializeGraphKind(*this, true))
        return FALSE;
    OvBuildKindPopupMenu(*this, m_bSmithChart ? kSmithMenu : kPolarMenu);
    if (m_hPlotMethodMenu)
        ::DeleteMenu(m_hPlotMethodMenu, kHighLowItem, MF_BYCOMMAND);
    return TRUE;
}

// The scientific graph's popup menu: Grid Lines and Plotting Method, the data
// labels item, and no table submenus.
#include "charts/graphpopupmenu.h"

namespace {

// kMenu gives this table's length as the literal 1, so a row added here must raise that number
// too.
const OvSubmenu kSubmenus[] = {
    {&BaseGrph::m_hGridMenu, g_aOvGridItems, 4},
};

// Each row ties a command number and caption to a BaseGrph member through a pointer to member, so
// one constant table serves whichever graph is passed in. The numbers do not follow row order
// (53012 stands before 53010), so a row's position cannot be worked out from its number.
const OvMethodItem kMethods[] = {
    {53012, "Points", &BaseGrph::m_bAllowPoint},
    {53010, "Lines", &BaseGrph::m_bAllowLine},
    {53011, "Bar", &BaseGrph::m_bAllowBar},
    {53013, "Area", &BaseGrph::m_bAllowArea},
    {53014, "Sticks", &BaseGrph::m_bAllowSticks},
    {53018, "Points+BestFitLine", &BaseGrph::m_bAllowBestFitLine},
    {53023, "Points+BestFitCurve", &BaseGrph::m_bAllowBestFitCurve},
    {53027, "Points+Line", &BaseGrph::m_bAllowPointsLine},
    {53025, "Points+Spline", &BaseGrph::m_bAllowPointsSpline},
    {53026, "Spline", &BaseGrph::m_bAllowSpline},
    {53022, "Bubble", &BaseGrph::m_bAllowBubble},
};

// A row carries either a command number with a null menu member, or 0 with the member holding the
// submenu's handle. Rows with neither, and no caption, divide the groups.
const OvPopupRow kRows[] = {
    {"&Viewing Style", 0, &BaseGrph::m_hViewingStyleMenu, &OvMenuAlways},
    {"Font &Size", 0, &BaseGrph::m_hFontSizeMenu, &OvMenuAlways},
    {"&Numeric Precision", 0, &BaseGrph::m_hPrecisionMenu, &OvMenuAlways},
    {"&Plotting Method", 0, &BaseGrph::m_hPlotMethodMenu, &OvMenuMethodChangeOffered},
    {"&Data Shadows", 53009, nullptr, &OvMenuAlways},
    {"Grid &Lines", 0, &BaseGrph::m_hGridMenu, &OvMenuAlways},
    {"Grid In &Front", 53036, nullptr, &OvMenuAlways},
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

// The initialisers are positional, each table followed by its element count. The sizeof quotients
// follow added rows by themselves: kRows gives 18, its two dividers included.
const OvKindMenu kMenu = {
    kSubmenus, 1, kMethods, sizeof kMethods / sizeof kMethods[0], kRows, sizeof kRows / sizeof kRows[0],
};

} // namespace

void OvBuildSGraphPopupMenu(BaseGrph& g)
{
    OvBuildKindPopupMenu(g, kMenu);
}

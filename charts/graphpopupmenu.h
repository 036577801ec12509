// The popup menus of the graph kinds, built at every successful
// re-initialisation from each kind's tables: its submenus, its plotting
// methods and the items its popup menu shows for the chart's settings.
#pragma once
#include "engine/basegrph.h"

struct OvMenuItem {
    UINT nID;
    LPCSTR lpszText;
};

// A plotting method the end user may choose, by its permission.
struct OvMethodItem {
    UINT nID;
    LPCSTR lpszText;
    BOOL BaseGrph::*pAllowed;    // null: allowed unless stacking is off
};

// A submenu of plain items, made into the handle member.
struct OvSubmenu {
    HMENU BaseGrph::*pHandle;
    const OvMenuItem* pItems;
    int nItems;
};

// One item of the popup menu: a submenu, a command, or a separator (no text).
struct OvPopupRow {
    LPCSTR lpszText;
    UINT nID;
    HMENU BaseGrph::*pSubmenu;
    bool (*pfnShown)(const BaseGrph&);
};

struct OvKindMenu {
    const OvSubmenu* pSubmenus;
    int nSubmenus;
    const OvMethodItem* pMethods;   // into m_hPlotMethodMenu, then the high-low item
    int nMethods;
    const OvPopupRow* pRows;
    int nRows;
};

// The Grid Lines items of the graph and the scientific graph.
extern const OvMenuItem g_aOvGridItems[4];

// Replaces the popup menu of the common submenus alone by the kind's popup
// menu (the common submenus move into it). Submenus that the menu does not
// show are destroyed at once.
void OvBuildKindPopupMenu(BaseGrph& g, const OvKindMenu& menu);

// Shown-when tests of the popup rows that the kinds share.
bool OvMenuAlways(const BaseGrph&);
bool OvMenuMethodChangeOffered(const BaseGrph& g);   // method change with one axis
bool OvMenuFirstAxisHasComparisons(const BaseGrph& g);
bool OvMenuDataLabelsOffered(const BaseGrph& g);     // a data-label source is set
bool OvMenuAnnotationControl(const BaseGrph& g);
bool OvMenuZooming(const BaseGrph& g);
bool OvMenuMaximizing(const BaseGrph& g);
bool OvMenuCustomizing(const BaseGrph& g);
bool OvMenuExporting(const BaseGrph& g);

// The Graph popup menu with its five submenus.
void OvBuildGraphPopupMenu(BaseGrph& g);
// The scientific graph's, with Grid Lines and Plotting Method only
// (charts/sgraphpopupmenu.cpp).
void OvBuildSGraphPopupMenu(BaseGrph& g);

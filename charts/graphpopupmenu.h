// The Graph popup menu: the five graph submenus and the menu of the graph
// kind, built at every successful re-initialisation.
#pragma once
#include "engine/basegrph.h"

// Replaces the popup menu of the common submenus alone by the Graph popup
// menu (the common submenus move into it). A plotting-method submenu that
// the menu does not show is destroyed at once.
void OvBuildGraphPopupMenu(BaseGrph& g);

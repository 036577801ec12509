// The popup menus of the graph kinds: the check marks and enabled states of
// each kind's items, the values in effect their commands change, and the one
// path that makes a change the user's own and rebuilds the image.
#pragma once
#include "engine/basegrph.h"

// The kind a table row serves, as bits.
enum : unsigned {
    OV_MENU_GRAPH = 1,
    OV_MENU_SGRAPH = 2,
    OV_MENU_PGRAPH = 4,
    OV_MENU_GRAPHKINDS = 7,
};

// The marks and enabled states of the kind's own items before the menu shows.
void OvMarkKindMenu(BaseGrph& g, unsigned nKind);
// Changes the value in effect that the id names for the kind; false when it
// names a value already in effect, so that nothing is to be applied.
bool OvChangeKindValue(BaseGrph& g, unsigned nKind, UINT nID);
// The kind's values in effect into the user copies, the host's lists of
// shown subsets (and the graph's points) too while the user copies are not
// in use yet, then the user copies applied, the image rebuilt and repainted.
void OvApplyKindCommand(BaseGrph& g, unsigned nKind);

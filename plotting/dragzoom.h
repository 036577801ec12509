// The zoom drag of the graph and the scientific graph: the band that follows
// the mouse inside the grid, and what the released box sets.
#pragma once
#include "engine/basegrph.h"

// The box's direction: X only (style 1, or 2 in the horizontal-bar layout)
// or Y only (style 2, or 1 there).
bool OvZoomsXOnly(const BaseGrph& g);
bool OvZoomsYOnly(const BaseGrph& g);
// The grid in client pixels.
RECT OvGridInPixels(const BaseGrph& g);

// A drag from the point when the point lies in the grid: the anchor and
// corner set, the mouse captured. False when no drag starts.
bool OvStartDrag(BaseGrph& g, POINT pt);
// The corner moved to the point, held inside the grid, the band redrawn.
void OvMoveDragCorner(BaseGrph& g, POINT pt);
// The band removed, the drag over and the capture released.
void OvEndDrag(BaseGrph& g);

// The released box of a drag that has ended: false when it counts as a
// click. Zooms (drag mode 0) or only records the box (modes 1 and 2); the
// caller notifies.
bool OvApplyDragBox(BaseGrph& g);

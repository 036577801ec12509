// The graph kinds' re-initialisation around BaseGrph's: data arrays sized to
// subsets x points, the popup menu rebuilt when the data are usable.
#pragma once
#include "engine/basegrph.h"

// bWithX: the kind keeps X values of its own (scientific and polar graph).
// 1, or 0 when the base found the data unusable or memory failed.
BOOL ReinitializeGraphKind(BaseGrph& graph, bool bWithX);

// The graph part of the chart state block, which follows the common part in the
// blocks of the graph, the scientific graph and the polar graph.
#pragma once
#include "engine/basegrph.h"

// Exchanges every field the graph part loads between two graph objects.
void SwapGraphPart(BaseGrph& a, BaseGrph& b, BOOL bPartial) noexcept;

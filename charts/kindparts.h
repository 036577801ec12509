// The chart kinds' own parts of the state block: exchanging what their loads
// write, for the commit of a load that went into a scratch chart.
#pragma once
#include "charts/pgraph.h"
#include "charts/piechart.h"

void SwapPolarPart(PGraph& a, PGraph& b, BOOL bPartial) noexcept;
void SwapPiePart(PieChart& a, PieChart& b, BOOL bPartial) noexcept;

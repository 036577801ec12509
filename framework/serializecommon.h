// The common part of the chart state block, which every chart kind's block
// begins with (RBaseEnt::SerializeProperties stores and loads it).
#pragma once
#include "framework/rbaseent.h"

// Exchanges every field the common part loads between two charts.
void SwapCommonPart(RBaseEnt& a, RBaseEnt& b, BOOL bPartial) noexcept;

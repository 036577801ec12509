// Shared parts of the statistics subsets: where a new subset's values go, and
// the accumulated percentages of codes 90 and 91.
#pragma once
#include "engine/basegrph.h"

namespace statsubsets {

// Writes the value of point p of subset s, subset after subset, growing the
// Y data as needed (float data rounded to single precision).
void PutValue(BaseGrph& g, int s, int p, double v);

// Sorts each of the first nSubsets subsets (ascending, or descending) together
// with the point labels, appends its accumulated percentages as the subsets
// nSubsets .. 2 x nSubsets - 1 and makes them the first axis's right-axis subsets.
void BuildAccumulatedPercentages(BaseGrph& g, int nSubsets, bool bDescending);

} // namespace statsubsets

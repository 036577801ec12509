// Plotting-method codes held per axis by the host values, the user copies and
// the methods in effect: the host header's OVPLOT_ values.
#pragma once
#include "ovgraphs.h"

// The stacked methods, which need point totals: area and bar, plain and percent.
inline bool IsStackedMethod(int nMethod)
{
    return nMethod >= OVPLOT_AREASTACKED && nMethod <= OVPLOT_BARSTACKEDPERCENT;
}

// Plotting-method codes held per axis by the host values, the user copies and
// the methods in effect. Host-visible values: defined as the host header would
// define them, so both may be included together.
#pragma once

#define OVPLOT_LINE 0
#define OVPLOT_BAR 1
#define OVPLOT_POINTS 2
#define OVPLOT_AREA 3
#define OVPLOT_AREASTACKED 4
#define OVPLOT_AREASTACKEDPERCENT 5
#define OVPLOT_BARSTACKED 6
#define OVPLOT_BARSTACKEDPERCENT 7
#define OVPLOT_POINTSBESTFITLINE 8
#define OVPLOT_POINTSBESTFITLINE2 9
#define OVPLOT_HISTOGRAM 10
#define OVPLOT_HIGHLOW 11
#define OVPLOT_BUBBLE 12
#define OVPLOT_POINTSBESTFITCURVE 13
#define OVPLOT_POINTSBESTFITCURVE2 14
#define OVPLOT_POINTSSPLINE 15
#define OVPLOT_SPLINE 16
#define OVPLOT_POINTSLINE 17
#define OVPLOT_HORIZONTALBAR 18

// The stacked methods, which need point totals: area and bar, plain and percent.
inline bool IsStackedMethod(int nMethod)
{
    return nMethod >= OVPLOT_AREASTACKED && nMethod <= OVPLOT_BARSTACKEDPERCENT;
}

// Image points of a graph's grid read on its axes: the conversions that the
// hit test and the zoom box share. A value "on the scale" is the range
// minimum plus the offset from the grid edge, a common logarithm on a
// logarithmic axis, as the axes hold their ranges.
#pragma once
#include "engine/basegrph.h"

// The visible-axis position whose axis rectangle spans y (both ends
// included); nNone when none does.
int OvAxisPositionAt(const BaseGrph& g, int y, int nNone);
// The last visible-axis position (0 without visible axes).
int OvLastAxisPosition(const BaseGrph& g);
// The axis number of a visible-axis position, always a valid slot (0..5).
int OvAxisAtPosition(const BaseGrph& g, int nPos);
// Whether a position is read on its right axis: it has no left subsets.
bool OvReadsRightAxis(const BaseGrph& g, int nPos);

// X on the scale, from the grid's left edge (its top edge in the
// horizontal-bar layout); the top X axis always from the left edge.
double OvScaleX(const BaseGrph& g, POINT pt);
double OvScaleTopX(const BaseGrph& g, POINT pt);
// Y on the scale of a position's left or right axis.
double OvScaleY(const BaseGrph& g, POINT pt, int nPos, bool bRight);
// A value on the scale as a data value: 10^v on a logarithmic axis.
double OvScaleToValue(double v, BOOL bLog);

// The data value of Y at an image point of the grid: on the visible-axis
// position spanning it (the first when none does), its left axis when it has
// left subsets, else its right one; the position and side read on.
double OvGridY(const BaseGrph& g, POINT pt, int& nPos, bool& bRight);
// An image point of the polar rectangle: the angle (degrees counter-clockwise
// from the right, 0 up to 360) and the radius, or on a Smith chart the
// resistance and the reactance.
void OvPolarValues(const BaseGrph& g, POINT pt, double& dFirst, double& dSecond);

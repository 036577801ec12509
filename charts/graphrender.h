// The graph's own steps in the shared frame of the graph kinds: the axis
// sides with the histogram rule, its axis passes, its scale modes in the
// layout, and its plotting-method codes.
#pragma once
#include "charts/graphframe.h"

// The plotter of a method of the normal subsets, and of the comparison subsets.
OvPlotPlan OvGraphMethodPlan(const BaseGrph& g, int nMethod);
OvPlotPlan OvGraphComparisonPlan(const BaseGrph& g, int nMethod);
// Every visible axis by the graph's tables.
void OvGraphPlotAxes(BaseGrph& g);

// m_bXAxisShown, m_bTopXAxisShown and the left and right sides of every
// visible axis with their subset counts.
void OvGraphAxisSides(BaseGrph& g);

// One axis pass (0, 1 or 2) of the graph: the Y axes of every visible
// position, left before right, then the X axis, each by its scale and layout.
void OvGraphDrawAxes(BaseGrph& g, int nPass);

// The layout of a total rebuild with the graph's scale modes.
bool OvGraphLayout(BaseGrph& g, int nWidth, int nHeight);

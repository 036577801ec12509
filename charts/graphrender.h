// The steps of the graph's image renderer that stand on their own: the axis
// sides of the visible axes, the layout with its bounded retries, and the
// choice of a plotter for each plotting-method code.
#pragma once
#include "engine/basegrph.h"

// Which plotter a code asks for.
enum OvPlotterKind {
    OVPLOTTER_NONE,
    OVPLOTTER_LINES,
    OVPLOTTER_BARS,
    OVPLOTTER_POINTS,
    OVPLOTTER_AREA,
    OVPLOTTER_STACKEDAREA,
    OVPLOTTER_HIGHLOW,
};

struct OvPlotPlan {
    OvPlotterKind plotter;
    int nVariant;        // OVLINES_, OVBARS_, OVPOINTS_; stacked area: 1 percent
    int nLegendSample;   // OVLEGEND_
};

// The plotter of a method of the normal subsets, and of the comparison subsets.
OvPlotPlan OvGraphMethodPlan(const BaseGrph& g, int nMethod);
OvPlotPlan OvGraphComparisonPlan(const BaseGrph& g, int nMethod);
// Runs the plotter of a plan at a visible-axis position; plotters that do not
// exist yet draw nothing.
void OvRunPlotPlan(BaseGrph& g, const OvPlotPlan& plan, int nPosition);
// Every visible axis: its normal subsets by its method, then (unless
// comparisons are drawn as normal) its comparison subsets by their method.
void OvGraphPlotAxes(BaseGrph& g);

// m_bXAxisShown, m_bTopXAxisShown and the left and right sides of every
// visible axis with their subset counts.
void OvGraphAxisSides(BaseGrph& g);

// One axis pass (0, 1 or 2) of the graph: the Y axes of every visible
// position, left before right, then the X axis, each by its scale and layout.
void OvGraphDrawAxes(BaseGrph& g, int nPass);

// The layout of a total rebuild: grid margin, text sizes, title space, scale
// modes, axis extents and the plot area, retried while the texts shrink.
// false: no drawing (extents or scales unusable, or texts that never fit).
bool OvGraphLayout(BaseGrph& g, int nWidth, int nHeight);

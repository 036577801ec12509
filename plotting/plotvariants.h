// Variants the renderers pass to the plotters, the legend samples the
// plotters leave per axis, and the codes of the settings the plotters read.
#pragma once

// BaseGrph::PlotLines
#define OVLINES_PLAIN 0
#define OVLINES_STICKS 1

// BaseGrph::PlotBars
#define OVBARS_PLAIN 0
#define OVBARS_STACKED 1
#define OVBARS_STACKEDPERCENT 2
#define OVBARS_HORIZONTAL 3

// BaseGrph::PlotPoints
#define OVPOINTS_PLAIN 0
#define OVPOINTS_FITLINE 1
#define OVPOINTS_FITLINE2 2
#define OVPOINTS_FITCURVE 3
#define OVPOINTS_FITCURVE2 4
#define OVPOINTS_SPLINE 5
#define OVPOINTS_SPLINEONLY 6
#define OVPOINTS_LINE 7

// m_nLegendSampleKind, m_nComparisonLegendSampleKind
#define OVLEGEND_BOX 0
#define OVLEGEND_SYMBOL 1
#define OVLEGEND_LINE 2

// The settings the plotters read (data-label source, viewing style, graph or
// table) take the host header's OVDATALABEL_, OVVIEW_ and OVDISP_ values.
#include "ovgraphs.h"

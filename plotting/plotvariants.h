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

// m_nDataLabelSource
#ifndef OVDATALABEL_NONE
#define OVDATALABEL_NONE 0
#define OVDATALABEL_VALUES 1
#define OVDATALABEL_POINTLABELS 2
#define OVDATALABEL_TEXTS 3
#endif

// m_nActiveViewingStyle
#ifndef OVVIEW_COLOR
#define OVVIEW_COLOR 0
#define OVVIEW_MONOCHROME 1
#define OVVIEW_MONOSYMBOLS 2
#endif

// m_nActiveGraphOrTable
#ifndef OVDISP_GRAPH
#define OVDISP_GRAPH 0
#define OVDISP_TABLE 1
#define OVDISP_GRAPHWITHTABLE 2
#endif

// The drawing frame the graph kinds share: the pending re-initialisation,
// the image opened and closed under one exception handler, the shown lists,
// the wait cursor and the hot-spot start, then the drawing order of a graph
// image (panel, limit bands, axes behind or in front of the data, annotations,
// plotting, desk, frame, titles, legend, table). A kind gives what differs.
#pragma once
#include "engine/basegrph.h"

// Which plotter a plotting-method code asks for.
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

// One row of a kind's method table.
struct OvMethodRow {
    int nCode;
    OvPlotterKind plotter;
    int nVariant;
    int nRandomVariant;   // while random points are in effect
    int nLegendSample;
};

// The plan of a code in a kind's method table; codes not in it draw nothing
// and leave the box sample.
OvPlotPlan OvPlanFromTable(const BaseGrph& g, const OvMethodRow* pRows, int nRows, int nMethod);
template <int N>
OvPlotPlan OvPlanFromTable(const BaseGrph& g, const OvMethodRow (&rows)[N], int nMethod)
{
    return OvPlanFromTable(g, rows, N, nMethod);
}
// Nothing drawn, the box sample.
OvPlotPlan OvNoPlotPlan();
// Runs the plotter of a plan at a visible-axis position.
void OvRunPlotPlan(BaseGrph& g, const OvPlotPlan& plan, int nPosition);
// Every visible axis: its normal subsets by its method, then (unless
// comparisons are drawn as normal) its comparison subsets by their method,
// each plan taken from the kind's tables; sets the legend samples.
void OvPlotVisibleAxes(BaseGrph& g, OvPlotPlan (*pfnMethodPlan)(const BaseGrph&, int),
                       OvPlotPlan (*pfnComparisonPlan)(const BaseGrph&, int));

// The axis sides common to the kinds: left and right sides and the normal
// and comparison counts of every visible axis from its subsets and its
// right-axis switch. bTopXBySubsets: the X and top X axes are shown by the
// subsets that use them (m_aTopXSubsets) and m_bShowTopXAxis; else the X axis
// alone is shown.
void OvCountAxisSides(BaseGrph& g, bool bTopXBySubsets);

// One axis pass of the Y axes of every visible position, left before right,
// each by its scale; linear ones as the horizontal-bar value scales when
// bHorzBarScales is set.
void OvDrawVisibleYAxes(BaseGrph& g, int nPass, bool bHorzBarScales);

// The start of every layout pass: the grid with the same margin on all four
// sides, the text sizes and the title space.
void OvStartGridLayout(BaseGrph& g, int nWidth, int nHeight);
// The layout of a total rebuild: a pass start, the kind's scale modes, the
// axis extents and the plot area, retried while the texts shrink. false: no
// drawing (extents or scales unusable, or texts that never fit).
bool OvLayoutGraphArea(BaseGrph& g, int nWidth, int nHeight, void (*pfnScaleModes)(BaseGrph&));

// An area hot spot (graph, table) with indexes 0 and 0.
void OvAddAreaHotSpot(BaseGrph& g, const RECT& rc, int nType);

// Annotation kinds a graph kind draws.
enum : unsigned {
    OVANNOT_GROUP_AXIS = 1,     // X- and Y-axis annotations
    OVANNOT_GROUP_GRAPH = 2,    // graph annotations
    OVANNOT_GROUP_LINES = 4,    // horizontal and vertical line annotations
};

// What a kind gives the shared frame; null hooks do nothing.
struct OvGraphRenderer {
    DWORD nForcingDiagnostic;                            // automatic refresh's re-initialisation
    void (*pfnShownLists)(BaseGrph&, int nAction);       // rebuilt shown lists
    long long (*pfnLoad)(const BaseGrph&);               // wait cursor and hot-spot limit
    void (*pfnAxisSides)(BaseGrph&);
    bool (*pfnLayout)(BaseGrph&, int nWidth, int nHeight);   // total rebuilds; false: empty image
    void (*pfnAreaHotSpots)(BaseGrph&);
    void (*pfnDrawAxes)(BaseGrph&, int nPass);           // one axis pass: 0 all, 1 inside, 2 outside
    bool (*pfnLimitBands)(const BaseGrph&);              // the limit bands are drawn
    void (*pfnPlot)(BaseGrph&);
    void (*pfnLabels)(BaseGrph&, int nAction);           // between the axis titles and the legend
    void (*pfnTable)(BaseGrph&, int nAction);            // after the legend
    unsigned nAnnotations;                               // OVANNOT_GROUP_ flags
    bool bTables;                                        // the display may be the table alone
    bool bGridAlwaysBehind;                              // grid-in-front leaves the grid behind
    bool bEndImageFirst;                                 // image closed before the cursor returns
    bool bNoAxisTitles;                                  // the kind draws no axis titles (polar)
};

// The kind's ResetImage: 1 when an image was closed (an empty one too), 0
// when there is none (no usable data, or an exception dropped the image).
BOOL OvRenderGraphImage(BaseGrph& g, const OvGraphRenderer& r, int nAction, int nWidth, int nHeight);

// Shown subsets x shown points.
long long OvShownLoad(const BaseGrph& g);
// The shown subsets rebuilt by a total or subset rebuild while subsets scroll.
void OvRebuildShownSubsets(BaseGrph& g, int nAction);

// The steps of the plot-area layout (BaseGrph::ComputeLayout), shared by its
// files: the bands beside the grid, the margin texts, the grid and table
// rectangles, the scales and the checks that start a new fitting pass.
#pragma once
#include "engine/basegrph.h"

// What one ComputeLayout call keeps between its fitting passes.
struct OvLayoutState {
    CRect rcPlot;                 // the free plot rectangle the titles left
    int nLegendHeight = 0;        // the legend height the bands allow for
    bool bLeftLabels = false;     // some left Y axis shows its labels
    bool bRightLabels = false;
    int nLeftDecimals = 0;        // decimal counts the label bands allow for
    int nRightDecimals = 0;
    int nXDecimals = 0;
    int nTopXDecimals = 0;
    bool bTableColumnMarked = false;   // the table column decided the left edge
};

// A band or coordinate from a computed value: truncated toward zero, NaN as 0,
// and kept to a range in which sums of bands cannot overflow.
int OvLayoutUnits(double d);
inline bool OvShowsTitle(int nTextMode) { return nTextMode == 0 || nTextMode == 1; }
inline bool OvShowsLabels(int nTextMode) { return nTextMode == 0 || nTextMode == 2; }
int OvVisibleAxisCount(const BaseGrph& g);
// The axis number at visible position i; -1 for an entry outside 0 .. 5.
int OvAxisAt(const BaseGrph& g, int i);

// Preparation (plotlayout_bands.cpp).
void OvLayoutResetBands(BaseGrph& g);
void OvLayoutLongXTitle(BaseGrph& g);
void OvLayoutTableRows(BaseGrph& g);
void OvLayoutYColumns(BaseGrph& g, OvLayoutState& state);
void OvLayoutXRows(BaseGrph& g);
void OvLayoutPointLabelOrientation(BaseGrph& g);

// Margin texts and the vertical point-label row (plotlayout_margins.cpp).
enum OvMarginSide { OV_MARGIN_LEFT, OV_MARGIN_TOP, OV_MARGIN_RIGHT, OV_MARGIN_BOTTOM };
void OvLayoutMarginText(BaseGrph& g, OvMarginSide side);
void OvLayoutVerticalPointLabelRow(BaseGrph& g);

// Rectangles (plotlayout_grid.cpp). The fit checks are false when the chart
// does not fit the image height.
bool OvLayoutFitsHeight(const BaseGrph& g);
bool OvLayoutPlaceTableFont(BaseGrph& g, int& nFirstColumn);
void OvLayoutGraphOnlyGrid(BaseGrph& g);
// True when the table's first column decides the left edge.
bool OvLayoutGridWithTable(BaseGrph& g, int nFirstColumn);
void OvLayoutAxisRects(BaseGrph& g);

// Scales and the checks after the ticks (plotlayout_scales.cpp).
void OvLayoutScales(BaseGrph& g);
// True when a decimal count changed and a label band grew.
bool OvLayoutAllowForDecimals(BaseGrph& g, OvLayoutState& state);
// True when vertical point labels had to shrink to their spacing.
bool OvLayoutFitVerticalLabels(BaseGrph& g);
// True when a drawn axis has no usable scale.
bool OvLayoutHasUnusableScale(const BaseGrph& g);

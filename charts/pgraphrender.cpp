// PGraph::ResetImage: the polar graph's image in its fixed drawing order -
// panel, polar or Smith grid, data by angle and radius, desk, frame, titles
// and legend - each step recording into the layer that owns it.
#include <cmath>
#include "charts/pgraph.h"
#include "charts/graphframe.h"
#include "engine/constants.h"
#include "plotting/plotvariants.h"
#include "framework/diagnostics.h"
#include "framework/truncproduct.h"

namespace {

// The legend's height settles at once; a few passes are plenty.
const int kMaxLegendPasses = 8;
// Code 1, the graph's bars, is the polar graph's sticks.
const int kPolarSticks = 1;

const OvMethodRow kMethods[] = {
    {OVPLOT_LINE, OVPLOTTER_LINES, OVLINES_PLAIN, OVLINES_PLAIN, OVLEGEND_LINE},
    {kPolarSticks, OVPLOTTER_LINES, OVLINES_STICKS, OVLINES_STICKS, OVLEGEND_LINE},
    {OVPLOT_POINTS, OVPLOTTER_POINTS, OVPOINTS_PLAIN, OVPOINTS_PLAIN, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSLINE, OVPLOTTER_POINTS, OVPOINTS_LINE, OVPOINTS_LINE, OVLEGEND_SYMBOL},
};
// Comparison subsets know no sticks.
const OvMethodRow kComparisonMethods[] = {
    {OVPLOT_LINE, OVPLOTTER_LINES, OVLINES_PLAIN, OVLINES_PLAIN, OVLEGEND_LINE},
    {OVPLOT_POINTS, OVPLOTTER_POINTS, OVPOINTS_PLAIN, OVPOINTS_PLAIN, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSLINE, OVPLOTTER_POINTS, OVPOINTS_LINE, OVPOINTS_LINE, OVLEGEND_SYMBOL},
};

// One axis, on the left; each shown subset a normal or a comparison subset.
void SetAxisState(BaseGrph& g)
{
    g.m_bXAxisShown = TRUE;
    g.m_bTopXAxisShown = FALSE;
    g.m_bVisibleAxisHasRight[0] = FALSE;
    g.m_bAnyRightAxis = FALSE;
    g.m_bVisibleAxisHasLeft[0] = TRUE;
    g.m_bAnyLeftAxis = TRUE;
    g.m_nVisibleComparisonCount[0] = g.m_nVisibleNormalCount[0] = 0;
    const NCUIntArray* pShown = g.m_paSubsetsToGraph;
    for (int i = 0; pShown && i < pShown->GetSize(); ++i) {
        if (g.m_aComparisonSubsets[0].Contains(pShown->GetAt(i)))
            ++g.m_nVisibleComparisonCount[0];
        else
            ++g.m_nVisibleNormalCount[0];
    }
}

void TakeAutomaticRanges(BaseGrph& g)
{
    g.m_dMinX = g.m_dAutoMinX;
    g.m_dMaxX = g.m_dAutoMaxX;
    g.m_bXLog = g.m_bAutoXLog;
    g.m_dMinY[0] = g.m_dAutoMinY[0];
    g.m_dMaxY[0] = g.m_dAutoMaxY[0];
    g.m_bYLog[0] = g.m_bAutoYLog[0];
    g.m_dXRange = g.m_dMaxX - g.m_dMinX;
    g.m_dYRange[0] = g.m_dMaxY[0] - g.m_dMinY[0];
    g.m_dRightYRange[0] = g.m_dMaxRightY[0] - g.m_dMinRightY[0];
}

void SetLogStyles(BaseGrph& g)
{
    const bool bPlain = g.m_nActiveViewingStyle == 0 && g.m_bActiveIncludeDataLabels != 1;
    g.m_bXLogStyle = bPlain && g.m_bXLog;
    g.m_bYLogStyle[0] = bPlain && g.m_bYLog[0];
    g.m_bRightYLogStyle[0] = bPlain && g.m_bRightYLog[0];
}

// The legend above the grid: its height moves the grid's top down.
void LayoutLegend(BaseGrph& g)
{
    const RECT rcBefore = g.m_rcGrid;
    g.m_nLegendHeight = 0;
    int nPrevious = 0;
    g.LayoutSubsetLegend(g.m_rcGrid.right - g.m_rcGrid.left);
    for (int nPass = 0; g.m_nLegendHeight != nPrevious && nPass < kMaxLegendPasses; ++nPass) {
        nPrevious = g.m_nLegendHeight;
        g.m_rcGrid = rcBefore;
        g.m_rcGrid.top += g.m_nLegendHeight;
        g.LayoutSubsetLegend(g.m_rcGrid.right - g.m_rcGrid.left);
    }
}

// Radius units: image units per unit across (m_dYScale) and down (m_dXScale).
bool SetPolarScales(PGraph& g)
{
    g.m_dMinY[0] = 0.0;
    g.m_nXAxisLength = g.m_rcGrid.right - g.m_rcGrid.left;
    g.m_nYAxisLength[0] = g.m_rcGrid.bottom - g.m_rcGrid.top;
    const double dRange = g.m_bSmithChart ? 1.0 : g.m_dMaxY[0];
    // A largest radius of 0 leaves nothing to scale by.
    if (dRange == 0.0 || !std::isfinite(dRange))
        return false;
    g.m_dXRange = g.m_dYRange[0] = dRange;
    g.m_dXScale = static_cast<float>(g.m_rcPolar.Height()) / 2.0f / dRange;
    g.m_dYScale[0] = static_cast<float>(g.m_rcPolar.Width()) / 2.0f / dRange;
    return true;
}

// The layout of a total rebuild; false when a range leaves nothing to draw.
bool LayoutPolar(PGraph& g, int nWidth, int nHeight)
{
    g.m_bHistogram = g.m_bStackedScale = g.m_bPercentScale = FALSE;
    OvStartGridLayout(g, nWidth, nHeight);
    const int m = OvTruncProduct(static_cast<float>(g.m_nImageWidth), kGridMarginFactor);
    TakeAutomaticRanges(g);
    if (g.m_dXRange == 0.0 || (g.m_bVisibleAxisHasLeft[0] && g.m_dYRange[0] == 0.0)) {
        DebugOutput(OVDBG_INVALIDDATA);
        return false;
    }
    SetLogStyles(g);
    // The graph panel's drop shadow stays inside the image.
    g.m_rcGrid.left += m;
    g.m_rcGrid.top += m;
    g.m_rcGrid.right -= m + g.m_nShadowOffsetX;
    g.m_rcGrid.bottom -= m + g.m_nShadowOffsetY;
    LayoutLegend(g);
    g.FitPolarLayout();
    if (!SetPolarScales(g)) {
        DebugOutput(OVDBG_INVALIDDATA);
        return false;
    }
    g.ComputeAxisTicks(0, 1);
    return true;
}

void AddGraphHotSpot(BaseGrph& g)
{
    if (g.m_bGraphHotSpot)
        OvAddAreaHotSpot(g, g.m_rcGrid, OVSPOT_GRAPH);
}

// The grid lies behind the data, drawn once per image after the panel.
void DrawGrid(BaseGrph& g, int nPass)
{
    PGraph& p = static_cast<PGraph&>(g);
    if (nPass != 1)
        return;
    if (p.m_bSmithChart)
        p.DrawSmithGrid();
    else
        p.DrawPolarGrid();
}

// Only the first axis, on axis position 0.
void PlotSubsets(BaseGrph& g)
{
    g.m_nLegendSampleKind[0] = OVLEGEND_BOX;
    const OvPlotPlan plan = OvPlanFromTable(g, kMethods, g.m_nActivePlottingMethod[0]);
    OvRunPlotPlan(g, plan, 0);
    g.m_nLegendSampleKind[0] = plan.nLegendSample;
    if (g.m_bActiveComparisonsAsNormal)
        return;
    g.m_bComparisonPass = TRUE;
    g.m_nComparisonLegendSampleKind[0] = OVLEGEND_BOX;
    const OvPlotPlan comparison = OvPlanFromTable(g, kComparisonMethods, g.m_nActiveComparisonMethod[0]);
    OvRunPlotPlan(g, comparison, 0);
    g.m_nComparisonLegendSampleKind[0] = comparison.nLegendSample;
    g.m_bComparisonPass = FALSE;
}

bool Layout(BaseGrph& g, int nWidth, int nHeight)
{
    return LayoutPolar(static_cast<PGraph&>(g), nWidth, nHeight);
}

const OvGraphRenderer kPolarRenderer = {
    OVDBG_FORCINGSGRAPH,   // the scientific graph's message
    &OvRebuildShownSubsets,
    &OvShownLoad,
    &SetAxisState,
    &Layout,
    &AddGraphHotSpot,
    &DrawGrid,
    nullptr,               // no limit bands
    &PlotSubsets,
    nullptr,
    nullptr,
    OVANNOT_GROUP_GRAPH,
    false,
    true,                  // the grid-in-front switch shows the radius labels
    true,                  // the image closes before the wait cursor goes
    true,                  // no axis titles
};

} // namespace

BOOL PGraph::ResetImage(int nAction, int nWidth, int nHeight)
{
    return OvRenderGraphImage(*this, kPolarRenderer, nAction, nWidth, nHeight);
}

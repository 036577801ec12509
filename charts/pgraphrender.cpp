// PGraph::ResetImage: the polar graph's image in its fixed drawing order -
// panel, polar or Smith grid, data by angle and radius, desk, frame, titles
// and legend - each step recording into the layer that owns it.
#include <cmath>
#include <exception>
#include "charts/pgraph.h"
#include "engine/constants.h"
#include "plotting/plotvariants.h"
#include "framework/diagnostics.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"

namespace {

const int kHotSpotGrowth = 250;
// The legend's height settles at once; a few passes are plenty.
const int kMaxLegendPasses = 8;
// Code 1, the graph's bars, is the polar graph's sticks.
const int kPolarSticks = 1;

struct PolarPlan {
    int nMethod;
    bool bPoints;      // PlotPoints, else PlotLines
    int nVariant;
    int nLegendSample;
};

const PolarPlan kMethodPlans[] = {
    {OVPLOT_LINE, false, OVLINES_PLAIN, OVLEGEND_LINE},
    {kPolarSticks, false, OVLINES_STICKS, OVLEGEND_LINE},
    {OVPLOT_POINTS, true, OVPOINTS_PLAIN, OVLEGEND_SYMBOL},
    {OVPLOT_POINTSLINE, true, OVPOINTS_LINE, OVLEGEND_SYMBOL},
};

// Comparison subsets know no sticks.
const PolarPlan* PlanOf(int nMethod, bool bComparison)
{
    for (const PolarPlan& plan : kMethodPlans) {
        if (plan.nMethod == nMethod && !(bComparison && plan.nMethod == kPolarSticks))
            return &plan;
    }
    return nullptr;
}

// Draws the plan's subsets on axis position 0; the legend sample it leaves.
int RunPlan(PGraph& g, int nMethod, bool bComparison)
{
    const PolarPlan* pPlan = PlanOf(nMethod, bComparison);
    if (!pPlan)
        return OVLEGEND_BOX;
    if (pPlan->bPoints)
        g.PlotPoints(0, pPlan->nVariant);
    else
        g.PlotLines(0, pPlan->nVariant);
    return pPlan->nLegendSample;
}

long long ShownLoad(const BaseGrph& g)
{
    const long long nSubsets = g.m_paSubsetsToGraph ? g.m_paSubsetsToGraph->GetSize() : 0;
    const long long nPoints = g.m_paPointsToGraph ? g.m_paPointsToGraph->GetSize() : 0;
    return nSubsets * nPoints;
}

void StartHotSpots(BaseGrph& g, long long nLoad)
{
    g.m_aHotSpots.RemoveAll();
    g.m_bDataHotSpotsActive = nLoad <= g.m_nHotSpotLimit;
    if (g.m_bDataHotSpotsActive)
        g.m_aHotSpots.SetSize(0, kHotSpotGrowth);
}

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
    const int m = OvTruncProduct(static_cast<float>(g.m_nImageWidth), kGridMarginFactor);
    g.m_rcGrid = RECT{m, m, g.m_nImageWidth - m, g.m_nImageHeight - m};
    g.ComputeTextSizes(nWidth, nHeight);
    g.ComputeTitleSpace();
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

// Graph annotations behind (bInFront clear) or in front of the data.
void DrawAnnotationGroup(PGraph& g, bool bInFront)
{
    if ((g.m_bAnnotationsInFront != FALSE) != bInFront || g.m_bHistogram)
        return;
    const bool bShown = g.m_bShowGraphAnnotations ||
                        (g.m_bActiveShowAnnotations && g.m_aGraphAnnotationX.GetSize() > 0);
    (void)bShown;   // the graph annotations are drawn here once they exist
}

void PlotSubsets(PGraph& g)
{
    g.m_nLegendSampleKind[0] = OVLEGEND_BOX;
    g.m_nLegendSampleKind[0] = RunPlan(g, g.m_nActivePlottingMethod[0], false);
    if (g.m_bActiveComparisonsAsNormal)
        return;
    g.m_bComparisonPass = TRUE;
    g.m_nComparisonLegendSampleKind[0] = OVLEGEND_BOX;
    g.m_nComparisonLegendSampleKind[0] = RunPlan(g, g.m_nActiveComparisonMethod[0], true);
    g.m_bComparisonPass = FALSE;
}

void DrawPanelAround(BaseGrph& g, int nKind, const RECT& rc)
{
    g.DrawPanel(nKind, rc.left, rc.top, rc.right, rc.bottom);
}

void DrawImage(PGraph& g, int nAction, int nWidth, int nHeight)
{
    SetAxisState(g);
    if (nAction == OVRI_TOTAL && !LayoutPolar(g, nWidth, nHeight))
        return;
    if (g.m_bGraphHotSpot) {
        const HOTSPOT spot = {g.m_rcGrid, OVSPOT_GRAPH, 0, 0};
        g.m_aHotSpots.Add(spot);
    }
    g.ResetLabelRects();
    DrawPanelAround(g, 0, g.m_rcGrid);
    if (g.m_bSmithChart)
        g.DrawSmithGrid();
    else
        g.DrawPolarGrid();
    DrawAnnotationGroup(g, false);
    PlotSubsets(g);
    DrawAnnotationGroup(g, true);
    g.FillDesk(g.m_rcGrid.left, g.m_rcGrid.top, g.m_rcGrid.right, g.m_rcGrid.bottom);
    DrawPanelAround(g, 4, g.m_rcGrid);
    if (nAction == OVRI_TOTAL)
        g.DrawTitles();
    if (nAction == OVRI_TOTAL || nAction == OVRI_SUBSETS)
        g.DrawSubsetLegend();
}

} // namespace

BOOL PGraph::ResetImage(int nAction, int nWidth, int nHeight)
{
    ForcePendingReinitialize(OVDBG_FORCINGSGRAPH, FALSE);
    if (DropImageWithoutData())
        return FALSE;

    bool bWaitCursor = false;
    try {
        BeginImage(nAction, nWidth, nHeight);
        if ((nAction == OVRI_TOTAL || nAction == OVRI_SUBSETS) && m_bSubsetScrolling)
            BuildVisibleSubsetList();
        const long long nLoad = ShownLoad(*this);
        bWaitCursor = nLoad > m_nWaitCursorThreshold;
        if (bWaitCursor)
            BeginWaitCursor();
        StartHotSpots(*this, nLoad);
        DrawImage(*this, nAction, nWidth, nHeight);
        EndImage(nAction);
        if (bWaitCursor)
            EndWaitCursor();
        return TRUE;
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    if (bWaitCursor)
        EndWaitCursor();
    m_bComparisonPass = FALSE;
    DiscardImage();
    return FALSE;
}

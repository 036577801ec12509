// BaseGrph::SetupAxisExtents: the working ranges of the axes an image draws,
// from the computed ranges, the point range, the stacked scale, the histogram
// or the zoom, with their widths and logarithmic label styles.
#include "engine/basegrph.h"
#include "engine/scalerange.h"
#include "framework/diagnostics.h"

namespace {

// The cap keeps every loop over visible positions below OV_MAXAXES, however long the array of
// visible axes is.
int VisibleCount(const BaseGrph& g)
{
    const int n = g.m_aVisibleAxes.GetSize();
    return n < OV_MAXAXES ? n : OV_MAXAXES;
}

// A zoom box narrower than the smallest width keeps its maximum.
void KeepZoomWidth(double& dMin, double dMax)
{
    // This also catches a box whose minimum lies above its maximum, and it changes the caller's
    // variable, so a stored zoom limit is itself corrected.
    if (dMax - (double)kSmallestZoomWidth < dMin)
        dMin = dMax - (double)kSmallestZoomWidth;
}

void CopyComputedRanges(BaseGrph& g)
{
    if (g.m_bXAxisShown) {
        g.m_dMinX = g.m_dAutoMinX;
        g.m_dMaxX = g.m_dAutoMaxX;
        g.m_bXLog = g.m_bAutoXLog;
    }
    if (g.m_bTopXAxisShown) {
        g.m_dMinTopX = g.m_dAutoMinTopX;
        g.m_dMaxTopX = g.m_dAutoMaxTopX;
        g.m_bTopXLog = g.m_bAutoTopXLog;
    }
    // Point numbering replaces the bottom X range even when that axis is hidden. The range runs
    // from 0 to the count plus 1, so 10 points give 0 to 11 and positions 1 to 10 stay clear of
    // both edges.
    if (g.m_bPointNumberX) {
        const bool bPartial = g.m_paPointsToGraph && g.m_nPoints > g.m_nActivePointsToView;
        g.m_bXLog = FALSE;
        g.m_dMinX = 0;
        g.m_dMaxX = (double)(bPartial ? g.m_paPointsToGraph->GetSize() : g.m_nPoints) + 1;
    }
    for (int v = 0; v < VisibleCount(g); ++v) {
        const UINT a = g.m_aVisibleAxes.GetAt(v);
        // A position with an invalid axis number is skipped and keeps the ranges it had before.
        if (a >= (UINT)OV_MAXAXES)
            continue;
        if (g.m_bVisibleAxisHasLeft[v]) {
            // Computed ranges are stored by axis number, working ranges by visible position;
            // mixing up a and v would give an axis another one's range.
            g.m_dMinY[v] = g.m_dAutoMinY[a];
            g.m_dMaxY[v] = g.m_dAutoMaxY[a];
            g.m_bYLog[v] = g.m_bAutoYLog[a];
        }
        if (g.m_bVisibleAxisHasRight[v]) {
            g.m_dMinRightY[v] = g.m_dAutoMinRightY[a];
            g.m_dMaxRightY[v] = g.m_dAutoMaxRightY[a];
            g.m_bRightYLog[v] = g.m_bAutoRightYLog[a];
        }
    }
}

void ApplyStackedAndHistogram(BaseGrph& g)
{
    if (g.m_bStackedScale) {
        g.m_dMinY[0] = 0;
        // The percent scale ends at 102 to leave a little room above a full 100 percent stack.
        g.m_dMaxY[0] = g.m_bPercentScale ? 102.0 : g.m_dTotalsMax;
        g.m_bYLog[0] = FALSE;
    }
    // Coming after the stacked scale, the histogram wins when both are set. Its bin and maximum
    // counts are read only after BuildHistogram has run, and 20 bins give an X range of 0 to 21.
    if (g.m_bHistogram) {
        g.BuildHistogram();
        g.m_dMinX = 0;
        g.m_dMaxX = (double)g.m_nHistogramBins + 1;
        g.m_dMinY[0] = 0;
        g.m_dMaxY[0] = g.m_nHistogramMaxCount;
        g.m_bYLog[0] = FALSE;
    }
}

void ApplyZoom(BaseGrph& g)
{
    if (g.m_nDragMode != 0 || !g.m_bZoomed || g.m_bHistogram)
        return;
    // Only this kind of graph zooms along X; the others keep their X ranges and take just the Y
    // limits below. The log flags set earlier stay as they are.
    if (g.m_nObjectType == OV_KIND_SGRAPH) {
        KeepZoomWidth(g.m_dZoomMinX, g.m_dZoomMaxX);
        g.m_dMinX = g.m_dZoomMinX;
        g.m_dMaxX = g.m_dZoomMaxX;
        g.m_dMinTopX = g.m_dZoomMinTopX;
        g.m_dMaxTopX = g.m_dZoomMaxTopX;
    }
    for (int v = 0; v < VisibleCount(g); ++v) {
        KeepZoomWidth(g.m_dZoomMinY[v], g.m_dZoomMaxY[v]);
        g.m_dMinY[v] = g.m_dZoomMinY[v];
        g.m_dMaxY[v] = g.m_dZoomMaxY[v];
        g.m_dMinRightY[v] = g.m_dZoomMinRightY[v];
        g.m_dMaxRightY[v] = g.m_dZoomMaxRightY[v];
    }
}

// Needs the final limits, so it must follow the zoom. An axis that is not shown keeps its previous
// width.
void ComputeWidths(BaseGrph& g)
{
    if (g.m_bXAxisShown)
        g.m_dXRange = g.m_dMaxX - g.m_dMinX;
    if (g.m_bTopXAxisShown)
        g.m_dTopXRange = g.m_dMaxTopX - g.m_dMinTopX;
    for (int v = 0; v < VisibleCount(g); ++v) {
        if (g.m_bVisibleAxisHasLeft[v])
            g.m_dYRange[v] = g.m_dMaxY[v] - g.m_dMinY[v];
        if (g.m_bVisibleAxisHasRight[v])
            g.m_dRightYRange[v] = g.m_dMaxRightY[v] - g.m_dMinRightY[v];
    }
}

// Logarithmic labels only on a graph without table and data labels.
BOOL LogStyle(const BaseGrph& g, BOOL bLog)
{
    return g.m_nActiveGraphOrTable == 0 && g.m_bActiveIncludeDataLabels != 1 && bLog;
}

BOOL Fail()
{
    DebugOutput(OVDBG_INVALIDDATA);
    return FALSE;
}

// A shown axis whose limits coincide, such as 5 and 5, has width 0 and fails the whole set-up. The
// return is immediate, so styles of earlier positions may already be updated while the X styles
// are not.
BOOL CheckWidthsAndSetStyles(BaseGrph& g)
{
    if (g.m_bXAxisShown && g.m_dXRange == 0)
        return Fail();
    if (g.m_bTopXAxisShown && g.m_dTopXRange == 0)
        return Fail();
    for (int v = 0; v < VisibleCount(g); ++v) {
        if ((g.m_bVisibleAxisHasLeft[v] && g.m_dYRange[v] == 0) ||
            (g.m_bVisibleAxisHasRight[v] && g.m_dRightYRange[v] == 0))
            return Fail();
        g.m_bYLogStyle[v] = LogStyle(g, g.m_bYLog[v]);
        g.m_bRightYLogStyle[v] = LogStyle(g, g.m_bRightYLog[v]);
    }
    g.m_bXLogStyle = LogStyle(g, g.m_bXLog);
    g.m_bTopXLogStyle = LogStyle(g, g.m_bTopXLog);
    return TRUE;
}

} // namespace

// Each step overwrites what the one before it left: computed ranges, then stacked or histogram
// ranges, then the zoom. Widths and checks come last because they must see the limits that will be
// drawn.
BOOL BaseGrph::SetupAxisExtents()
{
    CopyComputedRanges(*this);
    ApplyStackedAndHistogram(*this);
    ApplyZoom(*this);
    ComputeWidths(*this);
    return CheckWidthsAndSetStyles(*this);
}

// The rectangles of the plot-area layout: the height check, the table font
// and height, the grid rectangle with and without a table, the axis shares of
// the grid height and the table rectangle.
#include "engine/plotlayout.h"
#include "framework/truncproduct.h"
#include <algorithm>

namespace {

const float kPlotReserveFactor = 0.2f;
const float kUsableHeightFactor = 0.9666667f;
const int kTicklessSideFactor = 3;   // tick columns the side without one moves in by
const int kSmallestFontStep = 5;

int UsableHeight(const BaseGrph& g) { return OvTruncProduct(g.m_nImageWidth, kUsableHeightFactor); }
int PlotReserve(const BaseGrph& g) { return OvTruncProduct(g.m_nImageWidth, kPlotReserveFactor); }

// The columns on each side of the grid, after the swap of the Y axes (the
// horizontal-bar layout never swaps).
struct SideColumns {
    long long nLeft, nRight;        // title + label + tick columns
    int nLeftTick, nRightTick;
};

SideColumns SideColumnsOf(const BaseGrph& g)
{
    const long long nLeftY = (long long)g.m_nYTickWidth + g.m_nYTitleWidth + g.m_nYLabelWidth;
    const long long nRightY =
        (long long)g.m_nRightYTitleWidth + g.m_nRightYLabelWidth + g.m_nRightYTickWidth;
    if (g.m_bSwapYAxes && !g.m_bHorzBarLayout)
        return {nRightY, nLeftY, g.m_nRightYTickWidth, g.m_nYTickWidth};
    return {nLeftY, nRightY, g.m_nYTickWidth, g.m_nRightYTickWidth};
}

void SetGridEdges(BaseGrph& g, long long nLeft, long long nTop, long long nRight, long long nBottom)
{
    g.m_rcGrid.left = OvLayoutUnits((double)nLeft);
    g.m_rcGrid.top = OvLayoutUnits((double)nTop);
    g.m_rcGrid.right = OvLayoutUnits((double)nRight);
    g.m_rcGrid.bottom = OvLayoutUnits((double)nBottom);
    g.m_nXAxisLength = OvLayoutUnits((double)nRight - nLeft);
}

long long BottomXRows(const BaseGrph& g)
{
    return (long long)g.m_nXTitleHeight + g.m_nXLabelHeight + g.m_nXTickHeight;
}

long long TopXRows(const BaseGrph& g)
{
    return (long long)g.m_nTopXTickHeight + g.m_nTopXTitleHeight + g.m_nTopXLabelHeight;
}

}  // namespace

// At the smallest text size nothing can shrink any more: the chart is laid
// out as it is, so that the renderer's retries come to an end.
static bool TextsCanShrink(const BaseGrph& g)
{
    return g.m_nActiveFontSize >= 0 && g.m_nActiveFontSize < kSmallestFontStep;
}

bool OvLayoutFitsHeight(const BaseGrph& g)
{
    long long nNeed = (long long)g.m_rcGrid.top + PlotReserve(g) + g.m_nTopXTickHeight +
                      g.m_nXLabelHeight + g.m_nShadowOffsetY + g.m_nTopXTitleHeight +
                      g.m_nXTickHeight + g.m_nTopXLabelHeight + g.m_nLegendHeight;
    if (g.m_nActiveGraphOrTable == 0 || g.m_bLongXTitle)
        nNeed += g.m_nXTitleHeight;
    return UsableHeight(g) >= nNeed || !TextsCanShrink(g);
}

bool OvLayoutPlaceTableFont(BaseGrph& g, int& nFirstColumn)
{
    nFirstColumn = 0;
    if (g.m_nActiveGraphOrTable <= 0)
        return true;
    long long t = g.m_rcGrid.top;
    if (g.m_bLongXTitle)
        t += g.m_nXTitleHeight;
    if (g.m_nActiveGraphOrTable == 1) {
        t += g.m_nShadowOffsetY;
        if (g.m_bVertPointLabels)
            t += g.m_nXLabelHeight;
    } else {
        t += (long long)PlotReserve(g) + g.m_nXLabelHeight + 2LL * g.m_nShadowOffsetY +
             g.m_nLegendHeight;
    }
    if (UsableHeight(g) < t && TextsCanShrink(g))
        return false;
    g.FitTableFont(OvLayoutUnits((double)t));
    nFirstColumn = OvLayoutUnits((double)g.GetWidestSubsetLabel(TRUE, FALSE) + g.m_nTableTextWidth);
    g.m_nTableHeight = OvLayoutUnits((double)g.m_nTableTextHeight * g.m_nTableRows);
    return true;
}

// The side without a tick column moves in by three of the other side's, so
// that the outer labels of the X axis keep inside the image.
static bool ShiftsTicklessSide(const BaseGrph& g)
{
    if (g.m_nObjectType == OV_KIND_SGRAPH)
        return g.m_nActivePointLabelOrientation == 0;
    return !g.m_bVertPointLabels;
}

void OvLayoutGraphOnlyGrid(BaseGrph& g)
{
    const CRect rc = g.m_rcGrid;
    long long nTop = rc.top, nBottom = rc.bottom;
    if (g.m_bSwapXAxes) {
        nTop += BottomXRows(g) + g.m_nLegendHeight;
        nBottom -= TopXRows(g);
    } else {
        nTop += TopXRows(g) + g.m_nLegendHeight;
        nBottom -= BottomXRows(g);
    }
    const SideColumns sides = SideColumnsOf(g);
    long long nLeft = rc.left + sides.nLeft;
    long long nRight = rc.right - sides.nRight - g.m_nShadowOffsetX;
    if (ShiftsTicklessSide(g)) {
        if (sides.nLeftTick == 0)
            nLeft += (long long)kTicklessSideFactor * sides.nRightTick;
        if (sides.nRightTick == 0)
            nRight -= (long long)kTicklessSideFactor * sides.nLeftTick;
    }
    nBottom -= g.m_nShadowOffsetY;
    SetGridEdges(g, nLeft, nTop, nRight, nBottom);
}

bool OvLayoutGridWithTable(BaseGrph& g, int nFirstColumn)
{
    const CRect rc = g.m_rcGrid;
    const bool bGraphToo = g.m_nActiveGraphOrTable != 1;
    long long nTop = rc.top;
    if (bGraphToo)
        nTop += g.m_nLegendHeight;
    const SideColumns sides = SideColumnsOf(g);
    const long long nLeft = rc.left + std::max<long long>(nFirstColumn, sides.nLeft);
    long long nBottom = (long long)rc.bottom - g.m_nTableHeight - g.m_nXLabelHeight -
                        2LL * g.m_nShadowOffsetY - g.m_nXTickHeight;
    if (g.m_bLongXTitle)
        nBottom -= g.m_nXTitleHeight;
    long long nRight = rc.right - sides.nRight - g.m_nShadowOffsetX;
    if (!g.m_bVertPointLabels && sides.nRightTick == 0)
        nRight -= (long long)kTicklessSideFactor * sides.nLeftTick;
    SetGridEdges(g, nLeft, nTop, nRight, nBottom);
    OvLayoutAxisRects(g);

    const RECT& grid = g.m_rcGrid;
    long long nTableTop = 0;
    if (bGraphToo)
        nTableTop = (long long)grid.bottom + g.m_nXLabelHeight + g.m_nXTickHeight;
    else
        nTableTop = (long long)grid.top + g.m_nTableTextHeight +
                    (g.m_bVertPointLabels ? g.m_nXLabelHeight : 0);
    g.m_rcTable = CRect(grid.left, OvLayoutUnits((double)nTableTop), grid.right,
                        OvLayoutUnits((double)nTableTop + g.m_nTableHeight + g.m_nShadowOffsetY));
    return nFirstColumn >= sides.nLeft;
}

// The first visible axis at the top; truncation may leave the last one a few
// units short of the grid bottom.
void OvLayoutAxisRects(BaseGrph& g)
{
    const RECT& grid = g.m_rcGrid;
    const float fHeight = (float)((double)grid.bottom - grid.top);
    long long nOffset = 0;
    for (int i = 0; i < OvVisibleAxisCount(g); ++i) {
        const int h = OvLayoutUnits((double)fHeight * (double)g.m_aActiveAxisProportions.GetAt(i));
        const int nTop = OvLayoutUnits((double)grid.top + nOffset);
        g.m_rcAxis[i] = CRect(grid.left, nTop, grid.right, OvLayoutUnits((double)nTop + h));
        g.m_nYAxisLength[i] = h;
        nOffset += h;
    }
}

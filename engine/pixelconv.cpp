/*
 * Maps window pixels to data values and back through an image space 5000 units on a side, in which
 * the grid and axis rectangles are expressed. Going to data, a pixel is scaled to image units,
 * matched to an axis strip, divided by the axis scale and added to the range minimum; the other
 * direction runs from data through image units to pixels. Both read rectangles, scales and minima
 * from the graph, so its layout must be computed first, and both overwrite the point passed in.
 */
#include "engine/pixelconv.h"
#include <cmath>
#include "framework/truncproduct.h"

namespace {

const double kImageExtent = 5000.0;

// The client size the image was shown at: the window's, else the last output size;
// the image extent itself where neither is known, so that nothing divides by zero.
void ViewSize(const BaseGrph& graph, double& dWidth, double& dHeight)
{
    RECT rc = {0, 0, 0, 0};
    // A minimized window has an empty client area, so a zero side falls through to the output size
    // instead of becoming a divisor.
    if (graph.m_hWnd && ::GetClientRect(graph.m_hWnd, &rc) && rc.right > 0 && rc.bottom > 0) {
        dWidth = rc.right;
        dHeight = rc.bottom;
    } else if (graph.m_nOutputWidth > 0 && graph.m_nOutputHeight > 0) {
        dWidth = graph.m_nOutputWidth;
        dHeight = graph.m_nOutputHeight;
    } else {
        dWidth = dHeight = kImageExtent;
    }
}

int VisibleCount(const BaseGrph& graph)
{
    const int n = graph.m_aVisibleAxes.GetSize();
    return n < OV_MAXAXES ? n : OV_MAXAXES;
}

double FirstPointShown(const BaseGrph& graph)
{
    if (graph.m_nObjectType != OV_KIND_GRAPH || !graph.m_paPointsToGraph)
        return 0.0;
    return graph.m_paPointsToGraph->GetAt(0);
}

// On a logarithmic axis the minimum and the offset are exponents: minimum 1 and offset 2 give
// 1000, where a linear axis gives 3.
double FromRange(double dMin, double d, BOOL bLog)
{
    return bLog ? std::pow(10.0, dMin + d) : dMin + d;
}

double ToRange(double dValue, double dMin, BOOL bLog)
{
    return bLog ? std::log10(dValue) - dMin : dValue - dMin;
}

// Both edges count as inside, so a y on a shared edge goes to the earlier strip; a y outside them
// all yields position 0.
int AxisAt(const BaseGrph& graph, int y)
{
    const int nCount = VisibleCount(graph);
    for (int v = 0; v < nCount; ++v)
        if (graph.m_rcAxis[v].top <= y && y <= graph.m_rcAxis[v].bottom)
            return v;
    return 0;
}

} // namespace

void OvPixelToGraph(const BaseGrph& graph, OvPixelPoint& pt)
{
    double dWidth, dHeight;
    ViewSize(graph, dWidth, dHeight);
    // At a width of 1000, pixel 250 becomes image unit 1250.
    const int x = OvTruncToInt(pt.nX * kImageExtent / dWidth);
    const int y = OvTruncToInt(pt.nY * kImageExtent / dHeight);
    pt.nX = x;
    pt.nY = y;
    const RECT& rcGrid = graph.m_rcGrid;
    if (pt.bTopX) {
        const double d = (x - rcGrid.left) / graph.m_dTopXScale;
        pt.dX = FromRange(graph.m_dMinTopX, d, graph.m_bTopXLog);
    } else {
        const double d = graph.m_bHorzBarLayout ? (y - rcGrid.top) / graph.m_dXScale
                                                : (x - rcGrid.left) / graph.m_dXScale;
        pt.dX = FromRange(graph.m_dMinX, d, graph.m_bXLog) + FirstPointShown(graph);
    }
    const int v = AxisAt(graph, y);
    pt.nAxis = v < graph.m_aVisibleAxes.GetSize() ? (int)graph.m_aVisibleAxes.GetAt(v) : 0;
    const double* pScale = pt.bRightY ? graph.m_dRightYScale : graph.m_dYScale;
    const double* pMin = pt.bRightY ? graph.m_dMinRightY : graph.m_dMinY;
    const BOOL* pLog = pt.bRightY ? graph.m_bRightYLog : graph.m_bYLog;
    // Values grow upward from the strip's bottom: bottom 4000, y 3000 and scale 10 give offset
    // 100. In the bar layout they grow rightward from the grid's left edge.
    const double d = graph.m_bHorzBarLayout ? (x - rcGrid.left) / pScale[0]
                                            : (graph.m_rcAxis[v].bottom - y) / pScale[v];
    pt.dY = FromRange(pMin[v], d, pLog[v]);
}

bool OvGraphToPixel(const BaseGrph& graph, OvPixelPoint& pt)
{
    const int a = pt.nAxis;
    // The position indexes fixed arrays of OV_MAXAXES entries, so this test must precede the reads
    // below.
    if (a < 0 || a >= OV_MAXAXES)
        return false;
    const double dMinX = pt.bTopX ? graph.m_dMinTopX : graph.m_dMinX;
    const BOOL bXLog = pt.bTopX ? graph.m_bTopXLog : graph.m_bXLog;
    const double dXScale = pt.bTopX ? graph.m_dTopXScale : graph.m_dXScale;
    const double dMinY = pt.bRightY ? graph.m_dMinRightY[a] : graph.m_dMinY[a];
    const BOOL bYLog = pt.bRightY ? graph.m_bRightYLog[a] : graph.m_bYLog[a];
    const double dYScale = pt.bRightY ? graph.m_dRightYScale[a] : graph.m_dYScale[a];
    const double X = ToRange(pt.dX, dMinX, bXLog) - FirstPointShown(graph);
    const double Y = ToRange(pt.dY, dMinY, bYLog);
    // Offsets replace the input values here, so converting the same point again needs dX and dY
    // set afresh.
    pt.dX = X;
    pt.dY = Y;
    double xi, yi;
    // The swap follows the layout alone, so that both directions stay inverse.
    if (graph.m_bHorzBarLayout) {
        yi = X * dXScale + graph.m_rcGrid.top;
        xi = Y * dYScale + graph.m_rcGrid.left;
    } else {
        xi = X * dXScale + graph.m_rcGrid.left;
        yi = graph.m_rcAxis[a].bottom - Y * dYScale;
    }
    double dWidth, dHeight;
    ViewSize(graph, dWidth, dHeight);
    pt.nX = OvTruncToInt(xi / kImageExtent * dWidth);
    pt.nY = OvTruncToInt(yi / kImageExtent * dHeight);
    return true;
}

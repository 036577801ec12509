/*
 * Reads an image point as axis values by dividing its pixel offset from a grid or axis edge by the
 * axis scale and adding the range minimum. OvGridY chains the steps for Y: it finds the axis
 * position, picks the side, converts to the scale and undoes the logarithm. The functions only
 * read the graph's stored rectangles, ranges and scales, so the layout must be set first, with
 * non-zero scales.
 */
#include "plotting/graphcoords.h"
#include <algorithm>
#include <cmath>

namespace {

const double kDegreesPerRadian = 57.29578f;

// Capped at OV_MAXAXES because the result bounds indexes into fixed per-axis arrays such as
// m_rcAxis.
int VisibleCount(const BaseGrph& g)
{
    return std::min(g.m_aVisibleAxes.GetSize(), OV_MAXAXES);
}

} // namespace

int OvAxisPositionAt(const BaseGrph& g, int y, int nNone)
{
    // Where two rectangles share an edge row, the lower position wins.
    for (int i = 0; i < VisibleCount(g); ++i)
        if (g.m_rcAxis[i].top <= y && y <= g.m_rcAxis[i].bottom)
            return i;
    return nNone;
}

int OvLastAxisPosition(const BaseGrph& g)
{
    return std::max(VisibleCount(g) - 1, 0);
}

int OvAxisAtPosition(const BaseGrph& g, int nPos)
{
    const UINT a = g.m_aVisibleAxes.GetAt(nPos);
    return a < (UINT)OV_MAXAXES ? (int)a : 0;
}

bool OvReadsRightAxis(const BaseGrph& g, int nPos)
{
    return nPos >= 0 && nPos < OV_MAXAXES && !g.m_bVisibleAxisHasLeft[nPos];
}

double OvScaleX(const BaseGrph& g, POINT pt)
{
    const int nOffset = g.m_bHorzBarLayout ? pt.y - g.m_rcGrid.top : pt.x - g.m_rcGrid.left;
    return g.m_dMinX + nOffset / g.m_dXScale;
}

double OvScaleTopX(const BaseGrph& g, POINT pt)
{
    return g.m_dMinTopX + (pt.x - g.m_rcGrid.left) / g.m_dTopXScale;
}

double OvScaleY(const BaseGrph& g, POINT pt, int nPos, bool bRight)
{
    // The clamp keeps the array reads in range for whatever position the caller passes.
    const int i = std::min(std::max(nPos, 0), OV_MAXAXES - 1);
    const double* pMin = bRight ? g.m_dMinRightY : g.m_dMinY;
    const double* pScale = bRight ? g.m_dRightYScale : g.m_dYScale;
    // The horizontal-bar layout has one value axis, across the grid.
    if (g.m_bHorzBarLayout)
        return pMin[i] + (pt.x - g.m_rcGrid.left) / pScale[0];
    // Image rows grow downward, so the offset is taken up from the bottom: minimum 10, bottom 400,
    // y 300 and scale 2 give 10 + 100 / 2 = 60.
    return pMin[i] + (g.m_rcAxis[i].bottom - pt.y) / pScale[i];
}

double OvScaleToValue(double v, BOOL bLog)
{
    return bLog ? std::pow(10.0, v) : v;
}

double OvGridY(const BaseGrph& g, POINT pt, int& nPos, bool& bRight)
{
    // Falling back to 0 keeps nPos a valid index for the log flags below.
    nPos = OvAxisPositionAt(g, pt.y, 0);
    bRight = OvReadsRightAxis(g, nPos);
    return OvScaleToValue(OvScaleY(g, pt, nPos, bRight), bRight ? g.m_bRightYLog[nPos] : g.m_bYLog[nPos]);
}

void OvPolarValues(const BaseGrph& g, POINT pt, double& dFirst, double& dSecond)
{
    const RECT& rc = g.m_rcPolar;
    const float cx = (float)(rc.left + rc.right) / 2.0f;
    const float cy = (float)(rc.top + rc.bottom) / 2.0f;
    const float hw = (float)(rc.right - rc.left) / 2.0f;
    const float hh = (float)(rc.bottom - rc.top) / 2.0f;
    const float dx = (float)pt.x - cx;
    const float dy = cy - (float)pt.y;
    const double u = dx / g.m_dYScale[0];
    const double v = dy / g.m_dXScale;
    if (g.m_bSmithChart) {
        // Real and imaginary parts of (1 + w) / (1 - w) for w = u + iv; the centre gives 1 and 0.
        const double d = (1.0 - u) * (1.0 - u) + v * v;
        dFirst = (1.0 - u * u - v * v) / d;
        dSecond = 2.0 * v / d;
        return;
    }
    // Cross-multiplying by the half sizes undoes the stretch of a rectangle that is not square.
    dFirst = std::atan2((double)dy * hw, (double)dx * hh) * kDegreesPerRadian;
    // atan2 gives negative angles below the centre; -90 becomes 270.
    if (dFirst < 0.0)
        dFirst += 360.0;
    dSecond = std::sqrt(u * u + v * v);
}

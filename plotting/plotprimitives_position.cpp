// Where a data point lies in the image, against which axes, and in which
// colour each subset of an axis position is drawn.
#include <cmath>
#include "plotting/plotprimitives.h"
#include "plotting/plotclamp.h"
#include "plotting/plotvariants.h"

namespace {

const float kDegreesPerRadian = 57.29578f;
const float kQuarterTurn = 1.5707963f;
const float kHalfTurn = 3.1415925f;
// The admittance of a reactance of 0: as good as infinite.
const double kInfiniteSusceptance = 1e9;

// Image position of a polar point: X the angle in degrees, Y the radius.
void PolarPosition(const BaseGrph& g, const OvPointAxes& axes, double X, double Y, double& px, double& py)
{
    // The edges are added as integers and halved as a float, which keeps a half unit: 101 and 200
    // give 150.5.
    const double cx = static_cast<float>(g.m_rcPolar.left + g.m_rcPolar.right) / 2.0f;
    const double cy = static_cast<float>(g.m_rcPolar.top + g.m_rcPolar.bottom) / 2.0f;
    const double a = X / static_cast<double>(kDegreesPerRadian);
    // Here dYScale stretches the radius across the image and dXScale down it. The sine is
    // subtracted because image y grows downward: angle 90 with radius 2 lies 2 x dXScale above the
    // centre. Neither a logarithm nor an axis minimum is applied.
    px = cx + std::cos(a) * Y * axes.dYScale;
    py = cy - std::sin(a) * Y * axes.dXScale;
}

// Image position of a normalised impedance: X the resistance, Y the reactance.
void SmithPosition(const BaseGrph& g, const OvPointAxes& axes, double r, double q, double& px, double& py)
{
    // The point is found on its circle of constant resistance, whose radius is gc and which
    // touches the right edge of the chart. For r = 1, q = 1: gc is 0.5, b is 1 and t about 2.214,
    // which folds to 0.927; u becomes 0.3 + 0.5 = 0.8 and v 0.4. The point lies 0.8 radii left of
    // the right edge and 0.4 above the middle. A negative reactance makes t and v negative and
    // lands below the middle.
    const double cy = static_cast<float>(g.m_rcPolar.top + g.m_rcPolar.bottom) / 2.0f;
    const double gc = 1.0 / (r + 1.0);
    // Without this case a reactance of 0 would divide by zero. The huge value brings t close to a
    // half turn, so v is nearly 0 and u nearly 2 x gc: r = 1 falls on the centre.
    const double b = q == 0.0 ? kInfiniteSusceptance : 1.0 / q;
    double t = 2.0 * std::atan2(b, gc);
    const bool bFarSide = t > kQuarterTurn;
    if (bFarSide)
        t = kHalfTurn - t;
    double u = std::cos(t) * gc;
    const double v = std::sin(t) * gc;
    u = bFarSide ? u + gc : gc - u;
    px = g.m_rcPolar.right - axes.dYScale * u;
    py = cy - axes.dXScale * v;
}

double AxisValue(double dValue, BOOL bLog, double dMin)
{
    // On a logarithmic axis dMin must itself be a logarithm: 1000 on an axis from 10 gives 3 - 1 =
    // 2. A value of 0 or less yields an infinity or NaN here, which OvClampCoord later turns into
    // the low end of its window.
    return (bLog ? std::log10(dValue) : dValue) - dMin;
}

} // namespace

OvPointAxes OvAxesOfSubset(const BaseGrph& g, int nAxisPosition, int nSubset)
{
    // The position is not checked here, so it must already be in range, as OvPlotRecorder tests.
    // Scales are stored by position, but the lists of right-axis subsets by axis number, hence
    // both indexes. The top X and right Y replacements are independent, and a subset may get both.
    const int i = nAxisPosition;
    const int nAxis = static_cast<int>(g.m_aVisibleAxes.GetAt(i));
    OvPointAxes axes = {g.m_dMinX, g.m_bXLog, g.m_dXScale, g.m_dMaxX, g.m_dMinY[i], g.m_dMaxY[i],
                        g.m_bYLog[i], g.m_dYScale[i]};
    if (g.m_aTopXSubsets.Contains(static_cast<UINT>(nSubset))) {
        axes.dMinX = g.m_dMinTopX;
        axes.dMaxX = g.m_dMaxTopX;
        axes.bXLog = g.m_bTopXLog;
        axes.dXScale = g.m_dTopXScale;
    }
    if (nAxis >= 0 && nAxis < OV_MAXAXES && g.m_aRightAxisSubsets[nAxis].Contains(static_cast<UINT>(nSubset))) {
        axes.dMinY = g.m_dMinRightY[i];
        axes.dMaxY = g.m_dMaxRightY[i];
        axes.bYLog = g.m_bRightYLog[i];
        axes.dYScale = g.m_dRightYScale[i];
    }
    return axes;
}

POINT OvPointPosition(const BaseGrph& g, const OvPointAxes& axes, int nAxisPosition, double X,
                      double Y, bool bRaw)
{
    double px = 0.0, py = 0.0;
    if (g.m_nObjectType == OV_KIND_PGRAPH && !g.m_bSmithChart) {
        PolarPosition(g, axes, X, Y, px, py);
    } else if (g.m_nObjectType == OV_KIND_PGRAPH) {
        SmithPosition(g, axes, X, Y, px, py);
    } else {
        const double x = bRaw ? X : AxisValue(X, axes.bXLog, axes.dMinX);
        const double y = bRaw ? Y : AxisValue(Y, axes.bYLog, axes.dMinY);
        // In horizontal bar layout the axes swap: X runs down from the grid's top and Y to the
        // right from its left edge, without the band of the axis position.
        if (g.m_bHorzBarLayout && g.m_bComparisonPass) {
            px = g.m_rcGrid.left + y * axes.dYScale;
            py = g.m_rcGrid.top + x * axes.dXScale;
        } else {
            px = g.m_rcGrid.left + x * axes.dXScale;
            // Y is measured up from the bottom of this position's own band, so stacked axes don't
            // mix: bottom 400, y 40 and scale 2 give 320.
            py = g.m_rcAxis[nAxisPosition].bottom - y * axes.dYScale;
        }
    }
    return POINT{OvClampCoord(px, kPointClampWindow), OvClampCoord(py, kPointClampWindow)};
}

std::vector<COLORREF> OvSubsetDrawColors(BaseGrph& g, int nAxisPosition, const NCUIntArray& aStyles)
{
    const NCUIntArray& aSubsets = g.m_aVisibleAxisSubsets[nAxisPosition];
    std::vector<COLORREF> colors;
    colors.reserve(static_cast<size_t>(aSubsets.GetSize()));
    // The single black or white colour needs a style array that covers all subsets, since styles
    // must then tell them apart. With a shorter array the colour cycle is used instead.
    const bool bMono = g.m_nActiveViewingStyle > OVVIEW_COLOR && aStyles.GetSize() >= g.m_nSubsets;
    const COLORREF crMono = g.m_dwCurrentGraphBackColor == 0x000000 ? 0xFFFFFF : 0x000000;
    for (int i = 0; i < aSubsets.GetSize(); ++i) {
        if (bMono)
            colors.push_back(crMono);
        else if (g.m_nActiveViewingStyle != OVVIEW_COLOR)
            colors.push_back(g.NextSubsetColor());
        else
            colors.push_back(g.m_aSubsetColors.GetAt(static_cast<int>(aSubsets.GetAt(i))));
    }
    return colors;
}

std::vector<COLORREF> OvFillColors(BaseGrph& g, const NCUIntArray& aSubsets)
{
    std::vector<COLORREF> colors;
    colors.reserve(static_cast<size_t>(aSubsets.GetSize()));
    for (int i = 0; i < aSubsets.GetSize(); ++i) {
        if (g.m_nActiveViewingStyle != OVVIEW_COLOR)
            colors.push_back(g.NextSubsetColor());
        else
            colors.push_back(g.m_aSubsetColors.GetAt(static_cast<int>(aSubsets.GetAt(i))));
    }
    return colors;
}

CDC* OvPlotRecorder(const BaseGrph& g, int nAxisPosition, int& nAxis)
{
    nAxis = -1;
    if (nAxisPosition < 0 || nAxisPosition >= OV_MAXAXES || nAxisPosition >= g.m_aVisibleAxes.GetSize())
        return nullptr;
    nAxis = static_cast<int>(g.m_aVisibleAxes.GetAt(nAxisPosition));
    // On this return nAxis keeps the number that was out of range, so callers must test the
    // pointer and not nAxis.
    if (nAxis < 0 || nAxis >= OV_MAXAXES)
        return nullptr;
    return g.PlotLayerRecorder();
}

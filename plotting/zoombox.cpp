// What a released zoom box sets: its corners read on the axes, the zoom
// ranges of each axis it covers with its share of the box, and for the graph
// the points it spans. Drag modes 1 and 2 only record the box.
#include "plotting/dragzoom.h"
#include "plotting/graphcoords.h"
#include "engine/reinitsteps.h"
#include "framework/truncproduct.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const int kDragZoom = 0;
const int kDragBox = 1;
const int kDragLine = 2;
const int kStyleXOnly = 1;
const int kStyleYOnly = 2;
// Ends that lie closer than this give no range of their own.
const double kSameValue = (double)0.00003f;
// A graph box spanning fewer whole points is a click.
const int kMinZoomPoints = 3;

// The values read at the box's corner of the maxima (A) or of the minima (B).
struct Corner {
    POINT pt;      // image units
    int nPos;      // visible-axis position
    double dX, dTopX, dY, dRightY;
};

double ReadX(const BaseGrph& g, double dScale, double dInEffect, BOOL bLog)
{
    if (g.m_nZoomStyle == kStyleYOnly)
        return dInEffect;
    return g.m_nDragMode == kDragZoom ? dScale : OvScaleToValue(dScale, bLog);
}

double ReadY(const BaseGrph& g, double dScale, double dInEffect, BOOL bLog)
{
    if (g.m_nZoomStyle == kStyleXOnly)
        return dInEffect;
    return g.m_nDragMode == kDragZoom ? dScale : OvScaleToValue(dScale, bLog);
}

Corner ReadCorner(const BaseGrph& g, POINT pt, int nNone, bool bMaxima)
{
    Corner c = {pt, OvAxisPositionAt(g, pt.y, nNone), 0, 0, 0, 0};
    const int i = c.nPos;
    c.dX = ReadX(g, OvScaleX(g, pt), bMaxima ? g.m_dMaxX : g.m_dMinX, g.m_bXLog);
    c.dTopX = ReadX(g, OvScaleTopX(g, pt), bMaxima ? g.m_dMaxTopX : g.m_dMinTopX, g.m_bTopXLog);
    c.dY = ReadY(g, OvScaleY(g, pt, i, false), bMaxima ? g.m_dMaxY[i] : g.m_dMinY[i], g.m_bYLog[i]);
    c.dRightY = ReadY(g, OvScaleY(g, pt, i, true), bMaxima ? g.m_dMaxRightY[i] : g.m_dMinRightY[i],
                      g.m_bRightYLog[i]);
    return c;
}

bool Distinct(const BaseGrph& g, double dLow, double dHigh)
{
    return g.m_nDragMode == kDragLine || std::fabs(dHigh - dLow) > kSameValue;
}

// The box's own range, or the one in effect when the box has no extent.
void StoreRange(double& dZoomMin, double& dZoomMax, double dLow, double dHigh, bool bOwn, double dMinInEffect,
                double dMaxInEffect)
{
    dZoomMin = bOwn ? dLow : dMinInEffect;
    dZoomMax = bOwn ? dHigh : dMaxInEffect;
}

void StoreZoomFields(BaseGrph& g, const Corner& a, const Corner& b)
{
    const bool bApart = g.m_nDragMode == kDragLine || a.nPos != b.nPos;
    StoreRange(g.m_dZoomMinY[0], g.m_dZoomMaxY[0], b.dY, a.dY, bApart || Distinct(g, b.dY, a.dY),
               g.m_dMinY[b.nPos], g.m_dMaxY[a.nPos]);
    StoreRange(g.m_dZoomMinRightY[0], g.m_dZoomMaxRightY[0], b.dRightY, a.dRightY,
               bApart || Distinct(g, b.dRightY, a.dRightY), g.m_dMinRightY[b.nPos], g.m_dMaxRightY[a.nPos]);
    StoreRange(g.m_dZoomMinX, g.m_dZoomMaxX, b.dX, a.dX, Distinct(g, b.dX, a.dX), g.m_dMinX, g.m_dMaxX);
    StoreRange(g.m_dZoomMinTopX, g.m_dZoomMaxTopX, b.dTopX, a.dTopX, Distinct(g, b.dTopX, a.dTopX), g.m_dMinTopX,
               g.m_dMaxTopX);
}

// Every axis from A's position down to B's, each with its share of the box
// height: the outer ones from the box edge to their own far end, the inner
// ones whole.
void StoreZoomAxes(BaseGrph& g, const Corner& a, const Corner& b)
{
    g.m_aZoomAxes.RemoveAll();
    g.m_aZoomAxisProportions.RemoveAll();
    if (a.nPos == b.nPos) {
        g.m_aZoomAxes.Add((UINT)OvAxisAtPosition(g, b.nPos));
        g.m_aZoomAxisProportions.Add(1.0f);
        return;
    }
    const float fHeight = (float)(b.pt.y - a.pt.y);
    for (int j = a.nPos, k = 0; j <= b.nPos && j < OV_MAXAXES; ++j, ++k) {
        const CRect& rc = g.m_rcAxis[j];
        float fShare = (float)(rc.bottom - rc.top) / fHeight;
        double dMin = g.m_dMinY[j], dMax = g.m_dMaxY[j];
        double dRightMin = g.m_dMinRightY[j], dRightMax = g.m_dMaxRightY[j];
        if (j == a.nPos) {
            fShare = (float)(rc.bottom - a.pt.y) / fHeight;
            dMax = a.dY;
            dRightMax = a.dRightY;
        } else if (j == b.nPos) {
            fShare = (float)(b.pt.y - rc.top) / fHeight;
            dMin = b.dY;
            dRightMin = b.dRightY;
        }
        g.m_aZoomAxes.Add((UINT)OvAxisAtPosition(g, j));
        g.m_aZoomAxisProportions.Add(fShare);
        g.m_dZoomMinY[k] = dMin;
        g.m_dZoomMaxY[k] = dMax;
        if (g.m_bAnyRightAxis) {
            g.m_dZoomMinRightY[k] = dRightMin;
            g.m_dZoomMaxRightY[k] = dRightMax;
        }
    }
}

int PointBarPosition(const BaseGrph& g)
{
    return g.m_hWnd ? g.GetScrollPos(reinit::PointBar(g)) : g.m_nFirstPoint;
}

// The graph zooms X by showing the whole points of the box; false when it
// spans fewer than three.
bool ZoomGraphPoints(BaseGrph& g, const Corner& a, const Corner& b)
{
    const double dFirst = std::ceil(b.dX);
    const double dLast = std::floor(a.dX);
    if (!std::isfinite(dFirst) || !std::isfinite(dLast))
        return false;
    const int nFirst = OvTruncToInt(dFirst);
    const long long nSpan = (long long)OvTruncToInt(dLast) - nFirst + 1;
    if (nSpan < kMinZoomPoints)
        return false;
    const int nCount = (int)std::min<long long>(nSpan, INT_MAX);
    const int nNewFirst = g.m_bPointScrolling ? nFirst + PointBarPosition(g) - 1 : nFirst;
    const bool bZoomsX = g.m_nZoomStyle == 1 || g.m_nZoomStyle == 3;
    if (!g.m_bZoomed && bZoomsX) {
        g.m_nSavedFirstPoint = g.m_nFirstPoint;
        g.m_nSavedPointsToView = g.m_nPointsToView;
        g.m_nSavedUserPointsToView = g.m_nUserPointsToView;
    }
    if (bZoomsX) {
        g.m_nPointsToView = g.m_nUserPointsToView = nCount;
        g.m_nFirstPoint = nNewFirst;
    }
    return true;
}

// The box in client pixels: normalised, but for a line, whose anchor gives
// the maxima and whose corner gives the minima; then the corner of the
// maxima (A) and of the minima (B).
void BoxCorners(const BaseGrph& g, POINT& ptA, POINT& ptB)
{
    RECT rc = {g.m_nDragX, g.m_nDragStartY, g.m_nDragStartX, g.m_nDragY};
    if (g.m_nDragMode != kDragLine)
        rc = RECT{std::min(g.m_nDragStartX, g.m_nDragX), std::min(g.m_nDragStartY, g.m_nDragY),
                  std::max(g.m_nDragStartX, g.m_nDragX), std::max(g.m_nDragStartY, g.m_nDragY)};
    ptA = g.m_bHorzBarLayout ? POINT{rc.right, rc.bottom} : POINT{rc.right, rc.top};
    ptB = g.m_bHorzBarLayout ? POINT{rc.left, rc.top} : POINT{rc.left, rc.bottom};
}

// Drag modes 1 and 2: the graph's X in point numbers of the whole data.
void ReportBox(BaseGrph& g)
{
    if (g.m_nObjectType == OV_KIND_GRAPH && g.m_bPointScrolling) {
        g.m_dZoomMinX += g.m_nFirstPoint - 1;
        g.m_dZoomMaxX += g.m_nFirstPoint - 1;
    }
    if (g.m_nDragMode == kDragBox)
        g.m_bZoomed = TRUE;
}

// Drag mode 0: the zoom put into effect and shown; false for a graph box
// of too few points.
bool ZoomToBox(BaseGrph& g, const Corner& a, const Corner& b)
{
    StoreZoomAxes(g, a, b);
    if (g.m_nObjectType == OV_KIND_GRAPH && !ZoomGraphPoints(g, a, b))
        return false;
    g.m_bZoomed = TRUE;
    g.ReinitializeCustoms();
    g.m_bViewChanged = TRUE;
    g.ResetImage(OVRI_TOTAL, 0, 0);
    g.RepaintChart();
    return true;
}

} // namespace

bool OvApplyDragBox(BaseGrph& g)
{
    const int nWidth = std::abs(g.m_nDragStartX - g.m_nDragX);
    const int nHeight = std::abs(g.m_nDragStartY - g.m_nDragY);
    if (g.m_nDragMode != kDragLine && (nWidth < g.m_nMinZoomWidth || nHeight < g.m_nMinZoomHeight))
        return false;
    POINT ptA, ptB;
    BoxCorners(g, ptA, ptB);
    const Corner a = ReadCorner(g, g.ClientToImage(ptA), 0, true);
    const Corner b = ReadCorner(g, g.ClientToImage(ptB), OvLastAxisPosition(g), false);
    g.m_nZoomTopAxis = OvAxisAtPosition(g, a.nPos);
    g.m_nZoomBottomAxis = OvAxisAtPosition(g, b.nPos);
    StoreZoomFields(g, a, b);
    if (g.m_nDragMode != kDragZoom) {
        ReportBox(g);
        return true;
    }
    return ZoomToBox(g, a, b);
}

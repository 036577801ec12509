// The spline of variants 5 and 6 of the point plotter: natural cubic splines
// on sliding windows of up to six shown points, drawn a part at a time so
// that successive windows join at a data point.
#include <cmath>
#include "plotting/pointplot.h"
#include "engine/graphdata.h"

namespace {

const int kWindowPoints = 6;

struct SplineWindow {
    double X[kWindowPoints];
    double Y[kWindowPoints];
    int n = 0;

    void DropOldest()
    {
        for (int i = 1; i < n; ++i) {
            X[i - 1] = X[i];
            Y[i - 1] = Y[i];
        }
        --n;
    }
    // A full window makes room first.
    void Append(double x, double y)
    {
        if (n == kWindowPoints)
            DropOldest();
        X[n] = x;
        Y[n] = y;
        ++n;
    }
};

// y = Y(i) + C t + B t^2 + A t^3 on interval i, t from X(i).
struct Cubic {
    double A, B, C;
};

// The natural spline of the window; false when its X values do not rise
// strictly (the spline would divide by their distance).
bool BuildSpline(const SplineWindow& w, Cubic (&cubics)[kWindowPoints - 1])
{
    const int n = w.n;
    double h[kWindowPoints - 1], d[kWindowPoints - 1];
    for (int i = 0; i < n - 1; ++i) {
        h[i] = w.X[i + 1] - w.X[i];
        if (!(h[i] > 0.0))
            return false;
        d[i] = 6.0 * (w.Y[i + 1] - w.Y[i]) / h[i];
    }
    // Interior second derivatives s(1) .. s(n-2); 0 at both ends.
    double sub[kWindowPoints], diag[kWindowPoints], sup[kWindowPoints], rhs[kWindowPoints];
    for (int r = 0; r < n - 2; ++r) {
        sub[r] = h[r];
        diag[r] = 2.0 * (h[r] + h[r + 1]);
        sup[r] = h[r + 1];
        rhs[r] = d[r + 1] - d[r];
    }
    for (int r = 1; r < n - 2; ++r) {
        const double m = sub[r] / diag[r - 1];
        diag[r] -= m * sup[r - 1];
        rhs[r] -= m * rhs[r - 1];
    }
    double s[kWindowPoints] = {};
    s[n - 2] = rhs[n - 3] / diag[n - 3];
    for (int r = n - 4; r >= 0; --r)
        s[r + 1] = (rhs[r] - sup[r] * s[r + 2]) / diag[r];
    for (int i = 0; i < n - 1; ++i) {
        cubics[i].A = (s[i + 1] - s[i]) / (6.0 * h[i]);
        cubics[i].B = s[i] / 2.0;
        cubics[i].C = (w.Y[i + 1] - w.Y[i]) / h[i] - (2.0 * s[i] * h[i] + s[i + 1] * h[i]) / 6.0;
    }
    return true;
}

// The interval of xe: the last one at or beyond the window's end, the one
// found last when it still holds xe, else by bisection.
int IntervalOf(const SplineWindow& w, double xe, int& nLast)
{
    if (xe >= w.X[w.n - 1])
        return w.n - 2;
    if (w.X[nLast] <= xe && xe <= w.X[nLast + 1])
        return nLast;
    int lo = 0, hi = w.n;
    while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        if (w.X[mid] > xe)
            hi = mid;
        else
            lo = mid;
    }
    nLast = lo;
    return lo;
}

struct WindowPart {
    bool bFirst;      // the first part of the subset's curve
    bool bLast;       // at the last shown point
    bool bEndMark;    // the last shown point is null
};

// Draws the part of the window's spline from window point f to t; false
// when the window has no spline.
bool DrawPart(OvPointCall& call, OvPointSubset& sub, OvCurvePen& pen, const SplineWindow& w,
              const WindowPart& part, double dStep)
{
    Cubic cubics[kWindowPoints - 1];
    if (!BuildSpline(w, cubics))
        return false;
    const int n = w.n;
    int f = part.bEndMark ? n - 3 : n - 4;
    int t = n - 3;
    f = f < 0 ? 0 : (f > n - 1 ? n - 1 : f);
    t = t < 0 ? 0 : (t > n - 1 ? n - 1 : t);
    if (part.bFirst)
        f = 0;
    if (part.bLast)
        t = n - 1;

    const OvPointAxes& axes = sub.axes;
    const double dEnd = axes.bXLog ? std::log10(w.X[t]) : w.X[t];
    double x = axes.bXLog ? std::log10(w.X[f]) : w.X[f];
    int nLast = 0;
    const int nMaxSteps = OvCurveSteps(call.g) + 2;
    for (int i = 0; i < nMaxSteps && x <= dEnd; ++i) {
        const double xe = axes.bXLog ? std::pow(10.0, x) : x;
        const int j = IntervalOf(w, xe, nLast);
        const double u = xe - w.X[j];
        const double y = ((cubics[j].A * u + cubics[j].B) * u + cubics[j].C) * u + w.Y[j];
        const double dAcross = (axes.bXLog ? std::log10(xe) : xe) - axes.dMinX;
        double dUp = y - axes.dMinY;
        if (axes.bYLog)
            dUp = y > 0.0 ? std::log10(y) - axes.dMinY : 0.0;
        pen.Draw(dAcross, dUp);
        const double dNext = x + dStep;
        if (!(dNext > x))
            break;
        x = dNext;
    }
    return true;
}

} // namespace

void OvDrawSpline(OvPointCall& call, OvPointSubset& sub)
{
    const BaseGrph& g = call.g;
    const double dStep = (sub.axes.dMaxX - sub.axes.dMinX) / OvCurveSteps(g);
    const int nCount = g.m_paPointsToGraph->GetSize();
    OvCurvePen pen(call, sub);
    SplineWindow w;
    bool bFirstDone = false;
    for (int k = 1; k <= nCount; ++k) {
        const int p = static_cast<int>(g.m_paPointsToGraph->GetAt(k - 1));
        const long long nIndex = OvDataIndex(g, sub.nSubset, p);
        const double X = call.bGraphKind ? static_cast<double>(k) : OvReadX(g, nIndex);
        const double Y = OvReadY(g, nIndex);
        const bool bLast = k == nCount;
        const bool bNull = X == g.m_dNullXValue || Y == g.m_dNullDataValue;
        if (bNull && !bLast)
            continue;
        if (!bNull) {
            w.Append(X, Y);
        }
        if ((w.n == kWindowPoints || bLast) && w.n > 2) {
            const WindowPart part = {!bFirstDone, bLast, bNull};
            // A window without a spline leaves a gap; the curve resumes after it.
            if (!DrawPart(call, sub, pen, w, part, dStep))
                pen.Break();
            bFirstDone = true;
        }
    }
}

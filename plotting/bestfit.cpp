// Least-squares lines and polynomials of a subset (variants 1-4 of the point
// plotter): the normal equations solved by a Crout decomposition, and the
// curve drawn across the whole X range.
#include <cmath>
#include "plotting/pointplot.h"
#include "plotting/plotvariants.h"
#include "engine/graphdata.h"

namespace {

// A pivot smaller than this makes the normal equations singular.
const double kPivotFloor = 1e-10;

// Terms of the polynomial: a line for variants 1 and 2; for the curves by
// m_nBestFitCurveOrder: 1 a cubic, 2 a quartic, else a parabola.
int FitTerms(const BaseGrph& g, int nVariant)
{
    if (nVariant == OVPOINTS_FITLINE || nVariant == OVPOINTS_FITLINE2)
        return 2;
    if (g.m_nBestFitCurveOrder == 1)
        return 4;
    if (g.m_nBestFitCurveOrder == 2)
        return 5;
    return 3;
}

// The fit's points: every point of the subset for variants 1 and 3, the shown
// ones for 2 and 4; nulls left out, logarithms on logarithmic axes. A value
// whose logarithm is not finite is left out too.
void GatherFitPoints(const OvPointCall& call, const OvPointSubset& sub, std::vector<double>& xs,
                     std::vector<double>& ys)
{
    const BaseGrph& g = call.g;
    const bool bAll = call.nVariant == OVPOINTS_FITLINE || call.nVariant == OVPOINTS_FITCURVE;
    const int nCount = bAll ? g.m_nPoints : g.m_paPointsToGraph->GetSize();
    for (int i = 0; i < nCount; ++i) {
        const int p = bAll ? i : static_cast<int>(g.m_paPointsToGraph->GetAt(i));
        const long long nIndex = OvDataIndex(g, sub.nSubset, p);
        const double X = call.bGraphKind ? p + 1.0 : OvReadX(g, nIndex);
        const double Y = OvReadY(g, nIndex);
        if (X == g.m_dNullXValue || Y == g.m_dNullDataValue)
            continue;
        const double x = sub.axes.bXLog ? std::log10(X) : X;
        const double y = sub.axes.bYLog ? std::log10(Y) : Y;
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        xs.push_back(x);
        ys.push_back(y);
    }
}

// x to the power m by repeated multiplication.
double Power(double x, int m)
{
    double p = 1.0;
    for (int i = 0; i < m; ++i)
        p *= x;
    return p;
}

double Polynomial(const double (&c)[OV_MAXFITTERMS], int nTerms, double x)
{
    double y = c[0], p = 1.0;
    for (int i = 1; i < nTerms; ++i) {
        p *= x;
        y += c[i] * p;
    }
    return y;
}

} // namespace

bool OvLeastSquares(const std::vector<double>& xs, const std::vector<double>& ys, int nTerms,
                    double (&c)[OV_MAXFITTERMS])
{
    const int n = nTerms;
    if (n < 1 || n > OV_MAXFITTERMS || xs.size() != ys.size())
        return false;
    double M[OV_MAXFITTERMS][OV_MAXFITTERMS + 1] = {};
    // First column and right-hand side row by row, then the last row; every
    // other entry is the one below and to the left.
    for (int r = 0; r < n; ++r) {
        for (size_t p = 0; p < xs.size(); ++p) {
            const double pw = Power(xs[p], r);
            M[r][0] += pw;
            M[r][n] += pw * ys[p];
        }
    }
    for (size_t p = 0; p < xs.size(); ++p) {
        double pw = Power(xs[p], n - 1);
        for (int col = 1; col < n; ++col) {
            pw *= xs[p];
            M[n - 1][col] += pw;
        }
    }
    for (int col = 1; col < n; ++col)
        for (int r = 0; r < n - 1; ++r)
            M[r][col] = M[r + 1][col - 1];

    // Crout: the lower triangle with its diagonal, the upper with a unit one.
    for (int i = 0; i < n; ++i) {
        for (int j = 1; j < n; ++j) {
            double dSum = 0.0;
            if (j <= i) {
                for (int k = 0; k < j; ++k)
                    dSum += M[k][j] * M[i][k];
                M[i][j] -= dSum;
                continue;
            }
            for (int k = 0; k < i; ++k)
                dSum += M[i][k] * M[k][j];
            if (M[i][i] == 0.0 || std::fabs(M[i][i]) < kPivotFloor)
                return false;
            M[i][j] = (M[i][j] - dSum) / M[i][i];
        }
    }
    for (int r = 0; r < n; ++r)
        c[r] = M[r][n];
    for (int i = 0; i < n; ++i) {
        double dSum = 0.0;
        for (int k = 0; k < i; ++k)
            dSum += M[i][k] * c[k];
        if (M[i][i] == 0.0)
            return false;
        c[i] = (c[i] - dSum) / M[i][i];
    }
    for (int i = n - 2; i >= 0; --i)
        for (int k = i + 1; k < n; ++k)
            c[i] -= M[i][k] * c[k];
    for (int r = 0; r < n; ++r) {
        if (!std::isfinite(c[r]))
            return false;
    }
    return true;
}

void OvDrawBestFit(OvPointCall& call, OvPointSubset& sub)
{
    BaseGrph& g = call.g;
    std::vector<double> xs, ys;
    GatherFitPoints(call, sub, xs, ys);
    const int nTerms = FitTerms(g, call.nVariant);
    double c[OV_MAXFITTERMS] = {};
    if (!OvLeastSquares(xs, ys, nTerms, c))
        return;

    const int nSteps = OvCurveSteps(g);
    const double dMinX = sub.axes.dMinX, dMaxX = sub.axes.dMaxX;
    const double dStep = static_cast<float>((dMaxX - dMinX) / nSteps);
    // The graph's axis counts shown points; the fit counts point numbers.
    double dOffset = 0.0;
    if (call.bGraphKind && !sub.axes.bXLog && g.m_paPointsToGraph->GetSize() > 0)
        dOffset = g.m_paPointsToGraph->GetAt(0);

    OvCurvePen pen(call, sub);
    bool bHavePrevious = false;
    POINT ptPrevious = {0, 0};
    double x = dMinX;
    for (int i = 0; i < nSteps + 2 && x <= dMaxX; ++i) {
        const double y = Polynomial(c, nTerms, x + dOffset);
        POINT pt;
        if (pen.Draw(x - dMinX, y - sub.axes.dMinY, &pt)) {
            const POINT ptMid = {(pt.x + ptPrevious.x) / 2, (pt.y + ptPrevious.y) / 2};
            if (call.bSymbols && bHavePrevious && call.symbols.Admits(ptMid)) {
                g.DrawPointMarker(sub.nMarker, &call.dc, ptMid.x, ptMid.y, call.mx, call.my);
                call.dc.MoveTo(pt);
                call.symbols.Take(ptMid);
            }
            bHavePrevious = true;
            ptPrevious = pt;
        }
        // A step that does not advance x ends the walk.
        const double dNext = x + dStep;
        if (!(dNext > x))
            break;
        x = dNext;
    }
}

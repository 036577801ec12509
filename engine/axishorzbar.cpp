// BaseGrph::DrawHorizontalBarValueAxis: the value scales of the first axis
// across the grid in the horizontal-bar layout, the left-Y values along the
// top edge and the right-Y values along the bottom edge.
#include <cmath>
#include "engine/axisdraw.h"
#include "framework/drawselection.h"

namespace {

// A tick value (x 100) this close to 0 takes the zero-line pen.
const float kZeroTick = 5e-5f;
const int kLabelChars = 15;

struct BarScale {
    double dMin, dMax;
    double dMinor100, dMajor100;
    double dScale;
    int nTick;
    const char* pszFormat;
    BOOL bNegated;
    int nTextMode;
    BOOL bMinorGrid;
    COLORREF crColor;
};

BarScale ScaleOf(const BaseGrph& g, bool bRight)
{
    if (bRight)
        return BarScale{g.m_dMinRightY[0], g.m_dMaxRightY[0], g.m_dRightYMinorTick[0],
                        g.m_dRightYMajorTick[0], g.m_dRightYScale[0], g.m_nXTickHeight,
                        g.m_szRightYLabelFormat[0], g.m_bRightYAxisNegated[0],
                        g.m_nRightYAxisTextMode[0], g.m_bRightYMinorGrid[0], g.m_dwRightYAxisColor[0]};
    return BarScale{g.m_dMinY[0], g.m_dMaxY[0], g.m_dYMinorTick[0], g.m_dYMajorTick[0], g.m_dYScale[0],
                    g.m_nTopXTickHeight, g.m_szYLabelFormat[0], g.m_bYAxisNegated[0],
                    g.m_nYAxisTextMode[0], g.m_bYMinorGrid[0], g.m_dwYAxisColor[0]};
}

struct BarCall {
    const BaseGrph& g;
    CDC& dc;
    const BarScale& sc;
    int nPass;
    bool bRight;
    bool bLines;        // lines across the value scale are wanted
    bool bLabels;       // pass not 1 and the text mode shows labels
};

void DrawMinorMark(const BarCall& c, int X)
{
    const int T = c.g.m_rcGrid.top, B = c.g.m_rcGrid.bottom;
    const bool bLine = c.sc.bMinorGrid && c.bLines;
    if (c.bRight) {
        c.dc.MoveTo(X, B);
        c.dc.LineTo(X, bLine ? T : B - c.sc.nTick);
    } else {
        c.dc.MoveTo(X, T);
        c.dc.LineTo(X, bLine ? B : T + c.sc.nTick);
    }
}

void DrawMajorTick(const BarCall& c, int X, double u)
{
    const int T = c.g.m_rcGrid.top, B = c.g.m_rcGrid.bottom;
    const int k = c.sc.nTick;
    int nStart, nEnd;
    if (c.bRight) {
        // The right scale's grid lines give way to the left scale's.
        const bool bLine = c.bLines && !c.g.m_bVisibleAxisHasLeft[0];
        nStart = c.nPass == 2 ? B : bLine ? T : B - k;
        nEnd = c.bLabels ? B + k : B;
    } else {
        nStart = c.nPass == 2 ? T : c.bLines ? B : T + k;
        nEnd = c.bLabels ? T - k : T;
    }
    c.dc.MoveTo(X, nStart);
    c.dc.LineTo(X, nEnd);
    if (!c.bLabels)
        return;
    const CString text = OvTickLabel(u / 100.0, c.sc.bNegated, c.sc.pszFormat, kLabelChars);
    c.dc.TextOut(X, c.bRight ? B + k : T - k, text, text.GetLength());
}

void WalkTicks(const BarCall& c, BaseGrph& g, OvAxisPens& pens, CDrawSelection& selection)
{
    const double dMinor = c.sc.dMinor100 / 100.0;
    const double s = OvFirstTickAbove(c.sc.dMin, dMinor);
    g.m_fYFirstTick[0] = (float)((s - c.sc.dMin) * c.sc.dScale);
    float x = (float)g.m_rcGrid.left + g.m_fYFirstTick[0];
    // Between the last tick at or below the maximum and the next one.
    const double q = c.sc.dMax / dMinor;
    const double gFrac = q - std::trunc(q);
    const float fLimit = (float)g.m_rcGrid.right - (float)(gFrac * (c.sc.dMinor100 / 150.0) * c.sc.dScale);
    const float fMinorPix = (float)(dMinor * c.sc.dScale);
    if (!(fMinorPix > 0.0f))
        return;
    double u = s * 100.0;
    for (int n = 0; x < fLimit && n < kMaxAxisTicks; ++n, x += fMinorPix, u += c.sc.dMinor100) {
        selection.Select(pens.For(u >= -kZeroTick && u <= kZeroTick));
        const int X = (int)x;
        if (c.nPass != 2)
            DrawMinorMark(c, X);
        // No major tick within one minor step of the maximum.
        if (OvIsMajorTick(u, c.sc.dMajor100) && (c.sc.dMinor100 + u) / 100.0 < c.sc.dMax)
            DrawMajorTick(c, X, u);
    }
}

} // namespace

void BaseGrph::DrawHorizontalBarValueAxis(int pass, int right)
{
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    const BarScale sc = ScaleOf(*this, right != 0);
    const BarCall c = {*this, *pDC, sc, pass, right != 0, OvYGridLinesOn(*this),
                       pass != 1 && OvShowsLabels(sc.nTextMode)};
    CFont font;
    OvAxisPens pens(*this);
    CDrawSelection selection(*pDC);
    if (pass != 1) {
        OvSetAxisTextColors(*this, *pDC, sc.crColor);
        pDC->SetTextAlign(TA_CENTER | (right ? TA_TOP : TA_BOTTOM));
        OvCreateAxisLabelFont(*this, font, m_nTextHeight, m_nTextWidth, 0, kAxisProofFont);
        selection.Select(font);
    }
    WalkTicks(c, *this, pens, selection);
}

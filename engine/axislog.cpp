// BaseGrph::DrawLogXAxis and BaseGrph::DrawLogYAxis: logarithmic axes with a
// tick at every 1..9 of each decade, decade labels and, on short ranges,
// sub-decade labels, plain (100, .01) or as powers of ten.
#include <cmath>
#include <string>
#include "engine/axisdraw.h"
#include "framework/drawselection.h"

namespace {

// Decades an axis can hold: beyond the double range on both sides, so that no
// range, however wide, walks more.
const int kLowestDecade = -400;
const int kHighestDecade = 400;
// Exponent font, per base text size; density bound of the sub-decade labels.
const float kExponentFontFactor = 0.7f;
const float kShortRange = 0.7f;
// Zeros a plain label holds at most, so that it fits a label field.
const int kMaxPlainZeros = 40;
// Exponents beyond any host's exponent setting stop here instead of overflowing.
const int kMaxLabelExponent = 99999;

// Decades lo .. hi - 1 the range touches, and the label density.
struct Decades {
    bool bValid;
    int lo, hi;
    int nDensity;   // 0 decades only, 1 also 2, 4, 6, 8, 2 every tick
};

int ClampDecade(double d)
{
    if (d < kLowestDecade)
        return kLowestDecade;
    if (d > kHighestDecade)
        return kHighestDecade;
    return (int)d;
}

Decades DecadesOf(double dMin, double dMax, double dScale)
{
    Decades d = {false, 0, 0, 0};
    if (!std::isfinite(dMin) || !std::isfinite(dMax) || !std::isfinite(dScale) || dMax < dMin)
        return d;
    d.bValid = true;
    d.lo = ClampDecade(std::floor(dMin));
    d.hi = ClampDecade(std::ceil(dMax));
    if (std::floor(dMax) - std::floor(dMin) < 2) {
        d.nDensity = 1;
        if (dMax - dMin <= kShortRange)
            d.nDensity = 2;
    }
    return d;
}

bool IsLabelledStep(int k, int nDecadeStep, int nDensity)
{
    return k == nDecadeStep || nDensity == 2 || (nDensity == 1 && k % 2 == 0 && k < 10);
}

// The logarithm of k x 10^d.
double TickLog(int k, int d)
{
    return std::log10(k * std::pow(10.0, d));
}

// Mantissa and exponent of a label; the exponent is empty for a plain label.
struct LogLabel {
    std::string mantissa;
    std::string exponent;
};

// A plain label: the digit followed by e zeros, or "." then -e - 1 zeros and the digit.
std::string PlainLabel(int nDigit, int e)
{
    const std::string digit = std::to_string(nDigit);
    const int nZeros = e >= 0 ? e : -e - 1;
    const std::string zeros((size_t)(nZeros < kMaxPlainZeros ? nZeros : kMaxPlainZeros), '0');
    return e >= 0 ? digit + zeros : "." + zeros + digit;
}

LogLabel MakeLabel(const BaseGrph& g, bool bDecade, int k, int e)
{
    if (g.m_bLogExponentLabels)
        return LogLabel{bDecade ? "10" : std::to_string(k) + "*10", std::to_string(e)};
    return LogLabel{PlainLabel(bDecade ? 1 : k, e), std::string()};
}

// The decade, shifted by the axis's exponent in effect in the log label style.
int LabelExponent(int d, int nExponent, BOOL bLogStyle)
{
    if (nExponent == 0 || !bLogStyle)
        return d;
    const long long e = (long long)d + nExponent;
    return e < -kMaxLabelExponent ? -kMaxLabelExponent : e > kMaxLabelExponent ? kMaxLabelExponent : (int)e;
}

// The main label font, and the exponent font when labels are powers of ten.
// Declared before the selection that selects them, so that they outlive it.
class LogFonts {
public:
    void Create(const BaseGrph& g, CDrawSelection& selection)
    {
        m_pSelection = &selection;
        OvCreateAxisLabelFont(g, m_main, g.m_nTextHeight, g.m_nTextWidth, 0, kAxisProofFont);
        if (g.m_bLogExponentLabels)
            OvCreateAxisLabelFont(g, m_exponent, (int)(g.m_nTextHeight * kExponentFontFactor),
                                  (int)(g.m_nTextWidth * kExponentFontFactor), 0, kAxisProofFont);
        SelectMain();
    }
    void SelectMain() { m_pSelection->Select(m_main); }
    void SelectExponent() { m_pSelection->Select(m_exponent); }

private:
    CFont m_main;
    CFont m_exponent;
    CDrawSelection* m_pSelection = nullptr;
};

void TextAt(CDC& dc, int x, int y, const std::string& text)
{
    dc.TextOut(x, y, text.c_str(), (int)text.size());
}

struct LogXCall {
    const BaseGrph& g;
    CDC& dc;
    const OvXAxisFields& ax;
    int nPass;
    bool bRepeat;
    bool bBottom;
    bool bLines;        // grid lines across the grid
    int nY, nTop;
    bool bLabels;       // pass not 1 and the text mode shows labels
    LogFonts* pFonts;
};

void DrawXTick(const LogXCall& c, int X, bool bLabelled)
{
    const int h2 = (int)(c.g.m_nTextHeight * 0.5f);
    const int h4 = (int)(c.g.m_nTextHeight * 0.75f);
    const int nOut = c.bRepeat ? h2 : h4;
    if (c.bBottom) {
        c.dc.MoveTo(X, c.nPass == 2 ? c.nY : c.bLines ? c.nTop : c.nY - h2);
        c.dc.LineTo(X, bLabelled ? c.nY + nOut : c.nY);
    } else {
        c.dc.MoveTo(X, c.nPass == 2 ? c.nTop : c.bLines ? c.nY : c.nTop + h2);
        c.dc.LineTo(X, bLabelled ? c.nTop - nOut : c.nTop);
    }
}

void DrawXLabel(const LogXCall& c, int X, const LogLabel& label, int nDensity)
{
    const BaseGrph& g = c.g;
    int x = X;
    const int y = c.bBottom ? c.nY + c.ax.nTickHeight : c.nTop - c.ax.nTickHeight - (int)(g.m_nTextHeight * 0.75f);
    if (!g.m_bLogExponentLabels) {
        TextAt(c.dc, x, y, label.mantissa);
        return;
    }
    // The exponent follows the mantissa at the same top: a superscript.
    x -= g.m_nTextWidth;
    if (nDensity != 0)
        x -= g.m_nTextWidth;
    c.dc.MoveTo(x, y);
    TextAt(c.dc, x, y, label.mantissa);
    c.pFonts->SelectExponent();
    TextAt(c.dc, x, y, label.exponent);
    c.pFonts->SelectMain();
}

struct LogYCall {
    const BaseGrph& g;
    CDC& dc;
    const OvYAxisFields& ax;
    int nPass;
    int nBottom;        // of the visible axis's rectangle
    bool bLines;
    bool bLabels;
    LogFonts* pFonts;
};

void DrawYTick(const LogYCall& c, int Y, bool bLabelled)
{
    const BaseGrph& g = c.g;
    const int t = c.ax.nTickWidth;
    const int L = g.m_rcGrid.left, R = g.m_rcGrid.right;
    if (c.ax.bOnRightEdge) {
        c.dc.MoveTo(c.nPass == 2 ? R : c.bLines ? L : R - t, Y);
        c.dc.LineTo(bLabelled ? R + g.m_nShadowOffsetX + t : R, Y);
    } else {
        c.dc.MoveTo(c.nPass == 2 ? L : c.bLines ? R : L + t, Y);
        c.dc.LineTo(bLabelled ? L - t : L, Y);
    }
}

void DrawYLabel(const LogYCall& c, int Y, const LogLabel& label)
{
    const BaseGrph& g = c.g;
    const int y = Y - g.m_nTextHeight / 2;
    const int x = c.ax.bOnRightEdge ? g.m_rcGrid.right + 2 * g.m_nTextWidth + g.m_nShadowOffsetX
                                    : g.m_rcGrid.left - 2 * g.m_nTextWidth;
    c.dc.MoveTo(x, y);
    if (!g.m_bLogExponentLabels) {
        c.pFonts->SelectMain();
        TextAt(c.dc, x, y, label.mantissa);
        return;
    }
    // Drawn from the position outward: on the left the exponent comes first,
    // so that the mantissa ends left of it.
    if (c.ax.bOnRightEdge) {
        c.pFonts->SelectMain();
        TextAt(c.dc, x, y, label.mantissa);
        c.pFonts->SelectExponent();
        TextAt(c.dc, x, y, label.exponent);
    } else {
        c.pFonts->SelectExponent();
        TextAt(c.dc, x, y, label.exponent);
        c.pFonts->SelectMain();
        TextAt(c.dc, x, y, label.mantissa);
    }
}

} // namespace

void BaseGrph::DrawLogXAxis(int pass, int top, int axisLineY)
{
    const OvXAxisFields ax = OvXAxisOf(*this, top);
    if (!ax.bShown)
        return;
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    const Decades dec = DecadesOf(ax.dMin, ax.dMax, ax.dScale);
    if (!dec.bValid)
        return;
    LogFonts fonts;
    OvAxisPens pens(*this);
    CDrawSelection selection(*pDC);
    if (pass != 1) {
        OvSetAxisTextColors(*this, *pDC, ax.crColor);
        fonts.Create(*this, selection);
        pDC->SetTextAlign(m_bLogExponentLabels ? TA_LEFT | TA_TOP | TA_UPDATECP : TA_CENTER | TA_TOP);
    }
    selection.Select(pens.Grid());
    const bool bMajorGrid = top == 0 || !m_bXAxisShown;
    const LogXCall c = {*this, *pDC, ax, pass, axisLineY != 0, (top == 0) != (m_bSwapXAxes != 0),
                        bMajorGrid && OvXGridLinesOn(*this), axisLineY ? axisLineY : m_rcGrid.bottom,
                        m_rcGrid.top, pass != 1 && OvShowsLabels(ax.nTextMode), &fonts};
    for (int d = dec.lo; d < dec.hi; ++d) {
        for (int k = 1; k <= 9; ++k) {
            const double tv = TickLog(k, d);
            if (!(ax.dMin <= tv && tv <= ax.dMax))
                continue;
            const int X = (int)(m_rcGrid.left + (tv - ax.dMin) * ax.dScale);
            const bool bLabelled = c.bLabels && IsLabelledStep(k, 1, dec.nDensity);
            DrawXTick(c, X, bLabelled);
            if (bLabelled && !c.bRepeat)
                DrawXLabel(c, X, MakeLabel(*this, k == 1 || dec.nDensity == 0, k, LabelExponent(d, ax.nExponent, ax.bLogStyle)),
                           dec.nDensity);
        }
    }
}

void BaseGrph::DrawLogYAxis(int position, int pass, int right)
{
    const OvYAxisFields ax = OvYAxisOf(*this, position, right);
    if (!ax.bShown)
        return;
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    const Decades dec = DecadesOf(ax.dMin, ax.dMax, ax.dScale);
    if (!dec.bValid)
        return;
    LogFonts fonts;
    OvAxisPens pens(*this);
    CDrawSelection selection(*pDC);
    if (pass != 1) {
        OvSetAxisTextColors(*this, *pDC, ax.crColor);
        fonts.Create(*this, selection);
        pDC->SetTextAlign(TA_TOP | TA_UPDATECP | (ax.bOnRightEdge ? TA_LEFT : TA_RIGHT));
    }
    selection.Select(pens.Grid());
    const LogYCall c = {*this, *pDC, ax, pass, m_rcAxis[position].bottom,
                        ax.bMayGrid && OvYGridLinesOn(*this), pass != 1 && OvShowsLabels(ax.nTextMode),
                        &fonts};
    for (int d = dec.lo; d < dec.hi; ++d) {
        for (int k = 2; k <= 10; ++k) {
            const double tv = TickLog(k, d);
            if (!(ax.dMin <= tv && tv <= ax.dMax))
                continue;
            const int Y = (int)(c.nBottom - (tv - ax.dMin) * ax.dScale);
            const bool bLabelled = c.bLabels && IsLabelledStep(k, 10, dec.nDensity);
            DrawYTick(c, Y, bLabelled);
            if (!bLabelled)
                continue;
            const bool bDecade = k == 10 || dec.nDensity == 0;
            DrawYLabel(c, Y, MakeLabel(*this, bDecade, k, LabelExponent(k == 10 ? d + 1 : d, ax.nExponent, ax.bLogStyle)));
        }
    }
}

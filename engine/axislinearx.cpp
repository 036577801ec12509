// BaseGrph::DrawLinearXAxis: the bottom or top X axis on a linear scale, or
// its tick marks repeated along an axis separator.
#include <cmath>
#include <string>
#include "engine/axisdraw.h"
#include "framework/drawselection.h"

namespace {

// Width-to-height ratio of the chart fonts, single precision.
const float kFontAspect = 0.425532f;
// A tick value (x 100) this close to 0 takes the zero-line pen.
const float kZeroTick = 5e-7f;
const int kLabelChars = 15;       // range ends measured for the label font
const int kTickLabelChars = 17;   // tick labels
const int kStationTailChars = 12;

struct XCall {
    BaseGrph& g;
    CDC& dc;
    const OvXAxisFields& ax;
    int nPass;
    bool bRepeat;       // along a separator: no labels, short outer stubs
    bool bBottom;       // the side it is drawn on
    bool bMajorGrid;
    int nY;             // the axis line
    int nTop;           // the grid's top edge
    bool bLabels;       // pass not 1 and the text mode shows labels
    int nFontHeight = 0;
    int nFontWidth = 0;
    int nEscapement = 0;
};

// Vertical labels as stations: 12345.00 reads 123+45.00.
std::string StationForm(const std::string& text)
{
    const size_t dot = text.find('.');
    const size_t p = dot == std::string::npos ? text.size() : dot;
    if (p > 2)
        return text.substr(0, p - 2) + "+" + text.substr(p - 2, kStationTailChars);
    return "0+" + text;
}

void SelectLabelFont(XCall& c, CFont& font, CDrawSelection& selection)
{
    BaseGrph& g = c.g;
    c.nFontHeight = g.m_nTextHeight;
    c.nFontWidth = g.m_nTextWidth;
    if (g.m_nPointLabelOrientation != 0) {
        c.nEscapement = g.m_bVertTextUpward ? 900 : 2700;
        c.dc.SetTextAlign(TA_LEFT | TA_TOP);
    } else {
        const CString szMin = OvTickLabel(c.ax.dMin, FALSE, c.ax.pszFormat, kLabelChars);
        const CString szMax = OvTickLabel(c.ax.dMax, FALSE, c.ax.pszFormat, kLabelChars);
        const int n = (szMin.GetLength() > szMax.GetLength() ? szMin.GetLength() : szMax.GetLength()) + 3;
        const double dSpacing = c.ax.dMajor100 / 100.0 * c.ax.dScale;
        if ((int)dSpacing < g.m_nTextWidth * n) {
            // Labels wider than their interval: a smaller font of the same shape.
            c.nFontWidth = (int)(dSpacing / n);
            c.nFontHeight = (int)(c.nFontWidth / (double)kFontAspect * g.m_fAspect);
        }
        c.dc.SetTextAlign(TA_CENTER | TA_TOP);
    }
    OvCreateAxisLabelFont(g, font, c.nFontHeight, c.nFontWidth, c.nEscapement, kAxisDefaultFont);
    selection.Select(font);
}

void DrawLabel(const XCall& c, int X, double u)
{
    BaseGrph& g = c.g;
    std::string text = (LPCSTR)OvTickLabel(u / 100.0, c.ax.bNegated, c.ax.pszFormat, kTickLabelChars);
    int x = X;
    int y = c.bBottom ? c.nY + c.ax.nTickHeight : c.nTop - c.ax.nTickHeight - c.nFontHeight;
    if (g.m_nPointLabelOrientation != 0) {
        if (g.m_bPlusXLabels)
            text = StationForm(text);
        if (!c.bBottom)
            y -= (int)(c.ax.nTickHeight / 2.0);
        if (c.nEscapement == 2700) {
            x += (int)(c.nFontWidth * 1.25);
        } else {
            x -= c.nFontWidth;
            y += OvUpwardTextLength(g, c.nFontHeight, c.nFontWidth, text.c_str());
        }
    }
    c.dc.TextOut(x, y, text.c_str(), (int)text.size());
}

void DrawMinorMark(const XCall& c, int X)
{
    const bool bLine = c.ax.bMinorGrid && OvXGridLinesOn(c.g);
    const int h3 = c.g.m_nTextHeight / 3;
    if (c.bBottom) {
        c.dc.MoveTo(X, bLine ? c.nTop : c.nY - h3);
        c.dc.LineTo(X, c.nY);
    } else {
        c.dc.MoveTo(X, bLine ? c.nY : c.nTop + h3);
        c.dc.LineTo(X, c.nTop);
    }
}

void DrawMajorMark(const XCall& c, int X)
{
    const bool bLine = c.bMajorGrid && OvXGridLinesOn(c.g);
    const int h2 = (int)(c.g.m_nTextHeight * 0.5f);
    const int h4 = (int)(c.g.m_nTextHeight * 0.75f);
    const int nOut = c.bRepeat ? h2 : h4;
    if (c.bBottom) {
        const int nStart = c.nPass == 2 ? c.nY : bLine ? c.nTop : c.nY - h2;
        c.dc.MoveTo(X, nStart);
        c.dc.LineTo(X, c.bLabels ? c.nY + nOut : c.nY);
    } else {
        const int nStart = c.nPass == 2 ? c.nTop : bLine ? c.nY : c.nTop + h2;
        c.dc.MoveTo(X, nStart);
        c.dc.LineTo(X, c.bLabels ? c.nTop - nOut : c.nTop);
    }
}

// The tick walk from the first multiple of the minor step above the minimum
// to 10 units before the grid's right edge.
void WalkTicks(XCall& c, OvAxisPens& pens)
{
    BaseGrph& g = c.g;
    const double dMinor = c.ax.dMinor100 / 100.0;
    const double dMajor = c.ax.dMajor100 / 100.0;
    const double s = OvFirstTickAbove(c.ax.dMin, dMinor);
    g.m_fXFirstTick = (float)((s - c.ax.dMin) * c.ax.dScale);
    float x = (float)g.m_rcGrid.left + g.m_fXFirstTick;
    const float fLimit = (float)g.m_rcGrid.right - 10.0f;
    const float fMinorPix = (float)(dMinor * c.ax.dScale);
    if (!(fMinorPix > 0.0f))
        return;
    if (g.m_nActiveGraphOrTable <= 0 && g.m_nXLabelStart >= 1 && g.m_nPointLabelCount != 0) {
        // Major ticks on the labelled points of a thinned point axis.
        const float M = (float)dMajor;
        const float S = (float)g.m_nXLabelStart;
        const float fShift = (float)(dMajor * c.ax.dScale) * (M - S) / M;
        x -= fShift;
    }
    double u = s * 100.0;
    int nMajors = 0;
    for (int n = 0; x < fLimit && n < kMaxAxisTicks; ++n, x += fMinorPix, u += c.ax.dMinor100) {
        c.dc.SelectObject(&pens.For(u >= -kZeroTick && u <= kZeroTick));
        if (g.m_nPointLabelCount != 0 && nMajors >= g.m_nPointLabelCount)
            break;
        const int X = (int)x;
        if (c.nPass != 2)
            DrawMinorMark(c, X);
        if (!OvIsMajorTick(u, c.ax.dMajor100))
            continue;
        ++nMajors;
        DrawMajorMark(c, X);
        if (!c.bRepeat && !g.m_bPointNumberX && c.bLabels)
            DrawLabel(c, X, u);
    }
}

} // namespace

void BaseGrph::DrawLinearXAxis(int pass, int top, int axisLineY)
{
    const OvXAxisFields ax = OvXAxisOf(*this, top);
    if (!ax.bShown)
        return;
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    XCall c = {*this, *pDC, ax, pass, axisLineY != 0, (top == 0) != (m_bSwapXAxes != 0),
               top == 0 || !m_bXAxisShown, axisLineY ? axisLineY : m_rcGrid.bottom, m_rcGrid.top,
               pass != 1 && OvShowsLabels(ax.nTextMode)};
    CFont font;
    OvAxisPens pens(*this);
    CDrawSelection selection(*pDC);
    selection.Select(pens.Grid());
    if (pass != 1) {
        OvSetAxisTextColors(*this, *pDC, ax.crColor);
        if (!m_bPointNumberX)
            SelectLabelFont(c, font, selection);
    }
    WalkTicks(c, pens);
}

// BaseGrph::DrawLinearYAxis: the left or right linear Y axis of one visible
// axis, in its share of the grid height, with the separator below it.
#include <cmath>
#include "engine/axisdraw.h"
#include "framework/drawselection.h"
#include "classlib/exceptions.h"

namespace {

// A tick value (x 100) this close to 0 takes the zero-line pen.
const float kZeroTick = 5e-5f;
const int kLabelChars = 15;

// Built once per DrawLinearYAxis call. It refers to that call's locals, the axis record among
// them, so it must not outlive the call.
struct YCall {
    BaseGrph& g;
    CDC& dc;
    const OvYAxisFields& ax;
    const RECT& rcAxis;
    int nPass;
    int nEdge;          // the grid edge the axis is drawn on
    int nFarEdge;
    int nInward;        // +1 from the left edge into the grid, -1 from the right
    int nOuterEnd;      // where a labelled major tick ends outside the grid
    bool bLabels;       // the text mode shows labels
};

// The caller owns the font and declares it before the selection, so it is still alive when the
// selection ends. The alignment makes a label grow away from the grid on either edge.
void SelectLabelFont(const YCall& c, CFont& font, CDrawSelection& selection)
{
    OvSetAxisTextColors(c.g, c.dc, c.ax.crColor);
    c.dc.SetTextAlign(TA_TOP | (c.ax.bOnRightEdge ? TA_LEFT : TA_RIGHT));
    OvCreateAxisLabelFont(c.g, font, c.g.m_nTextHeight, c.g.m_nTextWidth, 0, kAxisProofFont);
    selection.Select(font);
}

void DrawLabel(const YCall& c, int y, double u)
{
    const BaseGrph& g = c.g;
    const CString text = OvTickLabel(u / 100.0, c.ax.bNegated, c.ax.pszFormat, kLabelChars);
    int nTop = y - g.m_nTextHeight / 2;
    if (y < c.rcAxis.top)
        nTop = c.rcAxis.top;
    // A label centred on a tick near the bottom is pushed up to stay inside the axis: with text
    // height 20 and bottom 400, a tick at 395 would reach 405, so the label starts at 380, not
    // 385.
    if (y + g.m_nTextHeight / 2 > c.rcAxis.bottom)
        nTop = c.rcAxis.bottom - g.m_nTextHeight;
    const int x = c.ax.bOnRightEdge ? g.m_rcGrid.right + 2 * g.m_nTextWidth + g.m_nShadowOffsetX
                                    : g.m_rcGrid.left - 2 * g.m_nTextWidth;
    c.dc.TextOut(x, nTop, text, text.GetLength());
}

void DrawTick(const YCall& c, int y, double u)
{
    const bool bYLines = OvYGridLinesOn(c.g);
    const int nInner = c.nEdge + c.nInward * c.ax.nTickWidth;
    if (c.nPass != 2) {
        c.dc.MoveTo(c.nEdge, y);
        c.dc.LineTo(c.ax.bMinorGrid && bYLines ? c.nFarEdge : nInner, y);
    }
    if (!OvIsMajorTick(u, c.ax.dMajor100))
        return;
    // Pass 0 draws a labelled major tick in one stroke through the grid edge; passes 1 and 2 each
    // draw one side of that edge, so together they give the same line.
    if (c.nPass != 2) {
        c.dc.MoveTo(bYLines && c.ax.bMayGrid ? c.nFarEdge : nInner, y);
        c.dc.LineTo(c.nPass == 0 && c.bLabels ? c.nOuterEnd : c.nEdge, y);
    } else if (c.bLabels) {
        c.dc.MoveTo(c.nEdge, y);
        c.dc.LineTo(c.nOuterEnd, y);
    }
    if (c.nPass != 1 && c.bLabels)
        DrawLabel(c, y, u);
}

// The multiples of the minor step strictly between the range ends, upward
// from the axis bottom.
void WalkTicks(const YCall& c, OvAxisPens& pens, CDrawSelection& selection, int v)
{
    BaseGrph& g = c.g;
    const double s = c.ax.dMinor100 / 100.0;
    const double first = OvFirstTickAbove(c.ax.dMin, s);
    g.m_fYFirstTick[v] = (float)((first - c.ax.dMin) * c.ax.dScale);
    const double q = c.ax.dMax / s;
    // Puts the stop limit between the last wanted multiple and the next. With maximum 103 and step
    // 5, q is 20.6 and E is 101: the tick at 100 is still drawn. With maximum -103, E is -101,
    // which stops the walk before -100. A maximum that is itself a multiple gets no tick.
    const double E = c.ax.dMax - (2.0 / 3.0) * s * (q - std::trunc(q));
    const float fEnd = (float)(c.rcAxis.top + (c.ax.dMax - E) * c.ax.dScale);
    const float fStep = (float)(s * c.ax.dScale);
    // Written as a negation so that a NaN step is refused too. The first-tick offset has already
    // been stored by then.
    if (!(fStep > 0.0f))
        return;
    float y = (float)c.rcAxis.bottom - g.m_fYFirstTick[v];
    double u = first * 100.0;
    // y stays a float and is truncated only for drawing, so pixel rounding does not add up from
    // tick to tick.
    for (int n = 0; y > fEnd && n < kMaxAxisTicks; ++n, y -= fStep, u += c.ax.dMinor100) {
        selection.Select(pens.For(u >= -kZeroTick && u <= kZeroTick));
        DrawTick(c, (int)y, u);
    }
}

} // namespace

void BaseGrph::DrawAxisSeparator(int v)
{
    const int nLast = m_aVisibleAxes.GetSize() - 1;
    // The last visible axis has no neighbour below, and v + 1 must stay a valid index into
    // m_rcAxis.
    if (m_nAxisSeparator == 0 || v < 0 || v >= nLast || v + 1 >= OV_MAXAXES)
        return;
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    CPen pen;
    BOOL bMade;
    if (m_nAxisSeparator == 1)
        bMade = pen.CreatePen(PS_SOLID, m_nThinLineWidth, m_dwCurrentGraphForeColor);
    else if (m_nAxisSeparator == 2)
        bMade = pen.CreatePen(PS_SOLID, m_nThickLineWidth, m_dwCurrentShadowColor);
    else
        bMade = pen.CreatePen(PS_SOLID, 2 * m_nThickLineWidth, m_dwCurrentShadowColor);
    if (!bMade)
        AfxThrowResourceException();
    const int y = (int)((float)(m_rcAxis[v + 1].top + m_rcAxis[v].bottom) / 2.0f);
    {
        // The inner block ends the selection before the X axis drawers below make their own; the
        // pen, declared outside, outlives it.
        CDrawSelection selection(*pDC);
        selection.Select(pen);
        pDC->MoveTo(m_rcGrid.left, y);
        pDC->LineTo(m_rcGrid.right, y);
    }
    if (m_nAxisSeparator != 4)
        return;
    // The X scale's tick marks once more along the separator, without labels.
    if (m_bXAxisShown) {
        if (m_bXLog)
            DrawLogXAxis(0, 0, y);
        else
            DrawLinearXAxis(0, 0, y);
    } else if (m_bTopXAxisShown) {
        if (m_bTopXLog)
            DrawLogXAxis(0, 1, y);
        else
            DrawLinearXAxis(0, 1, y);
    }
}

void BaseGrph::DrawLinearYAxis(int position, int pass, int side)
{
    const OvYAxisFields ax = OvYAxisOf(*this, position, side);
    if (!ax.bShown)
        return;
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    const bool bRight = ax.bOnRightEdge;
    const int nEdge = bRight ? m_rcGrid.right : m_rcGrid.left;
    const int nOuter = bRight ? nEdge + ax.nTickWidth + m_nShadowOffsetX : nEdge - ax.nTickWidth;
    const YCall c = {*this, *pDC, ax, m_rcAxis[position], pass, nEdge,
                     bRight ? m_rcGrid.left : m_rcGrid.right, bRight ? -1 : 1, nOuter,
                     OvShowsLabels(ax.nTextMode)};
    {
        // Destruction runs in reverse, so the selection goes first, while the font and pens it
        // selected still exist.
        CFont font;
        OvAxisPens pens(*this);
        CDrawSelection selection(*pDC);
        if (pass != 1)
            SelectLabelFont(c, font, selection);
        WalkTicks(c, pens, selection, position);
    }
    // Left out of pass 2, so drawing the axis as pass 1 and then pass 2 gives one separator, as
    // pass 0 does.
    if (pass != 2)
        DrawAxisSeparator(position);
}

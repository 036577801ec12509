// PGraph::DrawSmithGrid: the outer circle, the centre lines, the circles of
// constant resistance and the arcs of constant reactance for the values of
// the third data array, each with its value label.
#include <cmath>
#include "charts/pgraph.h"
#include "charts/polardraw.h"
#include "framework/truncproduct.h"

namespace {

const float kLabelShare = 0.8f;
const float kQuarterTurn = 1.5707963f;
const float kHalfTurn = 3.1415925f;
// Coordinates beyond these do not fit a metafile record.
const double kCoordLimit = 32000.0;
// No trim: the circle or arc runs on to the chart's right-hand point.
const double kNoTrim = 10000.0;

double TrimValue(BOOL bTrim, double v)
{
    if (!bTrim)
        return kNoTrim;
    if (v < 1.0)
        return 3.0;
    if (v < 2.0)
        return 5.0;
    if (v < 5.0)
        return 10.0;
    return kNoTrim;
}

// The list ends at its first 0; values at or below 0 (and not finite) draw nothing.
template <class F>
void ForEachCircleValue(const PGraph& g, F&& fn)
{
    const int n = g.m_aZData.GetSize();
    for (int i = 0; i < n && i < kMaxPolarSteps; ++i) {
        const double v = g.m_aZData.GetAt(i);
        if (v == 0.0)
            return;
        if (v > 0.0 && std::isfinite(v))
            fn(v);
    }
}

class SmithDrawer {
public:
    SmithDrawer(PGraph& g, CDC& dc)
        : m_g(g), m_dc(dc), m_c(OvPolarCircleOf(g.m_rcPolar)), m_rc(g.m_rcPolar),
          m_nLabelHeight(OvTruncProduct(g.m_nPointLabelHeight, kLabelShare))
    {
    }

    void CentreLines()
    {
        if (m_g.m_nSmithAxisLines > 0) {
            m_dc.MoveTo(m_rc.left, m_c.cy);
            m_dc.LineTo(m_rc.right, m_c.cy);
        }
        if (m_g.m_nSmithAxisLines > 1) {
            m_dc.MoveTo(m_c.cx, m_rc.top);
            m_dc.LineTo(m_c.cx, m_rc.bottom);
        }
    }

    // The circle of resistance r, touching the outer circle at its right-hand
    // point, open between its trim points on either side of that point.
    void ResistanceCircle(double r)
    {
        const double k = 1.0 / (r + 1.0);
        const double ax = m_c.rx * k, ay = m_c.ry * k;
        if (m_rc.right - 2.0 * ax < -kCoordLimit || m_c.cy - ay < -kCoordLimit || m_c.cy + ay > kCoordLimit)
            return;
        const int nLeft = m_rc.right - OvTruncToInt(2.0 * ax);
        const int nHalf = OvTruncToInt(ay);
        const double u = 1.0 / TrimValue(m_g.m_bSmithTrimArcs, r);
        const POINT a = EndPoint(k, u, false), aLow = EndPoint(k, u, true);
        m_dc.Arc(nLeft, m_c.cy - nHalf, m_rc.right, m_c.cy + nHalf, a.x, a.y, m_rc.left, m_c.cy);
        m_dc.Arc(nLeft, m_c.cy - nHalf, m_rc.right, m_c.cy + nHalf, m_rc.left, m_c.cy, aLow.x, aLow.y);
        if (m_g.m_bActiveGridInFront)
            Label(r, nLeft, m_c.cy - OvTruncToInt(m_nLabelHeight / 2.0));
    }

    // The arc of reactance x (the lower half: -x) from the outer circle to its
    // trim point, and its label by the outer circle.
    void ReactanceArc(double x, bool bLower, bool bArcs)
    {
        const double k = 1.0 / x;
        const double ax = m_c.rx * k, ay = m_c.ry * k;
        if (m_rc.right - 2.0 * ax < -kCoordLimit || m_rc.right + 2.0 * ax > kCoordLimit ||
            m_c.cy - 2.0 * ay < -kCoordLimit || m_c.cy + 2.0 * ay > kCoordLimit)
            return;
        const double t = TrimValue(m_g.m_bSmithTrimArcs, x);
        const POINT trim = EndPoint(1.0 / (t + 1.0), 1.0 / x, bLower);
        const POINT rim = EndPoint(1.0, 1.0 / x, bLower, true);
        if (bArcs) {
            const int L = m_rc.right - OvTruncToInt(ax), R = m_rc.right + OvTruncToInt(ax);
            const int nDepth = OvTruncToInt(2.0 * ay);
            if (bLower)
                m_dc.Arc(L, m_c.cy, R, m_c.cy + nDepth, trim.x, trim.y, rim.x, rim.y);
            else
                m_dc.Arc(L, m_c.cy - nDepth, R, m_c.cy, rim.x, rim.y, trim.x, trim.y);
        }
        const UINT nAlign = (bLower ? TA_TOP : TA_BOTTOM) | (m_c.cx > rim.x ? TA_RIGHT : TA_LEFT);
        m_dc.SetTextAlign(nAlign);
        Label(bLower ? -x : x, rim.x, rim.y);
    }

private:
    // Where the circle of radius factor k meets the one of value u, in the
    // upper half of the chart or mirrored into the lower half; bSingle: in
    // single precision throughout.
    POINT EndPoint(double k, double u, bool bLower, bool bSingle = false) const
    {
        float p = static_cast<float>(2.0 * std::atan2(u, k));
        const bool bFlipped = p > kQuarterTurn;
        if (bFlipped)
            p = kHalfTurn - p;
        double ex = k * std::cos(p);
        const double ey = k * std::sin(p);
        ex = bFlipped ? ex + k : k - ex;
        double dx = m_g.m_dYScale[0] * ex, dy = m_g.m_dXScale * ey;
        if (bSingle) {
            dx = static_cast<float>(m_g.m_dYScale[0]) * static_cast<float>(ex);
            dy = static_cast<float>(m_g.m_dXScale) * static_cast<float>(ey);
        }
        const int nUp = OvTruncToInt(dy);
        return POINT{m_rc.right - OvTruncToInt(dx), bLower ? m_c.cy + nUp : m_c.cy - nUp};
    }

    void Label(double v, int x, int y)
    {
        char szText[32];
        const bool bWhole = v == std::trunc(v);
        const int n = snprintf(szText, sizeof szText, bWhole ? "%.0f" : "%.1f", v);
        if (n > 0)
            m_dc.TextOut(x, y, szText, n < (int)sizeof szText ? n : (int)sizeof szText - 1);
    }

    PGraph& m_g;
    CDC& m_dc;
    const OvPolarCircle m_c;
    const CRect m_rc;
    const int m_nLabelHeight;
};

} // namespace

void PGraph::DrawSmithGrid()
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC || m_rcPolar.IsRectEmpty())
        return;
    CDC& dc = *pDC;
    dc.SetTextColor(m_dwCurrentGraphForeColor);
    dc.SetBkColor(m_dwCurrentGraphBackColor);
    dc.SetBkMode(OPAQUE);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    CFont font;
    OvCreatePolarLabelFont(*this, font, OvTruncProduct(m_nPointLabelHeight, kLabelShare),
                           OvTruncProduct(m_nPointLabelWidth, kLabelShare));
    CDrawSelection fontSelection(dc);
    fontSelection.Select(font);
    OvPolarGridInk ink(*this, dc);
    dc.Ellipse(&m_rcPolar);
    dc.SetTextColor(OvAxisInk(m_dwXAxisColor, m_dwCurrentGraphForeColor));

    SmithDrawer drawer(*this, dc);
    const bool bArcs = m_nActiveGridLines == 0 || m_nActiveGridLines == 2;
    if (bArcs)
        drawer.CentreLines();
    if (m_nActiveGridLines == 0 || m_nActiveGridLines == 1)
        ForEachCircleValue(*this, [&](double r) { drawer.ResistanceCircle(r); });
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(OvAxisInk(m_dwYAxisColor[0], m_dwCurrentGraphForeColor));
    for (const bool bLower : {false, true})
        ForEachCircleValue(*this, [&](double x) { drawer.ReactanceArc(x, bLower, bArcs); });
}

// PGraph::DrawPolarGrid: the outer circle, rim ticks every 5 degrees, spokes
// and angle labels every 45 degrees, and the radius rings with their labels
// along the right-hand half of the horizontal diameter.
#include <cmath>
#include "charts/pgraph.h"
#include "charts/polardraw.h"

namespace {

const float kDegreesPerRadian = 57.29578f;
const float kRimTickShare = 0.98f;
const int kRimTickStep = 5;
const int kSpokeStep = 45;
// A step counts as major when its distance from a whole number of major steps is at most a
// twentieth of one, which absorbs rounding in the running sum.
const float kMinorLow = 0.05f;
const float kMinorHigh = 0.95f;
// Radius labels, values of 100 times a radius.
const int kLabelChars = 31;

struct RimPoint {
    double x, y;
};

// Angles start at the right and run counterclockwise; the sine is subtracted because y grows
// downward. With centre 1000,1000 and both half-axes 500, 90 degrees gives about 1000,500.
RimPoint OnRim(const OvPolarCircle& c, int nDegrees, double dShare)
{
    const double t = nDegrees / static_cast<double>(kDegreesPerRadian);
    return RimPoint{c.cx + dShare * c.rx * std::cos(t), c.cy - dShare * c.ry * std::sin(t)};
}

void DrawRimTicks(CDC& dc, const OvPolarCircle& c)
{
    for (int a = 0; a < 360; a += kRimTickStep) {
        const RimPoint in = OnRim(c, a, kRimTickShare), out = OnRim(c, a, 1.0);
        dc.MoveTo(OvTruncPoint(in.x, in.y));
        dc.LineTo(OvTruncPoint(out.x, out.y));
    }
}

// The label's anchor is the rim point, so the alignment pushes the text outward: at 45 degrees its
// bottom left corner sits there, at 225 its top right corner.
UINT AngleLabelAlign(int a)
{
    const UINT nVertical = a > 0 && a < 180 ? TA_BOTTOM : TA_TOP;
    UINT nHorizontal = TA_LEFT;
    if (a > 90 && a < 270)
        nHorizontal = TA_RIGHT;
    else if (a == 90 || a == 270)
        nHorizontal = TA_CENTER;
    return nVertical | nHorizontal;
}

void DrawSpokes(PGraph& g, CDC& dc, const OvPolarCircle& c)
{
    // Grid-line value 0 draws spokes and rings, 1 spokes alone, 2 rings alone; the angle labels
    // appear whatever the value.
    const bool bSpokes = g.m_nActiveGridLines == 0 || g.m_nActiveGridLines == 1;
    for (int a = 0; a < 360; a += kSpokeStep) {
        const RimPoint r = OnRim(c, a, 1.0);
        const POINT p = OvTruncPoint(r.x, r.y);
        if (bSpokes) {
            dc.MoveTo(c.cx, c.cy);
            dc.LineTo(p);
        }
        char szLabel[8];
        const int n = snprintf(szLabel, sizeof szLabel, "%d", a);
        // On the horizontal diameter the label sits centred on the line.
        const int y = a % 180 == 0 ? p.y - g.m_nPointLabelHeight / 2 : p.y;
        dc.SetTextAlign(AngleLabelAlign(a));
        dc.TextOut(p.x, y, szLabel, n);
    }
}

// One major step of the radius sweep: a ring (or a longer tick) and its label.
void DrawMajorStep(PGraph& g, CDC& dc, const OvPolarCircle& c, float x, double v)
{
    if (g.m_nActiveGridLines == 0 || g.m_nActiveGridLines == 2) {
        const int nHalfWidth = OvTruncToInt(x - c.cx);
        // The ring keeps the outer circle's proportions: with rx 400 and ry 300, a half width of
        // 200 gives a half height of 150.
        const int nHalfHeight = OvTruncToInt(c.ry * (x - c.cx) / c.rx);
        const CRect& rc = g.m_rcPolar;
        const int L = c.cx - nHalfWidth, T = c.cy - nHalfHeight, R = OvTruncToInt(x), B = c.cy + nHalfHeight;
        // Two arcs, the upper half and then the lower in GDI's default counterclockwise direction,
        // make the ring. An Ellipse would fill it with the selected brush and cover what is
        // already drawn inside.
        dc.Arc(L, T, R, B, rc.right, c.cy, rc.left, c.cy);
        dc.Arc(L, T, R, B, rc.left, c.cy, rc.right, c.cy);
    } else {
        dc.MoveTo(OvTruncToInt(x), c.cy - g.m_nTextHeight / 8);
        dc.LineTo(OvTruncToInt(x), c.cy + g.m_nTextHeight / 8);
    }
    if (!g.m_bActiveGridInFront)
        return;
    const CString label = OvTickLabel(v / 100.0, FALSE, g.m_szYLabelFormat[0], kLabelChars);
    dc.TextOut(OvTruncToInt(x), c.cy + g.m_nTextHeight / 5, label, label.GetLength());
}

// Rings at the major steps, short ticks at the minor ones, from the first
// minor step out to just inside the outer circle.
void DrawRadiusSweep(PGraph& g, CDC& dc, const OvPolarCircle& c)
{
    // The tick fields hold 100 times the step, as v does, whereas dMin, dMax and s are plain
    // radii.
    const double dMinor100 = g.m_dYMinorTick[0], dMajor100 = g.m_dYMajorTick[0];
    const double s = dMinor100 / 100.0;
    const double dMin = g.m_dMinY[0], dMax = g.m_dMaxY[0];
    // A step that cannot advance draws no sweep.
    if (!(s > 0.0) || !std::isfinite(s) || !(dMajor100 != 0.0) || !std::isfinite(dMajor100) || !(c.rx > 0.0f))
        return;
    double dWhole = 0.0;
    // The first step past the minimum: dMin 2.5 with s 1 gives 2.5 - 0.5 + 1 = 3. A minimum of
    // exactly 2 also gives 3, so nothing is drawn at the centre.
    const double r0 = dMin - s * std::modf(dMin / s, &dWhole) + s;
    // Two thirds of the part-step left over at dMax are taken off the end: dMax 10.6 with s 1
    // gives about 10.2.
    const double dLast = dMax - (dMinor100 / 150.0) * std::modf(dMax / s, &dWhole);
    g.m_fYFirstTick[0] = static_cast<float>((r0 - dMin) * g.m_dYScale[0]);
    const float fEndOffset = static_cast<float>((dMax - dLast) * g.m_dYScale[0]);
    const float fStep = static_cast<float>(s * g.m_dYScale[0]);
    if (!(fStep > 0.0f))
        return;
    dc.SetTextColor(OvAxisInk(g.m_dwYAxisColor[0], g.m_dwCurrentGraphForeColor));

    // x places a step and v names it; they advance together in the loop header, so the continue
    // below keeps them in line.
    float x = g.m_fYFirstTick[0] + static_cast<float>(c.cx);
    double v = r0 * 100.0;
    const float fEnd = static_cast<float>(g.m_rcPolar.right) - fEndOffset;
    for (int nStep = 0; x < fEnd && nStep < kMaxPolarSteps; ++nStep, x += fStep, v += dMinor100) {
        if (OvTruncToInt(x) >= g.m_rcPolar.right - 4)
            continue;
        // With a major step of 500 and a minor of 100, v 300 gives f 0.6 and a short tick, while v
        // 1000 gives f 0 and a ring.
        const double q = v / dMajor100;
        const double f = std::fabs(q - std::trunc(q));
        if (f > kMinorLow && f < kMinorHigh) {
            dc.MoveTo(OvTruncToInt(x), c.cy - g.m_nTextHeight / 10);
            dc.LineTo(OvTruncToInt(x), c.cy + g.m_nTextHeight / 10);
        } else if ((v + dMinor100) / 100.0 < dMax) {
            // Reached when another minor step still lies inside dMax, which keeps rings and labels
            // off the rim: with dMax 10 and a minor step of 100, v 900 is left out.
            DrawMajorStep(g, dc, c, x, v);
        }
    }
}

} // namespace

void PGraph::DrawPolarGrid()
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC || m_rcPolar.IsRectEmpty())
        return;
    CDC& dc = *pDC;
    dc.SetTextColor(m_dwCurrentGraphForeColor);
    dc.SetBkColor(m_dwCurrentGraphBackColor);
    CFont font;
    // The font is declared before its selection, so the selection is destroyed first and the font
    // is no longer in dc when it is deleted.
    OvCreatePolarLabelFont(*this, font, m_nPointLabelHeight, m_nPointLabelWidth);
    CDrawSelection fontSelection(dc);
    fontSelection.Select(font);

    const OvPolarCircle c = OvPolarCircleOf(m_rcPolar);
    OvPolarGridInk ink(*this, dc);
    // The filled ellipse has to come first, as it would paint over ticks, spokes and rings.
    dc.Ellipse(&m_rcPolar);
    dc.SetTextColor(OvAxisInk(m_dwXAxisColor, m_dwCurrentGraphForeColor));
    DrawRimTicks(dc, c);
    dc.SetBkMode(TRANSPARENT);
    DrawSpokes(*this, dc, c);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.SetBkColor(m_dwCurrentGraphBackColor);
    // Radius labels blank out the lines behind them, unlike the angle labels; DrawMajorStep also
    // relies on the centred top alignment set just above.
    dc.SetBkMode(OPAQUE);
    DrawRadiusSweep(*this, dc, c);
}

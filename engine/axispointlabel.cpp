// BaseGrph::DrawPointLabelXAxis: the category axis of the horizontal-bar
// layout, the points down the left side of the grid with their labels, each
// label a point hot spot.
#include <cmath>
#include "engine/axisdraw.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"

namespace {

// A tick value (x 100) this close to 0 takes the zero-line pen.
const float kZeroTick = 5e-5f;
// Labels are drawn from a field of this many characters, terminator included.
const int kLabelField = 64;
// Blanks measured after a label for its hot spot.
const int kHotSpotBlanks = 2;

struct PointCall {
    BaseGrph& g;
    CDC& dc;
    int nPass;
    bool bLines;        // point grid lines across the grid
    bool bOuter;        // the text mode draws labels and outer ticks
};

void DrawLabel(const PointCall& c, int y, int nPointPosition)
{
    BaseGrph& g = c.g;
    const int nPoint = g.m_paPointsToGraph ? (int)g.m_paPointsToGraph->GetAt(nPointPosition) : 0;
    CString text(g.m_aPointLabels.GetLabelText(nPoint));
    if (text.GetLength() > kLabelField - 1)
        text = text.Left(kLabelField - 1);
    const int x = g.m_rcGrid.left - g.m_nYTickWidth;
    const int nTop = y - g.m_nTextHeight / 2;
    c.dc.TextOut(x, nTop, text, text.GetLength());
    if (!g.m_bPointHotSpots)
        return;
    const TEXTMEASURE request = {g.m_nTextHeight, g.m_nTextWidth, g.m_bActiveLabelBold,
                                 g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                                 g.m_szActiveLabelFont, text, kHotSpotBlanks};
    const int w = g.GetTextWidth(request);
    const HOTSPOT spot = {{x - w, nTop, x, nTop + g.m_nTextHeight}, OVSPOT_POINT, nPoint, 0};
    g.m_aPointHotSpots.Add(spot);
}

// One tick at y: the inner tick, and on a label tick the grid line or its
// parts, and the label.
void DrawLabelTick(const PointCall& c, int y, int nPointPosition)
{
    const BaseGrph& g = c.g;
    const int L = g.m_rcGrid.left, tw = g.m_nYTickWidth;
    const int nStart = c.nPass == 2 ? L : c.bLines ? g.m_rcGrid.right : L + tw;
    const int nEnd = c.nPass == 1 || !c.bOuter ? L : L - tw;
    c.dc.MoveTo(nStart, y);
    c.dc.LineTo(nEnd, y);
    if (c.nPass != 1 && c.bOuter)
        DrawLabel(c, y, nPointPosition);
}

void WalkTicks(const PointCall& c, OvAxisPens& pens, CDrawSelection& selection)
{
    BaseGrph& g = c.g;
    const double s = g.m_dXMinorTick / 100.0;
    const double L = g.m_dXMajorTick / 100.0;
    const double q = g.m_dMinX / s;
    const double t1 = g.m_dMinX - s * (q - std::trunc(q)) + s;
    g.m_fXFirstTick = (float)((t1 - g.m_dMinX) * g.m_dXScale);
    float y = (float)g.m_rcGrid.top + g.m_fXFirstTick;
    const float fStep = (float)(s * g.m_dXScale);
    if (!(fStep > 0.0f) || !(L >= 1.0))
        return;
    int nPhase = 0;
    if (g.m_nActiveGraphOrTable == 0 && g.m_nXLabelStart >= 1 && g.m_nPointLabelCount != 0) {
        // The first label tick on point m_nXLabelStart.
        y -= (float)(L * g.m_dXScale * (L - g.m_nXLabelStart) / L);
        nPhase = (int)L - g.m_nXLabelStart;
    }
    double v = t1 * 100.0;
    int nLabels = 0;
    const float fEnd = (float)g.m_rcGrid.bottom - 10.0f;
    for (int n = 0; y < fEnd && n < kMaxAxisTicks; ++n, y += fStep, v += g.m_dXMinorTick) {
        selection.Select(pens.For(v >= -kZeroTick && v <= kZeroTick));
        if (g.m_nPointLabelCount != 0 && nLabels >= g.m_nPointLabelCount)
            continue;
        const int Y = (int)y;
        if (Y >= g.m_rcGrid.bottom - 6)
            continue;
        if (c.nPass != 2) {
            c.dc.MoveTo(g.m_rcGrid.left + g.m_nYTickWidth, Y);
            c.dc.LineTo(g.m_rcGrid.left, Y);
        }
        if (v == 0.0 && g.m_dMinX == 0.0)
            continue;
        if (!OvIsMajorTick(v, g.m_dXMajorTick))
            continue;
        ++nLabels;
        const int k = g.m_dXMajorTick == 100.0 ? nLabels : nLabels * (int)L - nPhase;
        DrawLabelTick(c, Y, k - 1);
    }
}

} // namespace

void BaseGrph::DrawPointLabelXAxis(int pass)
{
    if (m_bPointHotSpots)
        m_aPointHotSpots.RemoveAll();
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    const PointCall c = {*this, *pDC, pass, OvXGridLinesOn(*this), OvShowsLabels(m_nXAxisTextMode)};
    CFont font;
    OvAxisPens pens(*this);
    CDrawSelection selection(*pDC);
    if (pass != 1) {
        OvSetAxisTextColors(*this, *pDC, m_dwXAxisColor);
        pDC->SetTextAlign(TA_RIGHT | TA_TOP);
        OvCreateChartFont(font, m_nTextHeight, m_nTextWidth, 0, m_nLabelWeight, m_bActiveLabelItalic,
                          m_bActiveLabelUnderline, m_szActiveLabelFont);
        selection.Select(font);
    }
    WalkTicks(c, pens, selection);
}

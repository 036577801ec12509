// BaseGrph::DrawAxisAnnotations: texts at values along the X axis or the first
// left Y axis, each joined to its value on the grid's edge by a line; texts
// closer than their thickness are gathered into groups that stand side by side.
#include <cmath>
#include "plotting/annotations.h"
#include "plotting/plotclamp.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"

namespace {

const UINT kMinSpan = 5;
const UINT kMaxSpan = 200;
// Font escapement in tenths of a degree, so 900 turns the text a quarter turn to read upward.
const int kUpward = 900;
// The Y axis measures a group's extent at this share of its thickness.
const double kYExtentShare = 0.2;

int Clamp(double d) { return OvClampCoord(d, kAnnotationClampWindow); }

// What differs between the two axes.
struct AxisRole {
    // The lists are references into the graph, so a role must not outlive the graph it was made
    // from. All offsets built from dScale are image units counted from the axis's low end.
    bool bX;
    const NCDoubleArray& aValues;
    NCLabelArray& aTexts;
    const NCDWordArray& aColors;
    BOOL bLog;
    double dMin, dMax, dScale;
    double m;    // thickness unit of a text
    double P;    // slot pitch
    double f;    // group factor
    BOOL bHotSpots;
    int nSpotType;
};

// P is the room one text takes along the axis and c * m * f is half the length of a group of c
// texts. On X, with w = 8, a text takes 16 and two texts have a half length of 2 * 8 * 1 = 16. On
// Y, with h = 20, a text takes 20 and two texts have a half length of 2 * 20 * 0.5 = 20.
AxisRole RoleOf(BaseGrph& g, bool bX, const OvAnnotationFontSize& size)
{
    if (bX)
        return AxisRole{true, g.m_aXAxisAnnotationValues, g.m_aXAxisAnnotationTexts, g.m_aXAxisAnnotationColors,
                        g.m_bXLog, g.m_dMinX, g.m_dMaxX, g.m_dXScale, double(size.w), 2.0 * size.w, 1.0,
                        g.m_bXAxisAnnotationHotSpots, OVSPOT_XAXISANNOTATION};
    return AxisRole{false, g.m_aYAxisAnnotationValues, g.m_aYAxisAnnotationTexts, g.m_aYAxisAnnotationColors,
                    g.m_bYLog[0], g.m_dMinY[0], g.m_dMaxY[0], g.m_dYScale[0], double(size.h), double(size.h), 0.5,
                    g.m_bYAxisAnnotationHotSpots, OVSPOT_YAXISANNOTATION};
}

class AxisAnnotationDrawer {
public:
    AxisAnnotationDrawer(BaseGrph& g, CDC& dc, const AxisRole& role, const OvAnnotationFontSize& size, int nSpan)
        : m_g(g), m_dc(dc), m_r(role), m_size(size), m_nSpan(nSpan), m_nCount(role.aValues.GetSize())
    {
    }

    // Groups are laid out in list order and each starts no earlier than the one before it ended,
    // unless the grid's end forces it back. Nearness is tested only between neighbours in the
    // list, so the values are expected in ascending order.
    void Draw()
    {
        int i = 0;
        while (i < m_nCount) {
            if (!OnAxis(i) || CString(m_r.aTexts.GetLabelText(i)).IsEmpty()) {
                ++i;
                continue;
            }
            int c = 0;
            const int K = GroupEnd(i, c);
            DrawGroup(i, K, c);
            i += K + 1;
        }
    }

private:
    // The value as the axis reads it: X values on the graph scroll with the points.
    double Along(double v) const { return m_r.bX ? OvScrolledX(m_g, v) : v; }
    double Value(int i) const { return m_r.aValues.GetAt(i); }
    // Offset in image units from the axis's low end. On a logarithmic axis dMin and dMax are
    // already logarithms, so only the value is converted.
    double U(double v) const { return m_r.dScale * OvAxisOffset(Along(v), m_r.bLog, m_r.dMin); }
    bool OnAxis(int i) const { return OvInsideRange(Along(Value(i)), m_r.bLog, m_r.dMin, m_r.dMax, true); }
    // A value without a logarithm gives NaN or minus infinity here, which compares as false, so it
    // does not count as beyond the end.
    bool AtOrBeyondEnd(double b) const
    {
        const double u = m_r.bLog ? std::log10(Along(b)) : Along(b);
        return u >= m_r.dMax;
    }

    // The last index (less i) of the group that starts at i, and its count c.
    int GroupEnd(int i, int& c) const
    {
        // Worked on X with m = 8 and offsets 100, 110 and 200: at k = 0 the centre is 100 and the
        // half length 8, and 108 reaches 110 - 8, so the second joins. At k = 1 the centre is 105
        // and the half length 16, and 121 falls short of 200 - 8, so the group closes with k = 1
        // and c = 2.
        const double Ui = U(Value(i));
        int k = 0;
        for (; k < m_nSpan; ++k) {
            if (i + k + 1 == m_nCount) {
                ++c;
                break;
            }
            const double b = Value(i + k + 1);
            // A null value neither closes the group nor adds to c, though k still moves past it.
            if (b == m_g.m_dNullDataValue)
                continue;
            if (AtOrBeyondEnd(b)) {
                ++c;
                break;
            }
            ++c;
            const double C = (U(Value(i + k)) + Ui) / 2.0;
            double X = c * m_r.m * m_r.f;
            if (!m_r.bX)
                X *= kYExtentShare;
            // Written as a negated comparison so that a NaN offset closes the group instead of
            // extending it.
            if (!(C + X >= U(b) - m_r.m))
                break;
        }
        return k;
    }

    // The offset of the group's first slot: centred on the group, clear of the
    // previous group and inside the grid.
    double GroupStart(int i, int K, int c) const
    {
        // On Y a text hangs down from its offset, so it covers t - m to t; the added m makes up
        // for that. One text with h = 20 at offset 100 gives 100 + 20 - 10 = 110 and so covers 90
        // to 110. On X two texts at 100 and 110 with w = 8 give 105 - 16 = 89.
        double S = (U(Value(i + K)) + U(Value(i))) / 2.0 + (m_r.bX ? 0.0 : m_r.m) - c * m_r.m * m_r.f;
        // Being clear of the previous group matters more than being centred, and a start that is
        // not finite falls back to the same place.
        if (m_nLastEnd > S || !std::isfinite(S))
            S = m_nLastEnd;
        const RECT& grid = m_g.m_rcGrid;
        if (m_r.bX) {
            // The upper limit is applied last, so staying inside the far edge wins over the near
            // edge and over the previous group. A group longer than the grid therefore begins
            // before the near edge.
            const double dHigh = (grid.right - grid.left) - OvTruncToInt(c * m_r.m * 2.0);
            S = S < 0.0 ? 0.0 : S;
            S = S > dHigh ? dHigh : S;
        } else {
            const double dHigh = (grid.bottom - grid.top) - OvTruncToInt((c - 1) * m_r.m);
            S = S < m_r.m ? m_r.m : S;
            S = S > dHigh ? dHigh : S;
        }
        return S;
    }

    void DrawGroup(int i, int K, int c)
    {
        const double S = GroupStart(i, K, c);
        for (int j = 0; j <= K; ++j) {
            // Slots are P apart. m_nLastEnd moves on with each slot, and after the last one it
            // holds the earliest start of the next group.
            const double t = S + j * m_r.P;
            m_nLastEnd = OvTruncToInt(t + m_r.P);
            DrawOne(i + j, t);
        }
    }

    void DrawOne(int n, double t)
    {
        const RECT& grid = m_g.m_rcGrid;
        const CString szText(m_r.aTexts.GetLabelText(n));
        const double Uv = U(Value(n));
        POINT start, value;
        if (m_r.bX) {
            // The text starts one text height above the grid's bottom, which leaves room for the
            // joining line between the text and the edge.
            start = POINT{Clamp(grid.left + std::trunc(t)), Clamp(double(grid.bottom) - m_size.h)};
            value = POINT{Clamp(grid.left + std::trunc(Uv)), grid.bottom};
        } else {
            // Image y grows downward while t counts upward from the grid's bottom, hence the
            // subtraction. The text stands clear of the ticks by two character widths.
            start = POINT{Clamp(grid.left + m_g.m_nYTickWidth + 2.0 * m_size.w), Clamp(grid.bottom - std::trunc(t))};
            value = POINT{grid.left, Clamp(grid.bottom - std::trunc(Uv))};
        }
        // When this is skipped, the text colour set by OvBeginAnnotationDrawing stays in force. A
        // list that is not empty is read at the value's own index.
        if (m_g.m_nActiveViewingStyle == OVVIEW_COLOR && m_r.aColors.GetSize() > 0)
            m_dc.SetTextColor(m_r.aColors.GetAt(n));
        m_dc.TextOut(start.x, start.y, szText, szText.GetLength());
        if (m_r.bHotSpots)
            AddHotSpot(n, start, szText);
        // The line leaves from the middle of the slot: m of 2 * m across on X, half of m down on
        // Y. With w = 8, a slot starting at 105 and a value at 110 are joined from 113 to 110.
        if (m_r.bX)
            m_dc.MoveTo(start.x + static_cast<int>(m_r.m), start.y);
        else
            m_dc.MoveTo(start.x, start.y + static_cast<int>(m_r.m / 2.0));
        m_dc.LineTo(value.x, value.y);
    }

    void AddHotSpot(int n, POINT pt, const CString& szText)
    {
        const TEXTMEASURE request = {m_size.h, m_size.w, m_g.m_bActiveLabelBold, m_g.m_bActiveLabelItalic,
                                     m_g.m_bActiveLabelUnderline, m_g.m_szActiveLabelFont, szText, 0};
        const int tw = m_g.GetTextWidth(request);
        const int m = static_cast<int>(m_r.m);
        RECT rc;
        // The X text is turned, so its measured width becomes a height, corrected by the aspect
        // ratio, and the box reaches up from the start point.
        if (m_r.bX)
            rc = RECT{pt.x, Clamp(pt.y - std::trunc(m_g.m_fAspect * double(tw))), pt.x + 2 * m, pt.y};
        else
            rc = RECT{pt.x, pt.y, Clamp(double(pt.x) + tw), pt.y + m};
        OvAddAnnotationHotSpot(m_g, rc, m_r.nSpotType, n);
    }

    BaseGrph& m_g;
    CDC& m_dc;
    // Held by reference, so the role must live as long as the drawer.
    const AxisRole& m_r;
    const OvAnnotationFontSize m_size;
    const int m_nSpan;
    const int m_nCount;
    int m_nLastEnd = 0;
};

} // namespace

void BaseGrph::DrawAxisAnnotations(int bXAxis)
{
    // Compared unsigned: a negative span is a large one.
    UINT nSpan = static_cast<UINT>(m_nAxisAnnotationSpan);
    // The limited value is also stored back, before any early return, so the member is brought
    // into 5 to 200 even when nothing is drawn. A span of -1 turns into the largest UINT and
    // becomes 200.
    nSpan = nSpan < kMinSpan ? kMinSpan : nSpan > kMaxSpan ? kMaxSpan : nSpan;
    m_nAxisAnnotationSpan = static_cast<int>(nSpan);

    CDC* pDC = PlotLayerRecorder();
    if (!pDC || (!bXAxis && !m_bAnyLeftAxis))
        return;
    // The font and pen are declared before the selection so that they are destroyed after it and
    // are not deleted while still selected.
    const OvAnnotationFontSize size = OvAnnotationTextSize(*this, m_nAxisAnnotationTextSize);
    CFont font;
    OvCreateAnnotationFont(*this, font, size, bXAxis ? kUpward : 0);
    CPen pen;
    CDrawSelection selection(*pDC);
    OvBeginAnnotationDrawing(*this, *pDC, selection, font, pen);
    const AxisRole role = RoleOf(*this, bXAxis != 0, size);
    AxisAnnotationDrawer(*this, *pDC, role, size, static_cast<int>(nSpan)).Draw();
}

// BaseGrph::DrawPointLabels: the point labels along the X axis of a graph
// whose X values are point numbers, one per column of the label step, under
// the grid or over a table shown alone; each label is a point hot spot.
#include "engine/axisdraw.h"
#include "engine/numbertext.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"
#include "classlib/gdi.h"

namespace {

// Escapements count tenths of a degree counterclockwise: 900 makes text read upward, 2700
// downward.
const int kUpward = 900;
const int kDownward = 2700;
const int kTableOnly = 1;
const int kBinTextChars = 15;

int Trunc(float f) { return static_cast<int>(f); }

// The values shared by all labels of one DrawPointLabels call. It holds references to the graph
// and the context, so it must not outlive that call.
struct LabelRun {
    BaseGrph& g;
    CDC& dc;
    int E;              // escapement
    bool bHeaders;      // over a table shown alone
    float Pc;           // column pitch
    int nShift, K, S;   // offset of thinned labels, in units and in points
};

// A histogram labels the bin edges, so 4 bins need 5 labels. Otherwise the count may exceed the
// points to be labelled; PointOf answers -1 for the surplus and DrawLabel skips it.
int ColumnCount(const BaseGrph& g)
{
    if (g.m_bHistogram)
        return g.m_nHistogramBins + 1;
    if (g.m_nPointLabelCount != 0)
        return g.m_nPointLabelCount;
    return g.m_paPointsToGraph ? g.m_paPointsToGraph->GetSize() : 0;
}

// The point of column c (from 1), -1 past the shown points.
int PointOf(const LabelRun& r, int c)
{
    const BaseGrph& g = r.g;
    // With a tick of 500 and a first label at point 2, S is 5 and K is 3, so columns 1 and 2 stand
    // for shown points 2 and 7. The number counts from 1, the list from 0.
    const int nShown = g.m_dXMajorTick == 100.0 ? c : r.S * c - r.K;
    if (!g.m_paPointsToGraph || nShown < 1 || nShown > g.m_paPointsToGraph->GetSize())
        return -1;
    return static_cast<int>(g.m_paPointsToGraph->GetAt(nShown - 1));
}

CString BinText(const BaseGrph& g, int c)
{
    double lo = g.m_dDataMinY[0];
    if (g.m_nActiveYExponent[0] != 0 && g.m_bAutoYLog[0])
        lo += g.m_nActiveYExponent[0];
    // Column 1 is the lower edge of the first bin: from 10 with a bin width of 2.5, column 3 reads
    // 15.
    const CString szValue = OvFormatNumber(lo + (c - 1) * g.m_dHistogramBinWidth, g.m_szNumberFormat, kBinTextChars);
    return g.m_bAutoYLog[0] ? CString("e") + szValue : szValue;
}

int LabelX(const LabelRun& r, int c)
{
    const BaseGrph& g = r.g;
    // The shift must match K in PointOf, or labels would stand beside the wrong points. With a
    // pitch of 50 for 5 points and a first label at 2, the shift is 30 and column 1 lies 20 from
    // the left edge, at point 2.
    int x = Trunc(c * r.Pc + g.m_rcGrid.left) - r.nShift;
    if (g.m_bHistogram)
        x -= Trunc(r.Pc / 2);
    // Turned text hangs to one side of its anchor, downward text to the left and upward text to
    // the right. Moving the anchor by half of the 2.5 character widths used in AddLabelHotSpot
    // centres it on the column.
    const int nSide = Trunc(1.25f * g.m_nPointLabelWidth);
    if (r.E == kDownward)
        x += nSide;
    else if (r.E == kUpward)
        x -= nSide;
    return x;
}

// Width of the text as an upward label lies on the measuring context.
int UpwardExtent(BaseGrph& g, const CString& szText)
{
    if (!g.m_pMeasureDC)
        return 0;
    CFont font;
    OvCreateChartFont(font, g.m_nPointLabelHeight, g.m_nPointLabelWidth, kUpward, 400, g.m_bActiveLabelItalic,
                      g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, DRAFT_QUALITY);
    // Declared after the font, so it is destroyed before it; GDI can't delete a font that is still
    // selected.
    CDrawSelection selection(*g.m_pMeasureDC);
    selection.Select(font);
    return g.m_pMeasureDC->GetTextExtent(szText, szText.GetLength()).cx;
}

int LabelY(const LabelRun& r, const CString& szText)
{
    BaseGrph& g = r.g;
    const int PH = g.m_nPointLabelHeight;
    if (r.bHeaders) {
        if (r.E == kDownward)
            return g.m_rcTable.top - g.m_nXLabelHeight;
        if (r.E == kUpward)
            return g.m_rcTable.top - g.m_nXTickHeight / 4;
        // Level headers are centred in the label row, one pixel above the table: row 20, text 12
        // and pixel 1 give 17 above its top.
        return g.m_rcTable.top - Trunc(g.m_fUnitsPerPixelY) - PH - (g.m_nXLabelHeight - PH) / 2;
    }
    const int nBelow = g.m_rcGrid.bottom + g.m_nXTickHeight;
    if (r.E == kDownward)
        return nBelow;
    // Upward text starts at its lower end, so the anchor moves down by the text's length. The
    // aspect factor turns that length from horizontal into vertical units.
    if (r.E == kUpward)
        return nBelow + Trunc(UpwardExtent(g, szText) * g.m_fAspect);
    return nBelow + (g.m_nTextHeight - PH) / 2;
}

void AddLabelHotSpot(const LabelRun& r, const CString& szText, int x, int y, int nPoint)
{
    BaseGrph& g = r.g;
    const TEXTMEASURE request = {g.m_nPointLabelHeight, g.m_nPointLabelWidth, g.m_bActiveLabelBold,
                                 g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                                 g.m_szActiveLabelFont, szText, 0};
    const int tw = g.GetTextWidth(request);
    const int nAcross = Trunc(2.5f * g.m_nPointLabelWidth);
    const int nAlong = Trunc(g.m_fAspect * tw);
    RECT rc;
    // The box follows the text from its anchor: down and left, up and right, or centred below it
    // for level text. It therefore depends on the alignment set in DrawPointLabels and the offsets
    // of LabelX.
    if (r.E == kDownward)
        rc = RECT{x - nAcross, y, x, y + nAlong};
    else if (r.E == kUpward)
        rc = RECT{x, y - nAlong, x + nAcross, y};
    else
        rc = RECT{x - tw / 2, y, x + tw / 2, y + g.m_nPointLabelHeight};
    const HOTSPOT spot = {rc, OVSPOT_POINT, nPoint, 0};
    g.m_aPointHotSpots.Add(spot);
}

void DrawLabel(const LabelRun& r, int c)
{
    BaseGrph& g = r.g;
    const int nPoint = g.m_bHistogram ? -1 : PointOf(r, c);
    if (!g.m_bHistogram && nPoint < 0)
        return;
    const CString szText = g.m_bHistogram ? BinText(g, c) : CString(g.m_aPointLabels.GetLabelText(nPoint));
    const int x = LabelX(r, c);
    const int y = LabelY(r, szText);
    if (!g.m_bHistogram && g.m_bPointHotSpots)
        AddLabelHotSpot(r, szText, x, y, nPoint);
    r.dc.TextOut(x, y, szText, szText.GetLength());
}

int Escapement(const BaseGrph& g)
{
    if (!g.m_bVertPointLabels)
        return 0;
    // Over a table shown alone, vertical labels read upward whatever m_bVertTextUpward says.
    if (g.m_nActiveGraphOrTable == kTableOnly)
        return kUpward;
    return g.m_bVertTextUpward ? kUpward : kDownward;
}

} // namespace

void BaseGrph::DrawPointLabels(int tableShown)
{
    // Old hot spots go before the early returns, so an image without labels keeps none from the
    // last one.
    if (m_bPointHotSpots)
        m_aPointHotSpots.RemoveAll();
    if (m_nXAxisTextMode == 1 || m_nXAxisTextMode == 3)
        return;
    CDC* pDC = PointLabelLayerRecorder();
    if (!pDC || m_nPointLabelHeight == 0 || m_nPointLabelWidth == 0)
        return;
    const int E = Escapement(*this);
    CFont font;
    OvCreateChartFont(font, m_nPointLabelHeight, m_nPointLabelWidth, E, m_nLabelWeight, m_bActiveLabelItalic,
                      m_bActiveLabelUnderline, m_szActiveLabelFont, DRAFT_QUALITY);
    CDrawSelection selection(*pDC);
    selection.Select(font);
    OvSetAxisTextColors(*this, *pDC, m_dwXAxisColor);
    // LabelX gives the middle of a level label but the starting corner of a turned one, so the
    // alignment must change with the escapement.
    pDC->SetTextAlign(E != 0 ? TA_LEFT | TA_TOP : TA_CENTER | TA_TOP);

    const double step = m_dXMajorTick / 100.0;
    LabelRun r = {*this, *pDC, E, tableShown == 1 && m_nActiveGraphOrTable == kTableOnly,
                  static_cast<float>(step * m_dXScale), 0, 0, static_cast<int>(step)};
    // The offset applies to a graph without a table that has a label count and a start of 1 or
    // more. The test of step also guards the division below.
    if (m_nActiveGraphOrTable == 0 && m_nXLabelStart >= 1 && m_nPointLabelCount != 0 && step != 0.0) {
        r.nShift = Trunc(static_cast<float>((step - m_nXLabelStart) / step * r.Pc));
        r.K = r.S - m_nXLabelStart;
    }
    const int n = ColumnCount(*this);
    for (int c = 1; c <= n; ++c)
        DrawLabel(r, c);
}

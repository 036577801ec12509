// BaseGrph::DrawAxisTitles: the titles of the Y axes, the X axis and the top
// X axis, each fitted into the band the layout reserved for it and carrying
// the power of ten of a scaled axis; BaseGrph::FitTitleFont.
#include <cstdio>
#include "engine/axisdraw.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"

namespace {

const float kShrink = 0.9f;
// Bounds the loop in FitTitleFont, so a text that never measures short enough cannot keep it
// running.
const int kMaxShrinks = 100;
const int kTitleBlanks = 2;
const int kLabelFont = 2;        // FitTextToWidth's label font

// Escapements and alignments of the titles.
const int kUpward = 900, kDownward = 2700;
const UINT kCentreTop = TA_CENTER | TA_TOP;
const UINT kCentreBottom = TA_CENTER | TA_BOTTOM;

// Callers brace-initialise the text and colour only. The font size starts at 0 and has to be
// filled in, along with position and alignment, before DrawTitle.
struct Title {
    CString text;
    COLORREF crColor;
    int nHeight = 0, nWidth = 0, nEscapement = 0;
    int x = 0, y = 0;
    UINT uAlign = TA_LEFT | TA_TOP;
};

// The title followed by open, the exponent and "]", unless the exponent is 0
// or the axis withholds it.
CString WithExponent(LPCSTR lpszTitle, LPCSTR lpszOpen, int nExponent, BOOL bWithheld)
{
    CString s = lpszTitle;
    if (nExponent != 0 && !bWithheld) {
        char buf[32];
        // The title "Load" with "[e" and exponent 3 becomes "Load[e3]". The longest opening used
        // here, "[10e", with an 11-character int and the bracket takes 17 bytes with the
        // terminator, well within buf.
        std::snprintf(buf, sizeof buf, "%s%d]", lpszOpen, nExponent);
        s += buf;
    }
    return s;
}

COLORREF TitleColor(const BaseGrph& g, COLORREF crAxis)
{
    // The value 1 is a marker for the chart's text colour, so it cannot be used as a literal axis
    // colour.
    return crAxis == 1 ? g.m_dwCurrentDeskForeColor : crAxis;
}

inline bool ShowsTitle(int nTextMode) { return nTextMode == 0 || nTextMode == 1; }

void DrawTitle(const BaseGrph& g, CDC& dc, const Title& t)
{
    CFont font;
    OvCreateChartFont(font, t.nHeight, t.nWidth, t.nEscapement, g.m_nLabelWeight, g.m_bActiveLabelItalic,
                      g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, kAxisProofFont);
    // Declared after the font, so the selection ends before the font is destroyed. Colour and
    // alignment are set for each title, so none depends on the one drawn before it.
    CDrawSelection selection(dc);
    selection.Select(font);
    dc.SetTextColor(t.crColor);
    dc.SetTextAlign(t.uAlign);
    dc.TextOut(t.x, t.y, t.text, t.text.GetLength());
}

// i is the visible position and a the axis number: label and exponent are looked up by a, the log
// style by i. The percent scale takes precedence over the histogram text.
CString LeftYText(const BaseGrph& g, int i, int a)
{
    if (g.m_bPercentScale)
        return "Percent of 100";
    if (g.m_bHistogram) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d Occurences", g.m_nActivePointsToView);
        return buf;
    }
    return WithExponent(g.m_szYAxisLabel[a], "[e", g.m_nActiveYExponent[a], g.m_bYLogStyle[i]);
}

// A Y title: up or down its axis beside the grid, or, in the horizontal-bar
// layout, along the top (left side) or the bottom (right side).
void DrawYTitle(BaseGrph& g, CDC& dc, int i, bool bRight, Title t)
{
    const CRect& rcGrid = g.m_rcGrid;
    t.nHeight = g.m_nTextHeight;
    t.nWidth = g.m_nTextWidth;
    // In this layout the value axis runs across the grid, so the title is horizontal, centred on
    // the X axis length, and keeps the full text size without fitting.
    if (g.m_bHorzBarLayout) {
        t.nEscapement = 0;
        t.uAlign = kCentreTop;
        t.x = rcGrid.left + g.m_nXAxisLength / 2;
        t.y = bRight ? rcGrid.bottom + g.m_nXLabelHeight + g.m_nXTickHeight
                     : rcGrid.top - (g.m_nTopXTickHeight + g.m_nTopXLabelHeight + g.m_nTopXTitleHeight);
        DrawTitle(g, dc, t);
        return;
    }
    int L = 0;
    g.FitTitleFont(t.nHeight, t.nWidth, t.text, g.m_nYAxisLength[i], L);
    const int yCentre = g.m_rcAxis[i].top + g.m_nYAxisLength[i] / 2;
    // The side the title lies on after the swap; it reads upward on the left.
    const bool bOnRight = bRight != (g.m_bSwapYAxes != 0);
    // Escapements are in tenths of a degree, and the text starts at (x, y) and runs along its own
    // direction. With the axis centre at 250 and a fitted length of 120, an upward title starts at
    // 310 and a downward one at 190; both cover 190 to 310.
    t.nEscapement = bOnRight ? kDownward : kUpward;
    t.uAlign = TA_LEFT | TA_TOP;
    t.y = bOnRight ? yCentre - L / 2 : yCentre + L / 2;
    // The top of the letters faces away from the grid on both sides, so x is the outer edge of the
    // title band. The widths come from the title's own axis, even when the swap puts it on the
    // other side.
    if (!bRight)
        t.x = bOnRight ? rcGrid.right + g.m_nYTickWidth + g.m_nYTitleWidth + g.m_nYLabelWidth + g.m_nShadowOffsetX
                       : rcGrid.left - (g.m_nYTickWidth + g.m_nYLabelWidth + g.m_nYTitleWidth);
    else
        t.x = bOnRight ? rcGrid.right + g.m_nRightYTitleWidth + g.m_nRightYLabelWidth + g.m_nRightYTickWidth +
                             g.m_nShadowOffsetX
                       : rcGrid.left - (g.m_nRightYTickWidth + g.m_nRightYLabelWidth + g.m_nRightYTitleWidth);
    DrawTitle(g, dc, t);
}

void DrawYTitles(BaseGrph& g, CDC& dc)
{
    for (int i = 0; i < g.m_aVisibleAxes.GetSize() && i < OV_MAXAXES; ++i) {
        const int a = static_cast<int>(g.m_aVisibleAxes.GetAt(i));
        // Checked before a is used, since it indexes the fixed per-axis arrays of OV_MAXAXES
        // entries.
        if (a < 0 || a >= OV_MAXAXES)
            continue;
        if (g.m_bVisibleAxisHasLeft[i] && ShowsTitle(g.m_nYAxisTextMode[a]))
            DrawYTitle(g, dc, i, false, Title{LeftYText(g, i, a), TitleColor(g, g.m_dwYAxisColor[a])});
        if (g.m_bVisibleAxisHasRight[i] && ShowsTitle(g.m_nRightYAxisTextMode[a])) {
            const CString text = WithExponent(g.m_szRightYAxisLabel[a], "[e", g.m_nActiveRightYExponent[a],
                                              g.m_bRightYLogStyle[i]);
            DrawYTitle(g, dc, i, true, Title{text, TitleColor(g, g.m_dwRightYAxisColor[a])});
        }
    }
}

// A horizontal title fitted to the X axis's length, centred on it.
void FitAcross(BaseGrph& g, Title& t)
{
    t.nHeight = g.m_nTextHeight;
    t.nWidth = g.m_nTextWidth;
    t.nEscapement = 0;
    // The height and width go in at full size and come back fitted, so callers read t.nHeight only
    // after this call. The x set below is a centre and needs one of the centred alignments.
    g.FitTextToWidth(t.nHeight, t.nWidth, g.m_nXAxisLength, t.text, kTitleBlanks, kLabelFont);
    t.x = g.m_rcGrid.left + g.m_nXAxisLength / 2;
}

void DrawXTitle(BaseGrph& g, CDC& dc)
{
    const bool bTable = g.m_nActiveGraphOrTable > 0;
    const bool bDrawn = bTable ? g.m_bLongXTitle != 0 : (g.m_bXAxisShown || g.m_bLongXTitle);
    if (!bDrawn || !ShowsTitle(g.m_nXAxisTextMode))
        return;
    // A histogram has the first Y axis's values along X, so it borrows that axis's label and
    // exponent, with "[10e" as the opening.
    Title t{g.m_bHistogram ? WithExponent(g.m_szYAxisLabel[0], "[10e", g.m_nActiveYExponent[0], g.m_bAutoYLog[0])
                           : WithExponent(g.m_szXAxisLabel, "[e", g.m_nActiveXExponent, g.m_bXLogStyle),
            TitleColor(g, g.m_dwXAxisColor)};
    const CRect& rcGrid = g.m_rcGrid;
    const int TH = g.m_nTextHeight;
    if (g.m_bHorzBarLayout) {
        // The X axis runs down the left side.
        t.nHeight = TH;
        t.nWidth = g.m_nTextWidth;
        t.nEscapement = kUpward;
        int L = 0;
        // The title runs vertically here, so it is fitted to the first Y axis length; L then
        // places its start half a length below the centre, as for an upward Y title.
        g.FitTitleFont(t.nHeight, t.nWidth, t.text, g.m_nYAxisLength[0], L);
        t.x = rcGrid.left - (g.m_nYTickWidth + g.m_nYLabelWidth + g.m_nYTitleWidth);
        t.y = rcGrid.top + g.m_nYAxisLength[0] / 2 + L / 2;
        t.uAlign = TA_LEFT | TA_TOP;
    } else {
        FitAcross(g, t);
        const int h = t.nHeight;
        if (g.m_bSwapXAxes) {
            t.uAlign = kCentreBottom;
            // (TH - h) / 2 centres a shrunk title in a line of full text height: with TH 20 and h
            // 14 it moves 3 units further from the grid.
            t.y = rcGrid.top - g.m_nXTickHeight - g.m_nXLabelHeight - (TH - h) / 2;
        } else {
            t.uAlign = kCentreTop;
            t.y = bTable ? g.m_rcTable.bottom + (TH - h) / 2 + h / 3
                         : rcGrid.bottom + (TH - h) / 2 + g.m_nXLabelHeight + g.m_nXTickHeight;
        }
    }
    DrawTitle(g, dc, t);
}

void DrawTopXTitle(BaseGrph& g, CDC& dc)
{
    if (!g.m_bTopXAxisShown || !ShowsTitle(g.m_nTopXAxisTextMode) || g.m_nActiveGraphOrTable > 0)
        return;
    Title t{WithExponent(g.m_szTopXAxisLabel, "[e", g.m_nActiveTopXExponent, g.m_bTopXLogStyle),
            TitleColor(g, g.m_dwTopXAxisColor)};
    FitAcross(g, t);
    const int TH = g.m_nTextHeight, h = t.nHeight;
    // The swap sends this title below the grid, the opposite of DrawXTitle, so the two titles stay
    // on different sides.
    if (g.m_bSwapXAxes) {
        t.uAlign = kCentreTop;
        t.y = g.m_rcGrid.bottom + (TH - h) / 2 + g.m_nTopXTickHeight + g.m_nTopXLabelHeight;
    } else {
        t.uAlign = kCentreBottom;
        t.y = g.m_rcGrid.top - g.m_nTopXTickHeight - g.m_nTopXLabelHeight - (TH - h) / 2;
    }
    DrawTitle(g, dc, t);
}

} // namespace

void BaseGrph::FitTitleFont(int& nHeight, int& nWidth, LPCSTR lpszText, int nMaxLength, int& nLength)
{
    // Captures by reference, so each call measures the current nHeight and nWidth.
    auto measure = [&] {
        const TEXTMEASURE request = {nHeight, nWidth, m_bActiveLabelBold, m_bActiveLabelItalic,
                                     m_bActiveLabelUnderline, m_szActiveLabelFont, lpszText, kTitleBlanks};
        // The text will stand upright, so its horizontal width is converted by the aspect into
        // vertical units before it is compared with nMaxLength.
        return (int)(GetTextWidth(request) * m_fAspect);
    };
    nLength = measure();
    for (int n = 0; nLength > nMaxLength && n < kMaxShrinks; ++n) {
        // Truncation makes small sizes fall faster than 0.9: a height of 20 goes to 17, then 15,
        // then 13. The caller's height and width are changed in place, and nLength matches the
        // final size.
        nHeight = (int)(nHeight * (double)kShrink);
        nWidth = (int)(nWidth * (double)kShrink);
        nLength = measure();
    }
}

void BaseGrph::DrawAxisTitles(BOOL bXOnly)
{
    CDC* pDC = TitleLayerRecorder();
    if (!pDC)
        return;
    // Set once here, ahead of the title drawers, which set only text colour and alignment
    // themselves.
    pDC->SetBkColor(m_dwCurrentDeskBackColor);
    if (!bXOnly)
        DrawYTitles(*this, *pDC);
    DrawXTitle(*this, *pDC);
    DrawTopXTitle(*this, *pDC);
}

// The set-up that every axis drawer shares.
#include "engine/axisdraw.h"
#include <cmath>
#include <cstring>
#include "engine/numbertext.h"
#include "classlib/exceptions.h"
#include "framework/drawselection.h"

const OvFontPrecision kAxisProofFont = {OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY};
const OvFontPrecision kAxisDefaultFont = {OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY};

namespace {

// Major-tick tolerance, single-precision constants.
const float kNearWhole = 0.05f;
// Truncation leaves a value just under a whole number with a fraction near 1, so the major-tick
// test needs this upper bound as well.
const float kNearNextWhole = 0.95f;

struct PenStyle {
    int nStyle;
    bool bThick;   // m_nThickLineWidth, else m_nThinLineWidth; dotted and dashed are width 1
};

void MakePen(CPen& pen, const BaseGrph& g, PenStyle style)
{
    // GDI draws dotted and dashed pens only at width 1; a wider one would come out solid.
    const int nWidth = style.nStyle != PS_SOLID ? 1 : style.bThick ? g.m_nThickLineWidth : g.m_nThinLineWidth;
    if (!pen.CreatePen(style.nStyle, nWidth, g.m_dwCurrentGraphForeColor))
        AfxThrowResourceException();
}

} // namespace

CDC* OvAxisRecorder(BaseGrph& g)
{
    return g.m_bActiveGridInFront ? g.TitleLayerRecorder() : g.PlotLayerRecorder();
}

OvAxisPens::OvAxisPens(const BaseGrph& g)
{
    // Grid styles 1 thick, 2 dotted, 3 dashed; any other: thin, with a thick zero line.
    PenStyle grid = {PS_SOLID, false}, zero = {PS_SOLID, true};
    switch (g.m_nGridStyle) {
    case 1:
        grid = zero = PenStyle{PS_SOLID, true};
        break;
    case 2:
        grid = zero = PenStyle{PS_DOT, false};
        break;
    case 3:
        grid = zero = PenStyle{PS_DASH, false};
        break;
    default:
        break;
    }
    MakePen(m_grid, g, grid);
    MakePen(m_zero, g, zero);
}

void OvSetAxisTextColors(const BaseGrph& g, CDC& dc, COLORREF crAxis)
{
    dc.SetTextColor(g.m_dwCurrentDeskForeColor);
    dc.SetBkColor(g.m_dwCurrentDeskBackColor);
    // The value 1 leaves the desk colour set above in force, so RGB(1, 0, 0) cannot serve as an
    // axis colour.
    if (crAxis != 1)
        dc.SetTextColor(crAxis);
}

void OvCreateAxisLabelFont(const BaseGrph& g, CFont& font, int nHeight, int nWidth, int nEscapement,
                           const OvFontPrecision& precision)
{
    OvCreateChartFont(font, nHeight, nWidth, nEscapement, g.m_nLabelWeight, g.m_bActiveLabelItalic,
                      g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, precision);
}

double OvFirstTickAbove(double low, double step)
{
    // Floor rather than truncation keeps negative lows right: for low -7 and step 5, q is -1.4,
    // its fraction 0.6, and the result -7 - 3 + 5 = -5. A low already on a multiple moves on a
    // whole step, 10 to 15, so the minimum itself gets no tick.
    const double q = low / step;
    return low - (q - std::floor(q)) * step + step;
}

bool OvIsMajorTick(double dValue100, double dMajor100)
{
    // The walks reach their values by repeated addition, so these drift: 299.99 over 100 leaves a
    // fraction of 0.9999 and still counts. The minor step must stay above a twentieth of the major
    // one, or the neighbours of a major tick pass too.
    const double q = dValue100 / dMajor100;
    const double d = std::fabs(q - std::trunc(q));
    return d >= kNearNextWhole || d <= kNearWhole;
}

CString OvTickLabel(double dValue, BOOL bNegated, LPCSTR lpszFormat, int nMaxChars)
{
    const CString text = OvFormatNumber(bNegated ? -dValue : dValue, lpszFormat, nMaxChars);
    // A negated 0, or a tick walked to a hair below 0, still reads 0, not -0.
    LPCSTR p = text;
    // The sign goes only when zeros and points alone follow it: -0.00 becomes 0.00, while in -0.05
    // the span stops at the 5 and the text is returned whole.
    if (p[0] != '-' || p[1] == '\0' || p[std::strspn(p + 1, "0.") + 1] != '\0')
        return text;
    return text.Mid(1);
}

OvXAxisFields OvXAxisOf(const BaseGrph& g, int top)
{
    // The fields are filled by position, so their order here must match the struct. The format is
    // a pointer into the graph's own storage and is good only while that stays unchanged.
    if (top)
        return OvXAxisFields{g.m_bTopXAxisShown, g.m_dMinTopX, g.m_dMaxTopX, g.m_dTopXMinorTick,
                             g.m_dTopXMajorTick, g.m_dTopXScale, g.m_nTopXTickHeight,
                             g.m_szTopXLabelFormat, g.m_bTopXAxisNegated, g.m_nTopXAxisTextMode,
                             g.m_bTopXMinorGrid, g.m_dwTopXAxisColor, g.m_nActiveTopXExponent,
                             g.m_bTopXLogStyle};
    return OvXAxisFields{g.m_bXAxisShown, g.m_dMinX, g.m_dMaxX, g.m_dXMinorTick, g.m_dXMajorTick,
                         g.m_dXScale, g.m_nXTickHeight, g.m_szXLabelFormat, g.m_bXAxisNegated,
                         g.m_nXAxisTextMode, g.m_bXMinorGrid, g.m_dwXAxisColor, g.m_nActiveXExponent,
                         g.m_bXLogStyle};
}

OvYAxisFields OvYAxisOf(const BaseGrph& g, int v, int side)
{
    // The empty record also has a null format pointer, so bShown must be tested before the other
    // fields are used.
    if (v < 0 || v >= OV_MAXAXES || v >= g.m_aVisibleAxes.GetSize() ||
        g.m_aVisibleAxes.GetAt(v) >= (UINT)OV_MAXAXES)
        return OvYAxisFields{};
    // Ranges, tick steps, scales, formats and log styles are indexed by the visible position v;
    // negation, text mode, minor grid, colour and exponent by the axis number a. With axis 2 at
    // position 0, the minimum comes from entry 0 and the colour from entry 2.
    const int a = (int)g.m_aVisibleAxes.GetAt(v);
    // Side and swap cancel out: the right axis is on the right edge unswapped, the left one when
    // swapped. Comparing with 0 first lets any nonzero BOOL count as set.
    const bool bOnRightEdge = (side != 0) != (g.m_bSwapYAxes != 0);
    if (side)
        return OvYAxisFields{g.m_bVisibleAxisHasRight[v], a, g.m_dMinRightY[v], g.m_dMaxRightY[v],
                             g.m_dRightYMinorTick[v], g.m_dRightYMajorTick[v], g.m_dRightYScale[v],
                             g.m_szRightYLabelFormat[v], g.m_nRightYTickWidth, g.m_bRightYAxisNegated[a],
                             g.m_nRightYAxisTextMode[a], g.m_bRightYMinorGrid[a], g.m_dwRightYAxisColor[a],
                             g.m_nActiveRightYExponent[a], g.m_bRightYLogStyle[v],
                             !g.m_bVisibleAxisHasLeft[v], bOnRightEdge};
    return OvYAxisFields{g.m_bVisibleAxisHasLeft[v], a, g.m_dMinY[v], g.m_dMaxY[v], g.m_dYMinorTick[v],
                         g.m_dYMajorTick[v], g.m_dYScale[v], g.m_szYLabelFormat[v], g.m_nYTickWidth,
                         g.m_bYAxisNegated[a], g.m_nYAxisTextMode[a], g.m_bYMinorGrid[a],
                         g.m_dwYAxisColor[a], g.m_nActiveYExponent[a], g.m_bYLogStyle[v], true,
                         bOnRightEdge};
}

int OvUpwardTextLength(const BaseGrph& g, int nHeight, int nWidth, LPCSTR lpszText)
{
    if (!g.m_pMeasureDC || !lpszText)
        return 0;
    CFont font;
    OvCreateChartFont(font, nHeight, nWidth, 900, 400, g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                      g.m_szActiveLabelFont);
    CDrawSelection selection(*g.m_pMeasureDC);
    selection.Select(font);
    // GDI measures text as if it were horizontal, so cx is the length along the baseline even with
    // this upright font.
    const int cx = g.m_pMeasureDC->GetOutputTextExtent(lpszText, (int)std::strlen(lpszText)).cx;
    return (int)(cx * g.m_fAspect);
}

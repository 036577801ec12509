// BaseGrph::DrawDateXAxis: the calendar X axis of serial-date X values,
// with a pair of units chosen by the visible range, minor marks, labelled
// major ticks and a context caption naming what the labels leave out.
#include <cmath>
#include <cstring>
#include "engine/axisdraw.h"
#include "engine/dateunits.h"
#include "framework/drawselection.h"

namespace {

// Width-to-height ratio of the chart fonts, single precision.
const float kFontAspect = 0.425532f;
const int kRoomChars = 10;    // characters wanted between two labels

// The first row whose lower bound the range exceeds; the last row takes the rest.
struct UnitRow {
    double dAbove;      // days
    int nMinor, nMajor;
    double dSpacing;    // days between labels
};
const UnitRow kUnitRows[] = {
    {36500, 2, 0, 7300},
    {9125, 2, 1, 3650},
    {3650, 4, 2, 1825},
    {1095, 5, 4, 365},
    {365, 6, 5, 96},
    {96, 7, 6, 32},
    {14, 8, 7, 8},
    {3, 9, 8, 1},
    {1, 11, 9, 0.5},
    {0.25, 12, 11, 0.125},
    {0.0416666f, 14, 13, (float)(30.0 / 1440)},
    {0.01041666f, 16, 15, (float)(5.0 / 1440)},
    {0.000694444f, 18, 16, (float)(1.0 / 1440)},
    {0.000173611f, 20, 19, (float)(5.0 / 86400)},
    {-HUGE_VAL, 20, 20, (float)(1.0 / 86400)},
};

const UnitRow& RowFor(double r)
{
    for (const UnitRow& row : kUnitRows)
        if (r > row.dAbove)
            return row;
    return kUnitRows[sizeof kUnitRows / sizeof kUnitRows[0] - 1];
}

struct DateCall {
    BaseGrph& g;
    CDC& dc;
    int nPass;
    const UnitRow& row;
    bool bLabels;
    bool bVertical = false;
    int nEscapement = 0;
    int h = 0, w = 0;           // label font
    UINT uLabelAlign = TA_CENTER | TA_TOP;
    bool bCaptionDone = false;
};

bool StartsWith(const char* pszPiece, const char* pszLabel)
{
    return std::strncmp(pszPiece, pszLabel, std::strlen(pszLabel)) == 0;
}

void SelectLabelFont(DateCall& c, CFont& font, CDrawSelection& selection)
{
    BaseGrph& g = c.g;
    c.h = g.m_nTextHeight;
    c.w = g.m_nTextWidth;
    c.bVertical = g.m_nPointLabelOrientation != 0;
    if (c.bVertical) {
        c.nEscapement = g.m_bVertTextUpward ? 900 : 2700;
        c.uLabelAlign = TA_LEFT | TA_TOP;
    } else {
        const double dSpacing = g.m_dXScale * c.row.dSpacing;
        if ((int)dSpacing < g.m_nTextWidth * kRoomChars) {
            c.w = (int)(dSpacing / kRoomChars);
            c.h = (int)(c.w / (double)kFontAspect * g.m_fAspect);
        }
        c.uLabelAlign = TA_CENTER | TA_TOP;
    }
    c.dc.SetTextAlign(c.uLabelAlign);
    OvCreateAxisLabelFont(g, font, c.h, c.w, c.nEscapement, kAxisDefaultFont);
    selection.Select(font);
}

// A vertical text at (x, y), moved as the labels are by its escapement.
void TextVertical(const DateCall& c, int x, int y, const char* pszText)
{
    if (c.nEscapement == 2700) {
        x += (int)(c.w * 1.25);
    } else {
        x -= c.w;
        y += OvUpwardTextLength(c.g, c.h, c.w, pszText);
    }
    c.dc.TextOut(x, y, pszText, (int)std::strlen(pszText));
}

// The day (for units of hours and below) and the month with the year, each
// left out when it begins with the label just drawn.
void DrawContextCaption(DateCall& c, const OvDateTime& dt, const char* pszLabel)
{
    BaseGrph& g = c.g;
    const int bottom = g.m_rcGrid.bottom;
    int x0 = g.m_rcGrid.left - 2 * g.m_nTextWidth;
    int y0 = bottom + g.m_nXTickHeight + (c.bVertical ? 0 : g.m_nXLabelHeight);
    char szPiece[kDateLabelSize * 2];
    bool bDayDrawn = false;
    if (c.row.nMajor >= 10) {
        std::snprintf(szPiece, sizeof szPiece, "%d %s ", dt.nDay, OvWeekdayAbbrev(OvWeekdayOf(dt)));
        if (!StartsWith(szPiece, pszLabel)) {
            bDayDrawn = true;
            if (c.bVertical) {
                TextVertical(c, x0, y0, szPiece);
            } else {
                // The month piece follows on the same line.
                c.dc.SetTextAlign(TA_LEFT | TA_TOP | TA_UPDATECP);
                c.dc.MoveTo(2 * c.w, y0);
                c.dc.TextOut(0, 0, szPiece, (int)std::strlen(szPiece));
            }
            y0 = bottom + g.m_nXTickHeight;
            x0 = g.m_rcGrid.left - 4 * g.m_nTextWidth;
        }
    }
    std::snprintf(szPiece, sizeof szPiece, "%s %d", OvMonthAbbrev(dt.nMonth), OvShortYear(dt));
    if (!StartsWith(szPiece, pszLabel)) {
        if (c.bVertical) {
            TextVertical(c, x0, y0, szPiece);
        } else if (bDayDrawn) {
            c.dc.TextOut(0, 0, szPiece, (int)std::strlen(szPiece));
        } else {
            c.dc.SetTextAlign(TA_LEFT | TA_TOP);
            c.dc.TextOut(2 * c.w, y0, szPiece, (int)std::strlen(szPiece));
        }
    }
    c.dc.SetTextAlign(c.uLabelAlign);
}

int XOf(const BaseGrph& g, double t)
{
    return (int)(g.m_rcGrid.left + (t - g.m_dMinX) * g.m_dXScale);
}

// A walk in one unit from the start of the unit holding the minimum to the
// maximum; fn sees every date above the minimum. Bounded for huge ranges.
template <class Fn> void WalkUnits(BaseGrph& g, int nUnit, Fn fn)
{
    OvDateTime dt = {};
    OvDecipherSerialDate(g.m_dMinX, dt, g.m_nDateXAxis);
    g.AlignDateToUnit(nUnit, &dt);
    double t = g.m_dMinX;
    if (!OvCreateSerialDate(t, dt, g.m_nDateXAxis))
        return;
    for (int n = 0; t <= g.m_dMaxX && n < kMaxAxisTicks; ++n) {
        if (t > g.m_dMinX)
            fn(t, dt);
        g.AdvanceDateByUnit(nUnit, &t, &dt);
    }
}

void DrawMinorMarks(DateCall& c)
{
    BaseGrph& g = c.g;
    const int bottom = g.m_rcGrid.bottom;
    WalkUnits(g, c.row.nMinor, [&](double t, const OvDateTime&) {
        const int X = XOf(g, t);
        c.dc.MoveTo(X, bottom - g.m_nTextHeight / 3);
        c.dc.LineTo(X, bottom);
    });
}

void DrawMajorTicks(DateCall& c)
{
    BaseGrph& g = c.g;
    const int bottom = g.m_rcGrid.bottom;
    const int h2 = (int)(g.m_nTextHeight * 0.5f);
    const int h4 = (int)(g.m_nTextHeight * 0.75f);
    WalkUnits(g, c.row.nMajor, [&](double t, const OvDateTime& dt) {
        const int X = XOf(g, t);
        const int nStart = c.nPass == 2 ? bottom : OvXGridLinesOn(g) ? g.m_rcGrid.top : bottom - h2;
        c.dc.MoveTo(X, nStart);
        c.dc.LineTo(X, c.bLabels ? bottom + h4 : bottom);
        if (!c.bLabels)
            return;
        char szLabel[kDateLabelSize] = "";
        g.FormatDateLabel(c.row.nMajor, szLabel, &dt);
        const int y = bottom + g.m_nXTickHeight;
        if (c.bVertical)
            TextVertical(c, X, y, szLabel);
        else
            c.dc.TextOut(X, y, szLabel, (int)std::strlen(szLabel));
        if (!c.bCaptionDone) {
            c.bCaptionDone = true;
            DrawContextCaption(c, dt, szLabel);
        }
    });
}

} // namespace

void BaseGrph::DrawDateXAxis(int pass)
{
    // Serial days start at 1; other day-number types have no calendar.
    if (!(m_dMinX >= 1.0) || !std::isfinite(m_dMaxX) || !std::isfinite(m_dXScale) ||
        (m_nDateXAxis != OV_SERIAL_DAYS1899 && m_nDateXAxis != OV_SERIAL_DAYS0000))
        return;
    CDC* pDC = OvAxisRecorder(*this);
    if (!pDC)
        return;
    const UnitRow& row = RowFor(m_dMaxX - m_dMinX);
    m_nDateLabelStyle = row.nMinor;
    DateCall c = {*this, *pDC, pass, row, pass != 1 && OvShowsLabels(m_nXAxisTextMode)};
    CFont font;
    OvAxisPens pens(*this);
    CDrawSelection selection(*pDC);
    selection.Select(pens.Grid());
    if (pass != 1) {
        OvSetAxisTextColors(*this, *pDC, m_dwXAxisColor);
        SelectLabelFont(c, font, selection);
    }
    if (pass != 2)
        DrawMinorMarks(c);
    DrawMajorTicks(c);
}

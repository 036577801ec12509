// The data cursor's texts: the prompt of the cursor's values and the
// coordinate text of a mouse point in data units (a data point's own values
// over its hot spot; angle and radius, or resistance and reactance, in a
// polar or Smith chart).
#include "plotting/cursortext.h"
#include "engine/dateunits.h"
#include "engine/numbertext.h"
#include "engine/graphdata.h"
#include "engine/serialdate.h"
#include "plotting/graphcoords.h"
#include "ovgraphs.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Builds two kinds of text, with m_nCursorPrompt choosing the first value, the second or both.
// FormatCursorPrompt words the values that DrawCursor left in m_dCursorX and m_dCursorY.
// FormatCursorPosition starts from a mouse point instead: it hit-tests, rejects points outside the
// grid or on annotations, and hands over to the data point, polar or grid text. Both end in
// CopyOut, which bounds the result to the caller's buffer.
const int kNumberChars = 15;
const char kPromptBlanks[] = "        ";   // cover the end of a longer earlier prompt

bool WantsFirst(int nPrompt) { return nPrompt == OVPROMPT_X || nPrompt == OVPROMPT_XY; }
bool WantsSecond(int nPrompt) { return nPrompt == OVPROMPT_Y || nPrompt == OVPROMPT_XY; }

// "first", "second" or "first, second" by the prompt.
std::string Joined(int nPrompt, const std::string& first, const std::string& second)
{
    std::string text;
    if (WantsFirst(nPrompt))
        text = first;
    if (nPrompt == OVPROMPT_XY)
        text += ", ";
    if (WantsSecond(nPrompt))
        text += second;
    return text;
}

double Signed(double v, BOOL bNegated)
{
    return bNegated ? -v : v;
}

// The inverse of the cursor's placement; on a log axis dMin is an exponent, so dMin 1 and offset 2
// give 1000.
double FromAxis(double dMin, double dOffset, BOOL bLog)
{
    return bLog ? std::pow(10.0, dMin + dOffset) : dMin + dOffset;
}

bool IsAnnotationSpot(int nType)
{
    return nType == OVSPOT_ANNOTATION || nType == OVSPOT_XAXISANNOTATION || nType == OVSPOT_YAXISANNOTATION;
}

bool InGrid(const RECT& rc, POINT pt)
{
    // All four edges count as inside, unlike PtInRect, which leaves out the right and bottom ones.
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

// The texts of a data point's own values.
std::string DataPointText(BaseGrph& g, int s, int p)
{
    using namespace cursortext;
    const long long i = OvDataIndex(g, s, p);
    std::string text;
    // The comma is added inside this branch, so with point numbers on X the text starts directly
    // with the Y value.
    if (WantsFirst(g.m_nCursorPrompt) && !g.m_bPointNumberX) {
        const BOOL bTopX = IsTopXSubset(g, s);
        text = XPart(g, OvReadX(g, i), bTopX, bTopX ? g.m_bTopXAxisNegated : g.m_bXAxisNegated);
        if (g.m_nCursorPrompt == OVPROMPT_XY)
            text += ", ";
    }
    if (WantsSecond(g.m_nCursorPrompt)) {
        int nPos = VisiblePositionOf(g, s);
        // A subset on no visible axis takes the first one. IsRightAxisSubset checks the range of
        // the axis itself, while the flag arrays need the remainder.
        const int a = (int)g.m_aVisibleAxes.GetAt(nPos < 0 ? 0 : nPos);
        const BOOL bNegated = IsRightAxisSubset(g, a, s) ? g.m_bRightYAxisNegated[a % OV_MAXAXES]
                                                         : g.m_bYAxisNegated[a % OV_MAXAXES];
        text += Number(g, Signed(OvReadY(g, i), bNegated));
    }
    return text;
}

// Angle and radius, or resistance and reactance, at an image point of the polar rectangle.
std::string PolarText(BaseGrph& g, POINT pt)
{
    double first = 0.0;
    double second = 0.0;
    OvPolarValues(g, pt, first, second);
    return Joined(g.m_nCursorPrompt, cursortext::Number(g, first), cursortext::Number(g, second));
}

// The X and Y values under an image point of the grid.
std::string GridText(BaseGrph& g, POINT pt)
{
    using namespace cursortext;
    std::string text;
    if (WantsFirst(g.m_nCursorPrompt) && !g.m_bPointNumberX) {
        if (g.m_bXAxisShown) {
            // With dMin 10, grid left 500 and scale 20, a point at 700 reads 10 + 200 / 20 = 20.
            const double x = FromAxis(g.m_dMinX, (pt.x - g.m_rcGrid.left) / g.m_dXScale, g.m_bXLog);
            text = XPart(g, x, FALSE, g.m_bXAxisNegated);
        } else {
            const double x = OvScaleToValue(OvScaleTopX(g, pt), g.m_bTopXLog);
            // Goes straight to Number: dates belong to the bottom X axis, as in XPart.
            text = Number(g, Signed(x, g.m_bTopXAxisNegated));
        }
        if (g.m_nCursorPrompt == OVPROMPT_XY)
            text += ", ";
    }
    if (WantsSecond(g.m_nCursorPrompt)) {
        int i = 0;
        bool bRight = false;
        // Fills i and bRight as well, which the sign below depends on, so it must run first.
        const double y = OvGridY(g, pt, i, bRight);
        // The negation flags are kept by axis, not by visible position, hence the translation.
        const int a = OvAxisAtPosition(g, i);
        text += Number(g, Signed(y, bRight ? g.m_bRightYAxisNegated[a] : g.m_bYAxisNegated[a]));
    }
    return text;
}

} // namespace

namespace cursortext {

std::string Number(const BaseGrph& g, double value)
{
    return std::string((LPCSTR)OvFormatNumber(value, g.m_szNumberFormat, kNumberChars));
}

std::string Date(BaseGrph& g, double serial)
{
    OvDateTime dt = {};
    OvDecipherSerialDate(serial, dt, g.m_nDateXAxis);
    char szDate[kDateLabelSize] = "";
    g.FormatDateLabel(g.m_nDateLabelStyle, szDate, &dt);
    // Ends the string inside the buffer whatever the label formatter wrote.
    szDate[kDateLabelSize - 1] = '\0';
    return szDate;
}

std::string XPart(BaseGrph& g, double x, BOOL bTopX, BOOL bNegated)
{
    // A date is returned without regard to bNegated.
    if (g.m_nDateXAxis != 0 && !bTopX)
        return Date(g, x);
    return Number(g, Signed(x, bNegated));
}

void CopyOut(const std::string& text, LPSTR lpszOut, int nSize)
{
    // A null buffer or a size of zero or less is left alone. Size 4 turns "12.5" into "12.", and
    // "%s" keeps percent signs in the text literal.
    if (lpszOut && nSize > 0)
        std::snprintf(lpszOut, (size_t)nSize, "%s", text.c_str());
}

bool IsTopXSubset(const BaseGrph& g, int nSubset)
{
    // The sign is tested before the cast, which would turn -1 into a huge subset number.
    return nSubset >= 0 && g.m_aTopXSubsets.Contains((UINT)nSubset);
}

int VisiblePositionOf(const BaseGrph& g, int nSubset)
{
    // The first matching position wins; the limit keeps i inside the fixed array even if the
    // visible list is longer.
    const int nPositions = std::min(g.m_aVisibleAxes.GetSize(), OV_MAXAXES);
    for (int i = 0; i < nPositions; ++i)
        if (nSubset >= 0 && g.m_aVisibleAxisSubsets[i].Contains((UINT)nSubset))
            return i;
    return -1;
}

bool IsRightAxisSubset(const BaseGrph& g, int nAxis, int nSubset)
{
    return nAxis >= 0 && nAxis < OV_MAXAXES && nSubset >= 0 &&
           g.m_aRightAxisSubsets[nAxis].Contains((UINT)nSubset);
}

} // namespace cursortext

void BaseGrph::FormatCursorPrompt(LPSTR lpszText, int nTextSize, BOOL bTopX)
{
    std::string text;
    // A graph's prompt has no X part, so the XY prompt shows Y alone there.
    if (WantsFirst(m_nCursorPrompt) && m_nObjectType != OV_KIND_GRAPH) {
        // FALSE because DrawCursor has already applied the axis sign to m_dCursorX; applying it
        // again would undo it.
        text = cursortext::XPart(*this, m_dCursorX, bTopX, FALSE);
        if (m_nCursorPrompt == OVPROMPT_XY)
            text += ", ";
    }
    if (WantsSecond(m_nCursorPrompt))
        text += cursortext::Number(*this, m_dCursorY);
    text += kPromptBlanks;
    cursortext::CopyOut(text, lpszText, nTextSize);
}

BOOL BaseGrph::FormatCursorPosition(CPoint point, LPSTR lpszText, int nTextSize)
{
    // Emptied first, so a caller that gets FALSE finds an empty string and not its old text.
    cursortext::CopyOut("", lpszText, nTextSize);
    // Reset before the hit test, so a miss cannot pass for the spot found by an earlier call.
    m_LastHotSpot.nType = OVSPOT_NONE;
    HitTest(point.x, point.y);
    // HitTest takes client pixels, while the grid rectangle is in image units, so both forms of
    // the point are needed.
    const POINT pt = ClientToImage(point);
    const HOTSPOT spot = m_LastHotSpot;
    if (IsAnnotationSpot(spot.nType) || !InGrid(m_rcGrid, pt))
        return FALSE;
    std::string text;
    // A data point's stored values win over the coordinates under the mouse, which may lie
    // slightly beside it.
    if (spot.nType == OVSPOT_DATAPOINT)
        text = DataPointText(*this, spot.nIndex1, spot.nIndex2);
    else if (m_nObjectType == OV_KIND_PGRAPH)
        text = PolarText(*this, pt);
    else
        text = GridText(*this, pt);
    cursortext::CopyOut(text, lpszText, nTextSize);
    return TRUE;
}

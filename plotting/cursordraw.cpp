// Drawing the data cursor straight onto the window by inverting the pixels
// under a line, a cross or a box, so that drawing it again removes it; its
// prompt, and the parent told when the cursor reached another point.
#include "plotting/cursortext.h"
#include "plotting/promptdc.h"
#include "engine/graphdata.h"
#include "framework/truncproduct.h"
#include "ovgraphs.h"
#include <cmath>

namespace {

// Turns the cursor's position in the graph into window pixels and draws its shape there.
// DrawCursor resolves subset and point, picks the scales of the axes the subset is plotted
// against, removes the earlier shape, then places the new one and writes the prompt. The pixel
// members on the chart carry the shape from one call to the next: removal redraws from them, so
// they must stay unchanged until then. m_bCursorShown says whether there is a shape to remove.
const int kPromptSize = 128;
const int kBoxBefore = 5;   // the box spans 11 x 11 pixels around the point
const int kBoxAfter = 6;
const double kImageUnits = 5000.0;

// The scales a point is placed by on one axis.
struct AxisScale {
    double dMin;
    double dMax;
    double dScale;
    // On a log axis dMin and dMax are exponents: 0 and 3 span the values 1 to 1000.
    BOOL bLog;
    // Changes the sign of the reported value, not the place of the cursor.
    BOOL bNegated;

    // On a linear axis strictly inside the range, on a log axis ends included.
    bool Holds(double v) const
    {
        // The test for a positive value comes first, since log10 has no finite result for zero or
        // below.
        if (bLog)
            return v > 0.0 && std::log10(v) >= dMin && std::log10(v) <= dMax;
        return v > dMin && v < dMax;
    }
    double Offset(double v) const { return ((bLog ? std::log10(v) : v) - dMin) * dScale; }
};

void DrawShape(HDC hDC, const RBaseEnt& g)
{
    switch (g.m_nCursorMode) {
    case OVCURSOR_LINE:
    case OVCURSOR_CROSS:
        ::MoveToEx(hDC, g.m_nCursorX, g.m_nCursorTop, NULL);
        ::LineTo(hDC, g.m_nCursorX, g.m_nCursorBottom);
        if (g.m_nCursorMode == OVCURSOR_CROSS) {
            ::MoveToEx(hDC, g.m_nCursorLeft, g.m_nCursorY, NULL);
            ::LineTo(hDC, g.m_nCursorRight, g.m_nCursorY);
        }
        break;
    // Rectangle leaves out its right and bottom edge, so 5 before and 6 after put the point in the
    // middle.
    case OVCURSOR_BOX:
        ::Rectangle(hDC, g.m_nCursorLeft, g.m_nCursorTop, g.m_nCursorRight, g.m_nCursorBottom);
        break;
    default:
        break;
    }
}

int ToPixels(double dUnits, int nSide)
{
    // Image units run to 5000 on either side: 2500 on a window 800 wide gives 400.
    return OvTruncToInt(dUnits / kImageUnits * nSide);
}

} // namespace

void BaseGrph::DrawCursor(HDC hDC, int nMode)
{
    COvPromptDC dc(*this, hDC);
    // Called for its side effect: it sets m_nCursorSubset and m_nCursorPoint from the positions.
    // The answer is not needed here.
    IsCursorOnNullPoint();
    const int s = m_nCursorSubset;
    const int nPos = cursortext::VisiblePositionOf(*this, s);
    // A subset on no visible axis borrows entry 0 to keep the indexes valid; the nPos test below
    // returns before anything is drawn with it.
    const int a = nPos < 0 ? 0 : (int)m_aVisibleAxes.GetAt(nPos) % OV_MAXAXES;
    const int i = nPos < 0 ? 0 : nPos;

    AxisScale y = {m_dMinY[i], m_dMaxY[i], m_dYScale[i], m_bYLog[i], m_bYAxisNegated[a]};
    if (cursortext::IsRightAxisSubset(*this, a, s))
        y = {m_dMinRightY[i], m_dMaxRightY[i], m_dRightYScale[i], m_bRightYLog[i], m_bRightYAxisNegated[a]};
    const BOOL bTopX = cursortext::IsTopXSubset(*this, s);
    AxisScale x = {m_dMinX, m_dMaxX, m_dXScale, m_bXLog, m_bXAxisNegated};
    if (bTopX)
        x = {m_dMinTopX, m_dMaxTopX, m_dTopXScale, m_bTopXLog, m_bTopXAxisNegated};

    // Must run before the pixel members are overwritten below, as it needs the old shape's
    // coordinates.
    if (nMode != OVCURDRAW_DRAW && m_bCursorShown && dc.Get())
        DrawShape(dc.Get(), *this);
    m_bCursorShown = FALSE;

    const bool bGraph = m_nObjectType == OV_KIND_GRAPH;
    const long long nIndex = OvDataIndex(*this, s, m_nCursorPoint);
    // A graph counts from its first graphed point: position 12 with first point 10 gives 3.
    const double dX = bGraph ? (double)(m_nCursorPointPos - (int)m_paPointsToGraph->GetAt(0)) + 1.0
                             : OvReadX(*this, nIndex);
    const double dY = OvReadY(*this, nIndex);
    // Comes after the removal, so a cursor that left the range disappears instead of staying
    // behind.
    if (nPos < 0 || m_nActiveGraphOrTable == 1 || nMode == OVCURDRAW_ERASE || !x.Holds(dX) || !y.Holds(dY))
        return;

    // Set before the prompt is formatted, which reads both values.
    m_dCursorX = bGraph ? m_nCursorPointPos + 1.0 : (x.bNegated ? -dX : dX);
    m_dCursorY = y.bNegated ? -dY : dY;
    if (m_nCursorPrompt != OVPROMPT_NONE) {
        char szPrompt[kPromptSize] = "";
        FormatCursorPrompt(szPrompt, sizeof szPrompt, bTopX);
        dc.DrawPrompt(szPrompt);
    }

    const int W = dc.Width();
    const int H = dc.Height();
    m_nCursorX = ToPixels(m_rcGrid.left + x.Offset(dX), W);
    m_nCursorY = ToPixels(m_rcAxis[i].bottom - y.Offset(dY), H);
    if (m_nCursorMode == OVCURSOR_BOX) {
        m_nCursorLeft = m_nCursorX - kBoxBefore;
        m_nCursorRight = m_nCursorX + kBoxAfter;
        m_nCursorTop = m_nCursorY - kBoxBefore;
        m_nCursorBottom = m_nCursorY + kBoxAfter;
    } else {
        m_nCursorTop = ToPixels(m_rcGrid.top, H);
        m_nCursorBottom = ToPixels(m_rcGrid.bottom, H);
        m_nCursorLeft = ToPixels(m_rcGrid.left, W);
        m_nCursorRight = ToPixels(m_rcGrid.right, W);
    }
    if (dc.Get()) {
        DrawShape(dc.Get(), *this);
        m_bCursorShown = TRUE;
    }

    // The notified pair is stored before sending, so a handler that draws the cursor again does
    // not repeat the notice for the same point.
    if (nMode == OVCURDRAW_MOVE && (m_nCursorSubset != m_nNotifiedCursorSubset || m_nCursorPoint != m_nNotifiedCursorPoint)) {
        m_nNotifiedCursorSubset = m_nCursorSubset;
        m_nNotifiedCursorPoint = m_nCursorPoint;
        SendNotification(OVN_CURSORMOVED);
    }
}

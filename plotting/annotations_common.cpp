// The set-up, colours, axis lookups and placement prefixes every annotation
// drawer shares.
#include <cmath>
#include "plotting/annotations.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "classlib/exceptions.h"

namespace {

const UINT kRightAxisFlag = OVANNOT_RIGHTAXIS;
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// The fraction is cut off, not rounded: a base of 15 at 70 percent is 10.5 and gives 10.
int PercentOf(int nBase, int nPercent)
{
    const float f = static_cast<float>(nBase) * static_cast<float>(nPercent) / 100.0f;
    return std::isfinite(f) ? static_cast<int>(f) : 0;
}

} // namespace

OvAnnotationFontSize OvAnnotationTextSize(const BaseGrph& g, int nTextSize)
{
    return OvAnnotationFontSize{PercentOf(g.m_nTextHeight, nTextSize), PercentOf(g.m_nTextWidth, nTextSize)};
}

void OvCreateAnnotationFont(const BaseGrph& g, CFont& font, const OvAnnotationFontSize& size,
                            int nEscapement)
{
    OvCreateChartFont(font, size.h, size.w, nEscapement, g.m_nLabelWeight, g.m_bActiveLabelItalic,
                      g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, DRAFT_QUALITY);
}

COLORREF OvGraphTextColor(const BaseGrph& g)
{
    // Only an exactly black background gets white text; any other background colour gets black.
    if (g.m_nActiveViewingStyle != OVVIEW_COLOR)
        return g.m_dwCurrentGraphBackColor == kBlack ? kWhite : kBlack;
    return g.m_dwCurrentGraphForeColor;
}

COLORREF OvAnnotationColor(const BaseGrph& g, const NCDWordArray& aColors, int i)
{
    // Only an empty list falls back to the graph's colour, so a list in use needs an element for
    // every annotation index passed in.
    if (g.m_nActiveViewingStyle != OVVIEW_COLOR || aColors.GetSize() == 0)
        return OvGraphTextColor(g);
    return aColors.GetAt(i);
}

// The font must already be created and the pen must still be empty. Both belong to the caller and
// have to outlive the selection. The colour, background mode and alignment set here are the
// starting state that the drawers then change text by text.
void OvBeginAnnotationDrawing(const BaseGrph& g, CDC& dc, CDrawSelection& selection, CFont& font,
                              CPen& pen)
{
    selection.Select(font);
    dc.SetTextColor(OvGraphTextColor(g));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    if (!pen.CreatePen(PS_SOLID, 1, g.m_dwCurrentGraphForeColor))
        AfxThrowResourceException();
    selection.Select(pen);
}

int OvVisiblePositionCache::Find(const BaseGrph& g, UINT nAxis)
{
    // A miss is remembered as well, so a run of annotations on a hidden axis searches once. The
    // cache does not notice changes to the visible axes, so it suits a single drawing pass.
    if (m_bHave && nAxis == m_nAxis)
        return m_nPosition;
    m_bHave = true;
    m_nAxis = nAxis;
    m_nPosition = -1;
    // Capped because the position later indexes per-position arrays. With visible axes 2 and 0,
    // axis 0 is found at position 1 and axis 1 gives -1.
    const int nShown = g.m_aVisibleAxes.GetSize() < OV_MAXAXES ? g.m_aVisibleAxes.GetSize() : OV_MAXAXES;
    for (int p = 0; p < nShown; ++p) {
        if (g.m_aVisibleAxes.GetAt(p) == nAxis) {
            m_nPosition = p;
            break;
        }
    }
    return m_nPosition;
}

bool OvAnnotationSide(const BaseGrph& g, int p, UINT& nType, OvAnnotationYAxis& axis)
{
    // Accepts the -1 of a failed lookup; nType and axis are then left untouched.
    if (p < 0 || p >= OV_MAXAXES)
        return false;
    if (nType >= kRightAxisFlag) {
        // nType is changed in place even when the result is false, and callers go on with the bare
        // type. A code of the flag plus 3 selects the right scale and leaves 3.
        nType -= kRightAxisFlag;
        axis = OvAnnotationYAxis{g.m_dMinRightY[p], g.m_dMaxRightY[p], g.m_dRightYScale[p], g.m_bRightYLog[p]};
        return g.m_bVisibleAxisHasRight[p] != FALSE;
    }
    axis = OvAnnotationYAxis{g.m_dMinY[p], g.m_dMaxY[p], g.m_dYScale[p], g.m_bYLog[p]};
    return g.m_bVisibleAxisHasLeft[p] != FALSE;
}

// dMin must be in the axis's own units, a logarithm on a logarithmic axis: a value of 1000 with
// dMin 1 gives 3 - 1 = 2.
double OvAxisOffset(double v, BOOL bLog, double dMin)
{
    return (bLog ? std::log10(v) : v) - dMin;
}

bool OvInsideRange(double v, BOOL bLog, double dMin, double dMax, bool bLimitsIncluded)
{
    const double u = bLog ? std::log10(v) : v;
    // Written so that a NaN (log10 of 0 or less) lies outside.
    return bLimitsIncluded ? (dMin <= u && u <= dMax) : (dMin < u && u < dMax);
}

double OvScrolledX(const BaseGrph& g, double X)
{
    // The first shown point is a point number, so with points shown from 5 on, an X of 7 becomes
    // 2. Other graph kinds, or an empty list, leave X as it is.
    if (g.m_nObjectType == OV_KIND_GRAPH && g.m_paPointsToGraph && g.m_paPointsToGraph->GetSize() > 0)
        return X - static_cast<double>(g.m_paPointsToGraph->GetAt(0));
    return X;
}

void OvSelectLineTypePen(BaseGrph& g, CDrawSelection& selection, OvSwapSlot<CPen>& pens,
                         COLORREF crColor, int nLineType)
{
    // The slot emptied here is not the selected one, so the pen in use stays valid until Select
    // puts the new one in its place.
    CPen& pen = pens.Next();
    if (!g.CreateLineTypePen(pen, crColor, nLineType) && !pen.CreatePen(PS_SOLID, 1, crColor))
        AfxThrowResourceException();
    selection.Select(pen);
}

// "|rHigh" with length 6 gives the letter r and "High" with length 4; a lone "|" is prefixed with
// nothing to show. The shown part points into lpszText, so that buffer must outlive the result.
OvPlacedText OvSplitPlacement(LPCSTR lpszText, int nLength)
{
    if (!lpszText || nLength <= 0)
        return OvPlacedText{false, 0, "", 0};
    if (lpszText[0] != '|')
        return OvPlacedText{false, 0, lpszText, nLength};
    if (nLength < 2)
        return OvPlacedText{true, 0, lpszText + nLength, 0};
    return OvPlacedText{true, lpszText[1], lpszText + 2, nLength - 2};
}

void OvAddAnnotationHotSpot(BaseGrph& g, const RECT& rc, int nType, int i)
{
    const HOTSPOT spot = {rc, nType, i, 0};
    g.m_aHotSpots.Add(spot);
}

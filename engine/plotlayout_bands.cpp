// Preparation of the plot-area layout: the bands the axes need beside the
// grid (title, label and tick columns of the Y axes, rows of the X axes), the
// long X title, the table rows and the point-label orientation.
#include "engine/plotlayout.h"
#include "engine/subsetmask.h"
#include <algorithm>
#include <cmath>

namespace {

const int kLongTitleChars = 17;
const float kBarTickFactor = 0.6f;
const int kLabelColumnSpare = 4;   // characters beside the widest Y label
const int kXLabelSpare = 2;
const int kDateLabelChars = 7;
const int kLogDecadeLabelChars = 3;
const int kLogXExponentChars = 4;
const int kPlusLabelChars = 2;
const int kVerticalOrientation = 1;
// Bands stay within this, so that the sums of bands cannot overflow.
const double kMaxLayoutUnits = 1 << 26;

// The fields of one side of Y axes; the horizontal-bar layout draws the side
// along the top (left Y) or the bottom (right Y) instead.
struct YSide {
    BOOL BaseGrph::*pbAny;
    int (BaseGrph::*pnTextMode)[OV_MAXAXES];
    BOOL (BaseGrph::*pbHas)[OV_MAXAXES];
    double (BaseGrph::*pdMin)[OV_MAXAXES];
    double (BaseGrph::*pdMax)[OV_MAXAXES];
    int (BaseGrph::*pnExponent)[OV_MAXAXES];
    BOOL (BaseGrph::*pbLogStyle)[OV_MAXAXES];
    BOOL (BaseGrph::*pbLog)[OV_MAXAXES];
    int BaseGrph::*pnTitle;
    int BaseGrph::*pnLabel;
    int BaseGrph::*pnTick;
    int BaseGrph::*pnBarTitle;
    int BaseGrph::*pnBarLabel;
    int BaseGrph::*pnBarTick;
    bool OvLayoutState::*pbLabels;
};

const YSide kYSides[] = {
    {&BaseGrph::m_bAnyLeftAxis, &BaseGrph::m_nYAxisTextMode, &BaseGrph::m_bVisibleAxisHasLeft,
     &BaseGrph::m_dMinY, &BaseGrph::m_dMaxY, &BaseGrph::m_nActiveYExponent,
     &BaseGrph::m_bYLogStyle, &BaseGrph::m_bYLog, &BaseGrph::m_nYTitleWidth,
     &BaseGrph::m_nYLabelWidth, &BaseGrph::m_nYTickWidth, &BaseGrph::m_nTopXTitleHeight,
     &BaseGrph::m_nTopXLabelHeight, &BaseGrph::m_nTopXTickHeight, &OvLayoutState::bLeftLabels},
    {&BaseGrph::m_bAnyRightAxis, &BaseGrph::m_nRightYAxisTextMode,
     &BaseGrph::m_bVisibleAxisHasRight, &BaseGrph::m_dMinRightY, &BaseGrph::m_dMaxRightY,
     &BaseGrph::m_nActiveRightYExponent, &BaseGrph::m_bRightYLogStyle, &BaseGrph::m_bRightYLog,
     &BaseGrph::m_nRightYTitleWidth, &BaseGrph::m_nRightYLabelWidth,
     &BaseGrph::m_nRightYTickWidth, &BaseGrph::m_nXTitleHeight, &BaseGrph::m_nXLabelHeight,
     &BaseGrph::m_nXTickHeight, &OvLayoutState::bRightLabels},
};

// The larger of |trunc(min)| and |trunc(max)|: the decimals a logarithmic
// axis writes out when it does not label by exponents.
double LargestDecade(double dMin, double dMax)
{
    return std::max(std::fabs(std::trunc(dMin)), std::fabs(std::trunc(dMax)));
}

// Characters of the widest label of the Y axis at visible position i.
double YLabelChars(const BaseGrph& g, const YSide& side, int i, int a)
{
    const double dMin = (g.*side.pdMin)[i], dMax = (g.*side.pdMax)[i];
    double n = BaseGrph::WidestRangeLabelLength(dMin, dMax, (g.*side.pnExponent)[a],
                                                (g.*side.pbLogStyle)[i]);
    if ((g.*side.pbLog)[i]) {
        if (!g.m_bLogExponentLabels)
            n += LargestDecade(dMin, dMax);
        else if (std::floor(dMax) - std::floor(dMin) < 2)
            n += kLogDecadeLabelChars;
    }
    return n;
}

void LayoutYSide(BaseGrph& g, const YSide& side, OvLayoutState& state)
{
    const int TW = g.m_nTextWidth, TH = g.m_nTextHeight;
    if (g.m_bHorzBarLayout) {
        const int nMode = (g.*side.pnTextMode)[0];
        if (OvShowsTitle(nMode))
            g.*side.pnBarTitle = TH;
        g.*side.pnBarTick = OvLayoutUnits((double)TH * (double)kBarTickFactor);
        if (OvShowsLabels(nMode))
            g.*side.pnBarLabel = TH;
        return;
    }
    double dWidest = 1;
    bool bLabels = false;
    for (int i = 0; i < OvVisibleAxisCount(g); ++i) {
        const int a = OvAxisAt(g, i);
        if (a < 0)
            continue;
        const int nMode = (g.*side.pnTextMode)[a];
        if (OvShowsTitle(nMode))
            g.*side.pnTitle = 2 * TW;
        if ((g.*side.pbHas)[i] && OvShowsLabels(nMode)) {
            bLabels = true;
            dWidest = std::max(dWidest, YLabelChars(g, side, i, a));
        }
    }
    if (bLabels)
        g.*side.pnLabel = OvLayoutUnits((double)TW * (dWidest + kLabelColumnSpare));
    g.*side.pnTick = TW;
    state.*side.pbLabels = bLabels;
}

// Only the horizontal zoom in effect: the labels of the whole X range are sized.
bool HorizontalZoomOnly(const BaseGrph& g)
{
    return g.m_nDragMode == 0 && g.m_nZoomStyle == 1 && g.m_bZoomed;
}

// Characters of the vertical numeric labels of the bottom or the top X axis.
double VerticalXLabelChars(const BaseGrph& g, bool bTop)
{
    const bool bAuto = HorizontalZoomOnly(g);
    const double dMin = bTop ? (bAuto ? g.m_dAutoMinTopX : g.m_dMinTopX)
                             : (bAuto ? g.m_dAutoMinX : g.m_dMinX);
    const double dMax = bTop ? (bAuto ? g.m_dAutoMaxTopX : g.m_dMaxTopX)
                             : (bAuto ? g.m_dAutoMaxX : g.m_dMaxX);
    double n = BaseGrph::WidestRangeLabelLength(
        dMin, dMax, bTop ? g.m_nActiveTopXExponent : g.m_nActiveXExponent,
        bTop ? g.m_bTopXLogStyle : g.m_bXLogStyle);
    if (bTop ? g.m_bTopXLog : g.m_bXLog)
        n += g.m_bLogExponentLabels ? kLogXExponentChars : LargestDecade(dMin, dMax);
    if (bTop)
        return n;
    if (g.m_bPlusXLabels)
        n += kPlusLabelChars;
    if (g.m_nDateXAxis != 0)
        n = kDateLabelChars;
    return n;
}

int VerticalXLabelHeight(const BaseGrph& g, bool bTop)
{
    return OvLayoutUnits((double)g.m_nTextWidth * (VerticalXLabelChars(g, bTop) + kXLabelSpare) *
                         (double)g.m_fAspect);
}

void LayoutScientificXLabelRows(BaseGrph& g)
{
    const bool bVertical = g.m_nPointLabelOrientation != 0;
    if (g.m_bXAxisShown && OvShowsLabels(g.m_nXAxisTextMode))
        g.m_nXLabelHeight = bVertical ? VerticalXLabelHeight(g, false) : g.m_nTextHeight;
    if (g.m_bTopXAxisShown && OvShowsLabels(g.m_nTopXAxisTextMode))
        g.m_nTopXLabelHeight = bVertical ? VerticalXLabelHeight(g, true) : g.m_nTextHeight;
}

// The point labels run down the left side of the horizontal-bar layout.
void LayoutBarPointLabelColumns(BaseGrph& g)
{
    const int TW = g.m_nTextWidth;
    g.m_nPointLabelHeight = g.m_nTextHeight;
    g.m_nPointLabelWidth = TW;
    if (OvShowsLabels(g.m_nXAxisTextMode))
        g.m_nYLabelWidth = OvLayoutUnits((double)g.GetWidestPointLabel(FALSE) + TW);
    if (OvShowsTitle(g.m_nXAxisTextMode))
        g.m_nYTitleWidth = 2 * TW;
    g.m_nYTickWidth = TW;
}

}  // namespace

int OvLayoutUnits(double d)
{
    if (std::isnan(d))
        return 0;
    return (int)std::trunc(std::max(-kMaxLayoutUnits, std::min(kMaxLayoutUnits, d)));
}

int OvVisibleAxisCount(const BaseGrph& g)
{
    return std::min<int>(g.m_aVisibleAxes.GetSize(), OV_MAXAXES);
}

int OvAxisAt(const BaseGrph& g, int i)
{
    const UINT a = g.m_aVisibleAxes.GetAt(i);
    return a < (UINT)OV_MAXAXES ? (int)a : -1;
}

void OvLayoutResetBands(BaseGrph& g)
{
    int BaseGrph::*const bands[] = {
        &BaseGrph::m_nYTitleWidth,      &BaseGrph::m_nYLabelWidth,
        &BaseGrph::m_nYTickWidth,       &BaseGrph::m_nRightYTitleWidth,
        &BaseGrph::m_nRightYLabelWidth, &BaseGrph::m_nRightYTickWidth,
        &BaseGrph::m_nXTitleHeight,     &BaseGrph::m_nXLabelHeight,
        &BaseGrph::m_nXTickHeight,      &BaseGrph::m_nTopXTitleHeight,
        &BaseGrph::m_nTopXLabelHeight,  &BaseGrph::m_nTopXTickHeight,
        &BaseGrph::m_nLegendHeight,     &BaseGrph::m_nTableHeight,
    };
    for (int BaseGrph::*band : bands)
        g.*band = 0;
    g.m_bLongXTitle = 0;
}

// The histogram's X axis carries the values of the first Y axis, and so its title.
void OvLayoutLongXTitle(BaseGrph& g)
{
    if (g.m_bHistogram)
        g.m_bLongXTitle = g.m_szYAxisLabel[0].GetLength() > kLongTitleChars;
    else
        g.m_bLongXTitle = g.m_szXAxisLabel.GetLength() > kLongTitleChars && !g.m_bHorzBarLayout;
}

// Constant comparison subsets (and the histogram's right-axis subsets) get no row.
void OvLayoutTableRows(BaseGrph& g)
{
    if (g.m_bHorzBarLayout) {
        g.m_nActiveGraphOrTable = 0;
        return;
    }
    const NCUIntArray* pList = g.m_paTableSubsets;
    const int nListed = pList ? pList->GetSize() : 0;
    g.m_nTableRows = nListed;
    if (g.m_nActiveGraphOrTable <= 0)
        return;
    const OvSubsetMask constant(g.m_aConstantComparisonSubsets, g.m_nSubsets);
    const OvSubsetMask right(g.m_aRightAxisSubsets[0], g.m_nSubsets);
    for (int i = 0; i < nListed; ++i) {
        const UINT s = pList->GetAt(i);
        if (constant.Has(s) || (g.m_bHistogram && right.Has(s)))
            --g.m_nTableRows;
    }
    if (g.m_nTableRows == 0)
        g.m_nActiveGraphOrTable = 0;
}

void OvLayoutYColumns(BaseGrph& g, OvLayoutState& state)
{
    if (g.m_nActiveGraphOrTable == 1)
        return;
    for (const YSide& side : kYSides)
        if (g.*side.pbAny)
            LayoutYSide(g, side, state);
}

void OvLayoutXRows(BaseGrph& g)
{
    const int TH = g.m_nTextHeight;
    if (g.m_nObjectType == OV_KIND_SGRAPH)
        LayoutScientificXLabelRows(g);
    else if (!g.m_bHorzBarLayout && OvShowsLabels(g.m_nXAxisTextMode))
        g.m_nXLabelHeight = TH;

    if (g.m_bHorzBarLayout) {
        LayoutBarPointLabelColumns(g);
        return;
    }
    if (g.m_bXAxisShown) {
        g.m_nXTickHeight = TH;
        if (OvShowsTitle(g.m_nXAxisTextMode))
            g.m_nXTitleHeight = TH;
    }
    if (g.m_bTopXAxisShown) {
        g.m_nTopXTickHeight = TH;
        if (OvShowsTitle(g.m_nTopXAxisTextMode))
            g.m_nTopXTitleHeight = TH;
    }
}

void OvLayoutPointLabelOrientation(BaseGrph& g)
{
    g.m_bVertPointLabels = 0;
    if (!g.m_bPointNumberX || g.m_bHorzBarLayout)
        return;
    g.m_nPointLabelHeight = g.m_nTextHeight;
    g.m_nPointLabelWidth = g.m_nTextWidth;
    g.m_bVertPointLabels = g.m_nActivePointLabelOrientation == kVerticalOrientation;
}

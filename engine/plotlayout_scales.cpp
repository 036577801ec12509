// The image units per data unit of every drawn axis, and the checks after the
// tick computation that start a new fitting pass or end the layout.
#include "engine/plotlayout.h"
#include <algorithm>
#include <cmath>

namespace {

// Derives the scales from axis lengths and data ranges, then offers checks that look at the
// outcome. Two of them change label bands or the label font and return true, because the lengths
// behind the current scales no longer fit; the last one only reads. The layout state remembers the
// decimal counts already allowed for, so an unchanged count asks for nothing more. The scales must
// be computed before the vertical label fit, which works from the X scale.
const float kVerticalLabelPitch = 1.428f;
const float kCellRatio = 0.425532f;

int LargestDecimals(const BaseGrph& g, const int (&anDecimals)[OV_MAXAXES])
{
    // Starting at 0 means that a negative count never narrows a band.
    int nLargest = 0;
    for (int i = 0; i < OvVisibleAxisCount(g); ++i)
        nLargest = std::max(nLargest, anDecimals[i]);
    return nLargest;
}

// A band grows by the new count each time the count changes.
bool AllowFor(int nDecimals, int& nAllowed, int& nBand, double dPerDecimal)
{
    if (nDecimals == nAllowed)
        return false;
    nAllowed = nDecimals;
    // The full new count is added, not the difference: at 8 units per decimal, a band of 50
    // becomes 66 for two decimals, and 90 if the count later rises to three.
    nBand = OvLayoutUnits((double)nBand + OvLayoutUnits(dPerDecimal * nDecimals));
    return true;
}

// Only an axis of no length in the image has no scale; a range of no width
// gives no number at all.
bool IsUsableScale(double d) { return std::isfinite(d) && d != 0.0; }

}  // namespace

void OvLayoutScales(BaseGrph& g)
{
    if (g.m_bHorzBarLayout) {
        // In this layout the X data run along the image's vertical length and the Y data along the
        // horizontal one, and only axis 0 is drawn.
        g.m_dXScale = g.m_nYAxisLength[0] / g.m_dXRange;
        if (g.m_bVisibleAxisHasLeft[0])
            g.m_dYScale[0] = g.m_nXAxisLength / g.m_dYRange[0];
        if (g.m_bVisibleAxisHasRight[0])
            g.m_dRightYScale[0] = g.m_nXAxisLength / g.m_dRightYRange[0];
        return;
    }
    if (g.m_bXAxisShown)
        g.m_dXScale = g.m_nXAxisLength / g.m_dXRange;
    if (g.m_bTopXAxisShown)
        g.m_dTopXScale = g.m_nXAxisLength / g.m_dTopXRange;
    // Left and right axes of one number share an image length but not a range: 400 units give a
    // scale of 8 for a range of 50 and 2 for a range of 200.
    for (int i = 0; i < OvVisibleAxisCount(g); ++i) {
        if (g.m_bVisibleAxisHasLeft[i])
            g.m_dYScale[i] = g.m_nYAxisLength[i] / g.m_dYRange[i];
        if (g.m_bVisibleAxisHasRight[i])
            g.m_dRightYScale[i] = g.m_nYAxisLength[i] / g.m_dRightYRange[i];
    }
}

bool OvLayoutAllowForDecimals(BaseGrph& g, OvLayoutState& state)
{
    const double TW = g.m_nTextWidth;
    const double dVerticalPerDecimal = TW * (double)g.m_fAspect;
    bool bChanged = false;
    if (!g.m_bHorzBarLayout && state.bLeftLabels)
        bChanged |= AllowFor(LargestDecimals(g, g.m_nYDecimals), state.nLeftDecimals,
                             g.m_nYLabelWidth, TW);
    if (!g.m_bHorzBarLayout && state.bRightLabels)
        bChanged |= AllowFor(LargestDecimals(g, g.m_nRightYDecimals), state.nRightDecimals,
                             g.m_nRightYLabelWidth, TW);
    const bool bVerticalX = g.m_nObjectType == OV_KIND_SGRAPH && g.m_nPointLabelOrientation != 0;
    if (bVerticalX && OvShowsLabels(g.m_nXAxisTextMode) && g.m_nDateXAxis == 0)
        bChanged |= AllowFor(g.m_nXDecimals, state.nXDecimals, g.m_nXLabelHeight,
                             dVerticalPerDecimal);
    if (bVerticalX && g.m_bTopXAxisShown && OvShowsLabels(g.m_nTopXAxisTextMode))
        bChanged |= AllowFor(g.m_nTopXDecimals, state.nTopXDecimals, g.m_nTopXLabelHeight,
                             dVerticalPerDecimal);
    return bChanged;
}

bool OvLayoutFitVerticalLabels(BaseGrph& g)
{
    if (!g.m_bVertPointLabels || !g.m_bPointNumberX || g.m_bXLog)
        return false;
    const double dSpacing = g.m_dXMajorTick / 100.0 * g.m_dXScale * (double)kVerticalLabelPitch;
    // Written as a negation so that a NaN spacing leaves the font alone. With a tick of 100, a
    // scale of 7 and a height of 14, the spacing is about 10 and the labels shrink.
    if (!(dSpacing < g.m_nPointLabelHeight))
        return false;
    g.m_nPointLabelHeight = OvLayoutUnits(dSpacing);
    // The width follows from the height just reduced, so the two assignments cannot change places.
    g.m_nPointLabelWidth =
        OvLayoutUnits(g.m_nPointLabelHeight * (double)kCellRatio / (double)g.m_fAspect);
    return true;
}

bool OvLayoutHasUnusableScale(const BaseGrph& g)
{
    // Only drawn axes are tested, since the scale of a hidden one is not computed. A negative
    // scale passes.
    if (g.m_bXAxisShown && !IsUsableScale(g.m_dXScale))
        return true;
    if (g.m_bTopXAxisShown && !IsUsableScale(g.m_dTopXScale))
        return true;
    for (int i = 0; i < OvVisibleAxisCount(g); ++i) {
        if (g.m_bVisibleAxisHasLeft[i] && !IsUsableScale(g.m_dYScale[i]))
            return true;
        if (g.m_bVisibleAxisHasRight[i] && !IsUsableScale(g.m_dRightYScale[i]))
            return true;
    }
    return false;
}

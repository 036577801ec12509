// Sizes of the plotters' shapes: fractions of the image width and sizes in
// image units corrected for the output's aspect ratio, marker half sizes and
// the symbol spacing of Monochrome + Symbols.
#include <algorithm>
#include <cstdlib>
#include "plotting/plotprimitives.h"
#include "plotting/plotvariants.h"
#include "framework/truncproduct.h"

namespace {

// Marker half size per image width by m_nPointSize: 0 small, 2 large, else medium.
const float kSmallMarker = 0.003f;
const float kMediumMarker = 0.0045f;
const float kLargeMarker = 0.007f;
// Half size of the dots and hot-spot boxes per image width.
const float kDotShare = 0.003f;

// Symbol spacing per image width: kSymbolSpacingBase - kSymbolSpacingStep x frequency.
const float kSymbolSpacingBase = 0.21f;
const float kSymbolSpacingStep = 0.02f;
const int kMaxSymbolFrequency = 9;

// The range the graph's bar width is forced into.
const double kMinBarWidth = 0.25;
const double kMaxBarWidth = 1.0;

} // namespace

void BaseGrph::ScaleForOutput(int* pnWidth, int* pnHeight, int nSize) const
{
    if (m_fAspect > 1.0f) {
        *pnWidth = nSize;
        *pnHeight = OvTruncProduct(nSize, m_fAspect);
    } else {
        *pnHeight = nSize;
        const double dWidth = static_cast<double>(nSize) / static_cast<double>(m_fAspect);
        *pnWidth = OvTruncProduct(dWidth, 1.0f);
    }
}

void BaseGrph::ScaledLineWidth(int* pnHalfWidth, int* pnHalfHeight, float fFraction) const
{
    const int nSize = OvTruncProduct(static_cast<float>(m_nImageWidth), fFraction);
    ScaleForOutput(pnHalfWidth, pnHalfHeight, nSize);
}

POINT OvDotHalfSize(const BaseGrph& g)
{
    int nHalfWidth = 0, nHalfHeight = 0;
    g.ScaledLineWidth(&nHalfWidth, &nHalfHeight, kDotShare);
    return POINT{nHalfWidth, nHalfHeight};
}

void OvMarkerHalfSize(const BaseGrph& g, int* pnHalfWidth, int* pnHalfHeight)
{
    float fFraction = kMediumMarker;
    if (g.m_nPointSize == 0)
        fFraction = kSmallMarker;
    else if (g.m_nPointSize == 2)
        fFraction = kLargeMarker;
    g.ScaledLineWidth(pnHalfWidth, pnHalfHeight, fFraction);
}

OvSymbolSpacer::OvSymbolSpacer(BaseGrph& g)
{
    g.m_nSymbolFrequency = std::clamp(g.m_nSymbolFrequency, 0, kMaxSymbolFrequency);
    const float fShare = kSymbolSpacingBase - kSymbolSpacingStep * static_cast<float>(g.m_nSymbolFrequency);
    m_nSpacing = static_cast<int>(fShare * static_cast<float>(g.m_nImageWidth));
}

bool OvSymbolSpacer::Admits(POINT pt) const
{
    return std::abs(pt.x - m_ptLast.x) > m_nSpacing || std::abs(pt.y - m_ptLast.y) > m_nSpacing;
}

bool OvShowsSymbols(const BaseGrph& g)
{
    const NCUIntArray* pShown = g.m_paSubsetsToGraph;
    return g.m_nActiveViewingStyle == OVVIEW_MONOSYMBOLS && pShown &&
           (pShown->GetSize() > 1 || pShown == &g.m_aUserRandomSubsetsToGraph);
}

double OvHalfItemWidth(BaseGrph& g, double dAutoDivisor)
{
    if (g.m_nObjectType == OV_KIND_GRAPH) {
        if (g.m_dBarWidth == 0.0)
            return g.m_dXScale / dAutoDivisor;
        // Written so that a NaN width goes to the low end too.
        if (!(g.m_dBarWidth >= kMinBarWidth))
            g.m_dBarWidth = kMinBarWidth;
        else if (g.m_dBarWidth > kMaxBarWidth)
            g.m_dBarWidth = kMaxBarWidth;
        return g.m_dBarWidth * 0.5 * g.m_dXScale;
    }
    if (g.m_dBarWidth == 0.0)
        return g.m_dXScale * g.m_dAutoBarWidth / 2.0;
    return g.m_dBarWidth * g.m_dXScale / 2.0;
}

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

// Symbol spacing per image width: kSymbolSpacingBase - kSymbolSpacingStep x frequency.
const float kSymbolSpacingBase = 0.21f;
const float kSymbolSpacingStep = 0.02f;
const int kMaxSymbolFrequency = 9;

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

// Host-setting clamps and resets of a graph's re-initialisation, and the resets
// that two or more stacked axes force.
#include "engine/reinitsteps.h"
#include <algorithm>
#include <initializer_list>

namespace {

const int kMinAnnotationTextSize = 20;
const int kMaxAnnotationTextSize = 100;
// Range mode with both ends manual.
const int kBothEndsManual = 3;

void ClampInt(int& n, int nLow, int nHigh)
{
    n = std::min(std::max(n, nLow), nHigh);
}

} // namespace

namespace reinit {

int AxisCount(const BaseGrph& g)
{
    return std::min(g.m_aSubsetsPerAxis.GetSize(), OV_MAXAXES);
}

void ApplyMultiAxisResets(BaseGrph& g)
{
    g.m_bAllowHistogram = FALSE;
    g.m_bAllowHorzBar = FALSE;
    g.m_bAllowBubble = FALSE;
    g.m_aAutoStatSubsets.RemoveAll();
    g.m_nLimitBands = 0;
    g.m_nScrollingSubsets = 0;
    g.m_nUserScrollingSubsets = 0;
    g.m_bNoStacking = TRUE;
    g.m_bNoSubsetScrolling = TRUE;
}

void ClampHostSettings(BaseGrph& g)
{
    ClampInt(g.m_nAxisAnnotationTextSize, kMinAnnotationTextSize, kMaxAnnotationTextSize);
    ClampInt(g.m_nLineAnnotationTextSize, kMinAnnotationTextSize, kMaxAnnotationTextSize);

    // A page of all subsets (or more) is no page at all.
    for (int* pn : {&g.m_nScrollingSubsets, &g.m_nUserScrollingSubsets})
        if (*pn >= g.m_nSubsets)
            *pn = 0;

    // An axis drawn without subsets of its own has no data to scale by.
    for (int i = 0; i < OV_MAXAXES; ++i)
        if (g.m_bShowRightYAxis[i])
            g.m_nRightYRangeMode[i] = kBothEndsManual;
    if (g.m_bShowTopXAxis)
        g.m_nTopXRangeMode = kBothEndsManual;
}

} // namespace reinit

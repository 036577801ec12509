// The legend's entries in drawing order, with the subsets that use up a
// colour and get no entry.
#include "engine/legendentries.h"
#include "engine/subsetmask.h"
#include <algorithm>

namespace {

// A walk over the visible axes reports to a visitor what the legend holds, one position at a time.
// At each position the subsets come first and the annotations after them, and the visitor hears of
// a used-up colour in the same sequence as the entries, so it can keep its colour cycle in step.
// The remaining functions give the sample kind, spacing and base line from the graph's stored
// layout, which must be computed before they are called.
const int kHighLowMethod = 11;
// Annotation types from this value on belong to the right-Y side.
const UINT kRightSideAnnotation = 1000;

// Shown subsets a High/Low axis draws as one glyph, by its style.
int HighLowGroup(int nStyle)
{
    switch (nStyle) {
    case 1:
    case 2: return 2;
    case 3: return 3;
    case 4:
    case 5: return 4;
    default: return 0;
    }
}

// The lists an axis's entries are tested against, for constant-time answers.
struct AxisLists {
    // Built once per axis position, then asked for each of its subsets.
    AxisLists(const BaseGrph& g, int a)
        : legend(g.m_aLegendSubsets, g.m_nSubsets), comparison(g.m_aComparisonSubsets[a], g.m_nSubsets),
          right(g.m_aRightAxisSubsets[a], g.m_nSubsets)
    {
    }
    OvSubsetMask legend, comparison, right;
};

bool ShowsSubsetEntry(const BaseGrph& g, const AxisLists& lists, UINT s)
{
    // An empty legend list filters nothing.
    if (g.m_aLegendSubsets.GetSize() > 0 && !lists.legend.Has(s))
        return false;
    const bool c = lists.comparison.Has(s);
    const bool r = lists.right.Has(s);
    // Right-axis subsets escape this rule and keep their entry even when they are comparison
    // subsets.
    if ((g.m_bPercentScale || (g.m_bActiveComparisonsAsNormal && g.m_bStackedScale)) && c && !r)
        return false;
    return !(g.m_bHistogram && r);
}

int KindOf(const BaseGrph& g, int nAxis, bool bComparison)
{
    // Comparison subsets treated as normal take the normal kind as well.
    return bComparison && !g.m_bActiveComparisonsAsNormal ? g.m_nComparisonLegendSampleKind[nAxis]
                                                          : g.m_nLegendSampleKind[nAxis];
}

void VisitSubsets(const BaseGrph& g, int p, int a, OvLegendVisitor& visitor)
{
    int s0 = 0;
    // The whole group costs a single colour. With style 3 and four visible subsets, the first
    // three are passed over after one SkipColor and only the fourth can get an entry.
    if (g.m_nVisibleNormalCount[p] != 0 && g.m_nHighLowStyle[a] != 0 &&
        g.m_nActivePlottingMethod[a] == kHighLowMethod) {
        s0 = HighLowGroup(g.m_nHighLowStyle[a]);
        visitor.SkipColor();
    }
    const AxisLists lists(g, a);
    const NCUIntArray& aSubsets = g.m_aVisibleAxisSubsets[p];
    for (int n = s0; n < aSubsets.GetSize(); ++n) {
        const UINT s = aSubsets.GetAt(n);
        if (!ShowsSubsetEntry(g, lists, s)) {
            // Without this call the subsets after a hidden one would move up a colour.
            visitor.SkipColor();
            continue;
        }
        const bool c = lists.comparison.Has(s);
        const OvLegendEntry entry = {p, a, static_cast<int>(s), KindOf(g, a, c), c};
        visitor.Entry(entry);
    }
}

void VisitAnnotations(const BaseGrph& g, int p, int a, OvLegendVisitor& visitor)
{
    const NCUIntArray& aTypes = g.m_aLegendAnnotationTypes;
    if (!g.m_bActiveShowAnnotations || aTypes.GetSize() == 0)
        return;
    // A quick exit when no annotation names this axis; the loop still tests each one.
    if (g.m_aLegendAnnotationAxis.GetSize() > 0 && !g.m_aLegendAnnotationAxis.Contains(a))
        return;
    for (int i = 0; i < aTypes.GetSize(); ++i) {
        // The axis and type lists run in parallel, so one index serves both.
        if (g.m_aLegendAnnotationAxis.GetAt(i) != static_cast<UINT>(a))
            continue;
        const bool bRight = aTypes.GetAt(i) >= kRightSideAnnotation;
        if (!(bRight ? g.m_bVisibleAxisHasRight[p] : g.m_bVisibleAxisHasLeft[p]))
            continue;
        // The number keeps the index in the full list even when earlier annotations were left out:
        // index 2 is always 1002.
        const OvLegendEntry entry = {p, a, OV_LEGEND_ANNOTATION_ENTRY + i, 0, false};
        visitor.Entry(entry);
    }
}

} // namespace

int OvLegendSampleKind(const BaseGrph& g, int nAxis, UINT s)
{
    // Uses the same rule as the walk, but searches the list directly since only one subset is
    // asked about. The axis number must be in range.
    return KindOf(g, nAxis, g.m_aComparisonSubsets[nAxis].Contains(s) != 0);
}

void OvEnumerateLegendEntries(const BaseGrph& g, OvLegendVisitor& visitor)
{
    const int nPositions = std::min<int>(g.m_aVisibleAxes.GetSize(), OV_MAXAXES);
    for (int p = 0; p < nPositions; ++p) {
        const UINT a = g.m_aVisibleAxes.GetAt(p);
        // An axis number out of range would index past the per-axis arrays. Its position is passed
        // over without BeginPosition, and later positions keep their numbers.
        if (a >= static_cast<UINT>(OV_MAXAXES))
            continue;
        visitor.BeginPosition(p);
        VisitSubsets(g, p, static_cast<int>(a), visitor);
        VisitAnnotations(g, p, static_cast<int>(a), visitor);
    }
}

int OvLegendPitch(const BaseGrph& g)
{
    const int F = g.m_nLegendFirstRowCount;
    if (F < 1)
        return 0;
    // With an axis length of 900, one entry gives 300 and four give 225.
    return static_cast<int>(static_cast<float>(g.m_nXAxisLength) / static_cast<float>(F == 1 ? 3 : F));
}

int OvLegendBaseLine(const BaseGrph& g)
{
    if (g.m_bSwapXAxes)
        return g.m_rcGrid.top - (g.m_nXTickHeight + g.m_nXLabelHeight + g.m_nXTitleHeight);
    return g.m_rcGrid.top - (g.m_nTopXTickHeight + g.m_nTopXLabelHeight + g.m_nTopXTitleHeight);
}

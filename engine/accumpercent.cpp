// Accumulated percentages (statistics codes 90 and 91): each subset sorted,
// then the running share of its total at every point, drawn against a right
// Y axis from 0 to 103 percent.
#include "engine/statsubsetsteps.h"
#include "engine/graphdata.h"
#include "classlib/exceptions.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace statsubsets {

namespace {

const char kPercentTitle[] = "Percentage";
const double kPercentAxisMax = 103.0;

// Labels beyond the list are numbered ones; they are written out so that
// every point's label can move with its value.
void HoldEveryPointLabel(BaseGrph& g)
{
    NCLabelArray& labels = g.m_aPointLabels;
    for (int p = labels.GetSize(); p < g.m_nPoints; ++p)
        labels.SetAtGrow(p, CString(labels.GetLabelText(p)));
}

// The order that neighbour swaps (a pair swapped while its second value comes
// first) settle in: such swaps never move equal values past each other and never
// move anything past a value that compares with nothing (NaN), so every run
// between two such values is sorted stably on its own.
void SortRuns(const std::vector<double>& values, std::vector<int>& order, bool bDescending)
{
    const auto before = [&](int a, int b) {
        return bDescending ? values[(size_t)a] > values[(size_t)b] : values[(size_t)a] < values[(size_t)b];
    };
    size_t nStart = 0;
    for (size_t k = 0; k <= order.size(); ++k) {
        if (k < order.size() && !std::isnan(values[(size_t)order[k]]))
            continue;
        std::stable_sort(order.begin() + (std::ptrdiff_t)nStart, order.begin() + (std::ptrdiff_t)k, before);
        nStart = k + 1;
    }
}

// Sorts one subset's values in place; the point labels, which all subsets
// share, move with them.
void SortSubset(BaseGrph& g, int s, bool bDescending)
{
    const int n = g.m_nPoints;
    std::vector<double> values;
    std::vector<int> order;
    std::vector<CString> labels;
    OvAllocGuard([&] {
        values.resize((size_t)n);
        order.resize((size_t)n);
        labels.resize((size_t)n);
    });
    for (int p = 0; p < n; ++p) {
        values[(size_t)p] = OvReadY(g, OvDataIndex(g, s, p));
        order[(size_t)p] = p;
    }
    SortRuns(values, order, bDescending);

    for (int p = 0; p < n; ++p)
        labels[(size_t)p] = std::move(g.m_aPointLabels.ElementAt(p));
    for (int p = 0; p < n; ++p) {
        const int from = order[(size_t)p];
        OvWriteY(g, OvDataIndex(g, s, p), values[(size_t)from]);
        g.m_aPointLabels.ElementAt(p) = std::move(labels[(size_t)from]);
    }
}

// A subset whose values sum to 0 (or to no number) has no shares: its
// percentages are missing values.
void AppendPercentages(BaseGrph& g, int s, int nTarget)
{
    double dTotal = 0;
    for (int p = 0; p < g.m_nPoints; ++p)
        dTotal += OvReadY(g, OvDataIndex(g, s, p));
    const bool bShares = dTotal != 0 && std::isfinite(dTotal);
    double dRunning = 0;
    for (int p = 0; p < g.m_nPoints; ++p) {
        dRunning += OvReadY(g, OvDataIndex(g, s, p)) / dTotal * 100;
        PutValue(g, nTarget, p, bShares ? dRunning : g.m_dNullDataValue);
    }
}

} // namespace

void BuildAccumulatedPercentages(BaseGrph& g, int nSubsets, bool bDescending)
{
    HoldEveryPointLabel(g);
    for (int s = 0; s < nSubsets; ++s) {
        SortSubset(g, s, bDescending);
        AppendPercentages(g, s, nSubsets + s);
        g.m_aSubsetLabels.Add(CString("* ") + g.m_aSubsetLabels.GetLabelText(s) + " Accum %");
        g.m_aAllSubsets.Add((UINT)(nSubsets + s));
    }
    g.m_aAutoStatSubsets.RemoveAll();
    g.m_szRightYAxisLabel[0] = kPercentTitle;
    g.m_nRightYRangeMode[0] = 3;
    g.m_dManualMinRightY[0] = 0.0;
    g.m_dManualMaxRightY[0] = kPercentAxisMax;
    g.m_aSubsetsPerAxis.SetAtGrow(0, g.m_aSubsetsPerAxis.GetAt(0) + (UINT)nSubsets);
    g.m_nRightAxisSubsetCount[0] += nSubsets;
    g.m_nSubsets = 2 * nSubsets;
}

} // namespace statsubsets

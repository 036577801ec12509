// Accumulated percentages (statistics codes 90 and 91): each subset sorted,
// then the running share of its total at every point, drawn against a right
// Y axis from 0 to 103 percent.
#include "engine/statsubsetsteps.h"
#include "engine/graphdata.h"
#include "classlib/exceptions.h"
#include <cmath>

namespace statsubsets {

namespace {

const char kPercentTitle[] = "Percentage";
const double kPercentAxisMax = 103.0;

bool OutOfOrder(double a, double b, bool bDescending)
{
    return bDescending ? b > a : b < a;
}

// Labels beyond the list are numbered ones; they are written out so that
// every point's label can move with its value.
void HoldEveryPointLabel(BaseGrph& g)
{
    NCLabelArray& labels = g.m_aPointLabels;
    for (int p = labels.GetSize(); p < g.m_nPoints; ++p)
        labels.SetAtGrow(p, CString(labels.GetLabelText(p)));
}

// Neighbour swaps until a pass swaps nothing; n passes always suffice.
void SortSubset(BaseGrph& g, int s, bool bDescending)
{
    const int n = g.m_nPoints;
    for (int nPass = 0; nPass < n; ++nPass) {
        bool bSwapped = false;
        for (int p = 0; p + 1 < n; ++p) {
            const long long i = OvDataIndex(g, s, p);
            const long long j = OvDataIndex(g, s, p + 1);
            const double a = OvReadY(g, i);
            const double b = OvReadY(g, j);
            if (!OutOfOrder(a, b, bDescending))
                continue;
            OvWriteY(g, i, b);
            OvWriteY(g, j, a);
            CString label = g.m_aPointLabels.GetAt(p);
            g.m_aPointLabels.SetAt(p, g.m_aPointLabels.GetAt(p + 1));
            g.m_aPointLabels.SetAt(p + 1, label);
            bSwapped = true;
        }
        if (!bSwapped)
            break;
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

// The division of a graph's subsets among its stacked axes, and the comparison,
// right-axis and top-X subsets, as re-initialisation rebuilds them.
#include "engine/reinitsteps.h"

namespace {

// The list 'from', 'from' + 1, ... with n entries.
void AppendRun(NCUIntArray& aList, long long nFrom, long long n)
{
    for (long long i = 0; i < n; ++i)
        aList.Add((UINT)(nFrom + i));
}

bool SubsetsPerAxisValid(const NCUIntArray& aPerAxis, int nSubsets)
{
    long long nSum = 0;
    for (int i = 0; i < aPerAxis.GetSize(); ++i) {
        UINT n = aPerAxis.GetAt(i);
        if (n == 0 || (long long)n > nSubsets)
            return false;
        nSum += n;
    }
    return nSum == nSubsets;
}

} // namespace

namespace reinit {

void CheckSubsetsPerAxis(BaseGrph& g)
{
    NCUIntArray& aPerAxis = g.m_aSubsetsPerAxis;
    if (aPerAxis.GetSize() > OV_MAXAXES)
        aPerAxis.SetSize(OV_MAXAXES);
    if (!SubsetsPerAxisValid(aPerAxis, g.m_nSubsets))
        aPerAxis.RemoveAll();
    if (aPerAxis.IsEmpty())
        aPerAxis.Add((UINT)g.m_nSubsets);
}

void FillAxisSubsetLists(BaseGrph& g)
{
    long long nNext = 0;
    for (int i = 0; i < AxisCount(g); ++i) {
        UINT k = g.m_aSubsetsPerAxis.GetAt(i);
        g.m_aAxisSubsets[i].RemoveAll();
        AppendRun(g.m_aAxisSubsets[i], nNext, k);
        nNext += k;
    }
}

void MarkComparisonSubsets(BaseGrph& g)
{
    long long f = 0;
    for (int i = 0; i < AxisCount(g); ++i) {
        const long long n = g.m_aSubsetsPerAxis.GetAt(i);
        int& c = g.m_nComparisonSubsetCount[i];
        int& r = g.m_nRightAxisSubsetCount[i];
        if (c < 0)
            c = 0;
        if (r < 0)
            r = 0;
        if ((long long)c + r > n)
            c = r = 0;
        g.m_aComparisonSubsets[i].RemoveAll();
        g.m_aRightAxisSubsets[i].RemoveAll();
        // The comparison subsets are the axis's last c + r, the right-axis ones its last r.
        if (c > 0)
            AppendRun(g.m_aComparisonSubsets[i], f + n - c - r, c);
        if (r > 0) {
            AppendRun(g.m_aComparisonSubsets[i], f + n - r, r);
            AppendRun(g.m_aRightAxisSubsets[i], f + n - r, r);
        }
        f += n;
    }
}

void MarkTopXSubsets(BaseGrph& g)
{
    if (g.m_nTopXSubsetCount >= g.m_nSubsets)
        g.m_nTopXSubsetCount = 0;
    g.m_aTopXSubsets.RemoveAll();
    const int t = g.m_nTopXSubsetCount;
    if (t > 0)
        AppendRun(g.m_aTopXSubsets, (long long)g.m_nSubsets - t, t);
}

} // namespace reinit

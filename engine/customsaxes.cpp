// The visible axes of a graph's settings in effect (also under a zoom) and the
// share of the grid height each of them gets.
#include "engine/reinitsteps.h"
#include "classlib/exceptions.h"
#include <algorithm>
#include <vector>

namespace {

const float kMinShare = 0.05f;
const float kMaxShare = 0.95f;
const float kMinShareSum = 0.99f;
const float kMaxShareSum = 1.01f;

// Membership of subset indexes below a limit, for one axis's subset list.
class SubsetMarks {
public:
    SubsetMarks(const NCUIntArray& aList, int nLimit)
    {
        OvAllocGuard([&] { m_marks.assign((size_t)std::max(nLimit, 0), 0); });
        for (int i = 0; i < aList.GetSize(); ++i)
            if (aList.GetAt(i) < m_marks.size())
                m_marks[aList.GetAt(i)] = 1;
    }
    bool Has(UINT s) const { return s < m_marks.size() && m_marks[s]; }

private:
    std::vector<char> m_marks;
};

// Appends axis a at the next visible position when the subset list in effect
// shows one of its subsets.
void AddVisibleAxis(BaseGrph& g, UINT a)
{
    const int v = g.m_aVisibleAxes.GetSize();
    if (v >= OV_MAXAXES || a >= (UINT)OV_MAXAXES)
        return;
    const SubsetMarks marks(g.m_aAxisSubsets[a], g.m_nSubsets);
    const NCUIntArray& aShown = *g.m_paSubsetsToGraph;
    NCUIntArray& aVisible = g.m_aVisibleAxisSubsets[v];
    for (int i = 0; i < aShown.GetSize(); ++i)
        if (marks.Has(aShown.GetAt(i)))
            aVisible.Add(aShown.GetAt(i));
    if (!aVisible.IsEmpty())
        g.m_aVisibleAxes.Add(a);
}

bool ZoomInEffect(const BaseGrph& g)
{
    return g.m_bZoomed && g.m_nDragMode == 0;
}

// Ends a zoom under which no axis shows a subset.
void CancelZoom(BaseGrph& g)
{
    g.m_bZoomed = FALSE;
    g.SendNotification(OVN_UNZOOMED);
    if (g.m_nZoomStyle == 1 || g.m_nZoomStyle == 3) {
        g.m_nFirstPoint = g.m_nSavedFirstPoint;
        g.m_nPointsToView = g.m_nSavedPointsToView;
        g.m_nUserPointsToView = g.m_nSavedUserPointsToView;
    }
}

bool ProportionsValid(const NCFloatArray& aShares)
{
    float fSum = 0.0f;
    for (int i = 0; i < aShares.GetSize(); ++i) {
        const float f = aShares.GetAt(i);
        if (f < kMinShare || f > kMaxShare)
            return false;
        fSum += f;
    }
    return fSum >= kMinShareSum && fSum <= kMaxShareSum;
}

// The visible axes' shares scaled to sum to 1. Shares that are all missing
// (they read as 0) become equal shares.
void ShareAmongVisible(BaseGrph& g)
{
    const int nVisible = g.m_aVisibleAxes.GetSize();
    float fSum = 0.0f;
    for (int v = 0; v < nVisible; ++v)
        fSum += g.m_aAxisProportions.GetAt((int)g.m_aVisibleAxes.GetAt(v));
    for (int v = 0; v < nVisible; ++v) {
        const float fShare = g.m_aAxisProportions.GetAt((int)g.m_aVisibleAxes.GetAt(v));
        g.m_aActiveAxisProportions.Add(fSum > 0.0f ? fShare / fSum : 1.0f / (float)nVisible);
    }
}

} // namespace

namespace reinit {

BOOL BuildVisibleAxes(BaseGrph& g)
{
    for (NCUIntArray& aList : g.m_aVisibleAxisSubsets)
        aList.RemoveAll();
    g.m_aVisibleAxes.RemoveAll();
    if (g.m_bZoomed && AxisCount(g) == 1) {
        g.m_aZoomAxes.RemoveAll();
        g.m_aZoomAxes.Add(0);
    }
    if (ZoomInEffect(g) && !g.m_aZoomAxes.IsEmpty()) {
        for (int i = 0; i < g.m_aZoomAxes.GetSize(); ++i)
            AddVisibleAxis(g, g.m_aZoomAxes.GetAt(i));
        if (g.m_aVisibleAxes.IsEmpty()) {
            CancelZoom(g);
            return FALSE;
        }
        return TRUE;
    }
    for (int a = 0; a < AxisCount(g); ++a)
        AddVisibleAxis(g, (UINT)a);
    return TRUE;
}

void ApplyAxisProportions(BaseGrph& g)
{
    g.m_aActiveAxisProportions.RemoveAll();
    NCFloatArray& aShares = g.m_aAxisProportions;
    if (!aShares.IsEmpty() && !ProportionsValid(aShares))
        aShares.RemoveAll();
    const int nAxes = AxisCount(g);
    if (aShares.IsEmpty())
        for (int i = 0; i < nAxes; ++i)
            aShares.Add(1.0f / (float)nAxes);

    const int nVisible = g.m_aVisibleAxes.GetSize();
    if (ZoomInEffect(g) && !g.m_aZoomAxisProportions.IsEmpty()) {
        for (int i = 0; i < g.m_aZoomAxisProportions.GetSize(); ++i)
            g.m_aActiveAxisProportions.Add(g.m_aZoomAxisProportions.GetAt(i));
    } else if (nVisible < nAxes) {
        ShareAmongVisible(g);
    } else {
        for (int v = 0; v < nVisible; ++v)
            g.m_aActiveAxisProportions.Add(aShares.GetAt(v));
    }
}

} // namespace reinit

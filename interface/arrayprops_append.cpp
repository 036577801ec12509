// The append properties (see arrayprops_append.h).
#include "interface/arrayprops_append.h"
#include <algorithm>
#include <climits>
#include "engine/basegrph.h"
#include "ovgraphs.h"

// What the image needs after an append.
enum class AppendRebuild {
    None,    // labels: they show with the next rebuild
    YData,   // the graph rebuilds its points and repaints grid, axis labels and table;
             // the other kinds rebuild everything and repaint grid and axis labels
    XData,   // everything is rebuilt; the grid is repainted
};

struct AppendProperty {
    DWORD nId;
    void (*pfnShift)(BaseGrph& graph, const void* pData, LONG nCount);
    AppendRebuild rebuild;
};

namespace {

// The data hold nCount values per subset, subset after subset; each subset's
// row of the member moves toward the end (or the start) to take them.
template <class T, auto M> void ShiftData(BaseGrph& graph, const void* pData, LONG nCount)
{
    if ((long long)graph.m_nSubsets * graph.m_nPoints > INT_MAX)
        AfxThrowMemoryException();
    (graph.*M).ShiftAppend(static_cast<const T*>(pData), graph.m_nSubsets, graph.m_nPoints, nCount,
                           graph.m_bAppendToEnd);
}

void ShiftPointLabels(BaseGrph& graph, const void* pData, LONG nCount)
{
    graph.m_aPointLabels.ShiftAppend(static_cast<LPCSTR>(pData), nCount, graph.m_bAppendToEnd);
}

// In ascending order of identifiers.
const AppendProperty kAppends[] = {
    { OVP_daAPPENDYDATA, &ShiftData<double, &BaseGrph::m_aYDataD>, AppendRebuild::YData },
    { OVP_faAPPENDYDATA, &ShiftData<float, &BaseGrph::m_aYData>, AppendRebuild::YData },
    { OVP_szaAPPENDPOINTLABELS, &ShiftPointLabels, AppendRebuild::None },
    { OVP_faAPPENDXDATA, &ShiftData<float, &BaseGrph::m_aXData>, AppendRebuild::XData },
    { OVP_daAPPENDXDATA, &ShiftData<double, &BaseGrph::m_aXDataD>, AppendRebuild::XData },
};

void Rebuild(BaseGrph& graph, AppendRebuild rebuild)
{
    switch (rebuild) {
    case AppendRebuild::None:
        return;
    case AppendRebuild::YData:
        if (graph.m_nObjectType == OVOT_GRAPH) {
            graph.ResetImage(OVRI_POINTS, 0, 0);
            graph.InvalidateGraphArea(TRUE);
            graph.InvalidateTableArea();
        } else {
            graph.ResetImage(OVRI_TOTAL, 0, 0);
            graph.InvalidateGraphArea(TRUE);
        }
        return;
    case AppendRebuild::XData:
        graph.ResetImage(OVRI_TOTAL, 0, 0);
        graph.InvalidateGraphArea(FALSE);
        return;
    }
}

} // namespace

const AppendProperty* FindAppendProperty(DWORD nId)
{
    auto it = std::find_if(std::begin(kAppends), std::end(kAppends),
                           [nId](const AppendProperty& a) { return a.nId == nId; });
    return it != std::end(kAppends) ? it : nullptr;
}

bool ApplyAppend(const AppendProperty& append, RBaseEnt& chart, const void* pData, LONG nCount)
{
    BaseGrph* pGraph = dynamic_cast<BaseGrph*>(&chart);
    if (!pGraph)
        return false;
    append.pfnShift(*pGraph, pData, nCount);
    Rebuild(*pGraph, append.rebuild);
    return true;
}

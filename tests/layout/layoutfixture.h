// Graph objects for the layout tests: a graph or scientific graph with its
// defaults on a 5000 x 5000 image, as a renderer leaves it before the layout.
#pragma once
#include "charts/graph.h"
#include "charts/sgraph.h"
#include <memory>
#include <vector>

inline std::unique_ptr<BaseGrph> NewLaidOutKind(int nKind)
{
    std::unique_ptr<BaseGrph> p;
    if (nKind == OVOT_GRAPH)
        p.reset(new Graph);
    else
        p.reset(new SGraph);
    if (!p->SetDefaults())
        return nullptr;
    p->m_nImageWidth = 5000;
    p->m_nImageHeight = 5000;
    return p;
}

inline void FillList(NCUIntArray& list, const std::vector<UINT>& values)
{
    list.RemoveAll();
    for (UINT v : values)
        list.Add(v);
}

// count consecutive values from first.
inline void FillRun(NCUIntArray& list, UINT first, int count)
{
    list.RemoveAll();
    for (int i = 0; i < count; ++i)
        list.Add(first + (UINT)i);
}

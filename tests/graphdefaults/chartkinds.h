// The chart kinds as OVcreate makes them: constructed, then given their defaults.
#pragma once
#include "charts/graph.h"
#include "charts/pgraph.h"
#include "charts/piechart.h"
#include "charts/sgraph.h"
#include <memory>

// Gives the bare object, before any defaults; an unknown kind gives null.
inline std::unique_ptr<RBaseEnt> NewChart(int nKind)
{
    switch (nKind) {
    case OVOT_GRAPH: return std::unique_ptr<RBaseEnt>(new Graph);
    case OVOT_SGRAPH: return std::unique_ptr<RBaseEnt>(new SGraph);
    case OVOT_PGRAPH: return std::unique_ptr<RBaseEnt>(new PGraph);
    case OVOT_PIECHART: return std::unique_ptr<RBaseEnt>(new PieChart);
    }
    return nullptr;
}

// Null also when SetDefaults reports failure; the half-made chart is then deleted.
inline std::unique_ptr<RBaseEnt> NewChartWithDefaults(int nKind)
{
    std::unique_ptr<RBaseEnt> p = NewChart(nKind);
    if (p && !p->SetDefaults())
        p.reset();
    return p;
}

// The cast is unchecked, so T must be the class of nKind or one of its bases. Null passes through.
template <class T>
std::unique_ptr<T> NewKindWithDefaults(int nKind)
{
    return std::unique_ptr<T>(static_cast<T*>(NewChartWithDefaults(nKind).release()));
}

/*
 * Translates a chart's kind code into its window class name and constructor by searching one fixed
 * table. A code without a row gives null, which callers must check.
 */
#include "interface/chartkinds.h"
#include "charts/graph.h"
#include "charts/piechart.h"
#include "charts/pgraph.h"
#include "charts/sgraph.h"
#include "interface/globals.h"

namespace {

template <class T>
RBaseEnt* NewChart()
{
    return new T;
}

// Window classes in the order of g_szChartClassNames.
const ChartKind kChartKinds[] = {
    {OV_KIND_GRAPH, g_szChartClassNames[0], &NewChart<Graph>},
    {OV_KIND_PIECHART, g_szChartClassNames[2], &NewChart<PieChart>},
    {OV_KIND_SGRAPH, g_szChartClassNames[1], &NewChart<SGraph>},
    {OV_KIND_PGRAPH, g_szChartClassNames[3], &NewChart<PGraph>},
};

} // namespace

const ChartKind* FindChartKind(DWORD nKind)
{
    // The cast sign-extends the short, so a caller must widen a stored kind the same way for a
    // negative code to match.
    for (const ChartKind& kind : kChartKinds)
        if ((DWORD)kind.nKind == nKind)
            return &kind;
    return nullptr;
}

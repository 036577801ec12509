// The integer properties with a rule of their own (see proptable_rules.h).
#include "interface/proptable_rules.h"
#include "interface/globals.h"

namespace proprules {

namespace {

const LONG kPlotLine = 0;            // OVPLOT_LINE
const LONG kFirstStackedMethod = 4;  // OVPLOT_AREASTACKED
const LONG kLastStackedMethod = 7;   // OVPLOT_BARSTACKEDPERCENT
const WORD kKindGraph = 300;         // OVOT_GRAPH
const int kRevalidateCursor = -1;    // OVMOVE_REVALIDATE

// Position of the last entry equal to nSubset in the list, 0 when none is.
int LastPositionOf(const NCUIntArray* pList, LONG nSubset)
{
    if (!pList)
        return 0;
    for (int i = pList->GetSize() - 1; i >= 0; i--)
        if ((LONG)pList->GetAt(i) == nSubset)
            return i;
    return 0;
}

} // namespace

LONG PlottingMethodToStore(const BaseGrph& graph, LONG nMethod)
{
    bool bStacked = nMethod >= kFirstStackedMethod && nMethod <= kLastStackedMethod;
    if (bStacked && (WORD)graph.m_nObjectType == kKindGraph && graph.m_bNoStacking)
        return kPlotLine;
    return nMethod;
}

LONG PointsToViewToStore(const RBaseEnt& chart, LONG nPoints)
{
    return nPoints < 0 || nPoints > chart.m_nPoints ? 0 : nPoints;
}

bool SetCursorSubset(RBaseEnt& chart, LONG nSubset)
{
    // A pie chart has no subset list in effect: no entry can match.
    const BaseGrph* pGraph = dynamic_cast<const BaseGrph*>(&chart);
    chart.m_nCursorSubsetPos = LastPositionOf(pGraph ? pGraph->m_paSubsetsToGraph : nullptr, nSubset);
    return true;
}

bool GetCursorSubset(RBaseEnt& chart, LONG& nValue)
{
    nValue = chart.m_nCursorSubset;
    return true;
}

bool SetCursorPoint(RBaseEnt& chart, LONG nPosition)
{
    chart.m_nCursorPointPos = nPosition;
    chart.MoveCursor(kRevalidateCursor);
    return true;
}

bool GetCursorPoint(RBaseEnt& chart, LONG& nValue)
{
    nValue = chart.m_nCursorPoint;
    return true;
}

bool SetDebugSwitch(RBaseEnt&, LONG nValue)
{
    g_bDebugOutput = nValue;
    return true;
}

bool GetDebugSwitch(RBaseEnt&, LONG& nValue)
{
    nValue = g_bDebugOutput;
    return true;
}

} // namespace proprules

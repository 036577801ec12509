// Integer properties that do more than store or return their member: the
// corrections some setters make and the few values that are not plain members.
#pragma once
#include "interface/properties_field.h"

namespace proprules {

// Plotting method to store: on a graph that offers no stacking, the stacked
// methods become the line method.
LONG PlottingMethodToStore(const BaseGrph& graph, LONG nMethod);

// Points to view to store: 0 (all points) for a negative value or one above
// the number of points.
LONG PointsToViewToStore(const RBaseEnt& chart, LONG nPoints);

template <auto M> bool SetPlottingMethod(RBaseEnt& chart, LONG nMethod)
{
    const BaseGrph* pGraph = dynamic_cast<const BaseGrph*>(&chart);
    return pGraph && propfield::Set<M>(chart, PlottingMethodToStore(*pGraph, nMethod));
}

template <auto M> bool SetPointsToView(RBaseEnt& chart, LONG nPoints)
{
    return propfield::Set<M>(chart, PointsToViewToStore(chart, nPoints));
}

// 2618: the host names a subset; the cursor takes its position in the subset
// list in effect. Reading gives the subset at the cursor.
bool SetCursorSubset(RBaseEnt& chart, LONG nSubset);
bool GetCursorSubset(RBaseEnt& chart, LONG& nValue);

// 2619: the host names a point position; the cursor is brought into range at once.
bool SetCursorPoint(RBaseEnt& chart, LONG nPosition);
bool GetCursorPoint(RBaseEnt& chart, LONG& nValue);

// 2629: the process-wide diagnostics switch, served by every chart.
bool SetDebugSwitch(RBaseEnt& chart, LONG nValue);
bool GetDebugSwitch(RBaseEnt& chart, LONG& nValue);

} // namespace proprules

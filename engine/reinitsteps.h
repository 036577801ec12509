// Steps of a graph's re-initialisation and of its settings in effect, shared
// by BaseGrph::Reinitialize and BaseGrph::ReinitializeCustoms.
#pragma once
#include "engine/basegrph.h"

namespace reinit {

// The number of stacked axes: the entries of m_aSubsetsPerAxis, at most six.
int AxisCount(const BaseGrph& g);

// What two or more axes switch off: histogram, horizontal bar, bubble,
// statistics subsets, limit bands and subset scrolling; stacking goes too.
void ApplyMultiAxisResets(BaseGrph& g);

// --- BaseGrph::Reinitialize ---------------------------------------------------
// Annotation text sizes, subsets per page, manual ranges of the right and top X axes.
void ClampHostSettings(BaseGrph& g);
// m_aSubsetsPerAxis made consistent with the number of subsets.
void CheckSubsetsPerAxis(BaseGrph& g);
// m_aAxisSubsets of every axis: the next subsets in ascending order.
void FillAxisSubsetLists(BaseGrph& g);
// Comparison and right-axis lists of every axis, the top-X list.
void MarkComparisonSubsets(BaseGrph& g);
void MarkTopXSubsets(BaseGrph& g);
// m_aConstantComparisonSubsets: comparison subsets whose values never change.
void FindConstantComparisonSubsets(BaseGrph& g);

// --- BaseGrph::ReinitializeCustoms ----------------------------------------------
// Host-setting clamps that do not depend on the set in effect.
void ClampPointsToView(BaseGrph& g);
void ClampSubsetsPerPage(BaseGrph& g);
void RemoveStackedMethods(BaseGrph& g);
// Chooses the host values or the user copies, checks their lists, points the
// lists in effect and copies the values in effect.
void ApplyChosenSettings(BaseGrph& g);
// Subset and point scrolling: flags, points in effect, scroll map.
void SetupScrolling(BaseGrph& g);
// The scroll bars of the chart window, and the scientific graph's zoom panning.
void SetupScrollBars(BaseGrph& g);
// The visible axes; FALSE when a zoom showed nothing and has been cancelled.
BOOL BuildVisibleAxes(BaseGrph& g);
// m_aActiveAxisProportions, one share per visible axis.
void ApplyAxisProportions(BaseGrph& g);

// The always-shown subsets: the RandomSubsetsToGraph list in use.
NCUIntArray& AlwaysShownSubsets(BaseGrph& g);
// The scroll bar of the subsets and of the points; they swap in the horizontal-bar layout.
int SubsetBar(const BaseGrph& g);
int PointBar(const BaseGrph& g);

} // namespace reinit

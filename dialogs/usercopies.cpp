/*
 * Copies a chart's active values over their user counterparts, using tables of member pointers
 * that say which field goes to which. OvKeepUserCopiesInStep takes the settings common to both
 * kinds first, then the pie or graph tables by object type. Settings are copied on every call,
 * while the lists and the slice mode move only when uKeep asks.
 */
#include "dialogs/usercopies.h"
#include "charts/piechart.h"
#include "engine/basegrph.h"
#include "framework/rbaseent_settings.h"

namespace {

// Holds pointers to members rather than values, so one constant table serves every chart object.
template <class T, class C>
struct Pair {
    T C::*pUser;
    T C::*pActive;
};

const Pair<int, RBaseEnt> kCommonExtras[] = {
    {&RBaseEnt::m_nUserReservedSetting, &RBaseEnt::m_nActiveReservedSetting},
    {&RBaseEnt::m_bUserShowAnnotations, &RBaseEnt::m_bActiveShowAnnotations},
};

const Pair<int, BaseGrph> kGraphSettings[] = {
    {&BaseGrph::m_nUserGridLines, &BaseGrph::m_nActiveGridLines},
    {&BaseGrph::m_bUserGridInFront, &BaseGrph::m_bActiveGridInFront},
    {&BaseGrph::m_nUserGraphOrTable, &BaseGrph::m_nActiveGraphOrTable},
    {&BaseGrph::m_nUserSubsetsToTable, &BaseGrph::m_nActiveSubsetsToTable},
    {&BaseGrph::m_bUserComparisonsAsNormal, &BaseGrph::m_bActiveComparisonsAsNormal},
    {&BaseGrph::m_bUserMarkDataPoints, &BaseGrph::m_bActiveMarkDataPoints},
    {&BaseGrph::m_bUserRandomPoints, &BaseGrph::m_bActiveRandomPoints},
    {&BaseGrph::m_nUserPointsToView, &BaseGrph::m_nActivePointsToView},
    {&BaseGrph::m_nUserPointLabelOrientation, &BaseGrph::m_nActivePointLabelOrientation},
};

const Pair<int[OV_MAXAXES], BaseGrph> kGraphMethods[] = {
    {&BaseGrph::m_nUserPlottingMethod, &BaseGrph::m_nActivePlottingMethod},
    {&BaseGrph::m_nUserComparisonMethod, &BaseGrph::m_nActiveComparisonMethod},
};

const Pair<int, PieChart> kPieSettings[] = {
    {&PieChart::m_nUserSliceLabelType, &PieChart::m_nActiveSliceLabelType},
    {&PieChart::m_nUserGroupPercentages, &PieChart::m_nActiveGroupPercentages},
};

template <class T, class C, size_t N>
void CopyPairs(C& target, const Pair<T, C> (&pairs)[N])
{
    for (const auto& pair : pairs)
        target.*pair.pUser = target.*pair.pActive;
}

// Built-in arrays cannot be assigned whole, so all OV_MAXAXES elements are copied one by one,
// whether or not an axis is in use.
template <class C, size_t N>
void CopyArrays(C& target, const Pair<int[OV_MAXAXES], C> (&pairs)[N])
{
    for (const auto& pair : pairs)
        for (int i = 0; i < OV_MAXAXES; ++i)
            (target.*pair.pUser)[i] = (target.*pair.pActive)[i];
}

void KeepGraph(BaseGrph& g, UINT uKeep)
{
    CopyPairs(g, kGraphSettings);
    CopyArrays(g, kGraphMethods);
    // With user settings already on, a copy would overwrite the user lists with the host's, so
    // callers must run this before they set the flag.
    if (g.m_bUseUserSettings)
        return;
    if (uKeep & OV_KEEP_SUBSET_LIST)
        g.m_aUserRandomSubsetsToGraph.Copy(g.m_aRandomSubsetsToGraph);
    if (uKeep & OV_KEEP_POINT_LIST)
        g.m_aUserRandomPointsToGraph.Copy(g.m_aRandomPointsToGraph);
}

void KeepPie(PieChart& pie, UINT uKeep)
{
    CopyPairs(pie, kPieSettings);
    // Does not depend on m_bUseUserSettings; a uKeep of 3 (both lists) leaves bit 4 clear and the
    // slice mode untouched.
    if (uKeep & OV_KEEP_SLICE_MODE)
        pie.m_nUserSliceMode = pie.m_nActiveSliceMode;
}

} // namespace

// Every kind but the pie is cast to BaseGrph unchecked, so the chart must be one of the two.
void OvKeepUserCopiesInStep(RBaseEnt& chart, UINT uKeep)
{
    chart.CopyCommandSettingsToUser();
    CopyPairs(chart, kCommonExtras);
    if (chart.m_nObjectType == OV_KIND_PIECHART)
        KeepPie(static_cast<PieChart&>(chart), uKeep);
    else
        KeepGraph(static_cast<BaseGrph&>(chart), uKeep);
}

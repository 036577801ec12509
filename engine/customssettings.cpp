// The graph settings in effect: the host values or the user copies, with the
// clamps of the host's own values, the checked RandomSubsetsToGraph and
// RandomPointsToGraph lists and the subset, table and point lists in effect.
#include "engine/reinitsteps.h"
#include "engine/plotmethods.h"
#include "framework/diagnostics.h"

namespace {

// Names one setting by its host value, user copy and value in effect, so that shared helpers and
// loops can serve many settings. The flag settings fit the same struct because BOOL is an int.
struct IntSetting {
    int BaseGrph::*pHost;
    int BaseGrph::*pUser;
    int BaseGrph::*pActive;
};

// Each pointer names a whole per-axis array, so it has to be dereferenced before it is indexed, as
// in (g.*s.pActive)[i].
struct PerAxisSetting {
    int (BaseGrph::*pHost)[OV_MAXAXES];
    int (BaseGrph::*pUser)[OV_MAXAXES];
    int (BaseGrph::*pActive)[OV_MAXAXES];
};

const IntSetting kScrollingSubsets = {&BaseGrph::m_nScrollingSubsets, &BaseGrph::m_nUserScrollingSubsets,
                                      &BaseGrph::m_nActiveScrollingSubsets};
const IntSetting kSubsetsToTable = {&BaseGrph::m_nSubsetsToTable, &BaseGrph::m_nUserSubsetsToTable,
                                    &BaseGrph::m_nActiveSubsetsToTable};
const IntSetting kGraphOrTable = {&BaseGrph::m_nGraphOrTable, &BaseGrph::m_nUserGraphOrTable,
                                  &BaseGrph::m_nActiveGraphOrTable};
const IntSetting kPointsToView = {&BaseGrph::m_nPointsToView, &BaseGrph::m_nUserPointsToView,
                                  &BaseGrph::m_nActivePointsToView};
const IntSetting kRandomPoints = {&BaseGrph::m_bRandomPoints, &BaseGrph::m_bUserRandomPoints,
                                  &BaseGrph::m_bActiveRandomPoints};

// Copied into effect unchanged.
const IntSetting kPlainSettings[] = {
    kSubsetsToTable,
    kGraphOrTable,
    kScrollingSubsets,
    kPointsToView,
    {&BaseGrph::m_nPointLabelOrientation, &BaseGrph::m_nUserPointLabelOrientation,
     &BaseGrph::m_nActivePointLabelOrientation},
    {&BaseGrph::m_nGridLines, &BaseGrph::m_nUserGridLines, &BaseGrph::m_nActiveGridLines},
    {&BaseGrph::m_bComparisonsAsNormal, &BaseGrph::m_bUserComparisonsAsNormal,
     &BaseGrph::m_bActiveComparisonsAsNormal},
    kRandomPoints,
    {&BaseGrph::m_bIncludeDataLabels, &BaseGrph::m_bUserIncludeDataLabels, &BaseGrph::m_bActiveIncludeDataLabels},
    {&BaseGrph::m_bGridInFront, &BaseGrph::m_bUserGridInFront, &BaseGrph::m_bActiveGridInFront},
};

const PerAxisSetting kPlottingMethods = {&BaseGrph::m_nPlottingMethod, &BaseGrph::m_nUserPlottingMethod,
                                         &BaseGrph::m_nActivePlottingMethod};
const PerAxisSetting kPerAxisSettings[] = {
    kPlottingMethods,
    {&BaseGrph::m_nComparisonMethod, &BaseGrph::m_nUserComparisonMethod, &BaseGrph::m_nActiveComparisonMethod},
};

// The set the settings in effect come from.
class ChosenSet {
public:
    // Host or user is decided once, here; the values themselves are read from the graph at each
    // access.
    explicit ChosenSet(BaseGrph& g) : m_g(g), m_bUser(g.m_bUseUserSettings != FALSE) {}

    // Yields a reference into the graph, so a read after the clamps sees the clamped value.
    int& operator[](const IntSetting& s) const { return m_g.*(m_bUser ? s.pUser : s.pHost); }
    int (&operator[](const PerAxisSetting& s) const)[OV_MAXAXES] { return m_g.*(m_bUser ? s.pUser : s.pHost); }
    NCUIntArray& RandomSubsets() const
    {
        return m_bUser ? m_g.m_aUserRandomSubsetsToGraph : m_g.m_aRandomSubsetsToGraph;
    }
    NCUIntArray& RandomPoints() const
    {
        return m_bUser ? m_g.m_aUserRandomPointsToGraph : m_g.m_aRandomPointsToGraph;
    }

private:
    BaseGrph& m_g;
    bool m_bUser;
};

// Removes every entry not below nLimit, one diagnostic each.
void RemoveInvalidEntries(NCUIntArray& aList, int nLimit, DWORD nDiagnostic)
{
    // Walks backwards so that a removal does not shift an unchecked entry past the index. With
    // limit 5, {2, 7, 9, 4} loses 9, then 7, and ends as {2, 4}.
    for (int i = aList.GetSize() - 1; i >= 0; --i) {
        // The widening keeps the comparison signed and wide: a huge unsigned entry stays huge
        // instead of becoming negative, and a limit of 0 removes everything.
        if ((long long)aList.GetAt(i) >= nLimit) {
            aList.RemoveAt(i);
            DebugOutput(nDiagnostic);
        }
    }
}

// Each of the host value and the user copy of a setting.
template <class F>
void ForBoth(BaseGrph& g, const IntSetting& s, F f)
{
    // Both copies are adjusted whichever is in effect, so a later switch between the sets finds
    // valid values.
    f(g.*s.pHost);
    f(g.*s.pUser);
}

// Points the graph at its own arrays without copying them. Subset paging wins over a random subset
// list, and all subsets show when neither applies.
void ChooseLists(BaseGrph& g, const ChosenSet& set)
{
    NCUIntArray& aRandomSubsets = set.RandomSubsets();
    NCUIntArray& aRandomPoints = set.RandomPoints();
    if (set[kScrollingSubsets] > 0)
        g.m_paSubsetsToGraph = &g.m_aScrollSubsets;
    else if (!aRandomSubsets.IsEmpty())
        g.m_paSubsetsToGraph = &aRandomSubsets;
    else
        g.m_paSubsetsToGraph = &g.m_aAllSubsets;

    // The table follows the graph's subset list for setting 0 and for a histogram on the first
    // axis.
    if (set[kSubsetsToTable] == 0 || set[kPlottingMethods][0] == OVPLOT_HISTOGRAM)
        g.m_paTableSubsets = g.m_paSubsetsToGraph;
    else
        g.m_paTableSubsets = &g.m_aAllSubsets;

    // Random points override paging. Otherwise a view of 0 or of all points takes the full list,
    // while 12 of 100 points takes the scroll list.
    if (!set[kRandomPoints]) {
        const int nView = set[kPointsToView];
        g.m_paPointsToGraph = (nView == 0 || nView == g.m_nPoints) ? &g.m_aAllPoints : &g.m_aScrollPoints;
    } else {
        g.m_paPointsToGraph = aRandomPoints.IsEmpty() ? &g.m_aAllPoints : &aRandomPoints;
    }
}

} // namespace

namespace reinit {

// Has to run before the settings are copied into effect. When X values are not point numbers, the
// host view is first set to the point count; the user copy is only clamped.
void ClampPointsToView(BaseGrph& g)
{
    if (!g.m_bPointNumberX)
        g.m_nPointsToView = g.m_nPoints;
    // Fewer than two points to a page is no paging: all points show.
    ForBoth(g, kPointsToView, [&](int& n) {
        // The upper clamp comes first, so its result still meets the test for fewer than two: with
        // one point, 80 becomes 1 and then 0.
        if (n > g.m_nPoints)
            n = g.m_nPoints;
        if (n < 2)
            n = 0;
    });
}

// Two or more axes switch subset paging off in both copies.
void ClampSubsetsPerPage(BaseGrph& g)
{
    if (AxisCount(g) >= 2) {
        ForBoth(g, kScrollingSubsets, [](int& n) { n = 0; });
        return;
    }
    // A high-low plot pairs its subsets, so it never pages through them.
    if (g.m_nHighLowStyle[0] == 0)
        return;
    // Each copy is tested against its own plotting method, so a high-low user method leaves the
    // host's page size alone.
    if (g.m_nUserPlottingMethod[0] == OVPLOT_HIGHLOW)
        g.m_nUserScrollingSubsets = 0;
    if (g.m_nPlottingMethod[0] == OVPLOT_HIGHLOW)
        g.m_nScrollingSubsets = 0;
}

// Changes the stored host and user methods themselves, ahead of ApplyChosenSettings, which then
// copies the line method into effect.
void RemoveStackedMethods(BaseGrph& g)
{
    if (!g.m_bPointNumberX || !g.m_bNoStacking)
        return;
    for (int i = 0; i < AxisCount(g); ++i)
        for (int* pMethod : {&g.m_nPlottingMethod[i], &g.m_nUserPlottingMethod[i]})
            if (IsStackedMethod(*pMethod))
                *pMethod = OVPLOT_LINE;
}

void ApplyChosenSettings(BaseGrph& g)
{
    const ChosenSet set(g);
    // The lists are cleaned before ChooseLists tests them for emptiness: with 5 subsets, a random
    // list of just {9} becomes empty and all subsets show.
    RemoveInvalidEntries(set.RandomSubsets(), g.m_nSubsets, OVDBG_RANDOMSUBSETINDEX);
    if (!set.RandomPoints().IsEmpty() && set[kRandomPoints])
        RemoveInvalidEntries(set.RandomPoints(), g.m_nPoints, OVDBG_RANDOMPOINTINDEX);
    ChooseLists(g, set);

    // These are starting values; SetupScrolling later replaces an active view of 0 with the point
    // count and may lower the active page size.
    for (const IntSetting& s : kPlainSettings)
        g.*s.pActive = set[s];
    for (const PerAxisSetting& s : kPerAxisSettings)
        for (int i = 0; i < OV_MAXAXES; ++i)
            (g.*s.pActive)[i] = set[s][i];

    // The data table exists only while the X values are point numbers.
    if (!g.m_bPointNumberX)
        g.m_nGraphOrTable = g.m_nUserGraphOrTable = g.m_nActiveGraphOrTable = 0;
}

// The random subset list doubles as the list of subsets that every scroll page shows. The
// reference outlives the temporary ChosenSet because it refers to an array of the graph.
NCUIntArray& AlwaysShownSubsets(BaseGrph& g)
{
    return ChosenSet(g).RandomSubsets();
}

} // namespace reinit

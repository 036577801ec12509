// BaseGrph::ReinitializeCustoms: the graph kinds' settings in effect, their
// shown subsets and points, scrolling, visible axes and axis shares, then
// OVN_CUSTOMSAPPLIED.
#include "engine/reinitsteps.h"
#include "classlib/exceptions.h"

namespace {

// A scientific graph's date axis needs X values that are dates (day 1 onward).
void CheckDateAxis(BaseGrph& g)
{
    if (g.m_nObjectType == OV_KIND_SGRAPH && g.m_nDateXAxis != 0 && g.m_dAutoMinX < 1.0)
        g.m_nDateXAxis = 0;
}

// One pass of the settings in effect; FALSE when a zoom showed nothing, was
// cancelled, and the pass has to run again without it.
BOOL ApplySettingsPass(BaseGrph& g)
{
    reinit::ClampPointsToView(g);
    reinit::ClampSubsetsPerPage(g);
    reinit::RemoveStackedMethods(g);
    reinit::ApplyChosenSettings(g);
    reinit::SetupScrolling(g);
    reinit::SetupScrollBars(g);
    if (g.m_bSubsetScrolling)
        g.BuildVisibleSubsetList();
    return reinit::BuildVisibleAxes(g);
}

void ApplySettings(BaseGrph& g)
{
    g.RBaseEnt::ReinitializeCustoms();
    // The second pass runs unzoomed, so it always completes.
    if (!ApplySettingsPass(g))
        ApplySettingsPass(g);
    reinit::ApplyAxisProportions(g);
}

} // namespace

BOOL BaseGrph::ReinitializeCustoms()
{
    CheckDateAxis(*this);
    if (reinit::AxisCount(*this) >= 2)
        reinit::ApplyMultiAxisResets(*this);
    if (!m_bSubsetMajor)
        m_aAutoStatSubsets.RemoveAll();

    // Cleared on every path, so that nothing waits for a run that has ended.
    m_bReinitializing = TRUE;
    BOOL bApplied = TRUE;
    try {
        ApplySettings(*this);
    } catch (const CException&) {
        bApplied = FALSE;
    }
    m_bReinitializing = FALSE;
    if (!bApplied) {
        m_bDataValid = FALSE;
        return FALSE;
    }
    NotifyCustomsApplied();
    return TRUE;
}

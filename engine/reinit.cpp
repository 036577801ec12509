// BaseGrph::Reinitialize: brings the host's settings into a consistent state,
// divides the subsets among the axes, adds the statistics subsets, runs the
// common re-initialisation and the automatic scaling, then the settings in effect.
#include "engine/reinitsteps.h"
#include "classlib/exceptions.h"

namespace {

// The counts the common re-initialisation forces, forced first, so that the
// division among the axes sees the subsets that will exist.
void ForceDataDimensions(BaseGrph& g)
{
    if (g.m_nPoints < 1)
        g.m_nPoints = 1;
    if (g.m_nSubsets < 1)
        g.m_nSubsets = 1;
}

// Steps under the class library's exception handler; FALSE when the data are unusable.
BOOL PrepareData(BaseGrph& g)
{
    reinit::CheckSubsetsPerAxis(g);
    // Statistics subsets exist only for one axis and the subset-after-subset
    // layout; the codes go before they could be built.
    if (reinit::AxisCount(g) >= 2 || !g.m_bSubsetMajor)
        g.m_aAutoStatSubsets.RemoveAll();
    if (!g.m_aAutoStatSubsets.IsEmpty())
        g.BuildAutoStatSubsets();
    reinit::FillAxisSubsetLists(g);
    if (reinit::AxisCount(g) >= 2)
        reinit::ApplyMultiAxisResets(g);
    reinit::MarkComparisonSubsets(g);
    reinit::MarkTopXSubsets(g);
    g.RBaseEnt::Reinitialize();
    if (g.m_aXData.IsEmpty() && g.m_aXDataD.IsEmpty())
        g.m_bPointNumberX = TRUE;
    if (g.m_bPointNumberX)
        reinit::FindConstantComparisonSubsets(g);
    return g.AutoScale();
}

} // namespace

BOOL BaseGrph::Reinitialize()
{
    ForceDataDimensions(*this);
    reinit::ClampHostSettings(*this);
    BOOL bUsable = FALSE;
    try {
        bUsable = PrepareData(*this);
    } catch (const CException&) {
        bUsable = FALSE;
    }
    if (!bUsable) {
        // Nothing is being applied any more: sizing goes on, and shows no graph.
        m_bDataValid = FALSE;
        m_bReinitializing = FALSE;
        return FALSE;
    }
    return ReinitializeCustoms();
}

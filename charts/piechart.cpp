// PieChart's run-time class, construction and re-initialisation.
#include "charts/piechart.h"
#include "framework/diagnostics.h"

IMPLEMENT_SERIAL(PieChart, RBaseEnt, 1)

// The slices in effect start on all points, so nothing reads a null list
// before the first settings in effect point them anew.
PieChart::PieChart()
{
    m_nObjectType = OV_KIND_PIECHART;
    m_bSubsetScrolling = FALSE;
    m_nSubsetScrollPos = 1;
    m_paActiveSlices = &m_aAllPoints;
}

BOOL PieChart::Reinitialize()
{
    DestroyPopupMenu();
    if (!RBaseEnt::Reinitialize())
        return FALSE;
    ReinitializeCustoms();   // every kind's re-initialisation ends with the settings in effect
    BuildPopupMenu();
    return TRUE;
}

BOOL PieChart::ReinitializeCustoms()
{
    m_bReinitializing = TRUE;
    RBaseEnt::ReinitializeCustoms();
    m_bReinitializing = FALSE;
    NotifyCustomsApplied();
    return TRUE;
}

// A pending re-initialisation is performed with or without automatic refresh.
BOOL PieChart::ResetImage(int nAction, int nWidth, int nHeight)
{
    ForcePendingReinitialize(OVDBG_FORCINGPIECHART, TRUE);
    return RenderFrameImage(nAction, nWidth, nHeight);
}

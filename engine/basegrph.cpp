// BaseGrph's run-time class, message map and construction.
#include "engine/basegrph.h"

IMPLEMENT_SERIAL(BaseGrph, RBaseEnt, 1)

BEGIN_MESSAGE_MAP(BaseGrph, RBaseEnt)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CAPTURECHANGED()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

// The members take the defaults written beside them; the lists in use start on
// the lists of all subsets and points, so nothing reads a null list before the
// first re-initialisation points them anew.
BaseGrph::BaseGrph()
{
    m_paSubsetsToGraph = &m_aAllSubsets;
    m_paPointsToGraph = &m_aAllPoints;
    m_paTableSubsets = &m_aAllSubsets;

    m_nMinZoomWidth = 20;
    m_nMinZoomHeight = 20;
    m_nSubsetScrollPos = 1;
}

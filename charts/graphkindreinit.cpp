// The graph kinds' re-initialisation: each data array in use holds exactly
// subsets x points values before BaseGrph reads them.
#include "charts/graphkindreinit.h"
#include "classlib/exceptions.h"
#include <climits>

namespace {

// Subsets x points, 0 when either count is not positive; CMemoryException when
// the product cannot be addressed.
int DataCount(const BaseGrph& g)
{
    if (g.m_nSubsets < 1 || g.m_nPoints < 1)
        return 0;
    const size_t n = OvCheckedMul((size_t)g.m_nSubsets, (size_t)g.m_nPoints);
    if (n > (size_t)INT_MAX)
        AfxThrowMemoryException();
    return (int)n;
}

void SizeDataArrays(BaseGrph& g, bool bWithX)
{
    const int n = DataCount(g);
    if (g.m_bDoubleYData)
        g.m_aYDataD.SetSize(n);
    else
        g.m_aYData.SetSize(n);
    if (!bWithX)
        return;
    if (g.m_bDoubleXData)
        g.m_aXDataD.SetSize(n);
    else
        g.m_aXData.SetSize(n);
}

// The graph submenus hang in the popup menu and go with it.
void ForgetGraphSubmenus(BaseGrph& g)
{
    for (HMENU BaseGrph::*pSubmenu : {&BaseGrph::m_hPlotMethodMenu, &BaseGrph::m_hGridMenu,
                                      &BaseGrph::m_hGraphTableMenu, &BaseGrph::m_hTableWhatMenu,
                                      &BaseGrph::m_hLabelOrientMenu})
        g.*pSubmenu = NULL;
}

} // namespace

BOOL ReinitializeGraphKind(BaseGrph& graph, bool bWithX)
{
    try {
        SizeDataArrays(graph, bWithX);
    } catch (const CException&) {
        graph.m_bDataValid = FALSE;
        graph.m_bReinitializing = FALSE;
        return FALSE;
    }
    graph.DestroyPopupMenu();
    ForgetGraphSubmenus(graph);
    if (!graph.BaseGrph::Reinitialize())
        return FALSE;
    // The kinds' own menus come with their plotting; the common submenus serve meanwhile.
    graph.BuildPopupMenu();
    return TRUE;
}

// SGraph's run-time class, construction and re-initialisation.
#include "charts/sgraph.h"
#include "charts/graphkindreinit.h"
#include "charts/graphpopupmenu.h"

IMPLEMENT_SERIAL(SGraph, BaseGrph, 1)

SGraph::SGraph()
{
    m_nObjectType = OV_KIND_SGRAPH;
    m_bPointNumberX = FALSE;
}

BOOL SGraph::Reinitialize()
{
    // A failed re-initialisation returns before the popup menu is built, so the menu is made only
    // for a graph that is ready.
    if (!ReinitializeGraphKind(*this, true))
        return FALSE;
    OvBuildSGraphPopupMenu(*this);
    return TRUE;
}

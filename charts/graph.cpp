// Graph's run-time class, construction and re-initialisation.
#include "charts/graph.h"
#include "charts/graphkindreinit.h"
#include "charts/graphpopupmenu.h"

IMPLEMENT_SERIAL(Graph, BaseGrph, 1)

Graph::Graph()
{
    m_nObjectType = OV_KIND_GRAPH;
    m_bPointNumberX = TRUE;
}

BOOL Graph::Reinitialize()
{
    if (!ReinitializeGraphKind(*this, false))
        return FALSE;
    // Reached only once the shared re-initialisation has succeeded; after a failure the menu is
    // not rebuilt and the caller gets FALSE.
    OvBuildGraphPopupMenu(*this);
    return TRUE;
}

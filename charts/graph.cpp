// Graph's run-time class, construction and re-initialisation.
#include "charts/graph.h"
#include "charts/graphkindreinit.h"

IMPLEMENT_SERIAL(Graph, BaseGrph, 1)

Graph::Graph()
{
    m_nObjectType = OV_KIND_GRAPH;
    m_bPointNumberX = TRUE;
}

BOOL Graph::Reinitialize()
{
    return ReinitializeGraphKind(*this, false);
}

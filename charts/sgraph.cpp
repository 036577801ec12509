// SGraph's run-time class, construction and re-initialisation.
#include "charts/sgraph.h"
#include "framework/diagnostics.h"
#include "charts/graphkindreinit.h"

IMPLEMENT_SERIAL(SGraph, BaseGrph, 1)

SGraph::SGraph()
{
    m_nObjectType = OV_KIND_SGRAPH;
    m_bPointNumberX = FALSE;
}

BOOL SGraph::Reinitialize()
{
    return ReinitializeGraphKind(*this, true);
}

BOOL SGraph::ResetImage(int nAction, int nWidth, int nHeight)
{
    ForcePendingReinitialize(OVDBG_FORCINGSGRAPH, FALSE);
    return RenderFrameImage(nAction, nWidth, nHeight);
}

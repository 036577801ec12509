// Destruction of a graph object: the one heap block it holds by pointer; every
// other member releases itself.
#include "engine/basegrph.h"

BaseGrph::~BaseGrph()
{
    FreePointTotals();
}

void BaseGrph::FreePointTotals()
{
    OvFree(m_pdPointTotals);
    m_pdPointTotals = nullptr;
    m_nPointTotals = 0;
}

// Working-axis selection of the per-axis members (see properties_field.h).
#include "interface/properties_field.h"

namespace propfield {

int WorkingAxisIndex(const BaseGrph& graph, int nEntries)
{
    int nAxis = graph.m_nWorkingAxis;
    return nAxis < 0 ? 0 : nAxis >= nEntries ? nEntries - 1 : nAxis;
}

} // namespace propfield

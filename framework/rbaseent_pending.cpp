// Chart operations whose work comes with the export dialog; until then each
// gives its failure result and does nothing.
#include "framework/rbaseent.h"

int RBaseEnt::LaunchExport()
{
    return 0;
}

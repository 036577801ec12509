// Chart operations whose work comes with the maximised view, the export
// dialog and printing; until then each gives its failure result and does
// nothing, after the argument checks of its path.
#include "framework/rbaseent.h"

// The maximised view that cannot be shown yet.
int RBaseEnt::RunMaximizedView()
{
    return 0;
}

int RBaseEnt::LaunchExport()
{
    return 0;
}

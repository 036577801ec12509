// Chart operations whose work comes with the maximised view; until then each
// gives its failure result and does nothing.
#include "framework/rbaseent.h"

// The maximised view that cannot be shown yet.
int RBaseEnt::RunMaximizedView()
{
    return 0;
}

// Chart operations whose work comes with the customisation sheet, the
// maximised view, the export dialog and printing; until
// then each gives its failure result and does nothing, after the argument
// checks of its path.
#include "framework/rbaseent.h"

// The sheet that cannot be shown: the result of a dialog that cannot be made.
// The sheet will run through RunModal, which keeps m_bDialogActive set while
// it is open and gives the focus back after.
int RBaseEnt::RunCustomizationSheet(CWnd*)
{
    return -1;
}

// The maximised view that cannot be shown yet.
int RBaseEnt::RunMaximizedView()
{
    return 0;
}

int RBaseEnt::LaunchExport()
{
    return 0;
}

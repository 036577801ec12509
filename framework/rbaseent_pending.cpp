// Chart operations whose work comes with the popup menu, the customisation
// sheet, persistence and the output paths; until then each gives its
// failure result and does nothing.
#include "framework/rbaseent.h"

int RBaseEnt::LaunchPopupMenu(CPoint)
{
    return 0;
}

int RBaseEnt::LaunchCustomize()
{
    return -1;
}

int RBaseEnt::LaunchColorDialog()
{
    return LaunchCustomize();
}

int RBaseEnt::LaunchFontDialog()
{
    return LaunchCustomize();
}

int RBaseEnt::LaunchMaximize()
{
    return 0;
}

int RBaseEnt::LaunchExport()
{
    return 0;
}

int RBaseEnt::LaunchPrintDialog(int, int, BOOL)
{
    return 0;
}

int RBaseEnt::CopyBitmapToClipboard(int, int)
{
    return 0;
}

int RBaseEnt::CopyBitmapToFile(int, int, LPCSTR)
{
    return 0;
}

int RBaseEnt::CopyOleToClipboard(int, int)
{
    return 0;
}

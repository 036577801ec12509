// Chart operations whose work comes with the popup menu, the customisation
// sheet, persistence and the output paths; until then each gives its
// failure result and does nothing, after the argument checks of its path.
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

int RBaseEnt::LaunchPrintDialog(int nWidth, int nHeight, BOOL bNoSize)
{
    if (m_bAllowExporting && !bNoSize)
        CheckExportSize(nWidth, nHeight);
    return 0;
}

int RBaseEnt::CopyMetaToClipboard(int nWidth, int nHeight)
{
    CheckExportSize(nWidth, nHeight);
    return 0;
}

int RBaseEnt::CopyMetaToFile(int nWidth, int nHeight, LPCSTR lpszFileName)
{
    if (CheckExportSize(nWidth, nHeight))
        CheckFileName(lpszFileName);
    return 0;
}

int RBaseEnt::CopyBitmapToClipboard(int nWidth, int nHeight)
{
    CheckBitmapSize(nWidth, nHeight);
    return 0;
}

int RBaseEnt::CopyBitmapToFile(int nWidth, int nHeight, LPCSTR lpszFileName)
{
    if (CheckBitmapSize(nWidth, nHeight))
        CheckFileName(lpszFileName);
    return 0;
}

int RBaseEnt::CopyOleToClipboard(int nWidth, int nHeight)
{
    CheckExportSize(nWidth, nHeight);
    return 0;
}

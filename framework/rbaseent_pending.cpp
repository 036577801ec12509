// Chart operations whose work comes with the maximised view and the output
// paths other than the metafile ones; until then each gives its failure
// result and does nothing, after the argument checks of its path.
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

int RBaseEnt::LaunchPrintDialog(int nWidth, int nHeight, BOOL bNoSize)
{
    if (m_bAllowExporting && !bNoSize)
        CheckExportSize(nWidth, nHeight);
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

// The size checks every output makes before it renders anything.
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"

namespace {

const float kLowestAspect = 0.333f;
const float kHighestAspect = 10.0f;
const int kSmallestBitmap = 32;
const int kLargestBitmap = 2000;

// The height must not be zero; both callers rule that out first. For height 300, widths 100
// (0.3333) to 3000 (10.0) pass.
bool AspectAllowed(int nWidth, int nHeight)
{
    const float fRatio = (float)nWidth / (float)nHeight;
    return fRatio >= kLowestAspect && fRatio <= kHighestAspect;
}

bool BitmapSideAllowed(int n)
{
    return n >= kSmallestBitmap && n <= kLargestBitmap;
}

} // namespace

BOOL RBaseEnt::CheckExportSize(int nWidth, int nHeight)
{
    if (nWidth == 0 || nHeight == 0) {
        DebugOutput(OVDBG_EXPORTDIMENSION);
        return FALSE;
    }
    if (!AspectAllowed(nWidth, nHeight)) {
        DebugOutput(OVDBG_EXPORTASPECT);
        return FALSE;
    }
    return TRUE;
}

// The side range, 32 to 2000 inclusive, is tested first and so keeps zero out of the division.
// 2000 x 200 passes with a ratio of exactly 10; 2000 x 199 fails.
BOOL RBaseEnt::CheckBitmapSize(int nWidth, int nHeight)
{
    if (!BitmapSideAllowed(nWidth) || !BitmapSideAllowed(nHeight)) {
        DebugOutput(OVDBG_BITMAPDIMENSIONS);
        return FALSE;
    }
    if (!AspectAllowed(nWidth, nHeight)) {
        DebugOutput(OVDBG_EXPORTASPECT);
        return FALSE;
    }
    return TRUE;
}

// Only a null pointer is refused; an empty name passes.
BOOL RBaseEnt::CheckFileName(LPCSTR lpszFileName)
{
    if (!lpszFileName) {
        DebugOutput(OVDBG_NULLFILENAME);
        return FALSE;
    }
    return TRUE;
}

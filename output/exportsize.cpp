/*
 * Vets an export's size; zero sides are caught first because the ratio divides by the height.
 */
#include "output/exportsize.h"
#include "framework/diagnostics.h"

namespace {

const float kMinAspect = 0.333f;
const float kMaxAspect = 10.0f;

} // namespace

BOOL OvCheckExportAspect(int nWidth, int nHeight)
{
    // 100 x 300 gives 0.3333 and passes; 100 x 301 gives 0.3322 and is refused.
    const float fRatio = (float)nWidth / (float)nHeight;
    if (fRatio < kMinAspect || fRatio > kMaxAspect) {
        DebugOutput(OVDBG_EXPORTASPECT);
        return FALSE;
    }
    return TRUE;
}

BOOL OvCheckExportSize(int nWidth, int nHeight)
{
    if (nWidth == 0 || nHeight == 0) {
        DebugOutput(OVDBG_EXPORTDIMENSION);
        return FALSE;
    }
    return OvCheckExportAspect(nWidth, nHeight);
}

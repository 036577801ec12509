// The size checks of the outputs: a zero side (50005) and a width-to-height
// ratio outside 0.333 .. 10 (50006), each with its diagnostic.
#pragma once
#include <windows.h>

// FALSE, after the diagnostic, when either side is zero or the ratio is refused.
BOOL OvCheckExportSize(int nWidth, int nHeight);
// FALSE, after the diagnostic, when the ratio is refused; the sides are not zero.
BOOL OvCheckExportAspect(int nWidth, int nHeight);

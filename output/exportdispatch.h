// What the export dialog hands to the outputs: the end user's choice, its
// size converted into the unit the chosen output takes, and the call of
// that output.
#pragma once
#include <windows.h>

class RBaseEnt;

struct COvExportChoice {
    int nFormat;        // OVEXPORT_ value
    int nDestination;   // OVDEST_ value
    int nUnit;          // OVUNIT_ value
    float fWidth, fHeight;
    LPCSTR lpszFileName;
};

// The size as the output takes it: pixels for a bitmap without a unit,
// else hundredths of a millimetre (plain numbers are scaled up by tens to
// at least 1000 each).
SIZE OvExportOutputSize(int nFormat, int nUnit, float fWidth, float fHeight);

// Calls the output of the format and destination; the output reports its
// own failures, so its result is not looked at.
void OvDispatchExport(RBaseEnt& chart, const COvExportChoice& choice);

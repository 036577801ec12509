// Host-driven printing: one page of a chart on the host's printer device
// context, or on the system's default printer when the host gives none,
// without a dialog. The chart is reached through the library's exports.
#pragma once
#include <windows.h>

class RBaseEnt;

// hObject is the chart's registered handle. Width and height in hundredths
// of a millimetre (both 0: a whole page); the orientation applies to the
// default printer only. 1 when the page was printed, else 0.
int OvPrintGraph(RBaseEnt& chart, HWND hObject, HDC hHostDC, int nWidth, int nHeight, int nOrientation);

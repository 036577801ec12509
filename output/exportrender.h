// The export rendering every output starts with: the chart drawn once more
// at the output's size into the export image, and the screen image rebuilt
// in full at once, since the export leaves its layers empty.
// Folder output/: the metafile, bitmap, embedded-object and text outputs and printing, each
// starting from the export rendering here; built on framework/, classlib/ and dialogs/.
#pragma once
#include <windows.h>

class RBaseEnt;

void OvRenderForExport(RBaseEnt& chart, int nWidth, int nHeight);
// The export image, handed over: the chart forgets it; null when there is none.
HMETAFILE OvTakeExportImage(RBaseEnt& chart);

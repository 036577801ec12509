// The four chart kinds: kind code, window class and the object's construction.
#pragma once
#include <windows.h>

class RBaseEnt;

struct ChartKind {
    short nKind;
    LPCSTR lpszClassName;
    RBaseEnt* (*pfnNew)();   // raises CMemoryException when it cannot be made
};

// The kind of a code, or null when the code names no kind.
const ChartKind* FindChartKind(DWORD nKind);

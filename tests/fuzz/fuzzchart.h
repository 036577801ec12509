// Charts as the harness handles them: made windowed or windowless, their
// stored state as bytes (the oracles compare it), blocks handed over in
// movable global memory, and the resource figures of the process.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "fuzzcore.h"

namespace fuzz {

using Bytes = std::vector<BYTE>;

extern const DWORD kKinds[4];
const char* KindName(DWORD nKind);

// The parent window that windowed charts live in; made once.
HWND ParentWindow();

// A chart of the kind, windowed when bWindowed; null when creation failed.
HWND MakeChart(DWORD nKind, bool bWindowed, Rng& rng);
void DestroyChart(HWND hChart);

// The chart's state block; empty when the chart refuses to store it.
Bytes StoreState(HWND hChart, bool bPartial = false);
// Loads the bytes as a block of the form; the library's result.
BOOL LoadState(HWND hChart, const Bytes& bytes, bool bPartial);

// Whether drawing the chart is work a call does within its bound. A host may
// ask for millions of points (a damaged block may too) and the library then
// draws them all, in linear but long time: such charts are stored and loaded
// but not drawn.
bool DrawableInTime(HWND hChart);

// Dispatches what is waiting in the queue (paints, invalidations, timers).
void Pump();

// What the process holds now.
struct Figures {
    long nGdi = -1;           // the class library's live GDI objects (-1: not known)
    long nWindows = 0;        // windows of this thread and their children
    long long nHeap = 0;      // bytes in busy heap blocks
};
Figures Measure();

// Where two blocks first differ, with the bytes around it.
std::string Difference(const Bytes& expected, const Bytes& actual);

// Oracle: the stored state after a call that must not change it.
void ExpectUnchanged(HWND hChart, const Bytes& before, const char* pszWhat);

} // namespace fuzz

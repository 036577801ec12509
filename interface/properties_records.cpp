// The kind-specific record exports: kept for hosts that call them, they use
// neither argument and always succeed.
#include <windows.h>
#include "ovgraphs.h"

extern "C" LONG WINAPI OVsetgraph(HWND, void*) { return 1; }
extern "C" LONG WINAPI OVgetgraph(HWND, void*) { return 1; }
extern "C" LONG WINAPI OVsetsgraph(HWND, void*) { return 1; }
extern "C" LONG WINAPI OVgetsgraph(HWND, void*) { return 1; }
extern "C" LONG WINAPI OVsetpiechart(HWND, void*) { return 1; }
extern "C" LONG WINAPI OVgetpiechart(HWND, void*) { return 1; }

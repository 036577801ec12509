// Classes: none (the OvCtl3d functions).
// The 3-D control library, loaded at run time: current systems no longer ship
// it, and a module that imported it would not load at all without it.
#pragma once
#include <windows.h>

// Loads the library and registers the module with it; FALSE when the library
// or its entry points are not there, and the module goes on without it.
BOOL OvCtl3dStartup(HINSTANCE hInstance);
// Unregisters the module and releases the library; nothing without it.
void OvCtl3dShutdown(HINSTANCE hInstance);
// Whether the library is loaded (between a successful start-up and shut-down).
BOOL OvCtl3dLoaded();
// Gives a dialog and its controls the 3-D look; FALSE without the library.
BOOL OvCtl3dSubclassDialog(HWND hDlg, WORD wFlags);

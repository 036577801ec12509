// The library's help file, opened by context number from the library's own
// folder (never looked for on the current directory).
#pragma once
#include <windows.h>

// FALSE when the library's folder cannot be named or help cannot start.
BOOL OvShowHelpContext(HWND hOwner, DWORD dwContext);

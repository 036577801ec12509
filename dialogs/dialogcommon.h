// What every library dialog does alike: its place on the screen and the help
// contexts of its window and controls.
#pragma once
#include <windows.h>

// Centred horizontally, a third of the free height down; no repainting.
void OvPlaceDialogOnScreen(HWND hDlg);
// Registers the context for the dialog and each of the listed controls it has.
void OvRegisterDialogHelp(HWND hDlg, WORD wContext, const int* pnControls, int nControls);
void OvForgetDialogHelp(HWND hDlg, const int* pnControls, int nControls);

// Help contexts of a library dialog: one context for the dialog window and
// for each of the listed controls in the help-context map, registered when
// the dialog initialises and removed when it closes or is destroyed.
#pragma once
#include <windows.h>

// A dialog works without its help contexts: a map that cannot take them is
// passed over.
void OvRegisterDialogHelp(HWND hDlg, WORD wContext, const int* pnIds, size_t nIds);
void OvForgetDialogHelp(HWND hDlg, const int* pnIds, size_t nIds);

template <size_t N>
void OvRegisterDialogHelp(HWND hDlg, WORD wContext, const int (&anIds)[N])
{
    OvRegisterDialogHelp(hDlg, wContext, anIds, N);
}

template <size_t N>
void OvForgetDialogHelp(HWND hDlg, const int (&anIds)[N])
{
    OvForgetDialogHelp(hDlg, anIds, N);
}

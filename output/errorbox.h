// The "Error" message box of a file that cannot be opened or written: Retry
// and Cancel with the question-mark icon, its text from the string table.
#pragma once
#include <windows.h>

// TRUE when the user chooses Retry. hOwner may be null (a windowless chart).
BOOL OvAskRetryAfterFileError(HWND hOwner, UINT nTextId);

// The whole text of a list-box or combo-box item, however long; empty
// outside the list.
#pragma once
#include <windows.h>
#include "classlib/string.h"

CString OvListItemText(HWND hList, int nIndex);
CString OvComboItemText(HWND hCombo, int nIndex);

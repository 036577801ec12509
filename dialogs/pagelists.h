// What the Subsets, Points and Slices pages share: label lists with
// multiple selection, a scroll bar stepping a count between two stops, and
// the count read back from its edit.
#pragma once
#include <windows.h>

class NCLabelArray;
class NCUIntArray;

// The list receives labels 0 .. nCount - 1.
void OvFillLabelList(HWND hList, NCLabelArray& labels, int nCount);
// Selects every entry the list of indexes names (others are left as they are).
void OvSelectListItems(HWND hList, const NCUIntArray& indexes);
void OvClearListSelection(HWND hList);
// The indexes of the selected entries, ascending, never more than the list holds.
void OvReadListSelection(HWND hList, NCUIntArray& indexes);
int OvListSelectionCount(HWND hList);

// The position a scroll code gives a bar running from nMin to nMax: a line
// or page step of one, the thumb's position, or the current one.
int OvScrollStep(UINT nSBCode, UINT nThumb, int nCurrent, int nMin, int nMax);
// Sets the bar's position and writes it in decimal into the edit.
void OvShowCount(HWND hDlg, int nScrollID, int nEditID, int nPos);
// The decimal number of an edit (at most nine characters), held to nMin .. nMax.
int OvReadCount(HWND hDlg, int nEditID, int nMin, int nMax);

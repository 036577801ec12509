/*
 * Plain functions over window handles that carry selections and counts between a page's arrays and
 * its controls, keeping no state of their own. A list is filled from labels, its entries are
 * selected by index, and the selected indexes are read back; these match the label indexes only
 * while the list keeps the order of insertion. A count takes the other route: OvScrollStep works
 * out a position, OvShowCount puts it into bar and edit, and OvReadCount parses the edit again.
 */
#include "dialogs/pagelists.h"
#include "framework/labelarray.h"
#include "framework/valuearrays.h"
#include <cstdlib>
#include <vector>

void OvFillLabelList(HWND hList, NCLabelArray& labels, int nCount)
{
    ::SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < nCount; ++i)
        if (::SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)labels.GetLabelText(i)) < 0)
            break;   // the list is full
    ::SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
}

void OvSelectListItems(HWND hList, const NCUIntArray& indexes)
{
    const int nItems = (int)::SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < indexes.GetSize(); ++i) {
        const UINT nIndex = indexes.GetAt(i);
        // An index of 20 in a list of 15 is skipped. The test also stops 0xFFFFFFFF, which as a
        // 32-bit LPARAM would be -1 and select every entry.
        if (nIndex < (UINT)nItems)
            ::SendMessageA(hList, LB_SETSEL, TRUE, (LPARAM)nIndex);
    }
}

// For LB_SETSEL the index -1 stands for all entries of a multiple-selection list.
void OvClearListSelection(HWND hList)
{
    ::SendMessageA(hList, LB_SETSEL, FALSE, -1);
}

void OvReadListSelection(HWND hList, NCUIntArray& indexes)
{
    // Emptied before the early return, so an empty list or a failed count gives no indexes instead
    // of the old ones.
    indexes.RemoveAll();
    const int nItems = (int)::SendMessageA(hList, LB_GETCOUNT, 0, 0);
    if (nItems <= 0)
        return;
    std::vector<int> selected((size_t)nItems);
    int nSelected = (int)::SendMessageA(hList, LB_GETSELITEMS, (WPARAM)nItems, (LPARAM)selected.data());
    // Keeps the loop inside the vector; an LB_ERR of -1 needs no test, as the loop then does not
    // run.
    if (nSelected > nItems)
        nSelected = nItems;
    for (int i = 0; i < nSelected; ++i)   // the list gives them ascending
        if (selected[(size_t)i] >= 0 && selected[(size_t)i] < nItems)
            indexes.Add((UINT)selected[(size_t)i]);
}

int OvListSelectionCount(HWND hList)
{
    const int nSelected = (int)::SendMessageA(hList, LB_GETSELCOUNT, 0, 0);
    return nSelected < 0 ? 0 : nSelected;
}

int OvScrollStep(UINT nSBCode, UINT nThumb, int nCurrent, int nMin, int nMax)
{
    int nPos = nCurrent;
    switch (nSBCode) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        nPos = nCurrent - 1;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        nPos = nCurrent + 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nPos = (int)nThumb;
        break;
    // Other codes, SB_ENDSCROLL among them, keep the current position, which still passes the
    // limits below.
    default:
        break;
    }
    // Stepping right from 7 with nMax 7 gives 8 above and 7 again here.
    if (nPos < nMin)
        nPos = nMin;
    if (nPos > nMax)
        nPos = nMax;
    return nPos;
}

void OvShowCount(HWND hDlg, int nScrollID, int nEditID, int nPos)
{
    ::SetScrollPos(::GetDlgItem(hDlg, nScrollID), SB_CTL, nPos, TRUE);
    char sz[16];
    wsprintfA(sz, "%d", nPos);
    ::SetDlgItemTextA(hDlg, nEditID, sz);
}

int OvReadCount(HWND hDlg, int nEditID, int nMin, int nMax)
{
    char sz[10] = {0};
    ::GetDlgItemTextA(hDlg, nEditID, sz, sizeof sz);
    // Parsing stops at the first character that is no digit: "12a" gives 12, and an empty edit
    // gives 0, which the limits then raise or lower.
    const long n = std::strtol(sz, nullptr, 10);
    if (n < nMin)
        return nMin;
    if (n > nMax)
        return nMax;
    return (int)n;
}

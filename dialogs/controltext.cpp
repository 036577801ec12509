/*
 * Reads an item in two messages: its length first, then the text into a buffer with room for the
 * terminator.
 */
#include "dialogs/controltext.h"

namespace {

CString ItemText(HWND hControl, int nIndex, UINT nLengthMessage, UINT nTextMessage)
{
    CString s;
    const int nLength = (int)::SendMessageA(hControl, nLengthMessage, (WPARAM)nIndex, 0);
    // Catches LB_ERR and CB_ERR, both -1, as well as an empty item.
    if (nLength <= 0)
        return s;
    LPSTR p = s.GetBuffer(nLength + 1);
    const int nGot = (int)::SendMessageA(hControl, nTextMessage, (WPARAM)nIndex, (LPARAM)p);
    s.ReleaseBuffer(nGot > 0 && nGot <= nLength ? nGot : 0);
    return s;
}

} // namespace

CString OvListItemText(HWND hList, int nIndex)
{
    return ItemText(hList, nIndex, LB_GETTEXTLEN, LB_GETTEXT);
}

CString OvComboItemText(HWND hCombo, int nIndex)
{
    return ItemText(hCombo, nIndex, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

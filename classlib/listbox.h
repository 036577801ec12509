// List-box control: a thin wrapper over the control's messages, attached to
// a dialog's list box by the dialog.
#pragma once
#include "classlib/window.h"

class CListBox : public CWnd {
public:
    // The new item's index; LB_ERR, or LB_ERRSPACE when the list is out of memory.
    int AddString(LPCSTR lpszItem) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)lpszItem); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return (int)::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0); }
    int GetSelCount() const { return (int)::SendMessageA(m_hWnd, LB_GETSELCOUNT, 0, 0); }
    // At most nMaxItems indexes of selected items, ascending, into rgIndex; their number.
    int GetSelItems(int nMaxItems, LPINT rgIndex) const
    {
        if (nMaxItems <= 0 || !rgIndex)
            return 0;
        return (int)::SendMessageA(m_hWnd, LB_GETSELITEMS, (WPARAM)nMaxItems, (LPARAM)rgIndex);
    }
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return (int)SendMessage(LB_SETSEL, bSelect, nIndex); }
};

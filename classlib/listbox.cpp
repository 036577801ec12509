/*
 * Reads item text in two steps, length then copy, and turns owner-draw messages passed to
 * OnChildNotify into calls of virtual methods, whose empty defaults a derived list replaces.
 */
#include "classlib/listbox.h"
#include "classlib/string.h"

void CListBox::GetText(int nIndex, CString& rString) const
{
    const int nLength = GetTextLen(nIndex);
    if (nLength == LB_ERR || nLength < 0) {
        rString.Empty();
        return;
    }
    // One more than the length, for the terminator LB_GETTEXT writes: 5 characters need 6 bytes.
    LPSTR psz = rString.GetBuffer(nLength + 1);
    const int nGot = (int)::SendMessageA(m_hWnd, LB_GETTEXT, (WPARAM)nIndex, (LPARAM)psz);
    rString.ReleaseBuffer(nGot == LB_ERR ? 0 : nGot);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    return 0;
}

void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    // The comparison itself is the message result, telling the list the order of two items, so
    // TRUE must not replace it.
    case WM_COMPAREITEM:
        *pResult = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

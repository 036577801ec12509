// The file dialog's directory list: an owner-drawn list box that shows the
// levels of the current path as open folders, the current directory's
// subdirectories as closed folders and the parent entry as an arrow.
// Choosing an entry makes that directory current and tells the parent with
// OVM_DIRCHANGED.
#pragma once
#include "classlib/listbox.h"
#include "classlib/string.h"

class CDirListBox : public CListBox {
public:
    CDirListBox();

    // Fills the list for m_strCurDir: its subdirectories, then its path levels.
    void FillDirList();
    // Changes to the directory of the selected entry and refills the list;
    // nothing when the selection is the current directory itself.
    void ChangeDirectory();
    static void SetWorkingDir(LPCSTR lpszPath);
    // Empties and refills the list with redrawing suspended.
    void Refill();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;

    int m_nCurLevel;
    CString m_strCurDir;
    COLORREF m_crOpenFolder;
    COLORREF m_crClosedFolder;
    COLORREF m_crParentArrow;
    HWND m_hWndDirLabel;

protected:
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    // The path-level entries 0..nLast joined.
    CString JoinLevels(int nLast) const;
    void ChangeAndTell();
};

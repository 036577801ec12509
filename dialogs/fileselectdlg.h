// The library's own file dialog: a name field, the current directory's files
// filtered by a file-type list, the directory list and the drives. Save As
// asks before an existing file is overwritten; Open File wants one that
// exists. Navigating changes the process's current drive and directory.
#pragma once
#include "classlib/dialog.h"
#include "classlib/string.h"
#include "dialogs/dirlistbox.h"

class RBaseEnt;

class CFileSelectDlg : public CDialog {
public:
    // lpszFileName (the initial path) may be null; pChart may be null.
    CFileSelectDlg(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, LPCSTR lpszFilter,
                   RBaseEnt* pChart, CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    BOOL m_bOpenFileDialog;
    CString m_strFileName;
    CString m_strPath;   // after OK: the chosen full path
    CString m_strFilter;
    CString m_strDefExt;
    CDirListBox m_lbDirs;
    RBaseEnt* m_pChart;

protected:
    void OnOK() override;
    void OnFileListDblClk();
    void OnFileListSelChange();
    void OnDriveSelChange();
    void OnFileTypeSelChange();
    LRESULT OnDirChanged(WPARAM wParam, LPARAM lParam);
    void OnHelp();
    void OnSetFocusFileName();
    void OnClose();
    void OnDestroy();
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    DECLARE_MESSAGE_MAP()

    void FillFileList();

private:
    // Initialisation steps; FALSE ends the dialog with 3.
    BOOL TakeInitialPath();
    void FillDirectories();
    void FillFileTypes();
    BOOL FillDriveList();
    // Selects the drive entry of the letter, else the first entry.
    void SelectDrive(char chDrive);
    // The directory shown, ending with a backslash.
    CString CurrentDirectory() const;
    // Save As: FALSE when the name is refused; Open File: when it cannot be read.
    BOOL AcceptFile(const CString& strFullPath);
    // The field's text, at most nMaxChars characters.
    CString ReadFileName(int nMaxChars) const;

    CString m_strInitialPath;
    CString m_strInitialDefExt;
    CString m_strInitialFilter;
};

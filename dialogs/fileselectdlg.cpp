/*
 * Lets the user pick a drive, a directory and a file, for opening or for saving. Opening splits
 * the initial path into directory and name, then fills the directory list, the file types, the
 * drives and last the files. m_strPath is the directory all of this shares: the file list is built
 * from it, and a change in the directory list updates it before the files are listed again. The
 * patterns come from a wildcard in the name edit or else from the selected file type.
 */
#include "dialogs/fileselectdlg.h"
#include "dialogs/controltext.h"
#include "classlib/ctl3d.h"
#include "classlib/exceptions.h"
#include "framework/dialoghelp.h"
#include "framework/helpfile.h"
#include "framework/rbaseent.h"
#include "resources/resource.h"
#include <direct.h>
#include <vector>

namespace {

const WORD kCtl3dAllControls = 0xFFFF;
// Longest text FillFileList reads from the name edit when it looks for a wildcard.
const int kPatternChars = 39;
const COLORREF kParentArrowColor = RGB(0, 0, 255);

const int kHelpControls[] = {
    IDC_FS_FILENAME, IDC_FS_FILELIST, IDC_FS_FILETYPE, IDC_FS_DIRLIST, IDC_FS_DRIVES, IDOK, IDCANCEL, IDC_FS_HELP,
};

bool HasWildcard(const CString& s)
{
    return s.Find('*') >= 0 || s.Find('?') >= 0;
}

// An empty string becomes a single backslash; one that already ends in a backslash is returned
// unchanged.
CString WithBackslash(CString s)
{
    if (s.IsEmpty() || s[s.GetLength() - 1] != '\\')
        s += '\\';
    return s;
}

// The process's current directory, however long.
CString CurrentWorkingDir()
{
    // Asked with no buffer, the system returns the size with the terminator; a successful second
    // call returns the length without it.
    const DWORD nLength = ::GetCurrentDirectoryA(0, NULL);
    CString s;
    if (nLength == 0)
        return s;
    LPSTR p = s.GetBuffer((int)nLength + 1);
    const DWORD nGot = ::GetCurrentDirectoryA(nLength + 1, p);
    // A count above nLength means the directory grew longer between the two calls and was not
    // copied, so the result is empty.
    s.ReleaseBuffer(nGot <= nLength ? (int)nGot : 0);
    return s;
}

// The patterns of a file-type entry: between its first "(" and first ")",
// separated by ";"; "*.*" when it has no such pair.
std::vector<CString> PatternsOf(const CString& strType)
{
    std::vector<CString> patterns;
    const int nOpen = strType.Find('(');
    const int nClose = strType.Find(')');
    if (nOpen < 0 || nClose < nOpen) {
        patterns.push_back("*.*");
        return patterns;
    }
    const CString strList = strType.Mid(nOpen + 1, nClose - nOpen - 1);
    int nStart = 0;
    // Empty pieces are skipped: "Pictures (*.bmp;;*.wmf)" gives "*.bmp" and "*.wmf". After the
    // last piece nStart is one past the length, which ends the loop.
    while (nStart <= strList.GetLength()) {
        int nEnd = strList.Find(';', nStart);
        if (nEnd < 0)
            nEnd = strList.GetLength();
        const CString strPattern = strList.Mid(nStart, nEnd - nStart);
        if (!strPattern.IsEmpty())
            patterns.push_back(strPattern);
        nStart = nEnd + 1;
    }
    return patterns;
}

} // namespace

BEGIN_MESSAGE_MAP(CFileSelectDlg, CDialog)
    ON_LBN_DBLCLK(IDC_FS_FILELIST, OnFileListDblClk)
    ON_LBN_SELCHANGE(IDC_FS_FILELIST, OnFileListSelChange)
    ON_CBN_SELCHANGE(IDC_FS_DRIVES, OnDriveSelChange)
    ON_CBN_SELCHANGE(IDC_FS_FILETYPE, OnFileTypeSelChange)
    ON_MESSAGE(OVM_DIRCHANGED, OnDirChanged)
    ON_BN_CLICKED(IDC_FS_HELP, OnHelp)
    ON_EN_SETFOCUS(IDC_FS_FILENAME, OnSetFocusFileName)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

CFileSelectDlg::CFileSelectDlg(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, LPCSTR lpszFilter,
                               RBaseEnt* pChart, CWnd* pParentWnd)
    : CDialog(IDD_FILESELECT, pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_pChart(pChart),
      m_strInitialPath(lpszFileName ? lpszFileName : ""), m_strInitialDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strInitialFilter(lpszFilter ? lpszFilter : "")
{
}

// The order matters: TakeInitialPath sets the directory the lists start from, and the file types
// must be filled and selected before FillFileList asks for the selection. A step that fails ends
// the dialog with 3, which OnBrowse does not take for IDOK.
BOOL CFileSelectDlg::OnInitDialog()
{
    if (m_pChart && m_pChart->m_b3DDialogs)
        OvCtl3dSubclassDialog(m_hWnd, kCtl3dAllControls);
    try {
        m_strFileName = m_strInitialPath;
        m_strDefExt = m_strInitialDefExt;
        m_strFilter = m_strInitialFilter;
        // Lower case is what the drive letter test in TakeInitialPath expects.
        m_strFileName.MakeLower();
        if (!TakeInitialPath()) {
            EndDialog(3);
            return TRUE;
        }
        FillDirectories();
        SetWindowText(m_bOpenFileDialog ? "Open File" : "Save As");
        FillFileTypes();
        if (!FillDriveList()) {
            EndDialog(3);
            return TRUE;
        }
        FillFileList();
        OvRegisterDialogHelp(m_hWnd, OVHELP_FILESELECT, kHelpControls);
    } catch (const CException&) {
        EndDialog(3);
    }
    return TRUE;
}

// Splits the path at its last backslash: "c:\charts\sales.wmf" leaves "c:\charts\" in m_strPath
// and "sales.wmf" in m_strFileName. A name without a backslash is kept whole and goes with the
// current directory.
BOOL CFileSelectDlg::TakeInitialPath()
{
    const int nSlash = m_strFileName.ReverseFind('\\');
    if (nSlash >= 0) {
        const CString strDir = m_strFileName.Left(nSlash + 1);
        const char chDrive = strDir[0];
        // The directory part must begin with a drive letter. _chdrive counts from 1 for A, so 'c'
        // gives 3. Both calls change the current drive and directory of the whole process, not
        // just of this dialog.
        if (chDrive < 'a' || chDrive > 'z' || _chdrive(chDrive - 'a' + 1) != 0 || _chdir(strDir) != 0)
            return FALSE;
        m_strPath = strDir;
        m_strFileName = m_strFileName.Mid(nSlash + 1);
    } else {
        m_strPath = CurrentWorkingDir();
        m_strPath.MakeLower();
        m_strPath = WithBackslash(m_strPath);
    }
    if (!m_strFileName.IsEmpty())
        ::SetDlgItemTextA(m_hWnd, IDC_FS_FILENAME, m_strFileName);
    return TRUE;
}

void CFileSelectDlg::FillDirectories()
{
    m_lbDirs.m_hWndDirLabel = ::GetDlgItem(m_hWnd, IDC_FS_DIRLABEL);
    m_lbDirs.m_crParentArrow = kParentArrowColor;
    m_lbDirs.m_strCurDir = m_strPath;
    // Subclassed only while no window is attached. A failure is thrown to OnInitDialog, which ends
    // the dialog.
    if (!m_lbDirs.m_hWnd && !m_lbDirs.SubclassWindow(::GetDlgItem(m_hWnd, IDC_FS_DIRLIST)))
        AfxThrowResourceException();
    // The label's handle, the arrow color and the directory are set before this call, so that the
    // list has them when it fills.
    m_lbDirs.Refill();
    ::SetDlgItemTextA(m_hWnd, IDC_FS_DIRLABEL, m_strPath);
}

void CFileSelectDlg::FillFileTypes()
{
    HWND hTypes = ::GetDlgItem(m_hWnd, IDC_FS_FILETYPE);
    int nStart = 0;
    // Each part between bars becomes an entry of its own, with its patterns in parentheses. An
    // empty filter still adds one empty entry, for which PatternsOf gives "*.*".
    while (nStart <= m_strFilter.GetLength()) {
        int nEnd = m_strFilter.Find('|', nStart);
        if (nEnd < 0)
            nEnd = m_strFilter.GetLength();
        ::SendMessageA(hTypes, CB_ADDSTRING, 0, (LPARAM)(LPCSTR)m_strFilter.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    ::SendMessageA(hTypes, CB_SETCURSEL, 0, 0);
}

// GetDlgItemText cuts longer text to nMaxChars; the extra character in the buffer is for the
// terminator.
CString CFileSelectDlg::ReadFileName(int nMaxChars) const
{
    CString s;
    LPSTR p = s.GetBuffer(nMaxChars + 1);
    const int nGot = ::GetDlgItemTextA(m_hWnd, IDC_FS_FILENAME, p, nMaxChars + 1);
    s.ReleaseBuffer(nGot);
    return s;
}

CString CFileSelectDlg::CurrentDirectory() const
{
    return WithBackslash(m_lbDirs.m_strCurDir);
}

void CFileSelectDlg::FillFileList()
{
    const CString strTyped = ReadFileName(kPatternChars);
    std::vector<CString> patterns;
    // A typed wildcard takes precedence over the selected file type. A plain name is no pattern
    // and leaves the choice to the type.
    if (HasWildcard(strTyped)) {
        patterns.push_back(strTyped);
    } else {
        HWND hTypes = ::GetDlgItem(m_hWnd, IDC_FS_FILETYPE);
        const int nType = (int)::SendMessageA(hTypes, CB_GETCURSEL, 0, 0);
        patterns = PatternsOf(nType >= 0 ? OvComboItemText(hTypes, nType) : CString());
    }
    HWND hFiles = ::GetDlgItem(m_hWnd, IDC_FS_FILELIST);
    ::SendMessageA(hFiles, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(hFiles, LB_RESETCONTENT, 0, 0);
    const CString strDir = WithBackslash(m_strPath);
    // LB_DIR adds to what the list holds, so the patterns build up one list after the single reset
    // above. The full directory goes in front, so the process's current directory plays no part.
    for (const CString& strPattern : patterns)
        ::SendMessageA(hFiles, LB_DIR, DDL_READWRITE, (LPARAM)(LPCSTR)(strDir + strPattern));
    ::SendMessageA(hFiles, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hFiles, NULL, TRUE);
}

void CFileSelectDlg::OnFileListSelChange()
{
    HWND hFiles = ::GetDlgItem(m_hWnd, IDC_FS_FILELIST);
    const int nSel = (int)::SendMessageA(hFiles, LB_GETCURSEL, 0, 0);
    // Without a selection the index is negative and the name edit keeps its text.
    if (nSel >= 0)
        ::SetDlgItemTextA(m_hWnd, IDC_FS_FILENAME, OvListItemText(hFiles, nSel));
}

void CFileSelectDlg::OnFileListDblClk()
{
    // The name is copied into the edit first, so that OnOK finds the double-clicked file there.
    OnFileListSelChange();
    OnOK();
}

void CFileSelectDlg::OnFileTypeSelChange()
{
    FillFileList();
}

// The directory comes from the list's own full string, not from the label.
LRESULT CFileSelectDlg::OnDirChanged(WPARAM, LPARAM)
{
    try {
        // Must come before the refill, which lists the files of m_strPath.
        m_strPath = CurrentDirectory();
        FillFileList();
    } catch (const CException&) {
    }
    return 0;
}

void CFileSelectDlg::OnHelp()
{
    // Prefers the owner of the parent window, then the parent, then this dialog. Opened from the
    // export dialog, help is thus shown for the window that owns that dialog, if it has one.
    HWND hOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : NULL;
    HWND hOwnersOwner = hOwner ? ::GetWindow(hOwner, GW_OWNER) : NULL;
    OvShowHelpContext(hOwnersOwner ? hOwnersOwner : (hOwner ? hOwner : m_hWnd), OVHELP_FILESELECT);
}

void CFileSelectDlg::OnSetFocusFileName()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_FS_FILENAME, EM_SETSEL, 0, -1);
}

void CFileSelectDlg::OnClose()
{
    OvForgetDialogHelp(m_hWnd, kHelpControls);
    CDialog::OnClose();
}

// Ended with OK or Cancel the dialog sees no close message: its help
// contexts go with its window.
void CFileSelectDlg::OnDestroy()
{
    OvForgetDialogHelp(m_hWnd, kHelpControls);
    CDialog::OnDestroy();
}

// The directory list measures its items while it is created, before it is
// attached to its member: routed here by its control id.
void CFileSelectDlg::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // Other control ids are ignored. FillDirectories attaches the list's window later, so
    // MeasureItem cannot count on a window handle in m_lbDirs.
    if (nIDCtl == IDC_FS_DIRLIST && lpMeasureItemStruct)
        m_lbDirs.MeasureItem(lpMeasureItemStruct);
}

/*
 * Shows a directory as a list and walks the tree through it. FillDirList puts the path levels at
 * indexes 0 to m_nCurLevel, each ending in a backslash, with the bracketed directory names after
 * them. ChangeDirectory relies on that layout to turn the selected index back into a path, then
 * refills the list. A double click or the space bar goes through ChangeAndTell, which also sends
 * OVM_DIRCHANGED to the parent.
 */
#include "dialogs/dirlistbox.h"
#include "resources/resource.h"
#include <cstring>
#include <direct.h>

namespace {

const char kAllFiles[] = "*.*";
const char kParentEntry[] = "[..]";
const int kDriveRootLength = 3;   // "c:\"

bool EndsWith(const CString& s, LPCSTR lpszTail)
{
    const int nTail = lstrlenA(lpszTail);
    return s.GetLength() >= nTail && s.Right(nTail) == lpszTail;
}

} // namespace

BEGIN_MESSAGE_MAP(CDirListBox, CListBox)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CDirListBox::CDirListBox()
    : m_nCurLevel(0), m_crOpenFolder(RGB(255, 255, 0)), m_crClosedFolder(RGB(255, 255, 0)),
      m_crParentArrow(RGB(0, 0, 255)), m_hWndDirLabel(NULL)
{
}

void CDirListBox::FillDirList()
{
    CString strPattern = m_strCurDir;
    // Both "c:\" and "c:\dos" get a proper pattern, "c:\*.*" and "c:\dos\*.*"; a path that already
    // ends in the pattern is used as it is.
    if (!EndsWith(strPattern, kAllFiles)) {
        if (!EndsWith(strPattern, "\\"))
            strPattern += '\\';
        strPattern += kAllFiles;
    }
    Dir(DDL_DIRECTORY | DDL_EXCLUSIVE, strPattern);

    m_nCurLevel = 0;
    CString strDir = m_strCurDir;
    strDir.MakeLower();
    int nStart = 0;
    bool bFirst = true;
    // For "c:\dos\bin" this inserts "c:\", "dos\" and "bin\" at 0, 1 and 2 and leaves m_nCurLevel
    // at 2. InsertString does not sort, so the levels stay above the directories in path order.
    // The empty piece after a trailing backslash is skipped.
    while (nStart <= strDir.GetLength()) {
        int nEnd = strDir.Find('\\', nStart);
        if (nEnd < 0)
            nEnd = strDir.GetLength();
        const CString strPiece = strDir.Mid(nStart, nEnd - nStart);
        if (bFirst) {
            InsertString(0, strPiece + "\\");
            bFirst = false;
        } else if (!strPiece.IsEmpty() && strPiece != kAllFiles) {
            ++m_nCurLevel;
            InsertString(m_nCurLevel, strPiece + "\\");
        }
        nStart = nEnd + 1;
    }
}

CString CDirListBox::JoinLevels(int nLast) const
{
    CString strPath, strEntry;
    // Each entry brings its own backslash, so plain joining gives a path such as "c:\dos\".
    for (int i = 0; i <= nLast; ++i) {
        GetText(i, strEntry);
        strPath += strEntry;
    }
    return strPath;
}

void CDirListBox::ChangeDirectory()
{
    const int nSel = GetCurSel();
    if (nSel < 0 || nSel == m_nCurLevel)
        return;
    CString strPath;
    if (nSel < m_nCurLevel) {
        strPath = JoinLevels(nSel);
    } else {
        CString strEntry;
        GetText(nSel, strEntry);
        // Tested before the general bracket case, which would take ".." for a directory name.
        if (strEntry == kParentEntry)
            strPath = JoinLevels(m_nCurLevel - 1);
        else if (strEntry.GetLength() > 2 && strEntry[0] == '[')
            strPath = JoinLevels(m_nCurLevel) + strEntry.Mid(1, strEntry.GetLength() - 2) + "\\";
        else
            return;
    }
    // A drive root keeps its backslash, because "c:" alone means the current directory of that
    // drive.
    if (strPath.GetLength() != kDriveRootLength && EndsWith(strPath, "\\"))
        strPath = strPath.Left(strPath.GetLength() - 1);
    SetWorkingDir(strPath);
    m_strCurDir = strPath;
    Refill();
    if (m_hWndDirLabel)
        ::SetWindowTextA(m_hWndDirLabel, m_strCurDir);
}

void CDirListBox::SetWorkingDir(LPCSTR lpszPath)
{
    _chdir(lpszPath);
}

void CDirListBox::Refill()
{
    SetRedraw(FALSE);
    ResetContent();
    FillDirList();
    SetRedraw(TRUE);
    Invalidate();
}

void CDirListBox::ChangeAndTell()
{
    // Runs first, so the parent finds m_strCurDir already updated when the message arrives.
    ChangeDirectory();
    ::SendMessageA(::GetParent(m_hWnd), OVM_DIRCHANGED, 0, 0);
}

void CDirListBox::OnLButtonDblClk(UINT, CPoint)
{
    if (GetCurSel() >= 0)
        ChangeAndTell();
}

void CDirListBox::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SPACE) {
        if (GetCurSel() < 0)
            return;
        ChangeAndTell();
    }
    Default();
}

void CDirListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // The height is unsigned, so 4 is taken off only above 20. A height of 24 becomes 20, while 18
    // goes through 0 to the minimum of 16.
    const UINT nHeight = lpMeasureItemStruct->itemHeight > 20 ? lpMeasureItemStruct->itemHeight - 4 : 0;
    lpMeasureItemStruct->itemHeight = nHeight < 16 ? 16 : nHeight;
}

int CDirListBox::CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    const LPCSTR psz1 = reinterpret_cast<LPCSTR>(lpCompareItemStruct->itemData1);
    const LPCSTR psz2 = reinterpret_cast<LPCSTR>(lpCompareItemStruct->itemData2);
    // A null item compares as an empty string.
    const int n = std::strcmp(psz1 ? psz1 : "", psz2 ? psz2 : "");
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

void CDirListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

// The file dialog's drive list: each drive's letter with its type and, for
// fixed and RAM disks, its volume label; and the change of drive.
#include "dialogs/fileselectdlg.h"
#include "dialogs/controltext.h"
#include "classlib/exceptions.h"
#include "resources/resource.h"
#include <cctype>
#include <direct.h>

namespace {

// In "[-c-]" the bracket is character 0, the dash 1 and the letter 2.
const int kLetterInListing = 2;   // "[-c-]"

CString LoadText(UINT nId)
{
    CString s;
    s.LoadString(nId);
    return s;
}

// The volume calls below want the root with its trailing backslash: 'c' becomes "c:\".
CString RootOf(char chDrive)
{
    CString s(chDrive);
    s += ":\\";
    return s;
}

// The type's description and, for fixed and RAM disks, ", Vol: " and the label.
CString DescribeDrive(char chDrive)
{
    const CString strRoot = RootOf(chDrive);
    const UINT nType = ::GetDriveTypeA(strRoot);
    CString strText;
    switch (nType) {
    case DRIVE_FIXED:
        strText = LoadText(OVMSG_FIXEDDISK);
        break;
    case DRIVE_REMOTE:
        strText = LoadText(OVMSG_NETWORKDRIVE);
        break;
    case DRIVE_CDROM:
        strText = LoadText(OVMSG_CDROM);
        break;
    case DRIVE_RAMDISK:
        strText = LoadText(OVMSG_RAMDRIVE);
        break;
    case DRIVE_REMOVABLE:
        strText = " Removable";
        break;
    default:
        break;
    }
    // Reading a label touches the medium, which a floppy or CD drive may lack, so those kinds are
    // described by type alone.
    if (nType == DRIVE_FIXED || nType == DRIVE_RAMDISK) {
        char szLabel[MAX_PATH + 1] = {0};
        // When the call fails the entry keeps just the type's text.
        if (::GetVolumeInformationA(strRoot, szLabel, sizeof szLabel, NULL, NULL, NULL, NULL, 0)) {
            CString strLabel(szLabel);
            strLabel.MakeLower();
            strText += ", Vol: ";
            strText += strLabel;
        }
    }
    return strText;
}

int AskDriveRetry(HWND hOwner)
{
    return ::MessageBoxA(hOwner, LoadText(OVMSG_DRIVENOTRESPONDING), "Error", MB_RETRYCANCEL | MB_ICONEXCLAMATION);
}

} // namespace

// Windows fills the combo box with its own listing, then each entry is rewritten at its index as
// letter, space and description. A finished entry therefore begins with the drive letter, which
// SelectDrive and OnDriveSelChange read. m_strPath must not be empty here, as its first character
// picks the selection.
BOOL CFileSelectDlg::FillDriveList()
{
    HWND hDrives = ::GetDlgItem(m_hWnd, IDC_FS_DRIVES);
    // The listing call takes a writable buffer, hence an array and not a literal.
    char szSpec[] = "*.*";
    ::DlgDirListComboBoxA(m_hWnd, szSpec, IDC_FS_DRIVES, 0, DDL_DRIVES | DDL_EXCLUSIVE);
    const int nCount = (int)::SendMessageA(hDrives, CB_GETCOUNT, 0, 0);
    for (int j = 0; j < nCount; ++j) {
        const CString strListed = OvComboItemText(hDrives, j);
        if (strListed.IsEmpty())
            return FALSE;
        const char chDrive = (char)std::tolower((unsigned char)strListed[kLetterInListing]);
        CString strEntry(chDrive);
        strEntry += ' ';
        strEntry += DescribeDrive(chDrive);
        ::SendMessageA(hDrives, CB_DELETESTRING, (WPARAM)j, 0);
        ::SendMessageA(hDrives, CB_INSERTSTRING, (WPARAM)j, (LPARAM)(LPCSTR)strEntry);
    }
    SelectDrive(m_strPath[0]);
    return TRUE;
}

// CB_SETCURSEL sends no selection-change notification, so calling this from OnDriveSelChange does
// not start that handler again.
void CFileSelectDlg::SelectDrive(char chDrive)
{
    HWND hDrives = ::GetDlgItem(m_hWnd, IDC_FS_DRIVES);
    const int nCount = (int)::SendMessageA(hDrives, CB_GETCOUNT, 0, 0);
    int nSelect = 0;
    for (int j = 0; j < nCount; ++j) {
        if (std::tolower((unsigned char)OvComboItemText(hDrives, j)[0]) == std::tolower((unsigned char)chDrive)) {
            nSelect = j;
            break;
        }
    }
    ::SendMessageA(hDrives, CB_SETCURSEL, (WPARAM)nSelect, 0);
}

void CFileSelectDlg::OnDriveSelChange()
{
    HWND hDrives = ::GetDlgItem(m_hWnd, IDC_FS_DRIVES);
    const int nSel = (int)::SendMessageA(hDrives, CB_GETCURSEL, 0, 0);
    if (nSel < 0)
        return;
    const CString strEntry = OvComboItemText(hDrives, nSel);
    if (strEntry.IsEmpty())
        return;
    const char chDrive = (char)std::tolower((unsigned char)strEntry[0]);
    // Only a to z give a drive number from 1 to 26.
    if (chDrive < 'a' || chDrive > 'z')
        return;
    BeginWaitCursor();
    // Drives count from 1 here: 3 is drive c, and 'a' + 3 - 1 turns it back into the letter.
    const int nPrevious = _getdrive();
    bool bGoOn = true;
    // The drive is probed before it becomes current, for as long as the user asks for a retry.
    // Giving up puts the selection back on the drive still in use.
    while (!::GetDiskFreeSpaceA(RootOf(chDrive), NULL, NULL, NULL, NULL)) {
        if (AskDriveRetry(m_hWnd) != IDRETRY) {
            SelectDrive((char)('a' + nPrevious - 1));
            bGoOn = false;
            break;
        }
    }
    if (bGoOn && _chdrive(chDrive - 'a' + 1) != 0) {
        _chdrive(nPrevious);
        SelectDrive((char)('a' + nPrevious - 1));
        bGoOn = false;
    }
    if (bGoOn) {
        try {
            // With a null buffer _getdcwd allocates the text itself, so it is freed here once
            // strDir holds a copy.
            char* pszDir = _getdcwd(chDrive - 'a' + 1, NULL, 0);
            CString strDir(pszDir ? pszDir : "");
            free(pszDir);
            strDir.MakeLower();
            m_lbDirs.m_strCurDir = strDir;
            m_lbDirs.Refill();
            ::SetDlgItemTextA(m_hWnd, IDC_FS_DIRLABEL, strDir);
            m_strPath = strDir;
            FillFileList();
        } catch (const CException&) {
        }
    }
    EndWaitCursor();
}

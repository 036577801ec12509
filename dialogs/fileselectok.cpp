// OK of the file dialog: the typed name checked and completed, then the file
// looked at. Save As learns whether the file exists by opening an existing
// file for writing, which never creates or cuts it, and asks before an
// existing file is overwritten; Open File wants a file it can read.
#include "dialogs/fileselectdlg.h"
#include "resources/resource.h"

namespace {

const int kNameChars = 23;

struct ErrorText {
    DWORD dwError;
    UINT nTextId;
};

const ErrorText kErrorTexts[] = {
    {ERROR_FILE_NOT_FOUND, OVMSG_FILENOTFOUND},       {ERROR_PATH_NOT_FOUND, OVMSG_FILENOTFOUND},
    {ERROR_ACCESS_DENIED, OVMSG_PERMISSIONDENIED},    {ERROR_SHARING_VIOLATION, OVMSG_PERMISSIONDENIED},
    {ERROR_DRIVE_LOCKED, OVMSG_PERMISSIONDENIED},     {ERROR_PATH_BUSY, OVMSG_PERMISSIONDENIED},
    {ERROR_SEEK, OVMSG_MEDIADAMAGED},                 {ERROR_SECTOR_NOT_FOUND, OVMSG_MEDIADAMAGED},
    {ERROR_READ_FAULT, OVMSG_MEDIADAMAGED},           {ERROR_SEEK_ON_DEVICE, OVMSG_MEDIADAMAGED},
    {ERROR_UNRECOGNIZED_MEDIA, OVMSG_MEDIADAMAGED},   {ERROR_INVALID_NAME, OVMSG_INVALIDFILENAME},
};

CString LoadText(UINT nId)
{
    CString s;
    s.LoadString(nId);
    return s;
}

// The table's text, else the system's own message for the code.
CString TextForError(DWORD dwError)
{
    for (const ErrorText& entry : kErrorTexts)
        if (entry.dwError == dwError)
            return LoadText(entry.nTextId);
    LPSTR pszSystem = NULL;
    const DWORD nLength = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                               FORMAT_MESSAGE_IGNORE_INSERTS,
                                           NULL, dwError, 0, reinterpret_cast<LPSTR>(&pszSystem), 0, NULL);
    CString s(nLength && pszSystem ? pszSystem : "");
    if (pszSystem)
        ::LocalFree(pszSystem);
    while (!s.IsEmpty() && (s[s.GetLength() - 1] == '\n' || s[s.GetLength() - 1] == '\r'))
        s = s.Left(s.GetLength() - 1);
    if (s.IsEmpty())
        s = LoadText(OVMSG_FILENOTFOUND);
    return s;
}

// Opens the file as the mode asks; the handle is closed at once.
DWORD TryOpen(const CString& strPath, BOOL bOpenFileDialog)
{
    HANDLE h = ::CreateFileA(strPath, bOpenFileDialog ? GENERIC_READ : GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    ::CloseHandle(h);
    return ERROR_SUCCESS;
}

} // namespace

void CFileSelectDlg::OnOK()
{
    CString strName = ReadFileName(kNameChars);
    if (strName.IsEmpty() || strName.Find('*') >= 0 || strName.Find('?') >= 0) {
        FillFileList();
        return;
    }
    if (strName.Find('.') < 0)
        strName += "." + m_strDefExt;
    m_strPath = CurrentDirectory();
    const CString strFullPath = m_strPath + strName;
    if (!AcceptFile(strFullPath))
        return;
    m_strPath = strFullPath;
    EndDialog(IDOK);
}

BOOL CFileSelectDlg::AcceptFile(const CString& strFullPath)
{
    for (;;) {
        const DWORD dwError = TryOpen(strFullPath, m_bOpenFileDialog);
        if (dwError == ERROR_SUCCESS)
            break;
        if (!m_bOpenFileDialog && dwError == ERROR_FILE_NOT_FOUND)
            return TRUE;
        if (dwError == ERROR_PATH_NOT_FOUND) {
            ::MessageBoxA(m_hWnd, LoadText(OVMSG_INVALIDFILENAME), "Error", MB_OK | MB_ICONEXCLAMATION);
            ::SetFocus(::GetDlgItem(m_hWnd, IDC_FS_FILENAME));
            return FALSE;
        }
        if (::MessageBoxA(m_hWnd, TextForError(dwError), "Error", MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY)
            return FALSE;
    }
    if (m_bOpenFileDialog)
        return TRUE;
    return ::MessageBoxA(m_hWnd, LoadText(OVMSG_FILEEXISTS), "Error", MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

#include "output/filewriter.h"
#include "output/errorbox.h"
#include "classlib/file.h"
#include "resources/resource.h"

namespace {

bool OpenWithRetry(CFile& file, HWND hOwner, LPCSTR lpszFileName)
{
    for (;;) {
        if (file.Open(lpszFileName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
            return true;
        if (!OvAskRetryAfterFileError(hOwner, OVMSG_FILEOPENERROR))
            return false;
    }
}

// Both pieces from the first byte of the file; false on a short write.
bool WriteWhole(CFile& file, const void* pHeader, UINT cbHeader, const void* pBody, UINT cbBody)
{
    try {
        file.SeekToBegin();
        file.Write(pHeader, cbHeader);
        file.Write(pBody, cbBody);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

} // namespace

BOOL OvWriteFileWithRetry(CFile& file, LPCSTR lpszFileName, HWND hOwner, const void* pHeader,
                          UINT cbHeader, const void* pBody, UINT cbBody)
{
    if (!OpenWithRetry(file, hOwner, lpszFileName))
        return FALSE;
    bool bWritten = true;
    while (!WriteWhole(file, pHeader, cbHeader, pBody, cbBody)) {
        if (!OvAskRetryAfterFileError(hOwner, OVMSG_FILEWRITEERROR)) {
            bWritten = false;
            break;
        }
    }
    try {
        file.Close();
    } catch (const CFileException&) {
        bWritten = false;
    }
    if (!bWritten)
        ::DeleteFileA(lpszFileName);
    return bWritten ? TRUE : FALSE;
}

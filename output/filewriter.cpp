/*
 * Opens, writes and closes an output file, asking the user about Retry when the open or the write
 * fails. The header-and-body overload wraps its pieces in a write step for the general one, which
 * does the looping, closing and clean-up.
 */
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

} // namespace

BOOL OvWriteFileWithRetry(CFile& file, LPCSTR lpszFileName, HWND hOwner, const OvFileWriteStep& fnWrite)
{
    if (!OpenWithRetry(file, hOwner, lpszFileName))
        return FALSE;
    bool bWritten = true;
    // A retry reuses the open file, so the step must start over from the first byte.
    while (!fnWrite(file)) {
        if (!OvAskRetryAfterFileError(hOwner, OVMSG_FILEWRITEERROR)) {
            bWritten = false;
            break;
        }
    }
    try {
        file.Close();
    } catch (const CFileException&) {
        // A failed close counts as a failed write, but offers no retry.
        bWritten = false;
    }
    // Deletion comes after the close because the file was opened without sharing.
    if (!bWritten)
        ::DeleteFileA(lpszFileName);
    return bWritten ? TRUE : FALSE;
}

BOOL OvWriteFileWithRetry(CFile& file, LPCSTR lpszFileName, HWND hOwner, const void* pHeader,
                          UINT cbHeader, const void* pBody, UINT cbBody)
{
    return OvWriteFileWithRetry(file, lpszFileName, hOwner, [=](CFile& f) {
        try {
            f.SeekToBegin();
            f.Write(pHeader, cbHeader);
            f.Write(pBody, cbBody);
            return true;
        } catch (const CFileException&) {
            return false;
        }
    });
}

/*
 * Builds the help file's path by replacing the file name in the module's own path, then hands it
 * to WinHelp.
 */
#include "framework/helpfile.h"
#include "classlib/app.h"
#include <cstring>

namespace {

const char kHelpFile[] = "ovgraphs.hlp";

// The help file's full path beside the library's module; FALSE when it does not fit.
BOOL HelpFilePath(char* pszPath, DWORD nSize)
{
    DWORD nLength = ::GetModuleFileNameA(AfxGetInstanceHandle(), pszPath, nSize);
    // A length equal to the buffer size means the path was cut off.
    if (nLength == 0 || nLength >= nSize)
        return FALSE;
    char* pszName = std::strrchr(pszPath, '\\');
    char* pszSlash = std::strrchr(pszPath, '/');
    // Whichever separator comes last ends the folder part.
    if (pszSlash && (!pszName || pszSlash > pszName))
        pszName = pszSlash;
    size_t nFolder = pszName ? (size_t)(pszName - pszPath) + 1 : 0;
    // sizeof counts the terminating null, so the copy also ends the string.
    if (nFolder + sizeof kHelpFile > nSize)
        return FALSE;
    std::memcpy(pszPath + nFolder, kHelpFile, sizeof kHelpFile);
    return TRUE;
}

} // namespace

BOOL OvShowHelpContext(HWND hOwner, DWORD dwContext)
{
    char szPath[MAX_PATH];
    if (!HelpFilePath(szPath, sizeof szPath))
        return FALSE;
    return ::WinHelpA(hOwner, szPath, HELP_CONTEXT, dwContext);
}

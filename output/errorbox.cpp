/*
 * Shows a string-table message; anything but Retry, even a failed box, gives FALSE.
 */
#include "output/errorbox.h"
#include "classlib/string.h"

BOOL OvAskRetryAfterFileError(HWND hOwner, UINT nTextId)
{
    CString text;
    text.LoadString(nTextId);
    return ::MessageBoxA(hOwner, text, "Error", MB_RETRYCANCEL | MB_ICONQUESTION) == IDRETRY;
}

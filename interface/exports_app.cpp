// Exports that need no chart: diagnostics, help contexts, message pre-translation
// and idle processing for hosts whose message loop the library's windows share.
#include "classlib/app.h"
#include "interface/diagnostics.h"
#include "framework/helpmap.h"
#include "ovgraphs.h"

namespace {

// Idle processing stops at the first count with nothing left; bounded all the same.
const LONG kMaxIdleCounts = 1000;

} // namespace

extern "C" void WINAPI OVDebugOutput(DWORD nID)
{
    try {
        DebugOutput(nID);
    } catch (...) {
    }
}

extern "C" DWORD WINAPI OVgethelpcontext(HWND hWnd)
{
    try {
        WORD wContext = 0;
        if (g_pHelpContextMap && g_pHelpContextMap->Lookup(hWnd, wContext))
            return wContext;
    } catch (...) {
    }
    return 0;
}

extern "C" BOOL WINAPI OVfilterdllmsg(LPMSG lpMsg)
{
    try {
        CWinApp* pApp = AfxGetApp();
        return lpMsg && pApp ? pApp->PreTranslateMessage(lpMsg) : FALSE;
    } catch (...) {
        return FALSE;
    }
}

extern "C" void WINAPI OVprocessdllidle()
{
    try {
        CWinApp* pApp = AfxGetApp();
        for (LONG lCount = 0; pApp && lCount < kMaxIdleCounts && pApp->OnIdle(lCount); ++lCount) {
        }
    } catch (...) {
    }
}

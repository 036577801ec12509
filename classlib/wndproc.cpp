// The common window procedure: finds the window's object, keeps the current
// message, dispatches through the message map and lets no exception out;
// and the creation hook that attaches an object before its first message.
#include "classlib/window.h"
#include <cstring>

namespace {

struct CreationHookState {
    HHOOK hHook = NULL;
    // Hook calls not yet matched by an Unhook; the system hook stays installed while this is above
    // zero.
    int nDepth = 0;
    CWnd* pWndInit = NULL;   // attached to the next window created
};

thread_local MSG t_msgCur;
thread_local CreationHookState t_creation;
OvMenuOwnerDrawRouter s_pfnMenuRouter = NULL;

// Input-method windows that the system makes on its own during a creation
// must not take the pending object.
bool IsSystemHelperWindow(HWND hWnd)
{
    // A longer class name is cut to 15 characters, which still cannot equal "IME".
    char szClass[16] = {0};
    return ::GetClassNameA(hWnd, szClass, sizeof szClass) > 0 && lstrcmpiA(szClass, "IME") == 0;
}

// The result of a message whose handler raised an exception.
LRESULT LastResortResult(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The answer -1 makes the system abandon the creation and destroy the window.
    if (message == WM_CREATE)
        return -1;
    // Without validation the update region would remain and WM_PAINT would keep coming back.
    if (message == WM_PAINT) {
        ::ValidateRect(hWnd, NULL);
        return 0;
    }
    // DefWindowProc is virtual and may throw as well; nothing may escape into the system's call.
    try {
        return pWnd->DefWindowProc(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

bool IsOwnerDrawnMenuItem(UINT message, LPARAM lParam)
{
    if (!lParam)
        return false;
    if (message == WM_MEASUREITEM)
        return ((const MEASUREITEMSTRUCT*)lParam)->CtlType == ODT_MENU;
    if (message == WM_DRAWITEM)
        return ((const DRAWITEMSTRUCT*)lParam)->CtlType == ODT_MENU;
    return false;
}

bool IsCtlColorMessage(UINT message)
{
    // Relies on the seven control-colour messages having consecutive numbers.
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

} // namespace

LRESULT OvDispatchMessage(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers can send further messages, so each level keeps the outer message in a local and
    // puts it back; Default then still works after a nested send.
    MSG msgPrev = t_msgCur;
    t_msgCur.hwnd = hWnd;
    t_msgCur.message = message;
    t_msgCur.wParam = wParam;
    t_msgCur.lParam = lParam;
    pWnd->m_nMessageDepth++;
    LRESULT lResult;
    try {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        lResult = LastResortResult(pWnd, hWnd, message, wParam, lParam);
    }
    // Detaching waits until the handlers have run, so they still see m_hWnd and the map entry.
    if (message == WM_NCDESTROY)
        pWnd->DetachAfterNcDestroy();
    t_msgCur = msgPrev;
    // Only the outermost level may delete, since outer levels still use pWnd.
    if (--pWnd->m_nMessageDepth == 0 && pWnd->m_bDeletePending) {
        pWnd->m_bDeletePending = FALSE;   // the destructor's own messages come through here
        delete pWnd;
    }
    return lResult;
}

LRESULT CALLBACK OvWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    return OvDispatchMessage(pWnd, hWnd, message, wParam, lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    return &t_msgCur;
}

UINT CWnd::GetCurrentCtlColor()
{
    UINT message = t_msgCur.message;
    // WM_CTLCOLORSTATIC (0x0138) minus WM_CTLCOLORMSGBOX (0x0132) gives 6, which is
    // CTLCOLOR_STATIC. Outside such a message the answer is CTLCOLOR_DLG.
    return IsCtlColorMessage(message) ? message - WM_CTLCOLORMSGBOX : CTLCOLOR_DLG;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    // When the router declines, the message goes on to reflection and the map.
    if (IsOwnerDrawnMenuItem(message, lParam) && OnMenuOwnerDraw(message, lParam)) {
        *pResult = TRUE;
        return TRUE;
    }
    if (ReflectOwnerDraw(message, wParam, lParam, pResult))
        return TRUE;
    // All control-colour messages share one map key; a handler can learn the kind from
    // GetCurrentCtlColor.
    UINT nKey = IsCtlColorMessage(message) ? (UINT)OV_WM_CTLCOLOR : message;
    const OvMsgMapEntry* pEntry = OvFindMessageEntry(GetMessageMap(), nKey);
    if (!pEntry)
        return FALSE;
    *pResult = pEntry->pfn(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnMenuOwnerDraw(UINT message, LPARAM lParam)
{
    return s_pfnMenuRouter ? s_pfnMenuRouter(message, lParam) : FALSE;
}

void OvSetMenuOwnerDrawRouter(OvMenuOwnerDrawRouter pfnRouter)
{
    s_pfnMenuRouter = pfnRouter;
}

LRESULT CALLBACK OvCbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CreationHookState& state = t_creation;
    if (nCode == HCBT_CREATEWND && state.pWndInit && !IsSystemHelperWindow((HWND)wParam)) {
        CWnd* pWnd = state.pWndInit;
        // Cleared before attaching, so windows created during this creation, such as children made
        // in WM_CREATE, do not take the same object.
        state.pWndInit = NULL;
        try {
            pWnd->AttachPermanent((HWND)wParam);
            pWnd->TakeOverWindowProc();
        } catch (...) {
            return 1;   // no object to route to: refuse the creation
        }
    }
    return ::CallNextHookEx(state.hHook, nCode, wParam, lParam);
}

BOOL OvHookWindowCreate(CWnd* pWnd)
{
    CreationHookState& state = t_creation;
    // Nesting is possible only once the outer object has been taken by its window; a second
    // pending object would overwrite the first.
    if (!pWnd || state.pWndInit)
        return FALSE;
    if (!state.hHook) {
        state.hHook = ::SetWindowsHookExA(WH_CBT, OvCbtFilterHook, NULL, ::GetCurrentThreadId());
        // The depth is not yet raised, so a failed call needs no Unhook.
        if (!state.hHook)
            return FALSE;
    }
    state.nDepth++;
    state.pWndInit = pWnd;
    return TRUE;
}

void OvUnhookWindowCreate()
{
    CreationHookState& state = t_creation;
    state.pWndInit = NULL;
    // An inner Unhook, going from 2 to 1, leaves the hook in place for the outer creation.
    if (state.nDepth > 0 && --state.nDepth == 0 && state.hHook) {
        ::UnhookWindowsHookEx(state.hHook);
        state.hHook = NULL;
    }
}

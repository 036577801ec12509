// CWnd: handle maps (permanent and temporary objects), attachment,
// creation, destruction and the default handling of messages.
#include "classlib/window.h"
#include "classlib/app.h"
#include "classlib/dc.h"
#include "classlib/exceptions.h"
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

typedef std::unordered_map<HWND, CWnd*> HandleMap;

// The library's windows live on the threads that call it; the maps are
// only touched from window messages and calls on those threads.
HandleMap& PermanentMap()
{
    // Built on first use, so a lookup made during static initialisation already finds a working
    // map.
    static HandleMap s_map;
    return s_map;
}

// This map owns its objects: FromHandle makes them and DeleteTempMap deletes them. Entries of the
// permanent map are merely erased by Detach.
HandleMap& TemporaryMap()
{
    static HandleMap s_map;
    return s_map;
}

WNDPROC s_pfnSuperCWnd = NULL;
OvWindowGoneHook s_pfnWindowGone = NULL;

bool IsOwnedByThisThread(HWND hWnd)
{
    return ::IsWindow(hWnd) && ::GetWindowThreadProcessId(hWnd, NULL) == ::GetCurrentThreadId();
}

} // namespace

void OvSetWindowGoneHook(OvWindowGoneHook pfnHook)
{
    s_pfnWindowGone = pfnHook;
}

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL), m_nMessageDepth(0), m_bDeletePending(FALSE)
{
}

// The derived parts are already gone here, so messages sent by the destruction below reach CWnd's
// own virtual functions, not the overrides.
CWnd::~CWnd()
{
    // Temporary objects leave here, since the permanent map does not point to them.
    if (!m_hWnd || FromHandlePermanent(m_hWnd) != this)
        return;
    if (IsOwnedByThisThread(m_hWnd))
        ::DestroyWindow(m_hWnd);   // its WM_NCDESTROY detaches this object
    // Still set when the window had already gone or belongs to another thread. The map entry must
    // go, or a later lookup would return a deleted object.
    if (m_hWnd)
        Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return NULL;
    HandleMap& map = PermanentMap();
    HandleMap::const_iterator it = map.find(hWnd);
    return it == map.end() ? NULL : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return NULL;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    // Caching gives repeated calls for one handle the same object until DeleteTempMap runs, so
    // callers must not keep the pointer beyond that.
    HandleMap& temps = TemporaryMap();
    HandleMap::const_iterator it = temps.find(hWnd);
    if (it != temps.end())
        return it->second;
    CWnd* pWnd = new CWnd;
    try {
        OvAllocGuard([&] { temps[hWnd] = pWnd; });
    } catch (...) {
        delete pWnd;
        throw;
    }
    // Set only once the map holds the object; if the insertion throws, the destructor meets a null
    // handle and returns at once.
    pWnd->m_hWnd = hWnd;
    return pWnd;
}

void CWnd::DeleteTempMap()
{
    HandleMap temps;
    // Emptying the shared map first means no lookup can find an object that is being deleted.
    temps.swap(TemporaryMap());
    for (HandleMap::value_type& entry : temps) {
        entry.second->m_hWnd = NULL;   // a temporary never owns its window
        delete entry.second;
    }
}

void CWnd::AttachPermanent(HWND hWnd)
{
    // The insertion can throw, so it comes before m_hWnd is set; a failure leaves the object
    // unattached.
    OvAllocGuard([&] { PermanentMap()[hWnd] = this; });
    m_hWnd = hWnd;
}

BOOL CWnd::Attach(HWND hWnd)
{
    // Keeps handles and permanent objects one to one. A temporary object for the handle does no
    // harm to the lookup, as FromHandle tries the permanent map first.
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    AttachPermanent(hWnd);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (!hWnd)
        return NULL;
    // Restores the old procedure only while ours is still the installed one. If other code has
    // subclassed the window since, writing here would cut its procedure out.
    if (m_pfnSuper && ::IsWindow(hWnd)
        && (WNDPROC)::GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == OvWndProc)
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;
    HandleMap& map = PermanentMap();
    HandleMap::iterator it = map.find(hWnd);
    // A temporary object may share its handle with a permanent one, whose entry must stay.
    if (it != map.end() && it->second == this)
        map.erase(it);
    m_hWnd = NULL;
    return hWnd;
}

void CWnd::TakeOverWindowProc()
{
    WNDPROC pfnOld = (WNDPROC)::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC);
    // The window's class already uses our procedure. Saving it as the previous one would make
    // default handling call itself, so m_pfnSuper stays null.
    if (pfnOld == OvWndProc)
        return;
    m_pfnSuper = pfnOld;
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)OvWndProc);
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // The map entry must exist before the procedure is swapped, because OvWndProc finds the object
    // through it.
    if (!Attach(hWnd))
        return FALSE;
    TakeOverWindowProc();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

// The rectangle holds edges, CreateEx wants a size: (10, 20, 110, 70) becomes position 10, 20 with
// width 100 and height 50. For a child window the menu argument carries the control id.
BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd ? pParentWnd->m_hWnd : NULL, (HMENU)(UINT_PTR)nID,
                    (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCTA cs = {};
    cs.lpCreateParams = lpParam;
    cs.hInstance = AfxGetInstanceHandle();
    cs.hMenu = nIDorHMenu;
    cs.hwndParent = hWndParent;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.x = x;
    cs.y = y;
    cs.style = (LONG)dwStyle;
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    cs.dwExStyle = dwExStyle;
    // An override may change any field, since the call below reads everything from cs. It runs
    // before the hook is armed, so a window it creates does not take this object.
    if (!PreCreateWindow(cs))
        return FALSE;
    if (!OvHookWindowCreate(this))
        return FALSE;
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x,
                                  cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                  cs.lpCreateParams);
    // Needed after a failed creation too: it drops the pending object if no window took it.
    OvUnhookWindowCreate();
    // A refused creation (WM_CREATE answering -1) has already detached us.
    return hWnd != NULL && m_hWnd == hWnd;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

void CWnd::DetachAfterNcDestroy() noexcept
{
    // Detach clears m_hWnd, so the handle is kept for the hook.
    HWND hWnd = m_hWnd;
    if (!hWnd)
        return;
    Detach();
    if (s_pfnWindowGone)
        s_pfnWindowGone(hWnd);
    try {
        // The dispatcher still reads the nesting depth after this returns, so an override that
        // ends the object's life should use DeleteWhenUnwound, not delete. Exceptions stop here
        // because the method is noexcept.
        PostNcDestroy();
    } catch (...) {
    }
}

void CWnd::PostNcDestroy()
{
}

// Needs an object made with new. Called at depth 2, it only sets the flag, and the object goes
// when the outer message returns; at depth 0 it is gone on return, so the caller must not touch it
// again.
void CWnd::DeleteWhenUnwound()
{
    if (m_nMessageDepth == 0)
        delete this;
    else
        m_bDeletePending = TRUE;
}

WNDPROC* CWnd::GetSuperWndProcAddr()
{
    return &s_pfnSuperCWnd;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// Tries the window's own previous procedure, then the class-wide slot, then the system default.
// OvWndProc is skipped as a target because it would dispatch the same message again without end.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC pfn = m_pfnSuper;
    if (!pfn) {
        WNDPROC* pSlot = GetSuperWndProcAddr();
        pfn = pSlot ? *pSlot : NULL;
    }
    if (pfn && pfn != OvWndProc)
        return ::CallWindowProcA(pfn, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Works from the message saved by OvDispatchMessage, so it is meant for use inside a handler.
LRESULT CWnd::Default()
{
    const MSG* pMsg = GetCurrentMessage();
    return DefWindowProc(pMsg->message, pMsg->wParam, pMsg->lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

// An accelerator has 1 in the high word of wParam and a zero lParam; its code becomes 0, so it
// matches the same entry as the menu item.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menus and accelerators (no control window) are plain commands.
    int nCode = lParam ? (int)HIWORD(wParam) : 0;
    return OnCmdMsg(LOWORD(wParam), nCode, NULL, NULL);
}

CDC* CWnd::GetDC()
{
    HDC hDC = ::GetDC(m_hWnd);
    if (!hDC)
        return NULL;
    try {
        // Wrapping the handle can throw; the context is then released, as the caller has nothing
        // to give back.
        return CDC::FromHandle(hDC);
    } catch (...) {
        ::ReleaseDC(m_hWnd, hDC);
        throw;
    }
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0;
}

// The parameters are unnamed because Default takes the values from the saved message: a derived
// handler that passes changed arguments to these base forms does not change the default handling.
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return (HBRUSH)Default(); }

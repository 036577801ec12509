// Window core of the class library: command targets, CWnd with its handle
// maps, the creation hook, the common window procedure and message dispatch.
#pragma once
#include <windows.h>
#include "classlib/object.h"
#include "classlib/types.h"
#include "classlib/msgmap.h"

struct CCreateContext;

// An object with a message map; commands are routed to its command entries.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() {}

    // Finds a command entry (ON_COMMAND, ON_BN_CLICKED ...) for the id and
    // notification code and calls it; FALSE when none handles it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // Shows the wait cursor; nested calls count, the last End restores.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const OvMsgMap* GetThisMessageMap();
    virtual const OvMsgMap* GetMessageMap() const;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
    DECLARE_MESSAGE_MAP()
public:
    CWnd();
    // Destroys the window when it is still attached and alive on this thread.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The permanent object of the handle, else a temporary one that lives
    // until the next idle processing; null for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    // The permanent object attached to the handle, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Frees every temporary object made by FromHandle.
    static void DeleteTempMap();

    // Permanent attachment without taking over the window's messages.
    BOOL Attach(HWND hWnd);
    HWND Detach();
    // Attachment that routes the window's messages through this object; the
    // previous window procedure becomes the default one.
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();

    // A child window: CreateEx with WS_CHILD added.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = NULL);
    // The object is attached before the first message the creation sends
    // (WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, the first WM_SIZE).
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  LPVOID lpParam = NULL);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Class-wide slot for a superseded window procedure; null for windows of
    // the library's own classes.
    virtual WNDPROC* GetSuperWndProcAddr();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // After WM_NCDESTROY, once the object is detached; does nothing (the
    // owner of the object deletes it).
    virtual void PostNcDestroy();

    // The message being handled, saved by the dispatcher for Default().
    static const MSG* GetCurrentMessage();
    // The CTLCOLOR_ kind of the control-colour message being handled.
    static UINT GetCurrentCtlColor();
    // The default handling of the current message.
    LRESULT Default();

    // Messages of this object being dispatched right now (nesting depth).
    int GetMessageDepth() const { return m_nMessageDepth; }
    // Deletes the object now, or when its last message handler returns.
    void DeleteWhenUnwound();

    // Helpers.
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    DWORD GetStyle() const { return (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, NULL, bErase); }
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
    void ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void SetRedraw(BOOL bRedraw = TRUE) { ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE)
    {
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                   lpRect->bottom - lpRect->top, bRepaint);
    }
    // The client area's context as a temporary wrapper; give it back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }
    void SetWindowText(LPCSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
    int GetWindowText(LPSTR lpszBuffer, int nMaxCount) const
    {
        return ::GetWindowTextA(m_hWnd, lpszBuffer, nMaxCount);
    }
    int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
    }
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE)
    {
        return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
    }
    int GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }

protected:
    // Dispatch: WM_COMMAND to OnCommand, owner-drawn menu items to the menu
    // router, every other message to the first matching map entry.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_MEASUREITEM / WM_DRAWITEM of an owner-drawn menu item; the base form
    // hands it to the router that the menu classes install.
    virtual BOOL OnMenuOwnerDraw(UINT message, LPARAM lParam);
    // An owner-draw message of a child control, handed to the control's
    // object (classlib/ownerdraw.cpp); FALSE when no object takes it.
    BOOL ReflectOwnerDraw(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control's side of the reflection; the base form takes nothing.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Base handlers: each gives the message its default handling.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnWindowPosChanging(WINDOWPOS* lpWndPos);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    WNDPROC m_pfnSuper;    // the window's previous procedure when subclassed

private:
    friend LRESULT OvDispatchMessage(CWnd*, HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK OvCbtFilterHook(int, WPARAM, LPARAM);
    void AttachPermanent(HWND hWnd);
    void TakeOverWindowProc();
    void DetachAfterNcDestroy() noexcept;

    int m_nMessageDepth;
    BOOL m_bDeletePending;
};

// The common window procedure of the library's window classes.
LRESULT CALLBACK OvWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The creation hook: the next window created on this thread is attached to
// pWnd (CreateEx uses it; so can dialogs whose window the system creates).
// Calls nest; each Hook is paired with one Unhook. FALSE when no hook could
// be installed.
BOOL OvHookWindowCreate(CWnd* pWnd);
void OvUnhookWindowCreate();

// Routes WM_MEASUREITEM / WM_DRAWITEM of owner-drawn menu items to the menu
// objects; installed by the menu classes. Returns TRUE when handled.
typedef BOOL (*OvMenuOwnerDrawRouter)(UINT message, LPARAM lParam);
void OvSetMenuOwnerDrawRouter(OvMenuOwnerDrawRouter pfnRouter);

// Told of every attached window after its WM_NCDESTROY (the help-context
// map forgets the window there).
typedef void (*OvWindowGoneHook)(HWND hWnd);
void OvSetWindowGoneHook(OvWindowGoneHook pfnHook);

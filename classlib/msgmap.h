// Message maps: a per-class table of typed handlers, chained to the base
// class's table, and the entry macros that unpack wParam/lParam for them.
#pragma once
#include <windows.h>
#include "classlib/types.h"

class CCmdTarget;
class CWnd;
class CDC;
class CScrollBar;

// Unpacks the message parameters and calls the handler on the target object.
typedef LRESULT (*OvMsgThunk)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct OvMsgMapEntry {
    UINT nMessage;   // window message; WM_COMMAND for command entries
    UINT nCode;      // notification code of command entries
    UINT nID;        // control or command id of command entries
    OvMsgThunk pfn;  // null ends the table
};

struct OvMsgMap {
    const OvMsgMap* (*pfnGetBaseMap)();   // null at the root of the chain
    const OvMsgMapEntry* pEntries;
};

// The control-colour messages of Win32 share one entry under this number
// (the former WM_CTLCOLOR); the handler learns the kind from the message.
#define OV_WM_CTLCOLOR 0x0019

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const OvMsgMap* GetThisMessageMap(); \
    const OvMsgMap* GetMessageMap() const override;

// Handlers are named without qualification (ON_MESSAGE(OVM_X, OnX)); every
// entry is a captureless lambda inside the class's own member function, so it
// may call protected and private handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const OvMsgMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const OvMsgMap* theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static_assert(sizeof(ThisClass) > 0 && sizeof(TheBaseClass) > 0, "complete classes"); \
        static const OvMsgMapEntry s_entries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, nullptr}}; \
        static const OvMsgMap s_map = {&TheBaseClass::GetThisMessageMap, &s_entries[0]}; \
        return &s_map; \
    }

#define OV_MSG_ENTRY(msg, code, id, body) \
    {(UINT)(msg), (UINT)(code), (UINT)(id), \
     [](CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) -> LRESULT { \
         ThisClass* pThis = static_cast<ThisClass*>(pTarget); \
         (void)pThis; (void)wParam; (void)lParam; \
         body \
     }},

#define OV_POINT_LPARAM CPoint((short)LOWORD(lParam), (short)HIWORD(lParam))

#define ON_WM_CREATE() \
    OV_MSG_ENTRY(WM_CREATE, 0, 0, return (LRESULT)pThis->OnCreate((LPCREATESTRUCT)lParam);)
#define ON_WM_DESTROY() OV_MSG_ENTRY(WM_DESTROY, 0, 0, pThis->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() OV_MSG_ENTRY(WM_NCDESTROY, 0, 0, pThis->OnNcDestroy(); return 0;)
#define ON_WM_CLOSE() OV_MSG_ENTRY(WM_CLOSE, 0, 0, pThis->OnClose(); return 0;)
#define ON_WM_PAINT() OV_MSG_ENTRY(WM_PAINT, 0, 0, pThis->OnPaint(); return 0;)
#define ON_WM_SIZE() \
    OV_MSG_ENTRY(WM_SIZE, 0, 0, \
                 pThis->OnSize((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_GETMINMAXINFO() \
    OV_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, pThis->OnGetMinMaxInfo((MINMAXINFO*)lParam); return 0;)
#define ON_WM_WINDOWPOSCHANGING() \
    OV_MSG_ENTRY(WM_WINDOWPOSCHANGING, 0, 0, \
                 pThis->OnWindowPosChanging((WINDOWPOS*)lParam); return 0;)
#define ON_WM_SETFOCUS() \
    OV_MSG_ENTRY(WM_SETFOCUS, 0, 0, pThis->OnSetFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_KILLFOCUS() \
    OV_MSG_ENTRY(WM_KILLFOCUS, 0, 0, pThis->OnKillFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_GETDLGCODE() OV_MSG_ENTRY(WM_GETDLGCODE, 0, 0, return (LRESULT)pThis->OnGetDlgCode();)

#define OV_KEY_ENTRY(msg, fn) \
    OV_MSG_ENTRY(msg, 0, 0, pThis->fn((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_KEYDOWN() OV_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() OV_KEY_ENTRY(WM_KEYUP, OnKeyUp)

#define OV_MOUSE_ENTRY(msg, fn) \
    OV_MSG_ENTRY(msg, 0, 0, pThis->fn((UINT)wParam, OV_POINT_LPARAM); return 0;)
#define ON_WM_LBUTTONDOWN() OV_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() OV_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() OV_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() OV_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_MOUSEMOVE() OV_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_NCLBUTTONDOWN() OV_MOUSE_ENTRY(WM_NCLBUTTONDOWN, OnNcLButtonDown)

// pWnd is the window that takes the capture, or null.
#define ON_WM_CAPTURECHANGED() \
    OV_MSG_ENTRY(WM_CAPTURECHANGED, 0, 0, \
                 pThis->OnCaptureChanged(CWnd::FromHandle((HWND)lParam)); return 0;)
#define ON_WM_CANCELMODE() OV_MSG_ENTRY(WM_CANCELMODE, 0, 0, pThis->OnCancelMode(); return 0;)

// pScrollBar is null for a window's own bars and for messages sent with lParam 0.
#define OV_SCROLL_ENTRY(msg, fn) \
    OV_MSG_ENTRY(msg, 0, 0, \
                 pThis->fn(LOWORD(wParam), HIWORD(wParam), \
                           reinterpret_cast<CScrollBar*>(CWnd::FromHandle((HWND)lParam))); \
                 return 0;)
#define ON_WM_VSCROLL() OV_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_HSCROLL() OV_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)

// Needs classlib/gdi.h where it is used (CDC::FromHandle).
#define ON_WM_CTLCOLOR() \
    OV_MSG_ENTRY(OV_WM_CTLCOLOR, 0, 0, \
                 return (LRESULT)pThis->OnCtlColor(CDC::FromHandle((HDC)wParam), \
                                                   CWnd::FromHandle((HWND)lParam), \
                                                   CWnd::GetCurrentCtlColor());)

// void fn(int nIDCtl, LPMEASUREITEMSTRUCT): measuring of a control that the
// reflection could not hand to an object (one not attached yet).
#define ON_WM_MEASUREITEM() \
    OV_MSG_ENTRY(WM_MEASUREITEM, 0, 0, \
                 pThis->OnMeasureItem((int)wParam, (LPMEASUREITEMSTRUCT)lParam); return TRUE;)

// LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) \
    OV_MSG_ENTRY(message, 0, 0, return pThis->memberFxn(wParam, lParam);)

// Command entries (void fn()), found by OnCmdMsg with the command's id and code.
#define ON_CONTROL(code, id, memberFxn) \
    OV_MSG_ENTRY(WM_COMMAND, code, id, pThis->memberFxn(); return 0;)
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)

// The first entry for the message in the map or its bases; command entries
// match only through OvFindCommandEntry.
const OvMsgMapEntry* OvFindMessageEntry(const OvMsgMap* pMap, UINT nMessage);
const OvMsgMapEntry* OvFindCommandEntry(const OvMsgMap* pMap, UINT nID, UINT nCode);

// Window contexts: CPaintDC inside WM_PAINT and its failure, CClientDC and
// CWindowDC handing the window's context back with its objects.
#include <gtest/gtest.h>
#include "gdicounters.h"
#include "classlib/exceptions.h"
#include "classlib/window.h"

namespace {

// Drives the window context wrappers against real windows. The window procedure paints through a
// paint context and records what happened in a shared global, which the test resets before it
// forces a paint and reads afterwards. Other tests compare a window's own context before and after
// the wrappers used it, and check that failed construction throws and leaves the counters
// unchanged.
struct PaintLog
{
    int nPaints = 0;
    bool bThrew = false;
    HDC hDC = NULL;
};
PaintLog g_paint;

LRESULT CALLBACK PaintProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_PAINT)
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    // The exception is caught inside the procedure because it must not unwind through the system
    // code that called it.
    try {
        CPaintDC dc(hWnd);
        g_paint.nPaints++;
        g_paint.hDC = dc.m_hDC;
        CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
        dc.SelectObject(&pen);
        dc.LineTo(5, 5);
    } catch (const CResourceException&) {
        g_paint.bThrew = true;
        // No paint was begun, so nothing has cleared the update region; without this the window
        // would be sent WM_PAINT again and again.
        ValidateRect(hWnd, NULL);
    }
    return 0;
}

// A top-level test window of a class with its own context, so that what the
// wrappers leave selected in it stays visible afterwards.
HWND MakeWindow(const char* szClass, UINT style)
{
    WNDCLASSA wc = {};
    wc.style = style;
    wc.lpfnWndProc = PaintProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = szClass;
    RegisterClassA(&wc);
    return CreateWindowExA(0, szClass, "gdi test", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, NULL,
                           NULL, wc.hInstance, NULL);
}

} // namespace

TEST(GdiWindowDC, PaintContextFailureRaisesResourceException)
{
    GdiCounters before = GdiCounters::Now();
    // The cast chooses between the constructor taking a handle and the one taking a window object.
    EXPECT_THROW(CPaintDC dc((HWND)NULL), CResourceException);
    EXPECT_THROW(CPaintDC dc((CWnd*)NULL), CResourceException);
    HWND hWnd = MakeWindow("OvGdiTestGone", 0);
    ASSERT_NE(hWnd, nullptr);
    // The handle is now stale but not null, so the failure has to come from starting the paint,
    // not from a null check.
    DestroyWindow(hWnd);
    EXPECT_THROW(CPaintDC dc(hWnd), CResourceException);
    ExpectSameCounters(before, GdiCounters::Now());
}

TEST(GdiWindowDC, PaintContextPaintsAndEndsThePaint)
{
    GdiCounters before = GdiCounters::Now();
    HWND hWnd = MakeWindow("OvGdiTestPaint", 0);
    ASSERT_NE(hWnd, nullptr);
    ShowWindow(hWnd, SW_SHOWNOACTIVATE);   // a hidden window gets no paint
    // Drops whatever was logged while the window was being shown, so the count below covers only
    // the forced paint.
    g_paint = PaintLog();
    InvalidateRect(hWnd, NULL, FALSE);
    // Sends WM_PAINT directly and returns after it has been handled, so the log can be read
    // without a message loop.
    UpdateWindow(hWnd);
    EXPECT_EQ(g_paint.nPaints, 1);
    EXPECT_FALSE(g_paint.bThrew);
    // The handle is only compared with null; the paint it belonged to has already ended.
    EXPECT_NE(g_paint.hDC, nullptr);
    RECT rcUpdate = {};
    EXPECT_FALSE(GetUpdateRect(hWnd, &rcUpdate, FALSE)) << "EndPaint validated the window";
    DestroyWindow(hWnd);
    ExpectSameCounters(before, GdiCounters::Now());
}

TEST(GdiWindowDC, ClientAndWindowContextsGiveTheContextBackAsItWas)
{
    // With CS_OWNDC each GetDC returns the same context with its state kept, so anything left
    // selected would show up later.
    HWND hWnd = MakeWindow("OvGdiTestOwnDC", CS_OWNDC);
    ASSERT_NE(hWnd, nullptr);
    HDC hOwn = GetDC(hWnd);
    HGDIOBJ hOrigPen = GetCurrentObject(hOwn, OBJ_PEN);
    HGDIOBJ hOrigBrush = GetCurrentObject(hOwn, OBJ_BRUSH);
    ReleaseDC(hWnd, hOwn);

    GdiCounters before = GdiCounters::Now();
    HGDIOBJ hPen;
    {
        CPen pen(PS_SOLID, 2, RGB(9, 8, 7));
        hPen = pen;
        CBrush brush(RGB(7, 8, 9));
        // Declared after the pen and the brush, so it is destroyed before them and can deselect
        // both while they exist.
        CClientDC dc(CWnd::FromHandle(hWnd));
        EXPECT_EQ(dc.m_hDC, hOwn);
        EXPECT_EQ(OvGdiLiveCount(OVGDI_DC), before[OVGDI_DC] + 1);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Rectangle(1, 1, 20, 20);
    }
    EXPECT_EQ(GetObjectType(hPen), 0u) << "deselected before it was deleted";
    HDC hAgain = GetDC(hWnd);
    EXPECT_EQ(GetCurrentObject(hAgain, OBJ_PEN), hOrigPen);
    EXPECT_EQ(GetCurrentObject(hAgain, OBJ_BRUSH), hOrigBrush);
    ReleaseDC(hWnd, hAgain);

    {
        CWindowDC whole(hWnd);
        EXPECT_NE(whole.m_hDC, nullptr);
        EXPECT_GT(whole.GetDeviceCaps(HORZRES), 0);
    }
    {
        // A null window handle gives a context for the whole screen.
        CClientDC screen((HWND)NULL);
        EXPECT_GT(screen.GetDeviceCaps(LOGPIXELSX), 0);
    }
    ExpectSameCounters(before, GdiCounters::Now());
    DestroyWindow(hWnd);
    // Frees the temporaries made by the lookups, including the one FromHandle returned for this
    // window.
    CWnd::DeleteTempMap();
    CGdiObject::DeleteTempMap();
}

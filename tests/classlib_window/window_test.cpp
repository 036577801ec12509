// The window core: attachment before the first creation message, dispatch
// through chained message maps, the last-resort catch, handle maps and the
// hooks for destruction, menus and deferred deletion.
#include <gtest/gtest.h>
#include <windows.h>
#include <stdexcept>
#include <vector>
#include "classlib/window.h"
#include "classlib/app.h"

namespace {

const char kClass[] = "OVTestWindowClass";
// Values from WM_USER on are private to a window class, so the system does not send these by
// itself and the default procedure gives them no meaning.
const UINT WM_TEST_BASEONLY = WM_USER + 1;
const UINT WM_TEST_THROW = WM_USER + 2;
const UINT WM_TEST_DEFAULT = WM_USER + 3;
const UINT WM_TEST_DELETE = WM_USER + 4;
const UINT ID_TEST_COMMAND = 4001;
const UINT ID_TEST_BUTTON = 4002;

// A global and not a member, because the object that sets it no longer exists when the test reads
// it.
bool g_bAliveAfterDeleteRequest = false;

// Runs before each test, but only the first call registers: later calls find the class and return,
// since registering the same name twice fails. It returns void because a failing ASSERT leaves the
// function with a plain return.
void RegisterTestClass()
{
    WNDCLASSA wc = {};
    if (GetClassInfoA(AfxGetInstanceHandle(), kClass, &wc))
        return;
    wc.style = CS_DBLCLKS;
    // Windows of this class start out with OvWndProc, so they need no subclassing; the test with
    // the EDIT class covers that other route.
    wc.lpfnWndProc = OvWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = kClass;
    ASSERT_NE(RegisterClassA(&wc), 0);
}

// Logs the order of early messages and passes each of them on, so that logging does not change how
// the window is created.
class BaseWnd : public CWnd {
public:
    std::vector<UINT> m_messages;
    // Negative means that no WM_SIZE has arrived yet. Only the first size is kept, and later ones
    // leave it alone.
    CSize m_sizeFirst = CSize(-1, -1);
    int m_nBaseOnly = 0;

protected:
    LRESULT OnNcCreateMsg(WPARAM, LPARAM)
    {
        m_messages.push_back(WM_NCCREATE);
        // The answer must come from the default handling, because a zero result for WM_NCCREATE
        // makes the system abandon the window.
        return Default();
    }
    void OnGetMinMaxInfo(MINMAXINFO* pMMI)
    {
        m_messages.push_back(WM_GETMINMAXINFO);
        CWnd::OnGetMinMaxInfo(pMMI);
    }
    void OnSize(UINT nType, int cx, int cy)
    {
        if (m_sizeFirst.cx < 0)
            m_sizeFirst = CSize(cx, cy);
        m_messages.push_back(WM_SIZE);
        CWnd::OnSize(nType, cx, cy);
    }
    // The answer depends on wParam, so a sender who passes 41 and gets 42 knows that both the
    // argument and the result came through.
    LRESULT OnBaseOnly(WPARAM wParam, LPARAM) { m_nBaseOnly++; return (LRESULT)wParam + 1; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_MESSAGE(WM_NCCREATE, OnNcCreateMsg)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_MESSAGE(WM_TEST_BASEONLY, OnBaseOnly)
END_MESSAGE_MAP()

class TestWnd : public BaseWnd {
public:
    bool m_bThrowInCreate = false;
    bool m_bThrowInPaint = false;
    int m_nSizeInDerived = 0;
    int m_nCommands = 0;
    int m_nClicks = 0;
    MSG m_msgSeen = {};
    // Points to a counter owned by the test, which outlives this object, so the destructor's work
    // can still be seen after deletion.
    int* m_pnDestroyed = nullptr;
    ~TestWnd() override
    {
        if (m_pnDestroyed)
            ++*m_pnDestroyed;
    }

    BOOL CreateChild(HWND hWndParent, int cx = 200, int cy = 100)
    {
        // The style has no border or caption, so the client area is exactly cx by cy, and the
        // first WM_SIZE can be compared with the requested size.
        return CreateEx(0, kClass, "", WS_CHILD | WS_VISIBLE, 0, 0, cx, cy, hWndParent,
                        (HMENU)1001, NULL);
    }

protected:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_messages.push_back(WM_CREATE);
        if (m_bThrowInCreate)
            throw std::runtime_error("creation fails");
        return CWnd::OnCreate(lpcs);
    }
    void OnSize(UINT nType, int cx, int cy)
    {
        m_nSizeInDerived++;
        BaseWnd::OnSize(nType, cx, cy);   // chains to the base's handler
    }
    void OnPaint()
    {
        // Throws before BeginPaint, so the handler itself does not validate the update region on
        // this path.
        if (m_bThrowInPaint)
            throw std::runtime_error("paint fails");
        PAINTSTRUCT ps;
        BeginPaint(m_hWnd, &ps);
        EndPaint(m_hWnd, &ps);
    }
    // Throws an int, which a catch for std::exception alone would miss.
    LRESULT OnThrow(WPARAM, LPARAM) { throw 42; }
    LRESULT OnDefault(WPARAM, LPARAM)
    {
        // Copied by value, so the test can inspect the message after the handler has returned.
        m_msgSeen = *GetCurrentMessage();
        return Default();
    }
    LRESULT OnDeleteRequest(WPARAM, LPARAM)
    {
        // Only requests the deletion. The next line still reads members, so the object and its
        // window must last until this handler returns, and the 7 must still reach the sender.
        DeleteWhenUnwound();
        g_bAliveAfterDeleteRequest = (m_pnDestroyed && *m_pnDestroyed == 0 && IsWindow(m_hWnd));
        return 7;
    }
    void OnTestCommand() { m_nCommands++; }
    void OnButtonClicked() { m_nClicks++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestWnd, BaseWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_TEST_THROW, OnThrow)
    ON_MESSAGE(WM_TEST_DEFAULT, OnDefault)
    ON_MESSAGE(WM_TEST_DELETE, OnDeleteRequest)
    ON_COMMAND(ID_TEST_COMMAND, OnTestCommand)
    ON_BN_CLICKED(ID_TEST_BUTTON, OnButtonClicked)
END_MESSAGE_MAP()

class OuterWnd : public TestWnd {
public:
    TestWnd m_inner;
    BOOL m_bInner = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        // Starts a second creation while the outer one is still inside WM_CREATE. m_hWnd is
        // already valid here because the outer object was attached by an earlier message.
        m_bInner = m_inner.CreateChild(m_hWnd);
        return TestWnd::OnCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OuterWnd, TestWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A top-level parent for the child windows of a test.
struct Parent {
    HWND h = CreateWindowExA(0, "STATIC", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL,
                             NULL, GetModuleHandleA(NULL), NULL);
    // The check is needed because a test may have destroyed this window itself.
    ~Parent() { if (IsWindow(h)) DestroyWindow(h); }
};

// The order of teardown matters: locals of the test body go first, then TearDown drops the
// temporary wrappers, and m_parent destroys its window last.
class WindowCore : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestClass(); }
    void TearDown() override { CWnd::DeleteTempMap(); }
    Parent m_parent;
};

// Gives the first position of the message, or the size of the list when it is absent. An absent
// message would therefore look like a very late one, which is why callers check for presence
// before comparing positions.
size_t IndexOf(const std::vector<UINT>& v, UINT msg)
{
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == msg)
            return i;
    return v.size();
}

TEST_F(WindowCore, ChildGetsCreateAndFirstSizeDuringCreation)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(m_parent.h, 230, 120));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    const std::vector<UINT>& m = wnd.m_messages;
    ASSERT_LT(IndexOf(m, WM_NCCREATE), m.size());
    ASSERT_LT(IndexOf(m, WM_CREATE), m.size());
    ASSERT_LT(IndexOf(m, WM_SIZE), m.size());
    EXPECT_LT(IndexOf(m, WM_NCCREATE), IndexOf(m, WM_CREATE));
    EXPECT_LT(IndexOf(m, WM_CREATE), IndexOf(m, WM_SIZE));
    EXPECT_EQ(wnd.m_sizeFirst.cx, 230);
    EXPECT_EQ(wnd.m_sizeFirst.cy, 120);
    EXPECT_GE(wnd.m_nSizeInDerived, 1);   // derived handler ran and chained
}

TEST_F(WindowCore, TopLevelGetsMinMaxInfoFirst)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, kClass, "top", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL));
    ASSERT_FALSE(wnd.m_messages.empty());
    // A top-level window gets this message even before WM_NCCREATE. An object attached only at
    // WM_NCCREATE would miss it.
    EXPECT_EQ(wnd.m_messages.front(), (UINT)WM_GETMINMAXINFO);
    EXPECT_LT(IndexOf(wnd.m_messages, WM_GETMINMAXINFO), IndexOf(wnd.m_messages, WM_NCCREATE));
}

TEST_F(WindowCore, BaseEntriesServeDerivedWindowAndUnmappedGoToDefault)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(m_parent.h));
    // TestWnd's own map has no entry for this message, so the search has to go on into BaseWnd's
    // map; 41 then comes back as 42.
    EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_TEST_BASEONLY, 41, 0), 42);
    EXPECT_EQ(wnd.m_nBaseOnly, 1);
    // Unmapped: the default window procedure answers.
    EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(5, 5)),
              DefWindowProcA(wnd.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(5, 5)));
}

TEST_F(WindowCore, DefaultGetsTheCurrentMessage)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(m_parent.h));
    EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_TEST_DEFAULT, 11, 22), 0);
    EXPECT_EQ(wnd.m_msgSeen.hwnd, wnd.m_hWnd);
    EXPECT_EQ(wnd.m_msgSeen.message, WM_TEST_DEFAULT);
    EXPECT_EQ(wnd.m_msgSeen.wParam, 11u);
    EXPECT_EQ(wnd.m_msgSeen.lParam, 22);
}

TEST_F(WindowCore, ExceptionInCreateRefusesTheWindow)
{
    TestWnd wnd;
    wnd.m_bThrowInCreate = true;
    // The exception must not leave CreateEx. It has to end as a failed creation, with the object
    // detached and no child left under the parent.
    EXPECT_FALSE(wnd.CreateChild(m_parent.h));
    EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
    EXPECT_EQ(GetWindow(m_parent.h, GW_CHILD), (HWND)NULL);
}

TEST_F(WindowCore, ExceptionsInHandlersStayInside)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(m_parent.h));
    // A handler that throws has no result of its own, so the sender gets 0 and the window lives
    // on.
    EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_TEST_THROW, 0, 0), 0);
    EXPECT_TRUE(IsWindow(wnd.m_hWnd));

    wnd.m_bThrowInPaint = true;
    InvalidateRect(wnd.m_hWnd, NULL, FALSE);
    SendMessageA(wnd.m_hWnd, WM_PAINT, 0, 0);
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(wnd.m_hWnd, &rc, FALSE));   // validated, no paint loop
}

TEST_F(WindowCore, CommandsReachTheirEntries)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(m_parent.h));
    HWND hButton = CreateWindowExA(0, "BUTTON", "b", WS_CHILD, 0, 0, 10, 10, wnd.m_hWnd,
                                   (HMENU)(UINT_PTR)ID_TEST_BUTTON, GetModuleHandleA(NULL), NULL);
    SendMessageA(wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(ID_TEST_COMMAND, 0), 0);
    SendMessageA(wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(ID_TEST_BUTTON, BN_CLICKED), (LPARAM)hButton);
    // The same control with another notification code must not count as a click, and the id 999
    // below has no entry at all, so both counters stay at 1.
    SendMessageA(wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(ID_TEST_BUTTON, BN_SETFOCUS), (LPARAM)hButton);
    SendMessageA(wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(999, 0), 0);
    EXPECT_EQ(wnd.m_nCommands, 1);
    EXPECT_EQ(wnd.m_nClicks, 1);
    // Called directly, it reports whether an entry was found. This comes after the counters are
    // checked, because routing a command can run its handler again.
    EXPECT_TRUE(wnd.OnCmdMsg(ID_TEST_COMMAND, 0, NULL, NULL));
    EXPECT_FALSE(wnd.OnCmdMsg(999, 0, NULL, NULL));
}

TEST_F(WindowCore, SystemClassWindowIsSubclassedAndKeepsItsBehaviour)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "EDIT", "hello", WS_CHILD, 0, 0, 100, 20, m_parent.h,
                             (HMENU)7, NULL));
    // The EDIT class has its own window procedure, so a logged WM_CREATE shows that the window was
    // taken over before that message and not after CreateEx returned.
    EXPECT_LT(IndexOf(wnd.m_messages, WM_CREATE), wnd.m_messages.size());
    EXPECT_EQ((WNDPROC)GetWindowLongPtrA(wnd.m_hWnd, GWLP_WNDPROC), OvWndProc);
    char sz[16] = {0};
    GetWindowTextA(wnd.m_hWnd, sz, sizeof sz);   // the edit control's own handling
    EXPECT_STREQ(sz, "hello");
    EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_TEST_BASEONLY, 1, 0), 2);
}

TEST_F(WindowCore, DestroyedWindowDetachesItsObject)
{
    // Static because the hook is a plain function pointer: a lambda converts to one only if it
    // captures nothing.
    static HWND s_hGone = NULL;
    OvSetWindowGoneHook([](HWND h) { s_hGone = h; });
    int nDestroyed = 0;
    TestWnd* pWnd = new TestWnd;
    pWnd->m_pnDestroyed = &nDestroyed;
    ASSERT_TRUE(pWnd->CreateChild(m_parent.h));
    // Saved now, since the object's own handle is cleared when the window goes.
    HWND hWnd = pWnd->m_hWnd;
    DestroyWindow(m_parent.h);   // the host's window goes first, taking the child
    // Hooks are global, so this one is removed before later tests destroy windows of their own.
    OvSetWindowGoneHook(NULL);
    EXPECT_EQ(s_hGone, hWnd);
    EXPECT_EQ(pWnd->m_hWnd, (HWND)NULL);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), (CWnd*)NULL);
    delete pWnd;   // touches no window
    // Exactly one destruction, counted after the explicit delete, shows that losing the window did
    // not delete the object as well.
    EXPECT_EQ(nDestroyed, 1);
}

TEST_F(WindowCore, DeletingTheObjectDestroysItsWindow)
{
    TestWnd* pWnd = new TestWnd;
    ASSERT_TRUE(pWnd->CreateChild(m_parent.h));
    HWND hWnd = pWnd->m_hWnd;
    delete pWnd;
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), (CWnd*)NULL);
}

TEST_F(WindowCore, DeletionRequestedInsideAHandlerWaitsForItsReturn)
{
    int nDestroyed = 0;
    TestWnd* pWnd = new TestWnd;
    pWnd->m_pnDestroyed = &nDestroyed;
    ASSERT_TRUE(pWnd->CreateChild(m_parent.h));
    HWND hWnd = pWnd->m_hWnd;
    g_bAliveAfterDeleteRequest = false;
    // When this returns, the object has been deleted and pWnd dangles, so the checks below use
    // only the saved handle and the local counter.
    EXPECT_EQ(SendMessageA(hWnd, WM_TEST_DELETE, 0, 0), 7);
    EXPECT_TRUE(g_bAliveAfterDeleteRequest);   // the handler ran on with the object intact
    EXPECT_EQ(nDestroyed, 1);
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(WindowCore, FromHandleGivesTemporariesForForeignWindows)
{
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(m_parent.h));
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
    CWnd* pTemp = CWnd::FromHandle(m_parent.h);
    ASSERT_NE(pTemp, (CWnd*)NULL);
    EXPECT_EQ(pTemp->m_hWnd, m_parent.h);
    // Asking again for the same window gives the same temporary, and GetParent below returns it
    // too, so pointers can be compared until the temporaries are freed.
    EXPECT_EQ(CWnd::FromHandle(m_parent.h), pTemp);
    EXPECT_EQ(CWnd::FromHandlePermanent(m_parent.h), (CWnd*)NULL);
    EXPECT_EQ(wnd.GetParent(), pTemp);
    EXPECT_EQ(CWnd::FromHandle(NULL), (CWnd*)NULL);
    CWinApp app("test");
    // The first idle call asks to be called again and the second ends the round. After that pTemp
    // is no longer valid, so only the raw handle is used.
    EXPECT_TRUE(app.OnIdle(0));
    EXPECT_FALSE(app.OnIdle(1));   // frees the temporaries
    EXPECT_TRUE(IsWindow(m_parent.h));   // a temporary never destroys its window
}

TEST_F(WindowCore, OwnerDrawnMenuItemsGoToTheRouter)
{
    static UINT s_nRouted = 0;
    OvSetMenuOwnerDrawRouter([](UINT message, LPARAM) -> BOOL { s_nRouted = message; return TRUE; });
    TestWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(m_parent.h));
    MEASUREITEMSTRUCT mis = {};
    // The control type decides the route: ODT_MENU goes to the router, whose TRUE becomes the
    // message result, while ODT_BUTTON below must leave s_nRouted at 0.
    mis.CtlType = ODT_MENU;
    EXPECT_EQ(SendMessageA(wnd.m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis), TRUE);
    EXPECT_EQ(s_nRouted, (UINT)WM_MEASUREITEM);
    s_nRouted = 0;
    mis.CtlType = ODT_BUTTON;
    SendMessageA(wnd.m_hWnd, WM_MEASUREITEM, 0, (LPARAM)&mis);
    EXPECT_EQ(s_nRouted, 0u);
    // The router is global too, and is reset so that it does not answer for windows of other
    // tests.
    OvSetMenuOwnerDrawRouter(NULL);
}

TEST_F(WindowCore, CreationNestedInsideCreateAttachesBoth)
{
    OuterWnd outer;
    ASSERT_TRUE(outer.CreateChild(m_parent.h));
    EXPECT_TRUE(outer.m_bInner);
    // Both creations overlap in time, so each handle is checked against its own object: the inner
    // creation must neither take over the outer attachment nor lose its own.
    EXPECT_EQ(CWnd::FromHandlePermanent(outer.m_hWnd), &outer);
    EXPECT_EQ(CWnd::FromHandlePermanent(outer.m_inner.m_hWnd), &outer.m_inner);
    EXPECT_EQ(GetParent(outer.m_inner.m_hWnd), outer.m_hWnd);
}

} // namespace

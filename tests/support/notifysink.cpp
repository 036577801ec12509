// The recording parent window.
#include "support/notifysink.h"

namespace {

const char kSinkClass[] = "OVNotifySink";
const size_t kMaxMessages = 100000;   // a runaway sender must not eat the memory

void RegisterSinkClass(WNDPROC pfn)
{
    // A window class is registered once per process, so when a second sink finds it here, the
    // existing registration is reused.
    WNDCLASSA wc = {};
    if (GetClassInfoA(GetModuleHandleA(NULL), kSinkClass, &wc))
        return;
    wc.lpfnWndProc = pfn;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = kSinkClass;
    RegisterClassA(&wc);
}

// The sender's pointer may be bad: read it without risking a fault.
bool CopyRect(LPARAM lParam, RECT *pRect)
{
    // An unreadable address makes the call return FALSE, and a partial copy counts as failure too.
    SIZE_T cb = 0;
    return ReadProcessMemory(GetCurrentProcess(), (LPCVOID)lParam, pRect, sizeof *pRect, &cb) &&
           cb == sizeof *pRect;
}

} // namespace

NotifySink::NotifySink(int cx, int cy)
{
    RegisterSinkClass(WndProc);
    RECT rc = {0, 0, cx, cy};
    // Grows the rectangle from client size to window size. Its left and top go negative, so the
    // width and height below are differences.
    AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, 0);
    // Messages reach WndProc before this call returns, so the object travels as the creation
    // parameter and not through m_hWnd.
    m_hWnd = CreateWindowExA(0, kSinkClass, "Notification sink", WS_OVERLAPPEDWINDOW, 0, 0,
                             rc.right - rc.left, rc.bottom - rc.top, NULL, NULL,
                             GetModuleHandleA(NULL), this);
}

NotifySink::~NotifySink()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

void NotifySink::Watch(UINT uMsg, bool bRect)
{
    m_watched.push_back(Watched{uMsg, bRect});
}

// Commands and scroll messages are kept without a Watch call; other messages are dropped unless
// watched.
void NotifySink::Record(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    SinkMessage m;
    m.uMsg = uMsg;
    m.wParam = wParam;
    m.lParam = lParam;
    if (uMsg == WM_COMMAND) {
        m.wCode = HIWORD(wParam);
        m.wId = LOWORD(wParam);
    } else if (uMsg == WM_VSCROLL || uMsg == WM_HSCROLL) {
        m.wCode = LOWORD(wParam);
        // The cast keeps the sign: a high word of 0xFFFF becomes -1.
        m.nPos = short(HIWORD(wParam));
    } else {
        const Watched *w = nullptr;
        // The loop runs to the end, so the latest Watch call for a message decides whether its
        // rectangle is read.
        for (const Watched &x : m_watched)
            if (x.uMsg == uMsg)
                w = &x;
        if (!w)
            return;
        // Copied while the message is being handled, because the sender's RECT may be gone
        // afterwards.
        if (w->bRect && lParam != 0)
            m.bHasRect = CopyRect(lParam, &m.rect);
    }
    if (m_messages.size() < kMaxMessages)
        m_messages.push_back(m);
}

LRESULT CALLBACK NotifySink::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_NCCREATE) {
        CREATESTRUCTA *pcs = reinterpret_cast<CREATESTRUCTA *>(lParam);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)pcs->lpCreateParams);
    }
    // Still null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO; those only
    // get default handling.
    NotifySink *pSink = reinterpret_cast<NotifySink *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    // Recording allocates and may throw, and an exception must not escape into the system code
    // that called this procedure.
    try {
        if (pSink)
            pSink->Record(uMsg, wParam, lParam);
    } catch (...) {
    }
    if (uMsg == WM_NCDESTROY)
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

std::vector<SinkMessage> NotifySink::Of(UINT uMsg) const
{
    std::vector<SinkMessage> v;
    for (const SinkMessage &m : m_messages)
        if (m.uMsg == uMsg)
            v.push_back(m);
    return v;
}

std::vector<SinkMessage> NotifySink::Commands(WORD wId) const
{
    std::vector<SinkMessage> v;
    for (const SinkMessage &m : m_messages)
        if (m.uMsg == WM_COMMAND && m.wId == wId)
            v.push_back(m);
    return v;
}

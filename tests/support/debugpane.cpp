/*
 * Creates an edit control of a class registered here and reads or clears its text. The first pane
 * registers the class: it copies the system's edit class, keeps the original window procedure in
 * g_pfnEditProc and substitutes PaneProc, which forwards every message to it. Later panes find the
 * class present and reuse both. The edit is either a popup of its own or a child, and destroying
 * the parent also destroys the child.
 */
#include "support/debugpane.h"

namespace {

const char kPaneClass[] = "VB2TestPane";
WNDPROC g_pfnEditProc = NULL;

LRESULT CALLBACK PaneProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(g_pfnEditProc, hWnd, uMsg, wParam, lParam);
}

// A superclass of the edit control under a "VB2" name.
void RegisterPaneClass()
{
    WNDCLASSA wc;
    if (GetClassInfoA(GetModuleHandleA(NULL), kPaneClass, &wc))
        return;
    GetClassInfoA(NULL, "EDIT", &wc);
    g_pfnEditProc = wc.lpfnWndProc;
    wc.lpfnWndProc = PaneProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = kPaneClass;
    RegisterClassA(&wc);
}

} // namespace

DebugPane::DebugPane(Placement placement)
{
    RegisterPaneClass();
    if (placement == Private) {
        m_hEdit = CreateWindowExA(0, kPaneClass, "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200,
                                  NULL, NULL, GetModuleHandleA(NULL), NULL);
        return;
    }
    m_hWnd = CreateWindowExA(0, "STATIC", "Debug Window", WS_OVERLAPPED, 0, 0, 300, 200,
                             NULL, NULL, GetModuleHandleA(NULL), NULL);
    m_hEdit = CreateWindowExA(0, kPaneClass, "", WS_CHILD | ES_MULTILINE, 0, 0, 300, 200,
                              m_hWnd, (HMENU)1, GetModuleHandleA(NULL), NULL);
}

DebugPane::~DebugPane()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    else if (m_hEdit)
        DestroyWindow(m_hEdit);
}

std::string DebugPane::Text() const
{
    int n = GetWindowTextLengthA(m_hEdit);
    // GetWindowTextA writes a terminating null, so the buffer has one spare byte, which the resize
    // removes.
    std::string s(n + 1, '\0');
    int got = GetWindowTextA(m_hEdit, &s[0], n + 1);
    s.resize(got > 0 ? got : 0);
    return s;
}

void DebugPane::Clear()
{
    SetWindowTextA(m_hEdit, "");
}

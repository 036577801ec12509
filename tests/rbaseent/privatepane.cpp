/*
 * Provides an edit control under a window class of its own, derived from the system's EDIT class,
 * whose procedure does the real work. Construction registers the class if needed and creates a
 * hidden window.
 */
#include "privatepane.h"

namespace {

const char kPaneClass[] = "VB2PrivatePane";
WNDPROC g_pfnEditProc = NULL;

LRESULT CALLBACK PaneProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(g_pfnEditProc, hWnd, uMsg, wParam, lParam);
}

void RegisterPaneClass()
{
    WNDCLASSA wc;
    // An earlier pane has already registered the class and saved the edit procedure.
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

PrivatePane::PrivatePane()
{
    RegisterPaneClass();
    m_hEdit = CreateWindowExA(0, kPaneClass, "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, NULL, NULL,
                              GetModuleHandleA(NULL), NULL);
}

PrivatePane::~PrivatePane()
{
    if (m_hEdit)
        DestroyWindow(m_hEdit);
}

std::string PrivatePane::Text() const
{
    int n = GetWindowTextLengthA(m_hEdit);
    // Room for the terminator: "abc" needs 4 characters and is cut back to 3.
    std::string s((size_t)n + 1, '\0');
    int nGot = GetWindowTextA(m_hEdit, &s[0], n + 1);
    s.resize(nGot > 0 ? (size_t)nGot : 0);
    return s;
}

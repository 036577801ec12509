/*
 * Gives the printing tests their chart window and two timer-driven observers. Printing and its
 * dialogs run on the test's own thread, so ProgressWatch and DialogGuard rely on thread timers,
 * whose callbacks run whenever a message loop on that thread dispatches them. Such a callback gets
 * no object, so each constructor stores itself in a global pointer that its destructor clears;
 * only one object of each class can be served at a time. Both find dialogs by enumerating the
 * thread's top-level windows.
 */
#include "printchart.h"
#include <gtest/gtest.h>
#include <vector>

namespace printtest {

namespace {

const char kFrameClass[] = "OvPrintTestFrame";
ProgressWatch* g_pWatch = nullptr;
DialogGuard* g_pGuard = nullptr;

LRESULT CALLBACK FrameProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

// Runs for each PrintChart. Once the class exists a further registration fails, which is harmless
// because the first one stays in force.
void RegisterFrame()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = kFrameClass;
    RegisterClassA(&wc);
}

// A null caption accepts a dialog with any title; hDlg stays NULL when nothing matches.
struct FoundDialog {
    const char* pszCaption;
    HWND hDlg;
};

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    FoundDialog* pFound = reinterpret_cast<FoundDialog*>(lParam);
    char szClass[16] = "", szText[64] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    GetWindowTextA(hWnd, szText, sizeof szText);
    // "#32770" is the window class of standard Windows dialogs. Returning FALSE below stops the
    // enumeration at the first match.
    if (std::string(szClass) == "#32770" && (!pFound->pszCaption || std::string(szText) == pFound->pszCaption)) {
        pFound->hDlg = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND ThreadDialog(const char* pszCaption)
{
    FoundDialog found = {pszCaption, NULL};
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
    return found.hDlg;
}

std::string ItemText(HWND hDlg, int nId)
{
    char sz[64] = "";
    GetDlgItemTextA(hDlg, nId, sz, sizeof sz);
    return sz;
}

} // namespace

PrintChart::PrintChart(const char* pszTitle, int nSubsets)
{
    RegisterFrame();
    m_hFrame = CreateWindowA(kFrameClass, "Print test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 460, 380, NULL,
                             NULL, GetModuleHandleA(NULL), NULL);
    EXPECT_NE(m_hFrame, (HWND)NULL);
    static const RECT rc = {0, 0, 400, 300};
    m_hChart = OVcreate(OVOT_GRAPH, WS_VISIBLE, &rc, m_hFrame, 1);
    EXPECT_NE(m_hChart, (HWND)NULL);
    if (!m_hChart)
        return;
    static const float afData[48] = {10, 40, 25, 30, 5, 15, 35, 20, 12, 22, 32, 42,
                                     40, 30, 20, 10, 8, 18, 28, 38, 33, 23, 13, 3,
                                     11, 41, 26, 31, 6, 16, 36, 21, 13, 23, 33, 43,
                                     41, 31, 21, 11, 9, 19, 29, 39, 34, 24, 14, 4};
    // The table holds 12 subsets of 4 values, 48 in all. Asking for 13 would make OVvset read 52,
    // so a count outside 1 to 12 falls back to 6.
    if (nSubsets < 1 || nSubsets > 12)
        nSubsets = 6;
    OVnset(m_hChart, OVP_nSUBSETS, nSubsets);
    OVnset(m_hChart, OVP_nPOINTS, 4);
    OVvset(m_hChart, OVP_faYDATA, afData, nSubsets * 4);
    OVnset(m_hChart, OVP_nSCROLLINGSUBSETS, 2);
    OVszset(m_hChart, OVP_szMAINTITLE, pszTitle);
    OVnset(m_hChart, OVP_nVIEWINGSTYLE, 0);
    OVnset(m_hChart, OVP_dwDESKBACKCOLOR, (LONG)kDeskBack);
    OVnset(m_hChart, OVP_dwGRAPHBACKCOLOR, (LONG)kGraphBack);
    EXPECT_TRUE(OVreinitialize(m_hChart));
    EXPECT_TRUE(OVresetimage(m_hChart, 0, 0));
}

PrintChart::~PrintChart()
{
    Destroy();
    if (m_hFrame)
        DestroyWindow(m_hFrame);
}

BOOL PrintChart::Destroy()
{
    if (!m_hChart)
        return FALSE;
    const BOOL bDone = OVdestroy(m_hChart);
    // The handle is dropped only on success, so after a failure the destructor tries again, and
    // after a success a second call returns FALSE.
    if (bDone)
        m_hChart = NULL;
    return bDone;
}

ProgressWatch::ProgressWatch(HWND hChart) : m_hChart(hChart)
{
    g_pWatch = this;
    // Without a window the requested id 0 is ignored and the system returns a new one, which
    // KillTimer needs later.
    m_idTimer = SetTimer(NULL, 0, 10, TimerProc);
}

ProgressWatch::~ProgressWatch()
{
    if (m_idTimer)
        KillTimer(NULL, m_idTimer);
    g_pWatch = nullptr;
}

void ProgressWatch::OnPage(const std::string& page, std::function<void(HWND)> fn)
{
    m_actionPage = page;
    m_action = std::move(fn);
}

void CALLBACK ProgressWatch::TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pWatch)
        g_pWatch->Tick();
}

// A page showing for several ticks is counted each time, while its scroll position is overwritten,
// leaving the last one read.
void ProgressWatch::Tick()
{
    HWND hDlg = ThreadDialog("Printing Graph");
    if (!hDlg || !IsWindowVisible(hDlg))
        return;
    const std::string page = ItemText(hDlg, 1539);
    ++m_pagesSeen[page];
    m_scrollPos[page] = GetScrollPos(m_hChart, SB_VERT);
    m_title = ItemText(hDlg, 1538);
    if (!IsWindowEnabled(m_hChart))
        m_bChartDisabled = true;
    if (m_action && !m_bActed && page == m_actionPage) {
        // Set before the call: an action that pumps messages could let another tick in, which
        // would otherwise run it twice.
        m_bActed = true;
        m_action(hDlg);
    }
}

void PressCancelPrinting(HWND hDlg)
{
    SendMessageA(GetDlgItem(hDlg, IDCANCEL), BM_CLICK, 0, 0);
}

DialogGuard::DialogGuard()
{
    g_pGuard = this;
    m_idTimer = SetTimer(NULL, 0, 50, TimerProc);
}

DialogGuard::~DialogGuard()
{
    if (m_idTimer)
        KillTimer(NULL, m_idTimer);
    g_pGuard = nullptr;
}

void CALLBACK DialogGuard::TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_pGuard)
        return;
    if (HWND hDlg = ThreadDialog(nullptr)) {
        ++g_pGuard->m_nEnded;
        // Posted rather than sent, so this callback returns before the dialog handles the Cancel.
        PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    }
}

NoDefaultPrinter::NoDefaultPrinter()
{
    GetProfileStringA("windows", "device", "", m_szSaved, sizeof m_szSaved);
    WriteProfileStringA("windows", "device", "");
}

NoDefaultPrinter::~NoDefaultPrinter()
{
    WriteProfileStringA("windows", "device", m_szSaved);
}

std::string ScreenImage(HWND hChart)
{
    HMETAFILE hMF = OVgetmeta(hChart);
    if (!hMF)
        return std::string();
    // The first call, without a buffer, only returns the size needed; the second fills the string.
    const UINT cb = GetMetaFileBitsEx(hMF, 0, NULL);
    std::string bits(cb, '\0');
    GetMetaFileBitsEx(hMF, cb, &bits[0]);
    return bits;
}

} // namespace printtest

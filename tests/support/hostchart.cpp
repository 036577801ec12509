/*
 * Supplies charts to tests and captures the library's diagnostics in a debug pane owned by this
 * process. The pane is built on first use, together with a chart whose re-initialisation lets the
 * library find it. TakeDiagnostics reads and empties the pane, and OnlyDiagnostic compares what it
 * took with the library's own string table. Both therefore consume the text, and a second call
 * sees only what was written in between.
 */
#include "support/hostchart.h"
#include <gtest/gtest.h>
#include "support/debugpane.h"

namespace hostchart {

bool KindAccepts(DWORD nKind, DWORD nId)
{
    const bool bGraph = nKind == OVOT_GRAPH, bSGraph = nKind == OVOT_SGRAPH, bPGraph = nKind == OVOT_PGRAPH;
    if (nId >= 2100 && nId <= 2999)
        return true;
    if (nId >= 3000 && nId <= 3299)
        return bGraph || bSGraph || bPGraph;
    if (nId >= 3300 && nId <= 3599)
        return bGraph || bPGraph;
    if (nId >= 3600 && nId <= 3899)
        return bSGraph || bPGraph;
    if (nId >= 3900 && nId <= 3999)
        return nKind == OVOT_PIECHART;
    return false;
}

Chart::Chart(DWORD nKind)
{
    RECT rc = { 0, 0, 400, 300 };
    m_h = OVcreate(nKind, 0, &rc, NULL, 1);
    EXPECT_NE(m_h, (HWND)NULL) << "kind " << nKind;
}

Chart::~Chart()
{
    if (m_h)
        OVdestroy(m_h);
}

namespace {

// DefWindowProc cannot serve as the class procedure directly in every build setting, so this
// forwards to its ANSI form.
LRESULT CALLBACK ParentProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// The pane, and a windowed chart whose re-initialisation makes the library
// find it; they live until the process ends.
class PaneSetup {
public:
    PaneSetup()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "HostChartParent";
        RegisterClassA(&wc);
        m_hParent = CreateWindowA("HostChartParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, NULL,
                                  NULL, wc.hInstance, NULL);
        RECT rc = { 0, 0, 400, 300 };
        m_hChart = OVcreate(OVOT_GRAPH, WS_VISIBLE, &rc, m_hParent, 1);
        EXPECT_NE(m_hChart, (HWND)NULL);
        OVnset(m_hChart, OVP_nDEBUGOUTPUT, 1);
        EXPECT_TRUE(FindOwnPane()) << "the library writes to another process's debug pane";
        m_pane.Clear();
    }

    // A pane another test process shows meanwhile may be found instead; it is
    // forgotten once that process has closed it.
    bool FindOwnPane()
    {
        const DWORD kProbe = 50018;   // a text the library itself never writes
        // Each try makes the library search again, writes the probe and looks for it here. The
        // sleeps alone allow 250 * 20 ms, about 5 seconds, for a foreign pane to close.
        for (int nTry = 0; nTry < 250; nTry++) {
            OVreinitialize(m_hChart);
            m_pane.Clear();
            OVDebugOutput(kProbe);
            if (!m_pane.Text().empty())
                return true;
            Sleep(20);
        }
        return false;
    }

    DebugPane m_pane;
    HWND m_hParent = NULL;
    HWND m_hChart = NULL;
};

PaneSetup& Pane()
{
    // Never deleted, so the pane and chart are not torn down by static destructors at exit.
    static PaneSetup* pSetup = new PaneSetup;   // kept to the end of the process
    return *pSetup;
}

} // namespace

std::string TakeDiagnostics()
{
    // The first call builds the pane and clears it, so call this once before the action whose
    // diagnostics are wanted.
    PaneSetup& setup = Pane();
    std::string text = setup.m_pane.Text();
    setup.m_pane.Clear();
    return text;
}

std::string DiagnosticText(UINT nId)
{
    static HMODULE hLibrary = GetModuleHandleA("OVGRAP32.dll");
    char szText[256] = { 0 };
    LoadStringA(hLibrary, nId, szText, sizeof szText);
    return szText;
}

bool OnlyDiagnostic(UINT nId)
{
    const std::string text = TakeDiagnostics();
    if (nId == 0)
        return text.empty();
    std::string expected = DiagnosticText(nId);
    // An id without a string must not match, hence the empty check. Up to two characters may
    // follow the text, room for a line end.
    return !expected.empty() && text.find(expected) == 0 && text.size() <= expected.size() + 2;
}

} // namespace hostchart

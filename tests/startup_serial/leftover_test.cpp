// Shut-down with charts left registered: each is deleted, without touching a
// window that is already gone, and the debug pane gets one diagnostic.
#include <gtest/gtest.h>
#include <windows.h>
#include "interface/chartapp.h"
#include "interface/diagnostics.h"
#include "interface/globals.h"
#include "interface/helpmap.h"
#include "interface/registry.h"
#include "support/debugpane.h"

namespace {

const char* const kClasses[] = {"OVGraphClass", "OVSGraphClass", "OVPieClass", "OVPGraphClass"};

const char kObjectsLeft[] = "OVGRAPHS.DLL Objects not destoyed.  Deleting.\n";

HINSTANCE Module() { return GetModuleHandleA(NULL); }

bool ClassExists(const char* pszName)
{
    WNDCLASSA wc;
    return GetClassInfoA(Module(), pszName, &wc) != FALSE;
}

// Stands in for a chart: a window object owned by the registry.
class FakeChart : public CWnd {
public:
    explicit FakeChart(int* pnDeleted) : m_pnDeleted(pnDeleted) {}
    ~FakeChart() override { ++*m_pnDeleted; }
    BOOL CreateIn(HWND hParent)
    {
        return CreateEx(0, "OVGraphClass", NULL, WS_CHILD | WS_VSCROLL | WS_HSCROLL, 0, 0, 200,
                        150, hParent, (HMENU)1001);
    }

private:
    int* m_pnDeleted;
};

struct HostWindow {
    HWND h = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    ~HostWindow() { if (IsWindow(h)) DestroyWindow(h); }
};

class ChartAppLeftOver : public ::testing::Test {
protected:
    // Naming theApp links the application object into this test program.
    void SetUp() override { ASSERT_EQ(AfxGetApp(), &theApp); }
    void TearDown() override
    {
        OvModuleShutdown();
        g_bDebugOutput = FALSE;
        g_hWndDebugPane = NULL;
    }
};

TEST_F(ChartAppLeftOver, LeftOverChartsAreDeletedWithOneDiagnostic)
{
    DebugPane pane;
    ASSERT_TRUE(OvModuleStartup(Module()));
    g_bDebugOutput = TRUE;
    g_hWndDebugPane = pane.Edit();

    int nDeleted = 0;
    HostWindow host;
    HostWindow hostGone;
    FakeChart* pWindowed = new FakeChart(&nDeleted);
    FakeChart* pOrphaned = new FakeChart(&nDeleted);
    FakeChart* pWindowless = new FakeChart(&nDeleted);
    ASSERT_TRUE(pWindowed->CreateIn(host.h));
    ASSERT_TRUE(pOrphaned->CreateIn(hostGone.h));
    HWND hWindowed = pWindowed->m_hWnd;
    HWND hOrphaned = pOrphaned->m_hWnd;
    g_pChartRegistry->SetAt(hWindowed, pWindowed);
    g_pChartRegistry->SetAt(hOrphaned, pOrphaned);
    g_pChartRegistry->SetAt((HWND)1, pWindowless);
    g_pHelpContextMap->SetAt(hWindowed, 10);
    DestroyWindow(hostGone.h);   // the host's window, and with it the chart's, are gone first

    OvModuleShutdown();
    EXPECT_EQ(nDeleted, 3);
    EXPECT_FALSE(IsWindow(hWindowed));
    EXPECT_TRUE(IsWindow(host.h));
    EXPECT_EQ(pane.Text(), kObjectsLeft);
    EXPECT_EQ(g_pChartRegistry, nullptr);
    for (const char* pszName : kClasses)
        EXPECT_FALSE(ClassExists(pszName)) << pszName;
}

TEST_F(ChartAppLeftOver, NoChartsLeftMeansNoDiagnostic)
{
    DebugPane pane;
    ASSERT_TRUE(OvModuleStartup(Module()));
    g_bDebugOutput = TRUE;
    g_hWndDebugPane = pane.Edit();
    int nDeleted = 0;
    FakeChart* pChart = new FakeChart(&nDeleted);
    g_pChartRegistry->SetAt((HWND)1, pChart);
    g_pChartRegistry->RemoveKey((HWND)1);   // the host destroyed it
    delete pChart;
    OvModuleShutdown();
    EXPECT_EQ(pane.Text(), "");
}

} // namespace

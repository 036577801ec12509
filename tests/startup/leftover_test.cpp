// Shut-down with charts left registered: each is deleted, without touching a
// window that is already gone, and the debug pane gets one diagnostic.
#include <gtest/gtest.h>
#include <windows.h>
#include "interface/chartapp.h"
#include "interface/diagnostics.h"
#include "interface/globals.h"
#include "framework/helpmap.h"
#include "interface/registry.h"
#include "support/debugpane.h"

#include "startupfixture.h"

namespace {

using namespace startuptest;

// Compared with the pane's whole text, so a second diagnostic for another chart would fail the
// test as well.
const char kObjectsLeft[] = "OVGRAPHS.DLL Objects not destoyed.  Deleting.\n";

class ChartAppLeftOver : public ModuleTest {};

TEST_F(ChartAppLeftOver, LeftOverChartsAreDeletedWithOneDiagnostic)
{
    DebugPane pane;
    ASSERT_TRUE(OvModuleStartup(Module()));
    // Set after start-up, because OvModuleStartup resets both the switch and the pane handle.
    g_bDebugOutput = TRUE;
    g_hWndDebugPane = pane.Edit();

    int nDeleted = 0;
    HostWindow host;
    HostWindow hostGone;
    // The three charts are created with new because shut-down deletes whatever is still
    // registered.
    FakeChart* pWindowed = new FakeChart(&nDeleted);
    FakeChart* pOrphaned = new FakeChart(&nDeleted);
    FakeChart* pWindowless = new FakeChart(&nDeleted);
    ASSERT_TRUE(pWindowed->CreateIn(host.h));
    ASSERT_TRUE(pOrphaned->CreateIn(hostGone.h));
    // The handles are copied now, since the chart objects no longer exist when the windows are
    // checked.
    HWND hWindowed = pWindowed->m_hWnd;
    HWND hOrphaned = pOrphaned->m_hWnd;
    g_pChartRegistry->SetAt(hWindowed, pWindowed);
    g_pChartRegistry->SetAt(hOrphaned, pOrphaned);
    // This chart has no window, so a made-up handle serves as its key.
    g_pChartRegistry->SetAt((HWND)1, pWindowless);
    g_pHelpContextMap->SetAt(hWindowed, 10);
    // Destroying the parent destroys the orphaned chart's window as well, while the registry still
    // holds its entry under the old handle.
    DestroyWindow(hostGone.h);   // the host's window, and with it the chart's, are gone first

    OvModuleShutdown();
    // All three are deleted: the one with a window, the one whose window is gone and the one that
    // never had any.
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
    // The entry goes before the object does. If it stayed, shut-down would find a pointer to a
    // deleted chart and delete it again.
    g_pChartRegistry->RemoveKey((HWND)1);   // the host destroyed it
    delete pChart;
    OvModuleShutdown();
    EXPECT_EQ(pane.Text(), "");
}

} // namespace

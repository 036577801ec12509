// Start-up and shut-down of the application object, run as the module entry
// runs them: shared state, window classes, refusal, help contexts.
#include <gtest/gtest.h>
#include <windows.h>
#include "interface/chartapp.h"
#include "interface/diagnostics.h"
#include "interface/globals.h"
#include "framework/helpmap.h"
#include "interface/registry.h"

#include "startupfixture.h"

namespace {

using namespace startuptest;

class ChartApp : public ModuleTest {};

TEST_F(ChartApp, StartupPreparesSharedStateAndShutdownUndoesIt)
{
    // Both globals get wrong values first, so the checks below prove that start-up resets them and
    // does not merely find them clear.
    g_bDebugOutput = TRUE;
    g_hWndDebugPane = (HWND)1;
    ASSERT_TRUE(OvModuleStartup(Module()));
    EXPECT_EQ(theApp.m_hInstance, Module());
    EXPECT_STREQ(theApp.m_pszAppName, "ovgrap32.dll");
    EXPECT_FALSE(g_bDebugOutput);
    EXPECT_FALSE(g_bPartialStore);
    EXPECT_EQ(g_hWndDebugPane, (HWND)NULL);
    ASSERT_NE(g_pChartRegistry, nullptr);
    ASSERT_NE(g_pHelpContextMap, nullptr);
    EXPECT_EQ(g_pChartRegistry->GetCount(), 0);
    EXPECT_EQ(theApp.GetDialogBkColor(), RGB(192, 192, 192));
    EXPECT_EQ(theApp.GetDialogTextColor(), RGB(0, 0, 0));
    for (const char* pszName : kClasses) {
        WNDCLASSA wc = {};
        // The lookup names the module as owner, so a class of the same name registered by another
        // module does not count. ASSERT keeps the checks below from reading an empty structure.
        ASSERT_TRUE(GetClassInfoA(Module(), pszName, &wc)) << pszName;
        EXPECT_EQ(wc.style, 0x2008u);
        EXPECT_EQ(wc.lpfnWndProc, OvWndProc);
    }

    OvModuleShutdown();
    EXPECT_EQ(g_pChartRegistry, nullptr);
    EXPECT_EQ(g_pHelpContextMap, nullptr);
    for (const char* pszName : kClasses)
        EXPECT_FALSE(ClassExists(pszName)) << pszName;
}

TEST_F(ChartApp, FailedClassRegistrationRefusesTheLoadAndCleansUp)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = Module();
    wc.lpszClassName = "OVPieClass";   // taken: the third registration fails
    // The class belongs to the same module and bears the same name, which is what makes the
    // library's own registration collide.
    ASSERT_NE(RegisterClassA(&wc), 0);

    EXPECT_FALSE(OvModuleStartup(Module()));
    EXPECT_EQ(g_pChartRegistry, nullptr);
    EXPECT_EQ(g_pHelpContextMap, nullptr);
    for (const char* pszName : kClasses)   // the exit that follows unregisters all four
        EXPECT_FALSE(ClassExists(pszName)) << pszName;
}

TEST_F(ChartApp, HelpContextOfAWindowGoesWithTheWindow)
{
    ASSERT_TRUE(OvModuleStartup(Module()));
    HostWindow host;
    // Declared before the chart, so the counter outlives the object that was given its address.
    int nDeleted = 0;
    FakeChart chart(&nDeleted);
    ASSERT_TRUE(chart.CreateIn(host.h));
    // The handle is copied while the window exists, because the map must be searched for the old
    // value after the window is destroyed.
    HWND hChart = chart.m_hWnd;
    // Both entries go in before the destruction, so the lookups show that the chart's entry alone
    // is removed and the host's stays.
    g_pHelpContextMap->SetAt(hChart, 10);
    g_pHelpContextMap->SetAt(host.h, 130);   // not a library window: stays
    chart.DestroyWindow();
    WORD w = 0;
    EXPECT_FALSE(g_pHelpContextMap->Lookup(hChart, w));
    EXPECT_TRUE(g_pHelpContextMap->Lookup(host.h, w));
}

} // namespace

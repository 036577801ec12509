// Shared pieces of the start-up and shut-down tests: the window classes, a
// stand-in chart owned by the registry, and a host window.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include "interface/chartapp.h"
#include "interface/globals.h"

namespace startuptest {

const char* const kClasses[] = {"OVGraphClass", "OVSGraphClass", "OVPieClass", "OVPGraphClass"};

inline HINSTANCE Module() { return GetModuleHandleA(NULL); }

inline bool ClassExists(const char* pszName)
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

// Each test starts the module itself; the switch and the pane are reset after.
class ModuleTest : public ::testing::Test {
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

} // namespace startuptest

// Diagnostics around loading and unloading, seen in the host's debug pane:
// quiet while the switch is off; one notice for the charts left at unload.
#include <gtest/gtest.h>
#include <windows.h>
#include "support/debugpane.h"

namespace {

const char kObjectsLeft[] = "OVGRAPHS.DLL Objects not destoyed.  Deleting.\n";

typedef void(WINAPI* DebugOutputFn)(DWORD);
typedef HWND(WINAPI* CreateFn)(DWORD, DWORD, const RECT*, HWND, UINT);
typedef LONG(WINAPI* NsetFn)(HWND, DWORD, LONG);

template <class FN>
FN Export(HMODULE h, const char* pszName)
{
    return reinterpret_cast<FN>(reinterpret_cast<void*>(GetProcAddress(h, pszName)));
}

struct HostWindow {
    HWND h = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    ~HostWindow() { if (IsWindow(h)) DestroyWindow(h); }
};

TEST(StartupDiagnostics, QuietWhileTheSwitchIsOff)
{
    DebugPane pane;
    HMODULE h = LoadLibraryA("OVGRAP32.dll");
    ASSERT_NE(h, (HMODULE)NULL);
    auto pfnDebugOutput = Export<DebugOutputFn>(h, "OVDebugOutput");
    ASSERT_NE(pfnDebugOutput, nullptr);
    pfnDebugOutput(50009);
    pfnDebugOutput(50018);
    pfnDebugOutput(12345);   // no such text
    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_EQ(pane.Text(), "");
}

TEST(StartupDiagnostics, UnloadWithChartsLeftWritesOneNoticeAndDeletesThem)
{
    DebugPane pane;
    HostWindow host;
    HostWindow hostGone;
    HMODULE h = LoadLibraryA("OVGRAP32.dll");
    ASSERT_NE(h, (HMODULE)NULL);
    auto pfnCreate = Export<CreateFn>(h, "OVcreate");
    auto pfnNset = Export<NsetFn>(h, "OVnset");
    ASSERT_NE(pfnCreate, nullptr);
    ASSERT_NE(pfnNset, nullptr);
    RECT rc = {0, 0, 200, 150};
    HWND hWindowed = pfnCreate(300, 0, &rc, host.h, 1001);   // finds the pane
    HWND hWindowless = pfnCreate(304, 0, &rc, NULL, 1002);
    HWND hOrphaned = pfnCreate(302, 0, &rc, hostGone.h, 1003);
    ASSERT_TRUE(IsWindow(hWindowed));
    ASSERT_NE(hWindowless, (HWND)NULL);
    ASSERT_TRUE(IsWindow(hOrphaned));
    ASSERT_EQ(pfnNset(hWindowed, 2629, 1), 1);   // the debug switch
    DestroyWindow(hostGone.h);   // one host window, with its chart window, is gone first
    pane.Clear();

    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_EQ(pane.Text(), kObjectsLeft);
    EXPECT_FALSE(IsWindow(hWindowed));
    EXPECT_TRUE(IsWindow(host.h));
}

} // namespace

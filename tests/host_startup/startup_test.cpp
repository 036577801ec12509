// Loading and unloading the library as a host does: the chart window classes
// exist exactly while it is loaded, and it can be loaded again.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

const char* const kClasses[] = {"OVGraphClass", "OVSGraphClass", "OVPieClass", "OVPGraphClass"};

// The library's image spans [base, base + size).
bool IsInsideModule(HMODULE h, const void* p)
{
    // A module handle is the address at which the module is mapped, so its headers can be read
    // straight from memory: the DOS header gives the offset of the NT headers, and those give the
    // image's size.
    auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(h);
    auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(reinterpret_cast<const BYTE*>(h) + pDos->e_lfanew);
    const BYTE* pBase = reinterpret_cast<const BYTE*>(h);
    const BYTE* pAt = reinterpret_cast<const BYTE*>(p);
    return pAt >= pBase && pAt < pBase + pNt->OptionalHeader.SizeOfImage;
}

void ExpectClassesRegistered(HMODULE h)
{
    // The first class sets the procedure that the later ones are compared with.
    WNDPROC pfnCommon = NULL;
    for (const char* pszName : kClasses) {
        WNDCLASSA wc = {};
        // A failed ASSERT leaves only this helper; the calling test goes on and still frees the
        // library.
        ASSERT_TRUE(GetClassInfoA(h, pszName, &wc)) << pszName;
        EXPECT_EQ(wc.style, 0x2008u) << pszName;
        EXPECT_EQ(wc.hCursor, (HCURSOR)NULL) << pszName;
        EXPECT_EQ(wc.hbrBackground, (HBRUSH)NULL) << pszName;
        EXPECT_EQ(wc.hIcon, (HICON)NULL) << pszName;
        EXPECT_EQ(wc.lpszMenuName, (LPCSTR)NULL) << pszName;
        EXPECT_EQ(wc.cbClsExtra, 0) << pszName;
        EXPECT_EQ(wc.cbWndExtra, 0) << pszName;
        EXPECT_TRUE(IsInsideModule(h, (const void*)wc.lpfnWndProc)) << pszName;
        if (!pfnCommon)
            pfnCommon = wc.lpfnWndProc;
        EXPECT_EQ(wc.lpfnWndProc, pfnCommon) << pszName << ": one common procedure";
    }
}

// Windows does not remove a DLL's classes when the DLL is unloaded, so the library has to
// unregister them itself. The former handle serves only as a lookup key here and is not
// dereferenced.
void ExpectClassesGone(HMODULE hFormer)
{
    for (const char* pszName : kClasses) {
        WNDCLASSA wc = {};
        EXPECT_FALSE(GetClassInfoA(hFormer, pszName, &wc)) << pszName;
    }
}

TEST(Startup, LoadRegistersTheClassesUnloadRemovesThemReloadWorks)
{
    // The later rounds show that an unload leaves nothing behind that stops the next registration.
    for (int nRound = 0; nRound < 3; nRound++) {
        HMODULE h = LoadLibraryA("OVGRAP32.dll");
        ASSERT_NE(h, (HMODULE)NULL) << "round " << nRound;
        ExpectClassesRegistered(h);
        ASSERT_TRUE(FreeLibrary(h));
        // A reference still held would keep the library loaded, and its classes could then rightly
        // still exist.
        EXPECT_EQ(GetModuleHandleA("OVGRAP32.dll"), (HMODULE)NULL) << "really unloaded";
        ExpectClassesGone(h);
    }
}

TEST(Startup, WindowOfAChartClassWithoutAChartIsHarmless)
{
    // A host creating the class directly gets a plain window: no object, default handling.
    HMODULE h = LoadLibraryA("OVGRAP32.dll");
    ASSERT_NE(h, (HMODULE)NULL);
    HWND hWnd = CreateWindowExA(0, "OVGraphClass", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, NULL,
                                NULL, h, NULL);
    ASSERT_NE(hWnd, (HWND)NULL);
    SendMessageA(hWnd, WM_SIZE, 0, MAKELPARAM(100, 100));
    SendMessageA(hWnd, WM_PAINT, 0, 0);
    // The window goes before the library, because its procedure lies in the library's code.
    EXPECT_TRUE(DestroyWindow(hWnd));
    EXPECT_TRUE(FreeLibrary(h));
}

} // namespace

// The 3-D control library is optional: the library loads and draws with it and
// without it, registers with it only when it is there and releases it at
// unload. The run without it is the same binary under an override that makes
// ctl3d32.dll unavailable (OV_EXPECT_NO_CTL3D set; see tests/CMakeLists.txt).
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdlib>
#include "ovgraphs.h"

namespace {

template <class F>
F Entry(HMODULE h, const char* lpszName)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(h, lpszName)));
}

TEST(Ctl3d, LibraryLoadsAndDrawsWhetherOrNotTheControlLibraryIsThere)
{
    const bool bAbsent = std::getenv("OV_EXPECT_NO_CTL3D") != nullptr;
    ASSERT_EQ(GetModuleHandleA("ctl3d32.dll"), (HMODULE)NULL);
    HMODULE hLib = LoadLibraryA("OVGRAP32.dll");
    ASSERT_NE(hLib, (HMODULE)NULL) << "error " << GetLastError();
    EXPECT_EQ(GetModuleHandleA("ctl3d32.dll") != NULL, !bAbsent);

    auto pfnCreate = Entry<LPFNOVCREATE>(hLib, "OVcreate");
    auto pfnNset = Entry<LPFNOVNSET>(hLib, "OVnset");
    auto pfnGetMeta = Entry<LPFNOVGETMETA>(hLib, "OVgetmeta");
    auto pfnDestroy = Entry<LPFNOVDESTROY>(hLib, "OVdestroy");
    ASSERT_TRUE(pfnCreate && pfnNset && pfnGetMeta && pfnDestroy);
    const RECT rc = {0, 0, 300, 200};
    const HWND hChart = pfnCreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    ASSERT_NE(hChart, (HWND)NULL);
    pfnNset(hChart, OVP_nFONTSIZE, OVFONT_SMALL);
    const HMETAFILE hImage = pfnGetMeta(hChart);
    ASSERT_NE(hImage, (HMETAFILE)NULL);
    EXPECT_GT(GetMetaFileBitsEx(hImage, 0, NULL), 1000u);
    EXPECT_TRUE(pfnDestroy(hChart));

    ASSERT_TRUE(FreeLibrary(hLib));
    EXPECT_EQ(GetModuleHandleA("ctl3d32.dll"), (HMODULE)NULL) << "released at unload";
    if (bAbsent) {
        EXPECT_EQ(LoadLibraryA("ctl3d32.dll"), (HMODULE)NULL) << "the override is in force";
    }
}

} // namespace

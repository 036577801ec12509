// The library as a host sees it: a 32-bit PE with undecorated stdcall exports
// at fixed ordinals, a version resource and the diagnostic string table.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "ovgraphs.h"

namespace {

struct Library {
    HMODULE h = LoadLibraryA("OVGRAP32.dll");
    ~Library() { if (h) FreeLibrary(h); }
};

TEST(Library, IsA32BitPeDll)
{
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    auto *pDos = reinterpret_cast<const IMAGE_DOS_HEADER *>(lib.h);
    ASSERT_EQ(pDos->e_magic, IMAGE_DOS_SIGNATURE);
    auto *pNt = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(
        reinterpret_cast<const BYTE *>(lib.h) + pDos->e_lfanew);
    EXPECT_EQ(pNt->Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(pNt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_TRUE(pNt->FileHeader.Characteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(pNt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
}

TEST(Library, ExportsAreUndecoratedAtTheirOrdinals)
{
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    FARPROC pByName = GetProcAddress(lib.h, "OVDebugOutput");
    ASSERT_NE(pByName, nullptr);
    EXPECT_EQ(GetProcAddress(lib.h, MAKEINTRESOURCEA(44)), pByName);
    EXPECT_EQ(GetProcAddress(lib.h, "OVDebugOutput@4"), nullptr);
    EXPECT_EQ(GetProcAddress(lib.h, "_OVDebugOutput@4"), nullptr);
}

TEST(Library, ImportLibraryCallsThroughStdcall)
{
    // Linked through the import library: a wrong convention would unbalance the stack.
    for (int i = 0; i < 1000; i++)
        OVDebugOutput(50009);
    SUCCEED();
}

TEST(Library, CarriesItsVersionResource)
{
    char szPath[MAX_PATH] = {0};
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    ASSERT_GT(GetModuleFileNameA(lib.h, szPath, sizeof szPath), 0u);
    DWORD dwHandle = 0;
    DWORD cb = GetFileVersionInfoSizeA(szPath, &dwHandle);
    ASSERT_GT(cb, 0u);
    std::string buf(cb, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(szPath, 0, cb, &buf[0]));
    VS_FIXEDFILEINFO *pInfo = nullptr;
    UINT uLen = 0;
    ASSERT_TRUE(VerQueryValueA(&buf[0], "\\", reinterpret_cast<void **>(&pInfo), &uLen));
    EXPECT_EQ(pInfo->dwFileVersionMS, (DWORD)MAKELONG(0, 3));
    char *pszName = nullptr;
    ASSERT_TRUE(VerQueryValueA(&buf[0], "\\StringFileInfo\\040904b0\\InternalName",
                               reinterpret_cast<void **>(&pszName), &uLen));
    EXPECT_STREQ(pszName, "OVGRAPHS");
}

TEST(Library, StringTableHoldsTheDiagnostics)
{
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    const struct { UINT id; const char *psz; } cases[] = {
        { 50002, "OVGRAPHS.DLL Error creating object.\n" },
        { 50008, "OVGRAPHS.DLL Objects not destoyed.  Deleting.\n" },
        { 50009, "OVGRAPHS.DLL Invalid object handle.\n" },
        { 50030, "OVGRAPHS.DLL Invalid AutoStatSubset value.\n" },
    };
    for (const auto &c : cases) {
        char sz[256] = {0};
        EXPECT_GT(LoadStringA(lib.h, c.id, sz, sizeof sz), 0) << c.id;
        EXPECT_STREQ(sz, c.psz) << c.id;
    }
}

} // namespace

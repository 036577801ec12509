// The library as a host sees it: a 32-bit PE with undecorated stdcall exports
// at fixed ordinals, a version resource and the diagnostic string table.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "ovgraphs.h"

namespace {

// Every export of the interface at its ordinal.
struct ExportEntry {
    const char* pszName;
    WORD wOrdinal;
};
// Serves two tests: each entry is looked up by name and by ordinal, and each name found in the
// library must appear here. A new export therefore needs an entry in this table too.
const ExportEntry kExports[] = {
    {"FaceNameCB", 1},
    {"OVdrawcursor", 2},
    {"OVvset", 3},
    {"OVvget", 4},
    {"OVvsetcell", 5},
    {"OVvgetcell", 6},
    {"OVnset", 7},
    {"OVnget", 8},
    {"OVszset", 9},
    {"OVszget", 10},
    {"OVgetglobal", 11},
    {"OVsetglobal", 12},
    {"OVgetgraph", 13},
    {"OVsetgraph", 14},
    {"OVgetsgraph", 15},
    {"OVsetsgraph", 16},
    {"OVgetpiechart", 17},
    {"OVsetpiechart", 18},
    {"OVcreate", 19},
    {"OVdestroy", 20},
    {"OVload", 21},
    {"OVstore", 22},
    {"OVgetmeta", 23},
    {"OVresetimage", 24},
    {"OVlaunchcustomize", 25},
    {"OVlaunchexport", 26},
    {"OVlaunchmaximize", 27},
    {"OVlaunchtextexport", 28},
    {"OVlaunchprintdialog", 29},
    {"OVlaunchcolordialog", 30},
    {"OVlaunchfontdialog", 31},
    {"OVlaunchpopupmenu", 32},
    {"OVreinitialize", 33},
    {"OVreinitializecustoms", 34},
    {"OVgethelpcontext", 35},
    {"OVcopymetatoclipboard", 36},
    {"OVcopymetatofile", 37},
    {"OVcopybitmaptoclipboard", 38},
    {"OVcopybitmaptofile", 39},
    {"OVcopyoletoclipboard", 40},
    {"OVallocateindmemory", 41},
    {"OVfilterdllmsg", 42},
    {"OVprocessdllidle", 43},
    {"OVDebugOutput", 44},
    {"OVValidateProperty", 45},
    {"OVcreateserialdate", 46},
    {"OVdecipherserialdate", 47},
    {"OVprintgraph", 48},
    {"OVconvpixeltograph", 49},
    {"OVvsetcellEx", 50},
    {"OVvgetcellEx", 51},
    {"OVloadpartial", 52},
    {"OVstorepartial", 53},
};
// Exports of parts of the library that are not built yet.
const char* const kNotYetBuilt[] = {"FaceNameCB"};

// Compares the characters, not the pointers, as the names come from separate arrays. A listed name
// is excused only from having to exist; its name and ordinal must still resolve alike.
bool NotYetBuilt(const char* pszName)
{
    for (const char* p : kNotYetBuilt)
        if (std::string(p) == pszName)
            return true;
    return false;
}

// Holds one reference to the library for the length of a test. The destructor releases it even
// when a failed ASSERT leaves the test early, and skips a load that failed.
struct Library {
    HMODULE h = LoadLibraryA("OVGRAP32.dll");
    ~Library() { if (h) FreeLibrary(h); }
};

TEST(Library, IsA32BitPeDll)
{
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    // A module handle is the address where the image is mapped, so the headers can be read
    // straight from memory.
    auto *pDos = reinterpret_cast<const IMAGE_DOS_HEADER *>(lib.h);
    ASSERT_EQ(pDos->e_magic, IMAGE_DOS_SIGNATURE);
    // The signature, the file header and the optional header's Magic lie at the same offsets in
    // 32-bit and 64-bit images, so this type can be used before the Magic has confirmed the 32-bit
    // format.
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
    // An ordinal travels in the low word of the name pointer; both lookups must reach the same
    // address.
    EXPECT_EQ(GetProcAddress(lib.h, MAKEINTRESOURCEA(44)), pByName);
    // The stdcall decoration adds the argument size in bytes, 4 for the one parameter; neither
    // form may be exported.
    EXPECT_EQ(GetProcAddress(lib.h, "OVDebugOutput@4"), nullptr);
    EXPECT_EQ(GetProcAddress(lib.h, "_OVDebugOutput@4"), nullptr);

    for (const ExportEntry& e : kExports) {
        FARPROC pName = GetProcAddress(lib.h, e.pszName);
        FARPROC pOrdinal = GetProcAddress(lib.h, MAKEINTRESOURCEA(e.wOrdinal));
        // For an export that is absent both lookups give null and this passes, which is why
        // presence is checked separately.
        EXPECT_EQ(pName, pOrdinal) << e.pszName << " at " << e.wOrdinal;
        if (!NotYetBuilt(e.pszName)) {
            EXPECT_NE(pName, nullptr) << e.pszName;
        }
    }
}

TEST(Library, ExportsNothingElse)
{
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    const BYTE* pBase = reinterpret_cast<const BYTE*>(lib.h);
    auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
        pBase + reinterpret_cast<const IMAGE_DOS_HEADER*>(lib.h)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // A zero address means that there is no export directory; adding it to the base would read the
    // DOS header as one.
    ASSERT_NE(dir.VirtualAddress, 0u);
    auto* pExports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(pBase + dir.VirtualAddress);
    auto* pNames = reinterpret_cast<const DWORD*>(pBase + pExports->AddressOfNames);
    // The name table is sorted by name, not by ordinal, so each name is searched for in the whole
    // of kExports.
    for (DWORD i = 0; i < pExports->NumberOfNames; ++i) {
        const char* pszName = reinterpret_cast<const char*>(pBase + pNames[i]);
        bool bKnown = false;
        for (const ExportEntry& e : kExports)
            bKnown = bKnown || std::string(e.pszName) == pszName;
        EXPECT_TRUE(bKnown) << pszName;
    }
}

TEST(Library, ImportLibraryCallsThroughStdcall)
{
    // Linked through the import library: a wrong convention would unbalance the stack.
    for (int i = 0; i < 1000; i++)
        OVDebugOutput(50009);
    // Reaching this line is the result; the loop has nothing to compare.
    SUCCEED();
}

TEST(Library, CarriesItsVersionResource)
{
    char szPath[MAX_PATH] = {0};
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    // The version functions read a file by path. Asking the loaded module for its path makes sure
    // that the same file is examined that LoadLibraryA found.
    ASSERT_GT(GetModuleFileNameA(lib.h, szPath, sizeof szPath), 0u);
    DWORD dwHandle = 0;
    DWORD cb = GetFileVersionInfoSizeA(szPath, &dwHandle);
    ASSERT_GT(cb, 0u);
    // VerQueryValueA returns pointers into this buffer, so it must outlive pInfo and pszName.
    std::string buf(cb, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(szPath, 0, cb, &buf[0]));
    VS_FIXEDFILEINFO *pInfo = nullptr;
    UINT uLen = 0;
    ASSERT_TRUE(VerQueryValueA(&buf[0], "\\", reinterpret_cast<void **>(&pInfo), &uLen));
    // The high word is the major and the low word the minor number: MAKELONG(0, 3) is 0x00030000,
    // version 3.0.
    EXPECT_EQ(pInfo->dwFileVersionMS, (DWORD)MAKELONG(0, 3));
    char *pszName = nullptr;
    // The block name joins the language 0409, US English, and the code page 04b0, Unicode, in
    // hexadecimal.
    ASSERT_TRUE(VerQueryValueA(&buf[0], "\\StringFileInfo\\040904b0\\InternalName",
                               reinterpret_cast<void **>(&pszName), &uLen));
    EXPECT_STREQ(pszName, "OVGRAPHS");
}

TEST(Library, StringTableHoldsTheDiagnostics)
{
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    // The texts are compared character for character, with their spelling, double spaces and final
    // newline.
    const struct { UINT id; const char *psz; } cases[] = {
        { 50002, "OVGRAPHS.DLL Error creating object.\n" },
        { 50008, "OVGRAPHS.DLL Objects not destoyed.  Deleting.\n" },
        { 50009, "OVGRAPHS.DLL Invalid object handle.\n" },
        { 50030, "OVGRAPHS.DLL Invalid AutoStatSubset value.\n" },
    };
    for (const auto &c : cases) {
        // Zeroed for each case, so a missing string compares as empty and not as the previous
        // text.
        char sz[256] = {0};
        EXPECT_GT(LoadStringA(lib.h, c.id, sz, sizeof sz), 0) << c.id;
        EXPECT_STREQ(sz, c.psz) << c.id;
    }
}

} // namespace

/*
 * Supplies output tests with a small fixed chart, a temporary folder, the bytes of files and
 * metafiles, and a check that refused copies leave the clipboard alone. The chart and the folder
 * are released by their destructors, so they must outlive whatever uses them. The byte readers
 * report failure as an empty vector. The clipboard check takes the copy operation as a callback,
 * so one table of cases can serve several output formats.
 */
#include "support/outputchart.h"
#include <gtest/gtest.h>
#include "support/clipboard.h"
#include "support/hostchart.h"
#include <cstdio>

namespace outputchart {

Graph::Graph(HWND hParent)
{
    static const RECT rc = {0, 0, 400, 300};
    m_h = OVcreate(OVOT_GRAPH, hParent ? WS_VISIBLE : 0, &rc, hParent, 1);
    // A non-fatal check, since the fatal gtest assertions cannot be used in a constructor. The
    // return keeps a null handle out of the setters below.
    EXPECT_NE(m_h, (HWND)NULL);
    if (!m_h)
        return;
    // Eight values fill 2 subsets of 4 points; change the counts and the array together.
    static const float afData[8] = {10, 40, 25, 30, 5, 15, 35, 20};
    OVnset(m_h, OVP_nSUBSETS, 2);
    OVnset(m_h, OVP_nPOINTS, 4);
    OVvset(m_h, OVP_faYDATA, afData, 8);
    OVszset(m_h, OVP_szMAINTITLE, kMainTitle);
    OVnset(m_h, OVP_nVIEWINGSTYLE, 0);
    OVnset(m_h, OVP_dwDESKBACKCOLOR, (LONG)kDeskBack);
    OVnset(m_h, OVP_dwGRAPHBACKCOLOR, (LONG)kGraphBack);
    EXPECT_TRUE(OVreinitialize(m_h));
}

Graph::~Graph()
{
    if (m_h)
        OVdestroy(m_h);
}

ScratchFolder::ScratchFolder()
{
    char szTemp[MAX_PATH] = {0};
    GetTempPathA(sizeof szTemp, szTemp);
    char szName[64];
    // The process id keeps test binaries running at the same time apart. Objects within one
    // process share the same folder.
    snprintf(szName, sizeof szName, "ovoutput%lu", GetCurrentProcessId());
    m_path = std::string(szTemp) + szName;
    CreateDirectoryA(m_path.c_str(), NULL);
}

ScratchFolder::~ScratchFolder()
{
    WIN32_FIND_DATAA found;
    HANDLE hFind = FindFirstFileA((m_path + "\\*").c_str(), &found);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            // RemoveDirectoryA only removes empty directories, so a subfolder with contents stays,
            // and the scratch folder with it.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryA(Path(name).c_str());
            else
                DeleteFileA(Path(name).c_str());
        } while (FindNextFileA(hFind, &found));
        // The search handle must be closed before the folder is removed, because an open one keeps
        // the directory in use.
        FindClose(hFind);
    }
    RemoveDirectoryA(m_path.c_str());
}

// An empty result can mean a missing file, a failed or short read, or a file of zero length.
std::vector<BYTE> ReadFileBytes(const std::string& path)
{
    std::vector<BYTE> bytes;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    const DWORD cb = GetFileSize(h, NULL);
    DWORD cbRead = 0;
    if (cb != INVALID_FILE_SIZE) {
        bytes.resize(cb);
        if (!ReadFile(h, bytes.data(), cb, &cbRead, NULL) || cbRead != cb)
            bytes.clear();
    }
    CloseHandle(h);
    return bytes;
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<BYTE> MetafileBits(HMETAFILE hMF)
{
    // The first call, without a buffer, only asks for the size; a null handle gives an empty
    // vector.
    std::vector<BYTE> bits(hMF ? GetMetaFileBitsEx(hMF, 0, NULL) : 0);
    if (!bits.empty() && GetMetaFileBitsEx(hMF, (UINT)bits.size(), bits.data()) != bits.size())
        bits.clear();
    return bits;
}

std::vector<BYTE> ScreenImageBits(HWND hChart)
{
    return MetafileBits(OVgetmeta(hChart));
}

void ExpectRefusalsKeepTheClipboard(const std::vector<ClipboardRefusal>& cases,
                                    const std::function<int(int, int)>& copy,
                                    const std::function<void()>& afterEach)
{
    HWND hOther = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(hOther, (HWND)NULL);
    for (const ClipboardRefusal& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(clipboard::SeedText("keep me"));
        // Another window holds the clipboard during the copy, so the code under test cannot open
        // it.
        if (c.bHeldElsewhere) {
            ASSERT_TRUE(clipboard::Open(hOther));
        }
        // Takes out earlier diagnostics first, so that the check after the copy concerns this case
        // alone.
        if (c.nDiagnostic != kUnchecked)
            hostchart::TakeDiagnostics();
        EXPECT_EQ(copy(c.nWidth, c.nHeight), 0);
        if (c.nDiagnostic != kUnchecked)
            EXPECT_TRUE(hostchart::OnlyDiagnostic(c.nDiagnostic));
        // Released before the text is read back, and before the next case seeds it again.
        if (c.bHeldElsewhere)
            CloseClipboard();
        EXPECT_EQ(clipboard::ReadText(), "keep me");
        if (afterEach)
            afterEach();
    }
    DestroyWindow(hOther);
}

} // namespace outputchart

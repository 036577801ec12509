// OVcopyoletoclipboard at the host's door: the picture, "Native" and
// "OwnerLink" in that order, the native header's words, the chart's complete
// state after them (which loads back into a chart of the kind), and an empty
// clipboard or an untouched one when the package cannot be made.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>
#include "support/clipboard.h"
#include "support/hostchart.h"
#include "support/outputchart.h"
#include "ovgraphs.h"

namespace {

// Puts chart packages on the clipboard and takes them apart again: the formats and their order,
// the picture's extents, the link record, and the native block with its ten-byte header and the
// state behind it. CopyPackage() exports, Native() fetches the block back, and Stored() asks the
// chart directly for the state that block should contain. Successful exports are read straight
// from the clipboard, so nothing else may write to it between the copy and the checks.
const size_t kNativeHeader = 10;

int CopyPackage(HWND hChart, int nWidth, int nHeight)
{
    SIZE size = {nWidth, nHeight};
    return OVcopyoletoclipboard(hChart, &size);
}

// Registering a name again returns the number it already has, so this gives the same format number
// to everyone who uses the name.
UINT Format(const char* pszName)
{
    return RegisterClipboardFormatA(pszName);
}

// An empty result means the state could not be stored. On success the caller owns the block, hence
// the GlobalFree; the length comes from dwSize because a global block may be larger than what was
// asked for.
std::vector<BYTE> Stored(HWND hChart)
{
    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    std::vector<BYTE> bytes;
    if (!OVstore(hChart, &hBlock, &dwSize))
        return bytes;
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(hBlock));
    bytes.assign(p, p + dwSize);
    GlobalUnlock(hBlock);
    GlobalFree(hBlock);
    return bytes;
}

// The result of the read is not looked at here; callers check the length before they slice the
// bytes.
std::vector<BYTE> Native()
{
    std::vector<BYTE> bytes;
    clipboard::Read(Format("Native"), &bytes);
    return bytes;
}

TEST(OlePackageTest, ThePictureNativeDataAndOwnerLinkGoOnInThisOrder)
{
    hostchart::Chart chart(OVOT_GRAPH);
    ASSERT_TRUE(OVreinitialize(chart));
    ASSERT_TRUE(clipboard::SeedText("before"));
    ASSERT_EQ(CopyPackage(chart, 25400, 12700), 1);
    std::vector<UINT> formats = clipboard::Formats();
    const std::vector<UINT> ours = {CF_METAFILEPICT, Format("Native"), Format("OwnerLink")};
    // Formats the system derives from ours may follow them.
    ASSERT_GE(formats.size(), ours.size());
    EXPECT_EQ(std::vector<UINT>(formats.begin(), formats.begin() + 3), ours);
    EXPECT_EQ(std::count(formats.begin(), formats.end(), Format("ObjectLink")), 0);
    EXPECT_EQ(std::count(formats.begin(), formats.end(), (UINT)CF_TEXT), 0);

    std::vector<BYTE> bits;
    METAFILEPICT pict = {};
    ASSERT_TRUE(clipboard::Read(CF_METAFILEPICT, &bits, &pict));
    // With this mapping mode the extents are in hundredths of a millimetre, so the picture is 254
    // mm by 127 mm.
    EXPECT_EQ(pict.mm, MM_ANISOTROPIC);
    EXPECT_EQ(pict.xExt, 25400);
    EXPECT_EQ(pict.yExt, 12700);
    EXPECT_FALSE(bits.empty());

    std::vector<BYTE> link;
    ASSERT_TRUE(clipboard::Read(Format("OwnerLink"), &link));
    ASSERT_GE(link.size(), 40u);
    // Three zero-terminated strings, the second and third a single space: 11 + 2 + 2 bytes, and
    // the literal's own terminator makes 16.
    static const char kRecord[16] = "NTOVMINSVR\0 \0 \0";
    EXPECT_TRUE(std::equal(kRecord, kRecord + 16, link.begin()));
    EXPECT_TRUE(std::all_of(link.begin() + 16, link.begin() + 40, [](BYTE b) { return b == 0; }));
}

TEST(OlePackageTest, TheNativeHeaderGivesTheKindAndTheLowSixteenBitsOfTheSize)
{
    // The words are little-endian. The third differs by kind, such as 0x012E for the pie chart;
    // the last two are the size cut to 16 bits. 70000 is 0x11170, which leaves 0x1170, stored as
    // 70 11, and -2540 leaves 0xF614, stored as 14 F6.
    struct Case {
        DWORD nKind;
        int nWidth, nHeight;
        std::vector<BYTE> header;
    } const aCases[] = {
        {OVOT_PIECHART, 25400, 12700, {0xDE, 0xDE, 0x01, 0x00, 0x2E, 0x01, 0x38, 0x63, 0x9C, 0x31}},
        {OVOT_GRAPH, 70000, 70000, {0xDE, 0xDE, 0x01, 0x00, 0x2C, 0x01, 0x70, 0x11, 0x70, 0x11}},
        {OVOT_SGRAPH, 2540, 2540, {0xDE, 0xDE, 0x01, 0x00, 0x30, 0x01, 0xEC, 0x09, 0xEC, 0x09}},
        {OVOT_PGRAPH, -2540, -2540, {0xDE, 0xDE, 0x01, 0x00, 0x34, 0x01, 0x14, 0xF6, 0x14, 0xF6}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nKind << ": " << c.nWidth << " x " << c.nHeight);
        hostchart::Chart chart(c.nKind);
        ASSERT_TRUE(OVreinitialize(chart));
        ASSERT_EQ(CopyPackage(chart, c.nWidth, c.nHeight), 1);
        const std::vector<BYTE> native = Native();
        ASSERT_GT(native.size(), kNativeHeader);
        EXPECT_EQ(std::vector<BYTE>(native.begin(), native.begin() + kNativeHeader), c.header);
        METAFILEPICT pict = {};
        std::vector<BYTE> bits;
        ASSERT_TRUE(clipboard::Read(CF_METAFILEPICT, &bits, &pict));
        EXPECT_EQ(pict.xExt, c.nWidth);   // the picture keeps the whole size
        EXPECT_EQ(pict.yExt, c.nHeight);
    }
}

// After the five words: exactly the block OVstore gives, which OVload takes
// into a new chart of the kind, whose own block is then the same.
TEST(OlePackageTest, TheNativeStateIsTheStateBlockAndLoadsBack)
{
    for (DWORD nKind : hostchart::kKinds) {
        SCOPED_TRACE(nKind);
        hostchart::Chart chart(nKind);
        // The subset count and the title are the two values looked up by name in the loaded chart
        // below.
        ASSERT_EQ(chart.Set(OVP_nSUBSETS, 3), 1);
        ASSERT_EQ(OVszset(chart, OVP_szMAINTITLE, "Packaged"), 1);
        ASSERT_TRUE(OVreinitialize(chart));
        ASSERT_EQ(CopyPackage(chart, 10000, 7500), 1);
        const std::vector<BYTE> native = Native();
        const std::vector<BYTE> stored = Stored(chart);
        ASSERT_FALSE(stored.empty());
        // The native block may be longer than its contents, so only as many bytes as OVstore
        // reported are compared and loaded.
        ASSERT_GE(native.size(), kNativeHeader + stored.size());
        const std::vector<BYTE> state(native.begin() + kNativeHeader, native.begin() + kNativeHeader + stored.size());
        EXPECT_EQ(state, stored);

        hostchart::Chart loaded(nKind);
        // The block stays the test's own: OVload gets the address of the handle, and the block is
        // freed here afterwards.
        HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE, state.size());
        ASSERT_NE(hBlock, (HGLOBAL)NULL);
        std::copy(state.begin(), state.end(), static_cast<BYTE*>(GlobalLock(hBlock)));
        GlobalUnlock(hBlock);
        EXPECT_TRUE(OVload(loaded, &hBlock));
        GlobalFree(hBlock);
        EXPECT_EQ(loaded.Get(OVP_nSUBSETS), 3);
        char szTitle[64] = {0};
        OVszget(loaded, OVP_szMAINTITLE, szTitle);
        EXPECT_STREQ(szTitle, "Packaged");
        // Storing the loaded chart again covers the whole state, beyond the two properties read
        // above.
        EXPECT_EQ(Stored(loaded), stored);
    }
}

TEST(OlePackageTest, ARefusedSizeOrABusyClipboardLeavesItsContents)
{
    hostchart::Chart chart(OVOT_GRAPH);
    // 332 x 1000 is just over 3 to 1, about 3.01, so it lies close to the limit. The held
    // clipboard is tried with a size that is exported successfully elsewhere.
    outputchart::ExpectRefusalsKeepTheClipboard(
        {
            {"zero height", 25400, 0, false, 50005},
            {"ratio", 332, 1000, false, 50006},
            {"clipboard held open by another window", 25400, 12700, true, 0},
        },
        [&](int cx, int cy) { return CopyPackage(chart, cx, cy); });
}

// A state too long for the block's 16-bit counts cannot be packaged: the
// clipboard, emptied when it was opened, stays empty.
TEST(OlePackageTest, AStateThatCannotBeStoredLeavesAnEmptyClipboard)
{
    hostchart::Chart chart(OVOT_GRAPH);
    ASSERT_TRUE(OVreinitialize(chart));
    // One more entry than a 16-bit count can hold, whose largest value is 65535.
    const std::vector<DWORD> colors(65536, RGB(1, 2, 3));
    ASSERT_EQ(OVvset(chart, OVP_dwaSUBSETCOLORS, colors.data(), (DWORD)colors.size()), 1);
    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    // Shows first that the state itself cannot be stored; the size used for the package below is
    // one that otherwise works.
    ASSERT_FALSE(OVstore(chart, &hBlock, &dwSize));
    ASSERT_TRUE(clipboard::SeedText("keep me"));
    EXPECT_EQ(CopyPackage(chart, 25400, 12700), 0);
    EXPECT_TRUE(clipboard::Formats().empty());
}

} // namespace

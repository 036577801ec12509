// OVcopymetatoclipboard at the host's door: the metafile picture with its
// mapping mode and extents, the same metafile a file export writes, the
// screen image rebuilt, and a clipboard left alone when the export fails.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "support/clipboard.h"
#include "support/outputchart.h"
#include "ovgraphs.h"

using namespace outputchart;

namespace {

int CopyToClipboard(HWND hChart, int nWidth, int nHeight)
{
    SIZE size = {nWidth, nHeight};
    return OVcopymetatoclipboard(hChart, &size);
}

TEST(MetaClipboardTest, ThePictureIsAnisotropicWithTheExportSizeAndTheFilesMetafile)
{
    struct Case {
        int nWidth, nHeight;
    } const aCases[] = {
        {25400, 12700},
        {10000, 7500},
        {-2540, -2540},   // negative extents: an aspect without a suggested size
    };
    ScratchFolder folder;
    Graph chart;
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        ASSERT_TRUE(clipboard::SeedText("before"));
        ASSERT_EQ(CopyToClipboard(chart, c.nWidth, c.nHeight), 1);
        std::vector<BYTE> bits;
        METAFILEPICT pict = {};
        ASSERT_TRUE(clipboard::Read(CF_METAFILEPICT, &bits, &pict));
        EXPECT_EQ(pict.mm, MM_ANISOTROPIC);
        EXPECT_EQ(pict.xExt, c.nWidth);
        EXPECT_EQ(pict.yExt, c.nHeight);
        EXPECT_EQ(clipboard::ReadText(), "");   // the clipboard was emptied first

        SIZE size = {c.nWidth, c.nHeight};
        const std::string path = folder.Path("same.wmf");
        ASSERT_EQ(OVcopymetatofile(chart, &size, path.c_str()), 1);
        const std::vector<BYTE> file = ReadFileBytes(path);
        ASSERT_GT(file.size(), 22u);
        EXPECT_EQ(bits, std::vector<BYTE>(file.begin() + 22, file.end()));
    }
}

TEST(MetaClipboardTest, TheScreenImageIsRebuiltAtTheChartsOwnSizeAfterTheExport)
{
    Graph chart;
    ASSERT_TRUE(OVresetimage(chart, 400, 300));
    const std::vector<BYTE> before = ScreenImageBits(chart);
    ASSERT_EQ(CopyToClipboard(chart, 25400, 12700), 1);
    const std::vector<BYTE> after = ScreenImageBits(chart);
    // A windowless chart's own size is the last one: the export's.
    ASSERT_TRUE(OVresetimage(chart, 25400, 12700));
    EXPECT_FALSE(after.empty());
    EXPECT_EQ(after, ScreenImageBits(chart));
    EXPECT_NE(after, before);
}

// Refused before anything is rendered: the screen image stays as it was too.
TEST(MetaClipboardTest, AFailedExportLeavesTheClipboardAsItWas)
{
    Graph chart;
    ASSERT_TRUE(OVresetimage(chart, 400, 300));
    const std::vector<BYTE> image = ScreenImageBits(chart);
    ExpectRefusalsKeepTheClipboard(
        {
            {"zero width", 0, 12700, false, kUnchecked},
            {"ratio", 1001, 100, false, kUnchecked},
            {"clipboard held open by another window", 25400, 12700, true, kUnchecked},
        },
        [&](int cx, int cy) { return CopyToClipboard(chart, cx, cy); },
        [&] { EXPECT_EQ(ScreenImageBits(chart), image); });
}

} // namespace

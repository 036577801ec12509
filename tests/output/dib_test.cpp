// The packed bitmaps of the bitmap file inside the chart: colour counts and
// table sizes of both header forms, the conversion's header, rows and colour
// table, a write that fails, and the bitmap outputs leaving no GDI object
// behind, also when the bitmap cannot be made.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "classlib/file.h"
#include "classlib/gdicount.h"
#include "framework/rbaseent.h"
#include "interface/chartlookup.h"
#include "output/filewriter.h"
#include "support/dialogdriver.h"
#include "support/outputchart.h"
#include "shortwritefile.h"
#include "ovgraphs.h"

using namespace outputchart;

namespace {

// Follows a bitmap from GDI object to file at three levels. This first test asks for colour counts
// and table sizes from bare headers. The DibConversionTest ones turn a small red bitmap into a
// global block with BitmapToDIB, write it with WriteDIBFile, also through the retrying writer, and
// read the file back; the test owns each block and frees it. The BitmapOutputTest ones call a
// whole chart's CopyBitmapToFile and compare the number of live GDI objects before and after.
TEST(DibHeaderTest, ColourCountsAndTableSizesFollowTheHeaderForm)
{
    // Core tables have 3-byte entries and info tables 4-byte ones, so 16 colours take 48 or 64
    // bytes. A used-colour count in the info header replaces the count from the depth: 20 at 8
    // bits gives 80 bytes, and 3 at 24 bits gives 12 where 0 gives none.
    struct Case {
        bool bCore;
        WORD wBitCount;
        DWORD dwClrUsed;
        WORD wColors, wTableBytes;
    } const aCases[] = {
        {true, 1, 0, 2, 6},       {true, 4, 0, 16, 48},       {true, 8, 0, 256, 768},
        {true, 24, 0, 0, 0},      {false, 1, 0, 2, 8},        {false, 4, 0, 16, 64},
        {false, 8, 0, 256, 1024}, {false, 16, 0, 0, 0},       {false, 24, 0, 0, 0},
        {false, 32, 0, 0, 0},     {false, 8, 20, 20, 80},     {false, 24, 3, 3, 12},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << (c.bCore ? "core " : "") << c.wBitCount << " bits, " << c.dwClrUsed);
        // One address serves both forms; the size in the first field is what tells them apart.
        union {
            BITMAPINFOHEADER info;
            BITMAPCOREHEADER core;
        } header = {};
        if (c.bCore) {
            header.core.bcSize = sizeof(BITMAPCOREHEADER);
            header.core.bcBitCount = c.wBitCount;
        } else {
            header.info.biSize = sizeof(BITMAPINFOHEADER);
            header.info.biBitCount = c.wBitCount;
            header.info.biClrUsed = c.dwClrUsed;
        }
        EXPECT_EQ(RBaseEnt::DIBNumColors(&header.info), c.wColors);
        EXPECT_EQ(RBaseEnt::DIBPaletteSize(&header.info), c.wTableBytes);
    }
}

class DibConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hDC = GetDC(NULL);
        // A width of 33 makes row padding visible: at 24 bits 99 bytes become 100, at 8 bits 33
        // become 36.
        m_hBitmap = CreateCompatibleBitmap(m_hDC, 33, 10);
        ASSERT_NE(m_hBitmap, (HBITMAP)NULL);
        HDC hMem = CreateCompatibleDC(m_hDC);
        HGDIOBJ hOld = SelectObject(hMem, m_hBitmap);
        HBRUSH hBrush = CreateSolidBrush(RGB(255, 0, 0));
        RECT rc = {0, 0, 33, 10};
        FillRect(hMem, &rc, hBrush);
        DeleteObject(hBrush);
        // GDI requires that a bitmap is not selected into a DC while its bits are read into a DIB,
        // so it is taken out again here.
        SelectObject(hMem, hOld);
        DeleteDC(hMem);
    }
    void TearDown() override
    {
        DeleteObject(m_hBitmap);
        ReleaseDC(NULL, m_hDC);
    }

    HDC m_hDC = NULL;
    HBITMAP m_hBitmap = NULL;
    ScratchFolder m_folder;
};

TEST_F(DibConversionTest, TheBlockHoldsTheHeaderTheTableAndThePaddedRows)
{
    struct Case {
        WORD wBitCount;
        size_t cbTable, cbRow;
    } const aCases[] = {
        {24, 0, 100},     // 792 bits rounded up to 800
        {32, 0, 132},
        {8, 1024, 36},    // an 8-bit display's file: rows at 14 + 40 + 1024
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.wBitCount);
        HGLOBAL hDIB = RBaseEnt::BitmapToDIB(m_hBitmap, BI_RGB, c.wBitCount, NULL);
        ASSERT_NE(hDIB, (HGLOBAL)NULL);
        BITMAPINFOHEADER bi = {};
        ASSERT_TRUE(RBaseEnt::ReadDIBHeader(hDIB, &bi));
        EXPECT_EQ(bi.biSize, 40u);
        EXPECT_EQ(bi.biWidth, 33);
        EXPECT_EQ(bi.biHeight, 10);
        EXPECT_EQ(bi.biBitCount, c.wBitCount);
        EXPECT_EQ(bi.biSizeImage, c.cbRow * 10);
        EXPECT_EQ(RBaseEnt::DIBPaletteSize(&bi), c.cbTable);
        // At least, not equal: GlobalSize may report more than was asked for.
        EXPECT_GE(GlobalSize(hDIB), 40 + c.cbTable + c.cbRow * 10);

        const std::string path = m_folder.Path("dib.bmp");
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        EXPECT_TRUE(RBaseEnt::WriteDIBFile(file, hDIB));
        file.Close();
        const std::vector<BYTE> bytes = ReadFileBytes(path);
        ASSERT_EQ(bytes.size(), 14 + 40 + c.cbTable + c.cbRow * 10);
        // Bytes 10 and 11 are the low half of the pixel offset, low byte first; the largest one
        // here, 14 + 40 + 1024 = 1078, fits in them.
        EXPECT_EQ(bytes[10] | bytes[11] << 8, (int)(14 + 40 + c.cbTable));
        // The first pixel of the bottom row is red in every form.
        const BYTE* pPixel = bytes.data() + 14 + 40 + c.cbTable;
        if (c.wBitCount == 8) {
            // An 8-bit pixel is an index into 4-byte table entries stored as blue, green, red and
            // a spare byte.
            const BYTE* pEntry = bytes.data() + 14 + 40 + 4 * pPixel[0];
            EXPECT_EQ(RGB(pEntry[2], pEntry[1], pEntry[0]), RGB(255, 0, 0));
        } else {
            EXPECT_EQ(RGB(pPixel[2], pPixel[1], pPixel[0]), RGB(255, 0, 0));
        }
        GlobalFree(hDIB);
    }
}

TEST_F(DibConversionTest, NoBitmapNoBlockOrAFileThatRefusesTheWriteFail)
{
    EXPECT_EQ(RBaseEnt::BitmapToDIB(NULL, BI_RGB, 0, NULL), (HGLOBAL)NULL);
    BITMAPINFOHEADER bi;
    EXPECT_FALSE(RBaseEnt::ReadDIBHeader(NULL, &bi));

    HGLOBAL hDIB = RBaseEnt::BitmapToDIB(m_hBitmap, BI_RGB, 0, NULL);
    ASSERT_NE(hDIB, (HGLOBAL)NULL);
    CFile unopened;
    EXPECT_FALSE(RBaseEnt::WriteDIBFile(unopened, hDIB));

    const std::string path = m_folder.Path("readonly.bmp");
    {
        // The inner scope closes the new, empty file before it is opened again for reading.
        CFile make;
        ASSERT_TRUE(make.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    }
    CFile reading;
    ASSERT_TRUE(reading.Open(path.c_str(), CFile::modeRead));
    EXPECT_FALSE(RBaseEnt::WriteDIBFile(reading, hDIB));
    EXPECT_FALSE(RBaseEnt::WriteDIBFile(reading, NULL));
    reading.Close();
    GlobalFree(hDIB);
}

// A short write is a failure; the writer's Retry then rewrites the whole
// file from its first byte.
TEST_F(DibConversionTest, AShortWriteFailsAndRetryWritesTheWholeFile)
{
    HGLOBAL hDIB = RBaseEnt::BitmapToDIB(m_hBitmap, BI_RGB, 24, NULL);
    ASSERT_NE(hDIB, (HGLOBAL)NULL);
    const std::string path = m_folder.Path("short.bmp");
    {
        ShortWriteFile file(1);
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        EXPECT_FALSE(RBaseEnt::WriteDIBFile(file, hDIB));
    }
    // Two short attempts mean two boxes: the first try and the first retry fail, the second retry
    // goes through. The file is left unopened here, since the writer is given the path.
    ShortWriteFile file(2);
    // The first box's driver arms the second one while its box is still open.
    std::unique_ptr<DialogDriver> pSecond;
    DialogDriver first("Error");
    first.Do([&] {
        pSecond.reset(new DialogDriver("Error"));
        pSecond->Press(IDRETRY);
    }).Press(IDRETRY);
    const BOOL bWritten = OvWriteFileWithRetry(file, path.c_str(), NULL, [&](CFile& f) {
        // Puts a retry back at the first byte, whatever position the failed attempt left.
        f.SeekToBegin();
        return RBaseEnt::WriteDIBFile(f, hDIB) != FALSE;
    });
    EXPECT_TRUE(bWritten);
    EXPECT_TRUE(first.Ok()) << first.Report();
    ASSERT_TRUE(pSecond);
    EXPECT_TRUE(pSecond->Ok()) << pSecond->Report();
    // 54 bytes of headers and ten rows of 100 make 1054; a retry that appended to a short attempt
    // would give a longer file.
    EXPECT_EQ(ReadFileBytes(path).size(), 14u + 40 + 100 * 10);
    GlobalFree(hDIB);
}

class BitmapOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pChart = FindRegisteredChart(m_graph);
        ASSERT_NE(m_pChart, nullptr);
    }
    // The refusal is not tied to this fixture's chart, so it is lifted here even when a failed
    // assertion leaves a test early.
    void TearDown() override { OvGdiRefuseCreationAfter(-1); }
    RBaseEnt& Chart() { return *m_pChart; }

    Graph m_graph;
    RBaseEnt* m_pChart = nullptr;
    ScratchFolder m_folder;
};

TEST_F(BitmapOutputTest, TheFileOutputLeavesNoGdiObjectAndConsumesTheExportImage)
{
    // A first output lets anything created once and then kept exist before the count is taken;
    // otherwise it would look like a leak.
    ASSERT_EQ(Chart().CopyBitmapToFile(400, 300, m_folder.Path("warm.bmp").c_str()), 1);
    const long nLive = OvGdiLiveTotal();
    ASSERT_EQ(Chart().CopyBitmapToFile(400, 300, m_folder.Path("a.bmp").c_str()), 1);
    EXPECT_EQ(OvGdiLiveTotal(), nLive);
    EXPECT_EQ(Chart().m_hExportImage, (HMETAFILE)NULL);
}

// The bitmap is the first GDI object the output makes: refused, nothing is
// rendered and nothing is left.
TEST_F(BitmapOutputTest, ABitmapThatCannotBeMadeGivesZeroBeforeAnythingIsRendered)
{
    ASSERT_TRUE(Chart().ResetImage(OVRI_TOTAL, 400, 300));
    // Kept from before the refused call, so that a rendering, had one run, could show up as
    // changed bytes.
    const std::vector<BYTE> image = MetafileBits(Chart().m_hImage);
    const long nLive = OvGdiLiveTotal();
    const std::string path = m_folder.Path("refused.bmp");
    // 0 refuses the very next creation; -1 lifts the limit again.
    OvGdiRefuseCreationAfter(0);
    EXPECT_EQ(Chart().CopyBitmapToFile(400, 300, path.c_str()), 0);
    OvGdiRefuseCreationAfter(-1);
    EXPECT_EQ(OvGdiLiveTotal(), nLive);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(MetafileBits(Chart().m_hImage), image);
}

} // namespace

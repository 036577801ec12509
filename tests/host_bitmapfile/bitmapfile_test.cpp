// OVcopybitmaptofile at the host's door: the BMP file's headers and size, the
// display's depth, the desk at the corners, the screen image rebuilt after
// the export, refused sizes and names, and the "Error" box of a file that
// cannot be made.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>
#include "support/dialogdriver.h"
#include "support/dibreader.h"
#include "support/hostchart.h"
#include "support/outputchart.h"
#include "ovgraphs.h"

using namespace outputchart;

namespace {

// Exports graphs to BMP files in a scratch folder and checks the return value, the bytes on disk
// and the state of the chart afterwards. Write() makes the call; the tests then read the whole
// file back, take its 14-byte file header apart with WordAt() and DwordAt(), and hand the bytes
// after it to DibReader. Refusals are told apart by their diagnostics, which are taken before each
// refused call in the table so that the check after it concerns that call.
const size_t kFileHeaderSize = 14;

// Little-endian: the bytes 36 00 00 00 give 54. The top byte is widened before its shift, since
// 0x80 or more shifted by 24 does not fit a signed int. The offset is not checked, so all four
// bytes must lie inside the vector.
DWORD DwordAt(const std::vector<BYTE>& bytes, size_t nOffset)
{
    return bytes[nOffset] | (bytes[nOffset + 1] << 8) | (bytes[nOffset + 2] << 16) | ((DWORD)bytes[nOffset + 3] << 24);
}

WORD WordAt(const std::vector<BYTE>& bytes, size_t nOffset)
{
    return (WORD)(bytes[nOffset] | (bytes[nOffset + 1] << 8));
}

int Write(HWND hChart, int nWidth, int nHeight, const char* pszPath)
{
    SIZE size = {nWidth, nHeight};
    return OVcopybitmaptofile(hChart, &size, pszPath);
}

// The framework makes a new fixture object for each test, so each has its own m_folder and starts
// with the earlier diagnostics taken.
class BitmapFileTest : public ::testing::Test {
protected:
    void SetUp() override { hostchart::TakeDiagnostics(); }
    ScratchFolder m_folder;
};

TEST_F(BitmapFileTest, TheFileHeaderAndTheBitmapHeaderDescribeTheRowsAtTheDisplaysDepth)
{
    // The expected depth comes from the display at run time, so the size arithmetic below has to
    // hold for palette and for direct-colour depths.
    const int nBits = DisplayBitCount();
    ASSERT_GT(nBits, 0);
    struct Case {
        int nWidth, nHeight;
    } const aCases[] = {
        {32, 32},       // the smallest
        {33, 40},       // rows padded to 32 bits
        {400, 300},
        {2000, 2000},   // the largest
    };
    Graph chart;
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        const std::string path = m_folder.Path("header.bmp");
        ASSERT_EQ(Write(chart, c.nWidth, c.nHeight, path.c_str()), 1);
        const std::vector<BYTE> file = ReadFileBytes(path);
        ASSERT_GT(file.size(), kFileHeaderSize + 40);
        DibReader dib;
        ASSERT_TRUE(dib.Load(file.data() + kFileHeaderSize, file.size() - kFileHeaderSize)) << dib.Error();
        const BITMAPINFOHEADER& bi = dib.Header();
        // Rows are rounded up to whole 32-bit units: 33 pixels at 24 bits are 792 bits, (792 + 31)
        // / 32 is 25 units, so a row takes 100 bytes instead of 99.
        const size_t cbRow = ((size_t)c.nWidth * nBits + 31) / 32 * 4;
        // Up to 8 bits per pixel a table of four-byte colours precedes the pixels: 4 << 8 is 1024
        // bytes at 8 bits. Deeper bitmaps have none.
        const size_t cbTable = nBits <= 8 ? 4u << nBits : 0;

        EXPECT_EQ(WordAt(file, 0), 0x4D42);   // "BM"
        EXPECT_EQ(DwordAt(file, 2), file.size());
        EXPECT_EQ(WordAt(file, 6), 0);
        EXPECT_EQ(WordAt(file, 8), 0);
        // The offset of the pixels counts from the start of the file: 14 + 40 = 54 when there is
        // no colour table.
        EXPECT_EQ(DwordAt(file, 10), kFileHeaderSize + 40 + cbTable);
        EXPECT_EQ(bi.biWidth, c.nWidth);
        EXPECT_EQ(bi.biHeight, c.nHeight);   // rows bottom-up
        EXPECT_EQ(bi.biPlanes, 1);
        EXPECT_EQ(bi.biBitCount, nBits);
        EXPECT_EQ(bi.biCompression, (DWORD)BI_RGB);
        EXPECT_EQ(bi.biSizeImage, cbRow * c.nHeight);
        EXPECT_EQ(file.size(), kFileHeaderSize + 40 + cbTable + cbRow * c.nHeight);
    }
}

TEST_F(BitmapFileTest, TheDeskFillsTheCornersAndTheGraphTheMiddle)
{
    struct Case {
        const char* pszName;
        bool bWindowed;
    } const aCases[] = {{"windowless", false}, {"windowed", true}};
    // Created without WS_VISIBLE, so it never appears on the screen; it only serves as the parent
    // in the windowed case.
    HWND hParent = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 500, 400, NULL, NULL, NULL, NULL);
    ASSERT_NE(hParent, (HWND)NULL);
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // Scoped to the loop body, so the windowed chart is gone before its parent is destroyed
        // below.
        Graph chart(c.bWindowed ? hParent : NULL);
        const std::string path = m_folder.Path("pixels.bmp");
        ASSERT_EQ(Write(chart, 400, 200, path.c_str()), 1);
        const std::vector<BYTE> file = ReadFileBytes(path);
        ASSERT_GT(file.size(), kFileHeaderSize);
        DibReader dib;
        ASSERT_TRUE(dib.Load(file.data() + kFileHeaderSize, file.size() - kFileHeaderSize)) << dib.Error();
        for (POINT pt : {POINT{0, 0}, POINT{399, 0}, POINT{0, 199}, POINT{399, 199}})
            EXPECT_EQ(dib.At(pt.x, pt.y), kDeskBack) << pt.x << "," << pt.y;
        // A block of 100 x 50 pixels around the middle. More than 2500 of its 5000 pixels must
        // have the graph's background colour, which leaves room for whatever is drawn over it.
        int nGraph = 0;
        for (int y = 90; y < 140; ++y)
            for (int x = 150; x < 250; ++x)
                nGraph += dib.At(x, y) == kGraphBack;
        EXPECT_GT(nGraph, 100 * 50 / 2);
    }
    DestroyWindow(hParent);
}

// A windowless chart's own size afterwards is the last one: the export's.
TEST_F(BitmapFileTest, TheScreenImageIsRebuiltAfterTheExport)
{
    Graph chart;
    ASSERT_TRUE(OVresetimage(chart, 400, 300));
    const std::vector<BYTE> before = ScreenImageBits(chart);
    ASSERT_EQ(Write(chart, 600, 200, m_folder.Path("rebuilt.bmp").c_str()), 1);
    const std::vector<BYTE> after = ScreenImageBits(chart);
    // Drawing at the export's size gives the reference for the image read just before. That image
    // must equal it and differ from the 400 x 300 one; the check for emptiness is needed because
    // two empty images would also compare equal.
    ASSERT_TRUE(OVresetimage(chart, 600, 200));
    EXPECT_FALSE(after.empty());
    EXPECT_EQ(after, ScreenImageBits(chart));
    EXPECT_NE(after, before);
}

TEST_F(BitmapFileTest, RefusedSizesAndAMissingNameWriteNothingAndRenderNothing)
{
    // 50020 stands for a side outside 32 to 2000, 50006 for the ratio of the sides and 50019 for a
    // missing name. 2001 x 1000 is only about 2 to 1, so its side alone is at fault, while 100 x
    // 400 has allowed sides and fails at 4 to 1.
    struct Case {
        int nWidth, nHeight;
        bool bName;
        UINT nDiagnostic;
    } const aCases[] = {
        {31, 100, true, 50020},
        {2001, 1000, true, 50020},
        {100, 31, true, 50020},
        {-400, -300, true, 50020},
        {31, 100, false, 50020},   // the size comes before the name
        {2000, 100, true, 50006},  // sides allowed, ratio 20 refused
        {100, 400, true, 50006},
        {400, 300, false, 50019},
    };
    Graph chart;
    ASSERT_TRUE(OVresetimage(chart, 400, 300));
    // Compared after each refusal: an export that had started to render at another size would have
    // changed these bits.
    const std::vector<BYTE> image = ScreenImageBits(chart);
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight << (c.bName ? "" : " no name"));
        const std::string path = m_folder.Path("refused.bmp");
        hostchart::TakeDiagnostics();
        EXPECT_EQ(Write(chart, c.nWidth, c.nHeight, c.bName ? path.c_str() : NULL), 0);
        EXPECT_TRUE(hostchart::OnlyDiagnostic(c.nDiagnostic));
        EXPECT_FALSE(FileExists(path));
        EXPECT_EQ(ScreenImageBits(chart), image);
    }
    // Size and name are acceptable here, so the refusal can only come from the handle.
    SIZE size = {400, 300};
    EXPECT_EQ(OVcopybitmaptofile((HWND)31999, &size, m_folder.Path("x.bmp").c_str()), 0);
    EXPECT_TRUE(hostchart::OnlyDiagnostic(hostchart::kBadHandle));
}

// The folder does not exist: the box asks; Cancel gives 0 and no file, Retry
// after the folder has been made writes the file.
TEST_F(BitmapFileTest, AFileThatCannotBeMadeAsksToRetryOrCancel)
{
    // Compared as a complete string, so the double spaces count too.
    const std::string kText =
        "Error attempting to open file.  Make sure the drive door is closed, and  the "
        "destination disk is formatted and free of errors.";
    for (bool bRetry : {false, true}) {
        SCOPED_TRACE(bRetry ? "retry" : "cancel");
        Graph chart;
        const std::string folder = m_folder.Path("later");
        const std::string path = folder + "\\chart.bmp";
        // The driver has to be set up before Write(), because the export does not return until its
        // box has been answered.
        DialogDriver drive("Error");
        drive.ReadAllTexts();
        // On retry the folder is made while the box is still open, so the second attempt to open
        // the file finds it. Without that step the same error would come up again.
        if (bRetry)
            drive.Do([&] { CreateDirectoryA(folder.c_str(), NULL); }).Press(IDRETRY);
        else
            drive.Press(IDCANCEL);
        EXPECT_EQ(Write(chart, 400, 300, path.c_str()), bRetry ? 1 : 0);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        const std::vector<std::string>& texts = drive.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), kText), texts.end());
        EXPECT_EQ(FileExists(path), bRetry);
        if (bRetry) {
            EXPECT_EQ(WordAt(ReadFileBytes(path), 0), 0x4D42);
        }
        // Both rounds use the same folder name. The file goes first, because a folder that is not
        // empty cannot be removed; after a cancel neither exists and both calls simply fail.
        DeleteFileA(path.c_str());
        RemoveDirectoryA(folder.c_str());
    }
}

} // namespace

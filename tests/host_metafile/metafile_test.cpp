// OVcopymetatofile at the host's door: the placeable header, the metafile
// after it, the screen image rebuilt after the export, the refused sizes and
// names, and the "Error" box of a file that cannot be made.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>
#include "support/dialogdriver.h"
#include "support/hostchart.h"
#include "support/metafilereader.h"
#include "support/outputchart.h"
#include "support/pixelprobe.h"
#include "ovgraphs.h"

using namespace outputchart;

namespace {

const size_t kHeaderSize = 22;

WORD WordAt(const std::vector<BYTE>& bytes, size_t nOffset)
{
    return (WORD)(bytes[nOffset] | (bytes[nOffset + 1] << 8));
}

int Write(HWND hChart, int nWidth, int nHeight, const std::string& path)
{
    SIZE size = {nWidth, nHeight};
    return OVcopymetatofile(hChart, &size, path.c_str());
}

std::vector<BYTE> BitsAfterHeader(const std::vector<BYTE>& file)
{
    return file.size() > kHeaderSize ? std::vector<BYTE>(file.begin() + kHeaderSize, file.end())
                                     : std::vector<BYTE>();
}

class MetafileOutputTest : public ::testing::Test {
protected:
    void SetUp() override { hostchart::TakeDiagnostics(); }
    ScratchFolder m_folder;
};

TEST_F(MetafileOutputTest, TheHeaderGivesTheBoxInThousandthsOfAnInchAndItsChecksum)
{
    struct Case {
        int nWidth, nHeight;
        short nRight, nBottom;
    } const aCases[] = {
        {25400, 12700, 10000, 5000},
        {2540, 2540, 1000, 1000},
        {10000, 10000, 3937, 3937},
        {333, 1000, 131, 393},      // the lowest ratio that passes
        {10, 1, 3, 0},              // the highest; 1 gives 0
        {-25400, -12700, -10000, -5000},   // both negative pass and keep their signs
        {83230, 83230, 32767, 32767},      // the largest box the header can hold
    };
    Graph chart;
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        const std::string path = m_folder.Path("header.wmf");
        ASSERT_EQ(Write(chart, c.nWidth, c.nHeight, path), 1);
        const std::vector<BYTE> file = ReadFileBytes(path);
        ASSERT_GT(file.size(), kHeaderSize);
        EXPECT_EQ(WordAt(file, 0) | (WordAt(file, 2) << 16), 0x9AC6CDD7u);
        EXPECT_EQ(WordAt(file, 4), 0);
        EXPECT_EQ(WordAt(file, 6), 0);
        EXPECT_EQ(WordAt(file, 8), 0);
        EXPECT_EQ((short)WordAt(file, 10), c.nRight);
        EXPECT_EQ((short)WordAt(file, 12), c.nBottom);
        EXPECT_EQ(WordAt(file, 14), 1000);
        EXPECT_EQ(WordAt(file, 16), 0);
        EXPECT_EQ(WordAt(file, 18), 0);
        WORD wChecksum = 0;
        for (size_t i = 0; i < 20; i += 2)
            wChecksum ^= WordAt(file, i);
        EXPECT_EQ(WordAt(file, 20), wChecksum);
    }
}

TEST_F(MetafileOutputTest, AFileOfAHalfHighBoxBeginsWithTheseBytesAndHoldsTheWholeMetafile)
{
    static const BYTE aExpected[kHeaderSize] = {0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x00, 0x00, 0x00,
                                                0x00, 0x00, 0x10, 0x27, 0x88, 0x13, 0xE8, 0x03,
                                                0x00, 0x00, 0x00, 0x00, 0x61, 0x60};
    Graph chart;
    const std::string path = m_folder.Path("half.wmf");
    // An existing longer file is cut to the new length.
    {
        const std::vector<BYTE> junk(200000, 0xAA);
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD cb = 0;
        WriteFile(h, junk.data(), (DWORD)junk.size(), &cb, NULL);
        CloseHandle(h);
    }
    ASSERT_EQ(Write(chart, 25400, 12700, path), 1);
    const std::vector<BYTE> file = ReadFileBytes(path);
    ASSERT_GT(file.size(), kHeaderSize + 18);
    EXPECT_TRUE(std::equal(aExpected, aExpected + kHeaderSize, file.begin()));

    // The metafile's own header counts its size in words: nothing follows it.
    const DWORD dwWords = WordAt(file, kHeaderSize + 6) | (WordAt(file, kHeaderSize + 8) << 16);
    EXPECT_EQ(file.size(), kHeaderSize + 2 * (size_t)dwWords);
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadFile(path)) << reader.Error();
    EXPECT_TRUE(reader.IsPlaceable());
    EXPECT_TRUE(reader.Problems().empty());
    ASSERT_GE(reader.Functions().size(), 2u);
    EXPECT_EQ(reader.Functions()[0], META_SETWINDOWORG);
    EXPECT_EQ(reader.Functions()[1], META_SETWINDOWEXT);
    ASSERT_FALSE(reader.Records().empty());
    EXPECT_EQ(reader.Records()[0].state.windowExt, (MetaPoint{5000, 5000}));
    EXPECT_NE(reader.FindText(kMainTitle), nullptr);
}

TEST_F(MetafileOutputTest, TheFilePlaysBackWithTheDeskAtTheCornersAndTheGraphInTheMiddle)
{
    Graph chart;
    const std::string path = m_folder.Path("play.wmf");
    ASSERT_EQ(Write(chart, 25400, 12700, path), 1);
    const std::vector<BYTE> bits = BitsAfterHeader(ReadFileBytes(path));
    ASSERT_FALSE(bits.empty());
    HMETAFILE hMF = SetMetaFileBitsEx((UINT)bits.size(), bits.data());
    ASSERT_NE(hMF, (HMETAFILE)NULL);
    PixelProbe probe(400, 200);
    ASSERT_TRUE(probe.PlayMetafile(hMF, 400, 200));
    DeleteMetaFile(hMF);
    for (POINT pt : {POINT{1, 1}, POINT{398, 1}, POINT{1, 198}, POINT{398, 198}})
        EXPECT_TRUE(probe.Near(pt.x, pt.y, kDeskBack)) << pt.x << "," << pt.y;
    const RECT rcMiddle = {150, 90, 250, 140};
    EXPECT_GT(probe.Count(kGraphBack, &rcMiddle), 100 * 50 / 2);
    probe.SaveIfFailed();
}

// Export at a size of another aspect than the screen image; the screen image
// afterwards is the one a plain rebuild at the chart's own output size gives
// (a windowless chart has none but the last size: the export's).
TEST_F(MetafileOutputTest, TheScreenImageIsRebuiltAtTheChartsOwnSizeAfterTheExport)
{
    HWND hParent = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 500, 400, NULL, NULL, NULL, NULL);
    ASSERT_NE(hParent, (HWND)NULL);
    struct Case {
        const char* pszName;
        HWND hParent;
        int nWidthAfter, nHeightAfter;   // the plain rebuild to compare with
    } const aCases[] = {
        {"windowless", NULL, 25400, 12700},
        {"windowed", hParent, 0, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Graph chart(c.hParent);
        ASSERT_TRUE(OVresetimage(chart, 400, 300));
        const std::vector<BYTE> before = ScreenImageBits(chart);
        ASSERT_EQ(Write(chart, 25400, 12700, m_folder.Path("rebuilt.wmf")), 1);
        const std::vector<BYTE> after = ScreenImageBits(chart);
        ASSERT_TRUE(OVresetimage(chart, c.nWidthAfter, c.nHeightAfter));
        EXPECT_FALSE(after.empty());
        EXPECT_EQ(after, ScreenImageBits(chart));
        if (!c.hParent) {
            EXPECT_NE(after, before);
        }
    }
    DestroyWindow(hParent);
}

TEST_F(MetafileOutputTest, RefusedSizesAndAMissingNameWriteNothingAndRenderNothing)
{
    struct Case {
        int nWidth, nHeight;
        bool bName;
        UINT nDiagnostic;
    } const aCases[] = {
        {0, 12700, true, 50005},
        {25400, 0, true, 50005},
        {0, 12700, false, 50005},     // the size comes before the name
        {332, 1000, true, 50006},
        {1001, 100, true, 50006},
        {-25400, 12700, true, 50006},
        {25400, 12700, false, 50019},
        {83231, 83231, true, 50005},  // a box beyond the header's 16 bits
    };
    Graph chart;
    ASSERT_TRUE(OVresetimage(chart, 400, 300));
    const std::vector<BYTE> image = ScreenImageBits(chart);
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight << (c.bName ? "" : " no name"));
        const std::string path = m_folder.Path("refused.wmf");
        SIZE size = {c.nWidth, c.nHeight};
        hostchart::TakeDiagnostics();
        EXPECT_EQ(OVcopymetatofile(chart, &size, c.bName ? path.c_str() : NULL), 0);
        EXPECT_TRUE(hostchart::OnlyDiagnostic(c.nDiagnostic));
        EXPECT_FALSE(FileExists(path));
        EXPECT_EQ(ScreenImageBits(chart), image);
    }
}

// The folder does not exist: the box asks; Cancel gives 0 and no file, Retry
// after the folder has been made writes the file. Either way the chart was
// rendered before the file was opened.
TEST_F(MetafileOutputTest, AFileThatCannotBeMadeAsksToRetryOrCancel)
{
    const std::string kText =
        "Error attempting to open file.  Make sure the drive door is closed, and  the "
        "destination disk is formatted and free of errors.";
    HWND hParent = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 500, 400, NULL, NULL, NULL, NULL);
    ASSERT_NE(hParent, (HWND)NULL);
    struct Case {
        const char* pszName;
        bool bRetry;
        HWND hParent;
    } const aCases[] = {
        {"cancel, windowless", false, NULL},
        {"cancel, windowed", false, hParent},
        {"retry once the folder is there", true, NULL},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Graph chart(c.hParent);
        const std::string folder = m_folder.Path("later");
        const std::string path = folder + "\\chart.wmf";
        HWND hOwner = (HWND)-1;
        DialogDriver drive("Error");
        drive.ReadAllTexts().Do([&] { hOwner = GetWindow(drive.Dialog(), GW_OWNER); });
        if (c.bRetry)
            drive.Do([&] { CreateDirectoryA(folder.c_str(), NULL); }).Press(IDRETRY);
        else
            drive.Press(IDCANCEL);
        EXPECT_EQ(Write(chart, 25400, 12700, path), c.bRetry ? 1 : 0);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        const std::vector<std::string>& texts = drive.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), kText), texts.end());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const std::string& t) { return t.find("Retry") != std::string::npos; }));
        // The box of a chart window is owned by the window's top-level parent.
        EXPECT_EQ(hOwner, c.hParent);
        EXPECT_EQ(FileExists(path), c.bRetry);
        // The rendering came first: the screen image was rebuilt at the export's size.
        if (!c.hParent) {
            const std::vector<BYTE> image = ScreenImageBits(chart);
            ASSERT_TRUE(OVresetimage(chart, 25400, 12700));
            EXPECT_FALSE(image.empty());
            EXPECT_EQ(image, ScreenImageBits(chart));
        }
        DeleteFileA(path.c_str());
        RemoveDirectoryA(folder.c_str());
    }
    DestroyWindow(hParent);
}

} // namespace

// OVcopybitmaptoclipboard at the host's door: a bitmap of the requested size
// at the display's depth with the desk at the corners, the device-independent
// form the system derives from it, and a clipboard left alone on failure.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>
#include "support/clipboard.h"
#include "support/dibreader.h"
#include "support/hostchart.h"
#include "support/outputchart.h"
#include "ovgraphs.h"

using namespace outputchart;

namespace {

// Copies graphs to the clipboard and reads them back both as the bitmap itself and as the
// device-independent form derived from it. CopyToClipboard() passes on the export's result, 1 for
// success and 0 for a refusal. ReadClipboardBitmap() then fills a ClipboardBitmap, whose At()
// gives single pixels to compare with the desk and graph colours. The clipboard is shared with
// other programs, so the tests first put known text on it to tell an emptied clipboard from an
// untouched one.
int CopyToClipboard(HWND hChart, int nWidth, int nHeight)
{
    SIZE size = {nWidth, nHeight};
    return OVcopybitmaptoclipboard(hChart, &size);
}

struct ClipboardBitmap {
    BITMAP bm = {};
    std::vector<DWORD> pixels;   // top-down, 0x00RRGGBB
    // A 32-bit pixel holds red in its high colour byte, a COLORREF in its low one, so the two are
    // swapped: 0x00102030 becomes 0x00302010. The coordinates are not checked against the size.
    COLORREF At(int x, int y) const
    {
        const DWORD dw = pixels[(size_t)y * bm.bmWidth + x];
        return RGB((dw >> 16) & 0xFF, (dw >> 8) & 0xFF, dw & 0xFF);
    }
};

// The handle belongs to the clipboard and must not be deleted here. The session stays open until
// the function returns, so the bitmap remains valid while its pixels are copied.
bool ReadClipboardBitmap(ClipboardBitmap& out)
{
    clipboard::Session session;
    HBITMAP hBitmap = session.IsOpen() ? (HBITMAP)GetClipboardData(CF_BITMAP) : NULL;
    if (!hBitmap || !GetObjectA(hBitmap, sizeof out.bm, &out.bm))
        return false;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = out.bm.bmWidth;
    // A negative height asks for the rows from the top down, which is the order At() indexes.
    bi.bmiHeader.biHeight = -out.bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    // At 32 bits the rows need no padding and no colour table is written, so width times height
    // DWORDs hold the whole bitmap.
    bi.bmiHeader.biBitCount = 32;
    out.pixels.resize((size_t)out.bm.bmWidth * out.bm.bmHeight);
    HDC hDC = GetDC(NULL);
    const int nRows = GetDIBits(hDC, hBitmap, 0, out.bm.bmHeight, out.pixels.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(NULL, hDC);
    return nRows == out.bm.bmHeight;
}

TEST(BitmapClipboardTest, TheBitmapHasTheSizeAndDepthAndShowsTheChart)
{
    HWND hParent = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 500, 400, NULL, NULL, NULL, NULL);
    ASSERT_NE(hParent, (HWND)NULL);
    struct Case {
        const char* pszName;
        HWND hParent;
        int nWidth, nHeight;
    } const aCases[] = {
        {"windowless", NULL, 400, 200},
        {"windowed", hParent, 300, 300},
        {"smallest", NULL, 32, 32},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Graph chart(c.hParent);
        // Seeded anew in each round, so the bitmap of the round before cannot pass for this one's.
        ASSERT_TRUE(clipboard::SeedText("before"));
        ASSERT_EQ(CopyToClipboard(chart, c.nWidth, c.nHeight), 1);
        const std::vector<UINT> formats = clipboard::Formats();
        ASSERT_FALSE(formats.empty());
        EXPECT_EQ(formats[0], (UINT)CF_BITMAP);
        EXPECT_EQ(clipboard::ReadText(), "");   // emptied before the bitmap went on

        ClipboardBitmap bitmap;
        ASSERT_TRUE(ReadClipboardBitmap(bitmap));
        EXPECT_EQ(bitmap.bm.bmWidth, c.nWidth);
        EXPECT_EQ(bitmap.bm.bmHeight, c.nHeight);
        EXPECT_EQ(bitmap.bm.bmPlanes * bitmap.bm.bmBitsPixel, DisplayBitCount());
        const int xLast = c.nWidth - 1, yLast = c.nHeight - 1;
        for (POINT pt : {POINT{0, 0}, POINT{xLast, 0}, POINT{0, yLast}, POINT{xLast, yLast}})
            EXPECT_EQ(bitmap.At(pt.x, pt.y), kDeskBack) << pt.x << "," << pt.y;
        // A single pixel is tested, at (200, 100) or (150, 150) in the larger cases. The 32 x 32
        // bitmap is left out.
        if (c.nWidth > 100) {
            EXPECT_EQ(bitmap.At(c.nWidth / 2, c.nHeight / 2), kGraphBack);
        }

        // The system's device-independent form of the same bitmap.
        std::vector<BYTE> dibBytes;
        ASSERT_TRUE(clipboard::Read(CF_DIB, &dibBytes));
        ASSERT_GE(dibBytes.size(), sizeof(BITMAPINFOHEADER));
        // Copied out of the byte buffer, so no alignment of the buffer has to be assumed.
        BITMAPINFOHEADER header;
        std::memcpy(&header, dibBytes.data(), sizeof header);
        EXPECT_EQ(header.biWidth, c.nWidth);
        EXPECT_EQ(header.biHeight, c.nHeight);
    }
    DestroyWindow(hParent);
}

// A windowless chart's own size afterwards is the last one: the export's.
TEST(BitmapClipboardTest, TheScreenImageIsRebuiltAfterTheExport)
{
    Graph chart;
    ASSERT_TRUE(OVresetimage(chart, 400, 300));
    const std::vector<BYTE> before = ScreenImageBits(chart);
    ASSERT_EQ(CopyToClipboard(chart, 600, 200), 1);
    const std::vector<BYTE> after = ScreenImageBits(chart);
    // Gives the reference image at 600 x 200, the size the export should have left behind.
    ASSERT_TRUE(OVresetimage(chart, 600, 200));
    EXPECT_FALSE(after.empty());
    EXPECT_EQ(after, ScreenImageBits(chart));
    EXPECT_NE(after, before);
}

TEST(BitmapClipboardTest, AFailedExportLeavesTheClipboardAsItWas)
{
    Graph chart;
    // The last number in each case is the diagnostic expected. 2000 x 100 has allowed sides but a
    // ratio of 20; the held clipboard comes with an acceptable size and expects 0.
    ExpectRefusalsKeepTheClipboard(
        {
            {"side too small", 31, 100, false, 50020},
            {"side too large", 2001, 1000, false, 50020},
            {"ratio", 2000, 100, false, 50006},
            {"clipboard held open by another window", 400, 300, true, 0},
        },
        [&](int cx, int cy) { return CopyToClipboard(chart, cx, cy); });
}

} // namespace

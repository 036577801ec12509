/*
 * Checks the clipboard helpers that other tests rely on, against the real system clipboard. Data
 * is put there as text, as a registered format or as a metafile picture, then read back and
 * compared byte by byte or record by record. The clipboard is shared by the whole desktop, so
 * these tests cannot run beside others that use it.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "support/clipboard.h"
#include "support/metafilereader.h"

namespace {

bool Has(const std::vector<UINT> &v, UINT f) { return std::find(v.begin(), v.end(), f) != v.end(); }

// A small metafile in a METAFILEPICT block, as a host finds it on the clipboard.
bool PutMetafilePict()
{
    // Without a file name the metafile is kept in memory.
    HDC hdc = CreateMetaFileA(NULL);
    MoveToEx(hdc, 1, 2, NULL);
    LineTo(hdc, 30, 40);
    TextOutA(hdc, 5, 6, "Clip", 4);
    HMETAFILE hMF = CloseMetaFile(hdc);
    // The clipboard takes only movable global memory.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    METAFILEPICT *p = (METAFILEPICT *)GlobalLock(hMem);
    p->mm = MM_ANISOTROPIC;
    p->xExt = 10000;
    p->yExt = 7500;
    p->hMF = hMF;
    GlobalUnlock(hMem);
    clipboard::Session s;
    // Once SetClipboardData succeeds the system owns the block and the metafile in it, so neither
    // is freed here.
    return s.IsOpen() && EmptyClipboard() && SetClipboardData(CF_METAFILEPICT, hMem);
}

} // namespace

TEST(ClipboardFixture, SeedsAndReadsText)
{
    ASSERT_TRUE(clipboard::SeedText("marker 1"));
    EXPECT_EQ(clipboard::ReadText(), "marker 1");
    std::vector<BYTE> bytes;
    ASSERT_TRUE(clipboard::Read(CF_TEXT, &bytes));
    // The block may be larger than the text, so only the first nine bytes are compared: eight
    // characters and the terminating zero.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).substr(0, 9), std::string("marker 1", 9));
    EXPECT_TRUE(Has(clipboard::Formats(), CF_TEXT));
    ASSERT_TRUE(clipboard::Empty());
    EXPECT_TRUE(clipboard::Formats().empty());
    EXPECT_EQ(clipboard::ReadText(), "");
    EXPECT_FALSE(clipboard::Read(CF_TEXT, &bytes));
}

TEST(ClipboardFixture, ReadsARegisteredFormatsBytes)
{
    UINT uNative = RegisterClipboardFormatA("Native");
    const BYTE native[] = {0xDE, 0xDE, 0x01, 0x00, 0x02, 0x00, 0x7F};
    ASSERT_TRUE(clipboard::SeedText("marker 2"));
    ASSERT_TRUE(clipboard::Put(uNative, native, sizeof native));
    std::vector<BYTE> bytes;
    ASSERT_TRUE(clipboard::Read(uNative, &bytes));
    EXPECT_EQ(bytes, std::vector<BYTE>(native, native + sizeof native));
    EXPECT_EQ(clipboard::ReadText(), "marker 2");   // Put adds, it does not empty
    EXPECT_FALSE(clipboard::Read(CF_BITMAP, &bytes));   // a handle, not a block
    // A null output pointer is refused even though the text is there.
    EXPECT_FALSE(clipboard::Read(CF_TEXT, nullptr));
}

TEST(ClipboardFixture, ReadsTheMetafileBehindAMetafilePict)
{
    ASSERT_TRUE(PutMetafilePict());
    std::vector<BYTE> bits;
    METAFILEPICT mfp = {};
    ASSERT_TRUE(clipboard::Read(CF_METAFILEPICT, &bits, &mfp));
    EXPECT_EQ(mfp.mm, MM_ANISOTROPIC);
    EXPECT_EQ(mfp.xExt, 10000);
    EXPECT_EQ(mfp.yExt, 7500);
    MetafileReader r;
    ASSERT_TRUE(r.LoadBytes(bits.data(), bits.size())) << r.Error();
    EXPECT_EQ(r.Texts(), std::vector<std::string>{"Clip"});
    ASSERT_EQ(r.OfKind(MetaKind::LineTo).size(), 1u);
    // The reader gives the end point of the line as it was drawn, not scaled to the 10000 by 7500
    // extent.
    EXPECT_EQ(r.OfKind(MetaKind::LineTo)[0]->points[0], (MetaPoint{30, 40}));
    clipboard::Empty();
}

TEST(ClipboardFixture, OpenGivesUpWhileAnotherWindowHoldsIt)
{
    HWND hOther = CreateWindowExA(0, "STATIC", "holder", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    HWND hMine = CreateWindowExA(0, "STATIC", "mine", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    ASSERT_TRUE(clipboard::Open(hOther));
    // The first window still has the clipboard open, so this attempt must give up and return
    // rather than wait for ever.
    EXPECT_FALSE(clipboard::Open(hMine, 3));
    CloseClipboard();
    // The same call now succeeds, which shows that the holder was what stopped it.
    EXPECT_TRUE(clipboard::Open(hMine, 3));
    CloseClipboard();
    DestroyWindow(hOther);
    DestroyWindow(hMine);
}

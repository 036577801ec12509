// CMetaFileDC: recording (read back through the metafile reader), measuring
// only on a lent attribute context, closing and the counters.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include "gdicounters.h"
#include "support/metafilereader.h"

// Each test drives a CMetaFileDC from Create through drawing calls to Close, then judges the
// result by parsing the metafile with MetafileReader, playing it onto a bitmap, or comparing the
// counts of live GDI objects. The reader's records carry the state in force when they were
// written, so a drawing call is checked together with the pen, font and mapping chosen before it.
// Close ends the recording and hands over a handle that the caller must delete. Measuring works
// only between SetAttribDC and Close, on a context that the caller goes on owning.
TEST(GdiMetaFileDC, RecordsMappingObjectsAndDrawing)
{
    CMetaFileDC mf;
    ASSERT_TRUE(mf.Create());
    EXPECT_EQ(mf.m_hAttribDC, nullptr) << "no attribute context by default";
    // The refused second Create must leave the running recording untouched, because everything
    // below is still written into it.
    EXPECT_FALSE(mf.Create()) << "one recording at a time";

    mf.SetWindowOrg(0, 0);
    mf.SetWindowExt(5000, 5000);
    CPen pen(PS_DASH, 1, RGB(0, 0, 255));
    CBrush brush(RGB(0, 128, 0));
    CFont font;
    // The negative height asks for character height instead of cell height, here 200 of the 5000
    // window units. The 1 after the weight turns italics on, which is read back below as bItalic.
    ASSERT_TRUE(font.CreateFont(-200, 80, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET,
                                OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY,
                                FF_ROMAN, "Times New Roman"));
    mf.SelectObject(&pen);
    mf.SelectObject(&brush);
    mf.SelectObject(&font);
    mf.SetTextColor(RGB(1, 2, 3));
    mf.SetBkMode(TRANSPARENT);
    mf.SetTextAlign(TA_CENTER | TA_TOP);
    mf.MoveTo(10, 20);
    mf.LineTo(4000, -30);
    mf.Rectangle(100, 200, 300, 400);
    POINT tri[3] = {{0, 0}, {50, 0}, {25, 40}};
    mf.Polygon(tri, 3);
    mf.Ellipse(1, 2, 3, 4);
    mf.Pie(0, 0, 100, 100, 50, 0, 0, 50);
    mf.TextOut(2500, 100, "Main Title", 10);
    // Stock objects replace the three local ones before Close, so none of the locals is still
    // selected when the recording ends.
    mf.SelectStockObject(BLACK_PEN);
    mf.SelectStockObject(WHITE_BRUSH);
    mf.SelectStockObject(SYSTEM_FONT);
    HMETAFILE hMF = mf.Close();
    ASSERT_NE(hMF, nullptr);
    EXPECT_EQ(mf.m_hDC, nullptr);
    EXPECT_EQ(mf.Close(), nullptr) << "closed once";
    EXPECT_GT(GetMetaFileBitsEx(hMF, 0, NULL), 18u);

    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(hMF)) << reader.Error();
    EXPECT_TRUE(reader.Problems().empty());
    const std::vector<const MetaRecord*> lines = reader.OfKind(MetaKind::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points[0], (MetaPoint{4000, -30}));
    // The black stock pen was selected later in the recording, so blue here shows that a record
    // keeps the state of its own moment and not the final one.
    EXPECT_EQ(lines[0]->state.pen.crColor, RGB(0, 0, 255));
    EXPECT_EQ(lines[0]->state.pen.wStyle, PS_DASH);
    EXPECT_EQ(lines[0]->state.windowExt, (MetaPoint{5000, 5000}));

    const std::vector<const MetaRecord*> rects = reader.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->state.brush.crColor, RGB(0, 128, 0));
    EXPECT_EQ(reader.OfKind(MetaKind::Polygon).size(), 1u);
    EXPECT_EQ(reader.OfKind(MetaKind::Ellipse).size(), 1u);
    EXPECT_EQ(reader.OfKind(MetaKind::Pie).size(), 1u);

    const MetaRecord* title = reader.FindText("Main Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points[0], (MetaPoint{2500, 100}));
    EXPECT_EQ(title->state.font.face, "Times New Roman");
    EXPECT_EQ(title->state.font.nHeight, -200);
    EXPECT_EQ(title->state.font.nWidth, 80);
    EXPECT_EQ(title->state.font.nWeight, FW_BOLD);
    EXPECT_EQ(title->state.font.bItalic, 1);
    EXPECT_EQ(title->state.font.bQuality, PROOF_QUALITY);
    EXPECT_EQ(title->state.crText, RGB(1, 2, 3));
    EXPECT_EQ(title->state.nBkMode, TRANSPARENT);
    EXPECT_EQ(title->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    DeleteMetaFile(hMF);
}

TEST(GdiMetaFileDC, MeasuresOnlyOnALentAttributeContext)
{
    CMetaFileDC mf;
    ASSERT_TRUE(mf.Create());
    CFont font;
    ASSERT_TRUE(font.CreateFont(-200, 80, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                                OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY,
                                FF_ROMAN, "Arial"));
    mf.SelectObject(&font);
    EXPECT_EQ(mf.GetTextExtent("Width", 5), CSize(0, 0)) << "a recorder cannot measure";
    EXPECT_EQ(mf.GetDeviceCaps(LOGPIXELSX), 0);

    // The measuring context: image units mapped onto a 400 x 300 output.
    CDC measure;
    ASSERT_TRUE(measure.CreateCompatibleDC(NULL));
    // The mode has to come first, since GDI ignores extents set under a fixed mode such as
    // MM_TEXT. With these extents a pixel is 5000 / 400 = 12.5 units wide and about 16.7 units
    // high.
    measure.SetMapMode(MM_ANISOTROPIC);
    measure.SetWindowExt(5000, 5000);
    measure.SetViewportExt(400, 300);
    // Taken before the context is lent, so that the font can be compared both on selection and
    // after Close.
    HGDIOBJ hMeasureFont = GetCurrentObject(measure.m_hDC, OBJ_FONT);
    mf.SetAttribDC(measure.m_hDC);
    EXPECT_EQ(mf.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);

    // The font was selected once already, but before there was an attribute context. Selecting it
    // again is what brings it into the measuring context, and the returned object now comes from
    // there.
    CFont* pOld = mf.SelectObject(&font);
    EXPECT_EQ(pOld->m_hObject, hMeasureFont) << "the previous font of the attribute context";
    EXPECT_EQ(GetCurrentObject(measure.m_hDC, OBJ_FONT), font.m_hObject);
    CSize size = mf.GetTextExtent("Width", 5);
    EXPECT_GT(size.cx, 200);
    // A height of 200 units is 200 * 300 / 5000 = 12 pixels, so a result left in pixels would fall
    // far outside the tolerance of 40.
    EXPECT_NEAR(size.cy, 200, 40) << "image units, not pixels";

    // Mapping recorded into the metafile stays out of the measuring context.
    mf.SetWindowExt(100, 100);
    mf.SetViewportExt(7, 7);
    EXPECT_EQ(measure.GetWindowExt(), CSize(5000, 5000));
    EXPECT_EQ(measure.GetViewportExt(), CSize(400, 300));

    HMETAFILE hMF = mf.Close();
    ASSERT_NE(hMF, nullptr);
    EXPECT_EQ(mf.m_hAttribDC, nullptr);
    // Close must put the earlier font back, or the lent context would keep holding a font that
    // belongs to a local CFont.
    EXPECT_EQ(GetCurrentObject(measure.m_hDC, OBJ_FONT), hMeasureFont)
        << "the lent context is given back as it was";
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(hMF));
    const std::vector<WORD>& fns = reader.Functions();
    // One record of each kind shows that the two mapping calls did reach the metafile, although
    // the measuring context saw neither.
    EXPECT_EQ(std::count(fns.begin(), fns.end(), META_SETWINDOWEXT), 1);
    EXPECT_EQ(std::count(fns.begin(), fns.end(), META_SETVIEWPORTEXT), 1);
    DeleteMetaFile(hMF);
    CGdiObject::DeleteTempMap();
}

TEST(GdiMetaFileDC, CountersFollowTheRecordingAndTheClosedMetafile)
{
    // Counts are compared with this snapshot and not with zero, so objects already alive elsewhere
    // do not matter.
    GdiCounters before = GdiCounters::Now();
    HMETAFILE hMF;
    {
        CMetaFileDC mf;
        ASSERT_TRUE(mf.Create());
        EXPECT_EQ(OvGdiLiveCount(OVGDI_DC), before[OVGDI_DC] + 1);
        mf.Rectangle(0, 0, 10, 10);
        hMF = mf.Close();
        // Close swaps one count for the other while mf is still in scope: the context is gone and
        // a metafile has taken its place.
        EXPECT_EQ(OvGdiLiveCount(OVGDI_DC), before[OVGDI_DC]);
        EXPECT_EQ(OvGdiLiveCount(OVGDI_METAFILE), before[OVGDI_METAFILE] + 1);
    }
    EXPECT_EQ(GetObjectType(hMF), (DWORD)OBJ_METAFILE) << "the caller owns the closed metafile";
    DeleteMetaFile(hMF);
    EXPECT_EQ(OvGdiLiveCount(OVGDI_METAFILE), before[OVGDI_METAFILE]);

    {
        // This recorder is never closed, so its destructor alone has to leave neither a context
        // nor a metafile in the counts.
        CMetaFileDC dropped;
        ASSERT_TRUE(dropped.Create());
        dropped.LineTo(5, 5);
    }
    ExpectSameCounters(before, GdiCounters::Now());
}

TEST(GdiMetaFileDC, RecordsIntoAFile)
{
    char szPath[MAX_PATH] = {}, szDir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szDir);
    // A unique number of 0 makes the system choose the name and create the file, so Create below
    // writes over an existing empty file.
    GetTempFileNameA(szDir, "ovg", 0, szPath);
    {
        CMetaFileDC mf;
        ASSERT_TRUE(mf.Create(szPath));
        mf.TextOut(1, 2, "on disk", 7);
        // For a metafile on disk this frees only the handle. The file stays and is read back
        // below.
        DeleteMetaFile(mf.Close());
    }
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadFile(szPath)) << reader.Error();
    EXPECT_NE(reader.FindText("on disk"), nullptr);
    DeleteFileA(szPath);
}

TEST(GdiMetaFileDC, PlayingAMetafileDrawsItOnAContext)
{
    CMetaFileDC mf;
    ASSERT_TRUE(mf.Create());
    mf.SetWindowOrg(0, 0);
    mf.SetWindowExt(100, 100);
    CBrush red(RGB(255, 0, 0));
    mf.SelectObject(&red);
    mf.SelectStockObject(NULL_PEN);
    // Rectangle leaves out its right and bottom edges, and the null pen draws no outline there, so
    // the corner lies at 101 to fill the 100-unit window.
    mf.Rectangle(0, 0, 101, 101);
    mf.SelectStockObject(WHITE_BRUSH);
    HMETAFILE hMF = mf.Close();

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CClientDC screen((HWND)NULL);
    CBitmap bitmap;
    // The bitmap is made for the screen because a new memory context holds a monochrome bitmap,
    // and one compatible with that could not keep the red.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 20, 20));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // The metafile sets only the window, so the player chooses the output size: 100 units onto 20
    // pixels, or 5 units per pixel.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(20, 20);
    EXPECT_TRUE(dc.PlayMetaFile(hMF));
    // Without the return to MM_TEXT, the point (10, 10) would be taken as units and read pixel (2,
    // 2).
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 0, 0));
    EXPECT_FALSE(dc.PlayMetaFile(NULL));
    // bitmap is destroyed before dc, so it must be deselected first; GDI does not delete a bitmap
    // that is still selected.
    dc.SelectObject(pOld);
    DeleteMetaFile(hMF);
    CGdiObject::DeleteTempMap();
}

TEST(GdiMetaFileDC, PlayingRecordedLayersIntoARecorderKeepsTheirOrder)
{
    // Two layers recorded on their own, composed over each other in a chosen order.
    auto record = [](const char* szText, int x) {
        CMetaFileDC layer;
        EXPECT_TRUE(layer.Create());
        // The red part equals x, so each line in the composite can be traced to its layer: 10 for
        // the back, 20 for the front.
        CPen pen(PS_SOLID, 1, RGB(x, 0, 0));
        layer.SelectObject(&pen);
        layer.MoveTo(x, x);
        layer.LineTo(x + 1, x + 1);
        layer.TextOut(x, x, szText, (int)strlen(szText));
        layer.SelectStockObject(BLACK_PEN);
        return layer.Close();
    };
    HMETAFILE hBack = record("back", 10);
    HMETAFILE hFront = record("front", 20);

    CMetaFileDC composite;
    ASSERT_TRUE(composite.Create());
    composite.SetWindowOrg(0, 0);
    composite.SetWindowExt(5000, 5000);
    // Neither layer sets a mapping, so the window set just above must still hold after both have
    // been played, which the last line's windowExt confirms.
    EXPECT_TRUE(composite.PlayMetaFile(hBack));
    EXPECT_TRUE(composite.PlayMetaFile(hFront));
    HMETAFILE hImage = composite.Close();

    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(hImage)) << reader.Error();
    const std::vector<std::string> texts = reader.Texts();
    ASSERT_EQ(texts, (std::vector<std::string>{"back", "front"}));
    const std::vector<const MetaRecord*> lines = reader.OfKind(MetaKind::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->state.pen.crColor, RGB(10, 0, 0));
    EXPECT_EQ(lines[1]->state.pen.crColor, RGB(20, 0, 0));
    EXPECT_EQ(lines[1]->state.windowExt, (MetaPoint{5000, 5000}));
    for (HMETAFILE h : {hBack, hFront, hImage})
        DeleteMetaFile(h);
    CGdiObject::DeleteTempMap();
}

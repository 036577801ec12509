// Painting of the chart window: the placeholder while there is no image, the
// bitmap cache, and the data cursor hook of the graph kinds.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "windowfixture.h"
#include "classlib/gdi.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// Black pixels in the 5 x 5 square around a point.
int BlackAround(const PixelProbe& probe, int x, int y)
{
    const RECT rc = {x - 2, y - 2, x + 3, y + 3};
    return probe.Count(kBlack, &rc, 60);
}

// The placeholder mapped onto an image of cx x cy: white sheet, black circle
// outlines at their leftmost points, white at their centres.
void ExpectPlaceholder(const PixelProbe& probe)
{
    const int cx = probe.Width(), cy = probe.Height();
    const struct {
        int nLeft, nMidY, nCentreX;
    } kCircles[] = {{1000, 1500, 1500}, {3000, 1500, 3500}, {2250, 2500, 2500}, {1000, 3500, 2500}};
    for (const auto& c : kCircles) {
        const int y = c.nMidY * cy / 5000;
        EXPECT_GT(BlackAround(probe, c.nLeft * cx / 5000, y), 0) << c.nLeft << "," << c.nMidY;
        EXPECT_TRUE(probe.Near(c.nCentreX * cx / 5000, y, kWhite)) << c.nCentreX << "," << c.nMidY;
    }
    EXPECT_TRUE(probe.Near(2, 2, kWhite));
    EXPECT_TRUE(probe.Near(cx - 3, cy - 3, kWhite));
}

TEST(Placeholder, DrawnInImageUnitsOntoAnyContext)
{
    RBaseEnt chart;
    chart.m_nImageWidth = 5000;
    chart.m_nImageHeight = 5000;
    PixelProbe probe(400, 300, RGB(200, 0, 0));
    ASSERT_TRUE(probe.IsValid());
    const long nBefore = OvGdiLiveTotal();
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(probe.DC()));
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetViewportExt(400, 300);
        chart.DrawPlaceholder(dc);
        EXPECT_EQ(::GetCurrentObject(probe.DC(), OBJ_PEN), ::GetStockObject(BLACK_PEN));
        dc.Detach();
    }
    EXPECT_EQ(OvGdiLiveTotal(), nBefore);
    ExpectPlaceholder(probe);
    probe.SaveIfFailed();
}

class PaintTest : public ChartWindowTest {};

TEST_F(PaintTest, WindowWithoutImageShowsThePlaceholder)
{
    Create(OVOT_GRAPH);
    Chart().DiscardImage();
    Repaint();
    PixelProbe probe(1, 1);
    ASSERT_TRUE(probe.CaptureClient(m_hChart));
    ExpectPlaceholder(probe);
    probe.SaveIfFailed();
}

TEST_F(PaintTest, CacheIsMadeAtClientSizeAndRedrawnOnlyWhenDirty)
{
    Create(OVOT_PIECHART);
    Chart().m_bCacheBitmap = TRUE;
    Repaint();
    ASSERT_NE(Chart().m_hMemDC, (HDC)NULL);
    ASSERT_NE(Chart().m_hMemBitmap, (HBITMAP)NULL);
    EXPECT_FALSE(Chart().m_bBitmapDirty);
    BITMAP bm = {};
    ASSERT_TRUE(GetObjectA(Chart().m_hMemBitmap, sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, Client().right);
    EXPECT_EQ(bm.bmHeight, Client().bottom);
    PixelProbe first(1, 1);
    ASSERT_TRUE(first.CaptureClient(m_hChart));

    // Without a dirty mark the cache is copied as it is, even when the image
    // is gone: no placeholder on this path.
    Chart().DiscardImage();
    Chart().m_bBitmapDirty = FALSE;
    Repaint();
    PixelProbe again(1, 1);
    ASSERT_TRUE(again.CaptureClient(m_hChart));
    EXPECT_EQ(again.Rgb(), first.Rgb());

    // A resize rebuilds, marks the cache dirty, and the next paint makes a
    // bitmap of the new size.
    Resize(200, 150);
    EXPECT_TRUE(Chart().m_bBitmapDirty);
    Repaint();
    ASSERT_TRUE(GetObjectA(Chart().m_hMemBitmap, sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, Client().right);
    EXPECT_EQ(bm.bmHeight, Client().bottom);
    EXPECT_FALSE(Chart().m_bBitmapDirty);
}

TEST_F(PaintTest, DirtyCacheWithoutImageShowsWhite)
{
    Create(OVOT_PIECHART);
    Chart().m_bCacheBitmap = TRUE;
    Chart().DiscardImage();
    Chart().m_bBitmapDirty = TRUE;
    Repaint();
    PixelProbe probe(1, 1);
    ASSERT_TRUE(probe.CaptureClient(m_hChart));
    EXPECT_EQ(probe.Count(kWhite), probe.Width() * probe.Height());
    probe.SaveIfFailed();
}

// A chart whose cursor drawing is recorded.
class CursorRecorder : public RBaseEnt {
public:
    void DrawCursor(HDC hDC, int nMode) override { m_calls.push_back({hDC, nMode}); }
    struct Call {
        HDC hDC;
        int nMode;
    };
    std::vector<Call> m_calls;
};

struct CursorCase {
    short nKind;
    int nCursorMode;
    bool bDrawn;
};

TEST(PaintCursor, DrawnAfterTheImageForTheGraphAndScientificGraphOnly)
{
    const CursorCase kCases[] = {
        {OV_KIND_GRAPH, 1, true},     {OV_KIND_SGRAPH, 2, true},  {OV_KIND_PIECHART, 1, false},
        {OV_KIND_PGRAPH, 1, false},   {OV_KIND_GRAPH, 0, false},  {OV_KIND_SGRAPH, 0, false},
    };
    NotifySink sink;
    ShowWindow(sink.Window(), SW_SHOWNOACTIVATE);
    for (const CursorCase& c : kCases) {
        CursorRecorder* pChart = new CursorRecorder;
        ASSERT_TRUE(pChart->SetDefaults());
        pChart->m_nObjectType = c.nKind;
        pChart->m_nCursorMode = c.nCursorMode;
        ASSERT_TRUE(pChart->CreateEx(0, "OVPieClass", NULL, WS_CHILD | WS_VISIBLE, 0, 0, 200, 150,
                                     sink.Window(), (HMENU)5));
        pChart->m_calls.clear();
        RedrawWindow(pChart->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        if (c.bDrawn) {
            ASSERT_EQ(pChart->m_calls.size(), 1u) << c.nKind;
            EXPECT_NE(pChart->m_calls[0].hDC, (HDC)NULL);
            EXPECT_EQ(pChart->m_calls[0].nMode, 0);
        } else {
            EXPECT_TRUE(pChart->m_calls.empty()) << c.nKind << " mode " << c.nCursorMode;
        }
        pChart->DestroyChart();
    }
}

} // namespace

namespace {

// A cache switched on after the last rebuild is drawn from the image at once.
TEST_F(PaintTest, NewCacheIsDrawnFromTheImageEvenWhenNotDirty)
{
    Create(OVOT_GRAPH);
    Repaint();
    PixelProbe direct(1, 1);
    ASSERT_TRUE(direct.CaptureClient(m_hChart));
    Chart().m_bCacheBitmap = TRUE;
    Chart().m_bBitmapDirty = FALSE;
    Repaint();
    ASSERT_NE(Chart().m_hMemBitmap, (HBITMAP)NULL);
    PixelProbe cached(1, 1);
    ASSERT_TRUE(cached.CaptureClient(m_hChart));
    EXPECT_EQ(cached.Rgb(), direct.Rgb());
    cached.SaveIfFailed();
}

} // namespace

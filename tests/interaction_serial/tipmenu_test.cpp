// The coordinate tip: its one owner-drawn item reaches the chart's tip menu
// through the chart window, is measured by its text and drawn as a raised
// light-grey box with the text centred in black.
#include "probechart.h"
#include "classlib/gdicount.h"
#include "support/menuprobe.h"
#include "support/metafilereader.h"
#include "support/pixelprobe.h"

namespace {

// An owner-drawn item keeps this pointer and not a copy of the text, so the array must outlive the
// menus that use it.
const char kTip[] = "X: 12.5, Y: 3.25";

class ChartTip : public ProbeChartTest {
protected:
    void SetUp() override
    {
        ProbeChartTest::SetUp();
        CTipMenu& tip = Chart().m_TipMenu;
        // Drops any menu the chart already holds, so the tip has exactly the one item appended
        // here.
        tip.DestroyMenu();
        ASSERT_TRUE(tip.CreatePopupMenu());
        ASSERT_TRUE(tip.AppendMenu(MF_OWNERDRAW, OVCMD_TIP, kTip));
    }
    void TearDown() override
    {
        // Done while the chart still exists, because the tip menu is a member of it.
        Chart().m_TipMenu.DestroyMenu();
        ProbeChartTest::TearDown();
    }
    // WM_DRAWITEM of the tip's item, as the tracked menu sends it to its owner.
    LRESULT SendDraw(HDC hDC, const RECT& rcItem)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemID = OVCMD_TIP;
        dis.itemAction = ODA_DRAWENTIRE;
        // For menu items this field carries the menu handle instead of a window, which lets the
        // owner find the menu that the item belongs to.
        dis.hwndItem = (HWND)Chart().m_TipMenu.GetSafeHmenu();
        dis.hDC = hDC;
        dis.rcItem = rcItem;
        dis.itemData = (ULONG_PTR)kTip;
        // The zero in wParam marks the message as coming from a menu and not from a control.
        return SendMessageA(Window(), WM_DRAWITEM, 0, (LPARAM)&dis);
    }
};

TEST_F(ChartTip, TheItemIsDrawnAsARaisedBoxWithTheTextCentred)
{
    // A metafile records the drawing calls, so coordinates, pens and text settings can be compared
    // exactly and without depending on a font.
    HDC hMetaDC = CreateMetaFileA(NULL);
    ASSERT_NE(hMetaDC, (HDC)NULL);
    EXPECT_TRUE(SendDraw(hMetaDC, RECT{10, 20, 90, 40}));
    // Closing ends the metafile context and yields the handle, which this test must delete once
    // the reader has loaded it.
    HMETAFILE hMF = CloseMetaFile(hMetaDC);
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(hMF));
    DeleteMetaFile(hMF);

    // The item rectangle grown by one pixel: (9, 19)-(91, 41).
    auto rects = reader.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->points[0], (MetaPoint{9, 19}));
    EXPECT_EQ(rects[0]->points[1], (MetaPoint{91, 41}));
    EXPECT_EQ(rects[0]->state.pen.crColor, RGB(192, 192, 192));
    EXPECT_EQ(rects[0]->state.pen.nWidth, 1);
    EXPECT_EQ(rects[0]->state.brush.crColor, RGB(192, 192, 192));

    auto moves = reader.OfKind(MetaKind::MoveTo);
    ASSERT_EQ(moves.size(), 1u);
    // The outline starts at the bottom left and runs clockwise: up the left side and along the top
    // in white, then down the right side and back along the bottom in dark grey. The edges are
    // compared by index, so this order is part of the check.
    EXPECT_EQ(moves[0]->points[0], (MetaPoint{10, 40}));
    struct Edge {
        MetaPoint to;
        COLORREF crPen;
    };
    const Edge kEdges[] = {
        {{10, 20}, RGB(255, 255, 255)}, {{90, 20}, RGB(255, 255, 255)},
        {{90, 40}, RGB(128, 128, 128)}, {{10, 40}, RGB(128, 128, 128)},
    };
    auto lines = reader.OfKind(MetaKind::LineTo);
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->points[0], kEdges[i].to) << "edge " << i;
        EXPECT_EQ(lines[i]->state.pen.crColor, kEdges[i].crPen) << "edge " << i;
    }

    auto texts = reader.OfKind(MetaKind::TextOut);
    auto ext = reader.OfKind(MetaKind::ExtTextOut);
    // Either text call is accepted, but the two kinds together must come to one record.
    texts.insert(texts.end(), ext.begin(), ext.end());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, kTip);
    // The anchor is the middle of the item, (10 + 90) / 2 = 50, one pixel below its top of 20. It
    // marks the text's top centre because of the alignment checked below.
    EXPECT_EQ(texts[0]->points[0], (MetaPoint{50, 21}));
    EXPECT_EQ(texts[0]->state.crText, RGB(0, 0, 0));
    EXPECT_EQ(texts[0]->state.nBkMode, TRANSPARENT);
    EXPECT_EQ(texts[0]->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
}

TEST_F(ChartTip, DrawingLeavesTheContextAsItWasAndNoObjectBehind)
{
    PixelProbe probe(120, 60, RGB(0, 0, 255));
    HDC hDC = probe.DC();
    // Colour, mode and alignment are chosen to differ from what the tip draws with, so a setting
    // that is not restored shows up.
    SetTextColor(hDC, RGB(200, 0, 0));
    SetBkMode(hDC, OPAQUE);
    SetTextAlign(hDC, TA_RIGHT | TA_BOTTOM);
    HGDIOBJ hPen = GetCurrentObject(hDC, OBJ_PEN);
    HGDIOBJ hBrush = GetCurrentObject(hDC, OBJ_BRUSH);
    // Counted after the probe and its context exist, so a difference afterwards comes from the
    // drawing alone.
    const long nLive = OvGdiLiveTotal();

    EXPECT_TRUE(SendDraw(hDC, RECT{10, 10, 110, 50}));
    EXPECT_EQ(GetTextColor(hDC), RGB(200, 0, 0));
    EXPECT_EQ(GetBkMode(hDC), OPAQUE);
    EXPECT_EQ(GetTextAlign(hDC), (UINT)(TA_RIGHT | TA_BOTTOM));
    EXPECT_EQ(GetCurrentObject(hDC, OBJ_PEN), hPen);
    EXPECT_EQ(GetCurrentObject(hDC, OBJ_BRUSH), hBrush);
    EXPECT_EQ(OvGdiLiveTotal(), nLive);

    // The face, the light top-left edge, the dark bottom-right edge and black text.
    EXPECT_EQ(probe.At(20, 45), RGB(192, 192, 192));
    EXPECT_EQ(probe.At(30, 10), RGB(255, 255, 255));
    EXPECT_EQ(probe.At(10, 30), RGB(255, 255, 255));
    // The dark edge lies on the item's right coordinate itself, not one pixel inside it.
    EXPECT_EQ(probe.At(110, 30), RGB(128, 128, 128));
    EXPECT_EQ(probe.At(30, 50), RGB(128, 128, 128));
    // Kept inside the edges. The count is only a lower bound, since the number of black pixels
    // depends on the font.
    const RECT rcText = {20, 12, 100, 40};
    EXPECT_GT(probe.Count(RGB(0, 0, 0), &rcText), 10);
    // The grown rectangle starts at (9, 9), so this pixel must keep the probe's blue.
    EXPECT_EQ(probe.At(5, 5), RGB(0, 0, 255)) << "nothing outside the grown rectangle";
    probe.SaveIfFailed();
}

TEST_F(ChartTip, TheItemIsMeasuredByItsTextOnTheScreen)
{
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = OVCMD_TIP;
    mis.itemData = (ULONG_PTR)kTip;
    EXPECT_TRUE(SendMessageA(Window(), WM_MEASUREITEM, 0, (LPARAM)&mis));
    // The expected size comes from a fresh screen context with its default font, so the chart has
    // to measure with that font as well.
    HDC hScreen = GetDC(NULL);
    SIZE size = {};
    GetTextExtentPoint32A(hScreen, kTip, (int)strlen(kTip), &size);
    ReleaseDC(NULL, hScreen);
    EXPECT_EQ(mis.itemWidth, (UINT)size.cx);
    EXPECT_EQ(mis.itemHeight, (UINT)size.cy);
}

// The tip shown for real: the tracked menu asks the chart window, which hands
// the item to the tip menu object.
class CountingTip : public CTipMenu {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT p) override
    {
        // Counts the call and passes it on, so the tip is still measured for real.
        ++m_nMeasured;
        CTipMenu::MeasureItem(p);
    }
    void DrawItem(LPDRAWITEMSTRUCT p) override
    {
        ++m_nDrawn;
        CTipMenu::DrawItem(p);
    }
    int m_nMeasured = 0, m_nDrawn = 0;
};

TEST_F(ChartTip, ATrackedTipIsOwnerDrawnThroughTheChartWindow)
{
    // A menu of its own takes the place of the chart's m_TipMenu, because the counts need the
    // overrides.
    CountingTip tip;
    ASSERT_TRUE(tip.CreatePopupMenu());
    ASSERT_TRUE(tip.AppendMenu(MF_OWNERDRAW, OVCMD_TIP, kTip));
    // Must exist before TrackPopupMenu, which blocks until the menu is closed.
    MenuProbe probe(5000);
    // Naming the chart as owner is what sends the measure and draw messages to its window.
    tip.TrackPopupMenu(TPM_LEFTALIGN, 100, 100, &Chart());
    ASSERT_TRUE(probe.Seen());
    ASSERT_EQ(probe.Items().size(), 1u);
    EXPECT_TRUE(probe.Items()[0].bOwnerDraw);
    EXPECT_EQ(probe.Items()[0].nId, (UINT)OVCMD_TIP);
    EXPECT_EQ(probe.Items()[0].itemData, (ULONG_PTR)kTip);
    // Lower bounds, as the system may ask for the item more than once.
    EXPECT_GE(tip.m_nMeasured, 1);
    EXPECT_GE(tip.m_nDrawn, 1);
}

} // namespace

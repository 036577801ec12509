// The polar graph's Shift-drag zoom at the host's door: mouse messages to a
// shown chart, what the parent is told, and the circle of the image after.
#include "../host_polar/polarchart.h"
#include "../host_window/shownchart.h"
#include "support/pixelprobe.h"

using namespace polar;

namespace {

const int kSide = 400;   // client pixels; image units are 12.5 per pixel

class PolarZoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillSample(Chart());
        ASSERT_TRUE(OVnset(Chart(), OVP_nZOOMSTYLE, 3));
        Rebuild();
    }
    HWND Chart() const { return m_chart.Chart(); }
    void Rebuild()
    {
        ASSERT_TRUE(OVreinitialize(Chart()));
        ASSERT_TRUE(OVresetimage(Chart(), 0, 0));
    }
    MetafileReader Image() const
    {
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(OVgetmeta(Chart()))) << r.Error();
        return r;
    }
    static int Px(double units) { return (int)(units * kSide / 5000.0); }
    void Mouse(UINT uMsg, int x, int y, WPARAM keys = MK_SHIFT)
    {
        SendMessageA(Chart(), uMsg, keys, MAKELPARAM(x, y));
    }
    // A Shift-drag from (x0, y0) to (x1, y1), client pixels.
    void Drag(int x0, int y0, int x1, int y1)
    {
        Mouse(WM_LBUTTONDOWN, x0, y0, MK_SHIFT | MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, (x0 + x1) / 2, (y0 + y1) / 2, MK_SHIFT | MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, x1, y1, MK_SHIFT | MK_LBUTTON);
        Mouse(WM_LBUTTONUP, x1, y1, MK_SHIFT);
    }
    std::vector<WORD> Codes()
    {
        std::vector<WORD> v;
        for (const SinkMessage& m : m_chart.Sink().Commands(ShownChart::kId))
            if (m.wCode == OVN_ZOOMED || m.wCode == OVN_CLICK)
                v.push_back(m.wCode);
        return v;
    }

    ShownChart m_chart{OVOT_PGRAPH, kSide, kSide};
};

} // namespace

TEST_F(PolarZoom, ADragZoomsTheBoxCornerToTheGridCorner)
{
    const MetafileReader before = Image();
    const Circle c = OuterCircle(before);
    const RECT rcGrid = GridPanel(before);
    ASSERT_TRUE(c.bFound);
    // A box from a quarter into the circle, 100 pixels across.
    const int x0 = Px(c.left + c.rx / 2), y0 = Px(c.top + c.ry / 2);
    m_chart.Sink().Clear();
    Drag(x0, y0, x0 + 100, y0 + 200);
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_ZOOMED});
    EXPECT_EQ(OVnget(Chart(), OVP_nZOOMED), 1);

    const Circle z = OuterCircle(Image());
    ASSERT_TRUE(z.bFound);
    // The box took the grid's proportions; the grid's width over the box's
    // is the factor the circle grew by.
    const double dFactor = (double)Px(rcGrid.right) - Px(rcGrid.left);
    EXPECT_NEAR(2 * z.rx, 2 * c.rx * dFactor / 100.0, 2 * c.rx * 0.03);
    // The point under the box's corner now sits at the grid's corner.
    const double fLeft = (x0 * 5000.0 / kSide - c.left) / (2 * c.rx);
    const double fTop = (y0 * 5000.0 / kSide - c.top) / (2 * c.ry);
    EXPECT_NEAR(z.left + fLeft * 2 * z.rx, rcGrid.left, 15);
    EXPECT_NEAR(z.top + fTop * 2 * z.ry, rcGrid.top, 15);
}

TEST_F(PolarZoom, ABoxBelowTheMinimumIsIgnored)
{
    const std::vector<std::string> before = Shapes(Image());
    const Circle c = OuterCircle(Image());
    const int x0 = Px(c.cx), y0 = Px(c.cy);
    m_chart.Sink().Clear();
    // 650 image units are 52 pixels: 50 across is too narrow.
    Drag(x0, y0, x0 + 50, y0 + 200);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(OVnget(Chart(), OVP_nZOOMED), 0);
    EXPECT_EQ(Shapes(Image()), before) << "the image is not rebuilt";
    // A drag straight across collapses to a line.
    Drag(x0, y0, x0 + 150, y0);
    EXPECT_EQ(OVnget(Chart(), OVP_nZOOMED), 0);
}

TEST_F(PolarZoom, UndoZoomGivesBackTheCircleAndAllowsANewDrag)
{
    const Circle c = OuterCircle(Image());
    const int x0 = Px(c.left + c.rx / 2), y0 = Px(c.top + c.ry / 2);
    Drag(x0, y0, x0 + 100, y0 + 100);
    ASSERT_EQ(OVnget(Chart(), OVP_nZOOMED), 1);

    // While zoomed a Shift-drag is an ordinary click.
    m_chart.Sink().Clear();
    Drag(x0, y0, x0 + 100, y0 + 100);
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_CLICK});

    ASSERT_TRUE(OVnset(Chart(), OVP_nZOOMED, 0));
    Rebuild();
    const Circle back = OuterCircle(Image());
    EXPECT_EQ(back.left, c.left);
    EXPECT_EQ(back.right, c.right);
    EXPECT_EQ(back.top, c.top);
    m_chart.Sink().Clear();
    Drag(x0, y0, x0 + 100, y0 + 100);
    EXPECT_EQ(Codes(), std::vector<WORD>{OVN_ZOOMED});
}

TEST_F(PolarZoom, ADragOutsideTheCircleOrWithoutShiftIsAClick)
{
    const Circle c = OuterCircle(Image());
    struct Case { int x, y; WPARAM keys; int nStyle; };
    const Case aCases[] = {
        {Px(c.left) - 5, Px(c.cy), MK_SHIFT, 3},     // left of the circle
        {Px(c.cx), Px(c.cy), 0, 3},                  // no Shift
        {Px(c.cx), Px(c.cy), MK_SHIFT, 0},           // zooming off
    };
    for (const Case& k : aCases) {
        SCOPED_TRACE(k.x);
        ASSERT_TRUE(OVnset(Chart(), OVP_nZOOMSTYLE, k.nStyle));
        m_chart.Sink().Clear();
        Mouse(WM_LBUTTONDOWN, k.x, k.y, k.keys | MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, k.x + 150, k.y + 150, k.keys | MK_LBUTTON);
        Mouse(WM_LBUTTONUP, k.x + 150, k.y + 150, k.keys);
        EXPECT_EQ(Codes(), std::vector<WORD>{OVN_CLICK});
        EXPECT_EQ(OVnget(Chart(), OVP_nZOOMED), 0);
    }
}

TEST_F(PolarZoom, AZoomedChartIsStoredWithItsZoom)
{
    const Circle c = OuterCircle(Image());
    const int x0 = Px(c.left + c.rx / 2), y0 = Px(c.top + c.ry / 2);
    Drag(x0, y0, x0 + 100, y0 + 100);
    ASSERT_EQ(OVnget(Chart(), OVP_nZOOMED), 1);
    const std::vector<std::string> zoomed = Shapes(Image());

    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    ASSERT_TRUE(OVstore(Chart(), &hBlock, &dwSize));
    polar::Chart loaded;
    ASSERT_TRUE(OVload(loaded.Handle(), &hBlock));
    GlobalFree(hBlock);
    EXPECT_EQ(OVnget(loaded.Handle(), OVP_nZOOMED), 1);
    EXPECT_EQ(Shapes(loaded.Draw(kSide, kSide)), zoomed);
}

namespace {

// The client area of a shown window as it is on the screen now.
struct Screen : PixelProbe {
    explicit Screen(HWND hWnd) : PixelProbe(kSide, kSide) { EXPECT_TRUE(CaptureClient(hWnd)); }
};

COLORREF Inverted(COLORREF cr)
{
    return RGB(255 - GetRValue(cr), 255 - GetGValue(cr), 255 - GetBValue(cr));
}

} // namespace

TEST_F(PolarZoom, TheBoxIsDrawnInvertingAndGoesWithTheDrag)
{
    m_chart.Repaint();
    const Circle c = OuterCircle(Image());
    const int x0 = Px(c.cx) - 60, y0 = Px(c.cy) - 40;
    const Screen before(Chart());
    Mouse(WM_LBUTTONDOWN, x0, y0, MK_SHIFT | MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, x0 + 40, y0 + 120, MK_SHIFT | MK_LBUTTON);
    const Screen during(Chart());
    // The left side of the box runs down from the anchor.
    const int yMid = y0 + 15;
    EXPECT_EQ(during.At(x0, yMid), Inverted(before.At(x0, yMid)));
    EXPECT_EQ(during.At(x0 + 20, yMid), before.At(x0 + 20, yMid)) << "inside the box nothing changes";
    // Too small to zoom: released, the box is gone and the image stays.
    Mouse(WM_LBUTTONUP, x0 + 40, y0 + 120, MK_SHIFT);
    EXPECT_EQ(OVnget(Chart(), OVP_nZOOMED), 0);
    const Screen after(Chart());
    EXPECT_EQ(after.At(x0, yMid), before.At(x0, yMid));
    during.SaveIfFailed();
}

TEST_F(PolarZoom, MovesShowTheCoordinatesAtTheTopLeft)
{
    ASSERT_TRUE(OVnset(Chart(), OVP_dwDESKFORECOLOR, RGB(200, 0, 0)));
    Rebuild();
    m_chart.Repaint();
    const RECT rcPrompt = {6, 3, 150, 20};
    const Circle c = OuterCircle(Image());
    for (BOOL bPrompt : {FALSE, TRUE}) {
        SCOPED_TRACE(bPrompt);
        ASSERT_TRUE(OVnset(Chart(), OVP_nMOUSEPROMPT, bPrompt));
        m_chart.Repaint();
        EXPECT_EQ(Screen(Chart()).Count(RGB(200, 0, 0), &rcPrompt, 40), 0);
        Mouse(WM_MOUSEMOVE, Px(c.cx) + 30, Px(c.cy) - 30, 0);
        const Screen shown(Chart());
        EXPECT_EQ(shown.Count(RGB(200, 0, 0), &rcPrompt, 40) > 0, bPrompt != FALSE);
        shown.SaveIfFailed();
    }
}

TEST_F(PolarZoom, ALostCaptureEndsTheDragWithoutZooming)
{
    m_chart.Repaint();
    const Circle c = OuterCircle(Image());
    const int x0 = Px(c.left + c.rx / 2), y0 = Px(c.top + c.ry / 2);
    const Screen before(Chart());
    Mouse(WM_LBUTTONDOWN, x0, y0, MK_SHIFT | MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, x0 + 150, y0 + 150, MK_SHIFT | MK_LBUTTON);
    EXPECT_EQ(GetCapture(), Chart());
    SetCapture(m_chart.Sink().Window());
    ReleaseCapture();
    const Screen after(Chart());
    EXPECT_EQ(after.At(x0, y0 + 20), before.At(x0, y0 + 20)) << "the box went with the capture";
    m_chart.Sink().Clear();
    Mouse(WM_LBUTTONUP, x0 + 150, y0 + 150, MK_SHIFT);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(OVnget(Chart(), OVP_nZOOMED), 0);
}

// Pixel and data conversion on the layout fields of a graph's last image:
// logarithmic axes, several visible axes, and a scrolled point list.
#include <gtest/gtest.h>
#include <cmath>
#include "engine/pixelconv.h"
#include "layoutfixture.h"

namespace {

// A windowless graph last drawn at 500 x 400 pixels: grid 1000..4000 across,
// two axis rectangles stacked in it, Y ranges 0..10 and 0..100.
std::unique_ptr<BaseGrph> ConvertibleGraph(int nKind = OVOT_GRAPH)
{
    std::unique_ptr<BaseGrph> p = NewLaidOutKind(nKind);
    BaseGrph& g = *p;
    g.m_nOutputWidth = 500;
    g.m_nOutputHeight = 400;
    g.m_rcGrid = RECT{1000, 1000, 4000, 4000};
    g.m_rcAxis[0] = CRect(1000, 1000, 4000, 2500);
    g.m_rcAxis[1] = CRect(1000, 2500, 4000, 4000);
    FillList(g.m_aVisibleAxes, {0, 2});
    g.m_dMinX = 0;
    g.m_dXScale = 300;   // 10 data units across the grid
    g.m_dMinY[0] = 0;
    g.m_dYScale[0] = 150;
    g.m_dMinY[1] = 0;
    g.m_dYScale[1] = 15;
    return p;
}

OvPixelPoint Pixel(int x, int y)
{
    OvPixelPoint pt = {-1, x, y, 0, 0, false, false};
    return pt;
}

TEST(PixelToGraph, SecondVisibleRectangleGivesItsAxisNumber)
{
    std::unique_ptr<BaseGrph> g = ConvertibleGraph(OVOT_SGRAPH);
    OvPixelPoint pt = Pixel(250, 280);   // image (2500, 3500)
    OvPixelToGraph(*g, pt);
    EXPECT_EQ(pt.nX, 2500);
    EXPECT_EQ(pt.nY, 3500);
    EXPECT_EQ(pt.nAxis, 2);
    EXPECT_DOUBLE_EQ(pt.dX, 5.0);
    EXPECT_DOUBLE_EQ(pt.dY, 500.0 / 15.0);

    OvPixelPoint back = {1, 0, 0, pt.dX, pt.dY, false, false};   // position 1 is axis 2
    ASSERT_TRUE(OvGraphToPixel(*g, back));
    EXPECT_EQ(back.nX, 250);
    EXPECT_NEAR(back.nY, 280, 1);

    OvPixelPoint outside = Pixel(250, 20);   // above every rectangle: position 0
    OvPixelToGraph(*g, outside);
    EXPECT_EQ(outside.nAxis, 0);
}

TEST(PixelToGraph, LogarithmicAxisFromOne)
{
    std::unique_ptr<BaseGrph> g = ConvertibleGraph(OVOT_SGRAPH);
    g->m_bYLog[0] = 1;   // working range 0 .. 10 decades: log10 of 1 .. 1e10
    OvPixelPoint bottom = Pixel(250, 200);   // image y 2500: the rectangle's bottom
    OvPixelToGraph(*g, bottom);
    EXPECT_DOUBLE_EQ(bottom.dY, 1.0);
    OvPixelPoint top = Pixel(250, 80);   // image y 1000: a whole axis height above
    OvPixelToGraph(*g, top);
    EXPECT_DOUBLE_EQ(top.dY, 1e10);

    OvPixelPoint back = {0, 0, 0, 5.0, 1e10, false, false};
    ASSERT_TRUE(OvGraphToPixel(*g, back));
    EXPECT_DOUBLE_EQ(back.dY, 10.0);   // left as the offset in decades
    EXPECT_EQ(back.nY, 80);
}

TEST(PixelToGraph, GraphCountsPointsFromTheFirstShown)
{
    std::unique_ptr<BaseGrph> g = ConvertibleGraph(OVOT_GRAPH);
    NCUIntArray shown;
    FillRun(shown, 10, 10);
    g->m_paPointsToGraph = &shown;
    OvPixelPoint pt = Pixel(100, 100);   // image x 1000: the grid's left edge
    OvPixelToGraph(*g, pt);
    EXPECT_DOUBLE_EQ(pt.dX, 10.0);
    OvPixelPoint back = {0, 0, 0, pt.dX, 0, false, false};
    ASSERT_TRUE(OvGraphToPixel(*g, back));
    EXPECT_DOUBLE_EQ(back.dX, 0.0);
    EXPECT_EQ(back.nX, 100);
    g->m_paPointsToGraph = nullptr;
}

TEST(PixelToGraph, HorizontalBarLayoutSwapsTheDirections)
{
    std::unique_ptr<BaseGrph> g = ConvertibleGraph(OVOT_SGRAPH);
    g->m_bHorzBarLayout = 1;
    OvPixelPoint pt = Pixel(200, 128);   // image (2000, 1600)
    OvPixelToGraph(*g, pt);
    EXPECT_DOUBLE_EQ(pt.dX, 600.0 / 300.0);   // X runs down from the grid's top
    EXPECT_DOUBLE_EQ(pt.dY, 1000.0 / 150.0);  // Y across from its left

    OvPixelPoint back = {0, 0, 0, pt.dX, pt.dY, false, false};
    ASSERT_TRUE(OvGraphToPixel(*g, back));   // the way back, also outside a comparison pass
    EXPECT_EQ(back.nX, 200);
    EXPECT_EQ(back.nY, 128);
}

// Round trips over a grid of points at several client sizes and on each axis.
TEST(PixelToGraph, RoundTripsAtSeveralSizes)
{
    const SIZE sizes[] = {{500, 400}, {1280, 960}, {333, 777}};
    for (const SIZE& size : sizes) {
        std::unique_ptr<BaseGrph> g = ConvertibleGraph(OVOT_SGRAPH);
        g->m_nOutputWidth = size.cx;
        g->m_nOutputHeight = size.cy;
        g->m_bRightYLog[1] = 1;
        g->m_dRightYScale[1] = 700;
        g->m_dMinRightY[1] = -2;
        for (int x = size.cx / 5; x < size.cx * 4 / 5; x += size.cx / 7)
            for (int y = size.cy / 5; y < size.cy * 4 / 5; y += size.cy / 9)
                for (bool bRight : {false, true}) {
                    OvPixelPoint pt = Pixel(x, y);
                    pt.bRightY = bRight;
                    OvPixelToGraph(*g, pt);
                    OvPixelPoint back = {pt.nAxis == 2 ? 1 : 0, 0, 0, pt.dX, pt.dY, bRight, false};
                    ASSERT_TRUE(OvGraphToPixel(*g, back));
                    EXPECT_NEAR(back.nX, x, 1) << size.cx << "x" << size.cy << " at " << x << "," << y;
                    EXPECT_NEAR(back.nY, y, 1) << size.cx << "x" << size.cy << " at " << x << "," << y;
                }
    }
}

} // namespace

// Client pixels and data coordinates of a shown graph, both directions, and
// the kinds that convert nothing.
#include <gtest/gtest.h>
#include <windows.h>
#include "support/hostchart.h"
#include "shownchart.h"
#include "ovgraphs.h"

namespace {

// The fields are input and output at once: Run passes their addresses, and the direction decides
// which are read and which are overwritten. Zeroed fields ask for axis 0.
struct Conversion {
    int nAxis = 0, nX = 0, nY = 0;
    double dX = 0, dY = 0;
    int Run(HWND h, BOOL bToPixel, BOOL bRightY = FALSE, BOOL bTopX = FALSE)
    {
        return OVconvpixeltograph(h, &nAxis, &nX, &nY, &dX, &dY, bRightY, bTopX, bToPixel);
    }
};

TEST(PixelConversion, PixelsBecomeImageUnitsOfTheClientArea)
{
    ShownChart chart(OVOT_GRAPH, 500, 400);
    Conversion c;
    c.nX = 250;
    c.nY = 160;
    ASSERT_EQ(c.Run(chart.Chart(), FALSE), 1);
    // Each client side spans 5000 image units whatever its pixel size: 250 of 500 gives 2500, 160
    // of 400 gives 2000.
    EXPECT_EQ(c.nX, 2500);
    EXPECT_EQ(c.nY, 2000);
    EXPECT_EQ(c.nAxis, 0);
}

// A point converted to data and back lands where it started.
TEST(PixelConversion, PixelToDataAndBack)
{
    ShownChart chart(OVOT_GRAPH, 500, 400);
    HWND h = chart.Chart();
    ASSERT_EQ(OVnset(h, OVP_nSUBSETS, 1), 1);
    ASSERT_EQ(OVnset(h, OVP_nPOINTS, 40), 1);
    float y[40];
    for (int i = 0; i < 40; ++i)
        y[i] = (float)(i % 7);
    ASSERT_EQ(OVvset(h, OVP_faYDATA, y, 40), 1);
    ASSERT_EQ(OVreinitialize(h), 1);
    ASSERT_NE(OVgetmeta(h), (HMETAFILE)NULL);

    RECT rcGrid = {};
    OVvget(h, OVP_rcGRIDRECT, &rcGrid);   // the plot area in client pixels
    ASSERT_GT(rcGrid.right - rcGrid.left, 100);
    ASSERT_GT(rcGrid.bottom - rcGrid.top, 100);
    Conversion toData;
    // A third across and half down, so swapped or mirrored coordinates would not come back to the
    // same place.
    toData.nX = rcGrid.left + (rcGrid.right - rcGrid.left) / 3;
    toData.nY = rcGrid.top + (rcGrid.bottom - rcGrid.top) / 2;
    ASSERT_EQ(toData.Run(h, FALSE), 1);

    Conversion toPixel;
    toPixel.nAxis = 0;
    toPixel.dX = toData.dX;
    toPixel.dY = toData.dY;
    ASSERT_EQ(toPixel.Run(h, TRUE), 1);
    // One pixel of slack, as pixels are whole numbers and the way through data values may round.
    EXPECT_NEAR(toPixel.nX, rcGrid.left + (rcGrid.right - rcGrid.left) / 3, 1);
    EXPECT_NEAR(toPixel.nY, rcGrid.top + (rcGrid.bottom - rcGrid.top) / 2, 1);
}

TEST(PixelConversion, KindsThatConvertNothing)
{
    // Drops diagnostics of earlier tests, so the checks below see only this test's own.
    hostchart::TakeDiagnostics();
    for (DWORD nKind : {OVOT_PIECHART, OVOT_PGRAPH}) {
        ShownChart chart(nKind, 300, 200);
        Conversion c;
        c.nX = 17;
        c.dX = 3.5;
        // The polar graph reports success and the pie failure, yet both leave the caller's values
        // untouched.
        EXPECT_EQ(c.Run(chart.Chart(), FALSE), nKind == OVOT_PGRAPH ? 1 : 0) << nKind;
        EXPECT_EQ(c.nX, 17);
        EXPECT_EQ(c.dX, 3.5);
    }
    EXPECT_TRUE(hostchart::OnlyDiagnostic(0));
    Conversion c;
    EXPECT_EQ(c.Run((HWND)(UINT_PTR)31999, FALSE), 0);
    EXPECT_TRUE(hostchart::OnlyDiagnostic(hostchart::kBadHandle));
}

TEST(PixelConversion, AxisPositionBeyondTheVisibleOnesIsRefused)
{
    ShownChart chart(OVOT_GRAPH, 300, 200);
    Conversion c;
    // No chart here has that many axes; the refusal must also leave nX as it was.
    c.nAxis = 99;
    c.nX = 5;
    EXPECT_EQ(c.Run(chart.Chart(), TRUE), 0);
    EXPECT_EQ(c.nX, 5);
}

} // namespace

// Output-size rules of an image rebuild, the enlargement of small sizes, the
// measuring context's mapping, and the scale factors.
#include "imagefixture.h"

namespace {

// One row of the size table. The caller's size and the stored size are separate because enlarging
// a small output changes the first and leaves the second: 5 x 8 comes back as 50 x 80 but is
// stored as 5 x 8.
struct SizeCase {
    int nWidth, nHeight;            // asked for
    int nLastWidth, nLastHeight;    // last size before the rebuild
    int nOutWidth, nOutHeight;      // the caller's size afterwards (enlarged)
    int nStoredWidth, nStoredHeight;
    float fAspect;
};

TEST_F(ImageTest, OutputSizeComesFromTheCallerTheLastSizeOrTheDefault)
{
    // A single missing side drops the other one too: 300 x 0 after 640 x 480 gives 640 x 480.
    // Negative sides lose their sign. With both sides under 10 the caller's size grows tenfold, as
    // 3 x 9 to 30 x 90, while 99 x 9 stays because one side is large enough.
    const SizeCase aCases[] = {
        {0, 0, 5000, 5000, 5000, 5000, 5000, 5000, 1.0f},
        {300, 0, 640, 480, 640, 480, 640, 480, 640.0f / 480.0f},
        {0, 200, 640, 480, 640, 480, 640, 480, 640.0f / 480.0f},
        {0, 0, 0, 0, 5000, 5000, 5000, 5000, 1.0f},
        {-400, 300, 5000, 5000, 400, 300, 400, 300, 400.0f / 300.0f},
        {400, -300, 5000, 5000, 400, 300, 400, 300, 400.0f / 300.0f},
        {5, 8, 5000, 5000, 50, 80, 5, 8, 0.625f},
        {1, 1, 5000, 5000, 10, 10, 1, 1, 1.0f},
        {20, 30, 5000, 5000, 20, 30, 20, 30, 20.0f / 30.0f},
        {20, 300, 5000, 5000, 20, 300, 20, 300, 20.0f / 300.0f},
        {99, 9, 5000, 5000, 99, 9, 99, 9, 11.0f},
        {3, 9, 5000, 5000, 30, 90, 3, 9, 3.0f / 9.0f},
    };
    for (const SizeCase& c : aCases) {
        SCOPED_TRACE(::testing::Message() << c.nWidth << " x " << c.nHeight);
        // The last size is set for each row, since the rebuild of the row before has overwritten
        // it.
        Chart().m_nOutputWidth = c.nLastWidth;
        Chart().m_nOutputHeight = c.nLastHeight;
        int nAction = OVRI_TOTAL, nWidth = c.nWidth, nHeight = c.nHeight;
        Chart().BeginImage(nAction, nWidth, nHeight);
        EXPECT_EQ(nWidth, c.nOutWidth);
        EXPECT_EQ(nHeight, c.nOutHeight);
        EXPECT_EQ(Chart().m_nOutputWidth, c.nStoredWidth);
        EXPECT_EQ(Chart().m_nOutputHeight, c.nStoredHeight);
        // The aspect is width over height: 5 x 8 gives 0.625 and 99 x 9 gives 11. Enlarging both
        // sides equally does not change it.
        EXPECT_FLOAT_EQ(Chart().m_fAspect, c.fAspect);
        ASSERT_NE(Chart().m_pMeasureDC, nullptr);
        EXPECT_EQ(Chart().m_pMeasureDC->GetMapMode(), MM_ANISOTROPIC);
        EXPECT_EQ(Chart().m_pMeasureDC->GetWindowExt(), CSize(5000, 5000));
        // The viewport is the enlarged size, so the 1 x 1 row measures text on 10 x 10 pixels and
        // not on a single one.
        EXPECT_EQ(Chart().m_pMeasureDC->GetViewportExt(), CSize(c.nOutWidth, c.nOutHeight));
        Chart().EndImage(nAction);
    }
}

TEST_F(ImageTest, AMissingSideIsTakenFromTheHostWindowFirst)
{
    // The host stands in for a chart window here, as the chart of this fixture is windowless.
    HWND hHost = ::CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 100, 100, NULL, NULL,
                                   NULL, NULL);
    ASSERT_NE(hHost, (HWND)NULL);
    // The client area is read back instead of being taken as 100 x 100, so the expectations follow
    // whatever size the system gave the window.
    RECT rc = {};
    ::GetClientRect(hHost, &rc);
    Chart().m_hWndHost = hHost;
    Chart().m_nOutputWidth = 640;
    Chart().m_nOutputHeight = 480;
    // The width of 300 is given but must be lost: with the height missing, both sides come from
    // the host, which also wins over the last size of 640 x 480.
    int nAction = OVRI_TOTAL, nWidth = 300, nHeight = 0;
    Chart().BeginImage(nAction, nWidth, nHeight);
    Chart().EndImage(nAction);
    EXPECT_EQ(nWidth, rc.right);
    EXPECT_EQ(nHeight, rc.bottom);
    EXPECT_EQ(Chart().m_nOutputWidth, rc.right);
    // The chart lets go of the host before the window is destroyed, so it never holds a dead
    // handle.
    Chart().m_hWndHost = NULL;
    ::DestroyWindow(hHost);
}

TEST_F(ImageTest, TextIsMeasuredInImageUnitsOfTheOutputsProportions)
{
    // The same font measures twice as wide in image units on an output half as wide.
    TEXTMEASURE request = {300, 120, FALSE, FALSE, FALSE, "Arial", "Measured text", 0};
    // Only the output width differs between the two rebuilds. The height stays at 400, so a change
    // in the result comes from the proportions alone.
    int nWidths[2] = {};
    const int aOutputWidths[2] = {800, 400};
    for (int i = 0; i < 2; ++i) {
        int nAction = OVRI_TOTAL, nWidth = aOutputWidths[i], nHeight = 400;
        Chart().BeginImage(nAction, nWidth, nHeight);
        nWidths[i] = Chart().GetTextWidth(request);
        Chart().EndImage(nAction);
    }
    // Without this check two failed measurements of 0 would satisfy the comparison below.
    EXPECT_GT(nWidths[0], 0);
    // A tenth of the first width is allowed as tolerance: if it is 1000, the second may lie
    // between 1900 and 2100.
    EXPECT_NEAR(nWidths[1], 2 * nWidths[0], nWidths[0] / 10);
    EXPECT_EQ(Chart().GetTextWidth(request), 0);   // no rebuild, no measuring context
}

TEST_F(ImageTest, ScaleFactorsKeepTheirValueForAZeroDivisor)
{
    // A windowless chart has a client size of 0 x 0.
    Chart().m_fUnitsPerPixelX = 3.0f;
    // The values 3 and 4 are markers that the computation would not produce, so finding them again
    // proves that the factors were not written.
    Chart().m_fUnitsPerPixelY = 4.0f;
    // The client is the divisor for units per pixel, so those factors are left alone. Pixels per
    // unit divide by the image size, and 0 / 5000 is a proper 0.
    Chart().ComputeScaleFactors();
    EXPECT_EQ(Chart().m_nClientWidth, 0);
    EXPECT_EQ(Chart().m_fPixelsPerUnitX, 0.0f);
    EXPECT_EQ(Chart().m_fPixelsPerUnitY, 0.0f);
    EXPECT_EQ(Chart().m_fUnitsPerPixelX, 3.0f);
    EXPECT_EQ(Chart().m_fUnitsPerPixelY, 4.0f);

    // With the image width at 0 as well, both horizontal factors have a zero divisor and keep what
    // they held.
    Chart().m_nImageWidth = 0;
    Chart().m_fPixelsPerUnitX = 5.0f;
    Chart().ComputeScaleFactors();
    EXPECT_EQ(Chart().m_fPixelsPerUnitX, 5.0f);
    EXPECT_EQ(Chart().m_fUnitsPerPixelX, 3.0f);
    // The image width is put back so that the chart is left with its usual coordinates for the
    // teardown.
    Chart().m_nImageWidth = 5000;
}

TEST_F(ImageTest, DeviceMetricsAndClientInchesOfAScreenContext)
{
    HDC hScreen = ::GetDC(NULL);
    ASSERT_NE(hScreen, (HDC)NULL);
    // The wrapper only borrows the screen context, which still has to be given back with ReleaseDC
    // at the end.
    CDC* pDC = CDC::FromHandle(hScreen);
    Chart().GetDeviceMetrics(pDC);
    EXPECT_EQ(Chart().m_nDeviceWidth, ::GetDeviceCaps(hScreen, HORZRES));
    EXPECT_EQ(Chart().m_nDeviceHeight, ::GetDeviceCaps(hScreen, VERTRES));
    EXPECT_EQ(Chart().m_nDeviceDpiX, ::GetDeviceCaps(hScreen, LOGPIXELSX));
    EXPECT_EQ(Chart().m_nDeviceDpiY, ::GetDeviceCaps(hScreen, LOGPIXELSY));
    // Windowless: a client of 0 x 0 is 0 inches.
    Chart().ComputeClientInches(pDC);
    EXPECT_EQ(Chart().m_fExportWidth, 0.0f);
    EXPECT_EQ(Chart().m_fExportHeight, 0.0f);
    Chart().GetDeviceMetrics(nullptr);   // nothing to read: no change
    EXPECT_EQ(Chart().m_nDeviceDpiX, ::GetDeviceCaps(hScreen, LOGPIXELSX));
    ::ReleaseDC(NULL, hScreen);
}

} // namespace

namespace {

// A chart window of client 300 x 200 in a parent of its own.
class WindowedImageTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once, and TearDown still runs, so each step may rely on the
    // ones before it.
    void SetUp() override
    {
        m_hParent = ::CreateWindowExA(0, "STATIC", "parent", WS_POPUP, 0, 0, 600, 400, NULL,
                                      NULL, NULL, NULL);
        ASSERT_NE(m_hParent, (HWND)NULL);
        static const RECT rc = {0, 0, 300, 200};
        m_hChart = OVcreate(OVOT_PIECHART, 0, &rc, m_hParent, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        m_pChart = FindRegisteredChart(m_hChart);
        ASSERT_NE(m_pChart, nullptr);
        ASSERT_NE(m_pChart->m_hWnd, (HWND)NULL);
        RECT rcClient = {};
        ::GetClientRect(m_pChart->m_hWnd, &rcClient);
        // The client size is read from the window and not assumed to be 300 x 200, so a border
        // would not upset the tests.
        m_nClientWidth = rcClient.right;
        m_nClientHeight = rcClient.bottom;
    }
    void TearDown() override
    {
        // The chart goes first, because destroying the parent would take its child windows with
        // it.
        if (m_hChart)
            OVdestroy(m_hChart);
        if (m_hParent)
            ::DestroyWindow(m_hParent);
    }
    // The handles start as NULL so that TearDown after a failed SetUp destroys only what was made.
    HWND m_hParent = NULL;
    HWND m_hChart = NULL;
    RBaseEnt* m_pChart = nullptr;
    int m_nClientWidth = 0, m_nClientHeight = 0;
};

TEST_F(WindowedImageTest, AMissingSideIsTakenFromTheChartWindow)
{
    ASSERT_GT(m_nClientWidth, 0);
    m_pChart->m_nOutputWidth = 640;
    m_pChart->m_nOutputHeight = 480;
    // Both sides are missing, and the chart's own client area must win over the last size of 640 x
    // 480.
    int nAction = OVRI_TOTAL, nWidth = 0, nHeight = 0;
    m_pChart->BeginImage(nAction, nWidth, nHeight);
    m_pChart->EndImage(nAction);
    EXPECT_EQ(nWidth, m_nClientWidth);
    EXPECT_EQ(nHeight, m_nClientHeight);
}

// A client width of 300 gives 300 / 5000 = 0.06 pixels per unit and 5000 / 300, about 16.67, units
// per pixel. Exact comparison works because the test does the same float division.
TEST_F(WindowedImageTest, ScaleFactorsRelateClientPixelsAndImageUnits)
{
    m_pChart->ComputeScaleFactors();
    EXPECT_EQ(m_pChart->m_nClientWidth, m_nClientWidth);
    EXPECT_EQ(m_pChart->m_nClientHeight, m_nClientHeight);
    EXPECT_EQ(m_pChart->m_fPixelsPerUnitX, (float)m_nClientWidth / 5000.0f);
    EXPECT_EQ(m_pChart->m_fPixelsPerUnitY, (float)m_nClientHeight / 5000.0f);
    EXPECT_EQ(m_pChart->m_fUnitsPerPixelX, 5000.0f / (float)m_nClientWidth);
    EXPECT_EQ(m_pChart->m_fUnitsPerPixelY, 5000.0f / (float)m_nClientHeight);

    HDC hScreen = ::GetDC(NULL);
    m_pChart->ComputeClientInches(CDC::FromHandle(hScreen));
    // Inches are client pixels over the context's dots per inch: 300 pixels at 96 are 3.125
    // inches.
    EXPECT_EQ(m_pChart->m_fExportWidth,
              (float)m_nClientWidth / (float)::GetDeviceCaps(hScreen, LOGPIXELSX));
    EXPECT_EQ(m_pChart->m_fExportHeight,
              (float)m_nClientHeight / (float)::GetDeviceCaps(hScreen, LOGPIXELSY));
    ::ReleaseDC(NULL, hScreen);
}

} // namespace

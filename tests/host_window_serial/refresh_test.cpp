// Automatic refresh on painting, seen at the host's door through the
// diagnostics pane and the window's pixels.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include "support/debugpane.h"
#include "support/pixelprobe.h"
#include "../host_window/shownchart.h"
#include "ovgraphs.h"

namespace {

// The tests repaint a shown chart and read two results: the text the diagnostics pane gathered
// meanwhile, and the colour of the client area's top left pixel. The forcing texts tell which work
// painting had to catch up on: both steps after a changed setting, the image alone after an
// explicit OVreinitialize. With automatic refresh off neither text appears and the old pixel
// stays, until the switch is set again and the next repaint catches up.
const char kForcingBoth[] = "OVGRAPHS.DLL Forcing OVreinitialize and OVresetimage.";
const char kForcingImage[] = "OVGRAPHS.DLL Forcing OVresetimage.";
const COLORREF kBlue = RGB(0, 0, 255);

bool Has(const std::string& text, const char* what)
{
    return text.find(what) != std::string::npos;
}

// The debug switch is process-wide; it is set through a windowless chart, so
// that setting it leaves no pending work on the chart under test.
class PaintRefresh : public ::testing::Test {
protected:
    void SetUp() override
    {
        const RECT rc = {0, 0, 100, 100};
        m_hSwitch = OVcreate(OVOT_PIECHART, 0, &rc, NULL, 1);
        ASSERT_NE(m_hSwitch, (HWND)NULL);
        OVnset(m_hSwitch, OVP_nDEBUGOUTPUT, 1);
        // Cleared before the chart under test is created, so that the pane also holds what its
        // creation and first showing report.
        m_pane.Clear();
        m_pChart.reset(new ShownChart(OVOT_GRAPH));
    }
    void TearDown() override
    {
        // The chart under test goes first; the switch chart must outlive it, because its handle is
        // still needed to turn the process-wide output off for later tests.
        m_pChart.reset();
        OVnset(m_hSwitch, OVP_nDEBUGOUTPUT, 0);
        OVdestroy(m_hSwitch);
    }

    HWND Chart() const { return m_pChart->Chart(); }
    COLORREF Corner()
    {
        PixelProbe probe(1, 1);
        EXPECT_TRUE(probe.CaptureClient(Chart()));
        return probe.At(0, 0);
    }
    // Clearing first limits the returned text to this one repaint.
    std::string PaneAfterRepaint()
    {
        m_pane.Clear();
        m_pChart->Repaint();
        return m_pane.Text();
    }

    DebugPane m_pane;
    HWND m_hSwitch = NULL;
    std::unique_ptr<ShownChart> m_pChart;
};

// The first image exists when OVcreate returns: painting forces nothing.
TEST_F(PaintRefresh, NewChartPaintsWithoutForcing)
{
    EXPECT_NE(OVgetmeta(Chart()), (HMETAFILE)NULL);
    EXPECT_FALSE(Has(m_pane.Text(), "Forcing")) << m_pane.Text();
    const std::string text = PaneAfterRepaint();
    EXPECT_FALSE(Has(text, "Forcing")) << text;
}

TEST_F(PaintRefresh, PendingReinitialisationIsPerformedAndPainted)
{
    OVnset(Chart(), OVP_dwDESKBACKCOLOR, (LONG)kBlue);
    const std::string text = PaneAfterRepaint();
    EXPECT_TRUE(Has(text, kForcingBoth)) << text;
    // Neither forcing text contains the other, since they differ right after "Forcing ", so this
    // search cannot match inside the longer message.
    EXPECT_FALSE(Has(text, kForcingImage)) << text;
    EXPECT_EQ(Corner(), kBlue);
    // The first repaint used up the pending work, so a second one has nothing to force.
    EXPECT_FALSE(Has(PaneAfterRepaint(), "Forcing"));
}

TEST_F(PaintRefresh, PendingImageRebuildIsPerformed)
{
    ASSERT_TRUE(OVreinitialize(Chart()));
    const std::string text = PaneAfterRepaint();
    EXPECT_TRUE(Has(text, kForcingImage)) << text;
    EXPECT_FALSE(Has(text, kForcingBoth)) << text;
}

TEST_F(PaintRefresh, WithoutAutomaticRefreshTheOldImageIsPainted)
{
    const COLORREF crOld = Corner();
    // If the desk were blue from the start, the corner could not tell the old image from the
    // rebuilt one.
    ASSERT_NE(crOld, kBlue);
    OVnset(Chart(), OVP_nAUTOREFRESH, 0);
    OVnset(Chart(), OVP_dwDESKBACKCOLOR, (LONG)kBlue);
    std::string text = PaneAfterRepaint();
    EXPECT_FALSE(Has(text, "Forcing")) << text;
    EXPECT_EQ(Corner(), crOld);

    OVnset(Chart(), OVP_nAUTOREFRESH, 1);
    text = PaneAfterRepaint();
    EXPECT_TRUE(Has(text, kForcingBoth)) << text;
    EXPECT_EQ(Corner(), kBlue);
}

TEST_F(PaintRefresh, WithoutAutomaticRefreshAPendingRebuildWaits)
{
    const COLORREF crOld = Corner();
    ASSERT_NE(crOld, kBlue);
    OVnset(Chart(), OVP_nAUTOREFRESH, 0);
    OVnset(Chart(), OVP_dwDESKBACKCOLOR, (LONG)kBlue);
    ASSERT_TRUE(OVreinitialize(Chart()));   // settings applied, image not rebuilt yet
    std::string text = PaneAfterRepaint();
    EXPECT_FALSE(Has(text, "Forcing")) << text;
    EXPECT_EQ(Corner(), crOld);

    OVnset(Chart(), OVP_nAUTOREFRESH, 1);
    text = PaneAfterRepaint();
    EXPECT_TRUE(Has(text, kForcingBoth)) << text;   // setting the switch marks a re-initialisation
    EXPECT_EQ(Corner(), kBlue);
}

} // namespace

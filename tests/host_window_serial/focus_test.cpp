// Focus of the chart window at the host's door: the notifications to the
// parent with the control id, and the focus frame read back from the window.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "support/notifysink.h"
#include "support/pixelprobe.h"
#include "../host_window/shownchart.h"
#include "ovgraphs.h"

namespace {

// The tests move the keyboard focus between the notification sink's window and the chart, then
// check the outcome in two ways. The parameterised test reduces the commands the sink collected to
// the focus codes, for four chart kinds. The frame tests compare sample pixels captured before and
// during focus, with this per-channel inversion as the expected frame colour: RGB(192, 192, 192)
// gives RGB(63, 63, 63). Each test first puts the focus on the sink, so that the later SetFocus on
// the chart is a real change.
COLORREF Inverse(COLORREF cr)
{
    return RGB(255 - GetRValue(cr), 255 - GetGValue(cr), 255 - GetBValue(cr));
}

// Checks the chart handle in lParam for every command under the chart's id, but returns only the
// focus codes, in arrival order, so other notifications cannot upset the exact comparisons.
std::vector<WORD> CodesFrom(NotifySink& sink, HWND hChart)
{
    std::vector<WORD> codes;
    for (const SinkMessage& m : sink.Commands(ShownChart::kId)) {
        EXPECT_EQ((HWND)m.lParam, hChart);
        if (m.wCode == OVN_GOTFOCUS || m.wCode == OVN_LOSTFOCUS)
            codes.push_back(m.wCode);
    }
    return codes;
}

class ChartFocus : public ::testing::TestWithParam<DWORD> {};

TEST_P(ChartFocus, NotificationsReachTheParentWithTheControlId)
{
    ShownChart chart(GetParam());
    SetForegroundWindow(chart.Sink().Window());
    SetFocus(chart.Sink().Window());
    // Drops whatever the setup steps sent, so that the next comparison covers one focus change.
    chart.Sink().Clear();

    SetFocus(chart.Chart());
    EXPECT_EQ(CodesFrom(chart.Sink(), chart.Chart()), std::vector<WORD>{OVN_GOTFOCUS});
    chart.Sink().Clear();
    SetFocus(chart.Sink().Window());
    EXPECT_EQ(CodesFrom(chart.Sink(), chart.Chart()), std::vector<WORD>{OVN_LOSTFOCUS});

    // Whatever the permissions.
    OVnset(chart.Chart(), OVP_nALLOWUSERINTERFACE, 0);
    chart.Sink().Clear();
    SetFocus(chart.Chart());
    SetFocus(chart.Sink().Window());
    EXPECT_EQ(CodesFrom(chart.Sink(), chart.Chart()),
              (std::vector<WORD>{OVN_GOTFOCUS, OVN_LOSTFOCUS}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartFocus,
                         ::testing::Values((DWORD)OVOT_GRAPH, (DWORD)OVOT_PIECHART,
                                           (DWORD)OVOT_SGRAPH, (DWORD)OVOT_PGRAPH));

struct FramePixels {
    COLORREF crCorner, crInside, crEdgeMiddle, crCentre;
};

FramePixels Capture(const ShownChart& chart)
{
    PixelProbe probe(1, 1);
    EXPECT_TRUE(probe.CaptureClient(chart.Chart()));
    const int w = probe.Width(), h = probe.Height();
    probe.SaveIfFailed();
    // For a client area of 100 by 50 the samples are (0, 0), (1, 1), (99, 25) and (50, 25): two on
    // the outermost pixels, one diagonally inside the corner, one in the middle.
    return FramePixels{probe.At(0, 0), probe.At(1, 1), probe.At(w - 1, h / 2),
                       probe.At(w / 2, h / 2)};
}

TEST(ChartFocusFrame, DrawnInvertedAlongTheEdgeWhileFocused)
{
    ShownChart chart(OVOT_PIECHART);
    SetForegroundWindow(chart.Sink().Window());
    SetFocus(chart.Sink().Window());
    const FramePixels before = Capture(chart);

    SetFocus(chart.Chart());
    const FramePixels focused = Capture(chart);
    EXPECT_EQ(focused.crCorner, Inverse(before.crCorner));
    EXPECT_EQ(focused.crEdgeMiddle, Inverse(before.crEdgeMiddle));
    // An unchanged pixel at (1, 1) limits the frame to one pixel at that corner.
    EXPECT_EQ(focused.crInside, before.crInside);
    EXPECT_EQ(focused.crCentre, before.crCentre);

    SetFocus(chart.Sink().Window());
    const FramePixels after = Capture(chart);
    EXPECT_EQ(after.crCorner, before.crCorner);
    EXPECT_EQ(after.crEdgeMiddle, before.crEdgeMiddle);
}

TEST(ChartFocusFrame, NoFrameWhenSwitchedOff)
{
    ShownChart chart(OVOT_GRAPH);
    // Set before the first capture, so that only the focus change lies between the two captures.
    OVnset(chart.Chart(), OVP_nFOCUSFRAME, 0);
    SetForegroundWindow(chart.Sink().Window());
    SetFocus(chart.Sink().Window());
    const FramePixels before = Capture(chart);
    SetFocus(chart.Chart());
    const FramePixels focused = Capture(chart);
    EXPECT_EQ(focused.crCorner, before.crCorner);
    EXPECT_EQ(focused.crEdgeMiddle, before.crEdgeMiddle);
}

} // namespace

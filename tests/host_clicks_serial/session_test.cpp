// An end user's session with a graph at the host's door: a click on a data
// point, a Shift+drag zoom, the popup menu's Undo Zoom and the Z key, each
// read back through the notifications and the properties.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "support/menuprobe.h"
#include "../host_window/shownchart.h"
#include "ovgraphs.h"

namespace {

std::vector<WORD> Codes(NotifySink& sink)
{
    std::vector<WORD> codes;
    for (const SinkMessage& m : sink.Commands(ShownChart::kId))
        if (m.wCode == OVN_CLICK || m.wCode == OVN_ZOOMED || m.wCode == OVN_UNZOOMED)
            codes.push_back(m.wCode);
    return codes;
}

POINT PixelOf(HWND h, double dX, double dY)
{
    int nAxis = 0, x = 0, y = 0;
    EXPECT_TRUE(OVconvpixeltograph(h, &nAxis, &x, &y, &dX, &dY, FALSE, FALSE, TRUE));
    return POINT{x, y};
}

void Send(HWND h, UINT uMsg, POINT pt, UINT nFlags)
{
    SendMessageA(h, uMsg, nFlags, MAKELPARAM(pt.x, pt.y));
}

TEST(HostClickSession, ClickZoomAndUndo)
{
    ShownChart chart(OVOT_GRAPH, 600, 400);
    const HWND h = chart.Chart();
    const float aValues[] = {10, 50, 30, 70, 40, 20, 60, 35, 80, 55};
    OVnset(h, OVP_nSUBSETS, 1);
    OVnset(h, OVP_nPOINTS, 10);
    OVvset(h, OVP_faYDATA, aValues, 10);
    OVnset(h, OVP_nDATAHOTSPOTS, 1);
    OVnset(h, OVP_nGRAPHHOTSPOT, 1);
    OVnset(h, OVP_nZOOMSTYLE, OVZOOM_BOTH);
    ASSERT_TRUE(OVreinitialize(h));
    ASSERT_TRUE(OVresetimage(h, 0, 0));
    chart.Sink().Clear();

    // A data point: its hot spot and a click for the parent.
    const POINT ptPoint = PixelOf(h, 4.0, 70.0);
    Send(h, WM_LBUTTONDOWN, ptPoint, MK_LBUTTON);
    Send(h, WM_LBUTTONUP, ptPoint, 0);
    HOTSPOT spot = {};
    OVvget(h, OVP_stLASTHOTSPOT, &spot);
    EXPECT_EQ(spot.nType, OVSPOT_DATAPOINT);
    EXPECT_EQ(spot.nIndex1, 0);
    EXPECT_EQ(spot.nIndex2, 3);
    EXPECT_EQ(Codes(chart.Sink()), std::vector<WORD>{OVN_CLICK});

    // The grid beside it, in data units.
    Send(h, WM_LBUTTONDOWN, PixelOf(h, 6.5, 25.0), MK_LBUTTON);
    GRAPHCLICK click = {};
    OVvget(h, OVP_stLASTGRAPHCLICK, &click);
    EXPECT_NEAR(click.dX, 6.5, 0.05);
    EXPECT_NEAR(click.dY, 25.0, 0.6);

    // Shift and a drag over points 3 to 8.
    chart.Sink().Clear();
    const POINT from = PixelOf(h, 2.7, 75.0), to = PixelOf(h, 8.2, 15.0);
    Send(h, WM_LBUTTONDOWN, from, MK_LBUTTON | MK_SHIFT);
    Send(h, WM_MOUSEMOVE, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2}, MK_LBUTTON | MK_SHIFT);
    Send(h, WM_MOUSEMOVE, to, MK_LBUTTON | MK_SHIFT);
    Send(h, WM_LBUTTONUP, to, 0);
    EXPECT_EQ(Codes(chart.Sink()), std::vector<WORD>{OVN_ZOOMED});
    EXPECT_EQ(OVnget(h, OVP_nZOOMED), 1);
    EXPECT_EQ(OVnget(h, OVP_nPOINTSTOVIEW), 6);
    EXPECT_EQ(OVnget(h, OVP_nFIRSTPOINT), 3);
    EXPECT_EQ(OVnget(h, OVP_nVIEWCHANGED), 1);

    // The menu offers Undo Zoom now; the Z key takes it.
    {
        MenuProbe probe;
        POINT pt = {20, 20};
        OVlaunchpopupmenu(h, &pt);
        ASSERT_TRUE(probe.Seen());
        ASSERT_NE(probe.Find(53053), nullptr);
        EXPECT_FALSE(probe.Find(53053)->bGrayed);
    }
    chart.Sink().Clear();
    SendMessageA(h, WM_KEYDOWN, 'Z', 1);
    EXPECT_EQ(Codes(chart.Sink()), std::vector<WORD>{OVN_UNZOOMED});
    EXPECT_EQ(OVnget(h, OVP_nZOOMED), 0);
    EXPECT_EQ(OVnget(h, OVP_nPOINTSTOVIEW), 0);
    EXPECT_EQ(OVnget(h, OVP_nFIRSTPOINT), 1);
}

} // namespace

// A shown pie chart window at the host's door: its popup menu with the pie's
// check marks, its commands, the keys that page through the pies, and a
// double click that explodes a slice, read back through the properties.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>
#include "support/menuprobe.h"
#include "../host_window/shownchart.h"
#include "ovgraphs.h"

namespace {

TEST(HostPieWindow, ThePopupMenuShowsThePieItemsAndChecks)
{
    ShownChart chart(OVOT_PIECHART);
    OVnset(chart.Chart(), OVP_nGROUPPERCENTAGES, 3);
    OVnset(chart.Chart(), OVP_nSLICELABELTYPE, 1);
    OVnset(chart.Chart(), OVP_nVIEWINGSTYLE, 2);
    ASSERT_TRUE(OVreinitialize(chart.Chart()));
    // The probe has to exist before the menu is launched, as it reads the menu during that call.
    MenuProbe probe;
    POINT pt = {20, 20};
    OVlaunchpopupmenu(chart.Chart(), &pt);
    ASSERT_TRUE(probe.Seen());
    const std::vector<std::string> texts = probe.Texts();
    // Stops the test here if the menu is too short, since entries 4 and 5 are indexed next.
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[4], "Data &Labels as>");
    EXPECT_EQ(texts[5], "&Group Percentages>");
    EXPECT_EQ(probe.Find(53001), nullptr) << "no Monochrome + Symbols on a pie";
    for (UINT nId : {53000u, 53045u, 53050u})
        EXPECT_TRUE(probe.IsChecked(nId)) << nId;
    // The neighbours of the checked items must stay clear. For example 53049 stands for group
    // percentage 2, as the command test shows, while the chart is set to 3.
    for (UINT nId : {52999u, 53044u, 53047u, 53048u, 53049u, 53051u, 53052u})
        EXPECT_FALSE(probe.IsChecked(nId)) << nId;
}

TEST(HostPieWindow, CommandsFillTheUserCopies)
{
    ShownChart chart(OVOT_PIECHART);
    OVnset(chart.Chart(), OVP_nGROUPPERCENTAGES, 4);
    ASSERT_TRUE(OVreinitialize(chart.Chart()));
    // Cleared first, so that the 1 read back below can only come from the command.
    OVnset(chart.Chart(), OVP_nVIEWCHANGED, 0);
    SendMessageA(chart.Chart(), WM_COMMAND, 53045, 0);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERSLICELABELTYPE), 1);
    // The command changed the label type only, yet the user copy of the group percentage is filled
    // too, with the current 4.
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERGROUPPERCENTAGES), 4);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nVIEWCHANGED), 1);
    SendMessageA(chart.Chart(), WM_COMMAND, 53049, 0);
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nUSERGROUPPERCENTAGES), 2);
}

TEST(HostPieWindow, KeysPageThroughThePiesAndADoubleClickExplodes)
{
    ShownChart chart(OVOT_PIECHART, 400, 400);
    // Three pies of four equal slices, stored pie after pie. The point count is not set, so the
    // twelve values rely on the default of four points.
    const float aValues[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    ASSERT_TRUE(OVnset(chart.Chart(), OVP_nSUBSETS, 3));
    ASSERT_TRUE(OVvset(chart.Chart(), OVP_faXDATA, aValues, 12));
    ASSERT_TRUE(OVnset(chart.Chart(), OVP_nEXPLODEMODE, 2));
    ASSERT_TRUE(OVreinitialize(chart.Chart()));
    ASSERT_TRUE(OVresetimage(chart.Chart(), 0, 0));
    chart.Sink().Watch(WM_VSCROLL);
    // Forgets messages sent while the chart was set up; exactly one scroll message may follow from
    // the key.
    chart.Sink().Clear();
    SendMessageA(chart.Chart(), WM_KEYDOWN, VK_END, 0);
    // The scroll position counts from one: position 3 is the pie whose zero-based index is 2, as
    // the hot spot confirms further down.
    EXPECT_EQ(OVnget(chart.Chart(), OVP_nSUBSETSCROLLPOS), 3);
    const std::vector<SinkMessage> sent = chart.Sink().Of(WM_VSCROLL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nPos, 3);

    // The first slice's label: upper right of the pie, left-aligned above
    // its leader line. Find it by the hot spot a click there finds.
    RECT rc = chart.Client();
    HOTSPOT spot = {};
    bool bFound = false;
    // Clicks through the upper right quarter, from the centre upwards and left to right, until the
    // hot spot names slice 0. bFound stands in both loop conditions so that the first hit ends the
    // whole search.
    for (int y = rc.bottom / 2; y > 0 && !bFound; y -= 2) {
        for (int x = rc.right / 2; x < rc.right && !bFound; x += 4) {
            SendMessageA(chart.Chart(), WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
            OVvget(chart.Chart(), OVP_stLASTHOTSPOT, &spot);
            bFound = spot.nType == OVSPOT_POINT && spot.nIndex1 == 0;
            // The double click goes out inside the loop, while x and y still hold the position
            // that was hit.
            if (bFound)
                SendMessageA(chart.Chart(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(x, y));
        }
    }
    ASSERT_TRUE(bFound);
    EXPECT_EQ(spot.nIndex2, 2) << "the third pie";
    float aFlags[12];
    // Neither 0 nor 1, so a flag that the read leaves unwritten fails the comparison.
    std::fill(std::begin(aFlags), std::end(aFlags), -1.0f);
    // With a NULL buffer the call returns the size needed in bytes, here 12 floats or 48 bytes,
    // which proves that aFlags is large enough before it is filled.
    ASSERT_EQ(OVvget(chart.Chart(), OVP_faYDATA, NULL), (LONG)sizeof aFlags) << "one flag per value";
    ASSERT_EQ(OVvget(chart.Chart(), OVP_faYDATA, aFlags), 0);
    // Slice 0 of the third pie lies at 2 * 4 + 0 = 8; every other flag must stay 0.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(aFlags[i], i == 8 ? 1.0f : 0.0f) << i;
}

} // namespace

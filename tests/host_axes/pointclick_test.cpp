// Point labels of the horizontal-bar layout clicked at the host's door: the
// click on a label reports OVN_CLICK and leaves that point's hot spot in the
// last-hot-spot record; a click inside the grid finds no point.
#include <gtest/gtest.h>
#include <windows.h>
#include "support/metafilereader.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

namespace {

const UINT kId = 1207;
const int OVPLOT_HORIZONTALBAR_CODE = 18;

class HostPointClick : public ::testing::Test {
protected:
    void SetUp() override
    {
        const RECT rc = {0, 0, 400, 300};
        m_h = OVcreate(OVOT_GRAPH, 0, &rc, m_sink.Window(), kId);
        ASSERT_NE(m_h, (HWND)NULL);
        const float aValues[2][4] = {{10, 50, 30, 70}, {20, 20, 40, 60}};
        OVnset(m_h, OVP_nSUBSETS, 2);
        OVnset(m_h, OVP_nPOINTS, 4);
        OVvset(m_h, OVP_faYDATA, aValues, 8);
        ASSERT_TRUE(OVvset(m_h, OVP_szaPOINTLABELS, "North\tEast\tSouth\tWest\t", 4));
        OVnset(m_h, OVP_nALLOWHORZBAR, 1);
        OVnset(m_h, OVP_nPLOTTINGMETHOD, OVPLOT_HORIZONTALBAR_CODE);
        OVnset(m_h, OVP_nPOINTHOTSPOTS, 1);
        // Clicks then neither take the focus nor open anything.
        OVnset(m_h, OVP_nALLOWUSERINTERFACE, 0);
        ASSERT_TRUE(OVreinitialize(m_h));
        ASSERT_TRUE(OVresetimage(m_h, 0, 0));
    }
    void TearDown() override
    {
        if (m_h)
            OVdestroy(m_h);
    }
    // Clicks a client pixel; the hot spot the chart kept, with the type
    // cleared first by the click itself.
    HOTSPOT Click(int x, int y)
    {
        m_sink.Clear();
        SendMessageA(m_h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(m_h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        EXPECT_EQ(m_sink.Commands(kId).empty() ? 0 : m_sink.Commands(kId).back().wCode, OVN_CLICK);
        HOTSPOT spot = {};
        EXPECT_EQ(OVvget(m_h, OVP_stLASTHOTSPOT, &spot), 0);
        return spot;
    }

    NotifySink m_sink{400, 300};
    HWND m_h = NULL;
};

TEST_F(HostPointClick, EachLabelIsItsPointsHotSpot)
{
    MetafileReader image;
    ASSERT_TRUE(image.LoadHandle(OVgetmeta(m_h))) << image.Error();
    RECT rc = {};
    GetClientRect(m_h, &rc);
    ASSERT_GT(rc.right, 0);
    const char* aLabels[] = {"North", "East", "South", "West"};
    int nLabelHeight = 0;
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(aLabels[p]);
        const MetaRecord* pText = image.FindText(aLabels[p]);
        ASSERT_NE(pText, nullptr);
        // Right-aligned: a pixel a little left of its reference point and
        // half a text height down, in client pixels.
        nLabelHeight = pText->state.font.nHeight;
        const int x = (pText->points[0].x - nLabelHeight) * rc.right / 5000;
        const int y = (pText->points[0].y + nLabelHeight / 2) * rc.bottom / 5000;
        const HOTSPOT spot = Click(x, y);
        EXPECT_EQ(spot.nType, OVSPOT_POINT);
        EXPECT_EQ(spot.nIndex1, p);
        EXPECT_EQ(spot.nIndex2, 0);
    }
    // The middle of the client area lies in the grid: no point there.
    EXPECT_NE(Click(rc.right / 2, rc.bottom / 2).nType, OVSPOT_POINT);
}

} // namespace

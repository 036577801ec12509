// The scientific graph's image rebuild performs a pending re-initialisation
// under automatic refresh, announces it, and draws from the new data.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "support/debugoutput.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

// Searched for as a substring of the pane's text, so other debug lines around it do not matter.
const char kForcing[] = "OVGRAPHS.DLL Forcing OVreinitialize on SGraph.";
const COLORREF kAxisInk = RGB(1, 2, 3);

// The x of the first data point of the image.
int FirstDataX(HWND hChart)
{
    // Returns -1 when the image cannot be read or has no MoveTo outside the axes' ink. It can only
    // tell data from axes if the chart's graph foreground colour was set to kAxisInk beforehand.
    MetafileReader r;
    if (!r.LoadHandle(OVgetmeta(hChart)))
        return -1;
    for (const MetaRecord& rec : r.Records())
        if (rec.kind == MetaKind::MoveTo && rec.state.pen.crColor != kAxisInk)
            return rec.points[0].x;
    return -1;
}

TEST(HostSGraphForcing, TheRebuildReinitializesAndDrawsTheNewXValues)
{
    static const RECT rc = {0, 0, 300, 300};
    HWND h = OVcreate(OVOT_SGRAPH, 0, &rc, NULL, 1);
    ASSERT_NE(h, (HWND)NULL);
    OVnset(h, OVP_dwGRAPHFORECOLOR, kAxisInk);
    OVnset(h, OVP_nMARKDATAPOINTS, 0);
    ASSERT_TRUE(OVnset(h, OVP_nXRANGEMODE, 3));
    // The fixed range keeps the scale the same in both images. An automatic range would follow the
    // data, and a shift in x would no longer prove that the new values were used.
    const double dMin = 0, dMax = 100;
    ASSERT_TRUE(OVvset(h, OVP_dMANUALMINX, &dMin, 1));
    ASSERT_TRUE(OVvset(h, OVP_dMANUALMAXX, &dMax, 1));
    float aX[] = {10, 20, 30, 40};
    const float aY[] = {10, 20, 30, 40};
    ASSERT_TRUE(OVvset(h, OVP_faXDATA, aX, 4));
    ASSERT_TRUE(OVvset(h, OVP_faYDATA, aY, 4));
    ASSERT_TRUE(OVreinitialize(h));
    ASSERT_TRUE(OVresetimage(h, 400, 400));
    const int nBefore = FirstDataX(h);
    ASSERT_GT(nBefore, 0);

    aX[0] = 50;
    ASSERT_TRUE(OVvset(h, OVP_faXDATA, aX, 4));   // marks a re-initialisation
    // No OVreinitialize call comes between the new data and the image here, so OVresetimage itself
    // has to do it.
    DebugOutputCatcher pane;
    OVnset(h, OVP_nDEBUGOUTPUT, 1);
    EXPECT_TRUE(OVresetimage(h, 400, 400));
    OVnset(h, OVP_nDEBUGOUTPUT, 0);
    EXPECT_NE(pane.Text().find(kForcing), std::string::npos) << pane.Text();
    // The point moves 40 of the range's 100 units to the right. A failed read gives -1 and fails
    // here too.
    EXPECT_GT(FirstDataX(h), nBefore + 500) << "the point moved from 10 to 50";
    OVdestroy(h);
}

} // namespace

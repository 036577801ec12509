// Huge title scales at the host's door: the room the titles take pushes the
// plot rectangle down, never round past the top of the image.
#include <gtest/gtest.h>
#include <string>
#include "shownchart.h"

namespace {

TEST(TitleRoom, HugeTitleScalesNeverWrapThePlotAboveTheImage)
{
    // Scales around the point where the main title, subtitle and extra lines
    // together pass the int range while each alone still fits.
    const float aScales[] = {2e6f, 3e6f, 4e6f, 5e6f, 6e6f, 8e6f, 1e7f, 1.5e7f, 1e30f};
    for (DWORD nKind : {OVOT_GRAPH, OVOT_SGRAPH}) {
        ShownChart chart(nKind);
        const char kLines[] = "a|b\tc|d\t";
        ASSERT_EQ(OVvset(chart.Chart(), OVP_szaMULTISUBTITLES, kLines, 2), 1);
        for (float fScale : aScales) {
            SCOPED_TRACE("kind " + std::to_string(nKind) + ", scale " + std::to_string(fScale));
            ASSERT_EQ(OVvset(chart.Chart(), OVP_fTITLESCALE, &fScale, 1), 1);
            ASSERT_TRUE(OVreinitialize(chart.Chart()));
            OVresetimage(chart.Chart(), 0, 0);
            RECT rc = {};
            ASSERT_EQ(OVvget(chart.Chart(), OVP_rcGRIDRECT, &rc), 0);
            EXPECT_GE(rc.top, 0) << rc.top;
        }
    }
}

} // namespace

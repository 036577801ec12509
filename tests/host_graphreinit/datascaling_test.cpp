// Automatic data scaling as a host reads it back: the stored data scaled by a
// power of ten, and the range ends in automatic mode multiplied by the same
// single-precision factor before the margins are added.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "ovgraphs.h"

namespace {

const RECT kRect = {0, 0, 400, 300};

struct Range {
    double dMin, dMax;
};

Range ReadYRange(HWND h)
{
    Range r = {0, 0};
    EXPECT_EQ(OVvget(h, OVP_dMANUALMINY, &r.dMin), 0);
    EXPECT_EQ(OVvget(h, OVP_dMANUALMAXY, &r.dMax), 0);
    return r;
}

TEST(HostDataScaling, RangeEndsAreTheGatheredEndsTimesTheFactor)
{
    struct Case {
        std::vector<float> values;
        float fFactor;    // the power of ten chosen, in single precision
        double dLow, dHigh;   // the data's extremes
        double dReadMin;      // the minimum as observed with this rule
    };
    const Case cases[] = {
        {{50000, 250000, 100000, 150000}, 1e-5f, 50000, 250000, 0.40999998607},
        {{120000, 990000, 300000, 450000}, 1e-5f, 120000, 990000, 0.80849996402},
        {{0.001f, 0.005f, 0.002f, 0.004f}, 100.0f, (double)0.001f, (double)0.005f, 0.08200000475},
    };
    const double kMargin = (double)0.045f;
    for (const Case& c : cases) {
        HWND h = OVcreate(OVOT_GRAPH, 0, &kRect, NULL, 1);
        ASSERT_NE(h, (HWND)NULL);
        ASSERT_EQ(OVnset(h, OVP_nAUTODATASCALING, 1), 1);
        ASSERT_EQ(OVnset(h, OVP_nSUBSETS, 2), 1);
        ASSERT_EQ(OVnset(h, OVP_nPOINTS, 2), 1);
        ASSERT_EQ(OVvset(h, OVP_faYDATA, c.values.data(), 4), 1);
        ASSERT_EQ(OVreinitialize(h), 1);
        const double dMin = c.dLow * (double)c.fFactor, dMax = c.dHigh * (double)c.fFactor;
        const double d = (dMax - dMin) * kMargin;
        const Range r = ReadYRange(h);
        EXPECT_EQ(r.dMin, dMin - d) << c.dLow;
        EXPECT_EQ(r.dMax, dMax + d) << c.dHigh;
        EXPECT_NEAR(r.dMin, c.dReadMin, 1e-11) << c.dLow;
        float aStored[4] = {0, 0, 0, 0};
        ASSERT_EQ(OVvget(h, OVP_faYDATA, aStored), 0);
        EXPECT_EQ(aStored[1], (float)((double)c.values[1] * (double)c.fFactor));
        OVdestroy(h);
    }
}

} // namespace

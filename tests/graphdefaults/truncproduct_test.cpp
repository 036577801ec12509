// The product rule: single-precision factor, product in double, truncation.
#include <gtest/gtest.h>
#include "engine/constants.h"
#include "framework/truncproduct.h"
#include <cmath>
#include <limits>

namespace {

TEST(TruncProduct, WorkedValues)
{
    // 0.005f is about 0.00499999989, so the double product is about 24.9999994 and truncates to
    // 24. Likewise 4800 by 0.02f gives about 95.999998, hence 95.
    EXPECT_EQ(OvTruncProduct(5000, 0.005f), 24);  // not 25: 0.005f is below 0.005
    EXPECT_EQ(OvTruncProduct(5000, kGridMarginFactor), 24);
    EXPECT_EQ(OvTruncProduct(4800, 0.02f), 95);
    EXPECT_EQ(OvTruncProduct(-5000, 0.005f), -24);  // toward zero
    EXPECT_EQ(OvTruncProduct(0, 0.3f), 0);
}

TEST(TruncProduct, NonFiniteAndHugeProductsStayDefined)
{
    // NaN yields 0 and products beyond int saturate. 1e300 by 1e30f overflows double to infinity,
    // so it ends at INT_MAX like HUGE_VAL; a plain cast to int would be undefined.
    EXPECT_EQ(OvTruncProduct(std::numeric_limits<double>::quiet_NaN(), 2.0f), 0);
    EXPECT_EQ(OvTruncProduct(HUGE_VAL, 2.0f), INT_MAX);
    EXPECT_EQ(OvTruncProduct(-HUGE_VAL, 2.0f), INT_MIN);
    EXPECT_EQ(OvTruncProduct(1e300, 1e30f), INT_MAX);
}

TEST(GraphConstants, SingleValuesWidenedExactly)
{
    EXPECT_EQ((double)kGridMarginFactor, 0.004999999888241291);
    EXPECT_EQ((double)kLineGapThresholdDefault, 9.999999933815813e36);
    EXPECT_DOUBLE_EQ(kPanScaleSteps * kPanCursorShare, 3000.0000447034836);
}

} // namespace

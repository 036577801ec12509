// Logarithmic X and Y axes: tick positions, decade and sub-decade labels,
// plain and power-of-ten labels, the exponent in effect, sides, and ranges
// that no walk may hang on.
#include "axisfixture.h"
#include <cmath>
#include <limits>

namespace {

// The fixture writes the range straight into the axis members as exponents: bounds are log10 of
// the data values and the scale is device units per decade. SetLogX(1, 1000) stores 0 and 3, so
// each decade takes a third of the plot width.
class LogAxisTest : public AxisTest {
protected:
    // A logarithmic X (or left Y) axis over lo..hi (data values).
    void SetLogX(double lo, double hi)
    {
        BaseGrph& g = *m_p;
        // Both ends must be above zero for log10 to be finite, and they must differ, or the scale
        // below divides by zero.
        g.m_dMinX = std::log10(lo);
        g.m_dMaxX = std::log10(hi);
        g.m_dXScale = (kRight - kLeft) / (g.m_dMaxX - g.m_dMinX);
    }
    void SetLogY(double lo, double hi, bool bRight = false)
    {
        // Only axis 0 is set, on the side chosen by bRight. The other side keeps its range and its
        // visible flag, so a test that wants one side alone must clear the other itself.
        BaseGrph& g = *m_p;
        (bRight ? g.m_dMinRightY : g.m_dMinY)[0] = std::log10(lo);
        (bRight ? g.m_dMaxRightY : g.m_dMaxY)[0] = std::log10(hi);
        (bRight ? g.m_dRightYScale : g.m_dYScale)[0] = (kBottom - kTop) / (std::log10(hi) - std::log10(lo));
        (bRight ? g.m_bVisibleAxisHasRight : g.m_bVisibleAxisHasLeft)[0] = TRUE;
    }
};

// Expands each decade start to its nine multiples. Ticks({1, 10, 100}) gives 27 values ending at
// 900, so the closing 1000 is left out, just as the X axis leaves out an upper bound that is a
// power of ten.
std::vector<double> Ticks(std::initializer_list<double> ends)
{
    std::vector<double> out;
    for (double d : ends)
        for (int k = 1; k <= 9; ++k)
            out.push_back(k * d);
    return out;
}

TEST_F(LogAxisTest, XTicksAndLabelsForThePartsRanges)
{
    struct Case {
        double lo, hi;
        BOOL bExponentLabels;
        int nExponent;
        std::vector<double> ticks;
        std::vector<std::string> texts;
    };
    // Texts are listed in drawing order. With exponent labels each label is two texts, mantissa
    // then exponent, so 20 on the 1..50 axis appears as "2*10" followed by "1".
    const Case kCases[] = {
        {1, 1000, FALSE, 0, Ticks({1, 10, 100}), {"1", "10", "100"}},
        {1, 1000, TRUE, 0, Ticks({1, 10, 100}), {"10", "0", "10", "1", "10", "2"}},
        // Less than two decades: 2, 4, 6 and 8 labelled too.
        {1, 50, FALSE, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50}, {"1", "2", "4", "6", "8", "10", "20", "40"}},
        {1, 50, TRUE, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50},
         {"10", "0", "2*10", "0", "4*10", "0", "6*10", "0", "8*10", "0", "10", "1", "2*10", "1", "4*10", "1"}},
        // Within 0.7 of a decade: every tick.
        {2, 8, FALSE, 0, {2, 3, 4, 5, 6, 7, 8}, {"2", "3", "4", "5", "6", "7", "8"}},
        // Below 1 without a leading zero.
        {0.01, 1, FALSE, 0, Ticks({0.01, 0.1}), {".01", ".1"}},
        {0.1, 0.5, FALSE, 0, {0.1, 0.2, 0.3, 0.4, 0.5}, {".1", ".2", ".3", ".4", ".5"}},
        // The exponent in effect shifts the labels of a log-style axis.
        {1, 100, FALSE, 3, Ticks({1, 10}), {"1000", "10000"}},
        {1, 100, TRUE, 3, Ticks({1, 10}), {"10", "3", "10", "4"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << (c.bExponentLabels ? " exponents" : ""));
        BaseGrph& g = Chart();
        SetLogX(c.lo, c.hi);
        g.m_bLogExponentLabels = c.bExponentLabels;
        g.m_nActiveXExponent = c.nExponent;
        g.m_bXLogStyle = TRUE;
        const MetafileReader r = Draw([&] { g.DrawLogXAxis(0, 0, 0); });
        const std::vector<int> xs = Positions(Strokes(r), true);
        // The loop below pairs positions and ticks by index, so the counts must agree first and
        // both lists must ascend.
        ASSERT_EQ(xs.size(), c.ticks.size());
        // The expected position repeats the axis formula with the chart's own bounds and scale,
        // then truncates to int. On 1..1000 the value 20 lies 1.301 decades from the left edge.
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_EQ(xs[i], (int)(kLeft + (std::log10(c.ticks[i]) - g.m_dMinX) * g.m_dXScale)) << c.ticks[i];
        EXPECT_EQ(TextsOf(r), c.texts);
        EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "pen and fonts released";
        const std::vector<const MetaRecord*> texts = Texts(r);
        if (!c.bExponentLabels) {
            // Plain labels hang one text height below the plot, centred on their tick; the first
            // one belongs to the lower bound and so sits at kLeft.
            EXPECT_EQ(texts[0]->points[0], MP(kLeft, kBottom + kTH));
            EXPECT_EQ(texts[0]->state.uTextAlign & TA_CENTER, (UINT)TA_CENTER);
        } else {
            // Superscript: the exponent in the smaller font after the mantissa.
            EXPECT_EQ(texts[0]->state.uTextAlign, (UINT)(TA_LEFT | TA_TOP | TA_UPDATECP));
            EXPECT_EQ(texts[0]->state.font.nHeight, kTH);
            // The factor stays a float and the product is truncated, because the sizes are
            // compared exactly and rounding would give a different integer for some heights.
            EXPECT_EQ(texts[1]->state.font.nHeight, (int)(kTH * 0.7f));
            EXPECT_EQ(texts[1]->state.font.nWidth, (int)(kTW * 0.7f));
        }
    }
}

TEST_F(LogAxisTest, TheXAxisExponentStaysWithItWhenTheSidesSwap)
{
    BaseGrph& g = Chart();
    SetLogX(1, 100);
    g.m_bLogExponentLabels = FALSE;
    g.m_nActiveXExponent = 2;
    g.m_bXLogStyle = TRUE;
    g.m_dwXAxisColor = RGB(200, 0, 0);
    g.m_nXTickHeight = 70;
    // Swapping moves the bottom axis to the top edge. Its exponent, colour and tick height must
    // move with it rather than come from the top axis.
    g.m_bSwapXAxes = TRUE;
    const MetafileReader rTexts = Draw([&] { g.DrawLogXAxis(2, 0, 0); });
    const std::vector<const MetaRecord*> texts = Texts(rTexts);
    // Only the decades 1 and 10 are labelled, since the end value 100 gets no tick. Exponent 2
    // turns the first label from 1 into 100.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "100");
    // Above the plot the offsets are subtracted: the height of 70 set earlier and the outer length
    // of a decade tick.
    EXPECT_EQ(texts[0]->points[0], MP(kLeft, kTop - 70 - (int)(kTH * 0.75f)));
    EXPECT_EQ(texts[0]->state.crText, RGB(200, 0, 0));
}

TEST_F(LogAxisTest, EachPassAndTheSeparatorRepeat)
{
    BaseGrph& g = Chart();
    SetLogX(1, 1000);
    // h4 is how far a decade tick reaches outside the plot. h2 is the shorter overhang used at a
    // separator line and inside the plot for the top axis.
    const int h2 = (int)(kTH * 0.5f), h4 = (int)(kTH * 0.75f);
    struct Case {
        int nPass, nLine;
        MetaPoint decadeFrom, decadeTo, subFrom, subTo;
        size_t nTexts;
    };
    // Pass 1 draws the lines inside the plot, pass 2 the outer ticks with the labels, and pass 0
    // both. Three decades over the width put 10 at x 2000 and 20 at x 2301. In pass 2 the line for
    // 20 shrinks to zero length, as only decades reach outside. A non-zero line argument ends the
    // strokes at that y and drops the labels.
    const Case kCases[] = {
        {1, 0, MP(2000, kTop), MP(2000, kBottom), MP(2301, kTop), MP(2301, kBottom), 0},
        {2, 0, MP(2000, kBottom), MP(2000, kBottom + h4), MP(2301, kBottom), MP(2301, kBottom), 6},
        {0, 0, MP(2000, kTop), MP(2000, kBottom + h4), MP(2301, kTop), MP(2301, kBottom), 6},
        {0, 2500, MP(2000, kTop), MP(2000, 2500 + h2), MP(2301, kTop), MP(2301, 2500), 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "pass " << c.nPass << " line " << c.nLine);
        const MetafileReader r = Draw([&] { g.DrawLogXAxis(c.nPass, 0, c.nLine); });
        const std::vector<Stroke> all = Strokes(r);
        // One stroke per position is expected even in pass 0, where the inner and outer parts of a
        // decade are joined into a single line.
        ASSERT_EQ(AtX(all, 2000).size(), 1u);
        EXPECT_EQ(AtX(all, 2000)[0].from, c.decadeFrom);
        EXPECT_EQ(AtX(all, 2000)[0].to, c.decadeTo);
        ASSERT_EQ(AtX(all, 2301).size(), 1u);
        EXPECT_EQ(AtX(all, 2301)[0].from, c.subFrom);
        EXPECT_EQ(AtX(all, 2301)[0].to, c.subTo);
        EXPECT_EQ(Texts(r).size(), c.nTexts) << "three mantissas and their exponents";
        for (const Stroke& s : all)
            EXPECT_EQ(s.pen.nWidth, kThin) << "one pen for all ticks, no zero line";
    }

    // A logarithmic top X axis leaves the grid lines to a shown X axis.
    g.m_bTopXAxisShown = TRUE;
    // The top axis takes over the bottom axis range, so the decade 10 is again found at x 2000.
    g.m_dMinTopX = g.m_dMinX;
    g.m_dMaxTopX = g.m_dMaxX;
    g.m_dTopXScale = g.m_dXScale;
    for (BOOL bXShown : {TRUE, FALSE}) {
        SCOPED_TRACE(bXShown);
        g.m_bXAxisShown = bXShown;
        const std::vector<Stroke> decade = AtX(Strokes(Draw([&] { g.DrawLogXAxis(1, 1, 0); })), 2000);
        ASSERT_EQ(decade.size(), 1u);
        // With the bottom axis shown, the top axis draws just a short tick of h2 into the plot.
        // With it hidden, the line spans the full height.
        EXPECT_EQ(decade[0].from, bXShown ? MP(2000, kTop + h2) : MP(2000, kBottom));
        EXPECT_EQ(decade[0].to, MP(2000, kTop));
    }
}

TEST_F(LogAxisTest, YTicksCloseEachDecadeAndLabelOnBothSides)
{
    struct Case {
        bool bRight;
        BOOL bExponentLabels;
        std::vector<std::string> texts;
        int x;
        UINT uAlign;
    };
    // Label x lies two text widths outside the plot, plus the shadow width on the right. The
    // alignment makes the text grow away from the plot on both sides.
    const Case kCases[] = {
        {false, FALSE, {"10", "100", "1000"}, kLeft - 2 * kTW, TA_RIGHT},
        // On the left the exponent is drawn first, so that the mantissa ends left of it.
        {false, TRUE, {"1", "10", "2", "10", "3", "10"}, kLeft - 2 * kTW, TA_RIGHT},
        {true, TRUE, {"10", "1", "10", "2", "10", "3"}, kRight + 2 * kTW + kShadowX, TA_LEFT},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.bRight ? "right" : "left") << (c.bExponentLabels ? " exponents" : ""));
        BaseGrph& g = Chart();
        // SetLogY switches a side on but never off, so the left side is cleared here for the
        // right-hand case.
        g.m_bVisibleAxisHasLeft[0] = !c.bRight;
        SetLogY(1, 1000, c.bRight);
        g.m_bLogExponentLabels = c.bExponentLabels;
        const MetafileReader r = Draw([&] { g.DrawLogYAxis(0, 0, c.bRight ? 1 : 0); });
        // 2 .. 10, 20 .. 100, 200 .. 1000; never 1.
        const std::vector<int> ys = Positions(Strokes(r), false);
        ASSERT_EQ(ys.size(), 27u);
        // Each decade contributes k = 2 to 10, so the Y axis skips the starting 1 and includes the
        // closing 1000, the reverse of the X axis. Index 9 is k = 2, d = 1: the value 20, 1301
        // units above kBottom.
        for (int d = 0, i = 0; d < 3; ++d)
            for (int k = 2; k <= 10; ++k, ++i)
                EXPECT_EQ(ys[i], (int)(kBottom - std::log10(k * std::pow(10.0, d)) * 1000.0)) << k << "e" << d;
        EXPECT_EQ(ys.back(), kTop);
        EXPECT_EQ(TextsOf(r), c.texts);
        const std::vector<const MetaRecord*> texts = Texts(r);
        EXPECT_EQ(texts[0]->state.uTextAlign, (UINT)(TA_TOP | TA_UPDATECP | c.uAlign));
        // The current position is set to the label position before each label.
        const std::vector<const MetaRecord*> moves = r.OfKind(MetaKind::MoveTo);
        // Any matching move will do, since the order of moves is not under test. The label starts
        // half a text height above its tick, which centres it on the value 10.
        bool bFound = false;
        for (const MetaRecord* p : moves)
            bFound = bFound || (p->points[0] == MP(c.x, (int)(kBottom - 1000.0) - kTH / 2));
        EXPECT_TRUE(bFound) << "label of 10";
    }
}

TEST_F(LogAxisTest, RangesOfAnyWidthOrNoneEndTheWalk)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double dMin, dMax, dScale;
        size_t nMaxTicks;
    };
    // Bounds here are already exponents, so -300 stands for 1e-300. A double spans fewer than 800
    // decades, even counting denormals, which gives a range of two billion decades a finite limit.
    // Non-finite bounds or scales and a reversed range must draw nothing.
    const Case kCases[] = {
        {-300, 300, 5, 9 * 600},   // the whole double range: every tick of 600 decades
        {-1e9, 1e9, 1e-6, 9 * 800},
        {nan, 3, 1, 0},
        {0, inf, 1, 0},
        {-inf, inf, 0, 0},
        {3, 1, 1, 0},                 // reversed
        {1, 2, nan, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dMin << ".." << c.dMax);
        BaseGrph& g = Chart();
        g.m_dMinX = c.dMin;
        g.m_dMaxX = c.dMax;
        g.m_dXScale = c.dScale;
        g.m_dMinY[0] = c.dMin;
        g.m_dMaxY[0] = c.dMax;
        g.m_dYScale[0] = c.dScale;
        // Both axes walk the same range in one recording, hence the doubled limit below. A walk
        // that never ended would hang the test here instead of failing an expectation.
        const MetafileReader r = Draw([&] {
            g.DrawLogXAxis(1, 0, 0);
            g.DrawLogYAxis(0, 1, 0);
        });
        EXPECT_LE(Strokes(r).size(), 2 * c.nMaxTicks);
        if (c.nMaxTicks == 0) {
            EXPECT_TRUE(Strokes(r).empty());
        }
    }
}

} // namespace

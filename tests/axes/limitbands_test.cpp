// Limit bands: the strips beyond the limits for each mode and reach, their
// captions, lines held within bounds, a logarithmic first axis, and the
// tools they draw with.
#include "axisfixture.h"

namespace {

class LimitBandTest : public AxisTest {
protected:
    // Axis 0 .. 100 over the grid's height; upper limit 80, lower limit 20.
    BaseGrph& BandChart()
    {
        // A new chart for each call, so a test that loops over cases starts each from the same
        // limits and captions.
        BaseGrph& g = Chart();
        SetY(0, 0, 100, 10, 50, "%.0f");
        // At 30 units per value the limit 80 lies 2400 above the grid bottom and 20 lies 600 above
        // it, which kUpperY and kLowerY repeat.
        g.m_dUpperLimit = 80;
        g.m_dLowerLimit = 20;
        g.m_szUpperLimitCaption = "Upper";
        g.m_szLowerLimitCaption = "Lower";
        g.m_dwCurrentGraphBackColor = RGB(250, 250, 240);
        return g;
    }
    // Collects the rectangles in drawing order. The tests rely on that order: where both bands
    // appear, the upper one comes first.
    static std::vector<MetaRect> Bands(const MetafileReader& r)
    {
        std::vector<MetaRect> out;
        for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
            out.push_back(MetaRect{p->points[0].x, p->points[0].y, p->points[1].x, p->points[1].y});
        return out;
    }
};

// The casts are needed because braces refuse to narrow an int to a short.
MetaRect MR(int l, int t, int r, int b)
{
    return MetaRect{(short)l, (short)t, (short)r, (short)b};
}

// The float factor is widened before multiplying, then the product is cut to whole units; a text
// height of 100 would give 85.
const int kH = (int)(kTH * (double)0.85f);   // caption height
const int kUpperY = kBottom - 2400, kLowerY = kBottom - 600;

TEST_F(LimitBandTest, ModesAndReachChooseTheBands)
{
    // Each band reaches from its limit line to the nearer grid edge, over the full width.
    const MetaRect upper = MR(kLeft, kTop, kRight, kUpperY);
    const MetaRect lower = MR(kLeft, kLowerY, kRight, kBottom);
    struct Case {
        // 1 asks for the upper band, 2 for the lower, 3 for both and 0 for neither. The shown
        // flags can only take bands away: mode 1 with the upper limit not shown draws nothing,
        // even if the lower one is.
        int nMode;
        BOOL bUpperShown, bLowerShown;
        std::vector<MetaRect> bands;
        std::vector<std::string> captions;
    };
    const Case kCases[] = {
        {0, TRUE, TRUE, {}, {}},
        {1, TRUE, TRUE, {upper}, {"Upper"}},
        {2, TRUE, TRUE, {lower}, {"Lower"}},
        {3, TRUE, TRUE, {upper, lower}, {"Upper", "Lower"}},
        {3, TRUE, FALSE, {upper}, {"Upper"}},
        {3, FALSE, TRUE, {lower}, {"Lower"}},
        {3, FALSE, FALSE, {}, {}},
        {1, FALSE, TRUE, {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << " upper " << c.bUpperShown << " lower "
                                        << c.bLowerShown);
        BaseGrph& g = BandChart();
        g.m_nLimitBands = c.nMode;
        g.m_bUpperLimitShown = c.bUpperShown;
        g.m_bLowerLimitShown = c.bLowerShown;
        const MetafileReader r = Draw([&] { g.DrawLimitBands(); });
        const std::vector<MetaRect> bands = Bands(r);
        // Stops before the loop if the counts differ, since both lists share one index.
        ASSERT_EQ(bands.size(), c.bands.size());
        for (size_t i = 0; i < bands.size(); ++i)
            EXPECT_EQ(bands[i], c.bands[i]);
        // Compares all the text drawn, so a caption without its band would fail here too.
        EXPECT_EQ(r.Texts(), c.captions);
        EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "pen, brush, font and bitmap released";
    }
}

TEST_F(LimitBandTest, CaptionsLieInsideTheBandsCentredOnTheGrid)
{
    BaseGrph& g = BandChart();
    g.m_nLimitBands = 3;
    g.m_bUpperLimitShown = g.m_bLowerLimitShown = TRUE;
    const MetafileReader r = Draw([&] { g.DrawLimitBands(); });
    const MetaRecord* pUpper = r.FindText("Upper");
    const MetaRecord* pLower = r.FindText("Lower");
    // FindText's results are dereferenced below, so both captions must have been found.
    ASSERT_TRUE(pUpper && pLower);
    const int xMid = (kLeft + kRight) / 2;
    // Text hangs from its top edge, so the upper caption starts a full height plus a tenth above
    // its line. With a height of 85 that is 85 + 8 = 93 units. The lower caption needs only the
    // tenth below its line.
    EXPECT_EQ(pUpper->points[0], MP(xMid, kUpperY - kH - kH / 10));
    EXPECT_EQ(pLower->points[0], MP(xMid, kLowerY + kH / 10));
    for (const MetaRecord* p : {pUpper, pLower}) {
        EXPECT_EQ(p->state.font.nHeight, kH);
        EXPECT_EQ(p->state.font.nWidth, (int)(kTW * (double)0.85f));
        EXPECT_EQ(p->state.font.nEscapement, 0);
        EXPECT_EQ(p->state.crText, kInk);
        // The graph's background colour is selected although the mode is transparent, so both are
        // checked.
        EXPECT_EQ(p->state.crBk, RGB(250, 250, 240));
        EXPECT_EQ(p->state.nBkMode, TRANSPARENT);
        EXPECT_EQ(p->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    }
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle)) {
        EXPECT_EQ(p->state.brush.wStyle, BS_DIBPATTERN) << "the dotted pattern";
        EXPECT_EQ(p->state.pen.nWidth, 1);
        EXPECT_EQ(p->state.pen.crColor, kInk);
    }
}

TEST_F(LimitBandTest, LinesAreHeldWithinBoundsAndFollowALogarithmicAxis)
{
    struct Case {
        const char* name;
        bool bLog;
        double dMin, dMax, dUpper, dLower;
        int yUpper, yLower;   // 0: no band
    };
    // Unbounded, a limit of 1e6 would lie 30 million units above the grid bottom, far outside
    // 16-bit metafile coordinates; the line stops at -5000, or at 10000 on the way down. On the
    // logarithmic axis the range holds exponents at 1000 units per decade, so 100 lies at 2 and 10
    // at 1.
    const Case kCases[] = {
        {"far above", false, 0, 100, 1e6, 20, -5000, kLowerY},
        {"far below", false, 0, 100, 80, -1e6, kUpperY, 10000},
        {"decades 0..3", true, 0, 3, 100, 10, kBottom - 2000, kBottom - 1000},
        {"no logarithm below 0", true, 0, 3, 100, -10, kBottom - 2000, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = BandChart();
        // Replaces the 0 to 100 range from BandChart; for the logarithmic rows it must be given in
        // decades.
        SetY(0, c.dMin, c.dMax, 1, 1, "%.0f");
        g.m_bYLog[0] = c.bLog;
        g.m_dUpperLimit = c.dUpper;
        g.m_dLowerLimit = c.dLower;
        g.m_nLimitBands = 3;
        g.m_bUpperLimitShown = g.m_bLowerLimitShown = TRUE;
        const MetafileReader r = Draw([&] { g.DrawLimitBands(); });
        const std::vector<MetaRect> bands = Bands(r);
        // A limit without a logarithm costs only its own band, so the upper one remains.
        ASSERT_EQ(bands.size(), c.yLower ? 2u : 1u);
        // Only the edge on the limit line is compared, the bottom of the upper band and the top of
        // the lower.
        EXPECT_EQ(bands[0].bottom, c.yUpper);
        if (c.yLower)
            EXPECT_EQ(bands[1].top, c.yLower);
    }
}

TEST_F(LimitBandTest, AnEmptyCaptionDrawsTheBandAlone)
{
    BaseGrph& g = BandChart();
    // Mode 1 leaves out the lower band whatever its flag says, so exactly one rectangle is
    // expected.
    g.m_nLimitBands = 1;
    g.m_bUpperLimitShown = TRUE;
    g.m_szUpperLimitCaption = "";
    const MetafileReader r = Draw([&] { g.DrawLimitBands(); });
    EXPECT_EQ(Bands(r).size(), 1u);
    EXPECT_TRUE(r.Texts().empty());
}

} // namespace

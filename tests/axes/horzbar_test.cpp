// The horizontal-bar layout's axes: the value scales across the grid (left
// values above it, right values below it) and the point axis down its left
// side, with the point labels' hot spots, also as a click finds them.
#include "axisfixture.h"
#include "interface/chartlookup.h"

namespace {

class HorzBarAxisTest : public AxisTest {
protected:
    // Writes one value scale of axis 0 into the chart, the right one or the left one. Values run
    // across the grid here, so the scale factor is taken from its width: 0 to 100 over 3000 units
    // gives 30 per value and puts 10 at x 1300. The range must not be empty, since the factor
    // divides by it. Steps are passed in scale units but stored times 100.
    void SetScale(bool bRight, double dMin, double dMax, double dMinor, double dMajor)
    {
        BaseGrph& g = *m_p;
        (bRight ? g.m_dMinRightY : g.m_dMinY)[0] = dMin;
        (bRight ? g.m_dMaxRightY : g.m_dMaxY)[0] = dMax;
        (bRight ? g.m_dRightYMinorTick : g.m_dYMinorTick)[0] = dMinor * 100;
        (bRight ? g.m_dRightYMajorTick : g.m_dYMajorTick)[0] = dMajor * 100;
        (bRight ? g.m_dRightYScale : g.m_dYScale)[0] = (kRight - kLeft) / (dMax - dMin);
        strcpy(bRight ? g.m_szRightYLabelFormat[0] : g.m_szYLabelFormat[0], "%.0f");
        (bRight ? g.m_bVisibleAxisHasRight : g.m_bVisibleAxisHasLeft)[0] = TRUE;
    }
    // nPoints points labelled "P0".. down the grid over 0 .. nPoints + 1.
    void SetPoints(int nPoints, double dStep)
    {
        BaseGrph& g = *m_p;
        // Emptied first, so a second call replaces the points instead of adding to them.
        g.m_aAllPoints.RemoveAll();
        g.m_aPointLabels.RemoveAll();
        for (int i = 0; i < nPoints; ++i) {
            // Points are stored from 0 but sit on the axis from 1, so "P0" belongs to position 1.
            g.m_aAllPoints.Add((UINT)i);
            g.m_aPointLabels.Add(("P" + std::to_string(i)).c_str());
        }
        // Points into the chart itself, so there is nothing extra to release.
        g.m_paPointsToGraph = &g.m_aAllPoints;
        g.m_dMinX = 0;
        g.m_dMaxX = nPoints + 1;
        // The 1.0 forces a floating-point division: 10 points give 3000 / 11 = 272.7 units each,
        // not 272.
        g.m_dXScale = (kBottom - kTop) / (nPoints + 1.0);
        // With both steps equal, every tick is a labelled one.
        g.m_dXMinorTick = g.m_dXMajorTick = dStep * 100;
        g.m_bPointHotSpots = TRUE;
        g.m_nActiveGraphOrTable = 0;
    }
    // Takes the 1-based axis position and needs SetPoints to have set the scale. The result is cut
    // to whole units: point 3 of 10 is 1000 + 818.2, so 1818.
    int PointY(int nPoint) const { return (int)(kTop + nPoint * m_p->m_dXScale); }
};

TEST_F(HorzBarAxisTest, LeftValuesStandAboveTheGridAndRightValuesHangBelow)
{
    BaseGrph& g = Chart(OVOT_GRAPH);
    // The two ranges differ by a factor of ten, so 20 on the left and 2 on the right share x 1600
    // and the same positions serve both halves of the test.
    SetScale(false, 0, 100, 10, 20);
    SetScale(true, 0, 10, 1, 2);
    // Two different heights show which field each side uses for its ticks and its label distance.
    g.m_nTopXTickHeight = 60;
    g.m_nXTickHeight = 50;
    const MetafileReader left = Draw([&] { g.DrawHorizontalBarValueAxis(0, 0); });
    // 10 .. 90 ticked, 20 .. 80 labelled: no tick at 0, no label within a
    // minor step of 100.
    const std::vector<Stroke> all = Strokes(left);
    // A position counts once, although 1600 carries both a short tick and a long line.
    EXPECT_EQ(Positions(all, true), (std::vector<int>{1300, 1600, 1900, 2200, 2500, 2800, 3100, 3400, 3700}));
    EXPECT_EQ(TextsOf(left), (std::vector<std::string>{"20", "40", "60", "80"}));
    EXPECT_EQ(left.OpenObjects(), EmptyRecordingObjects()) << "pens and font released";
    const std::vector<const MetaRecord*> texts = Texts(left);
    EXPECT_EQ(texts[0]->points[0], MP(1600, kTop - 60));
    EXPECT_EQ(texts[0]->state.uTextAlign, (UINT)(TA_CENTER | TA_BOTTOM));
    // Checked with ASSERT because the next lines index the second stroke, the long one that goes
    // on past the grid edge as the outer tick.
    ASSERT_EQ(AtX(all, 1600).size(), 2u);
    EXPECT_EQ(AtX(all, 1600)[1].from, MP(1600, kBottom)) << "a grid line across";
    EXPECT_EQ(AtX(all, 1600)[1].to, MP(1600, kTop - 60));
    EXPECT_EQ(AtX(all, 1300)[0].to, MP(1300, kTop + 60)) << "a minor tick from the top";

    const MetafileReader right = Draw([&] { g.DrawHorizontalBarValueAxis(0, 1); });
    const std::vector<Stroke> rall = Strokes(right);
    EXPECT_EQ(TextsOf(right), (std::vector<std::string>{"2", "4", "6", "8"}));
    EXPECT_EQ(Texts(right)[0]->points[0], MP(1600, kBottom + 50));
    EXPECT_EQ(Texts(right)[0]->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    ASSERT_EQ(AtX(rall, 1600).size(), 2u);
    // This stroke covers only 50 units either side of the bottom edge, where the left scale's went
    // right across.
    EXPECT_EQ(AtX(rall, 1600)[1].from, MP(1600, kBottom - 50)) << "the left scale has the grid lines";
    EXPECT_EQ(AtX(rall, 1600)[1].to, MP(1600, kBottom + 50));
    // Its minor grid lines only with its own flag.
    g.m_bRightYMinorGrid[0] = TRUE;
    // Pass 1 of the right scale alone; the single stroke at 1300 shows that the grid line takes
    // the place of the minor tick.
    const std::vector<Stroke> minor = AtX(Strokes(Draw([&] { g.DrawHorizontalBarValueAxis(1, 1); })), 1300);
    ASSERT_EQ(minor.size(), 1u);
    EXPECT_EQ(minor[0].from, MP(1300, kBottom));
    EXPECT_EQ(minor[0].to, MP(1300, kTop));
}

TEST_F(HorzBarAxisTest, PointAxisTicksLabelsAndHotSpots)
{
    struct Case {
        const char* name;
        int nPoints;
        double dStep;
        // Both 0 means no thinning; otherwise the first labelled point and the number of labels.
        int nStart, nCount;
        std::vector<int> points;   // labelled point numbers, 1-based
    };
    const Case kCases[] = {
        // Point 11 would lie within 10 units of the grid bottom.
        {"every point", 10, 1, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"every 5th from the 2nd", 20, 5, 2, 4, {2, 7, 12, 17}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = Chart(OVOT_GRAPH);
        SetPoints(c.nPoints, c.dStep);
        g.m_nXLabelStart = c.nStart;
        g.m_nPointLabelCount = c.nCount;
        const MetafileReader r = Draw([&] { g.DrawPointLabelXAxis(0); });
        const std::vector<const MetaRecord*> texts = Texts(r);
        EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "pens and font released";
        // Both sizes must match before the loop, which indexes texts and hot spots by the same i.
        ASSERT_EQ(texts.size(), c.points.size());
        ASSERT_EQ(g.m_aPointHotSpots.GetSize(), (int)c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            const int p = c.points[i];
            const int y = PointY(p);
            EXPECT_EQ(texts[i]->text, "P" + std::to_string(p - 1));
            // The text hangs from its top edge, so half a text height up centres it on the point;
            // one unit is allowed for rounding.
            EXPECT_NEAR(texts[i]->points[0].y, y - kTH / 2, 1);
            EXPECT_EQ(texts[i]->points[0].x, kLeft - kTW);
            EXPECT_EQ(texts[i]->state.uTextAlign, (UINT)(TA_RIGHT | TA_TOP));
            const HOTSPOT h = g.m_aPointHotSpots.GetAt((int)i);
            EXPECT_EQ(h.nType, OVSPOT_POINT);
            // The hot spot keeps the point's index from 0: axis position 7 is stored as 6.
            EXPECT_EQ(h.nIndex1, p - 1);
            EXPECT_EQ(h.nIndex2, 0);
            EXPECT_EQ(h.rect.right, kLeft - kTW);
            EXPECT_LT(h.rect.left, h.rect.right - kTW) << "the label and two blanks";
            EXPECT_EQ(h.rect.top, texts[i]->points[0].y);
            EXPECT_EQ(h.rect.bottom, texts[i]->points[0].y + kTH);
            // The label tick crosses the grid as a grid line and stubs out.
            const std::vector<Stroke> at = AtY(Strokes(r), texts[i]->points[0].y + kTH / 2);
            // The row was looked up from the label's own y, not from PointY, so a rounding
            // difference of one unit cannot miss the strokes.
            ASSERT_EQ(at.size(), 2u);
            EXPECT_EQ(at[1].from.x, kRight);
            EXPECT_EQ(at[1].to.x, kLeft - kTW);
        }
    }
}

TEST_F(HorzBarAxisTest, PointAxisTextModesGridLinesAndTheHotSpotSwitch)
{
    BaseGrph& g = Chart(OVOT_GRAPH);
    SetPoints(10, 1);
    const int y = PointY(3);
    struct Case {
        int nPass, nTextMode, nGridLines;
        // The x ends of the last stroke at point 3, which is the long one when a short tick
        // precedes it.
        int nFrom, nTo;
        size_t nTexts;
    };
    // Pass 1 stops at the grid's left edge, pass 2 draws only the part outside it, and pass 0
    // joins both.
    const Case kCases[] = {
        {1, 0, 0, kRight, kLeft, 0},
        {2, 0, 0, kLeft, kLeft - kTW, 10},
        {0, 1, 0, kRight, kLeft, 0},              // no labels, no outer ticks
        {0, 3, 0, kRight, kLeft, 0},
        {0, 0, 3, kLeft + kTW, kLeft - kTW, 10},  // grid lines off: across the edge
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "pass " << c.nPass << " mode " << c.nTextMode);
        // The chart is shared by all cases, so each one sets both fields anew.
        g.m_nXAxisTextMode = c.nTextMode;
        g.m_nActiveGridLines = c.nGridLines;
        const MetafileReader r = Draw([&] { g.DrawPointLabelXAxis(c.nPass); });
        const std::vector<Stroke> at = AtY(Strokes(r), y);
        // Guards the calls to back(), which need at least one stroke.
        ASSERT_FALSE(at.empty());
        EXPECT_EQ(at.back().from.x, c.nFrom);
        EXPECT_EQ(at.back().to.x, c.nTo);
        EXPECT_EQ(Texts(r).size(), c.nTexts);
    }
    // With the switch clear the list is left as it was.
    g.m_nXAxisTextMode = 0;
    g.m_bPointHotSpots = FALSE;
    // Index 77 fits none of the ten points, so a rebuilt list could not pass for the kept one.
    const HOTSPOT kept = {{1, 2, 3, 4}, OVSPOT_POINT, 77, 0};
    // The draws above ran with the switch on, so their spots have to go first.
    g.m_aPointHotSpots.RemoveAll();
    g.m_aPointHotSpots.Add(kept);
    Draw([&] { g.DrawPointLabelXAxis(0); });
    ASSERT_EQ(g.m_aPointHotSpots.GetSize(), 1);
    EXPECT_EQ(g.m_aPointHotSpots.GetAt(0).nIndex1, 77);
}

} // namespace

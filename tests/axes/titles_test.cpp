// Axis titles: their texts with the exponent suffixes, the text modes and
// the table views that withhold them, where each lies and which way it
// reads, and the shrinking of a vertical title to its axis.
#include "axisfixture.h"

namespace {

// Sets up a chart on which all four titles are drawn, so that each test changes only what it is
// about.
class AxisTitleTest : public AxisTest {
protected:
    // One visible axis with a left and a right side, both X axes shown, and
    // the bands a layout would have reserved.
    BaseGrph& TitledChart(int nKind = OVOT_SGRAPH)
    {
        BaseGrph& g = Chart(nKind);
        g.m_bVisibleAxisHasRight[0] = TRUE;
        g.m_bTopXAxisShown = TRUE;
        g.m_szYAxisLabel[0] = "Volume";
        g.m_szRightYAxisLabel[0] = "Rate";
        g.m_szXAxisLabel = "Time";
        g.m_szTopXAxisLabel = "Depth";
        g.m_nXAxisLength = kRight - kLeft;
        g.m_nYAxisLength[0] = kBottom - kTop;
        // The seven bands all have different sizes, so a title placed with another axis's band
        // lands on a coordinate that no test expects.
        g.m_nYLabelWidth = 200;
        g.m_nYTitleWidth = 110;
        g.m_nRightYLabelWidth = 210;
        g.m_nRightYTitleWidth = 120;
        g.m_nXLabelHeight = 130;
        g.m_nTopXLabelHeight = 140;
        g.m_nTopXTitleHeight = 150;
        return g;
    }
    MetafileReader Titles(BOOL bXOnly = FALSE)
    {
        return Draw([&] { m_p->DrawAxisTitles(bXOnly); }, true);
    }
    const MetaRecord* Title(const MetafileReader& r, const std::string& text)
    {
        // The helper returns a value, so it cannot use ASSERT. It reports a missing text and
        // returns null, and callers must check the pointer before reading through it.
        const MetaRecord* p = r.FindText(text);
        EXPECT_TRUE(p) << text;
        return p;
    }
};

TEST_F(AxisTitleTest, TextsCarryTheExponentsInEffect)
{
    struct Case {
        const char* name;
        // The setters capture nothing, so they convert to plain function pointers.
        void (*set)(BaseGrph&);
        std::vector<std::string> texts;   // left Y, right Y, X, top X
    };
    // A suffix such as [e3] appears only for a non-zero exponent on an axis without log style. A
    // histogram puts its point count in the left title and moves the left label to the X title.
    // The suffix there comes from the left Y exponent 3, not from the X exponent 6, and goes away
    // when the first axis is logarithmic.
    const Case kCases[] = {
        {"no exponents", [](BaseGrph&) {}, {"Volume", "Rate", "Time", "Depth"}},
        {"every axis scaled",
         [](BaseGrph& g) {
             g.m_nActiveYExponent[0] = 3;
             g.m_nActiveRightYExponent[0] = -2;
             g.m_nActiveXExponent = 6;
             g.m_nActiveTopXExponent = 1;
         },
         {"Volume[e3]", "Rate[e-2]", "Time[e6]", "Depth[e1]"}},
        {"logarithmic styles withhold them",
         [](BaseGrph& g) {
             g.m_nActiveYExponent[0] = 3;
             g.m_nActiveRightYExponent[0] = -2;
             g.m_nActiveXExponent = 6;
             g.m_nActiveTopXExponent = 1;
             g.m_bYLogStyle[0] = g.m_bRightYLogStyle[0] = g.m_bXLogStyle = g.m_bTopXLogStyle = TRUE;
         },
         {"Volume", "Rate", "Time", "Depth"}},
        {"percentage stacking",
         [](BaseGrph& g) {
             g.m_bPercentScale = TRUE;
             g.m_nActiveYExponent[0] = 3;
         },
         {"Percent of 100", "Rate", "Time", "Depth"}},
        {"histogram",
         [](BaseGrph& g) {
             g.m_bHistogram = TRUE;
             g.m_nActivePointsToView = 40;
             g.m_nActiveYExponent[0] = 3;
             g.m_nActiveXExponent = 6;
         },
         {"40 Occurences", "Rate", "Volume[10e3]", "Depth"}},
        {"histogram of a logarithmic first axis",
         [](BaseGrph& g) {
             g.m_bHistogram = TRUE;
             g.m_nActiveYExponent[0] = 3;
             g.m_bAutoYLog[0] = TRUE;
         },
         {"0 Occurences", "Rate", "Volume", "Depth"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The chart is set up again for each case, because a case sets only its own flags and its
        // expected texts assume that none are left from the case before.
        BaseGrph& g = TitledChart();
        c.set(g);
        const MetafileReader r = Titles();
        // Whole lists are compared, so the drawing order counts as well as the texts.
        EXPECT_EQ(r.Texts(), c.texts);
        EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "fonts released";
    }
}

TEST_F(AxisTitleTest, TextModesAndTablesWithholdTitles)
{
    struct Case {
        const char* name;
        void (*set)(BaseGrph&);
        BOOL bXOnly;
        std::vector<std::string> texts;
    };
    // Text modes 2 and 3 drop a title while mode 1 keeps it. The long-title flag keeps the X title
    // when its axis is hidden or a table is shown. The table views drop the top title in either
    // case.
    const Case kCases[] = {
        {"labels only or nothing",
         [](BaseGrph& g) {
             g.m_nYAxisTextMode[0] = 2;
             g.m_nRightYAxisTextMode[0] = 3;
             g.m_nXAxisTextMode = 3;
             g.m_nTopXAxisTextMode = 2;
         },
         FALSE, {}},
        {"title only", [](BaseGrph& g) { g.m_nYAxisTextMode[0] = g.m_nXAxisTextMode = 1; }, FALSE,
         {"Volume", "Rate", "Time", "Depth"}},
        {"X titles alone", [](BaseGrph&) {}, TRUE, {"Time", "Depth"}},
        {"bottom axis hidden", [](BaseGrph& g) { g.m_bXAxisShown = FALSE; }, FALSE, {"Volume", "Rate", "Depth"}},
        {"hidden but long", [](BaseGrph& g) { g.m_bXAxisShown = FALSE; g.m_bLongXTitle = TRUE; }, FALSE,
         {"Volume", "Rate", "Time", "Depth"}},
        {"short title beside a table", [](BaseGrph& g) { g.m_nActiveGraphOrTable = 2; }, FALSE,
         {"Volume", "Rate"}},
        {"long title beside a table", [](BaseGrph& g) { g.m_nActiveGraphOrTable = 2; g.m_bLongXTitle = TRUE; },
         FALSE, {"Volume", "Rate", "Time"}},
        {"table alone, long title", [](BaseGrph& g) { g.m_nActiveGraphOrTable = 1; g.m_bLongXTitle = TRUE; },
         TRUE, {"Time"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.set(TitledChart());
        EXPECT_EQ(Titles(c.bXOnly).Texts(), c.texts);
    }
}

TEST_F(AxisTitleTest, VerticalTitlesAreCentredOnTheirAxisBesideTheBands)
{
    for (BOOL bSwap : {FALSE, TRUE}) {
        SCOPED_TRACE(bSwap ? "swapped" : "plain");
        BaseGrph& g = TitledChart();
        g.m_bSwapYAxes = bSwap;
        g.m_dwYAxisColor[0] = RGB(1, 2, 3);
        // FitTitleFont needs the recording's device context, so the lengths are measured inside
        // Draw and used after it for the expected positions.
        int L = 0, nRightL = 0;
        const MetafileReader r = Draw(
            [&] {
                int h = kTH, w = kTW;
                g.FitTitleFont(h, w, "Volume", kBottom - kTop, L);
                // FitTitleFont takes the height and width by reference and may shrink them, so
                // they are reset before the second title is measured.
                h = kTH, w = kTW;
                g.FitTitleFont(h, w, "Rate", kBottom - kTop, nRightL);
                g.DrawAxisTitles(FALSE);
            },
            true);
        // With a zero length the half-length offsets below would vanish and the centring would go
        // untested.
        ASSERT_GT(L, 0);
        const int yMid = kTop + (kBottom - kTop) / 2;
        // Outwards from the plot come a gap of one text width, the label band and the title band.
        // The right side adds the shadow width.
        const int xLeftOfGrid = kLeft - (kTW + 200 + 110);
        const int xRightOfGrid = kRight + kTW + 110 + 200 + kShadowX;
        const MetaRecord* pLeft = Title(r, "Volume");
        const MetaRecord* pRight = Title(r, "Rate");
        ASSERT_TRUE(pLeft && pRight);
        // Escapement counts tenths of a degree. At 900 the text reads upwards, so it starts half
        // its length below the middle; at 2700 it reads downwards and starts half above.
        EXPECT_EQ(pLeft->points[0], bSwap ? MP(xRightOfGrid, yMid - L / 2) : MP(xLeftOfGrid, yMid + L / 2));
        EXPECT_EQ(pLeft->state.font.nEscapement, bSwap ? 2700 : 900);
        EXPECT_EQ(pLeft->state.crText, RGB(1, 2, 3));
        EXPECT_EQ(pLeft->state.crBk, kDeskBack);
        EXPECT_EQ(pLeft->state.uTextAlign, (UINT)(TA_LEFT | TA_TOP));
        EXPECT_EQ(pLeft->state.font.nHeight, kTH);
        EXPECT_EQ(pLeft->state.font.bQuality, PROOF_QUALITY);
        EXPECT_EQ(pLeft->state.font.nWeight, 400);
        // The right title keeps its own bands of 210 and 120 on whichever side it is drawn.
        EXPECT_EQ(pRight->points[0], bSwap ? MP(kLeft - (kTW + 210 + 120), yMid + nRightL / 2)
                                           : MP(kRight + 120 + 210 + kTW + kShadowX, yMid - nRightL / 2));
        EXPECT_EQ(pRight->state.font.nEscapement, bSwap ? 900 : 2700);
        EXPECT_EQ(pRight->state.crText, kDeskText) << "colour 1 is the desk text colour";
    }
}

TEST_F(AxisTitleTest, HorizontalTitlesLieAboveAndBelowTheGrid)
{
    struct Case {
        const char* name;
        BOOL bSwapX;
        int nGraphOrTable;
        MetaPoint x, top;
        UINT uXAlign, uTopAlign;
    };
    const int xMid = kLeft + (kRight - kLeft) / 2;
    // Each title is offset by its own axis's label band, 130 for the bottom axis and 140 for the
    // top one, even after a swap. Titles above the plot are aligned by their bottom edge, so
    // taller text grows away from the grid. Beside a table the X title hangs a third of a text
    // height under the table's lower edge.
    const Case kCases[] = {
        {"plain", FALSE, 0, MP(xMid, kBottom + 130 + kTH), MP(xMid, kTop - kTH - 140), TA_CENTER | TA_TOP,
         TA_CENTER | TA_BOTTOM},
        {"swapped", TRUE, 0, MP(xMid, kTop - kTH - 130), MP(xMid, kBottom + kTH + 140), TA_CENTER | TA_BOTTOM,
         TA_CENTER | TA_TOP},
        {"below a table", FALSE, 2, MP(xMid, 4700 + kTH / 3), MetaPoint{}, TA_CENTER | TA_TOP, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = TitledChart();
        g.m_bSwapXAxes = c.bSwapX;
        g.m_nActiveGraphOrTable = c.nGraphOrTable;
        // A short X title is not drawn in the table view, so the table case needs the long one to
        // have anything to find.
        g.m_bLongXTitle = c.nGraphOrTable != 0;
        g.m_rcTable = CRect(kLeft, 4300, kRight, 4700);
        const MetafileReader r = Titles();
        const MetaRecord* pX = Title(r, "Time");
        ASSERT_TRUE(pX);
        EXPECT_EQ(pX->points[0], c.x);
        EXPECT_EQ(pX->state.uTextAlign, c.uXAlign);
        EXPECT_EQ(pX->state.font.nEscapement, 0);
        // The top title is not drawn beside a table, so looking it up would report a failure.
        if (c.nGraphOrTable)
            continue;
        const MetaRecord* pTop = Title(r, "Depth");
        ASSERT_TRUE(pTop);
        EXPECT_EQ(pTop->points[0], c.top);
        EXPECT_EQ(pTop->state.uTextAlign, c.uTopAlign);
    }
}

TEST_F(AxisTitleTest, HorizontalBarLayoutTurnsTheTitles)
{
    BaseGrph& g = TitledChart(OVOT_GRAPH);
    // Horizontal bars exchange the directions: the Y titles now lie flat above and below the plot,
    // and the X title stands upright at the left.
    g.m_bHorzBarLayout = TRUE;
    g.m_bTopXAxisShown = FALSE;
    int L = 0;
    const MetafileReader r = Draw(
        [&] {
            int h = kTH, w = kTW;
            // The X title now runs along the plot height, so its length is measured against that
            // and not against the width.
            g.FitTitleFont(h, w, "Time", kBottom - kTop, L);
            g.DrawAxisTitles(FALSE);
        },
        true);
    const int xMid = kLeft + (kRight - kLeft) / 2;
    const MetaRecord* pLeft = Title(r, "Volume");
    const MetaRecord* pRight = Title(r, "Rate");
    const MetaRecord* pX = Title(r, "Time");
    ASSERT_TRUE(pLeft && pRight && pX);
    // The title is top-aligned, so it starts above both top bands. They count although the top
    // axis is switched off.
    EXPECT_EQ(pLeft->points[0], MP(xMid, kTop - (kTH + 140 + 150)));
    EXPECT_EQ(pRight->points[0], MP(xMid, kBottom + 130 + kTH));
    EXPECT_EQ(pLeft->state.font.nEscapement, 0);
    EXPECT_EQ(pLeft->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    // The upright X title takes the place of the left Y title, and with it the Y bands of 200 and
    // 110.
    EXPECT_EQ(pX->points[0], MP(kLeft - (kTW + 200 + 110), kTop + (kBottom - kTop) / 2 + L / 2));
    EXPECT_EQ(pX->state.font.nEscapement, 900);
}

TEST_F(AxisTitleTest, LongVerticalTitlesShrinkByTenthsToFitTheirAxis)
{
    BaseGrph& g = Chart();
    const char* const pszLong = "A rather long title for a short stacked axis";
    struct Case {
        int nMax;
        bool bShrinks;
    };
    const Case kCases[] = {{5000, false}, {600, true}, {150, true}};
    Draw([&] {
        // A limit of 100000 leaves the size alone, so nFull is the natural length. It must exceed
        // 600 for the second case to force any shrinking.
        int nFull = 0, h = kTH, w = kTW;
        g.FitTitleFont(h, w, pszLong, 100000, nFull);
        ASSERT_GT(nFull, 600);
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.nMax);
            h = kTH, w = kTW;
            int L = 0;
            g.FitTitleFont(h, w, pszLong, c.nMax, L);
            EXPECT_LE(L, c.nMax);
            EXPECT_EQ(h < kTH, c.bShrinks);
            // Each size is the last one truncated by 0.9, and the size before
            // did not fit.
            int hPrev = kTH, wPrev = kTW;
            // Replays the shrinking up to the size just before h. The float 0.9f is slightly below
            // 0.9, so a height of 100 becomes 89, not 90; using a double 0.9 here would follow
            // another sequence.
            while ((int)(hPrev * (double)0.9f) > h) {
                hPrev = (int)(hPrev * (double)0.9f);
                wPrev = (int)(wPrev * (double)0.9f);
            }
            if (c.bShrinks) {
                EXPECT_EQ((int)(hPrev * (double)0.9f), h);
                EXPECT_EQ((int)(wPrev * (double)0.9f), w);
                int hp = hPrev, wp = wPrev, Lp = 0;
                // With an enormous limit nothing shrinks, so Lp is the length at the previous
                // size. Its being too long proves that the title was not shrunk a step too far.
                g.FitTitleFont(hp, wp, pszLong, 1 << 30, Lp);
                EXPECT_GT(Lp, c.nMax);
            }
        }
    });
    // A length nothing fits: a hundred shrinks at most, then it stays.
    Draw([&] {
        // No length is as small as -1, so only the step limit ends the loop. The start is large
        // because a hundred steps of 0.9 leave about 28 of 2^20 before truncation losses, still
        // enough for one step more or less to show.
        int h = 1 << 20, w = 1 << 19, L = 0;
        g.FitTitleFont(h, w, pszLong, -1, L);
        double hExpect = 1 << 20;
        for (int n = 0; n < 100; ++n)
            hExpect = (int)(hExpect * (double)0.9f);
        EXPECT_EQ(h, (int)hExpect);
    });
}

} // namespace

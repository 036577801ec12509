// Text sizing from the output size and the font-size step, and text
// measurement: GetTextWidth, FitTextToWidth and the widest labels.
#include "imagefixture.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include <algorithm>
#include <random>

namespace {

// One call of ComputeTextSizes: the size, the font-size step and the scale going in, then the
// text, shadow and line sizes expected in image units.
struct SizingCase {
    int nWidth, nHeight, nStep;
    float fFontScale;
    int nTextHeight, nTextWidth, nShadowX, nShadowY, nThin, nThick;
};

TEST_F(ImageTest, TextSizesShadowOffsetsAndLineWidthsFollowTheOutputAndTheFontSize)
{
    // At 800 x 400 the aspect is 2. Compared with a square output the text height grows by about
    // the square root of 2, from 197 to 279, and the text width shrinks by as much, from 84 to 59.
    // The shadow depths split the same way, 54 into 38 and 76. A scale of 0.5 takes 197 x 84 to 98
    // x 42.
    const SizingCase aCases[] = {
        {5000, 5000, 0, 1.0f, 197, 84, 54, 54, 6, 15},
        {5000, 5000, 1, 1.0f, 139, 59, 54, 54, 6, 15},
        {5000, 5000, 2, 1.0f, 98, 42, 54, 54, 6, 15},
        {5000, 5000, 3, 1.0f, 69, 29, 54, 54, 6, 15},
        {5000, 5000, 4, 1.0f, 44, 18, 54, 54, 6, 15},
        {5000, 5000, 5, 1.0f, 31, 13, 54, 54, 6, 15},
        {5000, 5000, 7, 1.0f, 31, 13, 54, 54, 6, 15},     // beyond the table: step 5
        {5000, 5000, -1, 1.0f, 31, 13, 54, 54, 6, 15},
        {800, 400, 0, 1.0f, 279, 59, 38, 76, 4, 10},
        {400, 400, 0, 1.0f, 197, 84, 54, 54, 6, 15},      // only the proportions count
        {300, 0, 0, 1.0f, 197, 84, 54, 54, 6, 15},        // a zero side: aspect 1
        {0, 300, 0, 1.0f, 197, 84, 54, 54, 6, 15},
        {5000, 5000, 0, 0.5f, 98, 42, 54, 54, 6, 15},     // the scale leaves shadows and lines
    };
    for (const SizingCase& c : aCases) {
        SCOPED_TRACE(::testing::Message() << c.nWidth << " x " << c.nHeight << " step " << c.nStep
                                          << " scale " << c.fFontScale);
        // The step and the scale are members, not arguments, so each row sets both before the
        // call.
        Chart().m_nActiveFontSize = c.nStep;
        Chart().m_fFontScale = c.fFontScale;
        // The computation needs no rebuild: it works from the size passed in and the two members
        // set above.
        Chart().ComputeTextSizes(c.nWidth, c.nHeight);
        EXPECT_EQ(Chart().m_nTextHeight, c.nTextHeight);
        EXPECT_EQ(Chart().m_nTextWidth, c.nTextWidth);
        EXPECT_EQ(Chart().m_nShadowOffsetX, c.nShadowX);
        EXPECT_EQ(Chart().m_nShadowOffsetY, c.nShadowY);
        EXPECT_EQ(Chart().m_nThinLineWidth, c.nThin);
        EXPECT_EQ(Chart().m_nThickLineWidth, c.nThick);
    }
}

// Measurements inside a rebuild of a square output.
class MeasureTest : public ImageTest {
protected:
    // Opens a rebuild and leaves it open, because the measuring context exists only between
    // BeginImage and its end.
    void SetUp() override
    {
        ImageTest::SetUp();
        if (HasFatalFailure())
            return;
        int nAction = OVRI_TOTAL, nWidth = 500, nHeight = 500;
        Chart().BeginImage(nAction, nWidth, nHeight);
    }
    void TearDown() override
    {
        // The chart may be missing after a failed SetUp. Otherwise the open rebuild is dropped
        // before the base class takes the chart down.
        if (m_pChart)
            Chart().DiscardImage();
        ImageTest::TearDown();
    }
    // Measures through GetTextWidth itself in Arial, so the tests compare measurements with each
    // other and depend on no fixed widths of an installed font.
    int Width(int nHeight, int nWidth, const char* lpszText, int nBlanks = 0, BOOL bBold = FALSE)
    {
        TEXTMEASURE request = {nHeight, nWidth, bBold, FALSE, FALSE, "Arial", lpszText, nBlanks};
        return Chart().GetTextWidth(request);
    }
};

TEST_F(MeasureTest, GetTextWidthMeasuresTheTextWithItsBlanksInTheRequestedFont)
{
    const int nPlain = Width(200, 80, "Chart");
    EXPECT_GT(nPlain, 0);
    EXPECT_GT(Width(200, 80, "Chart", 3), nPlain);
    // Asking for three blanks gives the same width as a text that ends in three spaces.
    EXPECT_EQ(Width(200, 80, "Chart", 3), Width(200, 80, "Chart   "));
    EXPECT_GT(Width(400, 160, "Chart"), nPlain);
    // A font without height or width, or a missing text, measures as 0 instead of failing.
    EXPECT_EQ(Width(0, 80, "Chart"), 0);
    EXPECT_EQ(Width(200, 0, "Chart"), 0);
    EXPECT_EQ(Width(200, 80, nullptr), 0);
    // A font-size step from the host far beyond the real ones appends no more
    // than 64 blanks (the pie measures with the step plus three).
    EXPECT_EQ(Width(200, 80, "Chart", 56041363), Width(200, 80, "Chart", 64));
    // The 64th blank still adds width, so the limit is not lower than 64.
    EXPECT_GT(Width(200, 80, "Chart", 64), Width(200, 80, "Chart", 63));
    // Each measurement releases its font.
    const long nFonts = OvGdiLiveCount(OVGDI_FONT);
    // The count is taken before a bold measurement and compared after it, so a font left behind
    // would show as one more.
    Width(200, 80, "Chart", 0, TRUE);
    EXPECT_EQ(OvGdiLiveCount(OVGDI_FONT), nFonts);
}

TEST_F(MeasureTest, FitTextToWidthShrinksInProportionThenInSteps)
{
    // FitTextToWidth takes its face and weight from the chart. They must match those used by
    // Width, or the expected widths would belong to another font.
    Chart().m_szActiveLabelFont = "Arial";
    Chart().m_bActiveLabelBold = FALSE;
    const char* lpszText = "A title that is rather wide";

    int nHeight = 200, nWidth = 80;
    const int nFull = Width(200, 80, lpszText, 2);
    // The limit equals the measured width here. A text that just fits is left alone, so both sizes
    // come back unchanged.
    EXPECT_EQ(Chart().FitTextToWidth(nHeight, nWidth, nFull, lpszText, 2, 2), nFull);
    EXPECT_EQ(nHeight, 200);
    EXPECT_EQ(nWidth, 80);

    // Twice too wide: first by the ratio of the widths, then by 0.9 until it fits.
    const int nMax = nFull / 2;
    // The ratio is a float, widened to double for the product and then cut to a whole number. The
    // test repeats those steps exactly, because another precision could move a size by one. With a
    // width of 1001 and a limit of 500, a height of 200 becomes 99, not 100.
    const float fRatio = (float)nMax / (float)nFull;
    int nExpectedHeight = (int)(200 * (double)fRatio);
    int nExpectedWidth = (int)(80 * (double)fRatio);
    int nExpected = Width(nExpectedHeight, nExpectedWidth, lpszText, 2);
    // Shrinking goes on only while the text is wider than the limit, and for at most 20 steps, as
    // in the method under test.
    for (int i = 0; i < 20 && nMax < nExpected; ++i) {
        // The float 0.9f is slightly less than 0.9, which matters after the cut: 100 becomes 89,
        // where a double 0.9 would give 90.
        nExpectedHeight = (int)(nExpectedHeight * (double)0.9f);
        nExpectedWidth = (int)(nExpectedWidth * (double)0.9f);
        nExpected = Width(nExpectedHeight, nExpectedWidth, lpszText, 2);
    }
    // The height and width go in as 200 and 80, untouched by the call that fitted, and come back
    // as the shrunk size.
    EXPECT_EQ(Chart().FitTextToWidth(nHeight, nWidth, nMax, lpszText, 2, 2), nExpected);
    EXPECT_EQ(nHeight, nExpectedHeight);
    EXPECT_EQ(nWidth, nExpectedWidth);
    EXPECT_LE(nExpected, nMax);
    EXPECT_LT(nHeight, 100);
}

TEST_F(MeasureTest, FitTextToWidthEndsOnTextsItCannotMeasureOrFit)
{
    struct Case {
        const char* lpszText;
        int nHeight, nWidth, nMax;
        int nResult, nOutHeight, nOutWidth;
    };
    // A width of 0 from an empty text or an empty font ends the work before any ratio is formed,
    // so the sizes stay as given. A limit of 0 or less instead takes the sizes down to 0, and -50
    // must not make them negative.
    const Case aCases[] = {
        {"", 200, 80, 1000, 0, 200, 80},        // nothing to measure
        {"Text", 0, 80, 1000, 0, 0, 80},        // no height: width 0, nothing divided
        {"Text", 200, 0, 1000, 0, 200, 0},
        {"Text", 200, 80, 0, 0, 0, 0},          // no room: shrunk to nothing
        {"Text", 200, 80, -50, 0, 0, 0},        // below zero: as no room
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.lpszText << "\" max " << c.nMax);
        // The call writes to both sizes, so it gets copies and the row keeps its input.
        int nHeight = c.nHeight, nWidth = c.nWidth;
        EXPECT_EQ(Chart().FitTextToWidth(nHeight, nWidth, c.nMax, c.lpszText, 0, 2), c.nResult);
        EXPECT_EQ(nHeight, c.nOutHeight);
        EXPECT_EQ(nWidth, c.nOutWidth);
    }
    // At most 20 steps of 0.9 after the proportional one: a text that cannot
    // fit 1 unit keeps the size of the last step.
    int nHeight = 200, nWidth = 80;
    // The limit of 1 is only a goal here. The returned width may exceed it once the steps are used
    // up.
    const int nResult = Chart().FitTextToWidth(nHeight, nWidth, 1, "Text", 0, 2);
    EXPECT_GE(nHeight, 0);
    // The result has to belong to the size handed back, not to that of a step before.
    EXPECT_EQ(nResult, Width(nHeight, nWidth, "Text"));
}

TEST_F(MeasureTest, WidestSubsetLabelIsCachedByIndexAndMeasuredInTheFontOfTheCall)
{
    RBaseEnt& chart = Chart();
    // The legend and the table get different text sizes, so the width returned shows which font
    // was used.
    chart.m_szActiveLabelFont = "Arial";
    chart.m_nLabelWeight = 400;
    chart.m_nLegendTextHeight = 100;
    chart.m_nLegendTextWidth = 40;
    chart.m_nTableTextHeight = 200;
    chart.m_nTableTextWidth = 80;
    chart.m_nSubsets = 4;
    chart.m_aSubsetLabels.SetFromBuffer("same\tsame\tmuch wider label\tx\t", 4);
    // An index of -1 means that no search has been made; any other value is taken as the result of
    // an earlier one.
    chart.m_nWidestSubsetLabel = -1;

    // The first argument chooses the table font over the legend font. The second asks for the
    // index of the widest label in place of its width.
    const int nLegend = chart.GetWidestSubsetLabel(FALSE, FALSE);
    EXPECT_EQ(chart.m_nWidestSubsetLabel, 2);
    // Three blanks are added to a subset label when it is measured.
    EXPECT_EQ(nLegend, Width(100, 40, "much wider label", 3));
    EXPECT_EQ(chart.GetWidestSubsetLabel(FALSE, TRUE), 2);
    // The cached label, measured again in the table font.
    chart.m_aSubsetLabels.SetAt(0, "an even wider label than that");
    // Label 0 is now the widest, yet index 2 is still used: changing the labels does not reset the
    // cached index. Code that changes them has to set it back to -1 for a new search.
    EXPECT_EQ(chart.GetWidestSubsetLabel(TRUE, FALSE), Width(200, 80, "much wider label", 3));
    EXPECT_EQ(chart.GetWidestSubsetLabel(TRUE, TRUE), 2);

    // Equal widths: the lower index stays.
    chart.m_aSubsetLabels.SetFromBuffer("same\tsame\t", 2);
    chart.m_nSubsets = 2;
    chart.m_nWidestSubsetLabel = -1;
    EXPECT_EQ(chart.GetWidestSubsetLabel(FALSE, TRUE), 0);

    // Beyond the list: "Subset " and the number.
    chart.m_aSubsetLabels.SetFromBuffer("a\t", 1);
    chart.m_aSubsetLabels.m_szNumberPrefix = "Subset ";
    chart.m_nSubsets = 3;
    chart.m_nWidestSubsetLabel = -1;
    // Only index 0 has a label, so 1 and 2 read "Subset 1" and "Subset 2". Digits are equally
    // wide, and the tie goes to index 1.
    EXPECT_EQ(chart.GetWidestSubsetLabel(FALSE, FALSE), Width(100, 40, "Subset 1", 3));
    EXPECT_EQ(chart.m_nWidestSubsetLabel, 1);

    // The index is known by now, but a text height of 0 still makes the width 0.
    chart.m_nLegendTextHeight = 0;
    EXPECT_EQ(chart.GetWidestSubsetLabel(FALSE, FALSE), 0);
}

TEST_F(MeasureTest, WidestPointLabelPrefersTheSampleAndMeasuresAlongTheBaseline)
{
    RBaseEnt& chart = Chart();
    chart.m_szActiveLabelFont = "Arial";
    chart.m_nLabelWeight = 400;
    chart.m_nPointLabelHeight = 100;
    chart.m_nPointLabelWidth = 40;
    chart.m_nPoints = 3;
    chart.m_aPointLabels.SetFromBuffer("Jan\tFebruary and more\tMar\t", 3);
    chart.m_nWidestPointLabel = -1;

    // A sample text replaces the search: its own width is returned, with one blank added, and the
    // cached index stays at -1.
    chart.m_szPointLabelSample = "Sample";
    EXPECT_EQ(chart.GetWidestPointLabel(FALSE), Width(100, 40, "Sample", 1));
    EXPECT_EQ(chart.GetWidestPointLabel(TRUE), -1);

    // With the sample empty the labels are searched again, and "February and more" at index 1 is
    // the widest.
    chart.m_szPointLabelSample = "";
    const int nVertical = chart.GetWidestPointLabel(FALSE);
    EXPECT_EQ(chart.m_nWidestPointLabel, 1);
    // The layout changes the direction of the labels, not the index already found, so the second
    // call measures the same label in the other font.
    chart.m_bHorzBarLayout = TRUE;
    const int nHorizontal = chart.GetWidestPointLabel(FALSE);
    // Text turned on its side need not measure exactly like level text, so a twentieth plus 2
    // units is allowed: 52 for a width of 1000.
    EXPECT_NEAR(nVertical, nHorizontal, nHorizontal / 20 + 2);
    EXPECT_EQ(nHorizontal, Width(100, 40, "February and more", 1));

    // A missing label reads as its number.
    chart.m_aPointLabels.SetFromBuffer("", 0);
    chart.m_nPoints = 12;
    chart.m_nWidestPointLabel = -1;
    // Labels are numbered from 0 here, so "10" at index 10 is the first with two digits. "11" is
    // equally wide and comes too late.
    EXPECT_EQ(chart.GetWidestPointLabel(TRUE), 10);

    chart.m_nPointLabelWidth = 0;
    EXPECT_EQ(chart.GetWidestPointLabel(FALSE), 0);
}

// Mixed labels with repeats and reorderings of earlier ones: numbers, random
// digits, letters and blanks, and two widest labels of different characters
// but equal widths (digits share one width), the first of them at nFirst,
// after a narrower one of the same length.
std::vector<std::string> MixedLabels(std::mt19937& random, int nCount, int nFirst)
{
    static const char kCharacters[] = "0123456789 abcdefghijklmnopqrstuvwxyzWMIl.-/";
    std::vector<std::string> labels;
    for (int i = 0; i < nCount; ++i) {
        std::string label;
        const int nKind = (int)(random() % 4);
        // Thirty narrow letters come before the widest label and have the same length, so a search
        // that judged by length alone would settle on the wrong one.
        if (i == nFirst / 2) {
            label = std::string(30, 'l');
        } else if (i == nFirst || i == nCount - 1) {
            // Digits 2 and 1 are different characters of one width. The label at nFirst must win
            // over the last one, which can only tie with it.
            label = std::string(30, i == nFirst ? '2' : '1');
        } else if (nKind == 0 && !labels.empty()) {
            // A shuffled copy of an earlier label has the same characters in another order, which
            // tests any shortcut that treats such labels as alike.
            label = labels[random() % labels.size()];
            std::shuffle(label.begin(), label.end(), random);
        } else if (nKind == 1) {
            label = std::to_string(random() % 100000);
        } else {
            const int nLength = (int)(random() % 14);
            // The length runs from 0 to 13, so some labels are empty. The size less one keeps the
            // terminating zero of the character list out of the draw.
            for (int j = 0; j < nLength; ++j)
                label += kCharacters[random() % (sizeof kCharacters - 1)];
        }
        labels.push_back(label);
    }
    return labels;
}

// Both values start at 0, so a list in which nothing has any width reports index 0.
struct WidestFound {
    int nWidth = 0, nIndex = 0;
};

// Every label measured, the first of equal widths kept.
WidestFound MeasureEveryLabel(CDC& dc, CFont& font, NCLabelArray& labels, int nCount, int nBlanks)
{
    // The font is selected once for the whole scan, and every label is then measured in it.
    CDrawSelection selection(dc);
    selection.Select(font);
    WidestFound widest;
    for (int i = 0; i < nCount; ++i) {
        const int nMeasured = OvMeasureText(dc, labels.GetLabelText(i), nBlanks);
        // The strict comparison makes an equal width later in the list lose to the earlier one.
        if (nMeasured > widest.nWidth)
            widest = {nMeasured, i};
    }
    return widest;
}

TEST_F(MeasureTest, WidestLabelsAreThoseOfAScanThatMeasuresEveryLabel)
{
    RBaseEnt& chart = Chart();
    struct Output { int nWidth, nHeight; };
    const Output aOutputs[] = {{500, 500}, {777, 431}, {6400, 4800}};
    // The fixed seed gives the same labels on every run with a given library, so a failure can be
    // repeated.
    std::mt19937 random(20);
    for (const Output& output : aOutputs) {
        // The rebuild from SetUp, or from the output before, is still open and has to be dropped
        // before a new one begins. The last one is left to TearDown.
        chart.DiscardImage();
        int nAction = OVRI_TOTAL, nWidth = output.nWidth, nHeight = output.nHeight;
        chart.BeginImage(nAction, nWidth, nHeight);
        for (const char* lpszFace : {"Arial", "Times New Roman"}) {
            for (BOOL bHorizontal : {FALSE, TRUE}) {
                SCOPED_TRACE(::testing::Message() << output.nWidth << " x " << output.nHeight
                                                  << ' ' << lpszFace << " horizontal "
                                                  << bHorizontal);
                // The first widest label lands between 50 and 349 of 400, so it never coincides
                // with the last one, and the narrow label at half that index comes before it.
                const std::vector<std::string> labels =
                    MixedLabels(random, 400, 50 + (int)(random() % 300));
                std::string szText;
                for (const std::string& label : labels)
                    szText += label + '\t';
                chart.m_szActiveLabelFont = lpszFace;
                chart.m_nLabelWeight = 400;
                chart.m_bHorzBarLayout = bHorizontal;
                chart.m_nPointLabelHeight = chart.m_nLegendTextHeight = 150;
                chart.m_nPointLabelWidth = chart.m_nLegendTextWidth = 60;
                chart.m_szPointLabelSample = "";
                // The held labels (the text's empty ones are skipped), then
                // numbered ones.
                chart.m_aPointLabels.SetFromBuffer(szText.c_str(), (int)labels.size());
                chart.m_aSubsetLabels.SetFromBuffer(szText.c_str(), (int)labels.size());
                chart.m_aSubsetLabels.m_szNumberPrefix = "Subset ";
                // The counts go 150 beyond the labels held. Those extra indexes read as numbers,
                // with the prefix for subsets, so the scan covers both sorts.
                chart.m_nPoints = chart.m_nSubsets = chart.m_aPointLabels.GetSize() + 150;
                // Both cached indexes are cleared for each combination, or the chart would answer
                // with the index found for the labels before.
                chart.m_nWidestPointLabel = chart.m_nWidestSubsetLabel = -1;

                CFont pointFont, legendFont;
                // The fonts repeat the size, weight and face given to the chart. Only the point
                // font depends on the layout, in the same way as the chart's point labels.
                OvCreateChartFont(pointFont, 150, 60, bHorizontal ? 0 : 2700, 400, FALSE, FALSE,
                                  lpszFace);
                OvCreateChartFont(legendFont, 150, 60, 0, 400, FALSE, FALSE, lpszFace);
                // The scan adds one blank to point labels and three to subset labels, as the chart
                // does. Other counts would make the widths differ even for the right label.
                const WidestFound point = MeasureEveryLabel(*chart.m_pMeasureDC, pointFont,
                                                            chart.m_aPointLabels, chart.m_nPoints, 1);
                const WidestFound subset =
                    MeasureEveryLabel(*chart.m_pMeasureDC, legendFont, chart.m_aSubsetLabels,
                                      chart.m_nSubsets, 3);
                // The tie of the two digit labels is what decides.
                EXPECT_EQ(chart.m_aPointLabels.GetLabelText(point.nIndex), std::string(30, '2'));
                // The width and the index are both compared, because labels that tie have the same
                // width and only the index tells which was chosen.
                EXPECT_EQ(chart.GetWidestPointLabel(FALSE), point.nWidth);
                EXPECT_EQ(chart.m_nWidestPointLabel, point.nIndex);
                EXPECT_EQ(chart.GetWidestSubsetLabel(FALSE, FALSE), subset.nWidth);
                EXPECT_EQ(chart.m_nWidestSubsetLabel, subset.nIndex);
            }
        }
    }
}

TEST_F(ImageTest, WidestLabelsOutsideARebuildMeasureNothing)
{
    Chart().m_nWidestSubsetLabel = -1;
    // No measuring context exists outside a rebuild, so the width is 0.
    EXPECT_EQ(Chart().GetWidestSubsetLabel(FALSE, FALSE), 0);
    // The index stays at -1 and is not set to some label, so the next rebuild will still search.
    EXPECT_EQ(Chart().GetWidestSubsetLabel(FALSE, TRUE), -1);
    EXPECT_EQ(Chart().GetWidestPointLabel(FALSE), 0);
}

} // namespace

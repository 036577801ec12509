// Titles: the room they take from the plot rectangle and their records in the
// titles-and-axes layer (text, font, alignment and position).
#include "imagefixture.h"
#include "framework/chartfont.h"
#include <climits>
#include <iterator>

namespace {

// Records of one DrawTitles inside a total rebuild of a square output at the
// Large font size, after ComputeTitleSpace on a rectangle of the whole image.
class TitlesTest : public ImageTest {
protected:
    // Gives both titles known fonts and sizes before a test sets any text, so the literal numbers
    // in the tests hold. A test overrides only the value it is about, such as the title scale or a
    // face name.
    void SetUp() override
    {
        ImageTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked about here before the chart is used.
        if (HasFatalFailure())
            return;
        RBaseEnt& chart = Chart();
        // Size step 0 with both scales at 1 is what makes the literal sizes true: text 197 high
        // and 84 wide, and a main title half as large again. Changing any of the three invalidates
        // them.
        chart.m_nActiveFontSize = 0;
        chart.m_fFontScale = 1.0f;
        chart.m_fTitleScale = 1.0f;
        // The two titles differ in face, weight, italic and underline, so a title drawn with the
        // other one's font fails its checks.
        chart.m_szActiveMainTitleFont = "Times New Roman";
        chart.m_szActiveSubTitleFont = "Arial";
        chart.m_nMainTitleWeight = 800;
        chart.m_bActiveMainTitleBold = TRUE;
        chart.m_nSubTitleWeight = 400;
        chart.m_bActiveSubTitleBold = FALSE;
        chart.m_bActiveMainTitleItalic = TRUE;
        chart.m_bActiveMainTitleUnderline = FALSE;
        chart.m_bActiveSubTitleItalic = FALSE;
        chart.m_bActiveSubTitleUnderline = TRUE;
        chart.m_dwCurrentDeskForeColor = RGB(10, 20, 30);
    }

    // Runs one complete rebuild with the titles as the test has set them, so the texts must be
    // assigned before the call. The heights, widths and plot rectangle stay on the chart for the
    // test to check beside the returned records.
    MetafileReader DrawAndRead()
    {
        RBaseEnt& chart = Chart();
        int nAction = OVRI_TOTAL, nWidth = 500, nHeight = 500;
        chart.BeginImage(nAction, nWidth, nHeight);
        chart.ComputeTextSizes(nWidth, nHeight);
        // ComputeTitleSpace cuts its room out of this rectangle, so it is set just before that
        // call. It is 5000 units wide, which puts centred titles at x 2500.
        chart.m_rcGrid = RECT{0, 0, 5000, 5000};
        chart.ComputeTitleSpace();
        chart.DrawTitles();
        chart.EndImage(nAction);
        return Read(chart.m_hTitleLayer);
    }

    // A missing text is recorded as a non-fatal failure. The reference then goes to a static
    // record, because a local one would be gone when the function returns.
    static const MetaRecord& Text(const MetafileReader& reader, const std::string& text)
    {
        const MetaRecord* p = reader.FindText(text);
        if (!p) {
            ADD_FAILURE() << "no text \"" << text << '"';
            static const MetaRecord none;
            return none;
        }
        return *p;
    }
};

TEST_F(TitlesTest, MainTitleAndSubtitleAreCentredInTheirFonts)
{
    Chart().m_szMainTitle = "Sales";
    Chart().m_szSubTitle = "by region";
    const MetafileReader reader = DrawAndRead();
    EXPECT_EQ(Chart().m_nMainTitleHeight, 295);   // 1.5 x 197, truncated
    // The width grows with the height: 1.5 x 84 = 126.
    EXPECT_EQ(Chart().m_nMainTitleWidth, 126);
    EXPECT_EQ(Chart().m_nSubTitleHeight, 197);
    EXPECT_EQ(Chart().m_nSubTitleWidth, 84);
    // The room is both title heights plus a gap of a quarter of the subtitle's: 295 + 197 + 49 =
    // 541, the quarter being truncated.
    EXPECT_EQ(Chart().m_rcGrid.top, 295 + 197 + 197 / 4);
    EXPECT_EQ(Chart().m_rcGrid.bottom, 5000);
    EXPECT_EQ(reader.Texts(), (std::vector<std::string>{"Sales", "by region"}));

    const MetaRecord& main = Text(reader, "Sales");
    EXPECT_EQ(main.points[0], (MetaPoint{2500, 0}));
    EXPECT_EQ(main.state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    EXPECT_EQ(main.state.crText, RGB(10, 20, 30));
    EXPECT_EQ(main.state.nBkMode, TRANSPARENT);
    EXPECT_EQ(main.state.font.face, "Times New Roman");
    EXPECT_EQ(main.state.font.nHeight, 295);
    EXPECT_EQ(main.state.font.nWidth, 126);
    EXPECT_EQ(main.state.font.nWeight, 800);
    EXPECT_EQ(main.state.font.bItalic, 1);
    EXPECT_EQ(main.state.font.bUnderline, 0);
    EXPECT_EQ(main.state.font.bQuality, PROOF_QUALITY);
    EXPECT_EQ(main.state.font.bCharSet, ANSI_CHARSET);
    EXPECT_EQ(main.state.font.bOutPrecision, OUT_CHARACTER_PRECIS);
    EXPECT_EQ(main.state.font.bClipPrecision, CLIP_CHARACTER_PRECIS);
    EXPECT_EQ(main.state.font.bPitchAndFamily, 16);
    EXPECT_EQ(main.state.font.nEscapement, 0);

    const MetaRecord& sub = Text(reader, "by region");
    // The subtitle starts right under the main title, so the gap of 49 lies between the subtitle
    // and the plot.
    EXPECT_EQ(sub.points[0], (MetaPoint{2500, 295}));
    EXPECT_EQ(sub.state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    EXPECT_EQ(sub.state.font.face, "Arial");
    EXPECT_EQ(sub.state.font.nHeight, 197);
    EXPECT_EQ(sub.state.font.nWeight, 400);
    EXPECT_EQ(sub.state.font.bItalic, 0);
    EXPECT_EQ(sub.state.font.bUnderline, 1);
    EXPECT_EQ(sub.state.font.bQuality, PROOF_QUALITY);
}

// The fitted height depends on how wide the text comes out, so the test bounds it and derives the
// position from it. A title fitted to 195, for example, would start at (295 - 195) / 2 = 50.
TEST_F(TitlesTest, ATooWideMainTitleShrinksButKeepsItsRoom)
{
    Chart().m_szMainTitle = "An exceedingly long main title that cannot possibly fit across";
    Chart().m_szSubTitle = "A subtitle that is just as long and would not fit across either";
    const MetafileReader reader = DrawAndRead();
    const MetaRecord& main = Text(reader, Chart().m_szMainTitle.operator LPCSTR());
    EXPECT_LT(main.state.font.nHeight, 295);
    EXPECT_GT(main.state.font.nHeight, 0);
    // Centred in the full room of the main title.
    EXPECT_EQ(main.points[0].y, (295 - main.state.font.nHeight) / 2);
    // The room is taken from the unfitted heights, so the plot starts at 541 just as it does with
    // short titles.
    EXPECT_EQ(Chart().m_rcGrid.top, 295 + 197 + 197 / 4);
    // The subtitle is never larger than the fitted main title.
    const MetaRecord& sub = Text(reader, Chart().m_szSubTitle.operator LPCSTR());
    EXPECT_LE(sub.state.font.nHeight, main.state.font.nHeight);
}

TEST_F(TitlesTest, ASubtitleAloneIsDrawnAtTheTop)
{
    Chart().m_szMainTitle = "";
    Chart().m_szSubTitle = "Only";
    const MetafileReader reader = DrawAndRead();
    // With no main title its 295 is not reserved, and the plot starts at 197 + 49 = 246.
    EXPECT_EQ(Chart().m_rcGrid.top, 197 + 197 / 4);
    const MetaRecord& sub = Text(reader, "Only");
    EXPECT_EQ(sub.points[0], (MetaPoint{2500, 0}));
    EXPECT_EQ(sub.state.font.nHeight, 197);
}

TEST_F(TitlesTest, ExtraTitleLinesSplitAtTheirBarsAndStack)
{
    Chart().m_szMainTitle = "";
    Chart().m_szSubTitle = "";
    // A tab ends each line, and the last argument is the number of lines. A left part needs a bar
    // after it and a centre part a second bar; what follows the second bar is the right part,
    // drawn only if not empty. So "|lost" draws an empty left part and drops "lost", and "no bars"
    // draws nothing.
    Chart().m_aMultiSubTitles.SetFromBuffer("left|centre|right\tL2|C2|\t|lost\tno bars\tL5|\t", 5);
    Chart().m_aMultiBottomTitles.SetFromBuffer("B1||R1\tB2|\t", 2);
    const MetafileReader reader = DrawAndRead();
    // Each line takes a full text height even if nothing of it is drawn, and no quarter gap is
    // added: 5 x 197 = 985 at the top, 2 x 197 = 394 at the bottom.
    EXPECT_EQ(Chart().m_rcGrid.top, 5 * 197);
    EXPECT_EQ(Chart().m_rcGrid.bottom, 5000 - 2 * 197);

    struct Expected {
        const char* lpszText;
        MetaPoint at;
        UINT uAlign;
    };
    // An empty left or centre part is still drawn, as a zero-length text.
    const int m = 2 * 84;
    // Side parts stand two character widths in from the edges, at x 168 and 4832. Line four draws
    // nothing but keeps its place, so L5 is at 4 x 197 = 788. Bottom lines stack upwards: the
    // first at 4803, the second above it at 4606.
    const Expected aExpected[] = {
        {"left", {(short)m, 0}, TA_LEFT | TA_TOP},
        {"centre", {2500, 0}, TA_CENTER | TA_TOP},
        {"right", {(short)(5000 - m), 0}, TA_RIGHT | TA_TOP},
        {"L2", {(short)m, 197}, TA_LEFT | TA_TOP},
        {"C2", {2500, 197}, TA_CENTER | TA_TOP},
        {"", {(short)m, 2 * 197}, TA_LEFT | TA_TOP},
        {"L5", {(short)m, 4 * 197}, TA_LEFT | TA_TOP},
        {"B1", {(short)m, 5000 - 197}, TA_LEFT | TA_TOP},
        {"", {2500, 5000 - 197}, TA_CENTER | TA_TOP},
        {"R1", {(short)(5000 - m), 5000 - 197}, TA_RIGHT | TA_TOP},
        {"B2", {(short)m, 5000 - 2 * 197}, TA_LEFT | TA_TOP},
    };
    // Either kind of text record counts, and they stay in drawing order, because the loop below
    // compares them by index.
    std::vector<const MetaRecord*> texts;
    for (const MetaRecord& r : reader.Records())
        if (r.kind == MetaKind::TextOut || r.kind == MetaKind::ExtTextOut)
            texts.push_back(&r);
    // This has to be fatal, since the loop indexes the expected array by the number of texts
    // found.
    ASSERT_EQ(texts.size(), std::size(aExpected)) << ::testing::PrintToString(reader.Texts());
    for (size_t i = 0; i < texts.size(); ++i) {
        const Expected& e = aExpected[i];
        const MetaRecord& r = *texts[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.text, e.lpszText);
        EXPECT_EQ(r.points[0], e.at);
        EXPECT_EQ(r.state.uTextAlign, e.uAlign);
        // The extra lines, top and bottom alike, use the subtitle's face, size and underline.
        EXPECT_EQ(r.state.font.face, "Arial");
        EXPECT_EQ(r.state.font.nHeight, 197);
        EXPECT_EQ(r.state.font.nWidth, 84);
        EXPECT_EQ(r.state.font.bUnderline, 1);
    }
}

// A huge title scale: the title room stops at half the int range instead of
// wrapping the plot rectangle round, with room left for the renderer's margins.
TEST_F(TitlesTest, HugeTitleScaleSaturatesTheTitleRoom)
{
    // At this scale the main title would be about 1.5 x 197 x 1e7 = 2.96e9 high, beyond INT_MAX
    // (about 2.15e9), so its height has to stop there.
    Chart().m_fTitleScale = 1e7f;
    Chart().m_szSubTitle = "Sub";
    Chart().m_aMultiSubTitles.SetFromBuffer("a|b\t", 1);
    Chart().m_aMultiBottomTitles.SetFromBuffer("c|d\t", 1);
    DrawAndRead();
    EXPECT_EQ(Chart().m_nMainTitleHeight, INT_MAX);
    // Top and bottom end up crossed, but with each held to half the range their difference,
    // -2147483646, still fits an int.
    EXPECT_EQ(Chart().m_rcGrid.top, INT_MAX / 2);
    EXPECT_EQ(Chart().m_rcGrid.bottom, -(INT_MAX / 2));
}

TEST_F(TitlesTest, FaceNamesAreCutToWhatALogfontHolds)
{
    const char kLongFace[] = "Face name far longer than a LOGFONT holds, 48";
    CFont font;
    OvCreateChartFont(font, 100, 40, 0, 400, FALSE, FALSE, kLongFace, PROOF_QUALITY);
    LOGFONTA lf = {};
    ASSERT_NE(font.GetLogFont(&lf), 0);
    // A LOGFONT face has 32 characters including the terminating zero, so 31 remain and this name
    // ends at "than a LOG".
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(kLongFace).substr(0, 31));

    // A title in such a font is still drawn. (Wine records a face of the full
    // 31 characters as an empty one in a metafile, so the record's face is not checked.)
    Chart().m_szMainTitle = "Title";
    Chart().m_szSubTitle = "";
    Chart().m_szActiveMainTitleFont = kLongFace;
    const MetafileReader reader = DrawAndRead();
    EXPECT_EQ(Text(reader, "Title").state.font.nHeight, 295);
}

TEST_F(TitlesTest, TitlesGoToTheCompositeDuringAnExportAndNowhereOnPartialRebuilds)
{
    Chart().m_szMainTitle = "Exported";
    Chart().m_szSubTitle = "";
    int nAction = OVRI_EXPORT, nWidth = 500, nHeight = 500;
    Chart().BeginImage(nAction, nWidth, nHeight);
    Chart().ComputeTextSizes(nWidth, nHeight);
    // The plot rectangle is not reset here as in DrawAndRead, because only the recorded texts are
    // checked.
    Chart().ComputeTitleSpace();
    Chart().DrawTitles();
    Chart().EndImage(nAction);
    // The same DrawTitles call now records into the export image, so the text is looked for there
    // and not in the title layer.
    EXPECT_EQ(TextsOf(Chart().m_hExportImage), (std::vector<std::string>{"Exported"}));

    nAction = OVRI_SUBSETS;
    Chart().BeginImage(nAction, nWidth, nHeight);
    Chart().DrawTitles();   // no titles layer is being recorded: nothing to draw into
    Chart().EndImage(nAction);
    EXPECT_TRUE(TextsOf(Chart().m_hImage).empty());
}

} // namespace

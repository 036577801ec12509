// The data table: cells and row labels on a small data set for each
// what-to-table choice, bold rows, null cells, the label step, percentages,
// cut texts, the row-label hot spots (also after a subset rebuild) and the
// renderer's table modes.
#include "plotfixture.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include "framework/textmeasure.h"

namespace {

// Columns 700 apart from the table's left edge 1000; rows 70 high from 4200
// (the first text at 4200 + trunc(70 / 3.5)); row labels right-aligned at
// 1000 - 35 / 2.
const int kRowTop = 4220;
// The division is in integers: 35 / 2 gives 17, so the labels end at 983.
const int kLabelX = 983;

// One drawn text reduced to what the table tests compare. The weight tells the kinds of text
// apart: 300 for a plain cell, 400 for a plain row label, 800 for either in a bold row.
struct Cell {
    std::string text;
    MetaPoint at;
    short nWeight;
};
bool operator==(const Cell& a, const Cell& b) { return a.text == b.text && a.at == b.at && a.nWeight == b.nWeight; }
// Lets a failed EXPECT_EQ print the cells as text, position and weight.
std::ostream& operator<<(std::ostream& os, const Cell& c) { return os << c.text << "@" << c.at << "/" << c.nWeight; }

// Keeps the texts in the order they were recorded. The tests compare whole vectors, so a row's
// label has to be drawn before its cells and the rows from top to bottom, and an additional text
// fails the comparison too.
std::vector<Cell> CellsOf(const MetafileReader& r)
{
    std::vector<Cell> v;
    for (const MetaRecord& rec : r.Records())
        if (rec.kind == MetaKind::TextOut || rec.kind == MetaKind::ExtTextOut)
            v.push_back({rec.text, rec.points[0], rec.state.font.nWeight});
    return v;
}

// The subset lists are members because the graph is handed their addresses in Table(): they have
// to outlive each draw, and a test may refill them afterwards without setting the pointers again.
class DataTableTest : public PlotFixture {
protected:
    // 3 subsets x 2 points, v(s, p) = 10 s + p + 1, labels "S0".."S2".
    BaseGrph& Table(int nSubsets = 3, int nPoints = 2)
    {
        BaseGrph& g = NewGraph(nSubsets, nPoints);
        SetGeometry(g);
        g.m_aSubsetLabels.RemoveAll();
        for (int s = 0; s < nSubsets; ++s)
            g.m_aSubsetLabels.Add(("S" + std::to_string(s)).c_str());
        // Left edge and top are the origin of the expected positions in Row(): the column of point
        // p is centred at 1000 + 700 * (p + 1), so 1700 and 2400 for two points.
        g.m_rcTable = CRect(1000, 4200, 4000, 4800);
        // With this tick and a label count of 0 each point gets a cell; the label-step test
        // changes both values.
        g.m_dXMajorTick = 100.0;
        g.m_dXScale = 700.0;
        g.m_nPointLabelCount = 0;
        // Sets the row pitch and the first text's offset of 20; the width below sets the 17 units
        // between a row label and the table's left edge.
        g.m_nTableTextHeight = 70;
        g.m_nTableTextWidth = 35;
        g.m_szNumberFormat = "%.1f";
        // Differs from the 300 of the plain cells, so a label drawn in the cell font, or the
        // reverse, shows up as a mismatch.
        g.m_nLabelWeight = 400;
        g.m_bSubsetScrolling = FALSE;
        g.m_nActiveScrollingSubsets = 0;
        g.m_bPercentScale = FALSE;
        g.m_bHistogram = FALSE;
        g.m_bSubsetHotSpots = TRUE;
        g.m_aSubsetHotSpots.RemoveAll();
        g.m_aConstantComparisonSubsets.RemoveAll();
        SetList(m_tabled, {0, 1, 2});
        SetList(m_graphed, {0, 1, 2});
        g.m_paTableSubsets = &m_tabled;
        g.m_paSubsetsToGraph = &m_graphed;
        g.m_nActiveSubsetsToTable = 0;
        return g;
    }
    // With nRecordHotSpots at 1 the draw also adds the row-label hot spots to m_aSubsetHotSpots;
    // with 0 it adds none.
    static MetafileReader DrawTable(BaseGrph& g, int nRecordHotSpots = 1)
    {
        return Record(g, [&] { g.DrawTable(nRecordHotSpots); });
    }
    NCUIntArray m_tabled, m_graphed;
};

// A row: its label, then its cells.
std::vector<Cell> Row(int k, int s, std::vector<std::string> cells, bool bBold = false)
{
    // Rows count from 1 here: row 1 is at 4220, row 3 at 4220 + 140 = 4360.
    const int y = kRowTop + 70 * (k - 1);
    std::vector<Cell> v = {{"S" + std::to_string(s), MP(kLabelX, y), static_cast<short>(bBold ? 800 : 400)}};
    // An empty string stands for a point without a cell; the cells after it keep their own
    // columns, because x comes from the index c and not from the number of cells added.
    for (size_t c = 0; c < cells.size(); ++c)
        if (!cells[c].empty())
            v.push_back({cells[c], MP(1000 + 700 * static_cast<int>(c + 1), y), static_cast<short>(bBold ? 800 : 300)});
    return v;
}

std::vector<Cell> Rows(std::initializer_list<std::vector<Cell>> rows)
{
    std::vector<Cell> v;
    for (const auto& r : rows)
        v.insert(v.end(), r.begin(), r.end());
    return v;
}

TEST_F(DataTableTest, CellsAndRowLabelsForEachWhatToTableChoice)
{
    struct Case {
        const char* szName;
        int nWhat;
        std::initializer_list<UINT> tabled, graphed;
        BOOL bScrolling;
        int nPage;
        std::vector<Cell> cells;
    };
    // Rows follow the order of the tabled list, not the subset numbers: in the last case {1, 0, 2}
    // puts subset 1 first. In the second case only subset 1 is graphed, which makes row 2 alone
    // bold.
    const Case cases[] = {
        {"graphed subsets", 0, {0, 2}, {0, 2}, FALSE, 0,
         Rows({Row(1, 0, {"1.0", "2.0"}), Row(2, 2, {"21.0", "22.0"})})},
        {"all subsets, one graphed: it is bold", 1, {0, 1, 2}, {1}, FALSE, 0,
         Rows({Row(1, 0, {"1.0", "2.0"}), Row(2, 1, {"11.0", "12.0"}, true), Row(3, 2, {"21.0", "22.0"})})},
        {"all subsets, all graphed: none bold", 1, {0, 1, 2}, {0, 1, 2}, FALSE, 0,
         Rows({Row(1, 0, {"1.0", "2.0"}), Row(2, 1, {"11.0", "12.0"}), Row(3, 2, {"21.0", "22.0"})})},
        {"graphed, paged by one: the always-shown after the page are bold", 0, {1, 0, 2}, {1, 0, 2}, TRUE, 1,
         Rows({Row(1, 1, {"11.0", "12.0"}), Row(2, 0, {"1.0", "2.0"}, true), Row(3, 2, {"21.0", "22.0"}, true)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        BaseGrph& g = Table();
        // Comes after Table(), which fills both lists with {0, 1, 2}.
        SetList(m_tabled, c.tabled);
        SetList(m_graphed, c.graphed);
        g.m_nActiveSubsetsToTable = c.nWhat;
        g.m_bSubsetScrolling = c.bScrolling;
        g.m_nActiveScrollingSubsets = c.nPage;
        const MetafileReader r = DrawTable(g);
        EXPECT_EQ(CellsOf(r), c.cells);
        // Stops the test here on a wrong row count, so the loop below doesn't read past the end of
        // the row list.
        ASSERT_EQ(g.m_aTableRowSubsets.GetSize(), static_cast<int>(c.tabled.size()));
        int k = 0;
        // Row k, hot spot k and the k-th tabled subset have to belong together. The spots touch
        // without a gap: for k = 1 the spot runs from 4290 to 4360, where the next begins. The
        // left edge depends on the measured label, so it is only checked to lie left of the right
        // edge.
        for (UINT s : c.tabled) {
            EXPECT_EQ(g.m_aTableRowSubsets.GetAt(k), s);
            const HOTSPOT& spot = g.m_aSubsetHotSpots.GetAt(k);
            EXPECT_EQ(spot.nType, OVSPOT_SUBSET);
            EXPECT_EQ(spot.nIndex1, static_cast<int>(s));
            EXPECT_EQ(spot.rect.right, kLabelX);
            EXPECT_EQ(spot.rect.top, kRowTop + 70 * k);
            EXPECT_EQ(spot.rect.bottom, kRowTop + 70 * k + 70);
            EXPECT_LT(spot.rect.left, kLabelX);
            ++k;
        }
        for (const MetaRecord& rec : r.Records()) {
            if (rec.kind != MetaKind::TextOut && rec.kind != MetaKind::ExtTextOut)
                continue;
            // The row labels start with S and the cells with a digit, so the first character is
            // enough to tell them apart.
            const bool bLabel = rec.text[0] == 'S';
            // TA_CENTER (6) contains the bit of TA_RIGHT (2). Masking with both and comparing the
            // exact value is what separates centred from right-aligned text.
            EXPECT_EQ(rec.state.uTextAlign & (TA_CENTER | TA_RIGHT), bLabel ? (UINT)TA_RIGHT : (UINT)TA_CENTER);
            EXPECT_EQ(rec.state.crText, bLabel ? g.m_dwCurrentDeskForeColor : g.m_dwCurrentTableForeColor);
        }
    }
}

TEST_F(DataTableTest, NullValuesAndTheLabelStep)
{
    struct Case {
        const char* szName;
        std::function<void(BaseGrph&)> setup;
        std::vector<std::string> row0;   // texts of the first row, label included
    };
    // Row 0 holds 1.0 and 2.0. Making 2.0 the null value removes the second cell; doubling the
    // tick with a label count of 1 leaves one cell for the pair, that of its second point.
    const Case cases[] = {
        {"a null value leaves its cell empty",
         [](BaseGrph& g) { g.m_dNullDataValue = 2.0; }, {"S0", "1.0"}},
        {"the label step: the last point of each pair",
         [](BaseGrph& g) { g.m_dXMajorTick = 200.0; g.m_nPointLabelCount = 1; }, {"S0", "2.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        BaseGrph& g = Table();
        c.setup(g);
        std::vector<std::string> row0;
        // The y of the first row picks out its label and cells and ignores the other rows.
        for (const Cell& cell : CellsOf(DrawTable(g)))
            if (cell.at.y == kRowTop)
                row0.push_back(cell.text);
        EXPECT_EQ(row0, c.row0);
    }
}

TEST_F(DataTableTest, PercentagesButForFirstAxisComparisons)
{
    BaseGrph& g = Table();
    g.m_bPercentScale = TRUE;
    SetList(g.m_aComparisonSubsets[0], {1});
    // One total per point: 1 / 8 is 12.5% and 2 / 14 rounds to 14.3%, while subset 2 gives 21 / 8
    // = 262.5% and 22 / 14 = 157.1%. Subset 1, a comparison on the first axis, keeps its plain
    // values.
    double aTotals[2] = {8.0, 14.0};
    double* pOwned = g.m_pdPointTotals;
    const int nOwned = g.m_nPointTotals;
    g.m_pdPointTotals = aTotals;
    g.m_nPointTotals = 2;
    const std::vector<Cell> cells = CellsOf(DrawTable(g));
    // The graph's own pointer and count go back before the test ends; otherwise the graph would be
    // left holding the address of a local array.
    g.m_pdPointTotals = pOwned;
    g.m_nPointTotals = nOwned;
    EXPECT_EQ(cells, Rows({Row(1, 0, {"12.5%", "14.3%"}), Row(2, 1, {"11.0", "12.0"}),
                           Row(3, 2, {"262.5%", "157.1%"})}));
}

TEST_F(DataTableTest, AValueOfThreeHundredCharactersIsCutToItsFirstFifteen)
{
    BaseGrph& g = Table();
    g.m_szNumberFormat = "%.3f";
    // Makes the table read m_aYDataD, which therefore needs a value for each of the 3 x 2 points.
    g.m_bDoubleYData = TRUE;
    g.m_aYDataD.SetSize(6);
    for (int i = 0; i < 6; ++i)
        g.m_aYDataD.SetAt(i, 1.0);
    // Index 1 is subset 0, point 1, so the long text is the third one drawn, after the label and
    // the first cell. It has 298 digits before the decimal point and 302 characters in all.
    g.m_aYDataD.SetAt(1, 1.25e297);
    std::vector<char> full(400);
    std::snprintf(full.data(), full.size(), "%.3f", 1.25e297);
    ASSERT_GE(std::strlen(full.data()), 300u);
    const std::vector<Cell> cells = CellsOf(DrawTable(g));
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[1].text, "1.000");
    EXPECT_EQ(cells[2].text, std::string(full.data(), 15));
}

TEST_F(DataTableTest, ConstantComparisonsGetNoRowAndRowsStayContiguous)
{
    BaseGrph& g = Table();
    SetList(g.m_aConstantComparisonSubsets, {1});
    // Subset 1 is still in the tabled list but is skipped, and subset 2 moves up into row 2 at
    // 4290 without leaving a gap.
    EXPECT_EQ(CellsOf(DrawTable(g)), Rows({Row(1, 0, {"1.0", "2.0"}), Row(2, 2, {"21.0", "22.0"})}));
    ASSERT_EQ(g.m_aTableRowSubsets.GetSize(), 2);
    EXPECT_EQ(g.m_aTableRowSubsets.GetAt(1), 2u);

    // Removes the spots recorded by the draw above, so that any found afterwards would come from
    // the draw with 0.
    g.m_aSubsetHotSpots.RemoveAll();
    DrawTable(g, 0);
    EXPECT_EQ(g.m_aSubsetHotSpots.GetSize(), 0) << "partial rebuilds record no row labels";
    EXPECT_EQ(g.m_aTableRowSubsets.GetSize(), 2);

    g.m_nTableTextHeight = 0;
    EXPECT_TRUE(CellsOf(DrawTable(g)).empty()) << "a table font that did not fit draws nothing";
}

TEST_F(DataTableTest, TheRendererDrawsTheTableAndKeepsRowHotSpotsAfterASubsetRebuild)
{
    for (int nDisplay : {1, 2}) {
        SCOPED_TRACE(nDisplay == 1 ? "table only" : "graph with table");
        BaseGrph& g = NewGraph(2, 3);
        // These settings go in through the API before Reinitialize(), and the active value checked
        // below shows that they arrived.
        OVnset(m_hLast, OVP_nGRAPHORTABLE, nDisplay);
        OVnset(m_hLast, OVP_nSUBSETHOTSPOTS, 1);
        g.m_aSubsetLabels.RemoveAll();
        g.m_aSubsetLabels.Add("North");
        g.m_aSubsetLabels.Add("South");
        ASSERT_TRUE(g.Reinitialize());
        ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
        ASSERT_EQ(g.m_nActiveGraphOrTable, nDisplay);
        ASSERT_NE(g.m_nTableTextHeight, 0);
        MetafileReader plot;
        ASSERT_TRUE(plot.LoadHandle(g.m_hPlotLayer));
        const auto texts = plot.Texts();
        for (const char* sz : {"North", "South"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), sz), texts.end()) << sz;
        // The first and last values of the 2 x 3 data: 10 * 0 + 0 + 1 and 10 * 1 + 2 + 1. They are
        // formatted with the graph's own number format, as Table() has not set one here.
        for (double v : {1.0, 13.0}) {
            char sz[32];
            std::snprintf(sz, sizeof sz, g.m_szNumberFormat, v);
            EXPECT_NE(std::find(texts.begin(), texts.end(), sz), texts.end()) << sz;
        }

        // Counts only spots that start at or below the table's top, which leaves out subset hot
        // spots higher up in the image. It reads the list afresh on each call.
        auto rowSpots = [&] {
            int n = 0;
            for (int i = 0; i < g.m_aSubsetHotSpots.GetSize(); ++i)
                n += g.m_aSubsetHotSpots.GetAt(i).rect.top >= g.m_rcTable.top;
            return n;
        };
        EXPECT_EQ(rowSpots(), 2);
        ASSERT_TRUE(g.ResetImage(OVRI_SUBSETS, 400, 400));
        EXPECT_EQ(rowSpots(), 2) << "a click on a row label still finds its subset";
        ASSERT_TRUE(g.ResetImage(OVRI_POINTS, 400, 400));
        EXPECT_EQ(rowSpots(), 2) << "and a point rebuild adds none";
    }
}

TEST_F(DataTableTest, TheCornerCaptionShrinksIntoTheRoomLeftOfTheGrid)
{
    BaseGrph& g = Table();
    g.m_nPointLabelHeight = 80;
    g.m_nPointLabelWidth = 40;
    g.m_nTextHeight = 100;
    g.m_fUnitsPerPixelY = 12.6f;
    g.m_szYAxisLabel[0] = "Count";
    struct Case {
        const char* szName;
        BOOL bHistogram;
        const char* szXTitle;
        std::string text;
    };
    const Case cases[] = {
        {"the X title", FALSE, "Months", "Months"},
        {"the first Y title in histogram mode", TRUE, "Months", "Count"},
        {"a long title shrinks", FALSE, "A far too long title for the room beside the rows",
         "A far too long title for the room beside the rows"},
    };
    // One graph serves all cases, so both the mode and the title are set again each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        g.m_bHistogram = c.bHistogram;
        g.m_szXAxisLabel = c.szXTitle;
        int nAction = OVRI_TOTAL, nWidth = 500, nHeight = 500;
        g.BeginImage(nAction, nWidth, nHeight);
        g.DrawTableCornerCaption();
        g.EndImage(nAction);
        MetafileReader r;
        ASSERT_TRUE(r.LoadHandle(g.m_hTitleLayer));
        const std::vector<Cell> cells = CellsOf(r);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].text, c.text);
        const MetaRecord* p = r.FindText(c.text);
        ASSERT_NE(p, nullptr);
        // The expected position uses the height really drawn, so it holds for a shrunken caption
        // too. At H = 80 the y is 4200 - 80 - 12 - 10 = 4098, where 12 is the whole part of the
        // 12.6 units per pixel.
        const int H = p->state.font.nHeight;
        EXPECT_EQ(p->points[0], MP(1000, 4200 - H - 12 - (100 - H) / 2));
        EXPECT_EQ(p->state.uTextAlign & TA_RIGHT, (UINT)TA_RIGHT);
        if (c.text.size() < 10) {
            EXPECT_EQ(H, 80) << "a short title keeps the point-label size";
        } else {
            EXPECT_LT(H, 80);
            // Measures the title again in the font it was drawn with: it has to fit between the
            // left margin of one percent of the image width and the grid at 1000.
            const TEXTMEASURE m = {H, p->state.font.nWidth, g.m_bActiveLabelBold, g.m_bActiveLabelItalic,
                                   g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, c.szXTitle, 2};
            EXPECT_LE(g.GetTextWidth(m), 1000 - static_cast<int>(g.m_nImageWidth * 0.01f));
        }
    }
}

} // namespace

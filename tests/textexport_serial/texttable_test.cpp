// The text table of a text export: cells read back as appended, none across
// a 64 KB boundary, and a cell that could never fit refused.
#include <gtest/gtest.h>
#include <string>
#include "framework/rbaseent.h"
#include "classlib/exceptions.h"

namespace {

class TextTable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_chart.StartTextTable()); }
    void TearDown() override
    {
        m_chart.FreeTextTable();
        EXPECT_EQ(m_chart.m_hTextBlock, (HGLOBAL)NULL);
        EXPECT_EQ(m_chart.m_pCellIndex, (LPDWORD)NULL);
    }
    std::string Cell(int n)
    {
        int nLength = -1;
        LPCSTR p = m_chart.GetTextCell(n, &nLength);
        return p ? std::string(p, nLength) : "<none>";
    }
    RBaseEnt m_chart;
};

TEST_F(TextTable, CellsReadBackAsAppendedAndNoneCrossesASegment)
{
    // Cells of growing length, enough for several segments and index growths.
    std::string all;
    const int nCells = 6000;
    for (int i = 0; i < nCells; ++i) {
        const std::string text = std::to_string(i) + std::string(i % 97, 'x');
        ASSERT_EQ(m_chart.AppendTextCell(text.c_str()), 1);
        all += text;
        all += '|';
    }
    EXPECT_EQ(m_chart.m_nCellCount, nCells);
    EXPECT_EQ(m_chart.m_nTextTotal, (int)all.size());
    EXPECT_GT(m_chart.m_nTextSegment, 3);
    std::string back;
    for (int i = 0; i < nCells; ++i) {
        const DWORD dwStart = m_chart.m_pCellIndex[i];
        const DWORD dwEnd = dwStart + (DWORD)Cell(i).size();   // the zero byte
        ASSERT_EQ(dwStart / 65536, dwEnd / 65536) << "cell " << i;
        back += Cell(i) + '|';
    }
    EXPECT_EQ(back, all);
    EXPECT_EQ(Cell(nCells), "<none>");
    EXPECT_EQ(Cell(-1), "<none>");
}

TEST_F(TextTable, ACellNearASegmentEndStartsPastItsMargin)
{
    const std::string big(40000, 'a');
    ASSERT_EQ(m_chart.AppendTextCell(big.c_str()), 1);
    // Would end 1000 bytes before the boundary: moves to 65536 + 1024.
    const std::string nearEnd(65536 - 1000 - 40001 - 1, 'b');
    ASSERT_EQ(m_chart.AppendTextCell(nearEnd.c_str()), 1);
    EXPECT_EQ(m_chart.m_pCellIndex[1], 65536u + 1024u);
    EXPECT_EQ(Cell(1), nearEnd);
    EXPECT_GE(m_chart.m_nTextBlockSize, 65536 + 1024 + (int)nearEnd.size() + 1);

    // The largest cell a segment holds fits; one byte more never would.
    const std::string largest(65536 - 2048 - 2, 'c');
    ASSERT_EQ(m_chart.AppendTextCell(largest.c_str()), 1);
    EXPECT_EQ(m_chart.m_pCellIndex[2], 2u * 65536u + 1024u);
    const std::string tooBig(65536 - 2048 - 1, 'd');
    EXPECT_THROW(m_chart.AppendTextCell(tooBig.c_str()), CMemoryException);
    EXPECT_EQ(m_chart.m_nCellCount, 3) << "the refused cell is not counted";
    ASSERT_EQ(m_chart.AppendTextCell("after"), 1);
    EXPECT_EQ(Cell(3), "after");
    EXPECT_EQ(Cell(2), largest);
}

} // namespace

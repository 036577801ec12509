// The memory file: growth, positioning, emptying and refused seeks.
#include "classlib/file.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs a memory file through writes, seeks and reads, comparing what comes back with the source
// bytes. Reads and writes share one position, so a test seeks back before it reads what it wrote.
// The length follows the furthest byte written, not the furthest seek. Refused seeks and writes
// arrive as exceptions and must leave the position or length as it was.
TEST(MemFile, WritesGrowAndReadBackFromAnyPosition)
{
    CMemFile file(16);
    std::vector<BYTE> data(100);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (BYTE)i;
    file.Write(data.data(), 30);
    file.Write(data.data() + 30, 70);
    EXPECT_EQ(file.GetLength(), 100u);
    EXPECT_EQ(file.GetPosition(), 100u);

    // An offset from the end counts back from the length: 100 - 10 = 90, leaving ten bytes for the
    // twenty-byte read below.
    EXPECT_EQ(file.Seek(-10, CFile::end), 90u);
    BYTE tail[20] = {};
    EXPECT_EQ(file.Read(tail, sizeof(tail)), 10u);   // short at the end
    EXPECT_EQ(tail[0], 90);
    EXPECT_EQ(tail[9], 99);
    EXPECT_EQ(file.Read(tail, 1), 0u);

    file.SeekToBegin();
    std::vector<BYTE> back(100);
    EXPECT_EQ(file.Read(back.data(), 100), 100u);
    EXPECT_EQ(back, data);
}

TEST(MemFile, OverwriteInsideKeepsLengthAndSeekPastEndLeavesZeros)
{
    CMemFile file;
    const BYTE abc[] = {'a', 'b', 'c'};
    file.Write(abc, 3);
    file.Seek(1, CFile::begin);
    file.Write(abc, 1);
    EXPECT_EQ(file.GetLength(), 3u);
    file.Seek(5, CFile::begin);
    file.Write(abc, 1);
    // The write at 5 stretches the length from 3 to 6, and bytes 3 and 4, never written, must read
    // as zero.
    EXPECT_EQ(file.GetLength(), 6u);
    file.SeekToBegin();
    BYTE back[6];
    ASSERT_EQ(file.Read(back, 6), 6u);
    const BYTE expected[] = {'a', 'a', 'c', 0, 0, 'a'};
    EXPECT_EQ(0, memcmp(back, expected, 6));
}

TEST(MemFile, SetLengthZeroEmptiesAndCloseFrees)
{
    LONG before = OvLiveBlocks();
    {
        CMemFile file;
        BYTE b[2000] = {};
        file.Write(b, sizeof(b));
        file.SetLength(0);
        EXPECT_EQ(file.GetLength(), 0u);
        EXPECT_EQ(file.GetPosition(), 0u);
        file.Write(b, 1);
        file.Close();
        EXPECT_EQ(file.GetLength(), 0u);
    }
    EXPECT_EQ(OvLiveBlocks(), before);
}

TEST(MemFile, SeekBeforeStartRaisesFileException)
{
    CMemFile file;
    try {
        file.Seek(-1, CFile::begin);
        ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }
    EXPECT_EQ(file.GetPosition(), 0u);
}

TEST(MemFile, WriteThatCannotFitRaisesMemoryException)
{
    CMemFile file;
    BYTE b = 1;
    file.Seek(0x7FFFFFFF, CFile::begin);
    // Two steps are needed because one signed offset reaches only 0x7FFFFFFF; together they give
    // 0xFFFFFFFE.
    file.Seek(0x7FFFFFFF, CFile::current);   // near 4 GB
    EXPECT_THROW(file.Write(&b, 1), CMemoryException);
    // Seeking alone never lengthened the file, and the refused write must not either.
    EXPECT_EQ(file.GetLength(), 0u);
}

}  // namespace

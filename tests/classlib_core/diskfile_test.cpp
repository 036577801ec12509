// CFile over a real file: open failures, writing, reading and closing.
#include "classlib/file.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string TempName(const char* leaf)
{
    char dir[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, dir);
    // The temp path ends in a backslash, so the leaf can be appended directly.
    return std::string(dir) + leaf;
}

TEST(DiskFile, OpenFailureReportsItsCause)
{
    CFile file;
    CFileException error;
    // A missing directory and a missing file must give different causes, though both fail to open.
    EXPECT_FALSE(file.Open(TempName("ov_no_such_dir\\x.bin").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_FALSE(file.Open(TempName("ov_missing_file.bin").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(nullptr, CFile::modeRead, &error));
}

TEST(DiskFile, WriteReadAndArchiveThroughAFile)
{
    std::string name = TempName("ov_core_diskfile.bin");
    {
        CFile file;
        ASSERT_TRUE(file.Open(name.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ar << (DWORD)0x11223344 << (BYTE)7;
        // The archive must be closed before the length is checked, since its five bytes, four and
        // one, may still be buffered.
        ar.Close();
        EXPECT_EQ(file.GetLength(), 5u);
        file.Close();
    }
    {
        // The second scope closes the file before it is deleted.
        CFile file;
        ASSERT_TRUE(file.Open(name.c_str(), CFile::modeRead | CFile::shareDenyWrite));
        CArchive ar(&file, CArchive::load);
        DWORD dw = 0;
        BYTE b = 0;
        ar >> dw >> b;
        EXPECT_EQ(dw, 0x11223344u);
        EXPECT_EQ(b, 7);
        // Both items together used up all five bytes, so one more read must raise.
        EXPECT_THROW(ar >> b, CArchiveException);
    }
    ::DeleteFileA(name.c_str());
}

}  // namespace

// The guarded region of the setters that allocate: a class-library exception
// (in practice a failed allocation) becomes the result 0 with diagnostic 50013,
// and what the setter applied before it stays applied.
#include <gtest/gtest.h>
#include <string>
#include "interface/globals.h"
#include "interface/properties_frame.h"
#include "support/handedpane.h"

namespace {

class GuardedSetter : public ::testing::Test {
protected:
    std::string MemoryText() const
    {
        char sz[256] = {0};
        LoadStringA(GetModuleHandleA(NULL), OVDBG_MEMORYEXCEPTION, sz, sizeof sz);
        return sz;
    }

    HandedPane m_pane{DebugPane::InDebugWindow};
};

TEST_F(GuardedSetter, PassesTheSettersResultThrough)
{
    EXPECT_EQ(RunGuardedSetter([] { return 1L; }), 1);
    EXPECT_EQ(m_pane.Text(), "");
}

TEST_F(GuardedSetter, TurnsAFailedAllocationIntoZeroAndItsDiagnostic)
{
    int nApplied = 0;
    auto throwsMemory = [&] { nApplied = 1; AfxThrowMemoryException(); return 1L; };
    auto throwsArchive = [&] { nApplied = 2; AfxThrowArchiveException(CArchiveException::endOfFile); return 1L; };
    auto throwsBadAlloc = [&] { nApplied = 3; throw std::bad_alloc(); return 1L; };
    EXPECT_EQ(RunGuardedSetter(throwsMemory), 0);
    EXPECT_EQ(nApplied, 1);
    EXPECT_EQ(RunGuardedSetter(throwsArchive), 0);
    EXPECT_EQ(nApplied, 2);
    EXPECT_EQ(RunGuardedSetter(throwsBadAlloc), 0);
    EXPECT_EQ(nApplied, 3);
    EXPECT_EQ(m_pane.Text(), MemoryText() + MemoryText() + MemoryText());
}

} // namespace

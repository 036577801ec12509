// The host's idle processing: OVprocessdllidle runs the class library's idle
// counts until they report nothing left, which frees the temporary wrappers
// made for handles the library does not own.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "classlib/gdi.h"
#include "support/heapbytes.h"
#include "ovgraphs.h"

namespace {

TEST(IdleProcessing, FreesTheTemporaryWrappers)
{
    const int kPens = 500;
    std::vector<HPEN> pens;
    for (int i = 0; i < kPens; ++i)
        pens.push_back(CreatePen(PS_SOLID, 1, RGB(i % 256, 0, 0)));
    OVprocessdllidle();
    const long long nBefore = BusyHeapBytes();
    for (HPEN hPen : pens) {
        CPen* pTemporary = CPen::FromHandle(hPen);
        ASSERT_NE(pTemporary, nullptr);
        ASSERT_EQ(CPen::FromHandle(hPen), pTemporary) << "kept until idle";
    }
    const long long nHeld = BusyHeapBytes();
    EXPECT_GT(nHeld - nBefore, kPens * 16LL);
    OVprocessdllidle();
    EXPECT_LT(BusyHeapBytes() - nBefore, (nHeld - nBefore) / 4) << "the temporaries are freed";
    for (HPEN hPen : pens)
        EXPECT_NE(GetObjectType(hPen), 0u) << "the handles stay theirs";
    for (HPEN hPen : pens)
        DeleteObject(hPen);
}

} // namespace

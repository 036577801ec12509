// Checked size arithmetic, allocation failures and array growth limits.
#include "classlib/collections.h"
#include "classlib/string.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstdint>

namespace {

// Checks that impossible sizes end in CMemoryException, whether the arithmetic overflows, the
// allocator refuses or a container is asked to grow too far. OvLiveBlocks is the shared yardstick:
// a test notes it first and expects the same count after its failures and frees. The growth tests
// read the array's allocated room through a derived probe, and the last test arms a hook that
// makes a chosen allocation fail.
TEST(CheckedSizes, OverflowRaisesMemoryException)
{
    struct MulCase {
        size_t a, b;
        bool overflows;
    };
    // The pairs sit on both sides of the limit. With a 32-bit size_t, 65536 x 65535 is 0xFFFF0000
    // and fits, while 65536 x 65536 is 2^32 and would wrap to 0. The zero row guards against a
    // check that divides by the first factor.
    const MulCase cases[] = {
        {0, SIZE_MAX, false},
        {SIZE_MAX, 1, false},
        {65536, 65535, false},
        {65536, 65536, true},
        {SIZE_MAX / 2 + 1, 2, true},
    };
    for (const MulCase& c : cases) {
        if (c.overflows)
            EXPECT_THROW(OvCheckedMul(c.a, c.b), CMemoryException) << c.a << " x " << c.b;
        else
            EXPECT_EQ(OvCheckedMul(c.a, c.b), c.a * c.b);
    }
    EXPECT_THROW(OvCheckedAdd(SIZE_MAX, 1), CMemoryException);
    EXPECT_EQ(OvCheckedAdd(SIZE_MAX - 1, 1), SIZE_MAX);
    // The product would fit here; it is the element count, one above INT_MAX, that is refused,
    // since arrays count in int.
    EXPECT_THROW(OvCheckedArrayBytes((size_t)INT_MAX + 1, 1), CMemoryException);
}

TEST(CheckedSizes, AllocationFailuresBecomeMemoryException)
{
    EXPECT_THROW(OvAlloc(SIZE_MAX), CMemoryException);
    EXPECT_THROW(OvAllocGuard([] { throw std::bad_alloc(); }), CMemoryException);
    // reserve reports an impossible size with std::length_error, not std::bad_alloc, so the guard
    // has to translate both.
    EXPECT_THROW(OvAllocGuard([] { return std::string().reserve(SIZE_MAX); }), CMemoryException);
}

// Exposes the allocation for the growth rules.
struct ProbeArray : public CDWordArray {
    int MaxSize() const { return m_nMaxSize; }
    int GrowBy() const { return m_nGrowBy; }
};

TEST(ArrayGrowth, GeometricGrowthZeroFillAndKeptAllocation)
{
    ProbeArray a;
    a.SetSize(3);
    // Growing from empty allocates exactly what was asked, with no spare room.
    EXPECT_EQ(a.MaxSize(), 3);
    a.SetAt(2, 7);
    a.SetSize(1);           // shrinking keeps the allocation
    EXPECT_EQ(a.MaxSize(), 3);
    a.SetSize(3);           // regrowing inside it zeroes the reused elements
    EXPECT_EQ(a.GetAt(2), 0u);
    a.Add(9);               // past the allocation: at least 4 spare
    // Room grows from the old allocation: half of 3 is less than the minimum of 4, so 3 + 4 = 7.
    EXPECT_EQ(a.MaxSize(), 7);
    EXPECT_EQ(a.GetAt(3), 9u);
    EXPECT_EQ(a.GetAt(6), 0u) << "within the allocation, not within the array";
    a.SetSize(8, 10);       // a grow-by is the least spare room
    EXPECT_EQ(a.GrowBy(), 10);
    // Again counted from the old allocation: 7 + 10 = 17, which covers the 8 elements asked for.
    EXPECT_EQ(a.MaxSize(), 17);
    // 17 + 10 = 27 is too little for 100, so the room becomes exactly 100. The next step adds half
    // of that, 100 + 50 = 150, because 50 exceeds the grow-by of 10.
    a.SetSize(100, 10);     // half the allocation once that is more
    a.SetSize(101);
    EXPECT_EQ(a.MaxSize(), 150);
    a.RemoveAll();
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.MaxSize(), 0);
}

// Whatever the grow-by, adding one by one moves the elements a logarithmic
// number of times, so that filling a list stays linear.
TEST(ArrayGrowth, AddingOneByOneReallocatesRarely)
{
    for (int nGrowBy : {0, 1, 16}) {
        ProbeArray a;
        a.SetSize(0, nGrowBy);
        int nMoves = 0;
        const DWORD* pLast = nullptr;
        for (int i = 0; i < 100000; ++i) {
            a.Add((DWORD)i);
            // A changed data pointer stands for one move; the first Add counts too, since pLast
            // starts null.
            nMoves += a.GetData() != pLast;
            pLast = a.GetData();
        }
        // Growing by half each time takes roughly 25 steps to reach 100000, so 40 leaves slack. A
        // fixed step of 16 would need about 6250.
        EXPECT_LE(nMoves, 40) << "grow-by " << nGrowBy;
        EXPECT_EQ(a.GetAt(99999), 99999u);
    }
}

TEST(ArrayGrowth, FailedGrowthRaisesAndKeepsContents)
{
    CDWordArray a;
    a.Add(11);
    a.Add(22);
    LONG before = OvLiveBlocks();
    // At four bytes an element, 0x40000000 and INT_MAX overflow a 32-bit byte count, while
    // 0x3FFFFFFF gives 0xFFFFFFFC, which fits and must be refused by the allocation itself.
    for (int n : {0x40000000, 0x3FFFFFFF, INT_MAX}) {
        EXPECT_THROW(a.SetSize(n), CMemoryException) << n;
        ASSERT_EQ(a.GetSize(), 2);
        EXPECT_EQ(a.GetAt(0), 11u);
        EXPECT_EQ(a.GetAt(1), 22u);
    }
    // Index INT_MAX needs a size of INT_MAX + 1, which an int cannot hold, so the sum must be
    // caught before it wraps negative.
    EXPECT_THROW(a.SetAtGrow(INT_MAX, 1), CMemoryException);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(OvLiveBlocks(), before);
}

TEST(ArrayGrowth, NegativeSizesAndIndexesAreIgnored)
{
    CDWordArray a;
    a.Add(5);
    // A negative size leaves the array alone; it does not clear it.
    a.SetSize(-1);
    a.SetAtGrow(-3, 1);
    a.SetAt(-1, 1);
    a.SetAt(1, 1);
    EXPECT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a.GetAt(0), 5u);
    EXPECT_EQ(a.GetAt(-1), 0u);
    EXPECT_EQ(a.GetAt(1), 0u);
}

TEST(ArrayGrowth, TextsRaiseMemoryExceptionOnImpossibleSizes)
{
    CString s("keep");
    EXPECT_THROW(s.GetBuffer(INT_MAX), CMemoryException);
    // The refused GetBuffer left the old text in place, so measuring it up to its terminator gives
    // "keep" again.
    s.ReleaseBuffer();
    EXPECT_TRUE(s == "keep");
    CStringArray a;
    a.Add("x");
    EXPECT_THROW(a.SetSize(INT_MAX), CMemoryException);
    EXPECT_EQ(a.GetSize(), 1);
}

TEST(Plex, ChainsBlocksAndFreesThemAll)
{
    LONG before = OvLiveBlocks();
    CPlex* head = nullptr;
    // Create puts the new block at the front of the chain and updates head, so the latest block
    // points to the earlier one.
    CPlex* first = CPlex::Create(head, 10, 16);
    CPlex* second = CPlex::Create(head, 10, 16);
    EXPECT_EQ(head, second);
    EXPECT_EQ(second->pNext, first);
    EXPECT_EQ(first->pNext, nullptr);
    memset(first->data(), 0xAA, 160);   // the whole block is usable
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first->data()) % 8, 0u);
    EXPECT_EQ(OvLiveBlocks(), before + 2);
    // Must be called on the head: the walk follows pNext, so starting at first would leave second
    // allocated.
    head->FreeDataChain();
    EXPECT_EQ(OvLiveBlocks(), before);
    CPlex* none = nullptr;
    // 0x10000 x 0x10000 is 2^32, past a 32-bit size; the list head must stay untouched when the
    // block is refused.
    EXPECT_THROW(CPlex::Create(none, 0x10000, 0x10000), CMemoryException);
    EXPECT_EQ(none, nullptr);
}

}  // namespace

namespace {

// An object too big for the address space: its allocation must fail cleanly.
struct HugeObject : public CObject {
    char big[0x7FFFFF00];
};

TEST(CheckedSizes, ClassLibraryObjectsRaiseMemoryExceptionFromNew)
{
    LONG before = OvLiveBlocks();
    // The throw comes from new, so delete is not reached; it is there to free the object should
    // the allocation succeed.
    EXPECT_THROW(delete new HugeObject, CMemoryException);
    CDWordArray* p = new CDWordArray;
    // Objects derived from CObject take their memory through the counted allocator, which is why
    // one new adds one live block.
    EXPECT_EQ(OvLiveBlocks(), before + 1);
    delete p;
    EXPECT_EQ(OvLiveBlocks(), before);
}

}  // namespace

namespace {

TEST(RefusalHook, TheBlockAfterTheAllowedOnesIsRefusedOnce)
{
    const LONG nHeld = OvLiveBlocks();
    // The argument is how many allocations still succeed before one fails. The return value is the
    // count that was pending, or -1 when none was armed.
    EXPECT_EQ(OvRefuseAllocationAfter(2), -1);
    void* a = OvAlloc(8);
    void* b = OvAlloc(8);
    EXPECT_THROW(OvAlloc(8), CMemoryException);
    void* c = OvAlloc(8);   // once only
    EXPECT_EQ(OvRefuseAllocationAfter(5), -1) << "the refusal has happened";
    // Passing -1 disarms the hook, so the allocation of d and those of later tests are not
    // refused.
    EXPECT_EQ(OvRefuseAllocationAfter(-1), 5) << "a refusal still pending";
    void* d = OvAlloc(8);
    for (void* p : {a, b, c, d})
        OvFree(p);
    EXPECT_EQ(OvLiveBlocks(), nHeld);
}

} // namespace

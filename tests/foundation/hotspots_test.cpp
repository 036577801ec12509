// Hot-spot and rectangle arrays: records kept as given, growth and the record limit.
#include "framework/hotspotarray.h"
#include "framework/rectarray.h"
#include <gtest/gtest.h>
#include <cstddef>

namespace {

// The four rect fields are filled with consecutive numbers, so Spot(10, ...) holds 10, 11, 12 and
// 13 and a swapped or lost field shows up in a comparison.
HOTSPOT Spot(int left, int type, int i1, int i2)
{
    HOTSPOT h = {{left, left + 1, left + 2, left + 3}, type, i1, i2};
    return h;
}

// Comparing raw bytes works because the record has no padding: seven four-byte fields fill its 28
// bytes.
bool Same(const HOTSPOT& a, const HOTSPOT& b)
{
    return memcmp(&a, &b, sizeof(HOTSPOT)) == 0;
}

TEST(HotSpotRecord, LayoutIsSevenInt32s)
{
    EXPECT_EQ(sizeof(HOTSPOT), 28u);
    EXPECT_EQ(offsetof(HOTSPOT, rect), 0u);
    EXPECT_EQ(offsetof(HOTSPOT, nType), 16u);
    EXPECT_EQ(offsetof(HOTSPOT, nIndex1), 20u);
    EXPECT_EQ(offsetof(HOTSPOT, nIndex2), 24u);
}

TEST(HotSpotArray, AddReturnsIndexesAndRecordsComeBackUnchanged)
{
    CHotSpotArray a;
    EXPECT_EQ(a.Add(Spot(10, OVSPOT_GRAPH, 0, 0)), 0);
    EXPECT_EQ(a.Add(Spot(20, OVSPOT_DATAPOINT, 3, 7)), 1);
    EXPECT_EQ(a.Add(Spot(-5, OVSPOT_VERTLINEANNOTATION, 2, 0)), 2);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_TRUE(Same(a.GetAt(2), Spot(-5, OVSPOT_VERTLINEANNOTATION, 2, 0)));
    EXPECT_TRUE(Same(a.GetAt(1), Spot(20, OVSPOT_DATAPOINT, 3, 7)));
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_STREQ(a.GetRuntimeClass()->m_lpszClassName, "CHotSpotArray");
    EXPECT_EQ(a.GetRuntimeClass()->m_wSchema, 0xFFFFu);
}

// Exposes the allocation and lets the limit be lowered to a testable value.
struct ProbeSpots : public CHotSpotArray {
    // This is the allocated room, which can be larger than the GetSize() count.
    int MaxSize() const { return m_nMaxSize; }
    void SetLimit(UINT n) { m_nLimit = n; }
};

// SetSize(0, 250) leaves the array empty and only sets the grow-by. The second record needs room
// for 2, giving 1 + 250 = 251; the 252nd no longer fits and gives 251 + 250 = 501.
TEST(HotSpotArray, GrowsInStepsOfTheGrowBy)
{
    ProbeSpots a;
    a.SetSize(0, 250);
    a.Add(Spot(0, 5, 0, 0));
    EXPECT_EQ(a.MaxSize(), 1);      // the first allocation is exact
    a.Add(Spot(1, 5, 0, 1));
    EXPECT_EQ(a.MaxSize(), 251);
    for (int i = 2; i < 252; ++i)
        a.Add(Spot(i, 5, 0, i));
    EXPECT_EQ(a.MaxSize(), 501);
    EXPECT_EQ(a.GetSize(), 252);
    EXPECT_EQ(a.GetAt(251).nIndex2, 251);
}

// The size must stay below the limit, so a limit of 4 admits three records. A refused Add returns
// 0, the same value as a first successful Add, so only GetSize() tells them apart.
TEST(HotSpotArray, NeverReachesItsLimit)
{
    ProbeSpots a;
    a.SetLimit(4);
    a.SetSize(0, 250);
    EXPECT_EQ(a.Add(Spot(0, 3, 0, 0)), 0);
    EXPECT_EQ(a.Add(Spot(1, 3, 0, 0)), 1);
    EXPECT_LE(a.MaxSize(), 4);      // grow-by capped by the limit
    EXPECT_EQ(a.Add(Spot(2, 3, 0, 0)), 2);
    EXPECT_EQ(a.Add(Spot(3, 3, 0, 0)), 0);   // a fourth record would reach the limit
    EXPECT_EQ(a.GetSize(), 3);
    a.SetSize(4);                   // n >= limit: nothing at all
    a.SetSize(-1);                  // unsigned: far beyond the limit
    // Index 3 would need a size of 4, which equals the limit, so the call is dropped.
    a.SetAtGrow(3, Spot(9, 3, 0, 0));
    a.SetAtGrow(5, Spot(9, 3, 0, 0));
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_TRUE(Same(a.GetAt(2), Spot(2, 3, 0, 0)));
    a.SetAtGrow(1, Spot(7, 3, 0, 0));   // inside: replaced
    EXPECT_TRUE(Same(a.GetAt(1), Spot(7, 3, 0, 0)));
}

TEST(HotSpotArray, DefaultLimitRefusesNegativeSizes)
{
    CHotSpotArray a;
    a.Add(Spot(0, 1, 0, 0));
    a.SetSize(-50);
    a.SetAtGrow(-1, Spot(1, 1, 0, 0));
    EXPECT_EQ(a.GetSize(), 1);
}

TEST(RectArray, AddGetAndBoundedCopies)
{
    CRectArray a;
    EXPECT_EQ(a.Add(1, 2, 3, 4), 0);
    EXPECT_EQ(a.Add(-10, -20, 30, 40), 1);
    RECT rc = {};
    a.GetAt(1, &rc);
    EXPECT_EQ(rc.left, -10);
    EXPECT_EQ(rc.bottom, 40);
    // Index 2 is one past the end: rc still holds the second rectangle and must be zeroed, not
    // left as it was.
    a.GetAt(2, &rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.right, 0);
    // A null destination has to be accepted; returning at all is the check.
    a.GetAt(0, nullptr);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_STREQ(a.GetRuntimeClass()->m_lpszClassName, "CRectArray");
    EXPECT_EQ(a.GetRuntimeClass()->m_wSchema, 0xFFFFu);
}

}  // namespace

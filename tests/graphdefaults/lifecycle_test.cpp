// Run-time classes of the kinds, and creation and destruction without growth.
#include <gtest/gtest.h>
#include "chartkinds.h"
#include "support/heapbytes.h"
#include <vector>

namespace {

struct ClassCase {
    const char* szName;
    int nKind;  // 0: not a chart kind
};

TEST(ChartClasses, RegisteredSerialAndCreatableByName)
{
    const ClassCase cases[] = {{"BaseGrph", 0}, {"Graph", OVOT_GRAPH}, {"SGraph", OVOT_SGRAPH},
                               {"PGraph", OVOT_PGRAPH}, {"PieChart", OVOT_PIECHART}};
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.szName);
        CRuntimeClass* pClass = CRuntimeClass::FromName(c.szName);
        ASSERT_NE(pClass, nullptr);
        EXPECT_EQ(pClass->m_wSchema, 1u);
        EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(RBaseEnt)));
        std::unique_ptr<CObject> p(pClass->CreateObject());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetRuntimeClass(), pClass);
        if (c.nKind) {
            EXPECT_EQ(static_cast<RBaseEnt*>(p.get())->m_nObjectType, c.nKind);
        }
    }
    EXPECT_TRUE(RUNTIME_CLASS(Graph)->IsDerivedFrom(RUNTIME_CLASS(BaseGrph)));
    EXPECT_TRUE(RUNTIME_CLASS(SGraph)->IsDerivedFrom(RUNTIME_CLASS(BaseGrph)));
    EXPECT_TRUE(RUNTIME_CLASS(PGraph)->IsDerivedFrom(RUNTIME_CLASS(BaseGrph)));
    EXPECT_FALSE(RUNTIME_CLASS(PieChart)->IsDerivedFrom(RUNTIME_CLASS(BaseGrph)));
}

void CreateAndDestroy(int nKind, int nTimes)
{
    for (int i = 0; i < nTimes; ++i) {
        std::unique_ptr<RBaseEnt> p = NewChartWithDefaults(nKind);
        if (!p)
            return;
    }
}

// The measure sees blocks of the class library's allocator.
TEST(ChartClasses, HeapMeasureSeesSmallBlocks)
{
    std::vector<void*> blocks;
    const long long before = BusyHeapBytes();
    for (int i = 0; i < 200; ++i)
        blocks.push_back(OvAlloc(16));
    const long long held = BusyHeapBytes() - before;
    for (void* p : blocks)
        OvFree(p);
    EXPECT_GE(held, 200 * 16);
}

// A leak of even one small block per chart would add thousands of bytes.
TEST(ChartClasses, TwoThousandOfEachKindLeaveNoGrowth)
{
    for (int nKind : {OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH, OVOT_PIECHART}) {
        SCOPED_TRACE(nKind);
        ASSERT_NE(NewChartWithDefaults(nKind), nullptr);
        CreateAndDestroy(nKind, 20);  // first-use allocations of the runtime
        const long long before = BusyHeapBytes();
        CreateAndDestroy(nKind, 2000);
        const long long after = BusyHeapBytes();
        EXPECT_LT(after - before, 1000) << "bytes before " << before << ", after " << after;
    }
}

// The point totals block is the one member held by pointer.
TEST(ChartClasses, PointTotalsAreFreedWithTheGraph)
{
    CreateAndDestroy(OVOT_GRAPH, 20);
    const long long before = BusyHeapBytes();
    for (int i = 0; i < 200; ++i) {
        auto p = NewKindWithDefaults<BaseGrph>(OVOT_GRAPH);
        ASSERT_NE(p, nullptr);
        p->m_pdPointTotals = static_cast<double*>(OvAlloc(64 * sizeof(double)));
    }
    EXPECT_LT(BusyHeapBytes() - before, 1000);

    auto p = NewKindWithDefaults<BaseGrph>(OVOT_GRAPH);
    ASSERT_NE(p, nullptr);
    p->m_pdPointTotals = static_cast<double*>(OvAlloc(8));
    p->FreePointTotals();
    EXPECT_EQ(p->m_pdPointTotals, nullptr);
    p->FreePointTotals();  // a second release finds nothing to free
}

} // namespace

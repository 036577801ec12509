// The property tables as the accessors search them (each entry found by its
// own identifier, none served twice), and the re-initialisation mark that
// every successful whole-value set raises and every read leaves alone.
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "rebuildprobe.h"
#include "interface/arrayprops_table.h"
#include "interface/arrayprops_values.h"
#include "interface/stringprops_table.h"
#include "ovgraphs.h"

namespace {

using namespace arraywhite;

// Compares entry addresses rather than identifiers. If two entries of a table shared an
// identifier, the search could return just one of them and the check would fail on the other.
template <class E> void ExpectEachFound(const E* pBegin, size_t nCount, const E* (*pfnFind)(DWORD))
{
    for (const E* p = pBegin; p != pBegin + nCount; p++)
        EXPECT_EQ(pfnFind(p->nId), p) << p->nId;
}

TEST(PropertyTables, EveryEntryIsFoundByItsIdentifierAndNoIdentifierIsInTwoTables)
{
    ExpectEachFound(ArrayPropertiesBegin(), ArrayPropertyCount(), &FindArrayProperty);
    ExpectEachFound(ValuePropertiesBegin(), ValuePropertyCount(), &FindValueProperty);
    ExpectEachFound(StringPropertiesBegin(), StringPropertyCount(), &FindStringProperty);
    // The sizes are pinned, so adding or removing a property means changing the number here too.
    EXPECT_EQ(ArrayPropertyCount(), 50u);
    EXPECT_EQ(ValuePropertyCount(), 37u);
    EXPECT_EQ(StringPropertyCount(), 25u);
    // One direction is enough for this pair of tables, because an identifier held by both would
    // turn up here whichever table is walked.
    for (const ArrayProperty* p = ArrayPropertiesBegin(); p != ArrayPropertiesBegin() + ArrayPropertyCount(); p++)
        EXPECT_EQ(FindValueProperty(p->nId), nullptr) << p->nId;
    // An identifier without an entry must give null, not a neighbouring entry, and so must the
    // largest DWORD.
    EXPECT_EQ(FindArrayProperty(2100), nullptr);
    EXPECT_EQ(FindArrayProperty(0xFFFFFFFF), nullptr);
}

TEST(PropertyTables, EverySuccessfulSetRaisesTheMarkAndNoReadTouchesIt)
{
    Registered chart((short)OVOT_PGRAPH);   // the polar graph serves every array and value
    std::vector<BYTE> data(64, 0);
    // Four bytes take in the terminating null, so the one buffer can be read as numbers or as a
    // tab-separated string.
    memcpy(data.data(), "a\tb", 4);
    std::vector<BYTE> dest(1 << 16);
    for (const ArrayProperty* p = ArrayPropertiesBegin(); p != ArrayPropertiesBegin() + ArrayPropertyCount(); p++) {
        // Cleared by hand before each call, so a raised mark can come from that call alone.
        chart->m_bReinitializePending = FALSE;
        ASSERT_EQ(OVvset(chart.Handle(), p->nId, data.data(), 2), 1) << p->nId;
        EXPECT_TRUE(chart->m_bReinitializePending) << p->nId;
        chart->m_bReinitializePending = FALSE;
        // The call with NULL gives the size to compare with the 65536-byte buffer. It is an ASSERT
        // so that the read below cannot run past the end of dest.
        ASSERT_LE(OVvget(chart.Handle(), p->nId, NULL), (LONG)dest.size());
        EXPECT_EQ(OVvget(chart.Handle(), p->nId, dest.data()), 0) << p->nId;
        EXPECT_EQ(OVvgetcell(chart.Handle(), p->nId, 0, dest.data()), 1) << p->nId;
        EXPECT_FALSE(chart->m_bReinitializePending) << p->nId;
    }
    for (const ValueProperty* p = ValuePropertiesBegin(); p != ValuePropertiesBegin() + ValuePropertyCount(); p++) {
        chart->m_bReinitializePending = FALSE;
        // An entry without a pfnWrite is read-only: the set must return 0 and leave the mark down.
        EXPECT_EQ(OVvset(chart.Handle(), p->nId, data.data(), 0), p->pfnWrite ? 1 : 0) << p->nId;
        EXPECT_EQ(chart->m_bReinitializePending != FALSE, p->pfnWrite != nullptr) << p->nId;
    }
    for (const StringProperty* p = StringPropertiesBegin(); p != StringPropertiesBegin() + StringPropertyCount(); p++) {
        chart->m_bReinitializePending = FALSE;
        ASSERT_EQ(OVszset(chart.Handle(), p->nId, "t"), 1) << p->nId;
        EXPECT_TRUE(chart->m_bReinitializePending) << p->nId;
        chart->m_bReinitializePending = FALSE;
        EXPECT_EQ(OVszget(chart.Handle(), p->nId, (LPSTR)dest.data()), 1) << p->nId;
        EXPECT_FALSE(chart->m_bReinitializePending) << p->nId;
    }
}

TEST(PropertyTables, AMemoryFailureLeavesTheMarkAsItWas)
{
    Registered chart((short)OVOT_PGRAPH);
    const float f[1] = { 1 };
    chart->m_bReinitializePending = FALSE;
    // The array f holds one float, so the call has to fail before it copies: 0x7FFFFFFF floats
    // would be about 8 GB.
    EXPECT_EQ(OVvset(chart.Handle(), OVP_faYDATA, f, 0x7FFFFFFF), 0);
    EXPECT_EQ(OVvsetcell(chart.Handle(), OVP_faZDATA, 0x7FFFFFFF, f), 0);
    // 70000 x 70000 is 4,900,000,000, more than 32 bits hold; a wrapped product would be
    // 605,032,704 and look like a size that can be allocated. The fields are written directly so
    // that no setter comes between.
    chart->m_nSubsets = 70000;
    chart->m_nPoints = 70000;
    EXPECT_EQ(OVszset(chart.Handle(), OVP_szaDATALABELS, "a"), 0);
    EXPECT_FALSE(chart->m_bReinitializePending);
}

} // namespace

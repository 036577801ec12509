// The handle registry and the help-context map: bucket choice, blocks of
// associations, replacement, removal and iteration, with thousands of keys.
#include <gtest/gtest.h>
#include <map>
#include <vector>
#include "framework/helpmap.h"
#include "interface/registry.h"

namespace {

// Numbers cast to handles; the map just hashes and compares them, so no windows are needed.
HWND Key(UINT_PTR n) { return (HWND)n; }

// Reads the map's internals: buckets and block chain.
template <class MAP>
struct Probe : public MAP {
    using Assoc = typename MAP::CAssoc;
    // The 10 is the number of associations allocated per block, on which the block counts below
    // rest.
    Probe() : MAP(10) {}
    bool HasTable() const { return this->m_pHashTable != nullptr; }
    int BlockCount() const
    {
        int n = 0;
        for (CPlex* p = this->m_pBlocks; p; p = p->pNext)
            n++;
        return n;
    }
    // Keys of one bucket, head first.
    std::vector<UINT_PTR> Bucket(UINT n) const
    {
        std::vector<UINT_PTR> keys;
        // A map without a table gives an empty list here instead of reading through a null
        // pointer.
        for (Assoc* p = HasTable() ? this->m_pHashTable[n] : nullptr; p; p = p->pNext)
            keys.push_back((UINT_PTR)p->key);
        return keys;
    }
};

typedef Probe<CMapHWndToPtr> PtrProbe;
typedef Probe<CMapHWndToWord> WordProbe;

// Made-up pointers that are compared but never followed. The factor 8 keeps them distinct from the
// keys, so a mix-up of key and value shows.
CObject* Value(UINT_PTR n) { return reinterpret_cast<CObject*>(n * 8); }

TEST(HandleMap, FreshMapFindsNothingAndAllocatesNothing)
{
    PtrProbe map;
    // Preset to a recognisable value, because a null afterwards could not be told from a lookup
    // that clears its output.
    CObject* p = Value(99);
    EXPECT_FALSE(map.Lookup(Key(1), p));
    EXPECT_EQ(p, Value(99));   // untouched on a miss
    EXPECT_FALSE(map.RemoveKey(Key(1)));
    // The table is allocated by the first insertion, not by the constructor or by a failed search.
    EXPECT_FALSE(map.HasTable());
    EXPECT_EQ(map.BlockCount(), 0);
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.GetStartPosition(), (POSITION)NULL);
}

TEST(HandleMap, KeysGoToBucketByShiftedValue)
{
    // The key is shifted right by 4 bits and taken modulo 17. 15 gives 0, 17 gives 1, 0x210 gives
    // 33 and so bucket 16, and 0x110 gives 17, which wraps to bucket 0.
    const struct { UINT_PTR key; UINT bucket; } cases[] = {
        {1, 0}, {2, 0}, {15, 0}, {17, 1}, {31, 1}, {0x100, 16}, {0x210, 16}, {0x110, 0},
        {0x10020, (0x1002) % 17},
    };
    PtrProbe map;
    for (const auto& c : cases) {
        EXPECT_EQ(CMapHWndToPtr::HashKey(Key(c.key)) % 17, c.bucket) << c.key;
        map.SetAt(Key(c.key), Value(c.key));
        std::vector<UINT_PTR> keys = map.Bucket(c.bucket);
        ASSERT_FALSE(keys.empty()) << c.key;
        EXPECT_EQ(keys.front(), c.key);   // newest at the head of its chain
    }
}

TEST(HandleMap, SetAtOfPresentKeyReplacesTheValue)
{
    WordProbe map;
    map.SetAt(Key(0x5000), 10);
    map.SetAt(Key(0x5000), 130);
    EXPECT_EQ(map.GetCount(), 1);
    WORD w = 0;
    ASSERT_TRUE(map.Lookup(Key(0x5000), w));
    EXPECT_EQ(w, 130);
    map[Key(0x6000)] = 220;
    EXPECT_EQ(map.GetCount(), 2);
    // Reading through operator[] inserts a missing key, so this check alone raises the count from
    // 2 to 3. Lookup is the way to ask without inserting.
    EXPECT_EQ(map[Key(0x7000)], 0);   // inserted as zero
    EXPECT_EQ(map.GetCount(), 3);
}

TEST(HandleMap, AssociationsComeInBlocksOfTenAndAreReused)
{
    PtrProbe map;
    for (UINT_PTR k = 1; k <= 10; k++)
        map.SetAt(Key(k), Value(k));
    EXPECT_EQ(map.BlockCount(), 1);
    // Ten keys fill the first block exactly; the eleventh needs another.
    map.SetAt(Key(11), Value(11));
    EXPECT_EQ(map.BlockCount(), 2);
    EXPECT_TRUE(map.RemoveKey(Key(3)));
    map.SetAt(Key(12), Value(12));
    for (UINT_PTR k = 13; k <= 20; k++)
        map.SetAt(Key(k), Value(k));
    EXPECT_EQ(map.BlockCount(), 2);   // 19 keys in two blocks, the freed one reused
    EXPECT_EQ(map.GetCount(), 19);
    // Removing everything returns the map to its fresh state, with blocks and table both released.
    map.RemoveAll();
    EXPECT_EQ(map.BlockCount(), 0);
    EXPECT_FALSE(map.HasTable());
    EXPECT_EQ(map.GetCount(), 0);
}

TEST(HandleMap, IteratesBucketByBucketNewestFirst)
{
    PtrProbe map;
    map.SetAt(Key(1), Value(1));
    map.SetAt(Key(2), Value(2));
    map.SetAt(Key(0x100), Value(0x100));   // bucket 16
    map.SetAt(Key(17), Value(17));         // bucket 1
    std::vector<UINT_PTR> order;
    POSITION pos = map.GetStartPosition();
    // The guard ends the loop if a damaged chain ran in a circle; the null check on pos below
    // would then fail.
    for (int guard = 0; pos && guard < 10; guard++) {
        HWND k;
        CObject* v;
        map.GetNextAssoc(pos, k, v);
        EXPECT_EQ(v, Value((UINT_PTR)k));
        order.push_back((UINT_PTR)k);
    }
    EXPECT_EQ(pos, (POSITION)NULL);
    // Bucket 0 comes first with 2 before 1, then 17 from bucket 1, then 0x100 from bucket 16.
    // Insertion order matters within a bucket only.
    EXPECT_EQ(order, (std::vector<UINT_PTR>{2, 1, 17, 0x100}));
}

TEST(HandleMap, ThousandsOfHandles)
{
    // Dense windowless numbers and spread window-like handles together.
    std::vector<UINT_PTR> keys;
    for (UINT_PTR n = 1; n <= 3000; n++)
        keys.push_back(n);
    // These start at 65536, far above 3000, so the two groups share no key and the count must be
    // 6000.
    for (UINT_PTR n = 0; n < 3000; n++)
        keys.push_back(0x10000 + n * 0x24);
    PtrProbe map;
    for (UINT_PTR k : keys)
        map.SetAt(Key(k), Value(k));
    ASSERT_EQ(map.GetCount(), (int)keys.size());
    EXPECT_EQ(map.BlockCount(), (int)keys.size() / 10);

    std::map<UINT_PTR, CObject*> expected;
    // Every third key goes, 2000 of 6000. The plain std::map records what should remain and is
    // compared with the iteration below.
    for (size_t i = 0; i < keys.size(); i++) {
        if (i % 3 == 0)
            EXPECT_TRUE(map.RemoveKey(Key(keys[i])));
        else
            expected[keys[i]] = Value(keys[i]);
    }
    // A second removal of the same key must report that nothing was there.
    EXPECT_FALSE(map.RemoveKey(Key(keys[0])));
    ASSERT_EQ(map.GetCount(), (int)expected.size());
    for (size_t i = 0; i < keys.size(); i++) {
        CObject* v = nullptr;
        EXPECT_EQ(map.Lookup(Key(keys[i]), v), i % 3 != 0) << keys[i];
    }

    std::map<UINT_PTR, CObject*> seen;
    POSITION pos = map.GetStartPosition();
    for (size_t guard = 0; pos && guard <= keys.size(); guard++) {
        HWND k;
        CObject* v;
        map.GetNextAssoc(pos, k, v);
        EXPECT_TRUE(seen.emplace((UINT_PTR)k, v).second) << "visited twice: " << (UINT_PTR)k;
    }
    EXPECT_EQ(pos, (POSITION)NULL);
    EXPECT_EQ(seen, expected);

    // The 2000 keys added again must fit into associations freed earlier; taking new ones would
    // need 200 more blocks.
    int nBlocks = map.BlockCount();
    for (size_t i = 0; i < keys.size(); i += 3)
        map.SetAt(Key(keys[i]), Value(keys[i]));   // refills the freed associations
    EXPECT_EQ(map.BlockCount(), nBlocks);
    EXPECT_EQ(map.GetCount(), (int)keys.size());
}

TEST(HandleMap, ClassesHaveTheirOwnRuntimeRecords)
{
    for (const char* pszName : {"CMapHWndToPtr", "CMapHWndToWord"}) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(pszName);
        ASSERT_NE(pClass, nullptr) << pszName;
        // Schema 0xFFFF marks an MFC class without serialisation or dynamic creation, which is why
        // CreateObject gives null.
        EXPECT_EQ(pClass->m_wSchema, 0xFFFFu);
        EXPECT_EQ(pClass->CreateObject(), nullptr);
        EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    }
    CMapHWndToPtr registry;
    EXPECT_TRUE(registry.IsKindOf(RUNTIME_CLASS(CMapHWndToPtr)));
    // The two maps are siblings under CObject, so neither counts as a kind of the other.
    EXPECT_FALSE(registry.IsKindOf(RUNTIME_CLASS(CMapHWndToWord)));
}

} // namespace

// Value arrays: bounded reads, buffer copies, shifting rows and archive bytes.
#include "../classlib_core/archivebytes.h"
#include "framework/valuearrays.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>

namespace {

// The fixture is empty and only carries the type list: each TYPED_TEST below runs once for each of
// the four array classes.
template <class A>
class ValueArray : public ::testing::Test {};
typedef ::testing::Types<NCFloatArray, NCDoubleArray, NCUIntArray, NCDWordArray> AllArrays;
TYPED_TEST_SUITE(ValueArray, AllArrays);

TYPED_TEST(ValueArray, ReadsOutsideGiveZeroAndWritesOutsideAreIgnored)
{
    TypeParam a;
    EXPECT_EQ(a.GetAt(0), 0);
    EXPECT_EQ(a.GetAt(-1), 0);
    a.Add(3);
    a.Add(4);
    a.SetAt(2, 9);
    a.SetAt(-1, 9);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a.GetAt(-1), 0);
    EXPECT_EQ(a.GetAt(a.GetSize()), 0);
    EXPECT_EQ(a.GetAt(a.GetUpperBound()), 4);
    // Growing from 2 to 5 elements leaves a gap at indexes 2 and 3, which must read as zero.
    a.SetAtGrow(4, 7);
    EXPECT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a.GetAt(3), 0);
    EXPECT_EQ(a.GetAt(4), 7);
}

TYPED_TEST(ValueArray, FillFromAndCopyToBuffers)
{
    // Takes the element type from what GetData() points to. The expression inside decltype is
    // never evaluated, so no array is created here.
    typedef typename std::remove_reference<decltype(*TypeParam().GetData())>::type T;
    const T src[] = {1, 2, 3};
    TypeParam a;
    a.SetFromBuffer(src, 3);
    a.SetFromBuffer(src, -1);         // negative: unchanged
    ASSERT_EQ(a.GetSize(), 3);
    T out[4] = {9, 9, 9, 9};
    // CopyTo is given no length, so the caller must provide room for GetSize() elements; the
    // fourth value is there to reveal an overrun.
    a.CopyTo(out);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[2], 3);
    EXPECT_EQ(out[3], 9);              // nothing past the size
    a.SetFromBuffer(src + 1, 1);      // exactly n values
    EXPECT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a.GetAt(0), 2);
    // A null source goes with a count of 0, and the null GetData() afterwards shows that the
    // storage was released and not just marked empty.
    a.SetFromBuffer(nullptr, 0);      // empties and frees
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.GetData(), nullptr);
}

// v as n little-endian bytes.
Bytes LeU(unsigned v, int n)
{
    Bytes b;
    // The low byte goes first, so 3 in two bytes is 3, 0. n must not exceed 4, the width of
    // unsigned.
    for (int i = 0; i < n; ++i)
        b.push_back((BYTE)(v >> (8 * i)));
    return b;
}

template <class A, class T>
Bytes StoreOf(std::initializer_list<T> values)
{
    A a;
    for (T v : values)
        a.Add(v);
    return StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
}

template <class A, class T>
Bytes Expected(int nCountBytes, std::initializer_list<T> values)
{
    Bytes b = LeU((unsigned)values.size(), nCountBytes);
    for (T v : values) {
        // Copies the value as it lies in memory, which is the form the archive is expected to use
        // for each element.
        const BYTE* p = reinterpret_cast<const BYTE*>(&v);
        b.insert(b.end(), p, p + sizeof(T));
    }
    return b;
}

// NCUIntArray writes a 32-bit count and the other three a 16-bit one, so three values take 4 + 12
// bytes as UINT but 2 + 12 as float. An empty array is just its zero count.
TEST(ValueArrayForms, CountWidthsAndElementBytes)
{
    EXPECT_EQ((StoreOf<NCUIntArray, UINT>({1, 0xFFFFFFFF, 3})),
              (Expected<NCUIntArray, UINT>(4, {1, 0xFFFFFFFF, 3})));
    EXPECT_EQ((StoreOf<NCFloatArray, float>({1.5f, -2.0f, 0.1f})),
              (Expected<NCFloatArray, float>(2, {1.5f, -2.0f, 0.1f})));
    EXPECT_EQ((StoreOf<NCDoubleArray, double>({1.5, -2.0, 0.1})),
              (Expected<NCDoubleArray, double>(2, {1.5, -2.0, 0.1})));
    EXPECT_EQ((StoreOf<NCDWordArray, DWORD>({0x0000FF, 0xC0C0C0, 0})),
              (Expected<NCDWordArray, DWORD>(2, {0x0000FF, 0xC0C0C0, 0})));
    EXPECT_EQ(StoreOf<NCUIntArray>({1u, 2u, 3u}).size(), 4u + 12u);
    EXPECT_EQ(StoreOf<NCFloatArray>({1.f, 2.f, 3.f}).size(), 2u + 12u);
    EXPECT_EQ(StoreOf<NCDoubleArray>({1., 2., 3.}).size(), 2u + 24u);
    EXPECT_EQ(StoreOf<NCUIntArray>(std::initializer_list<UINT>{}), Bytes(4, 0));
    EXPECT_EQ(StoreOf<NCFloatArray>(std::initializer_list<float>{}), Bytes(2, 0));
    EXPECT_EQ(StoreOf<NCDoubleArray>(std::initializer_list<double>{}), Bytes(2, 0));
    EXPECT_EQ(StoreOf<NCDWordArray>(std::initializer_list<DWORD>{}), Bytes(2, 0));
}

TYPED_TEST(ValueArray, LoadReplacesContentsAndTruncationRaisesWithoutLeaks)
{
    TypeParam stored;
    for (int i = 1; i <= 5; ++i)
        stored.Add(i * 10);
    Bytes bytes = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });

    TypeParam loaded;
    // The 99 must vanish, because loading replaces the contents and does not append.
    loaded.Add(99);
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(loaded.GetAt(i), (i + 1) * 10);

    // The baseline is taken while stored and loaded hold their data, so it differs at the end only
    // if a failed load left a block behind.
    LONG before = OvLiveBlocks();
    // The cuts fall inside the count as well as between and within elements, and each must end in
    // the same endOfFile cause.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        TypeParam a;
        a.Add(1);
        try {
            LoadBytes(Bytes(bytes.begin(), bytes.begin() + cut), [&](CArchive& ar) { a.Serialize(ar); });
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    EXPECT_EQ(OvLiveBlocks(), before);
}

TEST(ValueArrayForms, DamagedCountIsRefusedBeforeAllocating)
{
    NCUIntArray a;
    // At four bytes a value this claims 0xFFFFFFFC bytes, which still fits in 32 bits, so an
    // overflow check alone would pass it. The count has to be compared with the four bytes left.
    Bytes huge = {0xFF, 0xFF, 0xFF, 0x3F, 1, 0, 0, 0};   // claims 0x3FFFFFFF values
    EXPECT_THROW(LoadBytes(huge, [&](CArchive& ar) { a.Serialize(ar); }), CArchiveException);
    // Read as a signed number this count is -1.
    Bytes sign = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_THROW(LoadBytes(sign, [&](CArchive& ar) { a.Serialize(ar); }), CArchiveException);
}

TEST(ValueArrayForms, SixteenBitCountRefusesLongerArrays)
{
    NCFloatArray a;
    a.SetSize(65536);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_THROW(a.Serialize(ar), CArchiveException);
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 0u);   // nothing half-written
    // The largest count 16 bits can hold must still be stored, with both count bytes 0xFF.
    a.SetSize(65535);
    Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(bytes.size(), 2u + 4u * 65535u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
}

TEST(ValueArrayForms, RecordsAreSerialAndCreatableByName)
{
    for (const char* name : {"NCFloatArray", "NCDoubleArray", "NCUIntArray"}) {
        SCOPED_TRACE(name);
        CRuntimeClass* p = CRuntimeClass::FromName(name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_wSchema, 0u);
        // CreateObject returns a heap object that the caller owns.
        std::unique_ptr<CObject> obj(p->CreateObject());
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->GetRuntimeClass(), p);
    }
    // Left out of the loop above because it reports the class name of CDWordArray and not its own.
    NCDWordArray colours;
    EXPECT_STREQ(colours.GetRuntimeClass()->m_lpszClassName, "CDWordArray");
}

// Rows of the worked example: 2 rows of 3, two new values, one per row.
template <class A>
std::vector<double> Shifted(int nNewCount, BOOL bAtEnd, int nHeld = 6)
{
    typedef typename std::remove_reference<decltype(*A().GetData())>::type T;
    const T data[] = {1, 2, 3, 4, 5, 6};
    // Six values are enough for the largest valid case, three new ones in each of two rows.
    const T src[] = {7, 8, 9, 10, 11, 12};
    A a;
    a.SetFromBuffer(data, nHeld);
    a.ShiftAppend(src, 2, 3, nNewCount, bAtEnd);
    std::vector<double> out;
    for (int i = 0; i < a.GetSize(); ++i)
        out.push_back(a.GetAt(i));
    return out;
}

template <class A>
void CheckShiftCases()
{
    typedef std::vector<double> V;
    // Each row shifts on its own: {1, 2, 3} drops 1 and takes 7, {4, 5, 6} drops 4 and takes 8.
    // The source is read row by row, so with K = 2 the first row gets 7 and 8 and the second 9 and
    // 10.
    EXPECT_EQ(Shifted<A>(1, TRUE), (V{2, 3, 7, 5, 6, 8}));
    EXPECT_EQ(Shifted<A>(1, FALSE), (V{7, 1, 2, 8, 4, 5}));
    EXPECT_EQ(Shifted<A>(2, TRUE), (V{3, 7, 8, 6, 9, 10}));
    EXPECT_EQ(Shifted<A>(2, FALSE), (V{7, 8, 1, 9, 10, 4}));
    EXPECT_EQ(Shifted<A>(3, TRUE), (V{7, 8, 9, 10, 11, 12}));   // K = L replaces all
    EXPECT_EQ(Shifted<A>(3, FALSE), (V{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Shifted<A>(0, TRUE), (V{1, 2, 3, 4, 5, 6}));      // K outside 1 .. L
    EXPECT_EQ(Shifted<A>(4, FALSE), (V{1, 2, 3, 4, 5, 6}));
    // Two rows of three need six values; with five held, nothing moves.
    EXPECT_EQ(Shifted<A>(1, TRUE, 5), (V{1, 2, 3, 4, 5}));      // too short: untouched
}

TEST(ShiftAppend, WorkedExamplesFloat) { CheckShiftCases<NCFloatArray>(); }
TEST(ShiftAppend, WorkedExamplesDouble) { CheckShiftCases<NCDoubleArray>(); }

TEST(UIntList, RemoveAtCopyAndContains)
{
    NCUIntArray a;
    EXPECT_EQ(a.Contains(0), 0);
    for (UINT v : {5u, 6u, 0xFFFFFFFFu, 8u})
        a.Add(v);
    EXPECT_EQ(a.Contains(5), 1);
    EXPECT_EQ(a.Contains(8), 1);
    EXPECT_EQ(a.Contains((UINT)-1), 1);
    EXPECT_EQ(a.Contains(7), 0);
    // Removing 6 closes the gap, so the values after it move down by one index.
    a.RemoveAt(1);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetAt(1), 0xFFFFFFFFu);
    EXPECT_EQ(a.GetAt(2), 8u);
    // Index 3 equals the size and is ignored like -1. The count of 10 in the last call is cut to
    // the one element left from index 2, so two remain.
    a.RemoveAt(3);
    a.RemoveAt(-1);
    a.RemoveAt(2, 10);
    EXPECT_EQ(a.GetSize(), 2);
    NCUIntArray b;
    b.Add(1);
    b.Copy(a);
    ASSERT_EQ(b.GetSize(), 2);
    EXPECT_EQ(b.GetAt(0), 5u);
    // Copying an array onto itself must keep its contents, so Copy cannot simply empty the target
    // before reading the source.
    b.Copy(b);
    EXPECT_EQ(b.GetSize(), 2);
    NCUIntArray empty;
    b.Copy(empty);
    EXPECT_EQ(b.GetSize(), 0);
}

}  // namespace

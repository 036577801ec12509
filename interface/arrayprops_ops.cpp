// The array operations of each element form (see arrayprops_ops.h).
#include "interface/arrayprops_ops.h"
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>
#include "framework/labelarray.h"
#include "framework/valuearrays.h"

namespace {

// A count in a floating-point element: truncated toward zero; NaN names none.
long long TruncatedCount(double v)
{
    // NaN compares false with both bounds below, so it would reach the cast, whose result is then
    // undefined. The -1 makes SetCellCount leave the array as it is.
    if (std::isnan(v))
        return -1;
    // 9.0e18 lies just under 2^63 (about 9.22e18), so what passes both tests fits the cast.
    // Infinities are caught here too. LLONG_MAX exceeds INT_MAX, which SetCellCount turns into a
    // memory exception.
    if (v >= 9.0e18)
        return LLONG_MAX;
    if (v <= -9.0e18)
        return LLONG_MIN;
    // 3.9 gives 3. -0.5 gives 0, which is a valid count and empties the array, while -1.0 changes
    // nothing.
    return (long long)v;
}

template <class T> T ReadHostValue(const void* pData)
{
    T v;
    std::memcpy(&v, pData, sizeof v);   // the host's pointer need not be aligned
    return v;
}

template <class T> long long CountIn(const void* pData)
{
    // The cast to LONG makes 0xFFFFFFFF read as -1, so the size stays. Taken unsigned it would be
    // 4294967295 and raise a memory exception.
    if constexpr (std::is_floating_point_v<T>)
        return TruncatedCount(ReadHostValue<T>(pData));
    else
        return (LONG)ReadHostValue<T>(pData);   // the 32-bit value, signed
}

// The cast from void* is unchecked, so A must be exactly the member's type. OpsOf picks the
// matching table from that type.
template <class A, class T> struct NumericOps {
    static A& Of(void* p) { return *static_cast<A*>(p); }

    static void SetAll(void* p, const void* pData, LONG nCount)
    {
        Of(p).SetFromBuffer(static_cast<const T*>(pData), nCount);
    }
    // Widened before the multiplication: 300,000,000 doubles take 2,400,000,000 bytes, more than
    // an int holds.
    static long long ByteSize(void* p) { return (long long)Of(p).GetSize() * (long long)sizeof(T); }
    // The byte count goes unused, so pDest must already have room for what ByteSize returned.
    static void CopyAll(void* p, void* pDest, long long) { Of(p).CopyTo(static_cast<T*>(pDest)); }
    static int Count(void* p) { return Of(p).GetSize(); }
    static void StoreAt(void* p, int i, const void* pData) { Of(p).SetAtGrow(i, ReadHostValue<T>(pData)); }
    static void ReadAt(void* p, int i, void* pDest)
    {
        const T v = Of(p).GetAt(i);
        std::memcpy(pDest, &v, sizeof v);
    }
    static void Resize(void* p, int n) { Of(p).SetSize(n); }
};

template <class A, class T> constexpr ArrayOps MakeNumericOps(ArrayElement element)
{
    using O = NumericOps<A, T>;
    return { element,     sizeof(T), &O::SetAll, &O::ByteSize, &O::CopyAll,    &O::Count,
             &O::StoreAt, &O::ReadAt, &O::Resize, &CountIn<T> };
}

// The decimal number a label text begins with, as atoi reads it (leading blanks,
// an optional sign, the digits); no digits read as 0. Only the characters a cell
// label keeps are read.
long long CountInText(const void* pData)
{
    const char* p = static_cast<const char*>(pData);
    // The text needs no terminator within these characters, and a number that starts after them is
    // not seen.
    const char* pEnd = p + strnlen(p, kCellLabelChars);
    while (p < pEnd && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool bNegative = false;
    // One sign at most is taken: "+-5" stops at the minus and gives 0.
    if (p < pEnd && (*p == '+' || *p == '-'))
        bNegative = *p++ == '-';
    long long n = 0;
    // Digits stop counting once n passes INT_MAX, so n is at most 21474836479 and cannot overflow.
    // "99999999999" stays at 9999999999, still too large for a size.
    for (; p < pEnd && *p >= '0' && *p <= '9'; ++p)
        if (n <= INT_MAX)   // beyond the int range the value stays beyond it
            n = n * 10 + (*p - '0');
    return bNegative ? -n : n;
}

struct LabelOps {
    static NCLabelArray& Of(void* p) { return *static_cast<NCLabelArray*>(p); }

    static void SetAll(void* p, const void* pData, LONG nCount)
    {
        Of(p).SetFromBuffer(static_cast<LPCSTR>(pData), nCount);
    }
    static long long ByteSize(void* p) { return Of(p).GetBufferLength(); }
    static void CopyAll(void* p, void* pDest, long long nBytes)
    {
        Of(p).CopyTo(static_cast<LPSTR>(pDest), (int)nBytes);
    }
    static int Count(void* p) { return Of(p).GetSize(); }
    static void StoreAt(void* p, int i, const void* pData)
    {
        LPCSTR lpszText = static_cast<LPCSTR>(pData);
        // Longer text is cut, and the host's text is not read past the limit.
        Of(p).SetAtGrow(i, CString(lpszText, (int)strnlen(lpszText, kCellLabelChars)));
    }
    static void ReadAt(void* p, int i, void* pDest)
    {
        // The local copy keeps the characters alive during the memcpy. The extra byte is the
        // terminator, so an empty label still writes one byte.
        const CString label = Of(p).GetLabel(i);
        std::memcpy(pDest, (LPCSTR)label, (size_t)label.GetLength() + 1);
    }
    static void Resize(void* p, int n) { Of(p).SetSize(n); }
};

} // namespace

const ArrayOps g_FloatArrayOps = MakeNumericOps<NCFloatArray, float>(ArrayElement::Float);
const ArrayOps g_DoubleArrayOps = MakeNumericOps<NCDoubleArray, double>(ArrayElement::Double);
const ArrayOps g_UIntArrayOps = MakeNumericOps<NCUIntArray, UINT>(ArrayElement::UInt);
const ArrayOps g_ColourArrayOps = MakeNumericOps<NCDWordArray, DWORD>(ArrayElement::Colour);
const ArrayOps g_LabelArrayOps = {
    ArrayElement::Label, 0,        &LabelOps::SetAll, &LabelOps::ByteSize, &LabelOps::CopyAll,
    &LabelOps::Count,    &LabelOps::StoreAt, &LabelOps::ReadAt, &LabelOps::Resize, &CountInText,
};

// The state block's item forms: storing, loading and exchanging one field.
#include "framework/serializeitems.h"
#include <cstring>
#include <utility>

namespace {

// The cast is unchecked: T must be the type the pointer was taken from, which StateField records
// only as m_nForm.
template <class T>
T& As(void* p)
{
    return *static_cast<T*>(p);
}

// The lists' archive forms read and write by the archive's direction.
template <class L>
void SerializeList(void* p, CArchive& ar)
{
    As<L>(p).Serialize(ar);
}

template <class L>
void SwapList(void* a, void* b) noexcept
{
    As<L>(a).Swap(As<L>(b));
}

// Labels need their own version: the count and number prefix are members beside the strings, and
// all three must move together or one chart's labels would be read with the other's count.
template <>
void SwapList<NCLabelArray>(void* pa, void* pb) noexcept
{
    NCLabelArray& a = As<NCLabelArray>(pa);
    NCLabelArray& b = As<NCLabelArray>(pb);
    a.CStringArray::Swap(b);
    std::swap(a.m_nLabelCount, b.m_nLabelCount);
    std::swap(a.m_szNumberPrefix, b.m_szNumberPrefix);
}

// int32 fields are int, LONG, UINT or COLORREF; their four bytes move as they are.
DWORD GetInt32(const void* p)
{
    // memcpy is valid for any of these types, where reading an int through a DWORD pointer would
    // break the aliasing rules. A stored -1 travels as 0xFFFFFFFF and comes back as -1.
    DWORD v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void SetInt32(void* p, DWORD v)
{
    std::memcpy(p, &v, sizeof v);
}

void SwapInt32(void* a, void* b) noexcept
{
    const DWORD v = GetInt32(a);
    SetInt32(a, GetInt32(b));
    SetInt32(b, v);
}

} // namespace

// Each form writes what the same case in Load reads. There is no default case, so a new form
// without a case would be skipped silently, here as in Load and Swap.
void StateField::Store(CArchive& ar) const
{
    switch (m_nForm) {
    case kInt32: ar << GetInt32(m_p); break;
    case kFloat: ar << As<float>(m_p); break;
    case kDouble: ar << As<double>(m_p); break;
    case kString: ar << As<CString>(m_p); break;
    case kFloatList: SerializeList<NCFloatArray>(m_p, ar); break;
    case kDoubleList: SerializeList<NCDoubleArray>(m_p, ar); break;
    case kUIntList: SerializeList<NCUIntArray>(m_p, ar); break;
    case kDWordList: SerializeList<NCDWordArray>(m_p, ar); break;
    case kLabels: SerializeList<NCLabelArray>(m_p, ar); break;
    }
}

void StateField::Load(CArchive& ar) const
{
    switch (m_nForm) {
    case kInt32: {
        // Read into a local first: if the archive throws, the field keeps its old value.
        DWORD v = 0;
        ar >> v;
        SetInt32(m_p, v);
        break;
    }
    case kFloat: ar >> As<float>(m_p); break;
    case kDouble: ar >> As<double>(m_p); break;
    case kString: ar >> As<CString>(m_p); break;
    case kFloatList: SerializeList<NCFloatArray>(m_p, ar); break;
    case kDoubleList: SerializeList<NCDoubleArray>(m_p, ar); break;
    case kUIntList: SerializeList<NCUIntArray>(m_p, ar); break;
    case kDWordList: SerializeList<NCDWordArray>(m_p, ar); break;
    case kLabels: SerializeList<NCLabelArray>(m_p, ar); break;
    }
}

void StateField::Swap(const StateField& other) const noexcept
{
    // Fields of different forms are left alone, since the casts below would treat one type as
    // another.
    if (other.m_nForm != m_nForm)
        return;
    void* const p = other.m_p;
    switch (m_nForm) {
    case kInt32: SwapInt32(m_p, p); break;
    case kFloat: std::swap(As<float>(m_p), As<float>(p)); break;
    case kDouble: std::swap(As<double>(m_p), As<double>(p)); break;
    case kString: std::swap(As<CString>(m_p), As<CString>(p)); break;
    case kFloatList: SwapList<NCFloatArray>(m_p, p); break;
    case kDoubleList: SwapList<NCDoubleArray>(m_p, p); break;
    case kUIntList: SwapList<NCUIntArray>(m_p, p); break;
    case kDWordList: SwapList<NCDWordArray>(m_p, p); break;
    case kLabels: SwapList<NCLabelArray>(m_p, p); break;
    }
}

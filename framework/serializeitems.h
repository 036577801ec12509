// The items of the chart state block: each part of the block is a table of its
// fields in block order, and storing, loading and the commit of a load all walk
// that one table.
#pragma once
#include <cstddef>
#include <type_traits>
#include "classlib/file.h"
#include "framework/labelarray.h"
#include "framework/valuearrays.h"

// One field of a chart; its type gives its form in the block.
class StateField {
public:
    // Flags, counts, colours and rectangle sides: int32.
    template <class T, std::enable_if_t<std::is_integral<T>::value && sizeof(T) == 4, int> = 0>
    StateField(T& n) : m_nForm(kInt32), m_p(&n) {}
    StateField(float& f) : m_nForm(kFloat), m_p(&f) {}
    StateField(double& d) : m_nForm(kDouble), m_p(&d) {}
    StateField(CString& s) : m_nForm(kString), m_p(&s) {}
    // The lists in their own archive forms.
    StateField(NCFloatArray& a) : m_nForm(kFloatList), m_p(&a) {}
    StateField(NCDoubleArray& a) : m_nForm(kDoubleList), m_p(&a) {}
    StateField(NCUIntArray& a) : m_nForm(kUIntList), m_p(&a) {}
    StateField(NCDWordArray& a) : m_nForm(kDWordList), m_p(&a) {}
    StateField(NCLabelArray& a) : m_nForm(kLabels), m_p(&a) {}

    void Store(CArchive& ar) const;
    void Load(CArchive& ar) const;
    // Exchanges the values of this field and the same field of another chart.
    void Swap(const StateField& other) const noexcept;

private:
    enum Form { kInt32, kFloat, kDouble, kString, kFloatList, kDoubleList, kUIntList, kDWordList, kLabels };
    Form m_nForm;
    void* m_p;
};

// Item flags.
enum : unsigned {
    OV_ITEM_FULLONLY = 1,   // left out of the partial form
    OV_ITEM_REPEAT = 2,     // writes a field an earlier item of the part holds already
};

template <class Owner>
struct StateItem {
    StateField (*pfnField)(Owner& chart, int nAxis);     // stored from (and loaded into)
    unsigned nFlags;
    StateField (*pfnLoadInto)(Owner& chart, int nAxis);  // null: the field it is stored from
};

// A run of items, written once or once per axis number (nAxis 0 .. nTimes - 1).
template <class Owner>
struct StateSection {
    const StateItem<Owner>* pItems;
    size_t nItems;
    int nTimes;
};

template <class Owner, size_t N>
constexpr StateSection<Owner> StateRun(const StateItem<Owner> (&items)[N], int nTimes = 1)
{
    return StateSection<Owner>{items, N, nTimes};
}

// Table entries: the field expression, the axis entry of an axis group, and the
// field a loaded value goes to when it differs from the one it was stored from.
#define OV_STATE_FIELD(Owner, expr) [](Owner& c, int) { return StateField(c.expr); }
#define OV_STATE_AXIS(Owner, member) [](Owner& c, int a) { return StateField(c.member[a]); }

namespace stateitems {

// fn(item, nAxis) for each item the form holds, in block order.
template <class Owner, size_t N, class F>
void ForEachItem(const StateSection<Owner> (&part)[N], BOOL bPartial, F&& fn)
{
    for (const StateSection<Owner>& section : part)
        for (int nAxis = 0; nAxis < section.nTimes; ++nAxis)
            for (size_t i = 0; i < section.nItems; ++i) {
                const StateItem<Owner>& item = section.pItems[i];
                if (!(bPartial && (item.nFlags & OV_ITEM_FULLONLY)))
                    fn(item, nAxis);
            }
}

template <class Owner>
StateField LoadTarget(const StateItem<Owner>& item, Owner& chart, int nAxis)
{
    return (item.pfnLoadInto ? item.pfnLoadInto : item.pfnField)(chart, nAxis);
}

} // namespace stateitems

// Stores or loads a part by the archive's direction. Loading raises the
// archive's exceptions for a block that ends early or holds a damaged list.
template <class Owner, size_t N>
void SerializeStatePart(CArchive& ar, Owner& chart, const StateSection<Owner> (&part)[N], BOOL bPartial)
{
    const bool bStoring = ar.IsStoring() != FALSE;
    stateitems::ForEachItem(part, bPartial, [&](const StateItem<Owner>& item, int nAxis) {
        if (bStoring)
            item.pfnField(chart, nAxis).Store(ar);
        else
            stateitems::LoadTarget(item, chart, nAxis).Load(ar);
    });
}

// Exchanges every field a load of the part writes between two charts of one kind:
// the commit of a load that went into a scratch chart.
template <class Owner, size_t N>
void SwapStatePart(Owner& a, Owner& b, const StateSection<Owner> (&part)[N], BOOL bPartial) noexcept
{
    stateitems::ForEachItem(part, bPartial, [&](const StateItem<Owner>& item, int nAxis) {
        if (!(item.nFlags & OV_ITEM_REPEAT))
            stateitems::LoadTarget(item, a, nAxis).Swap(stateitems::LoadTarget(item, b, nAxis));
    });
}

// A chart member seen as a 32-bit property value: finds the object that holds
// the member, picks the working-axis entry of per-axis members, and converts
// between the member's type and the host's 32-bit value.
#pragma once
#include <windows.h>
#include <climits>
#include <type_traits>
#include "framework/rbaseent.h"
#include "engine/basegrph.h"

namespace propfield {

template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

// The part of the chart that declares the member; null when the chart is of
// another class (a pie chart has no graph members).
template <class C> C* Holder(RBaseEnt& chart)
{
    if constexpr (std::is_same_v<C, RBaseEnt>)
        return &chart;
    else
        return dynamic_cast<C*>(&chart);
}

// The entry of a per-axis member that the working axis selects; the index is
// kept inside the array whatever the stored axis holds.
int WorkingAxisIndex(const BaseGrph& graph, int nEntries);

template <class T> LONG ToLong(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return (LONG)(INT_PTR)value;
    else if constexpr (sizeof(T) < sizeof(LONG))
        return (LONG)(std::make_unsigned_t<T>)value;   // widened with zeros
    else
        return (LONG)value;
}

template <class T> T FromLong(LONG value)
{
    if constexpr (std::is_pointer_v<T>)
        return (T)(INT_PTR)value;
    else
        return (T)value;
}

// The scalar that the property reaches, or null when the chart has no such member.
template <auto M> auto* Slot(RBaseEnt& chart)
{
    using Info = MemberOf<decltype(M)>;
    using Type = typename Info::Type;
    auto* pHolder = Holder<typename Info::Class>(chart);
    if constexpr (std::is_array_v<Type>) {
        using Entry = std::remove_extent_t<Type>;
        if (!pHolder)
            return (Entry*)nullptr;
        return &(pHolder->*M)[WorkingAxisIndex(*pHolder, (int)std::extent_v<Type>)];
    } else {
        if (!pHolder)
            return (Type*)nullptr;
        return &(pHolder->*M);
    }
}

// Accessors of the property tables: false when the chart has no such member.
template <auto M> bool Get(RBaseEnt& chart, LONG& nValue)
{
    auto* pSlot = Slot<M>(chart);
    if (!pSlot)
        return false;
    nValue = ToLong(*pSlot);
    return true;
}

template <auto M> bool Set(RBaseEnt& chart, LONG nValue)
{
    auto* pSlot = Slot<M>(chart);
    if (!pSlot)
        return false;
    *pSlot = FromLong<std::remove_pointer_t<decltype(pSlot)>>(nValue);
    return true;
}

template <auto M, LONG Lo, LONG Hi> bool SetClamped(RBaseEnt& chart, LONG nValue)
{
    return Set<M>(chart, nValue < Lo ? Lo : nValue > Hi ? Hi : nValue);
}

} // namespace propfield

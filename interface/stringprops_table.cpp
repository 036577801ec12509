// The text property table (see stringprops_table.h).
#include "interface/stringprops_table.h"
#include <algorithm>
#include "interface/properties_field.h"
#include "ovgraphs.h"

namespace {

// The limits count characters without the terminating zero. SetText passes them to strnlen, so a
// 60-character text for a kShortText entry is cut to its first 48.
const int kLongText = 100;    // titles and the X axis titles
const int kShortText = 48;    // every other text

// A per-axis text gives its working-axis entry.
template <auto M> CTrimString* TextOf(RBaseEnt& chart)
{
    // Slot reads the working axis at each call, so the pointer is for immediate use: after the
    // axis changes, the same entry can reach another element.
    return propfield::Slot<M>(chart);
}

template <auto M> NCLabelArray* ListOf(RBaseEnt& chart)
{
    // A list is one member, not one per axis, so finding its holder is enough. For a BaseGrph list
    // on a pie chart the holder is null, and the callers then answer as not served.
    auto* pHolder = propfield::Holder<typename propfield::MemberOf<decltype(M)>::Class>(chart);
    return pHolder ? &(pHolder->*M) : nullptr;
}

template <auto M> constexpr StringProperty Text(DWORD nId, int nMaxChars)
{
    // The count is only a filler here: SetText reads it when the member is a list.
    return { nId, &TextOf<M>, nMaxChars, nullptr, LabelCount::Subsets };
}

template <auto M> constexpr StringProperty List(DWORD nId, LabelCount count)
{
    // The zero character limit is never applied, because SetText takes the list branch first.
    return { nId, nullptr, 0, &ListOf<M>, count };
}

using R = RBaseEnt;
using B = BaseGrph;

// In ascending order of identifiers.
const StringProperty kStrings[] = {
    Text<&R::m_szMainTitle>(OVP_szMAINTITLE, kLongText),
    Text<&R::m_szSubTitle>(OVP_szSUBTITLE, kLongText),
    List<&R::m_aSubsetLabels>(OVP_szaSUBSETLABELS, LabelCount::Subsets),
    List<&R::m_aPointLabels>(OVP_szaPOINTLABELS, LabelCount::Points),
    Text<&R::m_szMainTitleFont>(OVP_szMAINTITLEFONT, kShortText),
    Text<&R::m_szUserMainTitleFont>(OVP_szUSERMAINTITLEFONT, kShortText),
    Text<&R::m_szSubTitleFont>(OVP_szSUBTITLEFONT, kShortText),
    Text<&R::m_szUserSubTitleFont>(OVP_szUSERSUBTITLEFONT, kShortText),
    Text<&R::m_szLabelFont>(OVP_szLABELFONT, kShortText),
    Text<&R::m_szUserLabelFont>(OVP_szUSERLABELFONT, kShortText),
    Text<&R::m_szTableFont>(OVP_szTABLEFONT, kShortText),
    Text<&R::m_szUserTableFont>(OVP_szUSERTABLEFONT, kShortText),
    Text<&B::m_szXAxisLabel>(OVP_szXAXISLABEL, kLongText),
    Text<&B::m_szYAxisLabel>(OVP_szYAXISLABEL, kShortText),
    Text<&B::m_szUpperLimitCaption>(OVP_szUPPERLIMITCAPTION, kShortText),
    Text<&B::m_szLowerLimitCaption>(OVP_szLOWERLIMITCAPTION, kShortText),
    Text<&B::m_szLeftMarginText>(OVP_szLEFTMARGINTEXT, kShortText),
    Text<&B::m_szTopMarginText>(OVP_szTOPMARGINTEXT, kShortText),
    Text<&B::m_szRightMarginText>(OVP_szRIGHTMARGINTEXT, kShortText),
    Text<&B::m_szBottomMarginText>(OVP_szBOTTOMMARGINTEXT, kShortText),
    Text<&B::m_szRightYAxisLabel>(OVP_szRIGHTYAXISLABEL, kShortText),
    Text<&R::m_szPointLabelSample>(OVP_szPOINTLABELSAMPLE, kShortText),
    Text<&R::m_szTableValueSample>(OVP_szTABLEVALUESAMPLE, kShortText),
    List<&B::m_aDataLabels>(OVP_szaDATALABELS, LabelCount::Cells),
    Text<&B::m_szTopXAxisLabel>(OVP_szTOPXAXISLABEL, kLongText),
};

} // namespace

const StringProperty* FindStringProperty(DWORD nId)
{
    const StringProperty* pEnd = std::end(kStrings);
    // The binary search relies on the table's ascending order; a misplaced entry could become
    // unreachable.
    const StringProperty* p = std::lower_bound(std::begin(kStrings), pEnd, nId,
                                               [](const StringProperty& e, DWORD n) { return e.nId < n; });
    // lower_bound stops at the first identifier not below nId, so an unlisted one lands on its
    // higher neighbour or on the end. The end test must come first, since pEnd can't be
    // dereferenced.
    return p != pEnd && p->nId == nId ? p : nullptr;
}

const StringProperty* StringPropertiesBegin()
{
    // The table has static storage, so the pointer stays valid; StringPropertyCount gives its
    // bound.
    return kStrings;
}

size_t StringPropertyCount()
{
    return std::size(kStrings);
}

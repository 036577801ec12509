// The array and list property table (see arrayprops_table.h).
#include "interface/arrayprops_table.h"
#include <algorithm>
#include "interface/properties_field.h"
#include "ovgraphs.h"

namespace {

// Each member gets its own instance of this function, so the table can hold plain function
// pointers of one type. Class is the class that declares the member, and Holder looks for it in
// the chart; a chart of another kind gives null, which ServedMember reports as an unknown
// property.
template <auto M> void* MemberAddress(RBaseEnt& chart)
{
    auto* pHolder = propfield::Holder<typename propfield::MemberOf<decltype(M)>::Class>(chart);
    // The address points into the chart itself, so it is good only while the chart lives. It must
    // be that of the member in its own type, because the operations cast the void* straight back
    // to that type.
    return pHolder ? static_cast<void*>(&(pHolder->*M)) : nullptr;
}

// Lists the member types that have operations. It is needed beside kElementOf, whose general case
// answers Label for a type it does not know; without this test, such a type could be entered as a
// list of labels.
template <class A> constexpr bool kHolds = false;
template <> constexpr bool kHolds<NCFloatArray> = true;
template <> constexpr bool kHolds<NCDoubleArray> = true;
template <> constexpr bool kHolds<NCUIntArray> = true;
template <> constexpr bool kHolds<NCDWordArray> = true;
template <> constexpr bool kHolds<NCLabelArray> = true;

// The general case serves NCLabelArray, which has no line of its own below. A new array type needs
// a line here, one in kHolds and an OpsOf overload.
template <class A> constexpr ArrayElement kElementOf = ArrayElement::Label;
template <> constexpr ArrayElement kElementOf<NCFloatArray> = ArrayElement::Float;
template <> constexpr ArrayElement kElementOf<NCDoubleArray> = ArrayElement::Double;
template <> constexpr ArrayElement kElementOf<NCUIntArray> = ArrayElement::UInt;
template <> constexpr ArrayElement kElementOf<NCDWordArray> = ArrayElement::Colour;

// An entry whose element form is checked against the member's type.
template <auto M, ArrayElement element>
constexpr ArrayProperty Entry(DWORD nId, CellBound setBound, CellBound getBound, UINT fScaling = 0)
{
    using Member = typename propfield::MemberOf<decltype(M)>::Type;
    // A wrong form stops the build: E::Float on an NCDoubleArray member fails here. The form
    // written in the table is only checked, never stored; the operations come from the member's
    // type.
    static_assert(kHolds<Member> && kElementOf<Member> == element, "element form of the member");
    // The null pointer serves only to choose the OpsOf overload by its type and is not
    // dereferenced. That keeps the whole entry a constant expression.
    return { nId, &MemberAddress<M>, OpsOf(static_cast<const Member*>(nullptr)), setBound, getBound,
             fScaling };
}

// The number is the highest index itself, not a count: Upto(9) admits 0 to 9, ten elements. The
// other limits work from counts and stop one below them.
constexpr CellBound Upto(int n) { return { CellLimit::Fixed, n }; }
// The 0 is a filler: CellIndexWithin reads nFixed for the Fixed limit only.
constexpr CellBound kSubsets = { CellLimit::Subsets, 0 };
constexpr CellBound kPoints = { CellLimit::Points, 0 };
constexpr CellBound kCells = { CellLimit::Cells, 0 };
// As a get bound this refuses a cell past the end. With the other limits a cell inside the bound
// but past the end is read as 0 or the empty label.
constexpr CellBound kHeld = { CellLimit::Count, 0 };
// Only negative indexes are refused. The cell accessors have by then turned away indexes without a
// 32-bit form.
constexpr CellBound kAny = { CellLimit::None, 0 };

using E = ArrayElement;
using R = RBaseEnt;
using B = BaseGrph;

// Identifier, member, element form, highest index a cell sets, highest index it
// gets; in ascending order of identifiers.
const ArrayProperty kArrays[] = {
    Entry<&R::m_aSubsetLabels, E::Label>(OVP_szaSUBSETLABELS, kSubsets, kSubsets),
    Entry<&R::m_aPointLabels, E::Label>(OVP_szaPOINTLABELS, kPoints, kPoints),
    Entry<&R::m_aXData, E::Float>(OVP_faXDATA, kCells, kCells, OV_SCALED_XDATA),
    Entry<&R::m_aYData, E::Float>(OVP_faYDATA, kCells, kCells, OV_SCALED_YDATA),
    Entry<&R::m_aSubsetColors, E::Colour>(OVP_dwaSUBSETCOLORS, Upto(4999), Upto(15)),
    Entry<&R::m_aMonoSubsetColors, E::Colour>(OVP_dwaMONOSUBSETCOLORS, Upto(4999), Upto(15)),
    Entry<&R::m_aLegendSubsets, E::UInt>(OVP_naLEGENDSUBSETS, Upto(5000), kHeld),
    Entry<&R::m_aLegendAnnotationTypes, E::UInt>(OVP_naLEGENDANNOTATIONTYPES, Upto(5000), kHeld),
    Entry<&R::m_aLegendAnnotationTexts, E::Label>(OVP_szaLEGENDANNOTATIONTEXTS, Upto(5000), kHeld),
    Entry<&R::m_aLegendAnnotationColors, E::Colour>(OVP_dwaLEGENDANNOTATIONCOLORS, Upto(5000), kHeld),
    Entry<&R::m_aMultiSubTitles, E::Label>(OVP_szaMULTISUBTITLES, Upto(9), kHeld),
    Entry<&R::m_aMultiBottomTitles, E::Label>(OVP_szaMULTIBOTTOMTITLES, Upto(9), kHeld),
    Entry<&R::m_aZData, E::Float>(OVP_faZDATA, kAny, kAny),
    Entry<&B::m_aSubsetsPerAxis, E::UInt>(OVP_naSUBSETSPERAXIS, Upto(5), kHeld),
    Entry<&B::m_aGraphAnnotationAxis, E::UInt>(OVP_naGRAPHANNOTATIONAXIS, Upto(2999), kHeld),
    Entry<&B::m_aHorzLineAnnotationAxis, E::UInt>(OVP_naHORZLINEANNOTATIONAXIS, Upto(2999), kHeld),
    Entry<&B::m_aReservedList, E::UInt>(OVP_naRESERVEDLIST, Upto(2999), kHeld),
    Entry<&B::m_aAxisProportions, E::Float>(OVP_faAXISPROPORTIONS, Upto(5), Upto(5)),
    Entry<&B::m_aLegendAnnotationAxis, E::UInt>(OVP_naLEGENDANNOTATIONAXIS, Upto(5000), Upto(14)),
    Entry<&B::m_aXDataD, E::Double>(OVP_daXDATA, kCells, kCells, OV_SCALED_XDATA),
    Entry<&B::m_aYDataD, E::Double>(OVP_daYDATA, kCells, kCells, OV_SCALED_YDATA),
    Entry<&B::m_aRandomSubsetsToGraph, E::UInt>(OVP_naRANDOMSUBSETSTOGRAPH, kSubsets, kSubsets),
    Entry<&B::m_aUserRandomSubsetsToGraph, E::UInt>(OVP_naUSERRANDOMSUBSETSTOGRAPH, kSubsets, kSubsets),
    Entry<&B::m_aYAxisAnnotationTexts, E::Label>(OVP_szaYAXISANNOTATIONTEXTS, Upto(2999), kHeld),
    Entry<&B::m_aHorzLineAnnotationValues, E::Double>(OVP_daHORZLINEANNOTATIONVALUES, Upto(2999), kHeld),
    Entry<&B::m_aHorzLineAnnotationTexts, E::Label>(OVP_szaHORZLINEANNOTATIONTEXTS, Upto(2999), kHeld),
    Entry<&B::m_aHorzLineAnnotationTypes, E::UInt>(OVP_naHORZLINEANNOTATIONTYPES, Upto(2999), kHeld),
    Entry<&B::m_aHorzLineAnnotationColors, E::Colour>(OVP_dwaHORZLINEANNOTATIONCOLORS, Upto(2999), kHeld),
    Entry<&B::m_aVertLineAnnotationValues, E::Double>(OVP_daVERTLINEANNOTATIONVALUES, Upto(2999), kHeld),
    Entry<&B::m_aVertLineAnnotationTexts, E::Label>(OVP_szaVERTLINEANNOTATIONTEXTS, Upto(2999), kHeld),
    Entry<&B::m_aVertLineAnnotationTypes, E::UInt>(OVP_naVERTLINEANNOTATIONTYPES, Upto(2999), kHeld),
    Entry<&B::m_aVertLineAnnotationColors, E::Colour>(OVP_dwaVERTLINEANNOTATIONCOLORS, Upto(2999), kHeld),
    Entry<&R::m_aGraphAnnotationColors, E::Colour>(OVP_dwaGRAPHANNOTATIONCOLORS, Upto(2999), kHeld),
    Entry<&B::m_aXAxisAnnotationColors, E::Colour>(OVP_dwaXAXISANNOTATIONCOLORS, Upto(2999), kHeld),
    Entry<&B::m_aYAxisAnnotationColors, E::Colour>(OVP_dwaYAXISANNOTATIONCOLORS, Upto(2999), kHeld),
    Entry<&R::m_aGraphAnnotationTypes, E::UInt>(OVP_naGRAPHANNOTATIONTYPES, Upto(2999), kHeld),
    Entry<&B::m_aPointColors, E::Colour>(OVP_dwaPOINTCOLORS, kCells, kHeld),
    Entry<&B::m_aSubsetPointTypes, E::UInt>(OVP_naSUBSETPOINTTYPES, Upto(4999), Upto(13)),
    Entry<&B::m_aSubsetLineTypes, E::UInt>(OVP_naSUBSETLINETYPES, Upto(4999), Upto(13)),
    Entry<&R::m_aGraphAnnotationX, E::Double>(OVP_daGRAPHANNOTATIONX, Upto(2999), kHeld),
    Entry<&R::m_aGraphAnnotationY, E::Double>(OVP_daGRAPHANNOTATIONY, Upto(2999), kHeld),
    Entry<&R::m_aGraphAnnotationTexts, E::Label>(OVP_szaGRAPHANNOTATIONTEXTS, Upto(2999), kHeld),
    Entry<&B::m_aXAxisAnnotationValues, E::Double>(OVP_daXAXISANNOTATIONVALUES, Upto(2999), kHeld),
    Entry<&B::m_aXAxisAnnotationTexts, E::Label>(OVP_szaXAXISANNOTATIONTEXTS, Upto(2999), kHeld),
    Entry<&B::m_aYAxisAnnotationValues, E::Double>(OVP_daYAXISANNOTATIONVALUES, Upto(2999), kHeld),
    Entry<&B::m_aAutoStatSubsets, E::UInt>(OVP_naAUTOSTATSUBSET, Upto(9), Upto(9)),
    Entry<&B::m_aRandomPointsToGraph, E::UInt>(OVP_naRANDOMPOINTSTOGRAPH, kPoints, kPoints),
    Entry<&B::m_aUserRandomPointsToGraph, E::UInt>(OVP_naUSERRANDOMPOINTSTOGRAPH, kPoints, kPoints),
    Entry<&B::m_aPointLabelSteps, E::UInt>(OVP_naPOINTLABELSTEPS, Upto(499), Upto(9)),
    Entry<&B::m_aDataLabels, E::Label>(OVP_szaDATALABELS, kCells, kCells),
};

} // namespace

// A binary search, so kArrays must stay in ascending order of nId; an entry out of place may not
// be found although it is in the table.
const ArrayProperty* FindArrayProperty(DWORD nId)
{
    const ArrayProperty* pEnd = std::end(kArrays);
    const ArrayProperty* p = std::lower_bound(std::begin(kArrays), pEnd, nId,
                                              [](const ArrayProperty& e, DWORD n) { return e.nId < n; });
    // lower_bound gives the first entry not below nId, which for an unknown identifier is the next
    // higher one, hence the comparison. The end test comes first because an identifier above the
    // whole table gives pEnd, which must not be read.
    return p != pEnd && p->nId == nId ? p : nullptr;
}

// Together with ArrayPropertyCount this lets other code walk the table, which is local to this
// file. The entries come in ascending order of identifiers.
const ArrayProperty* ArrayPropertiesBegin()
{
    return kArrays;
}

size_t ArrayPropertyCount()
{
    return std::size(kArrays);
}

// nHeld matters for the Count limit only; the cell accessors pass the member's pfnCount. The
// bounds follow the chart's present subsets and points, so the same index can pass or fail as
// these change.
bool CellIndexWithin(const CellBound& bound, const RBaseEnt& chart, int nHeld, long long nIndex)
{
    // Comes before the switch so that it also holds for None. SetCell handles index -1 as a size
    // before it gets here; for GetCell, -1 ends here and the call returns 0.
    if (nIndex < 0)
        return false;
    // Held in 64 bits for the product below: 70,000 subsets x 70,000 points is 4,900,000,000,
    // which would wrap in an int.
    const long long nSubsets = chart.m_nSubsets, nPoints = chart.m_nPoints;
    switch (bound.limit) {
    case CellLimit::Fixed:
        return nIndex <= bound.nFixed;
    // With 4 subsets, indexes 0 to 3 pass; with none, no index does.
    case CellLimit::Subsets:
        return nIndex < nSubsets;
    case CellLimit::Points:
        return nIndex < nPoints;
    // 3 subsets x 5 points admit 0 to 14, whichever of the two layouts FlatIndex used.
    case CellLimit::Cells:
        return nIndex < nSubsets * nPoints;
    // An empty member admits no index.
    case CellLimit::Count:
        return nIndex < nHeld;
    case CellLimit::None:
        return true;
    }
    // Reached only by a value that is none of the enumerators; the index is then refused.
    return false;
}

// The single-value and record property table (see arrayprops_values.h).
#include "interface/arrayprops_values.h"
#include <algorithm>
#include <cstring>
#include "framework/truncproduct.h"
#include "interface/properties_field.h"
#include "ovgraphs.h"

namespace {

// Forms of the values at the host's door, with their sizes.
enum class Form : size_t {
    // Each enumerator's value is its size in bytes, which Entry compares with the member and
    // stores as nBytes. Double and Point are both 8 and therefore compare equal, so a form gives a
    // size and does not identify a type.
    Float = 4,
    Double = 8,
    Rect = 16,
    Point = 8,
    HotSpot = 28,
    GraphClick = 24,
};
enum class Access { SetGet, GetOnly };

// The member is copied bit for bit; a per-axis member gives its working-axis entry.
template <auto M> bool ReadMember(RBaseEnt& chart, void* pDest)
{
    // Which entry of a per-axis member this gives depends on the working axis at the time of the
    // call, so the host must select the axis first.
    auto* pSlot = propfield::Slot<M>(chart);
    if (!pSlot)
        return false;
    // The size is that of the slot, one entry of a per-axis member. Copying bytes keeps NaN
    // patterns intact and lets the host's pointer be unaligned.
    std::memcpy(pDest, pSlot, sizeof *pSlot);
    return true;
}

template <auto M> bool WriteMember(RBaseEnt& chart, const void* pData)
{
    auto* pSlot = propfield::Slot<M>(chart);
    // Nothing has been written when this returns false.
    if (!pSlot)
        return false;
    // The bits are stored as they come, with no range test and no rebuild of the image at this
    // point.
    std::memcpy(pSlot, pData, sizeof *pSlot);
    return true;
}

template <auto M, Form form, Access access = Access::SetGet>
constexpr ValueProperty Entry(DWORD nId)
{
    using Slot = std::remove_pointer_t<decltype(propfield::Slot<M>(std::declval<RBaseEnt&>()))>;
    // Keeps nBytes equal to the bytes that ReadMember and WriteMember copy. Only the size is
    // checked: a Double form on an 8-byte point would pass.
    static_assert(sizeof(Slot) == (size_t)form, "form of the member");
    // A GetOnly entry carries a null pfnWrite, and that null is the only mark of a read-only
    // property.
    return { nId, (size_t)form, &ReadMember<M>, access == Access::SetGet ? &WriteMember<M> : nullptr };
}

// An image-unit rectangle in the chart window's client pixels: each coordinate
// / 5000 x the client width or height, from single-precision operands,
// truncated. A chart without a window has no client area: all zeros.
RECT ImageRectToClient(const RBaseEnt& chart, const RECT& rc)
{
    RECT rcClient = {};
    if (chart.m_hWnd)
        ::GetClientRect(chart.m_hWnd, &rcClient);
    // GetClientRect sets left and top to 0, so right and bottom are the width and the height.
    const float fWidth = (float)rcClient.right, fHeight = (float)rcClient.bottom;
    const float kImageUnits = 5000.0f;
    auto scale = [kImageUnits](LONG v, float fExtent) {
        // 2500 units in a client width of 800 give 0.5 x 800 = 400; 1250 units in 1023 give
        // 255.75, cut to 255. The quotient is kept in double, and only the operands are single
        // precision.
        return (LONG)OvTruncProduct((double)(float)v / (double)kImageUnits, fExtent);
    };
    // Left and right scale with the width, top and bottom with the height, so the two directions
    // stretch independently.
    return { scale(rc.left, fWidth), scale(rc.top, fHeight), scale(rc.right, fWidth),
             scale(rc.bottom, fHeight) };
}

// The grid rectangle belongs to RBaseEnt, so there is no chart without it and the result is true
// for all kinds. It is computed on each call and follows the window's size, which is why its table
// entry has no write function.
bool ReadGridRect(RBaseEnt& chart, void* pDest)
{
    const RECT rc = ImageRectToClient(chart, chart.m_rcGrid);
    std::memcpy(pDest, &rc, sizeof rc);
    return true;
}

bool ReadAxisRect(RBaseEnt& chart, void* pDest)
{
    // Unlike the grid, this member belongs to BaseGrph, so other charts give null. For a graph it
    // is the rectangle of the working axis, in image units until converted below.
    const CRect* pAxis = propfield::Slot<&BaseGrph::m_rcAxis>(chart);
    if (!pAxis)
        return false;
    const RECT rc = ImageRectToClient(chart, *pAxis);
    // The converted copy goes to the host; the chart's own rectangle stays in image units.
    std::memcpy(pDest, &rc, sizeof rc);
    return true;
}

using R = RBaseEnt;
using B = BaseGrph;
using F = Form;
constexpr Access kGetOnly = Access::GetOnly;

// In ascending order of identifiers.
const ValueProperty kValues[] = {
    Entry<&R::m_rcPage, F::Rect>(OVP_rcPAGERECT),
    Entry<&R::m_LastHotSpot, F::HotSpot>(OVP_stLASTHOTSPOT),
    Entry<&R::m_fFontScale, F::Float>(OVP_fFONTSCALE),
    Entry<&R::m_fTitleScale, F::Float>(OVP_fTITLESCALE),
    Entry<&R::m_ptMouse, F::Point, kGetOnly>(OVP_ptLASTMOUSE),
    Entry<&B::m_dUpperLimit, F::Double>(OVP_dUPPERLIMIT),
    Entry<&B::m_dBarWidth, F::Double>(OVP_dBARWIDTH),
    Entry<&B::m_dLowerLimit, F::Double>(OVP_dLOWERLIMIT),
    Entry<&B::m_LastGraphClick, F::GraphClick, kGetOnly>(OVP_stLASTGRAPHCLICK),
    Entry<&B::m_fTextScale, F::Float>(OVP_fTEXTSCALE),
    Entry<&B::m_fLegendTextScale, F::Float>(OVP_fLEGENDTEXTSCALE),
    { OVP_rcGRIDRECT, (size_t)F::Rect, &ReadGridRect, nullptr },
    { OVP_rcAXISRECT, (size_t)F::Rect, &ReadAxisRect, nullptr },
    Entry<&B::m_dManualMinY, F::Double>(OVP_dMANUALMINY),
    Entry<&B::m_dManualMaxY, F::Double>(OVP_dMANUALMAXY),
    Entry<&B::m_dLineGapThreshold, F::Double>(OVP_dLINEGAPTHRESHOLD),
    Entry<&B::m_dManualMinRightY, F::Double>(OVP_dMANUALMINRIGHTY),
    Entry<&B::m_dZoomMinX, F::Double>(OVP_dZOOMMINX),
    Entry<&B::m_dZoomMaxX, F::Double>(OVP_dZOOMMAXX),
    Entry<&B::m_dManualMaxRightY, F::Double>(OVP_dMANUALMAXRIGHTY),
    Entry<&B::m_dYManualMinorTick, F::Double>(OVP_dYMANUALMINORTICK),
    Entry<&B::m_dYManualMajorTick, F::Double>(OVP_dYMANUALMAJORTICK),
    Entry<&B::m_dRightYManualMinorTick, F::Double>(OVP_dRIGHTYMANUALMINORTICK),
    Entry<&B::m_dRightYManualMajorTick, F::Double>(OVP_dRIGHTYMANUALMAJORTICK),
    Entry<&B::m_dNullDataValue, F::Double>(OVP_dNULLDATAVALUE),
    Entry<&B::m_dZoomMinY, F::Double>(OVP_dZOOMMINY),
    Entry<&B::m_dZoomMaxY, F::Double>(OVP_dZOOMMAXY),
    Entry<&B::m_dManualMaxStacked, F::Double>(OVP_dMANUALMAXSTACKED),
    Entry<&B::m_dManualMinX, F::Double>(OVP_dMANUALMINX),
    Entry<&B::m_dManualMaxX, F::Double>(OVP_dMANUALMAXX),
    Entry<&B::m_dXManualMinorTick, F::Double>(OVP_dXMANUALMINORTICK),
    Entry<&B::m_dXManualMajorTick, F::Double>(OVP_dXMANUALMAJORTICK),
    Entry<&B::m_dNullXValue, F::Double>(OVP_dNULLXVALUE),
    Entry<&B::m_dManualMinTopX, F::Double>(OVP_dMANUALMINTOPX),
    Entry<&B::m_dManualMaxTopX, F::Double>(OVP_dMANUALMAXTOPX),
    Entry<&B::m_dTopXManualMinorTick, F::Double>(OVP_dTOPXMANUALMINORTICK),
    Entry<&B::m_dTopXManualMajorTick, F::Double>(OVP_dTOPXMANUALMAJORTICK),
};

} // namespace

// Relies on kValues being in ascending order of nId, the hand-written rectangle entries included.
const ValueProperty* FindValueProperty(DWORD nId)
{
    const ValueProperty* pEnd = std::end(kValues);
    const ValueProperty* p = std::lower_bound(std::begin(kValues), pEnd, nId,
                                              [](const ValueProperty& e, DWORD n) { return e.nId < n; });
    // An identifier that falls between two entries lands on the higher one, so it must still be
    // compared. Null then tells the caller that it is not in this table.
    return p != pEnd && p->nId == nId ? p : nullptr;
}

// The start of a walk over ValuePropertyCount entries; a walker must expect null pfnWrite pointers
// among them.
const ValueProperty* ValuePropertiesBegin()
{
    return kValues;
}

// Counted from the table at compile time, so a new entry needs no change here.
size_t ValuePropertyCount()
{
    return std::size(kValues);
}

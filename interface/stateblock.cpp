// Storing runs the chart's SerializeProperties into a memory file and copies the
// file into a new block. Loading runs it into a scratch chart of the same class
// and, only when the whole block has been read, exchanges the loaded fields with
// the chart's, which cannot fail.
#include "interface/stateblock.h"
#include <cstring>
#include <memory>
#include "charts/kindparts.h"
#include "classlib/file.h"
#include "engine/basegrph.h"
#include "engine/serializegraph.h"
#include "framework/serializecommon.h"

namespace {

const UINT kGrowBytes = 1024;
// The most a memory allocator adds to a block when it rounds its size up.
const DWORD kAllocatorSlack = 16;

void SwapCommonState(RBaseEnt& a, RBaseEnt& b, BOOL bPartial) noexcept
{
    SwapCommonPart(a, b, bPartial);
}

void SwapGraphState(RBaseEnt& a, RBaseEnt& b, BOOL bPartial) noexcept
{
    SwapCommonPart(a, b, bPartial);
    SwapGraphPart(static_cast<BaseGrph&>(a), static_cast<BaseGrph&>(b), bPartial);
}

// The polar block's first copy of the common part is overwritten by its second:
// one exchange covers both.
void SwapPolarState(RBaseEnt& a, RBaseEnt& b, BOOL bPartial) noexcept
{
    SwapGraphState(a, b, bPartial);
    SwapPolarPart(static_cast<PGraph&>(a), static_cast<PGraph&>(b), bPartial);
}

void SwapPieState(RBaseEnt& a, RBaseEnt& b, BOOL bPartial) noexcept
{
    SwapCommonPart(a, b, bPartial);
    SwapPiePart(static_cast<PieChart&>(a), static_cast<PieChart&>(b), bPartial);
}

// The parts a class's block holds, most derived classes first.
struct StoredParts {
    const CRuntimeClass* pClass;
    void (*pfnSwap)(RBaseEnt& a, RBaseEnt& b, BOOL bPartial) noexcept;
};

const StoredParts kStoredParts[] = {
    {RUNTIME_CLASS(PGraph), &SwapPolarState},
    {RUNTIME_CLASS(PieChart), &SwapPieState},
    {RUNTIME_CLASS(BaseGrph), &SwapGraphState},
    {RUNTIME_CLASS(RBaseEnt), &SwapCommonState},
};

const StoredParts& PartsOf(const RBaseEnt& chart)
{
    for (const StoredParts& parts : kStoredParts)
        if (chart.IsKindOf(parts.pClass))
            return parts;
    return kStoredParts[sizeof kStoredParts / sizeof kStoredParts[0] - 1];
}

struct DeleteChart {
    void operator()(RBaseEnt* p) const { delete p; }
};
using ScratchChart = std::unique_ptr<RBaseEnt, DeleteChart>;

// A new chart of the chart's own class, without a window; null when the class
// cannot be made by name.
ScratchChart NewScratch(const RBaseEnt& chart)
{
    const CRuntimeClass* pClass = chart.GetRuntimeClass();
    CObject* pObject = pClass->CreateObject();
    if (pObject && pObject->GetRuntimeClass() != pClass) {
        delete pObject;
        pObject = nullptr;
    }
    return ScratchChart(static_cast<RBaseEnt*>(pObject));
}

} // namespace

StoreOutcome StoreChartState(RBaseEnt& chart, BOOL bPartial, HGLOBAL& hBlock, DWORD& dwSize) noexcept
{
    hBlock = NULL;
    try {
        CMemFile file(kGrowBytes);
        {
            CArchive ar(&file, CArchive::store);
            chart.SerializeProperties(ar, bPartial);
            ar.Close();
        }
        const DWORD dwLength = file.GetLength();
        dwSize = dwLength;
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, dwLength);
        if (!h)
            return StoreOutcome::kFailed;
        void* p = ::GlobalLock(h);
        if (!p) {
            ::GlobalFree(h);
            return StoreOutcome::kFailed;
        }
        std::memcpy(p, file.GetBuffer(), dwLength);
        ::GlobalUnlock(h);
        hBlock = h;
        return StoreOutcome::kStored;
    } catch (const CArchiveException&) {
        return StoreOutcome::kTooLarge;
    } catch (...) {
        return StoreOutcome::kFailed;
    }
}

BOOL LoadChartState(RBaseEnt& chart, BOOL bPartial, const void* pBytes, DWORD nBytes) noexcept
{
    if (!pBytes)
        return FALSE;
    try {
        ScratchChart pScratch = NewScratch(chart);
        if (!pScratch)
            return FALSE;
        CMemFile file(kGrowBytes);
        file.Write(pBytes, nBytes);
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        pScratch->SerializeProperties(ar, bPartial);
        ar.Close();
        // The allocator's rounding aside, bytes left over mean a block of
        // another kind or form, whose items this chart has misread.
        if (file.GetLength() - file.GetPosition() >= kAllocatorSlack)
            return FALSE;
        PartsOf(chart).pfnSwap(chart, *pScratch, bPartial);
        // The block holds the exponents in effect as the host's, and data already
        // scaled by them: nothing of the old scaling is still applied on top.
        if (BaseGrph* pGraph = dynamic_cast<BaseGrph*>(&chart))
            pGraph->ForgetAppliedScaling(OV_SCALED_XDATA | OV_SCALED_YDATA | OV_SCALED_LIMITS);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

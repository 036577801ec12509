// OVstore, OVload, OVstorepartial and OVloadpartial: a chart's state block for
// the host. The block is the caller's; the library never frees it.
#include "interface/chartlookup.h"
#include "interface/diagnostics.h"
#include "interface/globals.h"
#include "interface/stateblock.h"
#include "ovgraphs.h"

namespace {

// Largest value the size variable may hold on entry.
const DWORD kMaxSizeOnEntry = 0xFFFF;

// g_bPartialStore is set for the length of one partial store or load.
class PartialForm {
public:
    PartialForm() { g_bPartialStore = TRUE; }
    ~PartialForm() { g_bPartialStore = FALSE; }
    PartialForm(const PartialForm&) = delete;
    PartialForm& operator=(const PartialForm&) = delete;
};

BOOL StoreBlock(RBaseEnt& chart, HGLOBAL* phBlock, DWORD* pdwSize)
{
    switch (StoreChartState(chart, g_bPartialStore, *phBlock, *pdwSize)) {
    case StoreOutcome::kStored:
        return TRUE;
    case StoreOutcome::kTooLarge:
        // Refused: a block whose counts were cut could not be loaded back.
        OVDebugOutput(OVDBG_STOREARG);
        return FALSE;
    case StoreOutcome::kFailed:
        break;
    }
    return FALSE;
}

// A block that cannot be locked is no block; one that does not load is damaged.
BOOL LoadBlock(RBaseEnt& chart, HGLOBAL hBlock)
{
    const SIZE_T nSize = ::GlobalSize(hBlock);
    const void* pBytes = nSize > 0 ? ::GlobalLock(hBlock) : nullptr;
    if (!pBytes) {
        OVDebugOutput(OVDBG_LOADARG);
        return FALSE;
    }
    const BOOL bLoaded = LoadChartState(chart, g_bPartialStore, pBytes, (DWORD)nSize);
    ::GlobalUnlock(hBlock);
    if (!bLoaded)
        OVDebugOutput(OVDBG_NULLDESTINATION);
    return bLoaded;
}

} // namespace

extern "C" BOOL WINAPI OVstore(HWND hObject, HGLOBAL* phBlock, DWORD* pdwSize)
{
    if (!phBlock || !pdwSize || *pdwSize > kMaxSizeOnEntry) {
        OVDebugOutput(OVDBG_STOREARG);
        return FALSE;
    }
    return WithChart(hObject, FALSE, [&](RBaseEnt& chart) { return StoreBlock(chart, phBlock, pdwSize); });
}

extern "C" BOOL WINAPI OVload(HWND hObject, HGLOBAL* phBlock)
{
    if (!phBlock || !*phBlock) {
        OVDebugOutput(OVDBG_LOADARG);
        return FALSE;
    }
    return WithChart(hObject, FALSE, [&](RBaseEnt& chart) { return LoadBlock(chart, *phBlock); });
}

extern "C" BOOL WINAPI OVstorepartial(HWND hObject, HGLOBAL* phBlock, DWORD* pdwSize)
{
    PartialForm partial;
    return OVstore(hObject, phBlock, pdwSize);
}

extern "C" BOOL WINAPI OVloadpartial(HWND hObject, HGLOBAL* phBlock)
{
    PartialForm partial;
    return OVload(hObject, phBlock);
}

// A chart's state in a movable global memory block and back: the work behind
// OVstore, OVload and their partial forms, for the maximised view and the
// embedded-object package too.
#pragma once
#include <windows.h>
#include "framework/rbaseent.h"

enum class StoreOutcome {
    kStored,      // the block holds the state
    kTooLarge,    // a list holds more values than its 16-bit count can give
    kFailed,      // memory ran out
};

// Stores the chart's state into a new block of exactly its length, owned by the
// caller. hBlock is null unless the result is kStored; dwSize receives the
// length once it is known (also when the block cannot be allocated).
StoreOutcome StoreChartState(RBaseEnt& chart, BOOL bPartial, HGLOBAL& hBlock, DWORD& dwSize) noexcept;

// Loads the state from nBytes at pBytes; bytes after the last item are ignored.
// FALSE when the bytes do not hold a whole block of the chart's kind and form or
// memory runs out; the chart is then exactly as before: nothing is half-loaded.
BOOL LoadChartState(RBaseEnt& chart, BOOL bPartial, const void* pBytes, DWORD nBytes) noexcept;

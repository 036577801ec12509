// The handle registry: every chart handle given out by OVcreate, mapped to
// its chart object (a CObject, deleted through its virtual destructor).
#pragma once
#include "framework/handlemap.h"

class CMapHWndToPtr : public CMapHWndTo<CObject*> {
    DECLARE_DYNAMIC(CMapHWndToPtr)
public:
    explicit CMapHWndToPtr(int nBlockSize = 10) : CMapHWndTo<CObject*>(nBlockSize) {}
};

// Windowed charts are registered under their window handle, windowless ones
// under a number 1 .. 32000 cast to a handle. Null until start-up.
extern CMapHWndToPtr* g_pChartRegistry;

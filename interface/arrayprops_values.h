// The single values and records that OVvset and OVvget exchange: floats,
// doubles, rectangles, the last mouse position, the hot-spot and click records.
#pragma once
#include <windows.h>
#include <cstddef>

class RBaseEnt;

struct ValueProperty {
    DWORD nId;
    size_t nBytes;                                          // bytes at the host's pointer
    bool (*pfnRead)(RBaseEnt& chart, void* pDest);          // false: the chart has no such member
    bool (*pfnWrite)(RBaseEnt& chart, const void* pData);   // null: the host can only read it
};

// The entry of an identifier, or null.
const ValueProperty* FindValueProperty(DWORD nId);
const ValueProperty* ValuePropertiesBegin();
size_t ValuePropertyCount();

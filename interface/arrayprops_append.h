// The append properties of OVvset: new values shifted into the data (or new
// point labels into their list), then, for the data, an immediate partial
// rebuild of the image and a repaint of what changed.
#pragma once
#include <windows.h>

class RBaseEnt;

struct AppendProperty;

// The entry of an identifier, or null.
const AppendProperty* FindAppendProperty(DWORD nId);

// Shifts nCount new values per subset (labels) from pData in and rebuilds;
// false when the chart has no such member. Raises CMemoryException when the
// chart's subsets x points do not fit a 32-bit count.
bool ApplyAppend(const AppendProperty& append, RBaseEnt& chart, const void* pData, LONG nCount);

// The array and list properties that OVvset, OVvget and the cell accessors
// serve: one entry per identifier, with the member, its element form and the
// highest index a cell may set and get.
#pragma once
#include <windows.h>
#include <cstddef>
#include "interface/arrayprops_ops.h"

class RBaseEnt;

// What gives the highest cell index.
enum class CellLimit {
    Fixed,     // the entry's number
    Subsets,   // subsets - 1
    Points,    // points - 1
    Cells,     // subsets x points - 1
    Count,     // elements held - 1
    None,      // no limit
};

struct CellBound {
    CellLimit limit;
    int nFixed;
};

struct ArrayProperty {
    DWORD nId;
    void* (*pfnMember)(RBaseEnt& chart);   // null when the chart's class lacks the member
    const ArrayOps* pOps;
    CellBound setBound, getBound;
    UINT fScaling;   // OV_SCALED_ flags whose applied scaling a new array makes void
};

// The entry of an identifier, or null.
const ArrayProperty* FindArrayProperty(DWORD nId);
const ArrayProperty* ArrayPropertiesBegin();
size_t ArrayPropertyCount();

// Whether index lies within the bound on the chart (64-bit: no product wraps).
bool CellIndexWithin(const CellBound& bound, const RBaseEnt& chart, int nHeld, long long nIndex);

// The integer properties that OVnset and OVnget serve: one entry per
// identifier, naming how the value is read and stored.
#pragma once
#include <windows.h>
#include <cstddef>

class RBaseEnt;

struct IntProperty {
    DWORD nId;
    bool (*pfnGet)(RBaseEnt& chart, LONG& nValue);   // false: the chart has no such member
    bool (*pfnSet)(RBaseEnt& chart, LONG nValue);    // null: the host can only read it
    bool bKeepsMark;                                 // a set leaves the re-initialisation mark alone
};

// The entry of an identifier, or null when OVnset and OVnget do not serve it.
const IntProperty* FindIntProperty(DWORD nId);

// Every entry, in ascending order of identifiers.
const IntProperty* IntPropertiesBegin();
size_t IntPropertyCount();

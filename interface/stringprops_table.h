// The text properties that OVszset and OVszget serve: plain texts, each with
// the number of characters it keeps, and three label lists, each with the
// number of labels it takes from a tab-separated text.
#pragma once
#include <windows.h>
#include <cstddef>

class RBaseEnt;
class CTrimString;
class NCLabelArray;

// How many labels a list takes from the host's text.
enum class LabelCount { Subsets, Points, Cells };

struct StringProperty {
    DWORD nId;
    CTrimString* (*pfnText)(RBaseEnt& chart);   // plain texts; null for lists
    int nMaxChars;                              // plain texts: characters kept
    NCLabelArray* (*pfnList)(RBaseEnt& chart);  // label lists; null for plain texts
    LabelCount count;                           // label lists
};
// The accessors give null when the chart's class lacks the member.

// The entry of an identifier, or null.
const StringProperty* FindStringProperty(DWORD nId);
const StringProperty* StringPropertiesBegin();
size_t StringPropertyCount();

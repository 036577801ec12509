// Property calls: the identifiers of the host header with the shape their
// type prefix gives, and the calls the campaigns make with them — sane ones
// that vary a chart, hostile ones that try its accessors.
#pragma once
#include <windows.h>
#include <vector>
#include "fuzzcore.h"

namespace fuzz {

enum class Value {
    Int,           // OVnset, OVnget
    Array4,        // 32-bit integers or colours
    FloatArray,
    DoubleArray,
    LabelList,     // tab-separated text (also OVszset, OVszget)
    Float,
    Double,
    Rect,
    Point,
    Record,        // HOTSPOT or GRAPHCLICK
    Text,          // OVszset, OVszget
    Append,        // the data and label appends (OVvset only)
};

struct Property {
    DWORD nId;
    const char* pszName;
    Value value;
};

const std::vector<Property>& Properties();

// A setting within what a host would ask for: small counts, short arrays and
// texts, ordinary numbers. Returns the library's result.
LONG SaneSet(HWND hChart, const Property& p, Rng& rng);
// Several sane settings of random properties, so that stored blocks vary.
void VaryChart(HWND hChart, Rng& rng, int nSettings);

// One hostile accessor call with the property (or, now and then, an identifier
// the header does not declare): extreme values, counts of 0, 1, huge and
// negative, null data, data ending at a guard page, unterminated texts.
// Checks the oracle of the call: a refused setter or a getter leaves the
// stored state as it was.
void HostileCall(HWND hChart, Rng& rng);

} // namespace fuzz

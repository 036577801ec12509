// Formatting rule of the widest-value search.
#include "framework/widestvalue.h"
#include <cstdio>

namespace {
const int kValueBufferSize = 39;
}

int OvFormattedValueLength(double value)
{
    char szText[kValueBufferSize];
    const int nLength = std::snprintf(szText, sizeof szText, "%.3f", value);
    return (nLength > 0 && nLength < kValueBufferSize) ? nLength : 0;
}

// The widest "%.3f" text among a chart's data values: its length and the flat
// index of the first value that has it; the text sizing reads both.
#pragma once
#include <cstddef>

struct OvWidestValue {
    int nLength = 0;
    int nIndex = 0;
};

// Length of value's "%.3f" text, or 0 when the text does not fit the
// 39-character buffer the sizing formats into (terminator included).
int OvFormattedValueLength(double value);

// The same length without formatting where the sign and the magnitude settle
// it; values next to a power of ten, where rounding to three decimals can add
// a digit, and the rare ones outside the ordinary range are formatted.
int OvValueTextLength(double value);

// Walks indexes 0 .. nCount - 1 in order; getValue(i) gives value i. Ties keep
// the earlier index.
template <class GetValue>
OvWidestValue OvFindWidestValue(size_t nCount, GetValue getValue)
{
    OvWidestValue widest;
    for (size_t i = 0; i < nCount; ++i) {
        const int nLength = OvValueTextLength(getValue(i));
        if (nLength > widest.nLength) {
            widest.nLength = nLength;
            widest.nIndex = static_cast<int>(i);
        }
    }
    return widest;
}

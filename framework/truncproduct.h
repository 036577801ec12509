// The truncated product of a value and a single-precision factor: the one rule
// every "value x factor, truncated" of the chart arithmetic follows.
#pragma once
#include <climits>
#include <cmath>

// A double truncated toward zero; NaN gives 0 and values beyond the int range
// stop at its ends, so no host value can make the conversion undefined.
inline int OvTruncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// The product is formed in double from the operands as they are (the factor in
// single precision, not rounded back to single), then truncated toward zero:
// OvTruncProduct(5000, 0.005f) is 24 and OvTruncProduct(4800, 0.02f) is 95.
inline int OvTruncProduct(double value, float factor)
{
    return OvTruncToInt(value * static_cast<double>(factor));
}

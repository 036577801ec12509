// The truncated product of a value and a single-precision factor: the one rule
// every "value x factor, truncated" of the chart arithmetic follows.
#pragma once
#include <climits>
#include <cmath>

// The product is formed in double from the operands as they are (the factor in
// single precision, not rounded back to single), then truncated toward zero:
// OvTruncProduct(5000, 0.005f) is 24 and OvTruncProduct(4800, 0.02f) is 95.
// A NaN product gives 0 and products beyond the int range stop at its ends, so
// no host value can make the conversion undefined.
inline int OvTruncProduct(double value, float factor)
{
    const double product = value * static_cast<double>(factor);
    if (std::isnan(product))
        return 0;
    if (product >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (product <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(product);
}

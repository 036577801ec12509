// Formatting rule of the widest-value search, and its shortcut.
#include "framework/widestvalue.h"
#include <cmath>
#include <cstdio>

namespace {

const int kValueBufferSize = 39;
const int kFractionLength = 4;  // the point and three decimals

// Powers of ten that a double holds exactly, 10^0 .. 10^15; above them the
// plain formatting decides.
const double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
const int kPowers = (int)(sizeof kPowersOfTen / sizeof kPowersOfTen[0]);

// From here on every text has 36 or more integer digits: none fits.
const double kNeverFits = 1e36;

// Rounding to three decimals moves a value by 0.0005 at most; the slack
// covers the rounding of this test itself, so a value it passes never
// reaches the next power of ten.
bool NearPowerOfTen(double magnitude, double power)
{
    return magnitude + 0.001 >= power * (1.0 - 0x1p-50);
}

} // namespace

int OvFormattedValueLength(double value)
{
    char szText[kValueBufferSize];
    const int nLength = std::snprintf(szText, sizeof szText, "%.3f", value);
    return (nLength > 0 && nLength < kValueBufferSize) ? nLength : 0;
}

int OvValueTextLength(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude < kPowersOfTen[kPowers - 1]))
        return magnitude >= kNeverFits && std::isfinite(magnitude) ? 0
                                                                   : OvFormattedValueLength(value);
    int nDigits = 1;
    while (magnitude >= kPowersOfTen[nDigits])
        ++nDigits;
    if (NearPowerOfTen(magnitude, kPowersOfTen[nDigits]))
        return OvFormattedValueLength(value);
    return (std::signbit(value) ? 1 : 0) + nDigits + kFractionLength;
}

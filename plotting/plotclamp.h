// The clamp windows of plotted image coordinates: each keeps coordinates
// inside the 16-bit range of Windows metafiles. The windows are distinct on
// purpose: points and lines, bars and stacked areas, and annotations each
// have their own.
#pragma once
#include <cmath>

struct OvClampWindow {
    float fLow;
    float fHigh;
};

// Points, lines and plain areas.
constexpr OvClampWindow kPointClampWindow = {-1000.0f, 6000.0f};
// Bars, high-low items and stacked areas.
constexpr OvClampWindow kBarClampWindow = {-5000.0f, 10000.0f};
// Annotation texts and marks.
constexpr OvClampWindow kAnnotationClampWindow = {-31000.0f, 31000.0f};

// Rounds to single precision, forces into the window and truncates toward
// zero. A NaN or infinite value goes to the low end, so no data value can
// make the conversion undefined.
inline int OvClampCoord(double dValue, const OvClampWindow& window)
{
    if (!std::isfinite(dValue))
        return static_cast<int>(window.fLow);
    const float f = static_cast<float>(dValue);
    if (f < window.fLow)
        return static_cast<int>(window.fLow);
    if (f > window.fHigh)
        return static_cast<int>(window.fHigh);
    return static_cast<int>(f);
}

// A width or height as a whole number of image units, bounded by the
// window's span, so that an edge plus the span stays a 16-bit coordinate.
inline int OvClampSpan(double dSpan, const OvClampWindow& window)
{
    const double dMax = static_cast<double>(window.fHigh) - window.fLow;
    if (!std::isfinite(dSpan))
        return 0;
    return static_cast<int>(std::fmax(-dMax, std::fmin(dMax, dSpan)));
}

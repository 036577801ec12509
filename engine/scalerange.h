// The rules that turn gathered extremes and manual ends into a usable axis
// range, and the constants of that arithmetic (single-precision fractions,
// widened where they are used, so their exact single values take part).
#pragma once

// Start values of minima and maxima, and the bound that tells an empty range.
constexpr double kRangeStartMin = 1e38;
constexpr double kRangeStartMax = -1e38;
constexpr double kRangeEmptyBound = 1e37;
// Repair of a manual pair, widening of a degenerate range, small-range target.
constexpr float kRangeWidening = 0.1f;
// Bounds of the automatic data scaling.
constexpr float kSmallRangeBound = 0.01f;
constexpr double kLargeRangeBound = 99000.0;
// Margins of linear ranges and of the per-point totals.
constexpr float kLinearMargin = 0.045f;
constexpr float kTotalsMargin = 0.03f;
// Reach of a limit band beyond the data range, and the margin beyond a limit.
constexpr float kLimitReach = 0.333f;
constexpr float kLimitMargin = 0.2f;
// Smallest width of a zoom box.
constexpr float kSmallestZoomWidth = 0.00003f;

// Range modes: which ends the host gives.
enum { OV_RANGE_AUTO = 0, OV_RANGE_MANUALMIN = 1, OV_RANGE_MANUALMAX = 2, OV_RANGE_MANUAL = 3 };
// Scale types.
enum { OV_SCALE_AUTO = 0, OV_SCALE_LINEAR = 1, OV_SCALE_LOG = 2 };

struct OvRange {
    double dMin = kRangeStartMin;
    double dMax = kRangeStartMax;

    double Width() const { return dMax - dMin; }
    // Widens the extremes by a finite value; NaN and infinities never count.
    void Include(double v);
};

// A manual pair whose maximum is not above its minimum moves apart by a tenth
// of their distance (of 1 when they are equal), in place.
void OvRepairManualPair(double& dMin, double& dMax);
// Modes 1 and 3 take the manual minimum, modes 2 and 3 the manual maximum.
void OvApplyManualEnds(OvRange& r, int nMode, double dManualMin, double dManualMax);
// A maximum below its minimum is swapped with it.
void OvOrderRange(OvRange& r);
// A range that gathered nothing becomes 0 .. 100; true when it did.
bool OvDefaultEmptyRange(OvRange& r);
// Equal ends move apart by a tenth of their value (two zeros stay).
void OvWidenDegenerate(OvRange& r);
// Whether a scale of this type is logarithmic over the range.
bool OvIsLogScale(int nScaleType, const OvRange& r);
// Both ends become their base-10 logarithms.
void OvToLogRange(OvRange& r);
// The margin of a linear range: fMargin of its width beyond each end the host
// does not give, stopping at 0 where the end would cross it. bKeepZeroMin
// leaves a minimum of exactly 0 where it is.
void OvAddMargins(OvRange& r, int nMode, float fMargin, bool bKeepZeroMin);

// The power of ten that brings a range width into [0.1, 10): true with the
// factor (single precision) and the change of the exponent in effect (+e for
// a factor 10^-e, -e for 10^e). False for widths inside the bounds, for small
// widths when bAllowSmall is false, and for a factor beyond single precision.
bool OvChooseDataScaling(double dWidth, bool bAllowSmall, float& fFactor, int& nExponentChange);

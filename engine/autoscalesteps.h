// The parts of BaseGrph::AutoScale for one axis, and the scale records they
// work through: every scale (X, top X, left Y, right Y) names its own host
// settings and results, so each rule is written once for all four.
#pragma once
#include "engine/basegrph.h"
#include "engine/scalerange.h"

namespace autoscale {

// Data sets of BaseGrph::ScaleDataSet.
enum {
    SET_X = 0,
    SET_Y = 1,
    SET_TOTALS = 2,
    SET_RIGHTY = 3,
    SET_TOPX = 4,
};

// The fields of one scale.
struct Scale {
    int& nRangeMode;
    double& dManualMin;
    double& dManualMax;
    int& nHostExponent;
    int& nActiveExponent;
    int& nAppliedExponent;   // power of ten already applied to the stored data
    int& nScaleType;
    double& dAutoMin;
    double& dAutoMax;
    BOOL& bAutoLog;
    double& dRange;
    int nDataSet;
};

Scale XScale(BaseGrph& g);
Scale TopXScale(BaseGrph& g);
Scale YScale(BaseGrph& g, int i);
Scale RightYScale(BaseGrph& g, int i);

// What one run over axis i works on.
struct AxisRun {
    int i = 0;
    bool bAxis0 = false;
    bool bGatherX = false;       // X values are data, not point numbers
    bool bTotals = false;        // per-point totals of the stacked methods
    bool bTopXInUse = false;
    bool bRightInUse = false;
    bool bBubble = false;        // bubble sizes gathered
    OvRange x, topX, y, rightY;
    float fBubbleMin = 1e38f;
    float fBubbleMax = -1e38f;
    double dTotalsMin = 0.0;
    double dTotalsMax = kRangeStartMax;
};

// The exponents in effect start from the host's and the power
// already applied to the stored data.
void StartExponents(BaseGrph& g, int i);
// The extremes of the axis's data.
void GatherExtremes(BaseGrph& g, AxisRun& run);
// The scientific graph's automatic bar width.
void ComputeAutoBarWidth(BaseGrph& g);
// The per-point totals and their maximum.
void BuildPointTotals(BaseGrph& g, AxisRun& run);
// Automatic data scaling of every scale of the axis that allows it;
// true when some stored data were rescaled.
bool ApplyDataScaling(BaseGrph& g, AxisRun& run);
// The limit values follow the exponents in effect.
void RescaleLimitValues(BaseGrph& g);
// Which limit bands show, and the widening of the Y range for them.
void ApplyLimitBands(BaseGrph& g, AxisRun& run);

} // namespace autoscale

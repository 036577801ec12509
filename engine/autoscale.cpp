// BaseGrph::AutoScale: turns the data and the host's range settings into the
// computed range of every scale, axis by axis; the X and top X scales, the
// per-point totals, the bubble range and the bar width go with the first axis.
#include "engine/autoscalesteps.h"
#include "framework/diagnostics.h"
#include <cmath>

namespace autoscale {

namespace {

bool WidthIsZero(const OvRange& r)
{
    return r.Width() == 0;
}

// What the run over axis i works on, its start values, and the repaired manual pairs.
AxisRun StartRun(BaseGrph& g, int i)
{
    AxisRun run;
    run.i = i;
    run.bAxis0 = i == 0;
    run.bRightInUse = !g.m_aRightAxisSubsets[i].IsEmpty() || g.m_bShowRightYAxis[i];
    if (run.bAxis0) {
        run.bTopXInUse = !g.m_aTopXSubsets.IsEmpty() || g.m_bShowTopXAxis;
        run.bBubble = g.m_bAllowBubble && !g.m_bPointNumberX;
        if (g.m_bPointNumberX) {
            run.x.dMin = 1.0;
            run.x.dMax = g.m_nPoints;
        } else {
            run.bGatherX = true;
            g.m_bNoStacking = TRUE;
        }
        run.bTotals = g.m_bPointNumberX && !g.m_bNoStacking;
        OvRepairManualPair(g.m_dManualMinX, g.m_dManualMaxX);
        OvRepairManualPair(g.m_dManualMinTopX, g.m_dManualMaxTopX);
    }
    OvRepairManualPair(g.m_dManualMinY[i], g.m_dManualMaxY[i]);
    OvRepairManualPair(g.m_dManualMinRightY[i], g.m_dManualMaxRightY[i]);
    return run;
}

// One scale's gathered range made usable: manual ends, empty, order, degenerate.
void SettleRange(OvRange& r, const Scale& scale, bool bManualEnds)
{
    if (bManualEnds)
        OvApplyManualEnds(r, scale.nRangeMode, scale.dManualMin, scale.dManualMax);
    // Empty before ordered: swapping the start values would hide that nothing came.
    OvDefaultEmptyRange(r);
    OvOrderRange(r);
    OvWidenDegenerate(r);
}

void SettleBubble(AxisRun& run)
{
    if (run.fBubbleMin >= (float)kRangeEmptyBound || run.fBubbleMax <= (float)-kRangeEmptyBound) {
        run.fBubbleMin = 0.0f;
        run.fBubbleMax = 100.0f;
    }
    if (run.fBubbleMax == run.fBubbleMin) {
        const float d = std::fabs(run.fBubbleMax * kRangeWidening);
        run.fBubbleMin -= d;
        run.fBubbleMax += d;
    }
}

void SettleRanges(BaseGrph& g, AxisRun& run)
{
    const int i = run.i;
    if (run.bAxis0) {
        SettleRange(run.x, XScale(g), run.bGatherX);
        if (run.bTopXInUse)
            SettleRange(run.topX, TopXScale(g), true);
        if (g.m_bAllowBubble)
            SettleBubble(run);
    }
    SettleRange(run.y, YScale(g, i), true);
    const int nYMode = g.m_nYRangeMode[i];
    if (run.bTotals && (nYMode == OV_RANGE_MANUALMAX || nYMode == OV_RANGE_MANUAL) &&
        g.m_dManualMaxStacked[i] > 0)
        run.dTotalsMax = g.m_dManualMaxStacked[i];
    if (run.bTotals && run.dTotalsMax <= -kRangeEmptyBound)
        run.dTotalsMax = 100.0;
    if (run.bRightInUse)
        SettleRange(run.rightY, RightYScale(g, i), true);
}

// A range of zero width leaves the axis unusable.
bool AnyZeroWidth(const AxisRun& run, bool bWithTotals)
{
    if (run.bAxis0 && WidthIsZero(run.x))
        return true;
    if (run.bTopXInUse && WidthIsZero(run.topX))
        return true;
    if (WidthIsZero(run.y) || (run.bRightInUse && WidthIsZero(run.rightY)))
        return true;
    return bWithTotals && run.bTotals && run.dTotalsMax - run.dTotalsMin == 0;
}

// Which scales are logarithmic, and their ranges as logarithms.
void DecideLogScales(BaseGrph& g, AxisRun& run)
{
    const int i = run.i;
    g.m_bAutoYLog[i] = OvIsLogScale(g.m_nYScaleType[i], run.y);
    g.m_bAutoRightYLog[i] = run.bRightInUse && OvIsLogScale(g.m_nRightYScaleType[i], run.rightY);
    if (run.bAxis0) {
        g.m_bAutoXLog = g.m_nObjectType == OV_KIND_SGRAPH && OvIsLogScale(g.m_nXScaleType, run.x);
        g.m_bAutoTopXLog = run.bTopXInUse && OvIsLogScale(g.m_nTopXScaleType, run.topX);
        if (g.m_nXLimitBands > 0 && (!(g.m_dLeftLimit > 0) || !(g.m_dRightLimit > 0)))
            g.m_bAutoXLog = FALSE;
        if (g.m_nLimitBands > 0 && (!(g.m_dUpperLimit > 0) || !(g.m_dLowerLimit > 0)))
            g.m_bAutoYLog[0] = FALSE;
        if (g.m_bAutoXLog)
            OvToLogRange(run.x);
        if (g.m_bAutoTopXLog)
            OvToLogRange(run.topX);
    }
    if (g.m_bAutoYLog[i])
        OvToLogRange(run.y);
    if (g.m_bAutoRightYLog[i])
        OvToLogRange(run.rightY);
}

void StoreRange(const OvRange& r, const Scale& scale)
{
    scale.dAutoMin = r.dMin;
    scale.dAutoMax = r.dMax;
}

// The computed ranges as they are before the limit bands and margins.
void StoreRanges(BaseGrph& g, const AxisRun& run)
{
    const int i = run.i;
    if (run.bAxis0) {
        StoreRange(run.x, XScale(g));
        StoreRange(run.topX, TopXScale(g));
        if (run.bTotals) {
            g.m_dTotalsMin = run.dTotalsMin;
            g.m_dTotalsMax = run.dTotalsMax;
        }
        if (run.bBubble) {
            g.m_dBubbleMin = run.fBubbleMin;
            g.m_dBubbleMax = run.fBubbleMax;
        }
    }
    StoreRange(run.y, YScale(g, i));
    StoreRange(run.rightY, RightYScale(g, i));
    g.m_dDataMinY[i] = run.y.dMin;
    g.m_dDataMaxY[i] = run.y.dMax;
}

void AddScaleMargins(OvRange& r, const Scale& scale)
{
    if (!scale.bAutoLog && scale.nRangeMode != OV_RANGE_MANUAL)
        OvAddMargins(r, scale.nRangeMode, kLinearMargin, true);
}

// The margins of the linear ranges, stored as the computed ranges.
void AddMargins(BaseGrph& g, AxisRun& run)
{
    const int i = run.i;
    if (run.bAxis0) {
        const Scale x = XScale(g);
        if (!x.bAutoLog && x.nRangeMode != OV_RANGE_MANUAL) {
            if (g.m_bPointNumberX) {
                run.x.dMax += 1;
                run.x.dMin -= 1;
            } else {
                OvAddMargins(run.x, x.nRangeMode, kLinearMargin, false);
            }
        }
        StoreRange(run.x, x);
        if (run.bTopXInUse) {
            AddScaleMargins(run.topX, TopXScale(g));
            StoreRange(run.topX, TopXScale(g));
        }
        if (run.bTotals) {
            OvRange totals;
            totals.dMin = g.m_dTotalsMin;
            totals.dMax = g.m_dTotalsMax;
            OvAddMargins(totals, OV_RANGE_AUTO, kTotalsMargin, true);
            g.m_dTotalsMin = totals.dMin;
            g.m_dTotalsMax = totals.dMax;
        }
    }
    AddScaleMargins(run.y, YScale(g, i));
    StoreRange(run.y, YScale(g, i));
    if (run.bRightInUse) {
        AddScaleMargins(run.rightY, RightYScale(g, i));
        StoreRange(run.rightY, RightYScale(g, i));
    }
}

// The widths, and the computed ranges written back into the
// manual fields of the scales in automatic mode.
void WriteWidthsAndManualRanges(BaseGrph& g, const AxisRun& run)
{
    const int i = run.i;
    if (run.bAxis0) {
        g.m_dXRange = run.x.Width();
        if (run.bTopXInUse)
            g.m_dTopXRange = run.topX.Width();
        if (g.m_nXRangeMode == OV_RANGE_AUTO) {
            g.m_dManualMinX = g.m_dAutoMinX;
            g.m_dManualMaxX = g.m_dAutoMaxX;
        }
        if (g.m_nTopXRangeMode == OV_RANGE_AUTO) {
            const bool bOwn = !g.m_aTopXSubsets.IsEmpty();
            g.m_dManualMinTopX = bOwn ? g.m_dAutoMinTopX : g.m_dAutoMinX;
            g.m_dManualMaxTopX = bOwn ? g.m_dAutoMaxTopX : g.m_dAutoMaxX;
        }
    }
    g.m_dYRange[i] = run.y.Width();
    if (run.bRightInUse)
        g.m_dRightYRange[i] = run.rightY.Width();
    if (g.m_nYRangeMode[i] == OV_RANGE_AUTO) {
        g.m_dManualMinY[i] = g.m_dAutoMinY[i];
        g.m_dManualMaxY[i] = g.m_dAutoMaxY[i];
    }
    if (g.m_nRightYRangeMode[i] == OV_RANGE_AUTO) {
        const bool bOwn = !g.m_aRightAxisSubsets[i].IsEmpty();
        g.m_dManualMinRightY[i] = bOwn ? g.m_dAutoMinRightY[i] : g.m_dAutoMinY[i];
        g.m_dManualMaxRightY[i] = bOwn ? g.m_dAutoMaxRightY[i] : g.m_dAutoMaxY[i];
    }
}

// Gathering up to the data scaling, which multiplies the range ends it
// rescales rather than gathering them again from the rescaled data.
bool GatherAndScale(BaseGrph& g, int i, AxisRun& run)
{
    StartExponents(g, i);
    run = StartRun(g, i);
    GatherExtremes(g, run);
    if (run.bAxis0 && g.m_nObjectType == OV_KIND_SGRAPH)
        ComputeAutoBarWidth(g);
    if (run.bTotals)
        BuildPointTotals(g, run);
    SettleRanges(g, run);
    if (AnyZeroWidth(run, true))
        return false;
    ApplyDataScaling(g, run);
    return true;
}

BOOL ScaleAxis(BaseGrph& g, int i)
{
    AxisRun run;
    if (!GatherAndScale(g, i, run))
        return FALSE;
    DecideLogScales(g, run);
    if (run.bAxis0)
        RescaleLimitValues(g);
    StoreRanges(g, run);
    if (run.bAxis0)
        ApplyLimitBands(g, run);
    AddMargins(g, run);
    if (run.bAxis0 && g.m_nObjectType == OV_KIND_GRAPH)
        g.FindWidestValue();
    WriteWidthsAndManualRanges(g, run);
    if (AnyZeroWidth(run, false)) {
        DebugOutput(OVDBG_INVALIDDATA);
        return FALSE;
    }
    return TRUE;
}

} // namespace

} // namespace autoscale

BOOL BaseGrph::AutoScale()
{
    int nAxes = m_aSubsetsPerAxis.GetSize();
    if (nAxes > OV_MAXAXES)
        nAxes = OV_MAXAXES;
    for (int i = 0; i < nAxes; ++i) {
        if (!autoscale::ScaleAxis(*this, i))
            return FALSE;
    }
    return TRUE;
}

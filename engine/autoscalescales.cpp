// The scale records of the automatic scaling: which fields of the graph hold
// the settings and results of the X, top X, left Y and right Y scales.
#include "engine/autoscalesteps.h"

namespace autoscale {

Scale XScale(BaseGrph& g)
{
    return {g.m_nXRangeMode, g.m_dManualMinX, g.m_dManualMaxX, g.m_nXExponent,
            g.m_nActiveXExponent, g.m_nAppliedXExponent, g.m_nXScaleType,
            g.m_dAutoMinX, g.m_dAutoMaxX, g.m_bAutoXLog, g.m_dXRange, SET_X};
}

Scale TopXScale(BaseGrph& g)
{
    return {g.m_nTopXRangeMode, g.m_dManualMinTopX, g.m_dManualMaxTopX, g.m_nTopXExponent,
            g.m_nActiveTopXExponent, g.m_nAppliedTopXExponent, g.m_nTopXScaleType,
            g.m_dAutoMinTopX, g.m_dAutoMaxTopX, g.m_bAutoTopXLog, g.m_dTopXRange, SET_TOPX};
}

Scale YScale(BaseGrph& g, int i)
{
    return {g.m_nYRangeMode[i], g.m_dManualMinY[i], g.m_dManualMaxY[i], g.m_nYExponent[i],
            g.m_nActiveYExponent[i], g.m_nAppliedYExponent[i], g.m_nYScaleType[i],
            g.m_dAutoMinY[i], g.m_dAutoMaxY[i], g.m_bAutoYLog[i], g.m_dYRange[i], SET_Y};
}

Scale RightYScale(BaseGrph& g, int i)
{
    return {g.m_nRightYRangeMode[i], g.m_dManualMinRightY[i], g.m_dManualMaxRightY[i],
            g.m_nRightYExponent[i], g.m_nActiveRightYExponent[i], g.m_nAppliedRightYExponent[i],
            g.m_nRightYScaleType[i], g.m_dAutoMinRightY[i], g.m_dAutoMaxRightY[i],
            g.m_bAutoRightYLog[i], g.m_dRightYRange[i], SET_RIGHTY};
}

} // namespace autoscale

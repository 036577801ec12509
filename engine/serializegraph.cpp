// The graph part of the chart state block: BaseGrph's stored fields in block
// order. The axis group stands once per axis number; the exponents go out as
// those in effect (the stored data are already scaled) and come back as the
// host's; the line-annotation colour lists are written twice.
#include "engine/serializegraph.h"
#include "framework/serializecommon.h"
#include "framework/serializeitems.h"

namespace {

// Describes the graph's stored state as constant tables of fields and hands the same tables to the
// archive routine and to the swap routine, so both work from one list. The head and the tail stand
// once, and the axis group between them is repeated for every axis number. Position in a table is
// position in the block, so inserting, removing or moving an entry shifts whatever follows it and
// breaks the match with blocks already stored. The macros only shorten the entries; each one sets
// the field, its flags and, for exponents, a second field.
#define BOTH(expr) { OV_STATE_FIELD(BaseGrph, expr), 0, nullptr }
// For items that belong to a full block only. The tables merely carry the mark; the partial flag
// given to the two functions at the end decides whether it matters. It is used for the data
// labels, the annotation, colour and axis lists and the double-precision data.
#define FULL(expr) { OV_STATE_FIELD(BaseGrph, expr), OV_ITEM_FULLONLY, nullptr }
// A second mention of a field that already has an entry. The mark has to stay: swapping the same
// field twice would put both graphs back where they began, so the repeat must be distinguishable
// from the first mention.
#define FULL_AGAIN(expr) { OV_STATE_FIELD(BaseGrph, expr), OV_ITEM_FULLONLY | OV_ITEM_REPEAT, nullptr }
// The first argument is the exponent in effect, the second the host's; exchanging them would store
// the wrong one. Suppose the host's exponent is 0 and scaling has divided the data by 10^5, so
// that 5 is in effect. The block then holds the divided data with a 5, and that 5 must come back
// as the host's exponent for the values to keep their meaning.
#define EXPONENT(active, host) { OV_STATE_FIELD(BaseGrph, active), 0, OV_STATE_FIELD(BaseGrph, host) }
// The member is named without an index, because the axis number comes from the repetition of the
// group. A single element of an array can still be listed as an ordinary item, as the tail does
// with the first stacked maximum.
#define AXIS(member) { OV_STATE_AXIS(BaseGrph, member), 0, nullptr }
// Both fields are per-axis arrays, so the exponent in effect for one axis number comes back as the
// host's exponent for that same number. The left and right Y axes each have their own entry.
#define AXIS_EXPONENT(active, host) { OV_STATE_AXIS(BaseGrph, active), 0, OV_STATE_AXIS(BaseGrph, host) }

// Items 1-15: points, the random subset and point lists, table and view settings.
const StateItem<BaseGrph> kGraphHead[] = {
    BOTH(m_nFirstPoint),
    BOTH(m_aRandomSubsetsToGraph), BOTH(m_aUserRandomSubsetsToGraph),
    BOTH(m_nSubsetsToTable), BOTH(m_nUserSubsetsToTable),
    BOTH(m_aRandomPointsToGraph), BOTH(m_aUserRandomPointsToGraph),
    BOTH(m_nGraphOrTable), BOTH(m_nUserGraphOrTable),
    BOTH(m_bPointNumberX), BOTH(m_nPointsToView), BOTH(m_nUserPointsToView),
    BOTH(m_bPointScrollAtEnd),
    BOTH(m_nPointLabelOrientation), BOTH(m_nUserPointLabelOrientation),
};

// Items 16-54: the entries of one axis number (left Y and its right Y axis).
const StateItem<BaseGrph> kAxisGroup[] = {
    AXIS(m_nPlottingMethod), AXIS(m_nUserPlottingMethod),
    AXIS(m_nComparisonMethod), AXIS(m_nUserComparisonMethod),
    AXIS(m_nYScaleType), AXIS_EXPONENT(m_nActiveYExponent, m_nYExponent),
    AXIS(m_szYAxisLabel), AXIS(m_nYRangeMode), AXIS(m_dManualMinY), AXIS(m_dManualMaxY),
    AXIS(m_nRightAxisSubsetCount), AXIS(m_nRightYScaleType),
    AXIS_EXPONENT(m_nActiveRightYExponent, m_nRightYExponent),
    AXIS(m_nRightYRangeMode), AXIS(m_dManualMinRightY), AXIS(m_dManualMaxRightY),
    AXIS(m_szRightYAxisLabel), AXIS(m_nHighLowStyle), AXIS(m_bBaseAtZero),
    AXIS(m_bYManualTicks), AXIS(m_dYManualMinorTick), AXIS(m_dYManualMajorTick),
    AXIS(m_bRightYManualTicks), AXIS(m_dRightYManualMinorTick), AXIS(m_dRightYManualMajorTick),
    AXIS(m_bShowRightYAxis), AXIS(m_nComparisonSubsetCount),
    AXIS(m_dZoomMinY), AXIS(m_dZoomMaxY), AXIS(m_dZoomMinRightY), AXIS(m_dZoomMaxRightY),
    AXIS(m_nYAxisTextMode), AXIS(m_nRightYAxisTextMode),
    AXIS(m_bYAxisNegated), AXIS(m_bRightYAxisNegated),
    AXIS(m_dwYAxisColor), AXIS(m_dwRightYAxisColor),
    AXIS(m_bYMinorGrid), AXIS(m_bRightYMinorGrid),
};

// Items 55-206.
const StateItem<BaseGrph> kGraphTail[] = {
    // 55-84: grid, X axis, limit bands, scrolling and options
    BOTH(m_nGridLines), BOTH(m_nUserGridLines), BOTH(m_nXScaleType),
    EXPONENT(m_nActiveXExponent, m_nXExponent), BOTH(m_szXAxisLabel),
    BOTH(m_nLimitBands), BOTH(m_dUpperLimit), BOTH(m_dLowerLimit),
    BOTH(m_szUpperLimitCaption), BOTH(m_szLowerLimitCaption),
    BOTH(m_nXLimitBands), BOTH(m_dLeftLimit), BOTH(m_dRightLimit),
    BOTH(m_szLeftLimitCaption), BOTH(m_szRightLimitCaption),
    BOTH(m_aScrollSubsets),
    BOTH(m_bComparisonsAsNormal), BOTH(m_bUserComparisonsAsNormal),
    BOTH(m_bRandomPoints), BOTH(m_bUserRandomPoints),
    BOTH(m_bNoStacking), BOTH(m_bNoSubsetScrolling),
    BOTH(m_bIncludeDataLabels), BOTH(m_bUserIncludeDataLabels),
    BOTH(m_bGridInFront), BOTH(m_bUserGridInFront),
    BOTH(m_nXRangeMode), BOTH(m_dManualMinX), BOTH(m_dManualMaxX), BOTH(m_bScrollZoomedX),
    // 85-112: data labels, annotation lists, point colours, axis lists, double data
    FULL(m_aDataLabels), FULL(m_aXAxisAnnotationTexts), FULL(m_aYAxisAnnotationTexts),
    FULL(m_aHorzLineAnnotationTexts), FULL(m_aVertLineAnnotationTexts),
    FULL(m_aHorzLineAnnotationTypes), FULL(m_aVertLineAnnotationTypes),
    FULL(m_aXAxisAnnotationValues), FULL(m_aYAxisAnnotationValues),
    FULL(m_aHorzLineAnnotationValues), FULL(m_aVertLineAnnotationValues),
    FULL(m_aHorzLineAnnotationColors), FULL(m_aVertLineAnnotationColors),
    FULL(m_aXAxisAnnotationColors), FULL(m_aYAxisAnnotationColors),
    FULL_AGAIN(m_aHorzLineAnnotationColors), FULL_AGAIN(m_aVertLineAnnotationColors),
    FULL(m_aPointColors), FULL(m_aSubsetsPerAxis), FULL(m_aGraphAnnotationAxis),
    FULL(m_aHorzLineAnnotationAxis), FULL(m_aReservedList), FULL(m_aAxisProportions),
    FULL(m_aZoomAxes), FULL(m_aZoomAxisProportions), FULL(m_aLegendAnnotationAxis),
    FULL(m_aXDataD), FULL(m_aYDataD),
    // 113-150: method permissions and plotting options
    BOTH(m_bAllowMethodChange), BOTH(m_bAllowHistogram), BOTH(m_bAllowBubble),
    BOTH(m_nBubbleSize), BOTH(m_nDataLabelSource),
    BOTH(m_bXManualTicks), BOTH(m_dXManualMinorTick), BOTH(m_dXManualMajorTick),
    BOTH(m_nPointLabelTarget), BOTH(m_nPointLabelThreshold), BOTH(m_dNullDataValue),
    BOTH(m_nPointSize), BOTH(m_bAllowBestFitCurve), BOTH(m_nBestFitCurveOrder),
    BOTH(m_bAllowSpline), BOTH(m_nCurveGranularity), BOTH(m_dManualMaxStacked[0]),
    BOTH(m_nMaxPointsToView), BOTH(m_bLimitPointLists),
    BOTH(m_aPointLabelSteps), BOTH(m_aSubsetPointTypes), BOTH(m_aSubsetLineTypes),
    BOTH(m_nZoomStyle), BOTH(m_bZoomed), BOTH(m_dZoomMinX), BOTH(m_dZoomMaxX),
    BOTH(m_bAllowLine), BOTH(m_bAllowBar), BOTH(m_bAllowPoint), BOTH(m_bAllowBestFitLine),
    BOTH(m_bAllowArea), BOTH(m_bAllowSticks), BOTH(m_nSymbolFrequency),
    BOTH(m_bAllowBestFitLine2), BOTH(m_bAllowBestFitCurve2), BOTH(m_bAllowPointsSpline),
    BOTH(m_bAllowPointsLine), BOTH(m_nHotSpotLimit),
    // 151-173: null values, annotation switches, texts, bars and data forms
    BOTH(m_dLineGapThreshold), BOTH(m_dNullXValue), BOTH(m_bPlusXLabels),
    BOTH(m_bShowXAxisAnnotations), BOTH(m_bShowYAxisAnnotations),
    BOTH(m_bShowHorzLineAnnotations), BOTH(m_bShowVertLineAnnotations),
    BOTH(m_bXAxisAnnotationHotSpots), BOTH(m_bYAxisAnnotationHotSpots),
    BOTH(m_bHorzLineAnnotationHotSpots), BOTH(m_bVertLineAnnotationHotSpots),
    BOTH(m_nAxisAnnotationTextSize), BOTH(m_nLineAnnotationTextSize),
    BOTH(m_bAllowHorzBar), BOTH(m_nDragMode), BOTH(m_nWaitCursorThreshold),
    BOTH(m_bComparisonPass), BOTH(m_bVertTextUpward), BOTH(m_bLogExponentLabels),
    BOTH(m_dBarWidth), BOTH(m_bDoubleXData), BOTH(m_bDoubleYData), BOTH(m_nDateXAxis),
    // 174-186: the top X axis
    BOTH(m_nTopXSubsetCount), BOTH(m_nTopXScaleType),
    EXPONENT(m_nActiveTopXExponent, m_nTopXExponent),
    BOTH(m_nTopXRangeMode), BOTH(m_dManualMinTopX), BOTH(m_dManualMaxTopX),
    BOTH(m_szTopXAxisLabel), BOTH(m_bTopXManualTicks),
    BOTH(m_dTopXManualMinorTick), BOTH(m_dTopXManualMajorTick),
    BOTH(m_bShowTopXAxis), BOTH(m_dZoomMinTopX), BOTH(m_dZoomMaxTopX),
    // 187-206: axis sides, X axis texts and colours, scales, margins
    BOTH(m_bSwapXAxes), BOTH(m_bSwapYAxes), BOTH(m_nXLabelOffset),
    BOTH(m_nXAxisTextMode), BOTH(m_nTopXAxisTextMode), BOTH(m_nGridStyle),
    BOTH(m_dwXAxisColor), BOTH(m_dwTopXAxisColor),
    BOTH(m_fTextScale), BOTH(m_fLegendTextScale),
    BOTH(m_bXAxisNegated), BOTH(m_bTopXAxisNegated), BOTH(m_bXMinorGrid), BOTH(m_bTopXMinorGrid),
    BOTH(m_nAxisSeparator),
    BOTH(m_szLeftMarginText), BOTH(m_szTopMarginText), BOTH(m_szRightMarginText),
    BOTH(m_szBottomMarginText),
    BOTH(m_bAutoDataScaling),
};

#undef BOTH
#undef FULL
#undef FULL_AGAIN
#undef EXPONENT
#undef AXIS
#undef AXIS_EXPONENT

// The three checks catch an entry lost or added by accident, but not two entries that have changed
// places; order has to be checked by eye. The item numbers count the axis group once, so 15 + 39 +
// 152 = 206.
static_assert(sizeof kGraphHead / sizeof kGraphHead[0] == 15, "items 1-15");
// An entry added here lengthens the block once per axis number, not once. The group also covers
// axis numbers the graph does not use, so its length does not depend on how many axes are drawn.
static_assert(sizeof kAxisGroup / sizeof kAxisGroup[0] == 39, "items 16-54");
// The count includes the two repeated colour lists, which are items of their own in the block.
// Items 85 to 112 are the full-only ones, 28 in all.
static_assert(sizeof kGraphTail / sizeof kGraphTail[0] == 152, "items 55-206");

// The sections must stay in this order. The repeat count belongs to the middle run as a whole, so
// all 39 entries of one axis number come before those of the next.
const StateSection<BaseGrph> kGraphPart[] = {
    StateRun(kGraphHead),
    StateRun(kAxisGroup, OV_MAXAXES),
    StateRun(kGraphTail),
};

} // namespace

// Serves both storing and loading, as the archive itself knows its direction; one table therefore
// fixes the order for both.
void BaseGrph::SerializeProperties(CArchive& ar, BOOL bPartial)
{
    // The base class's part comes first in the block, so this call has to precede the graph's own
    // in both directions.
    RBaseEnt::SerializeProperties(ar, bPartial);
    SerializeStatePart(ar, *this, kGraphPart, bPartial);
}

// Exchanges only the fields listed in this file's tables; those of the base class are left to the
// caller. Being noexcept, it ends the program if an exception tries to leave it, so nothing called
// from here may throw.
void SwapGraphPart(BaseGrph& a, BaseGrph& b, BOOL bPartial) noexcept
{
    SwapStatePart(a, b, kGraphPart, bPartial);
}

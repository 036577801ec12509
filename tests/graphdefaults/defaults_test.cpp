// Defaults of a new graph, scientific graph and polar graph: every field with
// a default column, per kind, read straight from the object.
#include <gtest/gtest.h>
#include "chartkinds.h"
#include <functional>
#include <string>
#include <vector>

namespace {

// The kinds each test loops over. Adding one also needs a column in DefaultRow and a case in
// Expected.
const int kGraphKinds[] = {OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH};

// One field with its expected value for each kind. Everything is compared as a double, so flags,
// counts, colours and measures fit in one table.
struct DefaultRow {
    std::string name;
    // Reads the field from a finished chart. A reader made for an array slot keeps its own copy of
    // the index, since it runs long after the loop that made it.
    std::function<double(const BaseGrph&)> read;
    double graph, sgraph, pgraph;

    // Any kind other than the first two gets the polar column, so a new kind would be compared
    // with polar values until it has a branch here.
    double Expected(int nKind) const
    {
        return nKind == OVOT_GRAPH ? graph : nKind == OVOT_SGRAPH ? sgraph : pgraph;
    }
};

using Rows = std::vector<DefaultRow>;

// Adds a row to a local variable that must be called rows. The field's own spelling becomes the
// row's name, which is what a failure prints.
#define KINDS(field, g, s, p) \
    rows.push_back({#field, [](const BaseGrph& o) { return (double)o.field; }, g, s, p})
// For a field with the same default in all three kinds.
#define SAME(field, v) KINDS(field, v, v, v)
// One row per slot of a per-axis field.
#define AXES(field, v) \
    for (int i = 0; i < OV_MAXAXES; ++i) \
        rows.push_back({#field "[" + std::to_string(i) + "]", \
                        [i](const BaseGrph& o) { return (double)o.field[i]; }, v, v, v})

// Scale settings of the four axis sides. The bottom and top X axes have one field each, while the
// left and right Y axes have an array with a slot per axis, hence SAME beside AXES.
void AddAxisRecord(Rows& rows)
{
    SAME(m_nXAxisTextMode, 0); SAME(m_nTopXAxisTextMode, 0);
    AXES(m_nYAxisTextMode, 0); AXES(m_nRightYAxisTextMode, 0);
    SAME(m_dwXAxisColor, 1); SAME(m_dwTopXAxisColor, 1);
    AXES(m_dwYAxisColor, 1); AXES(m_dwRightYAxisColor, 1);
    SAME(m_bXAxisNegated, 0); SAME(m_bTopXAxisNegated, 0);
    AXES(m_bYAxisNegated, 0); AXES(m_bRightYAxisNegated, 0);
    SAME(m_bXMinorGrid, 0); SAME(m_bTopXMinorGrid, 0);
    AXES(m_bYMinorGrid, 0); AXES(m_bRightYMinorGrid, 0);
    SAME(m_nXScaleType, 0); SAME(m_nTopXScaleType, 0);
    AXES(m_nYScaleType, 0); AXES(m_nRightYScaleType, 0);
    SAME(m_nXRangeMode, 0); SAME(m_nTopXRangeMode, 0);
    AXES(m_nYRangeMode, 0); AXES(m_nRightYRangeMode, 0);
    SAME(m_dManualMinX, 0.0); SAME(m_dManualMinTopX, 0.0);
    AXES(m_dManualMinY, 0.0); AXES(m_dManualMinRightY, 0.0);
    // Manual ranges are expected to run from 0 to 100, but the automatic ones further down from 1
    // to 100. The two minimums differ and must not be merged.
    SAME(m_dManualMaxX, 100.0); SAME(m_dManualMaxTopX, 100.0);
    AXES(m_dManualMaxY, 100.0); AXES(m_dManualMaxRightY, 100.0);
    SAME(m_bXManualTicks, 0); SAME(m_bTopXManualTicks, 0);
    AXES(m_bYManualTicks, 0); AXES(m_bRightYManualTicks, 0);
    SAME(m_dXManualMinorTick, 1.0); SAME(m_dTopXManualMinorTick, 1.0);
    AXES(m_dYManualMinorTick, 1.0); AXES(m_dRightYManualMinorTick, 1.0);
    SAME(m_dXManualMajorTick, 1.0); SAME(m_dTopXManualMajorTick, 1.0);
    AXES(m_dYManualMajorTick, 1.0); AXES(m_dRightYManualMajorTick, 1.0);
    SAME(m_nXExponent, 0); SAME(m_nTopXExponent, 0);
    AXES(m_nYExponent, 0); AXES(m_nRightYExponent, 0);
    SAME(m_nActiveXExponent, 0); SAME(m_nActiveTopXExponent, 0);
    AXES(m_nActiveYExponent, 0); AXES(m_nActiveRightYExponent, 0);
    SAME(m_dAutoMinX, 1.0); SAME(m_dAutoMaxX, 100.0);
    SAME(m_dAutoMinTopX, 1.0); SAME(m_dAutoMaxTopX, 100.0);
    AXES(m_dAutoMinY, 1.0); AXES(m_dAutoMaxY, 100.0);
    AXES(m_dAutoMinRightY, 1.0); AXES(m_dAutoMaxRightY, 100.0);
}

// The values in use for drawing, separate from the settings above. Their ranges start out equal to
// the automatic ones, 1 to 100, though the range mode and the manual limits have rows of their
// own.
void AddDrawnAxisValues(Rows& rows)
{
    SAME(m_dMinX, 1.0); SAME(m_dMaxX, 100.0);
    SAME(m_dMinTopX, 1.0); SAME(m_dMaxTopX, 100.0);
    AXES(m_dMinY, 1.0); AXES(m_dMaxY, 100.0);
    AXES(m_dMinRightY, 1.0); AXES(m_dMaxRightY, 100.0);
    // The zoom minimum is 0 for the bottom X axis and both Y sides but 1 for the top X axis.
    SAME(m_dZoomMinX, 0.0); SAME(m_dZoomMaxX, 100.0);
    SAME(m_dZoomMinTopX, 1.0); SAME(m_dZoomMaxTopX, 100.0);
    AXES(m_dZoomMinY, 0.0); AXES(m_dZoomMaxY, 100.0);
    AXES(m_dZoomMinRightY, 0.0); AXES(m_dZoomMaxRightY, 100.0);
    SAME(m_dXRange, 1.0); SAME(m_dTopXRange, 1.0);
    AXES(m_dYRange, 1.0); AXES(m_dRightYRange, 1.0);
    SAME(m_dXMajorTick, 1.0); SAME(m_dXMinorTick, 1.0);
    SAME(m_dTopXMajorTick, 1.0); SAME(m_dTopXMinorTick, 1.0);
    AXES(m_dYMajorTick, 1.0); AXES(m_dYMinorTick, 1.0);
    AXES(m_dRightYMajorTick, 1.0); AXES(m_dRightYMinorTick, 1.0);
    SAME(m_dXScale, 1.0); SAME(m_dTopXScale, 1.0);
    AXES(m_dYScale, 1.0); AXES(m_dRightYScale, 1.0);
    SAME(m_bXLog, 0); SAME(m_bTopXLog, 0);
    AXES(m_bYLog, 0); AXES(m_bRightYLog, 0);
    SAME(m_bXLogStyle, 0); SAME(m_bTopXLogStyle, 0);
    AXES(m_bYLogStyle, 0); AXES(m_bRightYLogStyle, 0);
    SAME(m_nXDecimals, 0); SAME(m_nTopXDecimals, 0);
    AXES(m_nYDecimals, 0); AXES(m_nRightYDecimals, 0);
    SAME(m_fXFirstTick, 1.0); AXES(m_fYFirstTick, 1.0);
    SAME(m_nXAxisLength, 100); AXES(m_nYAxisLength, 100);
}

// Settings held per Y axis, all expected to be 0 in every slot except m_bBaseAtZero. The last two
// rows are single fields of the chart.
void AddPerAxisSettings(Rows& rows)
{
    AXES(m_nPlottingMethod, 0); AXES(m_nUserPlottingMethod, 0);
    AXES(m_nComparisonMethod, 0); AXES(m_nUserComparisonMethod, 0);
    AXES(m_nHighLowStyle, 0);
    AXES(m_bBaseAtZero, 1);
    AXES(m_bShowRightYAxis, 0);
    AXES(m_dManualMaxStacked, 0.0);
    AXES(m_nComparisonSubsetCount, 0);
    AXES(m_nRightAxisSubsetCount, 0);
    SAME(m_nWorkingAxis, 0);
    SAME(m_nTopXSubsetCount, 0);
}

// Each setting stands beside its User field and both are expected to hold the same value, so a
// default given to only one of the two fails here.
void AddSettingTriples(Rows& rows)
{
    SAME(m_bIncludeDataLabels, 0); SAME(m_bUserIncludeDataLabels, 0);
    SAME(m_bComparisonsAsNormal, 0); SAME(m_bUserComparisonsAsNormal, 0);
    SAME(m_nSubsetsToTable, 0); SAME(m_nUserSubsetsToTable, 0);
    SAME(m_nGraphOrTable, 0); SAME(m_nUserGraphOrTable, 0);
    SAME(m_nGridLines, 0); SAME(m_nUserGridLines, 0);
    // The polar graph shows its radius labels through this switch.
    KINDS(m_bGridInFront, 0, 0, 1); KINDS(m_bUserGridInFront, 0, 0, 1);
    SAME(m_bRandomPoints, 0); SAME(m_bUserRandomPoints, 0);
    SAME(m_nPointsToView, 0); SAME(m_nUserPointsToView, 0);
    SAME(m_nPointLabelOrientation, 0); SAME(m_nUserPointLabelOrientation, 0);
}

// Options that apply to the whole chart. Apart from m_bPointNumberX, the three kinds agree on all
// of them.
void AddPlottingOptions(Rows& rows)
{
    SAME(m_bDoubleXData, 0); SAME(m_bDoubleYData, 0);
    // Only the plain graph starts with this switch on.
    KINDS(m_bPointNumberX, 1, 0, 0);
    SAME(m_nDateXAxis, 0);
    SAME(m_dNullDataValue, 0.0); SAME(m_dNullXValue, 0.0);
    // Written with all its digits because the comparison is exact; 1e37 would be another double
    // and fail. LineGapThresholdIsTheWidenedSingle1e37 shows where the number comes from.
    SAME(m_dLineGapThreshold, 9.999999933815813e36);
    SAME(m_bAutoDataScaling, 1);
    SAME(m_bLogExponentLabels, 1);
    SAME(m_bNoStacking, 1);
    SAME(m_bNoSubsetScrolling, 0);
    SAME(m_bStackedScale, 0); SAME(m_bPercentScale, 0);
    SAME(m_dTotalsMin, 1.0); SAME(m_dTotalsMax, 100.0);
    SAME(m_bHistogram, 0);
    SAME(m_dBarWidth, 0.0); SAME(m_dAutoBarWidth, 0.0);
    SAME(m_nPointSize, 1);
    SAME(m_nSymbolFrequency, 8);
    SAME(m_nBestFitCurveOrder, 0);
    SAME(m_nCurveGranularity, 1);
    SAME(m_nBubbleSize, 1);
    SAME(m_nDataLabelSource, 1);
    SAME(m_bPlusXLabels, 0);
    SAME(m_nGridStyle, 0);
    SAME(m_nAxisSeparator, 0);
    SAME(m_bSwapXAxes, 0); SAME(m_bSwapYAxes, 0);
    SAME(m_bShowTopXAxis, 0);
    SAME(m_bTopXAxisShown, 0); SAME(m_bXAxisShown, 1);
    SAME(m_nWaitCursorThreshold, 2000);
    SAME(m_nHotSpotLimit, 16000);
    SAME(m_bComparisonPass, 0);
    SAME(m_bAppendToEnd, 1);
    // Single-precision fields, but 1.0 widens to double without a change, so an exact comparison
    // holds.
    SAME(m_fTextScale, 1.0); SAME(m_fLegendTextScale, 1.0);
}

// Which plotting methods a user may choose. The polar graph starts with bars, areas, best-fit
// lines and curves, splines and sticks forbidden; lines, points, points with lines and the
// histogram flag are allowed in every kind.
void AddMethodPermissions(Rows& rows)
{
    SAME(m_bAllowMethodChange, 1);
    SAME(m_bAllowLine, 1);
    KINDS(m_bAllowBar, 1, 1, 0);
    SAME(m_bAllowPoint, 1);
    KINDS(m_bAllowArea, 1, 1, 0);
    KINDS(m_bAllowBestFitLine, 1, 1, 0);
    KINDS(m_bAllowBestFitLine2, 1, 1, 0);
    KINDS(m_bAllowBestFitCurve, 1, 1, 0);
    KINDS(m_bAllowBestFitCurve2, 1, 1, 0);
    KINDS(m_bAllowSpline, 1, 1, 0);
    KINDS(m_bAllowPointsSpline, 1, 1, 0);
    SAME(m_bAllowPointsLine, 1);
    KINDS(m_bAllowSticks, 1, 1, 0);
    SAME(m_bAllowHistogram, 1);
    // These two are off in all three kinds, unlike the other permissions.
    SAME(m_bAllowHorzBar, 0);
    SAME(m_bAllowBubble, 0);
}

// Limits, annotations and their hot spots all start at 0; only the two text sizes are set, to 50.
void AddLimitsAndAnnotations(Rows& rows)
{
    SAME(m_nLimitBands, 0);
    SAME(m_dUpperLimit, 0.0); SAME(m_dLowerLimit, 0.0);
    SAME(m_nXLimitBands, 0);
    SAME(m_dLeftLimit, 0.0); SAME(m_dRightLimit, 0.0);
    SAME(m_bShowXAxisAnnotations, 0); SAME(m_bShowYAxisAnnotations, 0);
    SAME(m_bShowHorzLineAnnotations, 0); SAME(m_bShowVertLineAnnotations, 0);
    SAME(m_bXAxisAnnotationHotSpots, 0); SAME(m_bYAxisAnnotationHotSpots, 0);
    SAME(m_bHorzLineAnnotationHotSpots, 0); SAME(m_bVertLineAnnotationHotSpots, 0);
    SAME(m_bGraphAnnotationHotSpots, 0);
    SAME(m_nAxisAnnotationTextSize, 50); SAME(m_nLineAnnotationTextSize, 50);
}

// Scrolling, zooming, label spacing and measured sizes, with the same values in all three kinds.
void AddScrollingAndLayout(Rows& rows)
{
    // The first point in view is 1, not 0.
    SAME(m_nFirstPoint, 1);
    SAME(m_bPointScrollAtEnd, 0);
    SAME(m_bScrollForwarding, 0);
    SAME(m_bScrollZoomedX, 0);
    SAME(m_nMaxPointsToView, 100);
    SAME(m_bLimitPointLists, 0);
    SAME(m_nZoomStyle, 0); SAME(m_nDragMode, 0); SAME(m_bZoomed, 0);
    SAME(m_nZoomTopAxis, 0); SAME(m_nZoomBottomAxis, 0);
    SAME(m_nPointLabelTarget, 10);
    SAME(m_nPointLabelThreshold, 25);
    SAME(m_nXLabelOffset, 0);
    SAME(m_bVertPointLabels, 0);
    SAME(m_bVertTextUpward, 0);
    // Widths, heights and row counts must still be 0, since the chart has been constructed and
    // given defaults but not drawn.
    SAME(m_nYTitleWidth, 0); SAME(m_nYLabelWidth, 0); SAME(m_nYTickWidth, 0);
    SAME(m_nRightYTitleWidth, 0); SAME(m_nRightYLabelWidth, 0); SAME(m_nRightYTickWidth, 0);
    SAME(m_nXTitleHeight, 0); SAME(m_nXLabelHeight, 0); SAME(m_nXTickHeight, 0);
    SAME(m_nTopXTitleHeight, 0); SAME(m_nTopXLabelHeight, 0); SAME(m_nTopXTickHeight, 0);
    SAME(m_nLegendHeight, 0); SAME(m_nTableHeight, 0);
    SAME(m_nLegendFirstRowCount, 0); SAME(m_nLegendSecondRowCount, 0);
    SAME(m_nTableRows, 0);
    SAME(m_bLongXTitle, 0);
}

// The fields in which the kinds differ most, with a few equal ones that belong beside them.
void AddKindFields(Rows& rows)
{
    // Also proves that NewChart made the kind it was asked for, as each column expects that kind's
    // own identifier.
    KINDS(m_nObjectType, OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH);
    // The polar graph's smallest zoom area is 650 by 650, against 20 by 20 for the others.
    KINDS(m_nMinZoomWidth, 20, 20, 650); KINDS(m_nMinZoomHeight, 20, 20, 650);
    SAME(m_nSubsetScrollPos, 1);
    KINDS(m_bDataShadows, 1, 1, 0); KINDS(m_bUserDataShadows, 1, 1, 0);
    SAME(m_bSmithChart, 0);
    // On for the polar graph even though m_bSmithChart itself is off, so these defaults do not
    // depend on that switch.
    KINDS(m_bSmithTrimArcs, 0, 0, 1);
    KINDS(m_nSmithAxisLines, 0, 0, 1);
    KINDS(m_nPolarLabelWidth, 0, 0, 1);
}

// Collects the rows of every group. A new group must be called here, or its fields go untested
// without any failure. The order matters only for the order in which failures are printed.
Rows AllRows()
{
    Rows rows;
    AddAxisRecord(rows);
    AddDrawnAxisValues(rows);
    AddPerAxisSettings(rows);
    AddSettingTriples(rows);
    AddPlottingOptions(rows);
    AddMethodPermissions(rows);
    AddLimitsAndAnnotations(rows);
    AddScrollingAndLayout(rows);
    AddKindFields(rows);
    return rows;
}

// The rows are built once, as each carries the columns of all kinds. A wrong field does not stop
// the loop, so one run reports every field that differs.
TEST(GraphDefaults, EveryFieldHoldsItsKindsDefault)
{
    const Rows rows = AllRows();
    for (int nKind : kGraphKinds) {
        auto pChart = NewKindWithDefaults<BaseGrph>(nKind);
        // Without a chart the readers would go through a null pointer, so this check ends the test
        // instead of going on.
        ASSERT_NE(pChart, nullptr) << "kind " << nKind;
        for (const DefaultRow& row : rows)
            EXPECT_EQ(row.read(*pChart), row.Expected(nKind)) << row.name << ", kind " << nKind;
    }
}

// Arrays, pointers and menu handles have no place in the table, whose readers turn a field into a
// double, so they are checked by hand. A new field of this sort needs its own line here.
TEST(GraphDefaults, CollectionsStartEmptyAndOwnNothing)
{
    for (int nKind : kGraphKinds) {
        auto p = NewKindWithDefaults<BaseGrph>(nKind);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(nKind);
        EXPECT_EQ(p->m_pdPointTotals, nullptr);
        EXPECT_EQ(p->m_aXDataD.GetSize(), 0);
        EXPECT_EQ(p->m_aYDataD.GetSize(), 0);
        EXPECT_EQ(p->m_aSubsetsPerAxis.GetSize(), 0);
        EXPECT_EQ(p->m_aAxisProportions.GetSize(), 0);
        EXPECT_EQ(p->m_aPointColors.GetSize(), 0);
        EXPECT_EQ(p->m_aDataLabels.GetSize(), 0);
        EXPECT_EQ(p->m_aPointLabelSteps.GetSize(), 0);
        EXPECT_EQ(p->m_aRandomSubsetsToGraph.GetSize(), 0);
        EXPECT_EQ(p->m_aRandomPointsToGraph.GetSize(), 0);
        EXPECT_EQ(p->m_aAutoStatSubsets.GetSize(), 0);
        EXPECT_EQ(p->m_aGraphAnnotationAxis.GetSize(), 0);
        EXPECT_EQ(p->m_aHorzLineAnnotationValues.GetSize(), 0);
        EXPECT_EQ(p->m_aReservedList.GetSize(), 0);
        // The menus must not exist yet: defaults alone may not create any.
        EXPECT_EQ(p->m_hPlotMethodMenu, nullptr);
        EXPECT_EQ(p->m_hGridMenu, nullptr);
        EXPECT_EQ(p->m_hGraphTableMenu, nullptr);
        EXPECT_EQ(p->m_hTableWhatMenu, nullptr);
        EXPECT_EQ(p->m_hLabelOrientMenu, nullptr);
        // The lists in use point into the object itself.
        EXPECT_EQ(p->m_paSubsetsToGraph, &p->m_aAllSubsets);
        EXPECT_EQ(p->m_paPointsToGraph, &p->m_aAllPoints);
        // The table uses the same list as the graph at first, so both start out showing the same
        // subsets.
        EXPECT_EQ(p->m_paTableSubsets, &p->m_aAllSubsets);
    }
}

// Texts need their own test for the same reason. The cast gives the characters, which are compared
// by content and not by address.
TEST(GraphDefaults, TitlesAndLimitCaptions)
{
    for (int nKind : kGraphKinds) {
        auto p = NewKindWithDefaults<BaseGrph>(nKind);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(nKind);
        EXPECT_STREQ((LPCSTR)p->m_szXAxisLabel, "X Axis");
        EXPECT_STREQ((LPCSTR)p->m_szTopXAxisLabel, "Top X Axis");
        // Every slot gets the same title, without a number, so the axes are not told apart by
        // default.
        for (int i = 0; i < OV_MAXAXES; ++i) {
            EXPECT_STREQ((LPCSTR)p->m_szYAxisLabel[i], "Y Axis");
            EXPECT_STREQ((LPCSTR)p->m_szRightYAxisLabel[i], "Right Y Axis");
        }
        EXPECT_STREQ((LPCSTR)p->m_szUpperLimitCaption, "Upper");
        EXPECT_STREQ((LPCSTR)p->m_szLowerLimitCaption, "Lower");
        EXPECT_STREQ((LPCSTR)p->m_szLeftLimitCaption, "Left");
        EXPECT_STREQ((LPCSTR)p->m_szRightLimitCaption, "Right");
        // Margin texts must be empty strings; a null pointer would not compare equal to one.
        EXPECT_STREQ((LPCSTR)p->m_szLeftMarginText, "");
        EXPECT_STREQ((LPCSTR)p->m_szBottomMarginText, "");
        // The common defaults ran first.
        EXPECT_STREQ((LPCSTR)p->m_szMainTitle, "Main Title");
    }
}

// The line-gap test is off in a new graph: the single-precision 1e37 widened.
TEST(GraphDefaults, LineGapThresholdIsTheWidenedSingle1e37)
{
    // One kind is enough here, because the table already checks the value in all three.
    auto p = NewKindWithDefaults<BaseGrph>(OVOT_GRAPH);
    ASSERT_NE(p, nullptr);
    // 1e37f is rounded to single precision and then widened exactly, which gives
    // 9.999999933815813e36.
    EXPECT_EQ(p->m_dLineGapThreshold, (double)1e37f);
    // The double nearest to 1e37 is about 6.6e28 larger, so a default written as a plain double
    // would fail.
    EXPECT_NE(p->m_dLineGapThreshold, 1e37);
    // Guards the size itself: the threshold must stay far above ordinary data for the gap test to
    // be off.
    EXPECT_GT(p->m_dLineGapThreshold, 1e30);
}

} // namespace

// BaseGrph: the common engine object of the graph, the scientific graph and
// the polar graph: axes, their settings and computed values, the division of
// the subsets among the axes, annotations, plotting options and layout results.
#pragma once
#include "engine/constants.h"
#include "framework/rbaseent.h"
#include "framework/rectarray.h"
#include "ovgraphs.h"

class CPen;
class CFont;
struct OvDateTime;

// Up to six stacked left Y axes, each with an optional right Y axis.
constexpr int OV_MAXAXES = 6;
// Characters of an axis label format ("%." + decimals + "f").
constexpr int OV_LABELFORMATSIZE = 16;

// What BaseGrph::ForgetAppliedScaling forgets.
enum : UINT { OV_SCALED_XDATA = 1, OV_SCALED_YDATA = 2, OV_SCALED_LIMITS = 4 };

// The same value in each of the six per-axis slots.
#define OV_PERAXIS(v) { v, v, v, v, v, v }

class BaseGrph : public RBaseEnt {
    DECLARE_SERIAL(BaseGrph)

public:
    BaseGrph();
    ~BaseGrph() override;

    BOOL SetDefaults() override;
    void FindWidestValue() override;
    // Consistent host settings, axes, statistics subsets and scales, then the
    // settings in effect; 0 when the data are unusable.
    BOOL Reinitialize() override;
    // The settings in effect, shown lists, scrolling and visible axes; sends
    // OVN_CUSTOMSAPPLIED. 0 when a memory failure interrupted it.
    BOOL ReinitializeCustoms() override;
    // The shown subsets (the page, then the always-shown ones) and the shown
    // points, from the scroll positions.
    void BuildVisibleSubsetList();
    void BuildVisiblePointList();
    // The common part of the state block, then the graph part.
    void SerializeProperties(CArchive& ar, BOOL bPartial) override;

    // Releases the point totals block and clears the pointer.
    void FreePointTotals();

    // --- Tick steps, label step, legend and plot-area layout ----------------
    // Tick steps (x 100), decimals and label formats of every drawn axis.
    void ComputeAllAxisTicks();
    // One axis: kind 0 bottom X, 1 left Y at position, 2 right Y at position, 3 top X.
    void ComputeAxisTicks(int position, int kind);
    // Characters of the wider of low and high as whole numbers; -1 past 15.
    static int WidestRangeLabelLength(double low, double high, int exponent, int logStyle);
    // The thinned point-label step, first labelled point and label count.
    void ComputePointLabelStep();
    // Entries, rows, font and height of the subset legend; width 0: default room.
    void LayoutSubsetLegend(int width);
    // 1 laid out; 0 texts too large (font step raised); -1 a drawn axis has no
    // usable scale (diagnostic 50021).
    int ComputeLayout();
    void FitTableFont(int usedHeight);
    void FitPointLabelFont();

    // --- Axes (engine/axis*.cpp) ---------------------------------------------
    // Every drawer draws in passes: 1 what lies inside the grid (grid lines,
    // inner ticks), 2 what lies outside (outer ticks, labels), 0 both.
    // top 0 the X axis, 1 the top X axis; axisLineY 0 along the grid's edge,
    // else the y of a separator along which the ticks are repeated unlabelled.
    void DrawLinearXAxis(int pass, int top, int axisLineY);
    void DrawLogXAxis(int pass, int top, int axisLineY);
    // side / right 0 the left Y axis, 1 the right one, of a visible position.
    void DrawLinearYAxis(int position, int pass, int side);
    void DrawLogYAxis(int position, int pass, int right);
    // The separator below a visible position (line and, in mode 4, the X ticks).
    void DrawAxisSeparator(int position);
    // Horizontal-bar layout: the first axis's left (right 0) or right value
    // scale across the grid, and the point axis down its left side.
    void DrawHorizontalBarValueAxis(int pass, int right);
    void DrawPointLabelXAxis(int pass);
    // The Y, X and top X axis titles (bXOnly: only the X titles), into the
    // titles-and-axes layer.
    void DrawAxisTitles(BOOL bXOnly);
    // Shrinks a vertical title's font by 0.9 (at most 100 times) until its
    // length, in vertical image units, is at most nMaxLength.
    void FitTitleFont(int& nHeight, int& nWidth, LPCSTR lpszText, int nMaxLength, int& nLength);
    // The dotted strips beyond the upper and lower limits, with their captions.
    void DrawLimitBands();
    // The date X axis of serial-date X values: minor marks, labelled major
    // ticks and the context caption, in calendar units chosen by the range.
    void DrawDateXAxis(int pass);
    // Date routines on unit codes 0 (20 years) .. 20 (second); a code outside
    // leaves the text or record as it is. text holds kDateLabelSize chars.
    void FormatDateLabel(int style, char* text, const OvDateTime* date);
    void AlignDateToUnit(int unit, OvDateTime* date);
    // One step of the unit, then the record's serial date of type m_nDateXAxis.
    void AdvanceDateByUnit(int unit, double* serial, OvDateTime* date);
    // Adds the time, each field carrying at most once into the next.
    void AddTimeToDate(int hours, int minutes, int seconds, OvDateTime* date);

    // --- Automatic scaling, axis extents, histogram, statistics subsets ------
    // Computed ranges, exponents in effect, totals, bubble range and bar width;
    // 0 when a range is unusable.
    BOOL AutoScale();
    // Multiplies one data set in place (sets 0 X, 1 Y, 2 totals, 3 right Y, 4 top X).
    void ScaleDataSet(int axis, int set, float factor);
    // Working ranges of the drawn axes; 0 (with diagnostic 50021) for a zero width.
    BOOL SetupAxisExtents();
    // Bins and counts of the histogram, counts into m_aZData.
    void BuildHistogram();
    // Appends the subsets the statistics codes of m_aAutoStatSubsets ask for.
    void BuildAutoStatSubsets();
    // The host has replaced data or limit values given in its own units: the
    // powers of ten already applied to them are forgotten (OV_SCALED_ flags).
    void ForgetAppliedScaling(UINT nWhat);

    // --- Plot primitives and plotters (plotting/) ---------------------------
    // The pen of line type 0-6 in the colour; other types make none and leave
    // pen as it was (FALSE). The caller selects and later deletes it.
    BOOL CreateLineTypePen(CPen& pen, COLORREF crColor, int nLineType);
    // Marker code 0-35 (shape = code modulo 12) centred on (x, y) with the
    // selected pen and brush; other codes draw nothing.
    void DrawPointMarker(int nCode, CDC* pDC, int x, int y, int dx, int dy);
    // A size given as a fraction of the image width, corrected for the aspect.
    void ScaledLineWidth(int* pnHalfWidth, int* pnHalfHeight, float fFraction) const;
    // The same correction for a size in image units.
    void ScaleForOutput(int* pnWidth, int* pnHeight, int nSize) const;
    // Makes the data-label font into font (the caller keeps it alive while the
    // labels are drawn and deletes it after), selects it into pDC and sets the
    // text colour, transparent background and left-top alignment.
    void SelectDataLabelFont(int* pnHeight, int* pnWidth, CDC* pDC, CFont& font);
    // m_aLabelRects: the four bands around m_rcGrid and nothing else.
    void ResetLabelRects();
    // Chooses a free place beside (x, y) for a text, writes it to pRect and
    // appends it to m_aLabelRects.
    void PlaceLabelRect(int nTextHeight, RECT* pRect, int x, int y, int nGapX, int nGapY,
                        int nTextWidth);
    // Lines (OVLINES_PLAIN) or sticks (OVLINES_STICKS) of the visible subsets
    // of an axis position.
    void PlotLines(int nAxisPosition, int nVariant);
    // Bars of the visible subsets of an axis position in an OVBARS_ mode; the
    // histogram's bars while m_bHistogram is set.
    void PlotBars(int nAxisPosition, int nMode);
    // Points, bubbles, fitted lines and curves, splines or joining lines of
    // the visible subsets of an axis position, by OVPOINTS_ variant.
    void PlotPoints(int nAxisPosition, int nVariant);
    // Filled areas of the visible subsets of an axis position, with their
    // edges, dots, hot spots and (scientific graph) data labels.
    void PlotArea(int nAxisPosition);
    // High-low, open-high-low-close or box items of the axis at a position,
    // from consecutive subsets, in the axis's m_nHighLowStyle.
    void PlotHighLow(int nAxisPosition);

    // --- Decorations (plotting/) ---------------------------------------------
    // The subset legend into the space the layout reserved, with the legend
    // entries' subset hot spots.
    void DrawSubsetLegend();
    // One entry centred on x with its bottom at y: sample over label. entry is
    // a subset, or 1000 + i for legend annotation i.
    void DrawLegendEntry(CDC* dc, int x, int y, int entry, int axis);
    // The point labels along the X axis; tableShown 1 while a table is shown.
    void DrawPointLabels(int tableShown);
    // The data table in the plot layer; row-label hot spots when
    // recordHotSpots is 1. Rows that got a row go to m_aTableRowSubsets.
    void DrawTable(int recordHotSpots);
    // The X axis title (first Y title in histogram mode) over the row labels.
    void DrawTableCornerCaption();
    // Annotations into the plot layer, with their hot spots: texts along the
    // X axis (bXAxis 1) or the first left Y axis (0); texts, markers and
    // shapes at data points; lines across the grid at Y and at X values.
    void DrawAxisAnnotations(int bXAxis);
    void DrawGraphAnnotations();
    void DrawHorzLineAnnotations();
    void DrawVertLineAnnotations();

    // --- Hit test, clicks and drag zoom (plotting/hittest.cpp,
    //     plotting/graphmouse.cpp, plotting/dragzoom.cpp, plotting/zoombox.cpp) ---
    // The spot under a client point into m_LastHotSpot; a grid hit also into
    // m_LastGraphClick, a table hit as its row's subset and column's point.
    void HitTest(int x, int y) override;

    // --- Repainting changed areas (plotting/repaintareas.cpp), through
    //     RBaseEnt::RepaintImageRect ---------------------------------------------
    // The grid area, with the X-axis label rows when bWithAxisLabels is set.
    void InvalidateGraphArea(int bWithAxisLabels);
    // The data table, while one is shown.
    void InvalidateTableArea();
    // The legend entries of the subset page (a subset scroll).
    void InvalidateLegendArea();

    // --- Scrolling by subsets and points (plotting/scroll*.cpp) --------------
    // The window's scroll handlers; the subset and point bars swap in the
    // horizontal-bar layout. The cursor moves call OnHScroll too.
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // A new position: stored, the changed layers rebuilt, their areas repainted.
    void ApplySubsetScroll(int nPosition);
    void ApplyPointScroll(int nPosition);

    // --- Data cursor and coordinate text (plotting/cursor*.cpp) --------------
    void MoveCursor(int nCode) override;
    void DrawCursor(HDC hDC, int nMode) override;
    BOOL FormatCursorPosition(CPoint point, LPSTR lpszText, int nTextSize) override;
    // Takes the cursor's subset and point from its positions; TRUE on a null value.
    BOOL IsCursorOnNullPoint();
    // The prompt of the cursor's values (m_dCursorX, m_dCursorY) with its
    // trailing blanks; bTopX: the cursor subset is a top-X subset.
    void FormatCursorPrompt(LPSTR lpszText, int nTextSize, BOOL bTopX);

    // --- Class members, in the order they are constructed -------------------
    CTrimString m_szLeftMarginText;           // 3052
    CTrimString m_szTopMarginText;            // 3053
    CTrimString m_szRightMarginText;          // 3054
    CTrimString m_szBottomMarginText;         // 3056
    NCDWordArray m_aPointColors;              // 3258: flat subset x point; empty = subset colours
    NCDWordArray m_aXAxisAnnotationColors;    // 3237
    NCDWordArray m_aYAxisAnnotationColors;    // 3238
    NCDWordArray m_aHorzLineAnnotationColors; // 3217
    NCDWordArray m_aVertLineAnnotationColors; // 3222
    NCUIntArray m_aTopXSubsets;
    CTrimString m_szTopXAxisLabel;            // 3667
    NCDoubleArray m_aXDataD;                  // 3013, 3659 append
    NCDoubleArray m_aYDataD;                  // 3014, 3024 append
    NCUIntArray m_aSubsetsPerAxis;            // 3001
    NCFloatArray m_aAxisProportions;          // 3007
    NCFloatArray m_aActiveAxisProportions;    // one per visible axis
    NCUIntArray m_aGraphAnnotationAxis;       // 3002
    NCUIntArray m_aZoomAxes;
    NCFloatArray m_aZoomAxisProportions;
    NCUIntArray m_aHorzLineAnnotationAxis;    // 3003
    NCUIntArray m_aReservedList;              // 3004: stored, returned, persisted only
    NCUIntArray m_aLegendAnnotationAxis;      // 3008
    NCUIntArray m_aAxisSubsets[OV_MAXAXES];          // by axis number
    NCUIntArray m_aVisibleAxisSubsets[OV_MAXAXES];   // by visible position
    NCUIntArray m_aVisibleAxes;                      // axis numbers with subsets to graph
    NCUIntArray m_aTableRowSubsets;
    NCUIntArray m_aSubsetScrollMap;           // first subset of each subset-scroll position
    NCUIntArray m_aScrollSubsets;             // subsets of the current subset page
    NCUIntArray m_aScrollPoints;              // points of the current point page
    NCUIntArray m_aRightAxisSubsets[OV_MAXAXES];     // by axis number
    NCUIntArray m_aComparisonSubsets[OV_MAXAXES];    // by axis number, right-axis ones included
    NCUIntArray m_aConstantComparisonSubsets;
    NCUIntArray m_aAutoStatSubsets;           // 3300: statistics-subset codes
    CTrimString m_szXAxisLabel;               // 3000: also the table corner caption
    CTrimString m_szYAxisLabel[OV_MAXAXES];   // 3005
    CTrimString m_szUpperLimitCaption;        // 3025
    CTrimString m_szLowerLimitCaption;        // 3030
    CTrimString m_szLeftLimitCaption;         // persisted, not drawn
    CTrimString m_szRightLimitCaption;        // persisted, not drawn
    CRect m_rcAxis[OV_MAXAXES];               // 3051 r: by visible position
    NCUIntArray m_aRandomSubsetsToGraph;      // 3080
    NCUIntArray m_aUserRandomSubsetsToGraph;  // 3085
    NCUIntArray m_aRandomPointsToGraph;       // 3335
    NCUIntArray m_aUserRandomPointsToGraph;   // 3340
    CTrimString m_szRightYAxisLabel[OV_MAXAXES];     // 3255
    CRectArray m_aLabelRects;                 // rectangles already taken by texts
    NCLabelArray m_aDataLabels;               // 3643: one per data point
    NCUIntArray m_aPointLabelSteps;           // 3403
    NCUIntArray m_aSubsetPointTypes;          // 3270: OVMARK_ codes
    NCUIntArray m_aSubsetLineTypes;           // 3271: OVLINE_ codes
    NCLabelArray m_aXAxisAnnotationTexts;     // 3298
    NCLabelArray m_aYAxisAnnotationTexts;     // 3201
    NCLabelArray m_aHorzLineAnnotationTexts;  // 3214
    NCLabelArray m_aVertLineAnnotationTexts;  // 3219
    NCUIntArray m_aHorzLineAnnotationTypes;   // 3216
    NCUIntArray m_aVertLineAnnotationTypes;   // 3221
    NCDoubleArray m_aXAxisAnnotationValues;   // 3297
    NCDoubleArray m_aYAxisAnnotationValues;   // 3299
    NCDoubleArray m_aHorzLineAnnotationValues;  // 3213
    NCDoubleArray m_aVertLineAnnotationValues;  // 3218

    // --- Axis records: host settings of the X, top X, left and right Y axes --
    // (left and right Y by axis number)
    int m_nXAxisTextMode = 0;                 // 3029: 0 title+labels, 1 title, 2 labels, 3 neither
    int m_nTopXAxisTextMode = 0;              // 3676
    int m_nYAxisTextMode[OV_MAXAXES] = {};    // 3027
    int m_nRightYAxisTextMode[OV_MAXAXES] = {};  // 3028
    COLORREF m_dwXAxisColor = 1;              // 3038: 1 = the chart's text colour
    COLORREF m_dwTopXAxisColor = 1;           // 3677
    COLORREF m_dwYAxisColor[OV_MAXAXES] = OV_PERAXIS(1);       // 3036
    COLORREF m_dwRightYAxisColor[OV_MAXAXES] = OV_PERAXIS(1);  // 3037
    BOOL m_bXAxisNegated = 0;                 // 3674
    BOOL m_bTopXAxisNegated = 0;              // 3675
    BOOL m_bYAxisNegated[OV_MAXAXES] = {};    // 3033
    BOOL m_bRightYAxisNegated[OV_MAXAXES] = {};  // 3034
    BOOL m_bXMinorGrid = 0;                   // 3078
    BOOL m_bTopXMinorGrid = 0;                // 3079
    BOOL m_bYMinorGrid[OV_MAXAXES] = {};      // 3043
    BOOL m_bRightYMinorGrid[OV_MAXAXES] = {}; // 3044
    int m_nXScaleType = 0;                    // 3610: 0 automatic, 1 linear, 2 logarithmic
    int m_nTopXScaleType = 0;                 // 3662
    int m_nYScaleType[OV_MAXAXES] = {};       // 3045
    int m_nRightYScaleType[OV_MAXAXES] = {};  // 3230
    int m_nXRangeMode = 0;                    // 3615: 0 auto, 1 manual min, 2 manual max, 3 both
    int m_nTopXRangeMode = 0;                 // 3664
    int m_nYRangeMode[OV_MAXAXES] = {};       // 3050
    int m_nRightYRangeMode[OV_MAXAXES] = {};  // 3240
    double m_dManualMinX = 0.0;               // 3620
    double m_dManualMinTopX = 0.0;            // 3665
    double m_dManualMinY[OV_MAXAXES] = {};    // 3055
    double m_dManualMinRightY[OV_MAXAXES] = {};  // 3245
    double m_dManualMaxX = 100.0;             // 3625
    double m_dManualMaxTopX = 100.0;          // 3666
    double m_dManualMaxY[OV_MAXAXES] = OV_PERAXIS(100.0);       // 3060
    double m_dManualMaxRightY[OV_MAXAXES] = OV_PERAXIS(100.0);  // 3250
    BOOL m_bXManualTicks = 0;                 // 3644
    BOOL m_bTopXManualTicks = 0;              // 3669
    BOOL m_bYManualTicks[OV_MAXAXES] = {};    // 3262
    BOOL m_bRightYManualTicks[OV_MAXAXES] = {};  // 3265
    double m_dXManualMinorTick = 1.0;         // 3645: data units
    double m_dTopXManualMinorTick = 1.0;      // 3670
    double m_dYManualMinorTick[OV_MAXAXES] = OV_PERAXIS(1.0);       // 3263
    double m_dRightYManualMinorTick[OV_MAXAXES] = OV_PERAXIS(1.0);  // 3266
    double m_dXManualMajorTick = 1.0;         // 3646
    double m_dTopXManualMajorTick = 1.0;      // 3671
    double m_dYManualMajorTick[OV_MAXAXES] = OV_PERAXIS(1.0);       // 3264
    double m_dRightYManualMajorTick[OV_MAXAXES] = OV_PERAXIS(1.0);  // 3267
    int m_nXExponent = 0;                     // 3600: power of ten of the data, host value
    int m_nTopXExponent = 0;                  // 3663
    int m_nYExponent[OV_MAXAXES] = {};        // 3035
    int m_nRightYExponent[OV_MAXAXES] = {};   // 3235
    int m_nActiveXExponent = 0;               // 3605 r: after automatic data scaling
    int m_nActiveTopXExponent = 0;            // 3668 r
    int m_nActiveYExponent[OV_MAXAXES] = {};  // 3040 r
    int m_nActiveRightYExponent[OV_MAXAXES] = {};  // 3256 r
    // Powers of ten the automatic data scaling has applied to the stored data
    // (and to the limit values) so far; the exponents in effect include them.
    int m_nAppliedXExponent = 0;
    int m_nAppliedTopXExponent = 0;
    int m_nAppliedYExponent[OV_MAXAXES] = {};
    int m_nAppliedRightYExponent[OV_MAXAXES] = {};
    int m_nAppliedLimitXExponent = 0;         // left and right limits
    int m_nAppliedLimitYExponent = 0;         // upper and lower limits
    BOOL m_bAutoXLog = 0;                     // logarithmic by the automatic scaling
    BOOL m_bAutoTopXLog = 0;
    BOOL m_bAutoYLog[OV_MAXAXES] = {};
    BOOL m_bAutoRightYLog[OV_MAXAXES] = {};
    double m_dAutoMinX = 1.0;                 // computed ranges
    double m_dAutoMaxX = 100.0;
    double m_dAutoMinTopX = 1.0;
    double m_dAutoMaxTopX = 100.0;
    double m_dAutoMinY[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dAutoMaxY[OV_MAXAXES] = OV_PERAXIS(100.0);
    double m_dAutoMinRightY[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dAutoMaxRightY[OV_MAXAXES] = OV_PERAXIS(100.0);
    double m_dDataMinY[OV_MAXAXES] = {};      // computed range before the limit-band widening
    double m_dDataMaxY[OV_MAXAXES] = {};

    // --- Computed values of the drawn axes (Y by visible position) ----------
    double m_dMinX = 1.0;                     // ranges in effect
    double m_dMaxX = 100.0;
    double m_dMinTopX = 1.0;
    double m_dMaxTopX = 100.0;
    double m_dMinY[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dMaxY[OV_MAXAXES] = OV_PERAXIS(100.0);
    double m_dMinRightY[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dMaxRightY[OV_MAXAXES] = OV_PERAXIS(100.0);
    double m_dZoomMinX = 0.0;                 // 3248
    double m_dZoomMaxX = 100.0;               // 3249
    double m_dZoomMinTopX = 1.0;
    double m_dZoomMaxTopX = 100.0;
    double m_dZoomMinY[OV_MAXAXES] = {};      // 3284: the property addresses m_nWorkingAxis
    double m_dZoomMaxY[OV_MAXAXES] = OV_PERAXIS(100.0);  // 3285
    double m_dZoomMinRightY[OV_MAXAXES] = {};
    double m_dZoomMaxRightY[OV_MAXAXES] = OV_PERAXIS(100.0);
    double m_dXRange = 1.0;                   // widths of the ranges in effect
    double m_dTopXRange = 1.0;
    double m_dYRange[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dRightYRange[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dXMajorTick = 1.0;               // tick steps x 100
    double m_dXMinorTick = 1.0;
    double m_dTopXMajorTick = 1.0;
    double m_dTopXMinorTick = 1.0;
    double m_dYMajorTick[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dYMinorTick[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dRightYMajorTick[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dRightYMinorTick[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dXScale = 1.0;                   // image units per data unit
    double m_dTopXScale = 1.0;
    double m_dYScale[OV_MAXAXES] = OV_PERAXIS(1.0);
    double m_dRightYScale[OV_MAXAXES] = OV_PERAXIS(1.0);
    BOOL m_bXLog = 0;                         // logarithmic in effect
    BOOL m_bTopXLog = 0;
    BOOL m_bYLog[OV_MAXAXES] = {};
    BOOL m_bRightYLog[OV_MAXAXES] = {};
    BOOL m_bXLogStyle = 0;                    // drawn in the logarithmic label style
    BOOL m_bTopXLogStyle = 0;
    BOOL m_bYLogStyle[OV_MAXAXES] = {};
    BOOL m_bRightYLogStyle[OV_MAXAXES] = {};
    char m_szXLabelFormat[OV_LABELFORMATSIZE] = {};
    char m_szTopXLabelFormat[OV_LABELFORMATSIZE] = {};
    char m_szYLabelFormat[OV_MAXAXES][OV_LABELFORMATSIZE] = {};
    char m_szRightYLabelFormat[OV_MAXAXES][OV_LABELFORMATSIZE] = {};
    int m_nXDecimals = 0;
    int m_nTopXDecimals = 0;
    int m_nYDecimals[OV_MAXAXES] = {};
    int m_nRightYDecimals[OV_MAXAXES] = {};
    float m_fXFirstTick = 1.0f;               // offset of the first tick from the axis start
    float m_fYFirstTick[OV_MAXAXES] = OV_PERAXIS(1.0f);
    int m_nXAxisLength = 100;                 // also the top X and the horizontal-bar value axis
    int m_nYAxisLength[OV_MAXAXES] = OV_PERAXIS(100);

    // --- Further host settings per axis number ------------------------------
    int m_nPlottingMethod[OV_MAXAXES] = {};          // 3090: OVPLOT_ codes
    int m_nUserPlottingMethod[OV_MAXAXES] = {};      // 3095
    int m_nActivePlottingMethod[OV_MAXAXES] = {};
    int m_nComparisonMethod[OV_MAXAXES] = {};        // 3011
    int m_nUserComparisonMethod[OV_MAXAXES] = {};    // 3012
    int m_nActiveComparisonMethod[OV_MAXAXES] = {};
    int m_nHighLowStyle[OV_MAXAXES] = {};            // 3021
    BOOL m_bBaseAtZero[OV_MAXAXES] = OV_PERAXIS(1);  // 3261
    BOOL m_bShowRightYAxis[OV_MAXAXES] = {};         // 3286
    double m_dManualMaxStacked[OV_MAXAXES] = {};     // 3406
    int m_nComparisonSubsetCount[OV_MAXAXES] = {};   // 3130
    int m_nRightAxisSubsetCount[OV_MAXAXES] = {};    // 3225
    int m_nLegendSampleKind[OV_MAXAXES] = {};        // 0 box, 1 symbol, 2 line (set while drawing)
    int m_nComparisonLegendSampleKind[OV_MAXAXES] = {};

    // --- Division of the subsets among the axes -----------------------------
    int m_nWorkingAxis = 0;                   // 3006: axis the per-axis properties address
    int m_nTopXSubsetCount = 0;               // 3661
    BOOL m_bVisibleAxisHasLeft[OV_MAXAXES] = {};   // render, by visible position
    BOOL m_bVisibleAxisHasRight[OV_MAXAXES] = {};
    BOOL m_bAnyLeftAxis = 0;
    BOOL m_bAnyRightAxis = 0;
    int m_nVisibleComparisonCount[OV_MAXAXES] = {};
    int m_nVisibleNormalCount[OV_MAXAXES] = {};

    // --- Settings held as host value, user copy and value in effect ---------
    BOOL m_bIncludeDataLabels = 0;            // 3630
    BOOL m_bUserIncludeDataLabels = 0;        // 3635
    BOOL m_bActiveIncludeDataLabels = 0;
    BOOL m_bComparisonsAsNormal = 0;          // 3120
    BOOL m_bUserComparisonsAsNormal = 0;      // 3125
    BOOL m_bActiveComparisonsAsNormal = 0;
    int m_nSubsetsToTable = 0;                // 3365: 0 graphed subsets, 1 all
    int m_nUserSubsetsToTable = 0;            // 3370
    int m_nActiveSubsetsToTable = 0;
    int m_nGraphOrTable = 0;                  // 3355: 0 graph, 1 table, 2 graph with table
    int m_nUserGraphOrTable = 0;              // 3360
    int m_nActiveGraphOrTable = 0;
    int m_nGridLines = 0;                     // 3100: 0 both, 1 Y, 2 X, 3 none
    int m_nUserGridLines = 0;                 // 3105
    int m_nActiveGridLines = 0;
    BOOL m_bGridInFront = 0;                  // 3110
    BOOL m_bUserGridInFront = 0;              // 3115
    BOOL m_bActiveGridInFront = 0;
    BOOL m_bRandomPoints = 0;                 // 3315
    BOOL m_bUserRandomPoints = 0;             // 3320
    BOOL m_bActiveRandomPoints = 0;
    int m_nPointsToView = 0;                  // 3325: 0 = all
    int m_nUserPointsToView = 0;              // 3330
    int m_nActivePointsToView = 0;
    int m_nPointLabelOrientation = 0;         // 3345, 3654: 0 auto, 1 vertical, 2 horizontal
    int m_nUserPointLabelOrientation = 0;     // 3350
    int m_nActivePointLabelOrientation = 0;
    // The lists in use; they point into this object and own nothing.
    NCUIntArray* m_paSubsetsToGraph = nullptr;
    NCUIntArray* m_paPointsToGraph = nullptr;
    NCUIntArray* m_paTableSubsets = nullptr;

    // --- Plotting options, data and their flags -----------------------------
    BOOL m_bDoubleXData = 0;                  // 3016
    BOOL m_bDoubleYData = 0;                  // 3017
    BOOL m_bPointNumberX = 1;                 // X values are the point numbers 1 .. points
    int m_nDateXAxis = 0;                     // 3018: serial-date type of the X values, 0 none
    double m_dNullDataValue = 0.0;            // 3268
    double m_dNullXValue = 0.0;               // 3656
    double m_dLineGapThreshold = kLineGapThresholdDefault;  // 3212
    BOOL m_bAutoDataScaling = 1;              // 3057
    BOOL m_bLogExponentLabels = 1;            // 3009
    BOOL m_bNoStacking = 1;                   // 3305
    BOOL m_bNoSubsetScrolling = 0;            // 3065
    BOOL m_bStackedScale = 0;
    BOOL m_bPercentScale = 0;
    double* m_pdPointTotals = nullptr;        // owned, from OvAlloc: one total per point
    int m_nPointTotals = 0;                   // entries m_pdPointTotals holds
    double m_dTotalsMin = 1.0;
    double m_dTotalsMax = 100.0;
    BOOL m_bHistogram = 0;
    int m_nHistogramBins = 0;
    int m_nHistogramMaxCount = 0;
    double m_dHistogramBinWidth = 0.0;
    double m_dBarWidth = 0.0;                 // 3019
    double m_dAutoBarWidth = 0.0;
    int m_nPointSize = 1;                     // 3269: 0 small, 1 medium, 2 large
    int m_nSymbolFrequency = 8;               // 3289
    int m_nBestFitCurveOrder = 0;             // 3273
    int m_nCurveGranularity = 1;              // 3275: 0 200, 1 400, 2 800 steps
    int m_nBubbleSize = 1;                    // 3641
    double m_dBubbleMin = 0.0;
    double m_dBubbleMax = 0.0;
    int m_nDataLabelSource = 1;               // 3642: 1 "x, y", 2 point label, 3 m_aDataLabels
    BOOL m_bPlusXLabels = 0;                  // 3655
    int m_nGridStyle = 0;                     // 3032
    int m_nAxisSeparator = 0;                 // 3046
    BOOL m_bSwapXAxes = 0;                    // 3673
    BOOL m_bSwapYAxes = 0;                    // 3026
    BOOL m_bShowTopXAxis = 0;                 // 3672
    BOOL m_bTopXAxisShown = 0;                // render
    BOOL m_bXAxisShown = 1;                   // render
    int m_nWaitCursorThreshold = 2000;        // 3252
    int m_nHotSpotLimit = 16000;              // 3251
    BOOL m_bDataHotSpotsActive = 0;           // render
    BOOL m_bComparisonPass = 0;               // 3657
    BOOL m_bAppendToEnd = 1;                  // 3415
    float m_fTextScale = 1.0f;                // 3041: stored, returned, persisted only
    float m_fLegendTextScale = 1.0f;          // 3042

    // --- Plotting methods the end user may choose ---------------------------
    BOOL m_bAllowMethodChange = 1;            // 3260
    BOOL m_bAllowLine = 1;                    // 3279
    BOOL m_bAllowBar = 1;                     // 3022
    BOOL m_bAllowPoint = 1;                   // 3280
    BOOL m_bAllowArea = 1;                    // 3254
    BOOL m_bAllowBestFitLine = 1;             // 3281
    BOOL m_bAllowBestFitLine2 = 1;            // 3413
    BOOL m_bAllowBestFitCurve = 1;            // 3272
    BOOL m_bAllowBestFitCurve2 = 1;           // 3414
    BOOL m_bAllowSpline = 1;                  // 3274
    BOOL m_bAllowPointsSpline = 1;            // 3288
    BOOL m_bAllowPointsLine = 1;              // 3287
    BOOL m_bAllowSticks = 1;                  // 3648
    BOOL m_bAllowHistogram = 1;               // 3401
    BOOL m_bAllowHorzBar = 0;                 // 3416
    BOOL m_bAllowBubble = 0;                  // 3640

    // --- Limit bands ---------------------------------------------------------
    int m_nLimitBands = 0;                    // 3010: 0 none, 1 upper, 2 lower, 3 both
    double m_dUpperLimit = 0.0;               // 3015
    double m_dLowerLimit = 0.0;               // 3020
    BOOL m_bUpperLimitShown = 0;              // render
    BOOL m_bLowerLimitShown = 0;
    int m_nXLimitBands = 0;                   // persisted; forces a linear X axis
    double m_dLeftLimit = 0.0;
    double m_dRightLimit = 0.0;

    // --- Annotations ---------------------------------------------------------
    BOOL m_bShowXAxisAnnotations = 0;         // 3224
    BOOL m_bShowYAxisAnnotations = 0;         // 3226
    BOOL m_bShowHorzLineAnnotations = 0;      // 3227
    BOOL m_bShowVertLineAnnotations = 0;      // 3228
    BOOL m_bXAxisAnnotationHotSpots = 0;      // 3231
    BOOL m_bYAxisAnnotationHotSpots = 0;      // 3232
    BOOL m_bHorzLineAnnotationHotSpots = 0;   // 3233
    BOOL m_bVertLineAnnotationHotSpots = 0;   // 3234
    int m_nAxisAnnotationTextSize = 50;       // 3243: percent of the label font
    int m_nLineAnnotationTextSize = 50;       // 3244

    // --- Scrolling and zooming -----------------------------------------------
    int m_nFirstPoint = 1;                    // 3253: 1-based
    BOOL m_bPointScrollAtEnd = 0;             // 3310
    BOOL m_bScrollForwarding = 0;
    BOOL m_bScrollZoomedX = 0;                // 3652
    int m_nMaxPointsToView = 100;             // 3407
    BOOL m_bLimitPointLists = 0;              // 3408, 3653
    int m_nZoomStyle = 0;                     // 3282: 0 off, 1 horizontal, 2 vertical, 3 both
    int m_nDragMode = 0;                      // 3247
    BOOL m_bZoomed = 0;                       // 3283
    int m_nZoomTopAxis = 0;                   // 3048 r
    int m_nZoomBottomAxis = 0;                // 3047 r
    int m_nSavedFirstPoint = 0;
    int m_nSavedPointsToView = 0;
    int m_nSavedUserPointsToView = 0;
    GRAPHCLICK m_LastGraphClick = {};         // 3023 r

    // --- Point labels of the X axis and vertical texts ------------------------
    int m_nPointLabelTarget = 10;             // 3404
    int m_nPointLabelThreshold = 25;          // 3405
    int m_nPointLabelCount = 0;               // render: 0 = one per point
    int m_nXLabelOffset = 0;                  // 3417
    int m_nXLabelStart = 0;                   // layout
    BOOL m_bVertPointLabels = 0;              // render
    BOOL m_bVertTextUpward = 0;               // 3257
    int m_nDateLabelStyle = 0;

    // --- Layout results, image units ----------------------------------------
    int m_nYTitleWidth = 0;
    int m_nYLabelWidth = 0;
    int m_nYTickWidth = 0;
    int m_nRightYTitleWidth = 0;
    int m_nRightYLabelWidth = 0;
    int m_nRightYTickWidth = 0;
    int m_nXTitleHeight = 0;
    int m_nXLabelHeight = 0;
    int m_nXTickHeight = 0;
    int m_nTopXTitleHeight = 0;
    int m_nTopXLabelHeight = 0;
    int m_nTopXTickHeight = 0;
    int m_nLegendHeight = 0;
    int m_nTableHeight = 0;
    int m_nLegendFirstRowCount = 0;
    int m_nLegendSecondRowCount = 0;
    CRect m_rcTable;
    int m_nTableRows = 0;
    BOOL m_bLongXTitle = 0;

    // --- Popup submenus, made and destroyed by the chart kinds ---------------
    HMENU m_hPlotMethodMenu = nullptr;
    HMENU m_hGridMenu = nullptr;
    HMENU m_hGraphTableMenu = nullptr;
    HMENU m_hTableWhatMenu = nullptr;
    HMENU m_hLabelOrientMenu = nullptr;

    // --- Polar graph layout; the polar graph's constructor sets them ---------
    BOOL m_bSmithChart = 0;                   // 3800
    BOOL m_bSmithTrimArcs = 0;                // 3801
    int m_nSmithAxisLines = 0;                // 3802
    int m_nPolarLabelWidth = 0;
    CRect m_rcPolar;

protected:
    // The mouse of the graph kinds; the polar graph puts its own in front.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnCancelMode();
    DECLARE_MESSAGE_MAP()

private:
    BaseGrph(const BaseGrph&) = delete;
    BaseGrph& operator=(const BaseGrph&) = delete;
};

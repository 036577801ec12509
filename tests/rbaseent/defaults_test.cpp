// A new chart's common state after OVcreate: the constructor's defaults and
// SetDefaults' sample data, titles, colour tables and faces.
#include "chartfixture.h"
#include <vector>

namespace {

// CommonDefaults and ColorDefaults turn a new chart's members into rows of name, actual value and
// expected value, and the parameterised test compares every row for each of the four chart kinds.
// Floating-point numbers, strings and arrays do not fit such a row and are compared separately.
// The last test checks the sample data by kind, because the pie chart keeps its values in the x
// array and the graph in the y array.
struct IntField {
    // Points to the literal the macro makes from the member's name, so the row owns nothing.
    const char* pszName;
    // Wide enough for flags, counts, colours and handles alike, so one row type serves them all.
    long long nActual;
    long long nExpected;
};

// Needs a variable called chart where it is used. The member name serves twice, as text for the
// failure message and as the value read, so the two cannot drift apart.
#define OV_FIELD(name, expected) {#name, (long long)chart.name, (long long)(expected)}

std::vector<IntField> CommonDefaults(const RBaseEnt& chart)
{
    // The page rectangle from 5, 5 to 785, 605 is 780 by 600 inside a page of 800 by 620.
    // m_bReinitializing is 1 while m_bReinitializePending is 0, so the two are separate states.
    // Values are read when the function is called; later changes to the chart do not reach the
    // rows.
    return {
        OV_FIELD(m_nOutputWidth, 5000), OV_FIELD(m_nOutputHeight, 5000),
        OV_FIELD(m_nReservedOption, 1), OV_FIELD(m_bFocusFrame, 1), OV_FIELD(m_bSubsetMajor, 1),
        OV_FIELD(m_nCursorMode, 0), OV_FIELD(m_nCursorSubset, 0), OV_FIELD(m_nCursorPoint, 0),
        OV_FIELD(m_nCursorPrompt, 2), OV_FIELD(m_bMousePrompt, 0), OV_FIELD(m_bMouseCursorControl, 0),
        OV_FIELD(m_nCursorPageStep, 20), OV_FIELD(m_nCursorReserved, 0),
        OV_FIELD(m_bAllowAnnotationControl, 0), OV_FIELD(m_bMarkDataPoints, 0),
        OV_FIELD(m_bSubsetHotSpots, 0), OV_FIELD(m_bPointHotSpots, 0), OV_FIELD(m_bDataHotSpots, 0),
        OV_FIELD(m_bGraphHotSpot, 0), OV_FIELD(m_bTableHotSpot, 0), OV_FIELD(m_bCoordinateTip, 0),
        OV_FIELD(m_bAutoRefresh, 1), OV_FIELD(m_bDragging, 0), OV_FIELD(m_hPopupMenu, 0),
        OV_FIELD(m_hMemDC, 0), OV_FIELD(m_hMemBitmap, 0), OV_FIELD(m_nSubsetScrollMax, 0),
        OV_FIELD(m_nFixedSubsets, 0), OV_FIELD(m_nSubsetScrollPos, 1),
        OV_FIELD(m_nImageWidth, 5000), OV_FIELD(m_nImageHeight, 5000),
        OV_FIELD(m_nPageWidth, 800), OV_FIELD(m_nPageHeight, 620),
        OV_FIELD(m_rcPage.left, 5), OV_FIELD(m_rcPage.top, 5),
        OV_FIELD(m_rcPage.right, 785), OV_FIELD(m_rcPage.bottom, 605),
        OV_FIELD(m_nSubsets, 1), OV_FIELD(m_nPoints, 4), OV_FIELD(m_bCacheBitmap, 0),
        OV_FIELD(m_b3DDialogs, 1), OV_FIELD(m_nPrintOrientation, 1),
        OV_FIELD(m_bReinitializePending, 0), OV_FIELD(m_bResetImagePending, 0),
        OV_FIELD(m_bClearKey, 0), OV_FIELD(m_bDialogActive, 0), OV_FIELD(m_bViewChanged, 0),
        OV_FIELD(m_hWndHost, 0), OV_FIELD(m_bUserSettingsExist, 0), OV_FIELD(m_bReinitializing, 1),
        OV_FIELD(m_bSubsetScrolling, 0), OV_FIELD(m_bRevolvePrinting, 0),
        OV_FIELD(m_bAllowCustomization, 1), OV_FIELD(m_bAllowMaximization, 1),
        OV_FIELD(m_bAllowPopup, 1), OV_FIELD(m_bAllowExporting, 1), OV_FIELD(m_bAllowUserInterface, 1),
        OV_FIELD(m_bHasFocus, 0), OV_FIELD(m_bMonoSymbolsToggle, 0), OV_FIELD(m_hImage, 0),
        OV_FIELD(m_bUseUserSettings, 0),
        OV_FIELD(m_nScrollingSubsets, 0), OV_FIELD(m_nViewingStyle, 0), OV_FIELD(m_nUserViewingStyle, 0),
        OV_FIELD(m_nFontSize, 1), OV_FIELD(m_nUserFontSize, 1),
        OV_FIELD(m_nPrecision, 3), OV_FIELD(m_nUserPrecision, 3),
        OV_FIELD(m_bMainTitleBold, 0), OV_FIELD(m_bUserLabelUnderline, 0), OV_FIELD(m_nTableFontReserved, 0),
        OV_FIELD(m_bShowAnnotations, 0), OV_FIELD(m_bAnnotationsInFront, 1),
        OV_FIELD(m_bShowGraphAnnotations, 0), OV_FIELD(m_nGraphAnnotationTextSize, 50),
        OV_FIELD(m_bGraphAnnotationHotSpots, 0), OV_FIELD(m_nAxisAnnotationSpan, 20),
        OV_FIELD(m_nReservedSetting, 0),
    };
}

// Host and user colour sets in attribute order.
const COLORREF kSetDefaults[7] = {0xFFFFFF, 0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};

std::vector<IntField> ColorDefaults(const RBaseEnt& chart)
{
    // The monochrome and the colour set share the seven defaults. Of each user set only entries 0,
    // 2 and 6 are compared: desk background, shadow and table background.
    std::vector<IntField> fields = {
        OV_FIELD(m_dwMonoDeskBackColor, kSetDefaults[0]), OV_FIELD(m_dwMonoDeskForeColor, kSetDefaults[1]),
        OV_FIELD(m_dwMonoShadowColor, kSetDefaults[2]), OV_FIELD(m_dwMonoGraphForeColor, kSetDefaults[3]),
        OV_FIELD(m_dwMonoGraphBackColor, kSetDefaults[4]), OV_FIELD(m_dwMonoTableForeColor, kSetDefaults[5]),
        OV_FIELD(m_dwMonoTableBackColor, kSetDefaults[6]),
        OV_FIELD(m_dwDeskBackColor, kSetDefaults[0]), OV_FIELD(m_dwDeskForeColor, kSetDefaults[1]),
        OV_FIELD(m_dwShadowColor, kSetDefaults[2]), OV_FIELD(m_dwGraphForeColor, kSetDefaults[3]),
        OV_FIELD(m_dwGraphBackColor, kSetDefaults[4]), OV_FIELD(m_dwTableForeColor, kSetDefaults[5]),
        OV_FIELD(m_dwTableBackColor, kSetDefaults[6]),
        OV_FIELD(m_dwUserMonoDeskBackColor, kSetDefaults[0]), OV_FIELD(m_dwUserMonoShadowColor, kSetDefaults[2]),
        OV_FIELD(m_dwUserMonoTableBackColor, kSetDefaults[6]),
        OV_FIELD(m_dwUserDeskBackColor, kSetDefaults[0]), OV_FIELD(m_dwUserShadowColor, kSetDefaults[2]),
        OV_FIELD(m_dwUserTableBackColor, kSetDefaults[6]),
    };
    return fields;
}

#undef OV_FIELD

// Combines the fixture with a parameter, so that one test body runs for each chart kind.
class Defaults : public ChartTest, public ::testing::WithParamInterface<DWORD> {};

TEST_P(Defaults, NewChartHoldsTheCommonDefaults)
{
    HWND hChart = NULL;
    RBaseEnt& chart = NewWindowless(GetParam(), &hChart);
    EXPECT_EQ(chart.m_nObjectType, (short)GetParam());
    // EXPECT keeps going after a mismatch and the row gives the member's name, so one run lists
    // every wrong default.
    for (const IntField& field : CommonDefaults(chart))
        EXPECT_EQ(field.nActual, field.nExpected) << field.pszName;
    for (const IntField& field : ColorDefaults(chart))
        EXPECT_EQ(field.nActual, field.nExpected) << field.pszName;
    // These are kept out of the rows because the cast there would cut 1.5 down to 1 and let it
    // pass.
    EXPECT_FLOAT_EQ(chart.m_fFontScale, 1.0f);
    EXPECT_FLOAT_EQ(chart.m_fTitleScale, 1.0f);
    EXPECT_FLOAT_EQ(chart.m_fAspect, 1.0f);
    EXPECT_FLOAT_EQ(chart.m_fUnitsPerPixelX, 1.0f);
    EXPECT_FLOAT_EQ(chart.m_fPixelsPerUnitY, 1.0f);
    EXPECT_FLOAT_EQ(chart.m_fExportWidth, 1.0f);
    EXPECT_DOUBLE_EQ(chart.m_dCursorX, 1.0);
    EXPECT_DOUBLE_EQ(chart.m_dCursorY, 1.0);

    EXPECT_STREQ(chart.m_szMainTitle, "Main Title");
    EXPECT_STREQ(chart.m_szSubTitle, "Sub Title");
    EXPECT_STREQ(chart.m_szMainTitleFont, "Times New Roman");
    EXPECT_STREQ(chart.m_szSubTitleFont, "Times New Roman");
    EXPECT_STREQ(chart.m_szLabelFont, "Arial");
    EXPECT_STREQ(chart.m_szTableFont, "Arial");
    EXPECT_STREQ(chart.m_szUserMainTitleFont, "Times New Roman");
    EXPECT_STREQ(chart.m_szUserSubTitleFont, "Times New Roman");
    EXPECT_STREQ(chart.m_szUserLabelFont, "Arial");
    EXPECT_STREQ(chart.m_szUserTableFont, "Arial");
    // The active label font is still empty although m_szLabelFont already names a face.
    EXPECT_STREQ(chart.m_szActiveLabelFont, "");
    EXPECT_STREQ(chart.m_szNumberFormat, "");

    // A COLORREF is written as blue, green, red from the left: 0x800000 is dark blue and 0x000080
    // dark red.
    const COLORREF kSubsetColors[16] = {0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000,
                                        0x808080, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                        0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050};
    // The size is a hard condition, since the loop would read past the end of a shorter array.
    ASSERT_EQ(chart.m_aSubsetColors.GetSize(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(chart.m_aSubsetColors.GetAt(i), kSubsetColors[i]) << i;
    const COLORREF kMonoColors[4] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000};
    ASSERT_EQ(chart.m_aMonoSubsetColors.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chart.m_aMonoSubsetColors.GetAt(i), kMonoColors[i]) << i;

    // One subset is already counted in m_nSubsets, yet these lists hold nothing at this point.
    EXPECT_TRUE(chart.m_aAllSubsets.IsEmpty());
    EXPECT_TRUE(chart.m_aSubsetLabels.IsEmpty());
    EXPECT_TRUE(chart.m_aHotSpots.IsEmpty());
    // Nothing may use chart after this call, since the reference points at the destroyed object.
    EXPECT_EQ(OVdestroy(hChart), TRUE);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Defaults,
                         ::testing::Values(OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH));

TEST_F(ChartTest, SampleDataSitWhereEachKindReadsThem)
{
    // The four values match the default of one subset with four points.
    const float kSample[4] = {100.0f, 150.0f, 75.0f, 175.0f};
    HWND hGraph = NULL, hPie = NULL;
    RBaseEnt& graph = NewWindowless(OVOT_GRAPH, &hGraph);
    RBaseEnt& pie = NewWindowless(OVOT_PIECHART, &hPie);
    // Only a minimum is required of the graph's array, while the pie's must hold exactly the four
    // slices.
    ASSERT_GE(graph.m_aYData.GetSize(), 4);
    ASSERT_EQ(pie.m_aXData.GetSize(), 4);   // the slice values
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(graph.m_aYData.GetAt(i), kSample[i]);
        EXPECT_FLOAT_EQ(pie.m_aXData.GetAt(i), kSample[i]);
    }
    // Data shadows are on in the common defaults (the polar graph turns them off).
    EXPECT_EQ(pie.m_bDataShadows, TRUE);
    EXPECT_EQ(pie.m_bUserDataShadows, TRUE);
    OVdestroy(hGraph);
    OVdestroy(hPie);
}

} // namespace

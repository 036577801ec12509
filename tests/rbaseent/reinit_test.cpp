// The common re-initialisation and the common settings in effect.
#include "chartfixture.h"
#include <vector>

namespace {

TEST_F(ChartTest, ReinitializeRepairsSizesAndFitsTheLabelLists)
{
    HWND h = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_PIECHART, &h);
    // Impossible sizes on purpose: -4 and 0 must both become 1, and the list of subsets must then
    // hold the single index 0.
    chart.m_nSubsets = -4;
    chart.m_nPoints = 0;
    // Set beforehand so that the later check proves the flag was cleared, not merely never set.
    chart.m_bReinitializePending = TRUE;
    ASSERT_EQ(OVreinitialize(h), TRUE);
    EXPECT_EQ(chart.m_nSubsets, 1);
    EXPECT_EQ(chart.m_nPoints, 1);
    ASSERT_EQ(chart.m_aAllSubsets.GetSize(), 1);
    EXPECT_EQ(chart.m_aAllSubsets.GetAt(0), 0u);
    EXPECT_EQ(chart.m_bReinitializePending, FALSE);
    EXPECT_EQ(chart.m_bResetImagePending, TRUE);
    EXPECT_EQ(chart.m_bDataValid, TRUE);
    EXPECT_EQ(chart.m_nWidestSubsetLabel, -1);
    EXPECT_EQ(chart.m_nWidestPointLabel, -1);

    chart.m_nSubsets = 3;
    chart.m_nPoints = 6;
    // Five labels for three subsets: the list is cut to "a", "b", "c", so index 2 is the last one
    // left.
    chart.m_aSubsetLabels.SetFromBuffer("a\tb\tc\td\te\t", 5);
    ASSERT_EQ(OVreinitialize(h), TRUE);
    EXPECT_EQ(chart.m_aSubsetLabels.GetSize(), 3);
    EXPECT_STREQ(chart.m_aSubsetLabels.GetLabelText(2), "c");
    ASSERT_EQ(chart.m_aAllPoints.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(chart.m_aAllPoints.GetAt(i), (UINT)i);

    // Growing again does not bring back "d" and "e". The list still stores 3 labels but reports 5,
    // and an index past the stored ones yields a generated text with the zero-based number, hence
    // "Subset 4" for the fifth subset.
    chart.m_nSubsets = 5;
    ASSERT_EQ(OVreinitialize(h), TRUE);
    EXPECT_EQ(chart.m_aSubsetLabels.GetSize(), 3);
    EXPECT_EQ(chart.m_aSubsetLabels.GetReportedCount(), 5);
    EXPECT_STREQ(chart.m_aSubsetLabels.GetLabelText(4), "Subset 4");
    EXPECT_EQ(chart.m_aPointLabels.m_nLabelCount, 6);
    EXPECT_STREQ(chart.m_aPointLabels.m_szNumberPrefix, "");
    OVdestroy(h);
}

TEST_F(ChartTest, CommonSubmenusAreRebuiltEachTimeAndReleasedWithTheChart)
{
    struct Item {
        UINT nID;
        const char* pszText;
    };
    HWND h = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_GRAPH, &h);
    ASSERT_EQ(OVreinitialize(h), TRUE);
    // The handles are copied out of the chart as they are after the first re-initialisation, so
    // this table is valid just until the next one.
    const std::vector<std::pair<HMENU, std::vector<Item>>> menus = {
        {chart.m_hViewingStyleMenu, {{52999, "Color"}, {53000, "Monochrome"}, {53001, "Monochrome + Symbols"}}},
        {chart.m_hFontSizeMenu, {{53002, "Large"}, {53003, "Medium"}, {53004, "Small"}}},
        {chart.m_hPrecisionMenu,
         {{53005, "No Decimals"}, {53006, "1 Decimal"}, {53007, "2 Decimals"}, {53008, "3 Decimals"}}},
    };
    for (const auto& menu : menus) {
        ASSERT_TRUE(IsMenu(menu.first));
        ASSERT_EQ(GetMenuItemCount(menu.first), (int)menu.second.size());
        for (int i = 0; i < (int)menu.second.size(); ++i) {
            char sz[64] = {0};
            GetMenuStringA(menu.first, i, sz, sizeof sz, MF_BYPOSITION);
            EXPECT_STREQ(sz, menu.second[i].pszText);
            // GetMenuItemID gives -1 for an entry that opens a submenu, so a match also shows that
            // the entry is a plain command.
            EXPECT_EQ(GetMenuItemID(menu.first, i), menu.second[i].nID);
            UINT nState = GetMenuState(menu.first, i, MF_BYPOSITION);
            // A missing item would make GetMenuState return -1, which has these bits set and fails
            // here too.
            EXPECT_EQ(nState & (MF_CHECKED | MF_GRAYED | MF_DISABLED), 0u) << sz;
        }
    }
    // Copies are needed because the next call overwrites the members with new handles.
    std::vector<HMENU> first = {chart.m_hPopupMenu, chart.m_hViewingStyleMenu, chart.m_hFontSizeMenu,
                                chart.m_hPrecisionMenu};
    ASSERT_EQ(OVreinitialize(h), TRUE);
    for (HMENU hMenu : first)
        EXPECT_FALSE(IsMenu(hMenu));   // the previous popup menu went with its submenus
    std::vector<HMENU> second = {chart.m_hPopupMenu, chart.m_hViewingStyleMenu, chart.m_hFontSizeMenu,
                                 chart.m_hPrecisionMenu};
    // Shown to be alive first, so that their absence after OVdestroy can be put down to the
    // chart's destruction.
    for (HMENU hMenu : second)
        EXPECT_TRUE(IsMenu(hMenu));
    OVdestroy(h);
    for (HMENU hMenu : second)
        EXPECT_FALSE(IsMenu(hMenu));
}

TEST_F(ChartTest, PrecisionOutsideItsRangeIsRepairedInTheSource)
{
    HWND h = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_GRAPH, &h);
    struct Case {
        int nPrecision;
        int nExpected;
        const char* pszFormat;
    };
    // A value out of range falls back to 1 and not to the nearest bound: 7 becomes 1, not 3. The
    // bounds 0 and 3 are kept.
    for (const Case& c : {Case{7, 1, "%.1f"}, Case{-1, 1, "%.1f"}, Case{0, 0, "%.0f"}, Case{3, 3, "%.3f"}}) {
        chart.m_nPrecision = c.nPrecision;
        ASSERT_EQ(OVreinitializecustoms(h), TRUE);
        EXPECT_EQ(chart.m_nPrecision, c.nExpected) << c.nPrecision;
        EXPECT_EQ(chart.m_nActivePrecision, c.nExpected) << c.nPrecision;
        EXPECT_STREQ(chart.m_szNumberFormat, c.pszFormat) << c.nPrecision;
    }
    // With the user settings in use, the repair goes to the user's copy: 9 becomes 1 and gives
    // "%.1f", while the host's 2 is left alone.
    chart.m_nUserPrecision = 9;
    chart.m_nPrecision = 2;
    chart.m_bUseUserSettings = TRUE;
    ASSERT_EQ(OVreinitializecustoms(h), TRUE);
    EXPECT_EQ(chart.m_nUserPrecision, 1);
    EXPECT_EQ(chart.m_nPrecision, 2);
    EXPECT_STREQ(chart.m_szNumberFormat, "%.1f");
    OVdestroy(h);
}

TEST_F(ChartTest, AnnotationTextSizeIsLimitedAsUnsigned)
{
    HWND h = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_SGRAPH, &h);
    struct Case {
        int nSize;
        int nExpected;
    };
    // Compared as unsigned, -5 is a huge number and ends at the upper limit 100 instead of the
    // lower limit 20. The rows on either side of 20 and 100 pin down both limits.
    for (const Case& c : {Case{-5, 100}, Case{10, 20}, Case{19, 20}, Case{20, 20}, Case{60, 60},
                          Case{100, 100}, Case{101, 100}}) {
        chart.m_nGraphAnnotationTextSize = c.nSize;
        ASSERT_EQ(OVreinitializecustoms(h), TRUE);
        EXPECT_EQ(chart.m_nGraphAnnotationTextSize, c.nExpected) << c.nSize;
    }
    OVdestroy(h);
}

TEST_F(ChartTest, SettingsInEffectComeFromTheUserCopiesOnlyWhileTheyAreInUse)
{
    HWND h = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_GRAPH, &h);
    // The host and user values differ in each pair, so a result tells which copy it came from.
    chart.m_bSubTitleBold = FALSE;
    chart.m_bUserSubTitleBold = TRUE;
    chart.m_szLabelFont = "Host Face";
    chart.m_szUserLabelFont = "User Face";
    chart.m_dwGraphBackColor = 0x111111;
    chart.m_dwUserGraphBackColor = 0x222222;
    chart.m_nFontSize = 0;
    chart.m_nUserFontSize = 2;
    chart.m_bShowAnnotations = FALSE;
    chart.m_bUserShowAnnotations = TRUE;
    chart.m_nUserReservedSetting = 42;

    ASSERT_EQ(OVreinitializecustoms(h), TRUE);
    // The bold flag becomes a font weight: FALSE gives 400, TRUE gives 800.
    EXPECT_EQ(chart.m_nSubTitleWeight, 400);
    EXPECT_STREQ(chart.m_szActiveLabelFont, "Host Face");
    EXPECT_EQ(chart.m_dwCurrentGraphBackColor, 0x111111u);
    EXPECT_EQ(chart.m_nActiveFontSize, 0);
    EXPECT_EQ(chart.m_bActiveShowAnnotations, FALSE);

    // Nothing but this switch changes between the two passes; the values set above stay as they
    // are.
    chart.m_bUseUserSettings = TRUE;
    ASSERT_EQ(OVreinitializecustoms(h), TRUE);
    EXPECT_EQ(chart.m_nSubTitleWeight, 800);
    // The main title's flags were not touched, so the subtitle's bold must not spill over to it.
    EXPECT_EQ(chart.m_nMainTitleWeight, 400);
    EXPECT_STREQ(chart.m_szActiveLabelFont, "User Face");
    EXPECT_EQ(chart.m_dwActiveGraphBackColor, 0x222222u);
    EXPECT_EQ(chart.m_dwCurrentGraphBackColor, 0x222222u);
    EXPECT_EQ(chart.m_nActiveFontSize, 2);
    EXPECT_EQ(chart.m_bActiveShowAnnotations, TRUE);
    EXPECT_EQ(chart.m_nActiveReservedSetting, 42);
    // The customs call clears the pending flag by itself, without a full OVreinitialize.
    EXPECT_EQ(chart.m_bReinitializePending, FALSE);
    OVdestroy(h);
}

TEST_F(ChartTest, ViewingStyleChoosesTheCurrentColoursAndTheSymbolsToggle)
{
    HWND h = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_PIECHART, &h);
    // Two different colours, so that the current one shows whether the normal or the monochrome
    // set was chosen.
    chart.m_dwDeskForeColor = 0x0000FF;
    chart.m_dwMonoDeskForeColor = 0x00FF00;
    struct Step {
        int nStyle;
        COLORREF dwDeskFore;
        BOOL bToggle;
    };
    // Style 0 after 2 keeps the toggle 2 set.
    for (const Step& step : {Step{1, 0x00FF00, FALSE}, Step{2, 0x00FF00, TRUE}, Step{0, 0x0000FF, TRUE},
                             Step{1, 0x00FF00, FALSE}, Step{0, 0x0000FF, FALSE}, Step{7, 0x00FF00, TRUE}}) {
        chart.m_nViewingStyle = step.nStyle;
        ASSERT_EQ(OVreinitializecustoms(h), TRUE);
        EXPECT_EQ(chart.m_nActiveViewingStyle, step.nStyle);
        EXPECT_EQ(chart.m_dwCurrentDeskForeColor, step.dwDeskFore) << step.nStyle;
        EXPECT_EQ(chart.m_bMonoSymbolsToggle, step.bToggle) << step.nStyle;
    }
    OVdestroy(h);
}

} // namespace

// The pie's re-initialisation and popup menu: which data it accepts, the
// menu's items, its check marks, and what each command changes.
#include "piefixture.h"
#include "support/menuitems.h"

namespace {

using PieMenuTest = PieFixture;
using Items = std::vector<std::string>;

// Compares whole menus as lists of text, where "=" comes before a command's number, ">" marks a
// submenu and "-" a separator. Later tests take those numbers, send them as commands or look for
// their check marks, and follow the effect through the settings in effect, the user's copies and
// the image. Re-initialising builds the menu from the chart's current flags, and refused data
// leaves the earlier menu in place.
TEST_F(PieMenuTest, TheMenuHoldsItsItemsInOrder)
{
    PieChart& p = NewPie({{1, 2}});
    p.m_bAllowMaximization = p.m_bAllowCustomization = p.m_bAllowExporting = TRUE;
    Reinit(p);
    EXPECT_EQ(MenuItemsOf(p.m_hPopupMenu),
              (Items{"&Viewing Style>", "Font &Size>", "&Numeric Precision>", "&Data Shadows=53009",
                     "Data &Labels as>", "&Group Percentages>", "-", "&Maximize=52994",
                     "&Customization Dialog=52998", "E&xport Dialog=52995", "-", "&Help=53046"}));
    EXPECT_EQ(MenuItemsOf(p.m_hViewingStyleMenu), (Items{"Color=52999", "Monochrome=53000"}));
    EXPECT_EQ(MenuItemsOf(p.m_hFontSizeMenu), (Items{"Large=53002", "Medium=53003", "Small=53004"}));
    EXPECT_EQ(MenuItemsOf(p.m_hPrecisionMenu),
              (Items{"No Decimals=53005", "1 Decimal=53006", "2 Decimals=53007", "3 Decimals=53008"}));
    EXPECT_EQ(MenuItemsOf(p.m_hLabelTypeMenu), (Items{"Percentage=53044", "Actual Value=53045"}));
    EXPECT_EQ(MenuItemsOf(p.m_hGroupingMenu),
              (Items{"No Grouping=53047", "1% and Under=53048", "2% and Under=53049", "3% and Under=53050",
                     "4% and Under=53051", "5% and Under=53052"}));
    EXPECT_EQ(GetSubMenu(p.m_hPopupMenu, 4), p.m_hLabelTypeMenu);
    EXPECT_EQ(GetSubMenu(p.m_hPopupMenu, 5), p.m_hGroupingMenu);

    p.m_bAllowMaximization = p.m_bAllowCustomization = p.m_bAllowExporting = FALSE;
    Reinit(p);
    // The three withheld items disappear but their separators stay, which leaves two side by side.
    EXPECT_EQ(MenuItemsOf(p.m_hPopupMenu),
              (Items{"&Viewing Style>", "Font &Size>", "&Numeric Precision>", "&Data Shadows=53009",
                     "Data &Labels as>", "&Group Percentages>", "-", "-", "&Help=53046"}));
}

struct DataCase {
    const char* lpszName;
    std::vector<std::vector<float>> subsets;
    bool bAccepted;
};

TEST_F(PieMenuTest, NegativeOrNoValuesAnywhereRefuseTheChartAndKeepTheMenu)
{
    // Data are accepted when no value is negative and at least one is positive, taken over all the
    // pies. The -1 in the second pie therefore refuses the chart although the first pie is the one
    // on screen.
    const DataCase aCases[] = {
        {"positive", {{1, 2, 3}}, true},
        {"a zero pie beside a positive one", {{0, 0, 0}, {0, 1, 0}}, true},
        {"all zero", {{0, 0, 0}, {0, 0, 0}}, false},
        {"a negative value in a pie not shown", {{5, 5, 5}, {10, 0, -1}}, false},
    };
    PieChart& p = NewPie({{1, 2, 3}});
    p.m_nExplodeMode = 2;
    Reinit(p);
    EXPECT_TRUE(p.m_bPointHotSpots) << "an explode mode needs the slices' hot spots";
    // The number of points is left alone, so each subset must have three values like the pie
    // created above.
    auto setData = [&p](const std::vector<std::vector<float>>& subsets) {
        p.m_nSubsets = (int)subsets.size();
        p.m_aXData.RemoveAll();
        for (const auto& values : subsets)
            for (float v : values)
                p.m_aXData.Add(v);
    };
    for (const DataCase& c : aCases) {
        SCOPED_TRACE(c.lpszName);
        // Each case begins from accepted data, so there is a valid menu to keep and the refusal is
        // the case's own.
        setData(aCases[0].subsets);
        Reinit(p);
        const HMENU hKept = p.m_hPopupMenu;
        setData(c.subsets);
        // Called directly, because Reinit throws when the data are refused.
        EXPECT_EQ(p.Reinitialize() != FALSE, c.bAccepted);
        EXPECT_EQ(p.m_bDataValid != FALSE, c.bAccepted);
        EXPECT_EQ(p.ResetImage(OVRI_TOTAL, 500, 500) != FALSE, c.bAccepted);
        EXPECT_EQ(p.m_hImage != NULL, c.bAccepted);
        // Scrolling follows the number of pies even when their data are refused.
        EXPECT_EQ(p.m_bSubsetScrolling, p.m_nSubsets > 1);
        if (c.bAccepted)
            continue;
        EXPECT_EQ(p.m_hPopupMenu, hKept);
        EXPECT_TRUE(IsMenu(hKept));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((&p.m_hViewingStyleMenu)[i], GetSubMenu(hKept, i)) << "the kept menu's submenus";
        EXPECT_EQ(MenuItemsOf(p.m_hViewingStyleMenu), (Items{"Color=52999", "Monochrome=53000"}));
    }
}

// Ends whatever popup menu the thread tracks.
void CALLBACK EndTrackedMenu(HWND, UINT, UINT_PTR, DWORD)
{
    EndMenu();
}

TEST_F(PieMenuTest, LaunchingChecksTheLabelTypeAndGroupingInEffect)
{
    PieChart& p = NewPie({{1, 2}});
    // LaunchPopupMenu does not return while the menu is open. The timer belongs to the thread, so
    // its callback runs from the menu's own message loop and closes the menu; without it the test
    // would wait for a user.
    const UINT_PTR nTimer = SetTimer(NULL, 0, 50, &EndTrackedMenu);
    // The grouping of 7 has no item in the menu, so 0 is expected, a number that matches none of
    // them, and all the items must be unchecked.
    struct { int nType, nGrouping; UINT nTypeItem, nGroupItem; } const aCases[] = {
        {1, 3, 53045, 53050}, {0, 0, 53044, 53047}, {0, 7, 53044, 0},
    };
    for (const auto& c : aCases) {
        // The launch sets the check marks from the values in effect, so these are written
        // directly, without a re-initialisation.
        p.m_nActiveSliceLabelType = c.nType;
        p.m_nActiveGroupPercentages = c.nGrouping;
        p.LaunchPopupMenu(CPoint(10, 10));
        for (UINT nID = 53044; nID <= 53045; ++nID)
            EXPECT_EQ(MenuCheckOf(p.m_hLabelTypeMenu, nID), nID == c.nTypeItem ? MF_CHECKED : MF_UNCHECKED) << nID;
        for (UINT nID = 53047; nID <= 53052; ++nID)
            EXPECT_EQ(MenuCheckOf(p.m_hGroupingMenu, nID), nID == c.nGroupItem ? MF_CHECKED : MF_UNCHECKED) << nID;
    }
    KillTimer(NULL, nTimer);
}

struct CommandCase {
    const char* lpszName;
    UINT nID;
    bool bApplied;        // user settings switched on, image rebuilt
    int nType, nGrouping; // in effect and in the user copies afterwards
};

TEST_F(PieMenuTest, CommandsChangeTheSettingsInEffectAndCopyThemToTheUser)
{
    // Each chart starts with percentages and a grouping of 2. Choosing either again applies
    // nothing, while 53003, a font size, leaves both as they are and still copies them to the
    // user's settings.
    const CommandCase aCases[] = {
        {"actual values", 53045, true, 1, 2},
        {"percentages already in effect", 53044, false, 0, 2},
        {"grouping of 5%", 53052, true, 0, 5},
        {"the grouping in effect", 53049, false, 0, 2},
        {"a common command", 53003, true, 0, 2},
    };
    for (const CommandCase& c : aCases) {
        SCOPED_TRACE(c.lpszName);
        PieChart& p = NewPie({{50, 46, 2, 2}});
        p.m_nGroupPercentages = 2;
        // A mode other than the default, so the copy made by an applied command can be seen to
        // overwrite it.
        p.m_nUserSliceMode = OVSLICES_CUSTOMCHART;
        Reinit(p);
        Render(p);
        const HMETAFILE hBefore = p.m_hImage;
        // Cleared after the first image, so a TRUE afterwards comes from the command.
        p.m_bViewChanged = FALSE;
        // The result is TRUE even when the choice was already in effect: the command is known,
        // there is just nothing to change.
        EXPECT_TRUE(p.OnPopupMenuCommand(c.nID));
        EXPECT_EQ(p.m_nActiveSliceLabelType, c.nType);
        EXPECT_EQ(p.m_nActiveGroupPercentages, c.nGrouping);
        EXPECT_EQ(p.m_bUseUserSettings != FALSE, c.bApplied);
        EXPECT_EQ(p.m_bUserSettingsExist != FALSE, c.bApplied);
        EXPECT_EQ(p.m_bViewChanged != FALSE, c.bApplied);
        EXPECT_EQ(p.m_hImage != hBefore, c.bApplied);
        if (!c.bApplied)
            continue;
        EXPECT_EQ(p.m_nUserSliceLabelType, c.nType);
        EXPECT_EQ(p.m_nUserGroupPercentages, c.nGrouping);
        EXPECT_EQ(p.m_nUserSliceMode, OVSLICES_DEFAULT) << "the slice mode in effect is copied";
        EXPECT_EQ(p.m_paActiveSlices, &p.m_aAllPoints);
    }
}

} // namespace

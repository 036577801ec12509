// The pie chart's General and Slices pages.
#include "sheetfixture.h"
#include "pagehelpers.h"
#include "charts/piechart.h"
#include "dialogs/customsheet.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"
#include "support/metafilereader.h"
#include <functional>

namespace {

using namespace sheettest;

// Works the pages of a four-slice pie and compares the stored choices and the labels in the image
// with what was clicked. Tests that finish with OK from another tab hand their steps to OnPage;
// the others script their own DialogDriver because they end the sheet differently. Slices are
// numbered from 0 in the order of kFruit, and the same numbers are the positions in the page's
// list and the values in the chart's slice arrays. The names here must therefore match the labels
// that NewPie sets, in the same order.
const char* const kFruit[] = {"Apple", "Berry", "Cherry", "Date"};

// Strips blanks at both ends: for "  Date " the first letter is at 2 and the last at 5, so four
// characters from 2 are kept. An empty or all-blank text gives an empty string.
std::string Trimmed(const std::string& text)
{
    const size_t nFirst = text.find_first_not_of(' ');
    const size_t nLast = text.find_last_not_of(' ');
    return nFirst == std::string::npos ? std::string() : text.substr(nFirst, nLast - nFirst + 1);
}

class PiePages : public SheetTest {
protected:
    // The cast relies on NewChart making a PieChart for OVOT_PIECHART. The labels take effect with
    // OVreinitialize, whose result is checked with EXPECT_EQ because ASSERT_EQ can't be used in a
    // function that returns a value.
    PieChart& NewPie()
    {
        PieChart& pie = static_cast<PieChart&>(NewChart(OVOT_PIECHART));
        OVszset(m_h, OVP_szaPOINTLABELS, "Apple\tBerry\tCherry\tDate");
        EXPECT_EQ(OVreinitialize(m_h), 1);
        return pie;
    }
    // Runs fn on the named tab, leaves it for "Color" and ends with OK.
    void OnPage(PieChart& pie, const char* pszTab, const std::function<void(HWND)>& fn)
    {
        DialogDriver drive(kCaption);
        // The steps run inside LaunchCustomize below, so capturing pie, pszTab and fn by reference
        // is sound: they live until that call is over. Going to the Color tab makes the page under
        // test pass through its leaving step before OK is pressed.
        drive.Do([&] {
                 HWND hPage = ShowTab(drive.Dialog(), pszTab);
                 // Stops before fn can get a null window. Only this lambda is left; the steps
                 // queued after it are not cancelled by it.
                 ASSERT_NE(hPage, (HWND)NULL);
                 fn(hPage);
             })
            .Do([&] { ClickTab(drive.Dialog(), TabOf(drive.Dialog(), "Color")); })
            .Press(IDOK);
        EXPECT_EQ(pie.LaunchCustomize(), IDOK);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
    // The fruits whose slice labels the image shows.
    std::vector<std::string> LabelledSlices()
    {
        std::vector<std::string> shown;
        const std::vector<std::string> texts = ImageTexts(m_h);
        // Looping over the fruits on the outside gives the result in slice order, whatever order
        // the image draws its texts in.
        for (const char* pszFruit : kFruit)
            for (const std::string& text : texts)
                if (Trimmed(text) == pszFruit) {
                    shown.push_back(pszFruit);
                    // A fruit counts once even if the image holds its label several times.
                    break;
                }
        return shown;
    }
    // Copies the array into a vector, so that a test can compare the whole list in one check.
    std::vector<UINT> Items(const NCUIntArray& a)
    {
        std::vector<UINT> items;
        for (int i = 0; i < a.GetSize(); ++i)
            items.push_back(a.GetAt(i));
        return items;
    }
};

// Sets active values first and expects the page to show them, then changes three groups and the
// title and leaves the rest alone. Changed groups must store the new choice, untouched ones the
// value they showed.
TEST_F(PiePages, TheGeneralPageShowsTheChartAndStoresItsChoices)
{
    PieChart& pie = NewPie();
    pie.m_nActiveViewingStyle = 1;
    pie.m_nActiveFontSize = 2;
    pie.m_nActivePrecision = 3;
    pie.m_nActiveSliceLabelType = 1;
    pie.m_nActiveGroupPercentages = 4;
    pie.m_bActiveDataShadows = TRUE;
    // Set to 1 although the user copy is expected to stay 0: the slice mode is not taken over from
    // the values in effect as the untouched groups of this page are.
    pie.m_nActiveSliceMode = 1;
    std::vector<int> checked;
    std::string title;
    OnPage(pie, "General", [&](HWND hPage) {
        // The group percentage buttons have the ids 1564 plus their value: the active value 4
        // checks 1568, and clicking 1566 further down stores 2.
        for (int nID : {IDC_PG_MONOCHROME, IDC_PG_SMALL, IDC_PG_PRECISION3, IDC_PG_VALUE, 1568, IDC_PG_SHADOWS})
            checked.push_back(IsDlgButtonChecked(hPage, nID));
        title = ControlText(hPage, IDC_PG_MAINTITLE);
        SetDlgItemTextA(hPage, IDC_PG_MAINTITLE, "Fruit");
        SendMessageA(GetDlgItem(hPage, 1566), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(hPage, IDC_PG_PERCENTAGE), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(hPage, IDC_PG_COLOR), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(checked, std::vector<int>(6, BST_CHECKED));
    EXPECT_EQ(title, "Sheet");
    EXPECT_STREQ(pie.m_szMainTitle, "Fruit") << "the host's title";
    EXPECT_EQ(pie.m_nUserGroupPercentages, 2);
    EXPECT_EQ(pie.m_nUserSliceLabelType, 0);
    EXPECT_EQ(pie.m_nUserViewingStyle, 0);
    EXPECT_EQ(pie.m_nUserFontSize, 2) << "unchanged groups keep what they showed";
    EXPECT_EQ(pie.m_nUserPrecision, 3);
    EXPECT_TRUE(pie.m_bUserDataShadows);
    EXPECT_EQ(pie.m_nUserSliceMode, 0) << "the slice mode is not touched";
    EXPECT_TRUE(HasText(ImageTexts(m_h), "Fruit"));
}

// The 150 characters are set with SetDlgItemTextA, which an edit control's typing limit does not
// stop. The cut to 119 must therefore hold for text that was never typed.
TEST_F(PiePages, TitlesAreCutAt119Characters)
{
    PieChart& pie = NewPie();
    const std::string longTitle(150, 'x');
    OnPage(pie, "General", [&](HWND hPage) {
        SetDlgItemTextA(hPage, IDC_PG_MAINTITLE, longTitle.c_str());
        SetDlgItemTextA(hPage, IDC_PG_SUBTITLE, longTitle.c_str());
    });
    EXPECT_EQ(std::string(pie.m_szMainTitle), std::string(119, 'x'));
    EXPECT_EQ(std::string(pie.m_szSubTitle), std::string(119, 'x'));
}

// Starts with two exploded slices in effect, switches the page to choosing the slices to chart,
// and leaves one slice out. The new list must reach the image while the exploded list is kept for
// later.
TEST_F(PiePages, SlicesToChartReachTheImageAndTheExplodedOnesStay)
{
    PieChart& pie = NewPie();
    pie.m_aSlicesToExplode.Add(2);
    pie.m_aSlicesToExplode.Add(3);
    // The mode is put into the user copy and the user settings are switched on, so that
    // ReinitializeCustoms brings it into effect. The check of m_nActiveSliceMode confirms this
    // before the sheet opens.
    pie.m_nUserSliceMode = 1;
    pie.m_bUseUserSettings = TRUE;
    ASSERT_TRUE(pie.ReinitializeCustoms());
    ASSERT_EQ(pie.m_nActiveSliceMode, 1);
    // Exploding removes no slice, so all four labels are still there.
    ASSERT_EQ(LabelledSlices().size(), 4u);
    std::vector<std::string> entries;
    std::vector<int> selectedFirst;
    BOOL bListEnabled = FALSE;
    OnPage(pie, "Slices", [&](HWND hPage) {
        entries = ListTexts(hPage, IDC_SL_LIST);
        selectedFirst = SelectedEntries(hPage, IDC_SL_LIST);
        bListEnabled = IsWindowEnabled(GetDlgItem(hPage, IDC_SL_LIST));
        // The mode is chosen before the entries, because switching the mode replaces the list's
        // selection with that mode's own.
        SendMessageA(GetDlgItem(hPage, IDC_SL_CHART), BM_CLICK, 0, 0);
        SelectEntries(hPage, IDC_SL_LIST, {0, 1, 3});
    });
    EXPECT_EQ(entries, std::vector<std::string>(std::begin(kFruit), std::end(kFruit)));
    EXPECT_EQ(selectedFirst, (std::vector<int>{2, 3}));
    EXPECT_TRUE(bListEnabled);
    EXPECT_EQ(pie.m_nUserSliceMode, 2);
    EXPECT_EQ(pie.m_nActiveSliceMode, 2);
    EXPECT_EQ(Items(pie.m_aSlicesToExplode), (std::vector<UINT>{2, 3}));
    EXPECT_EQ(Items(pie.m_aSlicesToChart), (std::vector<UINT>{0, 1, 3}));
    EXPECT_EQ(LabelledSlices(), (std::vector<std::string>{"Apple", "Berry", "Date"}));
}

// The two modes have separate arrays but share one list box. They are filled differently here, {1}
// and {0, 3}, so that a mix-up between them would show.
TEST_F(PiePages, SwitchingModesBringsEachModesSelectionBack)
{
    PieChart& pie = NewPie();
    pie.m_aSlicesToExplode.Add(1);
    pie.m_aSlicesToChart.Add(0);
    pie.m_aSlicesToChart.Add(3);
    std::vector<int> afterDefault, backToExplode, toChart;
    BOOL bDisabledInDefault = FALSE;
    OnPage(pie, "Slices", [&](HWND hPage) {
        SendMessageA(GetDlgItem(hPage, IDC_SL_EXPLODE), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(hPage, IDC_SL_DEFAULT), BM_CLICK, 0, 0);
        // The default mode uses no slices: the list is emptied and disabled, but the arrays must
        // survive for the next switch, as the later steps check.
        afterDefault = SelectedEntries(hPage, IDC_SL_LIST);
        bDisabledInDefault = !IsWindowEnabled(GetDlgItem(hPage, IDC_SL_LIST));
        SendMessageA(GetDlgItem(hPage, IDC_SL_EXPLODE), BM_CLICK, 0, 0);
        backToExplode = SelectedEntries(hPage, IDC_SL_LIST);
        SendMessageA(GetDlgItem(hPage, IDC_SL_CHART), BM_CLICK, 0, 0);
        toChart = SelectedEntries(hPage, IDC_SL_LIST);
    });
    EXPECT_TRUE(afterDefault.empty());
    EXPECT_TRUE(bDisabledInDefault);
    EXPECT_EQ(backToExplode, (std::vector<int>{1}));
    EXPECT_EQ(toChart, (std::vector<int>{0, 3}));
}

// Leaving the page with a single slice to chart raises a message box. OK falls back to the default
// mode and goes on to the next tab; Cancel keeps the page and stores nothing.
TEST_F(PiePages, TooFewSlicesToChartFallBackOrKeepThePage)
{
    const char kBox[] = "ovgrap32.dll";
    for (int nAnswer : {IDOK, IDCANCEL}) {
        PieChart& pie = NewPie();
        std::string message;
        int nActiveAfter = -1;
        // A second driver answers the message box. It is set up before the sheet opens, since the
        // box appears in the middle of the other driver's step: the tab index read after ClickTab
        // already depends on the answer.
        DialogDriver box(kBox);
        box.ReadAllTexts().Press(nAnswer);
        DialogDriver drive(kCaption);
        drive.Do([&] {
                 HWND hPage = ShowTab(drive.Dialog(), "Slices");
                 SendMessageA(GetDlgItem(hPage, IDC_SL_CHART), BM_CLICK, 0, 0);
                 SelectEntries(hPage, IDC_SL_LIST, {2});
                 ClickTab(drive.Dialog(), TabOf(drive.Dialog(), "Color"));
                 nActiveAfter = SheetOf(drive.Dialog())->GetActiveIndex();
             })
            .Press(IDCANCEL);
        // The sheet ends with Cancel in both passes, so whatever is stored afterwards was stored
        // when the page was left, not by an OK.
        EXPECT_EQ(pie.LaunchCustomize(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_TRUE(box.Ok()) << box.Report();
        EXPECT_TRUE(HasText(box.Texts(), CSlicesPage::kTooFewSlices));
        if (nAnswer == IDOK) {
            EXPECT_EQ(nActiveAfter, 3) << "on to the Color page";
            EXPECT_EQ(pie.m_nUserSliceMode, 0);
            EXPECT_EQ(pie.m_nActiveSliceMode, 0);
            EXPECT_EQ(Items(pie.m_aSlicesToChart), (std::vector<UINT>{2})) << "the list is stored still";
        } else {
            EXPECT_EQ(nActiveAfter, 1) << "still the Slices page";
            EXPECT_FALSE(pie.m_bUseUserSettings);
            EXPECT_EQ(pie.m_aSlicesToChart.GetSize(), 0);
        }
        TearDown();
    }
}

// Enter on the sheet while the list holds the focus: the list never loses it
// before the page is left.
TEST_F(PiePages, TheSliceListIsTakenWhenThePageIsLeftByKeyboard)
{
    PieChart& pie = NewPie();
    DialogDriver drive(kCaption);
    drive.Do([&] {
        HWND hPage = ShowTab(drive.Dialog(), "Slices");
        SendMessageA(GetDlgItem(hPage, IDC_SL_EXPLODE), BM_CLICK, 0, 0);
        // The focus goes to the list first and is never moved on, so the selection has to be read
        // in the page's leaving step and not on a loss of focus.
        SetFocus(GetDlgItem(hPage, IDC_SL_LIST));
        SelectEntries(hPage, IDC_SL_LIST, {0, 2});
        // Sends the command directly, because a mouse click on OK would take the focus from the
        // list. It also ends the sheet, which is why no Press follows.
        SendMessageA(drive.Dialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(pie.LaunchCustomize(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(pie.m_nUserSliceMode, 1);
    EXPECT_EQ(Items(pie.m_aSlicesToExplode), (std::vector<UINT>{0, 2}));
}

} // namespace

// The class library's property sheet: tabs from the page templates, pages
// made when first shown, a refused leaving step keeping the tab or the sheet,
// and sheets that cannot be made.
#include "sheetfixture.h"
#include "classlib/propsheet.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"

namespace {

using namespace sheettest;

// Runs CPropertySheet on its own, without a chart, with pages made from two of the program's
// dialog templates. CountingPage counts how often it is activated and asked to leave, and
// m_bAllowLeaving is the answer it gives the sheet. The sheet is handed pointers to the pages,
// which are therefore declared so that they outlive DoModal.
class CountingPage : public CPropertyPage {
public:
    explicit CountingPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
    BOOL OnSetActive() override
    {
        ++m_nActivations;
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        // Counted before answering, so refused attempts are included in the number.
        ++m_nLeavings;
        return m_bAllowLeaving;
    }
    BOOL m_bAllowLeaving = TRUE;
    int m_nActivations = 0;
    int m_nLeavings = 0;
};

TEST(TabbedSheet, ARefusedLeavingStepKeepsTheTabAndThenTheSheet)
{
    CountingPage first(IDD_GENERALPAGE), second(IDD_COLORPAGE);
    first.m_bAllowLeaving = FALSE;
    CPropertySheet sheet("Pages");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    std::vector<std::string> tabs;
    // Starts as a non-null value, so that the later check for NULL proves the step ran.
    HWND hSecondBefore = (HWND)1;
    int nActiveAfterRefusal = -1;
    BOOL bOpenAfterRefusedOk = FALSE;
    DialogDriver drive("Pages");
    drive.Do([&] {
             tabs = TabCaptions(drive.Dialog());
             hSecondBefore = second.GetSafeHwnd();
             ClickTab(drive.Dialog(), 1);
             nActiveAfterRefusal = sheet.GetActiveIndex();
         })
        .Press(IDOK)
        .Do([&] {
            bOpenAfterRefusedOk = IsWindow(drive.Dialog());
            // Only now may the first page be left. Until here both the tab click and OK were
            // refused, which makes two of the three leaving attempts expected below.
            first.m_bAllowLeaving = TRUE;
            ClickTab(drive.Dialog(), 1);
        })
        .Press(IDOK);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(tabs, (std::vector<std::string>{"General", "Color"}));
    EXPECT_EQ(hSecondBefore, (HWND)NULL) << "a page is made when it is first shown";
    EXPECT_EQ(nActiveAfterRefusal, 0);
    EXPECT_TRUE(bOpenAfterRefusedOk);
    // A refused attempt does not activate the page again, so the count stays at one.
    EXPECT_EQ(first.m_nActivations, 1);
    EXPECT_EQ(first.m_nLeavings, 3) << "the tab click, OK, the second tab click";
    EXPECT_EQ(second.m_nActivations, 1);
    EXPECT_EQ(second.m_nLeavings, 1) << "OK leaves the active page";
}

// Cancel must not ask the page at all, so a page that refuses to be left can't hold the sheet open
// against it.
TEST(TabbedSheet, CancelEndsWithoutTheLeavingStep)
{
    CountingPage page(IDD_COLORPAGE);
    CPropertySheet sheet("Pages");
    sheet.AddPage(&page);
    DialogDriver drive("Pages");
    drive.Press(IDCANCEL);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(page.m_nLeavings, 0);
}

TEST(TabbedSheet, ASheetThatCannotBeMadeGivesMinusOne)
{
    CPropertySheet empty("Pages");
    EXPECT_EQ(empty.DoModal(), -1) << "no pages";
    CPropertyPage missing(9999);
    CPropertySheet sheet("Pages");
    sheet.AddPage(&missing);
    EXPECT_EQ(sheet.DoModal(), -1) << "a page without a template";
}

} // namespace

// The Subsets and Points pages: filled from the chart, their changes applied
// when the page is left, and the stops of their counts.
#include "sheetfixture.h"
#include "pagehelpers.h"
#include "dialogs/customsheet.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"
#include <functional>

namespace {

using namespace sheettest;

// Tests here seed the graph's members directly, work a page's controls while the sheet runs, and
// then read the m_nUser and m_aUser members that leaving the page has stored.
class SubsetsPoints : public SheetTest {
protected:
    // A graph of three subsets "Alpha", "Beta", "Gamma" over nPoints points "P1" ...
    BaseGrph& NewLabelledGraph(int nPoints = 4, int nSubsets = 3)
    {
        BaseGrph& g = NewGraph(OVOT_GRAPH, nSubsets);
        // Three labels are set whatever nSubsets is; the tests that pass 20 look at counts and not
        // at labels.
        OVszset(m_h, OVP_szaSUBSETLABELS, "Alpha\tBeta\tGamma");
        std::string labels;
        for (int i = 1; i <= nPoints; ++i)
            labels += "P" + std::to_string(i) + "\t";
        // NewGraph left four points, so the count and the data are replaced together: three
        // subsets of 40 points need 120 values. The second reinitialise then takes them over.
        OVnset(m_h, OVP_nPOINTS, nPoints);
        std::vector<float> y;
        for (int i = 0; i < nSubsets * nPoints; ++i)
            y.push_back((float)(10 + 7 * (i % 5)));
        OVvset(m_h, OVP_faYDATA, y.data(), (LONG)y.size());
        OVszset(m_h, OVP_szaPOINTLABELS, labels.c_str());
        EXPECT_EQ(OVreinitialize(m_h), 1);
        return g;
    }
    // Runs the sheet: fn on the named page, then the tab "Font" (leaving
    // the page), then OK.
    void OnPage(BaseGrph& g, const char* pszTab, const std::function<void(HWND)>& fn)
    {
        // The steps are queued before LaunchCustomize, because that call returns only when the
        // sheet has closed. The lambdas hold references to drive and fn, which both live until
        // then.
        DialogDriver drive(kCaption);
        drive.Do([&] {
                 HWND hPage = ShowTab(drive.Dialog(), pszTab);
                 // A failed ASSERT returns from this lambda only, which keeps fn from running on a
                 // null page.
                 ASSERT_NE(hPage, (HWND)NULL);
                 fn(hPage);
             })
            .Do([&] { ClickTab(drive.Dialog(), TabOf(drive.Dialog(), "Font")); })
            .Press(IDOK);
        EXPECT_EQ(g.LaunchCustomize(), IDOK);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
};

TEST_F(SubsetsPoints, TheSubsetsPageShowsTheChartAndGraphsTheChosenSubsets)
{
    BaseGrph& g = NewLabelledGraph();
    // The host's lists hold zero-based indices: Alpha and Gamma are chosen, and point 3 is there
    // to show that leaving the Subsets page also carries the point list over.
    g.m_aRandomSubsetsToGraph.Add(0);
    g.m_aRandomSubsetsToGraph.Add(2);
    g.m_aRandomPointsToGraph.Add(3);
    g.m_nActiveScrollingSubsets = 5;
    std::vector<std::string> texts;
    std::vector<int> selected;
    std::string count;
    // The value -1 lies outside the expected range, so a query that never ran cannot pass for a
    // lower bound of 0.
    int nMin = -1, nMax = -1;
    OnPage(g, "Subsets", [&](HWND hPage) {
        texts = ListTexts(hPage, IDC_SP_LIST);
        selected = SelectedEntries(hPage, IDC_SP_LIST);
        count = ControlText(hPage, IDC_SP_COUNT);
        GetScrollRange(GetDlgItem(hPage, IDC_SP_SCROLL), SB_CTL, &nMin, &nMax);
        // Entry 1 is Beta. The stored list must end up with this entry alone, so the initial
        // choice of 0 and 2 may not linger.
        SelectEntries(hPage, IDC_SP_LIST, {1});
        ScrollStep(hPage, IDC_SP_SCROLL, SB_THUMBPOSITION, 0);   // no scrolling: the list decides
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    EXPECT_EQ(count, "5");
    EXPECT_EQ(nMin, 0);
    // The upper stop is 14 although the graph has only three subsets, so the bar's range does not
    // follow the subset count here.
    EXPECT_EQ(nMax, 14);
    // ASSERT ends the test here if the size is wrong, so GetAt is not reached on an empty array.
    ASSERT_EQ(g.m_aUserRandomSubsetsToGraph.GetSize(), 1);
    EXPECT_EQ(g.m_aUserRandomSubsetsToGraph.GetAt(0), 1u);
    ASSERT_EQ(g.m_aUserRandomPointsToGraph.GetSize(), 1) << "the host's point list is taken over";
    EXPECT_EQ(g.m_aUserRandomPointsToGraph.GetAt(0), 3u);
    EXPECT_EQ(g.m_nUserScrollingSubsets, 0);
    const std::vector<std::string> image = ImageTexts(m_h);
    EXPECT_TRUE(HasText(image, "Beta"));
    EXPECT_FALSE(HasText(image, "Alpha"));
    EXPECT_FALSE(HasText(image, "Gamma"));
}

TEST_F(SubsetsPoints, NoSubsetSelectedGraphsEverySubset)
{
    BaseGrph& g = NewLabelledGraph();
    g.m_aRandomSubsetsToGraph.Add(1);
    // An empty selection is stored as an empty list, and an empty list graphs all subsets. The
    // seeded choice of subset 1 makes the clearing a real change.
    OnPage(g, "Subsets", [&](HWND hPage) { SelectEntries(hPage, IDC_SP_LIST, {}); });
    EXPECT_EQ(g.m_aUserRandomSubsetsToGraph.GetSize(), 0);
    const std::vector<std::string> image = ImageTexts(m_h);
    for (const char* psz : {"Alpha", "Beta", "Gamma"})
        EXPECT_TRUE(HasText(image, psz)) << psz;
}

TEST_F(SubsetsPoints, SubsetsPerPageStopAtTheirBounds)
{
    struct Case {
        int nStart;
        UINT nCode;
        // Matters for the two thumb codes only; the other rows pass 0.
        int nThumb;
        int nExpected;
    };
    // The first four rows push against the stops 0 and 14. From 5, a line right gives 6 and a page
    // left gives 4, so a page moves by one just as a line does. A thumb at 40 is cut to 14, and
    // the end of scrolling leaves 7 alone.
    const Case kCases[] = {
        {0, SB_LINELEFT, 0, 0},   {0, SB_PAGELEFT, 0, 0},      {14, SB_LINERIGHT, 0, 14},
        {14, SB_PAGERIGHT, 0, 14}, {5, SB_LINERIGHT, 0, 6},    {5, SB_PAGELEFT, 0, 4},
        {5, SB_THUMBTRACK, 9, 9}, {5, SB_THUMBPOSITION, 40, 14}, {7, SB_ENDSCROLL, 0, 7},
    };
    for (const Case& c : kCases) {
        BaseGrph& g = NewLabelledGraph(4, 20);
        g.m_nActiveScrollingSubsets = c.nStart;
        std::string shown;
        OnPage(g, "Subsets", [&](HWND hPage) {
            ScrollStep(hPage, IDC_SP_SCROLL, c.nCode, c.nThumb);
            shown = ControlText(hPage, IDC_SP_COUNT);
            SetDlgItemTextA(hPage, IDC_SP_COUNT, shown.c_str());   // a change even when the step made none
        });
        EXPECT_EQ(shown, std::to_string(c.nExpected)) << c.nStart << " code " << c.nCode;
        EXPECT_EQ(g.m_nUserScrollingSubsets, c.nExpected) << c.nStart << " code " << c.nCode;
        // NewLabelledGraph overwrites m_h, so without this call the chart of the previous case
        // would never be destroyed.
        TearDown();
    }
}

TEST_F(SubsetsPoints, ATypedCountIsHeldToItsRange)
{
    struct Case {
        const char* pszSubsets;
        int nSubsets;
        const char* pszPoints;
        int nPoints;
    };
    // The eleven-digit number does not fit a 32-bit int and must still end at the upper stop, 14
    // subsets or 10 points. "-5" ends at the lower stop, 0 or 2, text without a number counts as 0
    // subsets, and a single point is raised to 2.
    const Case kCases[] = {
        {"99999999999", 14, "99999999999", 10}, {"-5", 0, "-5", 2}, {"abc", 0, "1", 2}, {"3", 3, "7", 7},
    };
    for (const Case& c : kCases) {
        BaseGrph& g = NewLabelledGraph(12, 20);   // enough subsets to scroll 14 per page
        // With twelve points and a maximum of 10, the highest count stays below the point total. A
        // count equal to the total would be stored as zero, as AllPointsToViewIsStoredAsZero
        // shows.
        g.m_nMaxPointsToView = 10;
        // The sheet runs twice on the same graph, once for each page. The subset count is checked
        // after the second run, so it must also survive a visit to the Points page.
        OnPage(g, "Subsets", [&](HWND hPage) { SetDlgItemTextA(hPage, IDC_SP_COUNT, c.pszSubsets); });
        OnPage(g, "Points", [&](HWND hPage) { SetDlgItemTextA(hPage, IDC_PT_COUNT, c.pszPoints); });
        EXPECT_EQ(g.m_nUserScrollingSubsets, c.nSubsets) << c.pszSubsets;
        EXPECT_EQ(g.m_nUserPointsToView, c.nPoints) << c.pszPoints;
        TearDown();
    }
}

TEST_F(SubsetsPoints, AZoomedGraphOfTwoAxesDisablesTheSubsetsPage)
{
    struct Case {
        int nAxes;
        BOOL bZoomed, bNoScrolling;
        // Expected states; bCount stands for both the count field and its scroll bar, which must
        // agree.
        BOOL bList, bCount;
    };
    // Zooming disables the list and the count only when there are two axes. Suppressed subset
    // scrolling disables the count and its bar but leaves the list usable.
    const Case kCases[] = {
        {2, TRUE, FALSE, FALSE, FALSE}, {2, FALSE, FALSE, TRUE, TRUE},
        {1, TRUE, FALSE, TRUE, TRUE},   {1, FALSE, TRUE, TRUE, FALSE},
    };
    for (const Case& c : kCases) {
        BaseGrph& g = NewLabelledGraph();
        g.m_aSubsetsPerAxis.RemoveAll();
        // Two axes get 2 and 1 subsets, which together make up the graph's three; the one-axis
        // cases list a single entry of 2.
        for (int i = 0; i < c.nAxes; ++i)
            g.m_aSubsetsPerAxis.Add(i == 0 ? 2 : 1);
        g.m_bZoomed = c.bZoomed;
        g.m_bNoSubsetScrolling = c.bNoScrolling;
        // These start at -1, which equals neither TRUE nor FALSE, so a step that did not run shows
        // up as a mismatch.
        BOOL bList = -1, bCount = -1, bBar = -1;
        // OnPage is not used because it closes with OK and expects IDOK; this test only reads the
        // states and cancels.
        DialogDriver drive(kCaption);
        drive.Do([&] {
            HWND hPage = ShowTab(drive.Dialog(), "Subsets");
            bList = IsWindowEnabled(GetDlgItem(hPage, IDC_SP_LIST));
            bCount = IsWindowEnabled(GetDlgItem(hPage, IDC_SP_COUNT));
            bBar = IsWindowEnabled(GetDlgItem(hPage, IDC_SP_SCROLL));
        }).Press(IDCANCEL);
        EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(bList, c.bList) << c.nAxes << c.bZoomed << c.bNoScrolling;
        EXPECT_EQ(bCount, c.bCount) << c.nAxes << c.bZoomed << c.bNoScrolling;
        EXPECT_EQ(bBar, c.bCount) << c.nAxes << c.bZoomed << c.bNoScrolling;
        TearDown();
    }
}

TEST_F(SubsetsPoints, ThePointsBarRunsFromTwoToTheSmallerMaximum)
{
    BaseGrph& g = NewLabelledGraph(40);
    // The graph has 40 points and the limit is 25, so the smaller number, 25, becomes the upper
    // stop.
    g.m_nMaxPointsToView = 25;
    int nMin = -1, nMax = -1;
    std::string shownFirst, shownAfterStep, shownAtBottom;
    BOOL bListEnabled = TRUE;
    OnPage(g, "Points", [&](HWND hPage) {
        HWND hBar = GetDlgItem(hPage, IDC_PT_SCROLL);
        GetScrollRange(hBar, SB_CTL, &nMin, &nMax);
        shownFirst = ControlText(hPage, IDC_PT_COUNT);
        bListEnabled = IsWindowEnabled(GetDlgItem(hPage, IDC_PT_LIST));
        // The count already stands at 25, so a step to the right must leave it there.
        ScrollStep(hPage, IDC_PT_SCROLL, SB_LINERIGHT);
        shownAfterStep = ControlText(hPage, IDC_PT_COUNT);
        // The thumb goes straight to the lower stop, and the step left that follows must not take
        // the count to 1.
        ScrollStep(hPage, IDC_PT_SCROLL, SB_THUMBPOSITION, 2);
        ScrollStep(hPage, IDC_PT_SCROLL, SB_LINELEFT);
        shownAtBottom = ControlText(hPage, IDC_PT_COUNT);
    });
    EXPECT_EQ(nMin, 2);
    EXPECT_EQ(nMax, 25);
    EXPECT_EQ(shownFirst, "25") << "all points show as the maximum";
    EXPECT_FALSE(bListEnabled) << "sequential points";
    EXPECT_EQ(shownAfterStep, "25");
    EXPECT_EQ(shownAtBottom, "2");
    EXPECT_EQ(g.m_nUserPointsToView, 2);
    // The user's count also becomes the active one once the sheet has closed with OK.
    EXPECT_EQ(g.m_nActivePointsToView, 2);
}

TEST_F(SubsetsPoints, AllPointsToViewIsStoredAsZero)
{
    BaseGrph& g = NewLabelledGraph(6);
    // Starting from 3 makes the move to 6 a real change. Six of six points means all of them,
    // which is stored as 0 and not as 6.
    g.m_nActivePointsToView = 3;
    OnPage(g, "Points", [&](HWND hPage) { ScrollStep(hPage, IDC_PT_SCROLL, SB_THUMBTRACK, 6); });
    EXPECT_EQ(g.m_nUserPointsToView, 0);
}

TEST_F(SubsetsPoints, SelectedPointsAndTheLabelOrientationReachTheImage)
{
    BaseGrph& g = NewLabelledGraph(4);
    g.m_aRandomSubsetsToGraph.Add(2);
    std::vector<int> selectedFirst;
    OnPage(g, "Points", [&](HWND hPage) {
        // Read before any click, so it shows the initial state: no point list was seeded, and
        // nothing may be selected.
        selectedFirst = SelectedEntries(hPage, IDC_PT_LIST);
        // The button for selected points is clicked first, because the list is disabled while the
        // points are sequential.
        SendMessageA(GetDlgItem(hPage, IDC_PT_SELECTED), BM_CLICK, 0, 0);
        SelectEntries(hPage, IDC_PT_LIST, {0, 2});
        SendMessageA(GetDlgItem(hPage, IDC_PT_LABELVERTICAL), BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(selectedFirst.empty());
    EXPECT_EQ(g.m_bUserRandomPoints, 1);
    EXPECT_EQ(g.m_bActiveRandomPoints, 1);
    ASSERT_EQ(g.m_aUserRandomPointsToGraph.GetSize(), 2);
    EXPECT_EQ(g.m_aUserRandomPointsToGraph.GetAt(0), 0u);
    EXPECT_EQ(g.m_aUserRandomPointsToGraph.GetAt(1), 2u);
    ASSERT_EQ(g.m_aUserRandomSubsetsToGraph.GetSize(), 1) << "the host's subset list is taken over";
    EXPECT_EQ(g.m_nUserPointLabelOrientation, 1);
    const std::vector<std::string> image = ImageTexts(m_h);
    // Entries 0 and 2 carry the labels P1 and P3, since the labels count from one and the list
    // from zero.
    EXPECT_TRUE(HasText(image, "P1"));
    EXPECT_TRUE(HasText(image, "P3"));
    EXPECT_FALSE(HasText(image, "P2"));
    EXPECT_FALSE(HasText(image, "P4"));
}

TEST_F(SubsetsPoints, OneSelectedPointKeepsThePointsPage)
{
    BaseGrph& g = NewLabelledGraph(4);
    int nActiveAfter = -1;
    // The driver for the error box must be waiting before the sheet starts, because the box
    // appears while the sheet's own step is still clicking the tab.
    DialogDriver box("Error");
    box.ReadAllTexts().Press(IDOK);
    DialogDriver drive(kCaption);
    drive.Do([&] {
             HWND hPage = ShowTab(drive.Dialog(), "Points");
             SendMessageA(GetDlgItem(hPage, IDC_PT_SELECTED), BM_CLICK, 0, 0);
             SelectEntries(hPage, IDC_PT_LIST, {1});
             ClickTab(drive.Dialog(), TabOf(drive.Dialog(), "Font"));
             // ClickTab sends its messages and does not post them, so the attempt to leave the
             // page is over when the active index is read.
             nActiveAfter = SheetOf(drive.Dialog())->GetActiveIndex();
         })
        .Press(IDCANCEL);
    EXPECT_EQ(g.LaunchCustomize(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(box.Ok()) << box.Report();
    EXPECT_TRUE(HasText(box.Texts(), "At least two points must be selected. "));
    EXPECT_EQ(nActiveAfter, 3) << "still the Points page";
    EXPECT_EQ(g.m_bUserRandomPoints, 0) << "nothing stored";
    EXPECT_FALSE(g.m_bUseUserSettings);
}

TEST_F(SubsetsPoints, LimitedPointListsShowFifteenLabelsAndKeepTheUserList)
{
    BaseGrph& g = NewLabelledGraph(20);
    g.m_bLimitPointLists = TRUE;
    g.m_aUserRandomPointsToGraph.Add(7);
    // Set together with the user's list. In the tests that leave this flag unset, the host's lists
    // are taken over instead.
    g.m_bUseUserSettings = TRUE;
    size_t nEntries = 0;
    BOOL bList = TRUE, bSequential = TRUE, bSelected = TRUE;
    OnPage(g, "Points", [&](HWND hPage) {
        nEntries = ListTexts(hPage, IDC_PT_LIST).size();
        bList = IsWindowEnabled(GetDlgItem(hPage, IDC_PT_LIST));
        bSequential = IsWindowEnabled(GetDlgItem(hPage, IDC_PT_SEQUENTIAL));
        bSelected = IsWindowEnabled(GetDlgItem(hPage, IDC_PT_SELECTED));
        // The list and both mode buttons are disabled, so the orientation is what changes on the
        // page. It must be stored without losing the user's point 7.
        SendMessageA(GetDlgItem(hPage, IDC_PT_LABELHORIZONTAL), BM_CLICK, 0, 0);
    });
    // Twenty points exist, but the limited list is cut to fifteen entries.
    EXPECT_EQ(nEntries, 15u);
    EXPECT_FALSE(bList);
    EXPECT_FALSE(bSequential);
    EXPECT_FALSE(bSelected);
    EXPECT_EQ(g.m_nUserPointLabelOrientation, 2);
    ASSERT_EQ(g.m_aUserRandomPointsToGraph.GetSize(), 1);
    EXPECT_EQ(g.m_aUserRandomPointsToGraph.GetAt(0), 7u);
}

} // namespace

// The help contexts the Subsets, Points, Font and pie pages give their
// windows and controls.
#include "sheetfixture.h"
#include "pagehelpers.h"
#include "framework/helpmap.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"

namespace {

using namespace sheettest;

using PageHelp = SheetTest;

// Opens a new chart and sheet for each row and looks up the context by window handle. The same tab
// can differ by kind: "Font" gives OVHELP_FONT on a graph but OVHELP_PIEFONT on a pie.
TEST_F(PageHelp, EachPageRegistersItsContexts)
{
    struct Case {
        DWORD nKind;
        const char* pszTab;
        int nID;   // 0: the page window
        WORD wContext;
    };
    const Case kCases[] = {
        {OVOT_GRAPH, "Subsets", 0, OVHELP_SHEET},          {OVOT_GRAPH, "Subsets", IDC_SP_SCROLL, OVHELP_SUBSETS},
        {OVOT_GRAPH, "Points", IDC_PT_LIST, OVHELP_POINTS}, {OVOT_GRAPH, "Points", IDC_PT_LABELHORIZONTAL, OVHELP_POINTS},
        {OVOT_GRAPH, "Font", 0, OVHELP_FONT},              {OVOT_GRAPH, "Font", IDC_FP_TABLEFACE, OVHELP_FONT},
        {OVOT_SGRAPH, "Font", IDC_FP_SUBITALIC, OVHELP_SGRAPHFONT},
        {OVOT_PIECHART, "Font", IDC_FP_MAINFACE, OVHELP_PIEFONT},
        {OVOT_PIECHART, "General", 0, OVHELP_PIECHART},    {OVOT_PIECHART, "General", 1566, OVHELP_PIEGROUPING},
        {OVOT_PIECHART, "General", IDC_PG_PRECISION0, OVHELP_PIELABELS},
        {OVOT_PIECHART, "General", IDC_PG_SHADOWS, OVHELP_PIESHADOW},
        {OVOT_PIECHART, "General", IDC_PG_SUBTITLE, OVHELP_PIETITLES},
        {OVOT_PIECHART, "Slices", 0, OVHELP_PIECHART},     {OVOT_PIECHART, "Slices", IDC_SL_LIST, OVHELP_SLICES},
    };
    for (const Case& c : kCases) {
        RBaseEnt& chart = NewChart(c.nKind);
        // Reset for each row, so a result from the row before cannot pass for this one.
        WORD wContext = 0;
        BOOL bFound = FALSE;
        DialogDriver drive(kCaption);
        drive.Do([&] {
            HWND hPage = ShowTab(drive.Dialog(), c.pszTab);
            // A failed ASSERT leaves only the lambda, not the test; bFound then stays FALSE and
            // the checks below name the row.
            ASSERT_NE(hPage, (HWND)NULL);
            // Looked up while the sheet is open, as the handles are valid only until it closes.
            bFound = g_pHelpContextMap->Lookup(c.nID ? GetDlgItem(hPage, c.nID) : hPage, wContext);
        }).Press(IDCANCEL);
        EXPECT_EQ(chart.LaunchCustomize(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_TRUE(bFound) << c.pszTab << " " << c.nID;
        EXPECT_EQ(wContext, c.wContext) << c.pszTab << " " << c.nID;
        // Removes this row's chart before the next one is made.
        TearDown();
    }
}

} // namespace

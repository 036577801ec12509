// The print options dialog at the host's door: the printers it lists, what it
// shows of the default one, and what its choices do to the print run.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "printchart.h"
#include "support/dialogdriver.h"
#include "support/pdfprinter.h"
#include "support/winhelpcatcher.h"

using printtest::PrintChart;

namespace {

const int kPrinterList = 1067;
const int kOrientation = 1079;
const int kPaperSize = 1080;
const int kPrintCurrent = 1531;
const int kRevolveCount = 1533;

struct ListedPrinters {
    std::vector<std::string> items;
    std::string selected;
};

// Copies the combo box's entries in order, so that the index of the selection can be used directly
// on the copied vector.
ListedPrinters ReadPrinterList(HWND hDlg)
{
    ListedPrinters listed;
    HWND hList = GetDlgItem(hDlg, kPrinterList);
    const int n = (int)SendMessageA(hList, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n && i < 100; ++i) {
        char sz[256] = "";
        // A text of 256 characters or more would overrun the buffer, so it isn't fetched. Its
        // empty string is still added below, which keeps later entries at their own index.
        if (SendMessageA(hList, CB_GETLBTEXTLEN, i, 0) < (LRESULT)sizeof sz)
            SendMessageA(hList, CB_GETLBTEXT, i, (LPARAM)sz);
        listed.items.push_back(sz);
    }
    const int nSel = (int)SendMessageA(hList, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when nothing is chosen; selected then stays empty, which the test
    // without a default printer relies on.
    if (nSel >= 0 && nSel < (int)listed.items.size())
        listed.selected = listed.items[nSel];
    return listed;
}

} // namespace

// The dialog's steps are set up before the launch call, because that call returns only once the
// dialog has closed; Cancel makes it return 0. The expected count of 2 comes from the chart's
// defaults: 6 subsets at 2 to a page make 3 pages, less the one on view.
TEST(PrintOptions, ListsThePdfPrinterSelectedAndCancelPrintsNothing)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvPrintCancelled";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    ListedPrinters listed;
    DialogDriver drive(std::string("Printing ") + kTitle);
    // The list is read while the dialog is open, since its controls can't be queried after Cancel;
    // the lambda fills the local by reference for the checks below.
    drive.Do([&] { listed = ReadPrinterList(drive.Dialog()); })
        .ReadText(kOrientation)
        .ReadText(kPaperSize)
        .ReadText(kRevolveCount)
        .Press(IDCANCEL);
    SIZE size = {0, 0};
    EXPECT_EQ(OVlaunchprintdialog(chart, TRUE, &size), 0);
    EXPECT_TRUE(drive.Ok()) << drive.Report();

    EXPECT_NE(std::find(listed.items.begin(), listed.items.end(), "PDF on CUPS:PDF"), listed.items.end());
    EXPECT_EQ(listed.selected, "PDF on CUPS:PDF");
    // The chart's orientation setting (landscape by default) is applied to the settings.
    EXPECT_EQ(drive.Text(kOrientation), "Landscape");
    EXPECT_NE(drive.Text(kPaperSize), "Unknown");
    EXPECT_NE(drive.Text(kPaperSize), "size label");
    // Two further pages of subsets, offered in full.
    EXPECT_EQ(drive.Text(kRevolveCount), "2");
    EXPECT_FALSE(pdfprinter::JobAppears(kTitle, 2000));
    // The chart must accept input again once the dialog has gone.
    EXPECT_TRUE(IsWindowEnabled(chart));
}

// Follows two choices through to the finished PDF: the orientation set on the chart beforehand,
// and the current-graph button pressed in the dialog. OK makes the launch return 1, where Cancel
// gives 0.
TEST(PrintOptions, PortraitAndTheCurrentGraphReachThePrintRun)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvPrintPortraitCurrent";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    // Set without OVreinitialize; the dialog is still expected to show the new value when it
    // opens.
    OVnset(chart, OVP_nPRINTORIENTATION, OVPRINT_PORTRAIT);
    DialogDriver drive(std::string("Printing ") + kTitle);
    drive.ReadText(kOrientation).Press(kPrintCurrent).Press(IDOK);
    SIZE size = {0, 0};
    EXPECT_EQ(OVlaunchprintdialog(chart, TRUE, &size), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(drive.Text(kOrientation), "Portrait");

    const std::string pdf = pdfprinter::WaitForJob(kTitle);
    ASSERT_FALSE(pdf.empty()) << "no PDF of the job";
    // The full run of this chart would take three pages, so a single page shows that the
    // current-graph choice was obeyed.
    EXPECT_EQ(pdfprinter::PageCount(pdf), 1);
    double dWidth = 0, dHeight = 0;
    ASSERT_TRUE(pdfprinter::PageSize(pdf, &dWidth, &dHeight));
    // Portrait means narrower than high; comparing the two sides avoids depending on a particular
    // paper size.
    EXPECT_LT(dWidth, dHeight);
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

TEST(PrintOptions, WithoutADefaultNothingIsChosenUntilThePrinterIsPicked)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvPrintNoDefault";
    PrintChart chart(kTitle);
    // Must exist before the dialog opens. Its destructor puts the saved entry back at the end of
    // the test, even when an expectation fails.
    printtest::NoDefaultPrinter none;
    ListedPrinters listed;
    // Both flags start at the opposite of what is expected, so a step that never ran fails the
    // test instead of passing unnoticed.
    bool bOkBefore = true, bOkAfter = false;
    DialogDriver drive(std::string("Printing ") + kTitle);
    drive.Do([&] {
             listed = ReadPrinterList(drive.Dialog());
             bOkBefore = IsWindowEnabled(GetDlgItem(drive.Dialog(), IDOK)) != FALSE;
         })
        .ReadText(kOrientation)
        .SelectCombo(kPrinterList, "PDF on CUPS:PDF")
        .Do([&] { bOkAfter = IsWindowEnabled(GetDlgItem(drive.Dialog(), IDOK)) != FALSE; })
        .Press(IDCANCEL);
    SIZE size = {0, 0};
    EXPECT_EQ(OVlaunchprintdialog(chart, TRUE, &size), 0);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_NE(std::find(listed.items.begin(), listed.items.end(), "PDF on CUPS:PDF"), listed.items.end());
    EXPECT_EQ(listed.selected, "");
    EXPECT_EQ(drive.Text(kOrientation), "Unknown");
    EXPECT_FALSE(bOkBefore);
    EXPECT_TRUE(bOkAfter);
}

// Sends the key twice, with exporting allowed and then switched off. The inner scope ends the
// driver before the second key press, leaving the guard alone to deal with a dialog.
TEST(PrintOptions, ThePKeyOpensTheDialogWhilePrintingIsAllowed)
{
    const char kTitle[] = "OvPrintKey";
    PrintChart chart(kTitle);
    {
        DialogDriver drive(std::string("Printing ") + kTitle);
        drive.Press(IDCANCEL);
        SendMessageA(chart, WM_KEYDOWN, 'P', 0);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
    OVnset(chart, OVP_nALLOWEXPORTING, 0);
    // Should a dialog open after all, the guard cancels it and counts it, so the test fails rather
    // than waiting for a user.
    printtest::DialogGuard guard;
    SendMessageA(chart, WM_KEYDOWN, 'P', 0);
    EXPECT_EQ(guard.m_nEnded, 0);
}

TEST(PrintOptions, CarriesItsHelpContextAndItsHelpButtonAsksForIt)
{
    const char kTitle[] = "OvPrintHelp";
    const DWORD kPrintHelp = 340;
    PrintChart chart(kTitle);
    WinHelpCatcher catcher;
    DWORD dwDialog = 0, dwList = 0, dwSetup = 0;
    // Kept beyond the dialog's life so that the same handle can be asked again after closing, when
    // its context must be 0.
    HWND hDialog = NULL;
    DialogDriver drive(std::string("Printing ") + kTitle);
    // The contexts of the dialog, the printer list and one more control are read while the windows
    // exist; all three must give the same number.
    drive.Do([&] {
             hDialog = drive.Dialog();
             dwDialog = OVgethelpcontext(hDialog);
             dwList = OVgethelpcontext(GetDlgItem(hDialog, kPrinterList));
             dwSetup = OVgethelpcontext(GetDlgItem(hDialog, 1071));
         })
        .Press(3)
        .Press(IDCANCEL);
    SIZE size = {0, 0};
    EXPECT_EQ(OVlaunchprintdialog(chart, TRUE, &size), 0);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(dwDialog, kPrintHelp);
    EXPECT_EQ(dwList, kPrintHelp);
    EXPECT_EQ(dwSetup, kPrintHelp);
    EXPECT_EQ(OVgethelpcontext(hDialog), 0u) << "the entries go with the dialog";
    // An ASSERT, because the lines below index the first request and must not run on an empty
    // list.
    ASSERT_EQ(catcher.Requests().size(), 1u);
    EXPECT_EQ(catcher.Requests()[0].uCommand, (UINT)HELP_CONTEXT);
    EXPECT_EQ(catcher.Requests()[0].dwData, kPrintHelp);
    // Searches for the name within the string, so a leading path doesn't matter.
    EXPECT_NE(catcher.Requests()[0].file.find("ovgraphs.hlp"), std::string::npos);
}

// Page-by-page printing at the host's door: a revolve run through the subset
// pages on the PDF printer, the progress dialog, Cancel Printing, the screen
// image and windows afterwards, and what the print dialog refuses.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include "printchart.h"
#include "support/dialogdriver.h"
#include "support/hostchart.h"
#include "support/pdfprinter.h"

using printtest::PrintChart;
using printtest::ProgressWatch;

namespace {

// Drives OVlaunchprintdialog with a DialogDriver that presses the dialog's buttons, while a
// ProgressWatch records the progress window: its title, the page numbers it shows and the scroll
// position at each. Both must exist before the launch, since the call returns only when printing
// is over; the tests read the watch and the PDF after it. The printing tests then compare pages,
// chart state and diagnostics, and the last test checks that refused calls open no dialog.
const int kRasterDpi = 40;
const int kDestroyWhilePrinting = 50031;

const int kPrintRevolve = 1532;

// Revolve and OK in the options dialog: the revolve count stands at its maximum.
int PrintThroughOptions(HWND hChart, const std::string& title, BOOL bWholePage, SIZE size)
{
    DialogDriver drive("Printing " + title);
    drive.Press(kPrintRevolve).Press(IDOK);
    // A result of 1 means that the dialog was carried through, not that every page came out: a run
    // cancelled during its first page also returns 1.
    const int nResult = OVlaunchprintdialog(hChart, bWholePage, &size);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    return nResult;
}

// The image lies inside the 2 per cent margins of the page: nothing of the
// desk in the outer 1 per cent, the desk just inside the margin.
void ExpectInsideMargins(const pdfprinter::Raster& page)
{
    const int w = page.nWidth, h = page.nHeight;
    // An A4 landscape page at this resolution is about 468 by 331 pixels, which gives strips of 4
    // columns and 3 rows against a margin of about 9 and 6.
    const int bx = w / 100, by = h / 100;
    EXPECT_EQ(page.Count(printtest::kDeskBack, 0, 0, w, by, 40), 0) << "top edge";
    EXPECT_EQ(page.Count(printtest::kDeskBack, 0, h - by, w, h, 40), 0) << "bottom edge";
    EXPECT_EQ(page.Count(printtest::kDeskBack, 0, 0, bx, h, 40), 0) << "left edge";
    EXPECT_EQ(page.Count(printtest::kDeskBack, w - bx, 0, w, h, 40), 0) << "right edge";
    const int ix = w * 3 / 100, iy = h * 3 / 100;
    EXPECT_TRUE(page.Near(ix, iy, printtest::kDeskBack, 40)) << "desk inside the top-left margin";
    EXPECT_TRUE(page.Near(w - ix, h - iy, printtest::kDeskBack, 40)) << "desk inside the bottom-right margin";
    // More than a tenth of the page must show the graph's own background, about 15490 of 154908
    // pixels, so a page with only the desk on it fails.
    EXPECT_GT(page.Count(printtest::kGraphBack, 0, 0, w, h, 40), w * h / 10) << "the graph area";
}

} // namespace

TEST(PrintPages, RevolveRunPrintsEverySubsetPageInsideTheMarginsAndRestoresTheChart)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvPrintRevolve";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    const std::string before = printtest::ScreenImage(chart);
    ASSERT_FALSE(before.empty());
    ProgressWatch watch(chart);
    EXPECT_EQ(PrintThroughOptions(chart, kTitle, TRUE, SIZE{0, 0}), 1);

    EXPECT_EQ(watch.m_title, kTitle);
    EXPECT_GT(watch.m_pagesSeen.count("1"), 0u);
    EXPECT_GT(watch.m_pagesSeen.count("2"), 0u);
    EXPECT_GT(watch.m_pagesSeen.count("3"), 0u);
    // A fourth page must not appear: without this line the run could go on past the last group and
    // still pass the three counts above.
    EXPECT_EQ(watch.m_pagesSeen.count("4"), 0u);
    EXPECT_TRUE(watch.m_bChartDisabled);

    const std::string pdf = pdfprinter::WaitForJob(kTitle);
    ASSERT_FALSE(pdf.empty()) << "no PDF of the job";
    ASSERT_EQ(pdfprinter::PageCount(pdf), 3);
    double dWidth = 0, dHeight = 0;
    ASSERT_TRUE(pdfprinter::PageSize(pdf, &dWidth, &dHeight));
    EXPECT_GT(dWidth, dHeight) << "landscape, the chart's default orientation";
    pdfprinter::Raster pages[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pdfprinter::RenderPage(pdf, i + 1, kRasterDpi, &pages[i]));
        SCOPED_TRACE("page " + std::to_string(i + 1));
        ExpectInsideMargins(pages[i]);
    }
    // Each page shows its own group of subsets.
    EXPECT_NE(pages[0].rgb, pages[1].rgb);
    EXPECT_NE(pages[1].rgb, pages[2].rgb);

    // Afterwards: the first page again, the screen image as it was, the windows usable.
    EXPECT_EQ(OVnget(chart, OVP_nSUBSETSCROLLPOS), 1);
    // The scroll bar is checked apart from the property, since the two could disagree after the
    // run.
    EXPECT_EQ(GetScrollPos(chart, SB_VERT), 1);
    EXPECT_EQ(printtest::ScreenImage(chart), before);
    EXPECT_TRUE(IsWindowEnabled(chart));
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

TEST(PrintPages, ShortLastStepStartsTheLastPageAtTheLastPosition)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvPrintNineSubsets";
    pdfprinter::RemoveJobs(kTitle);
    // With two subsets to a page the last valid position is 9 - 2 + 1 = 8. The step from 7 would
    // give 9 and is held at 8, so subset 8 is printed on both the fourth and the fifth page.
    PrintChart chart(kTitle, 9);
    ProgressWatch watch(chart);
    EXPECT_EQ(PrintThroughOptions(chart, kTitle, TRUE, SIZE{0, 0}), 1);
    // Nine subsets two to a page: the pages start at 1, 3, 5, 7 and 8.
    const std::map<std::string, int> kExpected = {{"1", 1}, {"2", 3}, {"3", 5}, {"4", 7}, {"5", 8}};
    EXPECT_EQ(watch.m_scrollPos, kExpected);
    const std::string pdf = pdfprinter::WaitForJob(kTitle);
    ASSERT_FALSE(pdf.empty()) << "no PDF of the job";
    EXPECT_EQ(pdfprinter::PageCount(pdf), 5);
    EXPECT_EQ(GetScrollPos(chart, SB_VERT), 1);
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

TEST(PrintPages, CancelPrintingStopsAfterThePageInProgress)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvPrintCancelRun";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    ProgressWatch watch(chart);
    // The press comes while page 1 is in progress; that page is still finished, so the PDF holds
    // one page and page 2 is not shown.
    watch.OnPage("1", printtest::PressCancelPrinting);
    EXPECT_EQ(PrintThroughOptions(chart, kTitle, TRUE, SIZE{0, 0}), 1);
    EXPECT_TRUE(watch.m_bActed);
    EXPECT_EQ(watch.m_pagesSeen.count("2"), 0u);

    const std::string pdf = pdfprinter::WaitForJob(kTitle);
    ASSERT_FALSE(pdf.empty()) << "no PDF of the job";
    EXPECT_EQ(pdfprinter::PageCount(pdf), 1);
    EXPECT_EQ(OVnget(chart, OVP_nSUBSETSCROLLPOS), 1);
    EXPECT_TRUE(IsWindowEnabled(chart));
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

TEST(PrintPages, DestroyingTheChartWhilePrintingIsRefusedAndThePrintCompletes)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvPrintDestroy";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    hostchart::TakeDiagnostics();
    // Starts as TRUE so that the later check passes only if OVdestroy really ran and returned
    // FALSE. It is declared before the watch, whose callback writes to it by reference.
    BOOL bDestroyed = TRUE;
    ProgressWatch watch(chart);
    watch.OnPage("1", [&](HWND) { bDestroyed = OVdestroy(chart); });
    EXPECT_EQ(PrintThroughOptions(chart, kTitle, TRUE, SIZE{0, 0}), 1);
    ASSERT_TRUE(watch.m_bActed);
    EXPECT_FALSE(bDestroyed);
    // Searches for the text instead of comparing the whole, so other diagnostics of the run do not
    // matter.
    EXPECT_NE(hostchart::TakeDiagnostics().find(hostchart::DiagnosticText(kDestroyWhilePrinting)),
              std::string::npos);

    const std::string pdf = pdfprinter::WaitForJob(kTitle);
    ASSERT_FALSE(pdf.empty()) << "no PDF of the job";
    EXPECT_EQ(pdfprinter::PageCount(pdf), 3);
    EXPECT_NE(OVgetmeta(chart), (HMETAFILE)NULL);
    // The refusal holds only during the run: the same chart can be destroyed once it is over.
    EXPECT_TRUE(chart.Destroy());
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

TEST(PrintPages, RefusalsOpenNoDialog)
{
    const char kTitle[] = "OvPrintRefused";
    PrintChart chart(kTitle);
    struct Case {
        const char* pszWhat;
        BOOL bAllow;
        BOOL bWholePage;
        SIZE size;
        UINT nDiagnostic;   // 0: none
    };
    // The second row has a size that is refused with 50005 when printing is allowed; here it
    // yields no diagnostic, which shows that the permission is tested first.
    const Case kCases[] = {
        {"printing withheld", FALSE, TRUE, {0, 0}, 0},
        {"printing withheld, size unchecked", FALSE, FALSE, {0, 100}, 0},
        {"zero width", TRUE, FALSE, {0, 100}, 50005},
        {"zero height", TRUE, FALSE, {100, 0}, 50005},
        {"too narrow", TRUE, FALSE, {100, 1000}, 50006},
        {"too wide", TRUE, FALSE, {10001, 1000}, 50006},
    };
    printtest::DialogGuard guard;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        OVnset(chart, OVP_nALLOWEXPORTING, c.bAllow);
        hostchart::TakeDiagnostics();
        SIZE size = c.size;
        EXPECT_EQ(OVlaunchprintdialog(chart, c.bWholePage, &size), 0);
        EXPECT_TRUE(hostchart::OnlyDiagnostic(c.nDiagnostic));
    }
    hostchart::TakeDiagnostics();
    SIZE size = {0, 0};
    EXPECT_EQ(OVlaunchprintdialog((HWND)(UINT_PTR)31999, TRUE, &size), 0);
    EXPECT_TRUE(hostchart::OnlyDiagnostic(50009));
    EXPECT_EQ(guard.m_nEnded, 0);
}

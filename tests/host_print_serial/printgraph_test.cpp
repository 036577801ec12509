// Host-driven printing (OVprintgraph) at the host's door: on the default
// printer, on a printer context of the host's, on a memory context, and the
// refusals.
#include <gtest/gtest.h>
#include <string>
#include "printchart.h"
#include "support/hostchart.h"
#include "support/pdfprinter.h"

using printtest::PrintChart;

namespace {

// Prints charts through OVprintgraph under a job title that is also the chart's title, then finds
// the resulting PDF by that title and judges it by page size and by pixels of the desk colour.
// Tests that expect a page clear old jobs first, print, and read the result through ReadJob; full
// pages then go to ExpectWholePage. Tests that expect no page check the return value and that the
// image, the diagnostics or the job list shows no trace. At this resolution an A4 landscape page
// is about 468 by 331 pixels.
const int kRasterDpi = 40;

// The whole-page image fills the page inside 2 per cent margins.
void ExpectWholePage(const pdfprinter::Raster& page)
{
    const int w = page.nWidth, h = page.nHeight;
    // The rectangle is given by its edges: left, top, right, bottom. At 468 by 331 pixels the
    // strips are 3 rows and 4 columns deep, while a 2 per cent margin is about 9 by 6 pixels, so
    // rounding cannot bring the image into them.
    EXPECT_EQ(page.Count(printtest::kDeskBack, 0, 0, w, h / 100, 40), 0) << "top edge";
    EXPECT_EQ(page.Count(printtest::kDeskBack, 0, 0, w / 100, h, 40), 0) << "left edge";
    // Three per cent in from two opposite corners, pixels (14, 9) and (454, 322), lies just past
    // the margin, so an image that is too small misses the desk colour there.
    EXPECT_TRUE(page.Near(w * 3 / 100, h * 3 / 100, printtest::kDeskBack, 40));
    EXPECT_TRUE(page.Near(w - w * 3 / 100, h - h * 3 / 100, printtest::kDeskBack, 40));
}

struct PrintedPage {
    std::string pdf;
    double dWidth = 0, dHeight = 0;
    pdfprinter::Raster raster;
};

// The one page the job left, with its size and pixels.
bool ReadJob(const char* pszTitle, PrintedPage* pPage)
{
    pPage->pdf = pdfprinter::WaitForJob(pszTitle);
    if (pPage->pdf.empty())
        return false;
    // A wrong page count marks the test as failed but still lets page 1 be read. The helper
    // returns bool because an ASSERT macro can only leave a void function, so the caller does the
    // asserting.
    EXPECT_EQ(pdfprinter::PageCount(pPage->pdf), 1);
    return pdfprinter::PageSize(pPage->pdf, &pPage->dWidth, &pPage->dHeight) &&
           pdfprinter::RenderPage(pPage->pdf, 1, kRasterDpi, &pPage->raster);
}

} // namespace

TEST(PrintGraph, WholePageOnTheDefaultPrinterInItsOrientation)
{
    OV_REQUIRE_PDF_PRINTER();
    struct Case {
        const char* pszTitle;
        int nOrientation;
        bool bLandscape;
    };
    const Case kCases[] = {
        {"OvHostLandscape", OVPRINT_LANDSCAPE, true},
        {"OvHostPortrait", OVPRINT_PORTRAIT, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszTitle);
        // The PDF is looked up by title, so one left from an earlier run could be taken for the
        // new one.
        pdfprinter::RemoveJobs(c.pszTitle);
        PrintChart chart(c.pszTitle);
        // Zero for both sizes asks for the whole page; a single zero is refused, as the table in
        // the last test shows.
        EXPECT_EQ(OVprintgraph(chart, NULL, 0, 0, c.nOrientation), 1);
        PrintedPage page;
        ASSERT_TRUE(ReadJob(c.pszTitle, &page)) << "no PDF of the job";
        EXPECT_EQ(page.dWidth > page.dHeight, c.bLandscape);
        ExpectWholePage(page.raster);
        // The screen image stays, rebuilt at the page's image size.
        EXPECT_NE(OVgetmeta(chart), (HMETAFILE)NULL);
        pdfprinter::RemoveJobsIfPassed(c.pszTitle);
    }
}

TEST(PrintGraph, SizedImageIsCentredOnThePage)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvHostSized";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    // 10 x 5 centimetres on an A4 page in landscape (29.7 x 21 cm).
    EXPECT_EQ(OVprintgraph(chart, NULL, 10000, 5000, OVPRINT_LANDSCAPE), 1);
    PrintedPage page;
    ASSERT_TRUE(ReadJob(kTitle, &page)) << "no PDF of the job";
    // The image spans 33.2 .. 66.8 per cent of the width and 38.1 .. 61.9 per
    // cent of the height: nothing of it outside 30 .. 70 and 35 .. 65.
    const pdfprinter::Raster& r = page.raster;
    const int w = r.nWidth, h = r.nHeight;
    const COLORREF kDesk = printtest::kDeskBack;
    // The bounds leave slack for rounding: at 468 pixels wide the left band ends at column 140 and
    // the image starts near 155.
    EXPECT_EQ(r.Count(kDesk, 0, 0, w * 30 / 100, h, 40), 0);
    EXPECT_EQ(r.Count(kDesk, w * 70 / 100, 0, w, h, 40), 0);
    EXPECT_EQ(r.Count(kDesk, 0, 0, w, h * 35 / 100, 40), 0);
    EXPECT_EQ(r.Count(kDesk, 0, h * 65 / 100, w, h, 40), 0);
    EXPECT_TRUE(r.Near(w * 345 / 1000, h * 395 / 1000, kDesk, 40)) << "desk inside the image's corner";
    EXPECT_TRUE(r.Near(w * 655 / 1000, h * 605 / 1000, kDesk, 40)) << "desk inside the opposite corner";
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

TEST(PrintGraph, HostPrinterContextIsUsedAndLeftOpen)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvHostContext";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    HDC hDC = CreateDCA("wineps.drv", pdfprinter::kPrinterName, NULL, NULL);
    ASSERT_NE(hDC, (HDC)NULL);
    const bool bPortrait = GetDeviceCaps(hDC, HORZRES) < GetDeviceCaps(hDC, VERTRES);
    // The orientation argument is for the default printer only.
    EXPECT_EQ(OVprintgraph(chart, hDC, 0, 0, bPortrait ? OVPRINT_LANDSCAPE : OVPRINT_PORTRAIT), 1);
    // A deleted handle would give 0 here, so this shows that the call left the context to its
    // owner, which deletes it at the end.
    EXPECT_EQ(GetObjectType(hDC), (DWORD)OBJ_DC);
    EXPECT_GT(GetDeviceCaps(hDC, HORZRES), 0);
    PrintedPage page;
    ASSERT_TRUE(ReadJob(kTitle, &page)) << "no PDF of the job";
    EXPECT_EQ(page.dWidth < page.dHeight, bPortrait);
    ExpectWholePage(page.raster);
    DeleteDC(hDC);
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

TEST(PrintGraph, MemoryContextStartsNoDocument)
{
    const char kTitle[] = "OvHostMemory";
    PrintChart chart(kTitle);
    const std::string before = printtest::ScreenImage(chart);
    HDC hScreen = GetDC(NULL);
    HDC hDC = CreateCompatibleDC(hScreen);
    ReleaseDC(NULL, hScreen);
    EXPECT_EQ(OVprintgraph(chart, hDC, 0, 0, OVPRINT_DEFAULT), 0);
    EXPECT_EQ(GetObjectType(hDC), (DWORD)OBJ_MEMDC);
    EXPECT_EQ(printtest::ScreenImage(chart), before);
    DeleteDC(hDC);
}

TEST(PrintGraph, RefusalsTouchNoPrinter)
{
    const char kTitle[] = "OvHostRefused";
    pdfprinter::RemoveJobs(kTitle);
    PrintChart chart(kTitle);
    struct Case {
        const char* pszWhat;
        HWND hObject;
        int nWidth, nHeight;
        UINT nDiagnostic;
    };
    // Sizes are in thousandths of a centimetre: the width 10001 is one more than the 10000 that
    // the sized image prints with.
    const Case kCases[] = {
        {"unregistered handle", (HWND)(UINT_PTR)31999, 0, 0, 50009},
        {"zero width", chart, 0, 100, 50006},
        {"zero height", chart, 100, 0, 50005},
        {"too narrow", chart, 100, 1000, 50006},
        {"too wide", chart, 10001, 1000, 50006},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        hostchart::TakeDiagnostics();
        EXPECT_EQ(OVprintgraph(c.hObject, NULL, c.nWidth, c.nHeight, OVPRINT_DEFAULT), 0);
        EXPECT_TRUE(hostchart::OnlyDiagnostic(c.nDiagnostic));
    }
    if (pdfprinter::Missing().empty()) {
        printtest::NoDefaultPrinter none;
        hostchart::TakeDiagnostics();
        EXPECT_EQ(OVprintgraph(chart, NULL, 0, 0, OVPRINT_DEFAULT), 0) << "without a default printer";
        EXPECT_TRUE(hostchart::OnlyDiagnostic(0));
    }
    // One wait after all the calls covers every refusal made on this chart, as they share its
    // title.
    EXPECT_FALSE(pdfprinter::JobAppears(kTitle, 1500));
}

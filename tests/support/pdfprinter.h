// The PDF printer of the printing tests: whether it is there (a test without
// it skips with the reason), the PDF files its jobs leave in the job user's
// folder, and what pdfinfo and pdftoppm say of them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace pdfprinter {

const char kPrinterName[] = "PDF";

// Empty when the printer is listed, is the default printer and its folder is
// known; else why not.
std::string Missing();

// Skips the running test with the reason when the printer is not there.
#define OV_REQUIRE_PDF_PRINTER()                                               \
    do {                                                                       \
        const std::string why_ = pdfprinter::Missing();                        \
        if (!why_.empty())                                                     \
            GTEST_SKIP() << "no PDF printer: " << why_;                        \
    } while (0)

// The jobs' files are named from the document name; tests use names of
// letters and digits only. Removes every file of that name.
void RemoveJobs(const std::string& docName);
// The same at the end of a test that passed; a failed test leaves its PDFs
// to be looked at.
void RemoveJobsIfPassed(const std::string& docName);
// The Unix path of the finished PDF of the document, waiting up to the
// timeout; empty when none came.
std::string WaitForJob(const std::string& docName, DWORD dwTimeoutMs = 20000);
// Whether a file of the document appears within the time.
bool JobAppears(const std::string& docName, DWORD dwWithinMs);

int PageCount(const std::string& unixPath);
// Page size in points (1/72 inch) of the first page as it is read, turned
// pages turned back; false when unknown.
bool PageSize(const std::string& unixPath, double* pdWidth, double* pdHeight);

// A page rendered at the resolution, as RGB rows top down.
struct Raster {
    int nWidth = 0, nHeight = 0;
    std::vector<unsigned char> rgb;
    COLORREF At(int x, int y) const;
    bool Near(int x, int y, COLORREF cr, int nTolerance) const;
    // Pixels near cr in [left, right) x [top, bottom).
    int Count(COLORREF cr, int left, int top, int right, int bottom, int nTolerance) const;
};
bool RenderPage(const std::string& unixPath, int nPage, int nDpi, Raster* pRaster);

} // namespace pdfprinter

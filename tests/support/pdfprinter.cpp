/*
 * Finds the PDF files that print jobs leave in a folder and reads them back with pdfinfo and
 * pdftoppm, run through a Unix shell. Jobs are told apart by file name prefix alone, so files of
 * an earlier run match too and RemoveJobs has to come before printing. WaitForJob then polls the
 * folder until pdfinfo can count the pages. Paths stay in Unix form for the tools and become Z:
 * paths where this side opens, lists or deletes files. The page queries and RenderPage share
 * RunTool, whose files are named by process id alone, so calls within one process must not
 * overlap.
 */
#include "support/pdfprinter.h"
#include <gtest/gtest.h>
#include <winspool.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace pdfprinter {

namespace {

// Set by scripts/test: Wine does not pass the Unix home folder on.
std::string UnixFolder()
{
    const char* pszDir = std::getenv("OV_PDF_DIR");
    return pszDir ? pszDir : "";
}

// Wine's Z: drive is by default the Unix root, so the path must be absolute: "/tmp/a.txt" becomes
// "Z:\tmp\a.txt".
std::string WindowsPath(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

bool PrinterListed()
{
    DWORD cbNeeded = 0, nReturned = 0;
    // The first call has no buffer and only reports the size needed; a size of 0 means there is
    // nothing to list.
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, NULL, 2, NULL, 0, &cbNeeded, &nReturned);
    if (cbNeeded == 0)
        return false;
    std::vector<BYTE> buffer(cbNeeded);
    if (!EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, NULL, 2, buffer.data(), cbNeeded,
                       &cbNeeded, &nReturned))
        return false;
    // The name pointers in these records point into the same buffer, so it has to outlive the
    // loop.
    const PRINTER_INFO_2A* pInfo = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    for (DWORD i = 0; i < nReturned; ++i)
        if (pInfo[i].pPrinterName && std::strcmp(pInfo[i].pPrinterName, kPrinterName) == 0)
            return true;
    return false;
}

// Matches by prefix: "Doc1" also finds the files of "Doc10", so no document name may begin another
// one.
std::vector<std::string> JobFiles(const std::string& docName)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE hFind = FindFirstFileA((WindowsPath(UnixFolder()) + "\\" + docName + "*.pdf").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(hFind, &found));
    FindClose(hFind);
    return names;
}

// Runs a Unix command line through the shell and waits for it; its output
// (both streams) as text. Wine hands a Unix program neither the standard
// handles nor, reliably, its end: the shell writes the output aside and
// renames it when the command is done. The paths hold no blanks or quotes.
bool RunTool(const std::string& commandLine, std::string* pOutput)
{
    char szBase[64];
    std::snprintf(szBase, sizeof szBase, "/tmp/ovpdftool%lu", GetCurrentProcessId());
    const std::string done = std::string(szBase) + ".txt";
    // A result left under this name would end the wait below at once with old output.
    DeleteFileA(WindowsPath(done).c_str());
    // The mv follows a semicolon, so it runs whatever the command's exit status: a true result
    // means the command ended, not that it succeeded. The rename keeps the wait from opening
    // half-written output.
    std::string line = "/bin/sh -c \"" + commandLine + " >" + szBase + ".part 2>&1; mv " + szBase + ".part " + done + "\"";
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(NULL, buffer.data(), NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return false;
    // The wait is for the renamed file, not for the process, so both handles can go at once.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const DWORD dwStart = GetTickCount();
    FILE* f = nullptr;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (!(f = std::fopen(WindowsPath(done).c_str(), "rb")) && GetTickCount() - dwStart < 30000)
        Sleep(20);
    if (!f)
        return false;
    std::string output;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        output.append(buf, n);
    std::fclose(f);
    DeleteFileA(WindowsPath(done).c_str());
    if (pOutput)
        *pOutput = output;
    return true;
}

// Returns the rest of the line after the first occurrence of the label, leading blanks included;
// callers parse it with atoi or sscanf, which skip them. Empty when the tool gave no output or the
// label is absent.
std::string InfoField(const std::string& unixPath, const char* pszField)
{
    std::string out;
    if (!RunTool("/usr/bin/pdfinfo " + unixPath, &out))
        return std::string();
    const size_t at = out.find(pszField);
    if (at == std::string::npos)
        return std::string();
    const size_t end = out.find('\n', at);
    return out.substr(at + std::strlen(pszField), end == std::string::npos ? std::string::npos : end - at - std::strlen(pszField));
}

} // namespace

std::string Missing()
{
    if (UnixFolder().empty())
        return "OV_PDF_DIR does not name the printer's PDF folder (scripts/test sets it)";
    if (!PrinterListed())
        return "the spooler lists no printer \"PDF\" (is cupsd running with the cups-pdf queue?)";
    char szDevice[200] = "";
    GetProfileStringA("windows", "device", "", szDevice, sizeof szDevice);
    // The entry reads "name,driver,port"; comparing the comma too keeps a printer called "PDF2"
    // from passing.
    if (std::strncmp(szDevice, "PDF,", 4) != 0)
        return std::string("the default printer is \"") + szDevice + "\", not PDF";
    return std::string();
}

void RemoveJobs(const std::string& docName)
{
    for (const std::string& name : JobFiles(docName))
        DeleteFileA((WindowsPath(UnixFolder()) + "\\" + name).c_str());
}

void RemoveJobsIfPassed(const std::string& docName)
{
    if (!::testing::Test::HasFailure())
        RemoveJobs(docName);
}

// A file that exists may still be being written, so it counts as finished only when pdfinfo
// reports at least one page. The folder is looked at once even with a timeout of 0, and a slow
// pdfinfo can stretch the wait past the timeout, as RunTool has its own limit of 30 seconds.
std::string WaitForJob(const std::string& docName, DWORD dwTimeoutMs)
{
    const DWORD dwStart = GetTickCount();
    do {
        const std::vector<std::string> names = JobFiles(docName);
        if (!names.empty()) {
            const std::string path = UnixFolder() + "/" + names.front();
            if (PageCount(path) > 0)
                return path;
        }
        Sleep(100);
    } while (GetTickCount() - dwStart < dwTimeoutMs);
    return std::string();
}

bool JobAppears(const std::string& docName, DWORD dwWithinMs)
{
    const DWORD dwStart = GetTickCount();
    do {
        if (!JobFiles(docName).empty())
            return true;
        Sleep(100);
    } while (GetTickCount() - dwStart < dwWithinMs);
    return false;
}

int PageCount(const std::string& unixPath)
{
    const std::string pages = InfoField(unixPath, "Pages:");
    return pages.empty() ? -1 : std::atoi(pages.c_str());
}

bool PageSize(const std::string& unixPath, double* pdWidth, double* pdHeight)
{
    const std::string size = InfoField(unixPath, "Page size:");
    if (std::sscanf(size.c_str(), " %lf x %lf", pdWidth, pdHeight) != 2)
        return false;
    // A landscape page comes as the paper turned by a quarter.
    const int nRotation = std::atoi(InfoField(unixPath, "Page rot:").c_str());
    // A size of "595 x 842" with a rotation of 90 gives 842 wide and 595 high; 0 and 180 leave the
    // sides as they are.
    if (nRotation == 90 || nRotation == 270)
        std::swap(*pdWidth, *pdHeight);
    return true;
}

COLORREF Raster::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= nWidth || y >= nHeight)
        return CLR_INVALID;
    // Rows are packed without padding: in an image 100 wide, pixel (2, 1) starts at byte (100 + 2)
    // * 3 = 306.
    const unsigned char* p = &rgb[((size_t)y * nWidth + x) * 3];
    return RGB(p[0], p[1], p[2]);
}

bool Raster::Near(int x, int y, COLORREF cr, int nTolerance) const
{
    const COLORREF c = At(x, y);
    // CLR_INVALID must be ruled out first, since its colour bytes are all 255 and would pass for
    // white.
    return c != CLR_INVALID && std::abs((int)GetRValue(c) - (int)GetRValue(cr)) <= nTolerance &&
           std::abs((int)GetGValue(c) - (int)GetGValue(cr)) <= nTolerance &&
           std::abs((int)GetBValue(c) - (int)GetBValue(cr)) <= nTolerance;
}

// The rectangle may reach beyond the page: pixels outside it are never near any colour and add
// nothing.
int Raster::Count(COLORREF cr, int left, int top, int right, int bottom, int nTolerance) const
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += Near(x, y, cr, nTolerance) ? 1 : 0;
    return n;
}

bool RenderPage(const std::string& unixPath, int nPage, int nDpi, Raster* pRaster)
{
    char szBase[64];
    std::snprintf(szBase, sizeof szBase, "/tmp/ovpdfpage%lu", GetCurrentProcessId());
    char szArgs[96];
    std::snprintf(szArgs, sizeof szArgs, " -r %d -f %d -l %d -singlefile ", nDpi, nPage, nPage);
    // With -singlefile the output is the base name plus ".ppm", without a page number. RunTool
    // does not report a failed render, so that shows only when the file is opened or read.
    if (!RunTool("/usr/bin/pdftoppm" + std::string(szArgs) + unixPath + " " + szBase, nullptr))
        return false;
    const std::string ppm = WindowsPath(std::string(szBase) + ".ppm");
    FILE* f = std::fopen(ppm.c_str(), "rb");
    if (!f)
        return false;
    int nMax = 0;
    // Exactly one whitespace byte separates the header from the pixels. It is taken with fgetc,
    // because a blank at the end of the format would also swallow pixel bytes that happen to be
    // whitespace.
    bool bOk = std::fscanf(f, "P6 %d %d %d", &pRaster->nWidth, &pRaster->nHeight, &nMax) == 3 && nMax == 255 &&
               std::fgetc(f) != EOF;
    if (bOk) {
        pRaster->rgb.resize((size_t)pRaster->nWidth * pRaster->nHeight * 3);
        bOk = std::fread(pRaster->rgb.data(), 1, pRaster->rgb.size(), f) == pRaster->rgb.size();
    }
    std::fclose(f);
    DeleteFileA(ppm.c_str());
    return bOk;
}

} // namespace pdfprinter

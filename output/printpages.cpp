// RBaseEnt::LaunchPrintDialog: page-by-page printing on a printer the end
// user chooses. Each page renders the chart once more for export at the
// page's printable size, from the current subset scroll position; a revolve
// run steps that position from page to page. The export dialog's printer
// choice comes here too.
#include <exception>
#include <memory>
#include <cmath>
#include <cstdio>
#include "framework/rbaseent.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"
#include "classlib/gdi.h"
#include "classlib/string.h"
#include "dialogs/printoptionsdlg.h"
#include "dialogs/printingdlg.h"
#include "output/printabort.h"
#include "output/printpage.h"
#include "resources/resource.h"
#include "ovgraphs.h"

namespace {

const int kTitleChars = 30;

// A printer device context, deleted with the object on every path.
class PrinterDC {
public:
    explicit PrinterDC(HDC hDC) : m_hDC(hDC) {}
    ~PrinterDC()
    {
        if (m_hDC)
            ::DeleteDC(m_hDC);
    }
    PrinterDC(const PrinterDC&) = delete;
    PrinterDC& operator=(const PrinterDC&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HDC m_hDC;
};

// The host window (when set) and the chart window disabled while pages print.
class DisabledWindows {
public:
    DisabledWindows(HWND hHost, HWND hChart) : m_hHost(hHost), m_hChart(hChart)
    {
        Enable(FALSE);
    }
    ~DisabledWindows() { Enable(TRUE); }
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;

private:
    void Enable(BOOL bEnable)
    {
        if (m_hHost)
            ::EnableWindow(m_hHost, bEnable);
        if (m_hChart)
            ::EnableWindow(m_hChart, bEnable);
    }
    HWND m_hHost, m_hChart;
};

CString PrintTitle(const RBaseEnt& chart)
{
    const CString& strTitle = chart.m_szMainTitle.IsEmpty() ? chart.m_szSubTitle : chart.m_szMainTitle;
    return strTitle.Left(kTitleChars);
}

// Further pages the subset scrolling allows after the current one.
int RevolveCount(const RBaseEnt& chart)
{
    if (!chart.m_bSubsetScrolling || !chart.m_bRevolvePrinting || chart.m_nActiveScrollingSubsets == 0)
        return 0;
    const double dPages = std::ceil((double)(chart.m_nSubsetScrollMax - chart.m_nSubsetScrollPos) /
                                    (double)chart.m_nActiveScrollingSubsets);
    return OvTruncToInt(dPages);
}

BOOL RevolveOffered(const RBaseEnt& chart, int nRevolveCount)
{
    if (nRevolveCount == 0 || !chart.m_bRevolvePrinting ||
        chart.m_nActiveScrollingSubsets + chart.m_nFixedSubsets == chart.m_nSubsets)
        return FALSE;
    return chart.m_bSubsetScrolling;
}

void ShowPrinterError(const RBaseEnt& chart, UINT nTextId)
{
    CString strText;
    strText.LoadString(nTextId);
    ::MessageBoxA(chart.m_hWnd, strText, "Error", MB_OK | MB_ICONSTOP);
}

int SubsetBar(const RBaseEnt& chart)
{
    return chart.m_bHorzBarLayout ? SB_HORZ : SB_VERT;
}

// The next group of scrolling subsets, never beyond the last position.
void StepToNextPage(RBaseEnt& chart, CPrintingDlg& progress)
{
    chart.m_nSubsetScrollPos += chart.m_nActiveScrollingSubsets;
    if (chart.m_nSubsetScrollPos > chart.m_nSubsetScrollMax)
        chart.m_nSubsetScrollPos = chart.m_nSubsetScrollMax;
    if (chart.m_hWnd)
        chart.SetScrollPos(SubsetBar(chart), chart.m_nSubsetScrollPos, FALSE);
    progress.SendMessage(OVM_NEXTPAGE, 0, 0);
}

// One page: FALSE when the run must end after it.
BOOL PrintOnePage(RBaseEnt& chart, HDC hDC, const COvPageSize& size)
{
    if (::StartPage(hDC) < 0)
        return FALSE;
    // The page's mapping, viewport and clipping go with it: the next page
    // would otherwise be clipped and moved by this one's.
    const int nSaved = ::SaveDC(hDC);
    ::SetMapMode(hDC, MM_ANISOTROPIC);
    CDC* pDC = CDC::FromHandle(hDC);
    chart.GetDeviceMetrics(pDC);
    const RECT rc = OvPageImageRect(size, chart.m_nDeviceWidth, chart.m_nDeviceHeight, chart.m_nDeviceDpiX,
                                    chart.m_nDeviceDpiY);
    ::IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    chart.ResetImage(OVRI_EXPORT, rc.right - rc.left, rc.bottom - rc.top);
    OvPlayOnPage(hDC, chart.m_hExportImage, rc);
    ::RestoreDC(hDC, nSaved);
    if (::EndPage(hDC) < 0)
        return FALSE;
    // The system may not consult the abort procedure during a page; it gets
    // its turn between pages, so "Cancel Printing" ends the run here.
    return PrintAbortProc(hDC, 0);
}

void PrintPages(RBaseEnt& chart, HDC hDC, const COvPageSize& size, int nFurtherPages, CPrintingDlg& progress)
{
    for (int i = 0; i <= nFurtherPages; ++i) {
        if (!PrintOnePage(chart, hDC, size))
            break;
        if (i < nFurtherPages)
            StepToNextPage(chart, progress);
    }
}

// The screen image back after the run: scroll position, image, windows.
void RestoreAfterRun(RBaseEnt& chart, int nScrollPos)
{
    if (chart.m_hExportImage) {
        ::DeleteMetaFile(chart.m_hExportImage);
        chart.m_hExportImage = NULL;
    }
    if (chart.m_bSubsetScrolling) {
        chart.m_nSubsetScrollPos = nScrollPos;
        if (chart.m_hWnd)
            chart.SetScrollPos(SubsetBar(chart), nScrollPos, TRUE);
    }
    chart.ResetImage(OVRI_TOTAL, 0, 0);
}

void RepaintAndFocus(const RBaseEnt& chart)
{
    HWND hShown = chart.m_hWndHost ? chart.m_hWndHost : chart.m_hWnd;
    if (hShown) {
        ::InvalidateRect(hShown, NULL, FALSE);
        ::SetFocus(hShown);
    }
}

void FocusShown(const RBaseEnt& chart)
{
    HWND hShown = chart.m_hWndHost ? chart.m_hWndHost : chart.m_hWnd;
    if (hShown)
        ::SetFocus(hShown);
}

// The print run once the options are confirmed: 1 when pages were printed
// (or the run was cancelled), 0 when the printer could not be used.
int RunPrintJob(RBaseEnt& chart, CPrintOptionsDlg& options, const CString& strTitle, const COvPageSize& size)
{
    PrinterDC dc(::CreateDCA(options.m_strDriver, options.m_strDevice, options.m_strPort, options.m_Settings.Get()));
    if (!dc.Get()) {
        ShowPrinterError(chart, OVMSG_PRINTERINIT);
        FocusShown(chart);
        return 0;
    }
    if ((::GetDeviceCaps(dc.Get(), TECHNOLOGY) & 3) == 0) {
        ShowPrinterError(chart, OVMSG_PRINTERNORASTER);
        FocusShown(chart);
        return 0;
    }
    const int nScrollPos = chart.m_nSubsetScrollPos;
    {
        COvPrintingScope printing(&chart);
        DisabledWindows disabled(chart.m_hWndHost, chart.m_hWnd);
        ::SetAbortProc(dc.Get(), PrintAbortProc);
        std::unique_ptr<CPrintingDlg> progress(new CPrintingDlg(strTitle, chart.m_b3DDialogs, &chart));
        if (!progress->GetSafeHwnd())
            return 0;
        DOCINFOA doc = {sizeof doc, strTitle, NULL, NULL, 0};
        if (::StartDocA(dc.Get(), &doc) <= 0) {
            progress.reset();
            ShowPrinterError(chart, OVMSG_PRINTSTART);
            return -1;
        }
        progress->ShowWindow(SW_SHOW);
        progress->UpdateWindow();
        progress->SetFocus();
        const int nFurther = options.m_nPrintMode == 1 ? options.m_nRevolveCount : 0;
        PrintPages(chart, dc.Get(), size, nFurther, *progress);
        ::EndDoc(dc.Get());
        progress.reset();
        options.m_Settings.Release();
        RestoreAfterRun(chart, nScrollPos);
    }
    return 1;
}

int PrintWithOptions(RBaseEnt& chart, int nWidth, int nHeight, BOOL bWholePage)
{
    const CString strTitle = PrintTitle(chart);
    const int nRevolve = RevolveCount(chart);
    std::unique_ptr<CPrintOptionsDlg> options(new CPrintOptionsDlg(
        strTitle, RevolveOffered(chart, nRevolve), nRevolve, chart.m_nPrintOrientation, chart.GetDialogOwner()));
    options->m_b3DDialog = chart.m_b3DDialogs;
    const int nResult = chart.RunModalDialog(*options);
    if (nResult != IDOK)
        return 0;
    const int nPrinted = RunPrintJob(chart, *options, strTitle, COvPageSize{(float)nWidth, (float)nHeight, bWholePage});
    if (nPrinted < 0) {
        RepaintAndFocus(chart);
        return 0;
    }
    if (nPrinted > 0)
        RepaintAndFocus(chart);
    return nPrinted;
}

} // namespace

int RBaseEnt::LaunchPrintDialog(int nWidth, int nHeight, BOOL bNoSize)
{
    if (!m_bAllowExporting)
        return 0;
    if (!bNoSize && !CheckExportSize(nWidth, nHeight))
        return 0;
    try {
        return PrintWithOptions(*this, nWidth, nHeight, bNoSize);
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    return 0;
}

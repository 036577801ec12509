// What the printing tests share: a windowed graph whose subsets scroll two to
// a page, a watch on the printing progress dialog that can act on a page,
// and a guard that ends any dialog that should not have opened.
#pragma once
#include <windows.h>
#include <functional>
#include <map>
#include <string>
#include "ovgraphs.h"

namespace printtest {

const COLORREF kDeskBack = RGB(0, 0, 160);
const COLORREF kGraphBack = RGB(0, 200, 0);

// A graph of six subsets (or as many as asked, up to twelve) of four points,
// two subsets to a page (three pages of six), in a visible frame window; the
// main title names the print job.
class PrintChart {
public:
    explicit PrintChart(const char* pszTitle, int nSubsets = 6);
    ~PrintChart();
    PrintChart(const PrintChart&) = delete;
    PrintChart& operator=(const PrintChart&) = delete;
    operator HWND() const { return m_hChart; }
    HWND Frame() const { return m_hFrame; }
    // Ends the chart early (the destructor then has nothing to do).
    BOOL Destroy();

private:
    HWND m_hFrame = NULL;
    HWND m_hChart = NULL;
};

// Watches the progress dialog "Printing Graph" while it is shown: the pages it
// showed, its title, whether the chart window was disabled meanwhile; runs the
// action once when the given page shows.
class ProgressWatch {
public:
    explicit ProgressWatch(HWND hChart);
    ~ProgressWatch();
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;

    void OnPage(const std::string& page, std::function<void(HWND hDlg)> fn);
    std::map<std::string, int> m_pagesSeen;   // page text -> ticks seen
    std::map<std::string, int> m_scrollPos;   // page text -> the subset bar's position
    std::string m_title;
    bool m_bChartDisabled = false;
    bool m_bActed = false;

private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
    void Tick();
    HWND m_hChart;
    UINT_PTR m_idTimer = 0;
    std::string m_actionPage;
    std::function<void(HWND)> m_action;
};

// Presses "Cancel Printing" (the dialog's Cancel) as a user would.
void PressCancelPrinting(HWND hDlg);

// Ends (with Cancel) every dialog of this thread that opens while it lives,
// and counts them.
class DialogGuard {
public:
    DialogGuard();
    ~DialogGuard();
    DialogGuard(const DialogGuard&) = delete;
    DialogGuard& operator=(const DialogGuard&) = delete;
    int m_nEnded = 0;

private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR m_idTimer = 0;
};

// The default printer entry blanked for the lifetime of the object.
class NoDefaultPrinter {
public:
    NoDefaultPrinter();
    ~NoDefaultPrinter();
    NoDefaultPrinter(const NoDefaultPrinter&) = delete;
    NoDefaultPrinter& operator=(const NoDefaultPrinter&) = delete;

private:
    char m_szSaved[200] = "";
};

// The screen image of the chart as metafile bits.
std::string ScreenImage(HWND hChart);

} // namespace printtest

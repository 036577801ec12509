// What page-by-page printing shares with its progress dialog and with the
// chart's other doors while a print run is under way: the user-abort flag,
// the abort procedure and the record of the charts being printed.
#pragma once
#include <windows.h>

class RBaseEnt;

// Cleared when a progress dialog opens, set by its "Cancel Printing".
extern BOOL g_bUserAbort;

// Dispatches the messages waiting for the thread, then 0 when the user
// cancelled (the job ends), else 1.
BOOL CALLBACK PrintAbortProc(HDC hDC, int nError);

// Marks a chart as being printed for the lifetime of the object; scopes nest.
class COvPrintingScope {
public:
    explicit COvPrintingScope(const RBaseEnt* pChart);
    ~COvPrintingScope();
    COvPrintingScope(const COvPrintingScope&) = delete;
    COvPrintingScope& operator=(const COvPrintingScope&) = delete;

    static BOOL IsPrinting(const RBaseEnt* pChart);

private:
    const RBaseEnt* m_pChart;
    COvPrintingScope* m_pOuter;
    static COvPrintingScope* s_pInnermost;
};

#include "output/printabort.h"

namespace {

// A window that keeps posting to itself cannot hold the print run forever.
const int kMessagesPerCall = 10000;

} // namespace

BOOL g_bUserAbort = FALSE;

BOOL CALLBACK PrintAbortProc(HDC, int)
{
    try {
        MSG msg;
        for (int n = 0; n < kMessagesPerCall && ::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++n) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    } catch (...) {
        // a handler's failure ends nothing here; the flag decides
    }
    return g_bUserAbort ? FALSE : TRUE;
}

COvPrintingScope* COvPrintingScope::s_pInnermost = nullptr;

COvPrintingScope::COvPrintingScope(const RBaseEnt* pChart) : m_pChart(pChart), m_pOuter(s_pInnermost)
{
    s_pInnermost = this;
}

COvPrintingScope::~COvPrintingScope()
{
    s_pInnermost = m_pOuter;
}

BOOL COvPrintingScope::IsPrinting(const RBaseEnt* pChart)
{
    for (const COvPrintingScope* p = s_pInnermost; p; p = p->m_pOuter)
        if (p->m_pChart == pChart)
            return TRUE;
    return FALSE;
}

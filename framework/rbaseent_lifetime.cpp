// Destruction of a chart that may be running its own code: a host can destroy
// a chart from inside one of its notifications, so the object goes only once
// the outermost of the chart's calls and message handlers has returned.
#include "framework/rbaseent.h"

RBaseEnt::CInUse::CInUse(RBaseEnt* pChart) : m_pChart(pChart)
{
    ++m_pChart->m_nInUseDepth;
}

RBaseEnt::CInUse::~CInUse()
{
    RBaseEnt* pChart = m_pChart;
    if (--pChart->m_nInUseDepth == 0 && pChart->m_bDestroyPending)
        pChart->DestroyNow();
}

void RBaseEnt::DestroyChart()
{
    if (m_bDestroying)
        return;
    if (m_nInUseDepth > 0) {
        m_bDestroyPending = TRUE;
        return;
    }
    DestroyNow();
}

void RBaseEnt::DestroyNow()
{
    m_bDestroyPending = FALSE;
    m_bDestroying = TRUE;
    FreeBitmapCache();
    if (m_hWnd)
        DestroyWindow();
    // Inside the window's message dispatch the class library deletes the object
    // when the dispatch has unwound; the window is gone already by then.
    DeleteWhenUnwound();
}

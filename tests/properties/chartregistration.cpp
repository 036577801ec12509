#include "chartregistration.h"
#include <string>
#include <stdexcept>
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace propwhite {

RegisteredChart::RegisteredChart(DWORD nKind)
{
    const RECT rc = { 0, 0, 400, 300 };
    m_h = OVcreate(nKind, 0, &rc, NULL, 1);
    m_pChart = FindRegisteredChart(m_h);
    if (!m_pChart)   // the test fails here instead of on a null chart
        throw std::runtime_error("no chart of kind " + std::to_string(nKind));
}

RegisteredChart::RegisteredChart(RBaseEnt* pChart) : m_pChart(pChart)
{
    // Far above the handles windowless charts are numbered with.
    for (INT_PTR n = 31000; n < 32000 && !m_h; n++)
        if (!FindRegisteredChart((HWND)n))
            m_h = (HWND)n;
    if (!m_h) {
        delete pChart;
        throw std::runtime_error("no free handle");
    }
    RegisterChart(m_h, pChart);
}

RegisteredChart::~RegisteredChart()
{
    if (m_h)
        OVdestroy(m_h);
}

} // namespace propwhite

/*
 * Puts a chart behind a window handle for one test, either a recording probe under an unused
 * number or a real chart from OVcreate, and ends both through OVdestroy.
 */
#include "rebuildprobe.h"
#include <stdexcept>
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace arraywhite {

Registered::Registered(short nKind)
{
    for (INT_PTR n = 31000; n < 32000 && !m_h; n++)   // far above the numbers OVcreate gives
        if (!FindRegisteredChart((HWND)n))
            m_h = (HWND)n;
    if (!m_h)
        throw std::runtime_error("no free handle");
    m_pGraph = new RebuildProbe(nKind);
    m_pGraph->SetDefaults();
    RegisterChart(m_h, m_pGraph);
}

Registered::Registered(DWORD nKind, DWORD dwStyle, HWND hParent)
{
    const RECT rc = { 0, 0, 500, 250 };
    m_h = OVcreate(nKind, dwStyle, &rc, hParent, 1);
    m_pGraph = dynamic_cast<BaseGrph*>(FindRegisteredChart(m_h));
    // The cast gives null both for a handle without a chart and for an object of another class.
    if (!m_pGraph)
        throw std::runtime_error("no graph of kind " + std::to_string(nKind));
}

Registered::~Registered()
{
    if (m_h)
        OVdestroy(m_h);
}

} // namespace arraywhite

// OVprintgraph: host-driven printing of one page.
#include "interface/chartlookup.h"
#include "output/printhost.h"
#include "ovgraphs.h"

extern "C" int WINAPI OVprintgraph(HWND hObject, HDC hDC, int nWidth, int nHeight, int nOrientation)
{
    // The result 0 also stands for an unknown handle or an exception. The handle travels along
    // with the chart.
    return WithChart(hObject, 0, [=](RBaseEnt& chart) {
        return OvPrintGraph(chart, hObject, hDC, nWidth, nHeight, nOrientation);
    });
}

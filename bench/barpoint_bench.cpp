// ResetImage of a 100-subset x 1,000-point bar graph and of a 10-subset x
// 10,000-point point graph (filled-circle markers), next to the floor: the
// same number of rectangles or ellipses recorded straight into a metafile
// recorder. Data shadows and Mark Data Points are off, so the plotters record
// one shape per value like the floor. The plotter alone (inside an open
// image) is timed as well, and the floor's shapes recorded into the plot
// layer right after it. Time it in a Release build tree: the default tree
// is built without optimisation.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "bench/benchcommon.h"
#include "classlib/gdi.h"
#include "engine/basegrph.h"
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace {

const int kMarkerHalf = 22;


// The floor: n rectangles or ellipses across the grid, each with its own
// place, in runs of nPerRun that share a pen and brush.
void DrawFloor(CDC& dc, int n, int nPerRun, bool bEllipses)
{
    for (int i = 0; i < n; ++i) {
        if (i % nPerRun == 0) {
            dc.SelectStockObject(BLACK_PEN);
            dc.SelectStockObject(GRAY_BRUSH);
        }
        const int x = 100 + (int)((long long)i * 4800 / n);
        const int y = (i & 1) ? 1000 : 4000;
        if (bEllipses)
            dc.Ellipse(x - kMarkerHalf, y - kMarkerHalf, x + kMarkerHalf, y + kMarkerHalf);
        else
            dc.Rectangle(x, y, x + 3, 4500);
    }
}

void RecordFloor(int n, int nPerRun, bool bEllipses)
{
    CMetaFileDC dc;
    dc.Create();
    DrawFloor(dc, n, nPerRun, bEllipses);
    HMETAFILE h = dc.Close();
    DeleteMetaFile(h);
}

HWND NewGraph(int nSubsets, int nPoints, int nMethod)
{
    const RECT rc = {0, 0, 400, 300};
    HWND h = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    const size_t n = (size_t)nSubsets * (size_t)nPoints;
    std::vector<float> values(n);
    for (size_t i = 0; i < n; ++i)
        values[i] = (i & 1) ? 90.0f : 10.0f + (float)(i % 7);
    std::vector<int> types((size_t)nSubsets, OVMARK_FILLEDCIRCLE);
    OVnset(h, OVP_nSUBSETS, nSubsets);
    OVnset(h, OVP_nPOINTS, nPoints);
    OVnset(h, OVP_nSCROLLINGSUBSETS, 0);
    OVnset(h, OVP_nMARKDATAPOINTS, 0);
    OVnset(h, OVP_nDATASHADOWS, 0);
    OVnset(h, OVP_nPLOTTINGMETHOD, nMethod);
    OVszset(h, OVP_szaPOINTLABELS, "");
    if (!OVvset(h, OVP_naSUBSETPOINTTYPES, types.data(), nSubsets) ||
        !OVvset(h, OVP_faYDATA, values.data(), (int)n) || !OVreinitialize(h)) {
        OVdestroy(h);
        return NULL;
    }
    return h;
}

struct Workload {
    const char* pszName;
    int nSubsets, nPoints, nMethod;
    bool bEllipses;
};

int RunOne(const Workload& w)
{
    HWND h = NewGraph(w.nSubsets, w.nPoints, w.nMethod);
    BaseGrph* pGraph = h ? dynamic_cast<BaseGrph*>(FindRegisteredChart(h)) : nullptr;
    if (!pGraph) {
        std::printf("no %s graph\n", w.pszName);
        return 1;
    }
    OVresetimage(h, 800, 600);
    const long long nShapes = (long long)pGraph->m_paSubsetsToGraph->GetSize() * pGraph->m_paPointsToGraph->GetSize();
    const double dImage = BestOf([h] { OVresetimage(h, 800, 600); });
    double dPlot = 1e30, dLayer = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        int nAction = OVRI_TOTAL, nWidth = 800, nHeight = 600;
        pGraph->BeginImage(nAction, nWidth, nHeight);
        LARGE_INTEGER t0, t1, t2;
        QueryPerformanceCounter(&t0);
        if (w.bEllipses)
            pGraph->PlotPoints(0, 0);
        else
            pGraph->PlotBars(0, 0);
        QueryPerformanceCounter(&t1);
        DrawFloor(*pGraph->PlotLayerRecorder(), (int)nShapes, w.nPoints, w.bEllipses);
        QueryPerformanceCounter(&t2);
        pGraph->EndImage(nAction);
        dPlot = std::min(dPlot, Seconds(t0, t1));
        dLayer = std::min(dLayer, Seconds(t1, t2));
    }
    const double dFloor = BestOf([&] { RecordFloor((int)nShapes, w.nPoints, w.bEllipses); });
    std::printf("%-6s %5d x %6d %8lld %10.1f ms %10.1f ms %10.1f ms %10.1f ms %8.2f %8.2f\n", w.pszName,
                w.nSubsets, w.nPoints, nShapes, dImage * 1000.0, dPlot * 1000.0, dFloor * 1000.0,
                dLayer * 1000.0, dImage / dFloor, dPlot / dFloor);
    OVdestroy(h);
    return 0;
}

int Run()
{
    std::printf("%-6s %14s %8s %13s %13s %13s %13s %8s %8s\n", "graph", "subsets x pts", "shapes",
                "ResetImage", "plotter", "floor", "in layer", "ratio", "plotter");
    const Workload aWork[] = {
        {"bars", 100, 1000, OVPLOT_BAR, false},
        {"points", 10, 10000, OVPLOT_POINTS, true},
    };
    for (const Workload& w : aWork) {
        if (RunOne(w))
            return 1;
    }
    return 0;
}

} // namespace

int main()
{
    return RunInModule(Run);
}

// ResetImage of a one-subset line graph with 10,000, 100,000 and 1,000,000
// points, next to the floor: the same number of MoveTo/LineTo records made
// straight into a metafile recorder. Every point lies at a new position, so
// the plotter records one segment per point like the floor. The line plotter
// alone (inside an open image) is timed as well, and the EndImage after it
// that closes the layers and joins them into the screen image: ResetImage
// also lays out and draws the frame.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "classlib/app.h"
#include "classlib/gdi.h"
#include "engine/basegrph.h"
#include "interface/chartapp.h"
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace {

const int kSizes[] = {10000, 100000, 1000000};
const int kRuns = 7;

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return (double)(to.QuadPart - from.QuadPart) / (double)f.QuadPart;
}

template <class Fn> double BestOf(Fn fn)
{
    double dBest = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        LARGE_INTEGER t0, t1;
        QueryPerformanceCounter(&t0);
        fn();
        QueryPerformanceCounter(&t1);
        dBest = std::min(dBest, Seconds(t0, t1));
    }
    return dBest;
}

// The floor: one MoveTo and n - 1 LineTo records on a zigzag across the grid.
void RecordFloor(int n)
{
    CMetaFileDC dc;
    dc.Create();
    dc.MoveTo(100, 1000);
    for (int i = 1; i < n; ++i)
        dc.LineTo(100 + (int)((long long)i * 4800 / n), (i & 1) ? 4000 : 1000);
    HMETAFILE h = dc.Close();
    DeleteMetaFile(h);
}

HWND NewLineGraph(int n)
{
    const RECT rc = {0, 0, 400, 300};
    HWND h = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    std::vector<float> values((size_t)n);
    for (int i = 0; i < n; ++i)
        values[(size_t)i] = (i & 1) ? 90.0f : 10.0f;
    OVnset(h, OVP_nSUBSETS, 1);
    OVnset(h, OVP_nPOINTS, n);
    OVnset(h, OVP_nMARKDATAPOINTS, 0);
    OVszset(h, OVP_szaPOINTLABELS, "");
    if (!OVvset(h, OVP_faYDATA, values.data(), n) || !OVreinitialize(h)) {
        OVdestroy(h);
        return NULL;
    }
    return h;
}

int Run()
{
    std::printf("%10s %12s %12s %12s %12s %8s %8s\n", "points", "ResetImage", "PlotLines",
                "EndImage", "floor", "ratio", "plotter");
    for (int n : kSizes) {
        HWND h = NewLineGraph(n);
        if (!h) {
            std::printf("no graph of %d points\n", n);
            return 1;
        }
        // The first image measures the point labels once; the runs reuse that.
        OVresetimage(h, 800, 600);
        const double dImage = BestOf([h] { OVresetimage(h, 800, 600); });
        BaseGrph* pGraph = dynamic_cast<BaseGrph*>(FindRegisteredChart(h));
        LARGE_INTEGER t0, t1, t2;
        double dPlot = 1e30, dEnd = 1e30;
        for (int i = 0; pGraph && i < kRuns; ++i) {
            int nAction = OVRI_TOTAL, nWidth = 800, nHeight = 600;
            pGraph->BeginImage(nAction, nWidth, nHeight);
            QueryPerformanceCounter(&t0);
            pGraph->PlotLines(0, 0);
            QueryPerformanceCounter(&t1);
            pGraph->EndImage(nAction);
            QueryPerformanceCounter(&t2);
            dPlot = std::min(dPlot, Seconds(t0, t1));
            dEnd = std::min(dEnd, Seconds(t1, t2));
        }
        const double dFloor = BestOf([n] { RecordFloor(n); });
        std::printf("%10d %10.1f ms %10.1f ms %10.1f ms %10.1f ms %8.2f %8.2f\n", n,
                    dImage * 1000.0, dPlot * 1000.0, dEnd * 1000.0, dFloor * 1000.0,
                    dImage / dFloor, dPlot / dFloor);
        OVdestroy(h);
    }
    return 0;
}

} // namespace

int main()
{
    if (AfxGetApp() != static_cast<CWinApp*>(&theApp) || !OvModuleStartup(GetModuleHandleA(NULL))) {
        std::printf("the library did not start\n");
        return 1;
    }
    const int nResult = Run();
    OvModuleShutdown();
    return nResult;
}

// A one-subset line graph with 10,000, 100,000 and 1,000,000 points, next to
// the floor: the same number of MoveTo/LineTo records made straight into a
// metafile recorder. Every point lies at a new position, so the plotter
// records one segment per point like the floor.
// First what a host does after new data: OVreinitialize, the first image
// (OVresetimage, which measures the point labels again), the metafile taken
// with OVgetmeta and written to a file; the floor's metafile is written too.
// Then the steady rebuild: ResetImage again, the line plotter alone (inside
// an open image) and the EndImage after it that closes the layers and joins
// them into the screen image; ResetImage also lays out and draws the frame.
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

const int kSizes[] = {10000, 100000, 1000000};


char g_szMetafilePath[MAX_PATH];

// The metafile's bits written to the bench's file, as a host saves it.
bool WriteMetafile(HMETAFILE hMeta)
{
    const UINT nSize = GetMetaFileBitsEx(hMeta, 0, NULL);
    std::vector<BYTE> bits(nSize);
    if (nSize == 0 || GetMetaFileBitsEx(hMeta, nSize, bits.data()) != nSize)
        return false;
    FILE* f = std::fopen(g_szMetafilePath, "wb");
    if (!f)
        return false;
    const bool bWritten = std::fwrite(bits.data(), 1, nSize, f) == nSize;
    return std::fclose(f) == 0 && bWritten;
}

// The floor: one MoveTo and n - 1 LineTo records on a zigzag across the grid,
// closed, and written when bWrite is set.
void RecordFloor(int n, bool bWrite)
{
    CMetaFileDC dc;
    dc.Create();
    dc.MoveTo(100, 1000);
    for (int i = 1; i < n; ++i)
        dc.LineTo(100 + (int)((long long)i * 4800 / n), (i & 1) ? 4000 : 1000);
    HMETAFILE h = dc.Close();
    if (bWrite)
        WriteMetafile(h);
    DeleteMetaFile(h);
}

std::vector<float> ZigzagValues(int n)
{
    std::vector<float> values((size_t)n);
    for (int i = 0; i < n; ++i)
        values[(size_t)i] = (i & 1) ? 90.0f : 10.0f;
    return values;
}

HWND NewLineGraph(int n, const std::vector<float>& values)
{
    const RECT rc = {0, 0, 400, 300};
    HWND h = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    OVnset(h, OVP_nSUBSETS, 1);
    OVnset(h, OVP_nPOINTS, n);
    OVnset(h, OVP_nMARKDATAPOINTS, 0);
    OVszset(h, OVP_szaPOINTLABELS, "");
    if (!OVvset(h, OVP_faYDATA, const_cast<float*>(values.data()), n) || !OVreinitialize(h)) {
        OVdestroy(h);
        return NULL;
    }
    return h;
}

double Elapsed(LARGE_INTEGER& from)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const double d = Seconds(from, now);
    from = now;
    return d;
}

// New data, then the host's road to a written image; best of the runs per
// phase and in all.
bool RunHostRoad(int n)
{
    const std::vector<float> values = ZigzagValues(n);
    HWND h = NewLineGraph(n, values);
    if (!h) {
        std::printf("no graph of %d points\n", n);
        return false;
    }
    double dReinit = 1e30, dImage = 1e30, dMeta = 1e30, dTotal = 1e30;
    bool bOk = true;
    for (int i = 0; i < kRuns && bOk; ++i) {
        bOk = OVvset(h, OVP_faYDATA, const_cast<float*>(values.data()), n) != 0;
        LARGE_INTEGER t;
        QueryPerformanceCounter(&t);
        bOk = bOk && OVreinitialize(h);
        const double d1 = Elapsed(t);
        bOk = bOk && OVresetimage(h, 800, 600);
        const double d2 = Elapsed(t);
        bOk = bOk && WriteMetafile(OVgetmeta(h));
        const double d3 = Elapsed(t);
        dReinit = std::min(dReinit, d1);
        dImage = std::min(dImage, d2);
        dMeta = std::min(dMeta, d3);
        dTotal = std::min(dTotal, d1 + d2 + d3);
    }
    OVdestroy(h);
    if (!bOk) {
        std::printf("the host road failed at %d points\n", n);
        return false;
    }
    const double dFloor = BestOf([n] { RecordFloor(n, true); });
    std::printf("%10d %10.1f ms %10.1f ms %10.1f ms %10.1f ms %10.1f ms %8.2f\n", n,
                dReinit * 1000.0, dImage * 1000.0, dMeta * 1000.0, dTotal * 1000.0,
                dFloor * 1000.0, dTotal / dFloor);
    return true;
}

int Run()
{
    std::printf("%10s %13s %13s %13s %13s %13s %8s\n", "points", "reinit", "first image",
                "meta written", "in all", "floor+write", "ratio");
    for (int n : kSizes)
        if (!RunHostRoad(n))
            return 1;
    std::printf("\n");
    std::printf("%10s %12s %12s %12s %12s %8s %8s\n", "points", "ResetImage", "PlotLines",
                "EndImage", "floor", "ratio", "plotter");
    for (int n : kSizes) {
        HWND h = NewLineGraph(n, ZigzagValues(n));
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
        const double dFloor = BestOf([n] { RecordFloor(n, false); });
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
    return RunInModule([] {
        char szDir[MAX_PATH];
        const DWORD nDir = GetTempPathA(MAX_PATH, szDir);
        if (nDir == 0 || nDir >= MAX_PATH || !GetTempFileNameA(szDir, "ovb", 0, g_szMetafilePath)) {
            std::printf("no file to write the metafiles to\n");
            return 1;
        }
        const int nResult = Run();
        DeleteFileA(g_szMetafilePath);
        return nResult;
    });
}

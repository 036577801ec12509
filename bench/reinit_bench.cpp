// Re-initialisation of charts with 1,000, 10,000 and 100,000 subsets of two
// points each, for each graph kind: a fresh chart re-initialised once (its
// lists built from nothing), the same chart once more, a fresh chart whose
// Y values are wide enough for automatic data scaling to rescale them, and one
// whose second half of subsets are comparison subsets. With
// growth that is geometric the time per subset stays within a small factor
// per decade.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "classlib/app.h"
#include "interface/chartapp.h"
#include "ovgraphs.h"

namespace {

// Each size is ten times the one before, so linear growth keeps the last printed column about
// level, while quadratic growth raises it about tenfold per row.
const int kSubsets[] = {1000, 10000, 100000};
const int kPoints = 2;
const int kRuns = 3;
const struct {
    int nKind;
    const char* pszName;
} kKinds[] = {{OVOT_GRAPH, "graph"}, {OVOT_SGRAPH, "scientific"}, {OVOT_PGRAPH, "polar"}};

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return (double)(to.QuadPart - from.QuadPart) / (double)f.QuadPart;
}

// Times a single call; Run keeps the smallest of kRuns results, which drops runs slowed by other
// load.
template <class Fn> double Timed(Fn fn)
{
    LARGE_INTEGER t0, t1;
    QueryPerformanceCounter(&t0);
    fn();
    QueryPerformanceCounter(&t1);
    return Seconds(t0, t1);
}

// Fills a new chart but leaves OVreinitialize to the caller, so that its cost falls inside the
// timed call. Y values cycle through 0 to 96 times fStep: a step of 1 peaks at 96, a step of 5000
// at 480000.
HWND NewChart(int nKind, int nSubsets, float fStep)
{
    const RECT rc = {0, 0, 400, 300};
    HWND h = OVcreate(nKind, 0, &rc, NULL, 1);
    const int n = nSubsets * kPoints;
    std::vector<float> values((size_t)n);
    for (int i = 0; i < n; ++i)
        values[(size_t)i] = fStep * (float)(i % 97);
    OVnset(h, OVP_nSUBSETS, nSubsets);
    OVnset(h, OVP_nPOINTS, kPoints);
    OVvset(h, OVP_faYDATA, values.data(), n);
    // The other kinds also take X data. The buffer is refilled without fStep, so X stays within 0
    // to 96 even when Y is wide.
    if (nKind != OVOT_GRAPH) {
        for (int i = 0; i < n; ++i)
            values[(size_t)i] = (float)(i % 97);
        OVvset(h, OVP_faXDATA, values.data(), n);
    }
    return h;
}

int Run()
{
    std::printf("%-11s %8s %12s %12s %12s %12s %14s\n", "kind", "subsets", "first ms", "again ms",
                "scaled ms", "compare ms", "first us/subset");
    for (const auto& kind : kKinds) {
        for (int nSubsets : kSubsets) {
            // Starts above any real timing, so the first run always replaces it; reset for every
            // kind and size.
            double dFirst = 1e30, dAgain = 1e30, dScaled = 1e30, dCompared = 1e30;
            for (int r = 0; r < kRuns; ++r) {
                HWND hHalf = NewChart(kind.nKind, nSubsets, 1.0f);
                OVnset(hHalf, OVP_nCOMPARISONSUBSETCOUNT, nSubsets / 2);
                LONG nCompared = 0;
                // The result is captured by reference because Timed returns only the seconds; it
                // is tested after the timing.
                dCompared = std::min(dCompared, Timed([&] { nCompared = OVreinitialize(hHalf); }));
                OVdestroy(hHalf);
                HWND hWide = NewChart(kind.nKind, nSubsets, 5000.0f);
                LONG nScaled = 0;
                dScaled = std::min(dScaled, Timed([&] { nScaled = OVreinitialize(hWide); }));
                OVdestroy(hWide);
                HWND h = NewChart(kind.nKind, nSubsets, 1.0f);
                if (!h) {
                    std::printf("no %s chart of %d subsets\n", kind.pszName, nSubsets);
                    return 1;
                }
                LONG nFirst = 0, nAgain = 0;
                dFirst = std::min(dFirst, Timed([&] { nFirst = OVreinitialize(h); }));
                // Sets the same count again outside the timed call, so dAgain covers only the
                // second OVreinitialize on a chart whose lists already exist.
                OVnset(h, OVP_nSUBSETS, nSubsets);
                dAgain = std::min(dAgain, Timed([&] { nAgain = OVreinitialize(h); }));
                OVdestroy(h);
                // One failed call ends the whole benchmark, since its time would not measure a
                // full re-initialisation.
                if (!nFirst || !nAgain || !nScaled || !nCompared) {
                    std::printf("%s chart of %d subsets: re-initialisation failed\n", kind.pszName,
                                nSubsets);
                    return 1;
                }
            }
            // Seconds become microseconds per subset: 0.05 s for 100,000 subsets prints as 0.500.
            std::printf("%-11s %8d %12.2f %12.2f %12.2f %12.2f %14.3f\n", kind.pszName, nSubsets,
                        dFirst * 1000.0, dAgain * 1000.0, dScaled * 1000.0, dCompared * 1000.0,
                        dFirst * 1e6 / nSubsets);
        }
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
    // The result is held so that shut-down also follows a failed run.
    const int nResult = Run();
    OvModuleShutdown();
    return nResult;
}

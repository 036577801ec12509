// What the benchmarks share: best-of timing and the library's start-up and
// shut-down around a run, as the DLL entry does them for a host.
#pragma once
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include "classlib/app.h"
#include "interface/chartapp.h"

const int kRuns = 7;

inline double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return (double)(to.QuadPart - from.QuadPart) / (double)f.QuadPart;
}

// The shortest of kRuns runs of fn, in seconds.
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

// run() between the module's start-up and shut-down; 1 when it cannot start.
template <class Fn> int RunInModule(Fn run)
{
    // Naming the application object links it in, as the DLL does.
    if (AfxGetApp() != static_cast<CWinApp*>(&theApp) || !OvModuleStartup(GetModuleHandleA(NULL))) {
        std::printf("the library did not start\n");
        return 1;
    }
    const int nResult = run();
    OvModuleShutdown();
    return nResult;
}

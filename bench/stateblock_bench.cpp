// Store and load of the state block for a chart full of float data, next to a
// plain memcpy of the same bytes in the same run. Each of the three float data
// arrays holds the most its 16-bit count allows; the cycle repeats until at
// least 1,000,000 float values have been stored and loaded.
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <vector>
#include "bench/benchcommon.h"
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace {

const int kValuesPerArray = 65535;
const long long kTotalValues = 1000000;

void Fill(NCFloatArray& a, float first)
{
    a.SetSize(kValuesPerArray);
    for (int i = 0; i < kValuesPerArray; ++i)
        a[i] = first + (float)i;
}

void Report(const char* pszWhat, double dSeconds, double dBytes)
{
    const double dMB = dBytes / (1024.0 * 1024.0);
    std::printf("%-14s %8.3f s  %9.1f MB/s  %8.3f ms per MB\n", pszWhat, dSeconds, dMB / dSeconds,
                1000.0 * dSeconds / dMB);
}

int Run()
{
    const RECT rc = {0, 0, 400, 300};
    HWND hSource = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    HWND hTarget = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 2);
    RBaseEnt* pSource = FindRegisteredChart(hSource);
    if (!pSource || !FindRegisteredChart(hTarget)) {
        std::printf("no charts\n");
        return 1;
    }
    Fill(pSource->m_aXData, 1.0f);
    Fill(pSource->m_aYData, 2.0f);
    Fill(pSource->m_aZData, 3.0f);
    const long long nCycles = (kTotalValues + 3 * kValuesPerArray - 1) / (3 * kValuesPerArray);

    LARGE_INTEGER tStart, tStored, tLoaded;
    double dStore = 0, dLoad = 0, dBytes = 0;
    for (long long i = 0; i < nCycles; ++i) {
        HGLOBAL h = NULL;
        DWORD dwSize = 0;
        QueryPerformanceCounter(&tStart);
        const BOOL bStored = OVstore(hSource, &h, &dwSize);
        QueryPerformanceCounter(&tStored);
        const BOOL bLoaded = bStored && OVload(hTarget, &h);
        QueryPerformanceCounter(&tLoaded);
        if (h)
            GlobalFree(h);
        if (!bLoaded) {
            std::printf("store or load failed\n");
            return 1;
        }
        dStore += Seconds(tStart, tStored);
        dLoad += Seconds(tStored, tLoaded);
        dBytes += dwSize;
    }

    const size_t nBlock = (size_t)(dBytes / (double)nCycles);
    std::vector<char> from(nBlock, 1), to(nBlock);
    double dCopy = 0;
    for (long long i = 0; i < nCycles; ++i) {
        from[(size_t)i % nBlock] = (char)i;
        QueryPerformanceCounter(&tStart);
        std::memcpy(to.data(), from.data(), nBlock);
        QueryPerformanceCounter(&tStored);
        dCopy += Seconds(tStart, tStored);
    }

    std::printf("%lld cycles of a %zu-byte block: %lld float values (checksum %d)\n", nCycles, nBlock,
                nCycles * 3LL * kValuesPerArray, (int)to[nBlock / 2]);
    Report("OVstore", dStore, dBytes);
    Report("OVload", dLoad, dBytes);
    Report("memcpy", dCopy, dBytes);
    OVdestroy(hSource);
    OVdestroy(hTarget);
    return 0;
}

} // namespace

int main()
{
    return RunInModule(Run);
}

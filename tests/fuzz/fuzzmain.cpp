// ovfuzz: tries the library as a hostile host would, campaign by campaign.
//   ovfuzz [--dll PATH] [--seed S] [--seconds N]         a timed run
//   ovfuzz --seed S --campaign NAME --iteration I        one iteration, every call shown
//   --call-bound MS                                      the time bound of a call (2000)
// Exit code 0 when every oracle held; 1 on oracle failures or leaks; 3 on a
// call over its time bound; 4 on a crash.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "campaigns.h"
#include "fuzzapi.h"
#include "fuzzchart.h"

using namespace fuzz;

namespace {

struct Options {
    std::string dll = "OVGRAP32.dll";
    uint64_t nSeed = 1;
    double dSeconds = 24;
    std::string campaign;
    long long nIteration = -1;
    DWORD dwBoundMs = 2000;
};

bool ParseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* pszValue = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!pszValue)
            return false;
        if (arg == "--dll")
            o.dll = pszValue;
        else if (arg == "--seed")
            o.nSeed = std::strtoull(pszValue, nullptr, 10);
        else if (arg == "--seconds")
            o.dSeconds = std::atof(pszValue);
        else if (arg == "--campaign")
            o.campaign = pszValue;
        else if (arg == "--iteration")
            o.nIteration = std::atoll(pszValue);
        else if (arg == "--call-bound")
            o.dwBoundMs = (DWORD)std::strtoul(pszValue, nullptr, 10);
        else
            return false;
        ++i;
    }
    return true;
}

// Help requests reach this window instead of the real help program, which
// would wait behind a message box.
void CatchHelp()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "MS_WINHELP";
    RegisterClassA(&wc);
    CreateWindowExA(0, "MS_WINHELP", "", WS_POPUP, 0, 0, 1, 1, NULL, NULL, wc.hInstance, NULL);
}

void RunIteration(const Campaign& c, uint64_t nSeed, uint64_t nIteration)
{
    Here().pszCampaign = c.pszName;
    Here().nIteration = nIteration;
    JournalReset();
    Rng rng = IterationRng(nSeed, c.pszName, nIteration);
    c.pfnIteration(rng);
}

// Leaks: what the process holds after the warm-up against what it holds at
// the end. GDI objects and windows must come back exactly; the heap may move
// by what Wine's own caches take.
const long long kHeapSlack = 1 << 20;

void CheckFigures(const Campaign& c, const Figures& start, const Figures& end)
{
    Here().pszCampaign = c.pszName;
    JournalReset();
    if (end.nGdi > start.nGdi)
        Fail("campaign %s: %ld GDI objects after the warm-up, %ld at the end", c.pszName, start.nGdi, end.nGdi);
    if (end.nWindows > start.nWindows)
        Fail("campaign %s: %ld windows after the warm-up, %ld at the end", c.pszName, start.nWindows, end.nWindows);
    if (end.nHeap - start.nHeap > kHeapSlack)
        Fail("campaign %s: the heap grew by %lld bytes after the warm-up", c.pszName, end.nHeap - start.nHeap);
}

void RunCampaign(const Campaign& c, uint64_t nSeed, DWORD dwBudgetMs)
{
    const uint64_t nCallsBefore = CallCount();
    const size_t nFailuresBefore = FailureCount();
    const DWORD dwStart = GetTickCount();
    const uint64_t kWarmUp = 20;
    uint64_t i = 0;
    Figures start;
    for (; i < kWarmUp || GetTickCount() - dwStart < dwBudgetMs; ++i) {
        RunIteration(c, nSeed, i);
        if (i + 1 == kWarmUp)
            start = Measure();
    }
    Pump();
    const Figures end = Measure();
    CheckFigures(c, start, end);
    printf("%-11s %8llu iterations %9llu calls %5zu failures   GDI %ld -> %ld   windows %ld -> %ld   heap %+lld bytes\n",
           c.pszName, (unsigned long long)i, (unsigned long long)(CallCount() - nCallsBefore),
           FailureCount() - nFailuresBefore, start.nGdi, end.nGdi, start.nWindows, end.nWindows,
           end.nHeap - start.nHeap);
    fflush(stdout);
}

const Campaign* FindCampaign(const std::string& name)
{
    for (size_t i = 0; i < kCampaignCount; ++i)
        if (name == kCampaigns[i].pszName)
            return &kCampaigns[i];
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        printf("usage: ovfuzz [--dll PATH] [--seed S] [--seconds N] [--campaign NAME [--iteration I]]\n");
        return 2;
    }
    setvbuf(stdout, NULL, _IOFBF, 1 << 16);
    if (!LoadApi(o.dll.c_str()))
        return 2;
    if (!Lib().GdiLive)
        printf("this library has no GDI count: GDI leaks go unchecked\n");
    CatchHelp();
    ParentWindow();
    Here().nSeed = o.nSeed;
    SetCallBound(o.dwBoundMs);
    StartGuards();

    const Campaign* pOnly = o.campaign.empty() ? nullptr : FindCampaign(o.campaign);
    if (!o.campaign.empty() && !pOnly) {
        printf("no campaign %s\n", o.campaign.c_str());
        StopGuards();
        return 2;
    }
    if (pOnly && o.nIteration >= 0) {
        SetVerbose(true);
        RunIteration(*pOnly, o.nSeed, (uint64_t)o.nIteration);
    } else {
        printf("seed %llu, %.0f seconds\n", (unsigned long long)o.nSeed, o.dSeconds);
        int nShares = 0;
        for (size_t i = 0; i < kCampaignCount; ++i)
            nShares += pOnly && pOnly != &kCampaigns[i] ? 0 : kCampaigns[i].nShare;
        for (size_t i = 0; i < kCampaignCount; ++i)
            if (!pOnly || pOnly == &kCampaigns[i])
                RunCampaign(kCampaigns[i], o.nSeed, (DWORD)(o.dSeconds * 1000 * kCampaigns[i].nShare / nShares));
    }
    StopGuards();
    PrintFailures();
    printf("%zu failures, 0 crashes, 0 hangs\n", FailureCount());
    fflush(stdout);
    return FailureCount() ? 1 : 0;
}

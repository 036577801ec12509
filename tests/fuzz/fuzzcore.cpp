/*
 * Supplies what each campaign runs on: repeatable random values, a journal of calls, and guards
 * that turn a hang or crash into a report. Call marks the time spent inside the library; the
 * watchdog thread and the crash filter read that mark to name the culprit. Hangs and crashes print
 * at once and end the process, while Fail stores its text and lets the run continue until
 * PrintFailures. Each report carries the position from Here(), from which IterationRng rebuilds
 * the same draws.
 */
#include "fuzzcore.h"
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

namespace fuzz {

// This is SplitMix64: the state only moves by a fixed step and the output is a scrambled copy of
// it, so any seed works, 0 included.
uint64_t Rng::Next()
{
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t Rng::Int()
{
    static const int32_t kEdges[] = { 0, 1, -1, 2, 3, 5, 6, 7, 255, 256, 32767, 32768, -32768,
                                      32000, 65535, 65536, INT_MAX, INT_MIN, INT_MAX - 1, 0x40000000 };
    // A quarter each: a listed edge, a small number from -2 to 18, a sign-extended 16-bit value,
    // and any 32 bits.
    switch (Below(4)) {
    case 0: return kEdges[Below(sizeof kEdges / sizeof kEdges[0])];
    case 1: return (int32_t)Below(21) - 2;
    case 2: return (int32_t)(int16_t)Next();
    default: return (int32_t)Next();
    }
}

double Rng::Double()
{
    static const double kEdges[] = { 0.0, -0.0, 1.0, -1.0, 0.5, 100.0, 1e-300, 1e300, -1e300, DBL_MAX,
                                     -DBL_MAX, DBL_MIN, 1e37, 3.4e38, 1e-45,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity() };
    switch (Below(4)) {
    case 0: return kEdges[Below(sizeof kEdges / sizeof kEdges[0])];
    case 1: return (double)((int32_t)Below(2001) - 1000);
    // Scales 64 random bits to 0..1, then to the range from minus to plus one million.
    case 2: return ((double)Next() / 18446744073709551616.0 - 0.5) * 2e6;
    default: {
        uint64_t bits = Next();
        double d;
        // Raw bits as a double also yield denormals and odd NaN patterns; memcpy is the defined
        // way to reinterpret them.
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    }
}

Rng IterationRng(uint64_t seed, const char* pszCampaign, uint64_t nIteration)
{
    uint64_t h = 1469598103934665603ull;   // FNV-1a of the campaign's name
    for (const char* p = pszCampaign; *p; ++p)
        h = (h ^ (unsigned char)*p) * 1099511628211ull;
    // Depends on seed, name and number alone, so one iteration can be replayed without running
    // those before it. The extra Next() scrambles the combined value before it becomes a seed.
    Rng mix(seed ^ h ^ (nIteration * 0xD1B54A32D192ED03ull));
    return Rng(mix.Next());
}

Position& Here()
{
    static Position position;
    return position;
}

namespace {

// The journal keeps the first calls of an iteration; an iteration is short,
// and the first calls are the ones that set the scene.
const size_t kJournalLines = 600;
std::vector<std::string> g_journal;
size_t g_nDropped = 0;
bool g_bVerbose = false;

// From here to g_bStop the values are shared with the watchdog thread, hence volatile.
volatile LONG g_bInCall = 0;
uint64_t g_nCalls = 0;
volatile DWORD g_dwCallStart = 0;
const char* volatile g_pszCallWhat = "";
volatile LONG g_bStop = 0;
DWORD g_dwBoundMs = 2000;
HANDLE g_hWatchdog = NULL;

struct Failure {
    std::string text;
};
std::vector<Failure> g_failures;
size_t g_nFailures = 0;

std::string Replay()
{
    char sz[160];
    snprintf(sz, sizeof sz, "replay: ovfuzz --seed %llu --campaign %s --iteration %llu",
             (unsigned long long)Here().nSeed, Here().pszCampaign, (unsigned long long)Here().nIteration);
    return sz;
}

void Report(const char* pszWhat)
{
    std::string text = std::string(pszWhat) + "\n" + Replay() + "\ncalls of the iteration:\n" + JournalText();
    fputs(text.c_str(), stdout);
    // TerminateProcess skips the C runtime's exit work, so unflushed text would be lost.
    fflush(stdout);
}

DWORD WINAPI WatchdogProc(void*)
{
    while (!g_bStop) {
        Sleep(100);
        // Unsigned subtraction survives the wrap of GetTickCount: from 0xFFFFFF00 to 0x100 is
        // still 512 ms. With a poll every 100 ms, a hang is noticed up to about that much after
        // the bound.
        if (g_bInCall && GetTickCount() - g_dwCallStart > g_dwBoundMs) {
            char sz[256];
            snprintf(sz, sizeof sz, "HANG: %s did not return within %lu ms", g_pszCallWhat,
                     (unsigned long)g_dwBoundMs);
            Report(sz);
            TerminateProcess(GetCurrentProcess(), 3);
        }
    }
    return 0;
}

LONG WINAPI CrashFilter(EXCEPTION_POINTERS* pInfo)
{
    char sz[256];
    snprintf(sz, sizeof sz, "CRASH: exception 0x%08lX at %p inside %s",
             (unsigned long)pInfo->ExceptionRecord->ExceptionCode, pInfo->ExceptionRecord->ExceptionAddress,
             g_bInCall ? g_pszCallWhat : "the harness");
    Report(sz);
    TerminateProcess(GetCurrentProcess(), 4);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void JournalReset()
{
    g_journal.clear();
    g_nDropped = 0;
}

void Journal(const char* pszFormat, ...)
{
    // Longer lines are cut at 511 characters.
    char sz[512];
    va_list args;
    va_start(args, pszFormat);
    vsnprintf(sz, sizeof sz, pszFormat, args);
    va_end(args);
    if (g_bVerbose)
        printf("  %s\n", sz);
    if (g_journal.size() < kJournalLines)
        g_journal.push_back(sz);
    else
        ++g_nDropped;
}

std::string JournalText()
{
    std::string text;
    for (const std::string& line : g_journal)
        text += "  " + line + "\n";
    if (g_nDropped)
        text += "  ... and " + std::to_string(g_nDropped) + " more calls\n";
    return text;
}

void SetVerbose(bool bVerbose)
{
    g_bVerbose = bVerbose;
}

bool Verbose()
{
    return g_bVerbose;
}

// The name and start time are set before the flag goes up, or the watchdog could measure a new
// call from an old start. Only the pointer is kept, so the text must outlive the object. There is
// one flag, so Calls must not nest: the inner one's end would stop the watch on the outer.
Call::Call(const char* pszWhat)
{
    ++g_nCalls;
    g_pszCallWhat = pszWhat;
    g_dwCallStart = GetTickCount();
    InterlockedExchange(&g_bInCall, 1);
}

Call::~Call()
{
    InterlockedExchange(&g_bInCall, 0);
    const DWORD dwTook = GetTickCount() - g_dwCallStart;
    if (g_bVerbose && dwTook > 200)
        printf("  (%s took %lu ms)\n", g_pszCallWhat, (unsigned long)dwTook);
}

void SetCallBound(DWORD dwMs)
{
    g_dwBoundMs = dwMs;
}

uint64_t CallCount()
{
    return g_nCalls;
}

void StartGuards()
{
    SetUnhandledExceptionFilter(CrashFilter);
    // Keeps Windows from opening error boxes that would stall an unattended run.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    g_hWatchdog = CreateThread(NULL, 0, WatchdogProc, NULL, 0, NULL);
}

void StopGuards()
{
    InterlockedExchange(&g_bStop, 1);
    if (g_hWatchdog) {
        // The thread sees the stop flag only after its current sleep, so this can take about 100
        // ms.
        WaitForSingleObject(g_hWatchdog, INFINITE);
        CloseHandle(g_hWatchdog);
        g_hWatchdog = NULL;
    }
}

void Fail(const char* pszFormat, ...)
{
    char sz[512];
    va_list args;
    va_start(args, pszFormat);
    vsnprintf(sz, sizeof sz, pszFormat, args);
    va_end(args);
    ++g_nFailures;
    // The journal is copied into the text now, because JournalReset clears it later.
    if (g_failures.size() < 20)   // the first ones tell; the rest are counted
        g_failures.push_back({ std::string("FAILURE: ") + sz + "\n" + Replay() + "\ncalls of the iteration:\n" +
                               JournalText() });
}

size_t FailureCount()
{
    return g_nFailures;
}

void PrintFailures()
{
    for (const Failure& f : g_failures)
        fputs(f.text.c_str(), stdout);
    // With 25 failures, 20 are printed in full and this line reports 5 more.
    if (g_nFailures > g_failures.size())
        printf("... and %zu more failures\n", g_nFailures - g_failures.size());
}

} // namespace fuzz

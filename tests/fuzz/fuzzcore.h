// The harness's core: the seeded generator, the journal of the calls of the
// running iteration, the watchdog that fails a call over its time bound, the
// crash report, and the oracle failures kept for the end of the run.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// SplitMix64: small, fast and the same on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    uint32_t Below(uint32_t n) { return n ? (uint32_t)(Next() % n) : 0; }
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    int32_t Int();             // extremes, small values and random bits
    double Double();           // extremes, NaN, infinities, ordinary values
    template <class T> const T& Pick(const std::vector<T>& v) { return v[Below((uint32_t)v.size())]; }

private:
    uint64_t m_state;
};

// The generator of one iteration: the same seed, campaign and iteration give
// the same calls, so a failure replays alone.
Rng IterationRng(uint64_t seed, const char* pszCampaign, uint64_t nIteration);

// Where the run stands, for the reports.
struct Position {
    uint64_t nSeed = 0;
    const char* pszCampaign = "";
    uint64_t nIteration = 0;
};
Position& Here();

// The calls of the running iteration, printed with any failure.
void JournalReset();
void Journal(const char* pszFormat, ...) __attribute__((format(gnu_printf, 1, 2)));
std::string JournalText();
void SetVerbose(bool bVerbose);
bool Verbose();

// Marks a call into the library: the watchdog fails it after the bound.
class Call {
public:
    explicit Call(const char* pszWhat);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
};
// The bound; 2 s unless a replay asks for more to tell slow from stuck.
void SetCallBound(DWORD dwMs);
// Calls into the library made so far.
uint64_t CallCount();

// Starts the watchdog thread and the crash report; Stop joins the thread.
void StartGuards();
void StopGuards();

// An oracle that did not hold: kept with its replay line and journal.
void Fail(const char* pszFormat, ...) __attribute__((format(gnu_printf, 1, 2)));
size_t FailureCount();
void PrintFailures();

} // namespace fuzz

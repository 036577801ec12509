/*
 * Wraps the chart's life and state for the campaigns: creating and destroying it, copying its
 * state block out and in, and measuring what the process holds. Library calls run inside a Call so
 * the watchdog can time them. Global memory stays inside StoreState and LoadState; callers see
 * only byte vectors, which ExpectUnchanged compares and Difference describes.
 */
#include "fuzzchart.h"
#include <cstdio>
#include <cstring>
#include "fuzzapi.h"
#include "support/heapbytes.h"

namespace fuzz {

// CallExport picks from this with a literal Below(4), so a further kind needs that number changed
// too.
const DWORD kKinds[4] = { OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH };

const char* KindName(DWORD nKind)
{
    switch (nKind) {
    case OVOT_GRAPH: return "graph";
    case OVOT_PIECHART: return "pie";
    case OVOT_SGRAPH: return "sgraph";
    case OVOT_PGRAPH: return "pgraph";
    default: return "other";
    }
}

// Created on first use and kept, without WS_VISIBLE, so it stays hidden. It belongs to the thread
// that asks first and then counts in Measure, so a baseline taken earlier is one window short.
HWND ParentWindow()
{
    static HWND hWnd = CreateWindowExA(0, "STATIC", "ovfuzz", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, NULL, NULL,
                                       GetModuleHandleA(NULL), NULL);
    return hWnd;
}

HWND MakeChart(DWORD nKind, bool bWindowed, Rng& rng)
{
    // Sizes run from 80 by 60 to 579 by 459, and braces fix the order of the two draws.
    RECT rc = { 0, 0, 80 + (LONG)rng.Below(500), 60 + (LONG)rng.Below(400) };
    HWND hParent = bWindowed ? ParentWindow() : NULL;
    Journal("h = OVcreate(%lu, 0, {0,0,%ld,%ld}, %s, 7)", (unsigned long)nKind, rc.right, rc.bottom,
            bWindowed ? "parent" : "NULL");
    Call call("OVcreate");
    return Lib().Create(nKind, 0, &rc, hParent, 7);
}

void DestroyChart(HWND hChart)
{
    if (!hChart)
        return;
    Journal("OVdestroy(h)");
    Call call("OVdestroy");
    Lib().Destroy(hChart);
}

Bytes StoreState(HWND hChart, bool bPartial)
{
    HGLOBAL h = NULL;
    DWORD dwSize = 0;
    BOOL bStored;
    {
        Call call(bPartial ? "OVstorepartial" : "OVstore");
        bStored = bPartial ? Lib().StorePartial(hChart, &h, &dwSize) : Lib().Store(hChart, &h, &dwSize);
    }
    Bytes bytes;
    if (bStored && h) {
        const BYTE* p = static_cast<const BYTE*>(GlobalLock(h));
        if (p)
            bytes.assign(p, p + dwSize);
        GlobalUnlock(h);
    }
    // The block is the harness's to free once the call returns, even when the store reported
    // failure but still set the handle.
    if (h)
        GlobalFree(h);
    return bytes;
}

BOOL LoadState(HWND hChart, const Bytes& bytes, bool bPartial)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!h)
        return FALSE;
    // A movable block of size 0 has no memory to lock, so an empty state goes to the library as a
    // bare handle.
    if (!bytes.empty()) {
        std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
        GlobalUnlock(h);
    }
    Journal("%s(h, block of %zu bytes)", bPartial ? "OVloadpartial" : "OVload", bytes.size());
    BOOL bLoaded;
    {
        Call call(bPartial ? "OVloadpartial" : "OVload");
        bLoaded = bPartial ? Lib().LoadPartial(hChart, &h) : Lib().Load(hChart, &h);
    }
    // Freed here whatever the library answered; the block stays the harness's own.
    GlobalFree(h);
    return bLoaded;
}

bool DrawableInTime(HWND hChart)
{
    Call call("OVnget");
    const LONG nSubsets = Lib().NGet(hChart, OVP_nSUBSETS), nPoints = Lib().NGet(hChart, OVP_nPOINTS);
    // Counts below 1 are mended at the next re-initialisation; as 1 they draw quickly.
    const long long s = nSubsets < 1 ? 1 : nSubsets, n = nPoints < 1 ? 1 : nPoints;
    // The product is taken in 64 bits, as two LONG counts could overflow 32. 2000 subsets of 20
    // points make 40000 and pass; 21 points each make 42000 and do not.
    return s <= 2000 && s * n <= 40000;
}

void Pump()
{
    MSG msg;
    // The limit of 200 ends the loop even if handling messages keeps posting new ones.
    for (int i = 0; i < 200 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++i) {
        Call call("a window message of the queue");
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<long*>(lParam);
    return TRUE;
}

BOOL CALLBACK CountTop(HWND hWnd, LPARAM lParam)
{
    ++*reinterpret_cast<long*>(lParam);
    // EnumChildWindows already descends to grandchildren, so CountChild must not enumerate again
    // or they would count twice.
    EnumChildWindows(hWnd, CountChild, lParam);
    return TRUE;
}

} // namespace

Figures Measure()
{
    Figures f;
    if (Lib().GdiLive)
        f.nGdi = Lib().GdiLive();
    EnumThreadWindows(GetCurrentThreadId(), CountTop, reinterpret_cast<LPARAM>(&f.nWindows));
    f.nHeap = BusyHeapBytes();
    return f;
}

std::string Difference(const Bytes& expected, const Bytes& actual)
{
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    // Shows up to 8 bytes before the difference and 12 from it on: for a difference at byte 20,
    // bytes 12 to 31. If one block is a prefix of the other, i is the shorter length.
    const size_t nFrom = i > 8 ? i - 8 : 0;
    auto hex = [i, nFrom](const Bytes& b) {
        std::string s;
        char sz[4];
        for (size_t k = nFrom; k < b.size() && k < i + 12; ++k) {
            snprintf(sz, sizeof sz, " %02X", b[k]);
            s += sz;
        }
        return s.empty() ? std::string(" (end)") : s;
    };
    char sz[96];
    snprintf(sz, sizeof sz, "%zu bytes expected, %zu found, first difference at byte %zu; from byte %zu expected",
             expected.size(), actual.size(), i, nFrom);
    return sz + hex(expected) + ", found" + hex(actual);
}

void ExpectUnchanged(HWND hChart, const Bytes& before, const char* pszWhat)
{
    // Empty means the chart refused to store, so there is nothing to compare with.
    if (before.empty())
        return;
    const Bytes after = StoreState(hChart);
    if (after != before)
        Fail("%s changed the stored state: %s", pszWhat, Difference(before, after).c_str());
}

} // namespace fuzz

/*
 * Turns one row of the export table into one call of the library. CallExport picks a branch by the
 * row's shape, draws the arguments from the generator, writes a journal line and then calls
 * through a pointer looked up by name. The journal line comes before the Call object, so a hang or
 * crash report already lists the call it happened in. The draws decide the arguments, so adding,
 * dropping or reordering one changes what a given seed replays.
 */
#include "exportcalls.h"
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include "fuzzchart.h"
#include "guardmem.h"

namespace fuzz {

namespace {

// F has to match the export's real signature and calling convention, since the cast checks
// nothing. The name must be one the loaded module exports, because callers use the result at once.
template <class F> F Export(const char* pszName)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(LibModule(), pszName)));
}

// A record of T in guarded memory, filled with random bytes; null now and then.
template <class T> class Record {
public:
    // Filling takes one draw per byte, so a SIZE of 8 bytes uses 8 before the null roll. With
    // bMayBeNull false the roll is skipped altogether, and the draws after it shift by that much.
    explicit Record(Rng& rng, bool bMayBeNull = true) : m_buffer(sizeof(T))
    {
        for (size_t i = 0; i < sizeof(T); ++i)
            m_buffer.Data()[i] = (BYTE)rng.Next();
        m_bNull = bMayBeNull && rng.OneIn(8);
    }
    // This is the pointer for the library and respects the null roll. The operator below ignores
    // the roll and reaches the buffer in either case, so code that prepares arguments asks Get()
    // first.
    T* Get() const { return m_bNull ? nullptr : reinterpret_cast<T*>(m_buffer.Data()); }
    T& operator*() const { return *reinterpret_cast<T*>(m_buffer.Data()); }

private:
    GuardBuffer m_buffer;
    // Settled once in the constructor, so repeated Get() calls on a record agree with each other.
    bool m_bNull = false;
};

// Sizes a host passes: ordinary ones, 0, negative, and the extremes.
LONG OddExtent(Rng& rng)
{
    static const LONG kEdges[] = { 0, 1, -1, 2, 100, 800, 2000, 32767, 32768, 65535, INT_MAX, INT_MIN };
    // Half of the draws take an edge from the list, the rest fall between 1 and 1200.
    return rng.OneIn(2) ? kEdges[rng.Below(sizeof kEdges / sizeof kEdges[0])] : 1 + (LONG)rng.Below(1200);
}

const std::string& OutputFolder()
{
    // The lambda runs on the first call only. GetTempPathA ends its path with a backslash, so the
    // folder name is appended directly. A folder left by an earlier run makes CreateDirectoryA
    // fail, which changes nothing: the path is the same.
    static const std::string folder = [] {
        char sz[MAX_PATH];
        GetTempPathA(sizeof sz, sz);
        std::string s = std::string(sz) + "ovfuzz";
        CreateDirectoryA(s.c_str(), NULL);
        return s + "\\";
    }();
    return folder;
}

// Bitmaps are made at the size asked; past a few thousand pixels a legitimate
// export takes longer than the call bound, so ordinary sizes stay below that.
void FillSize(SIZE* p, Rng& rng, bool bPixels)
{
    if (!p)
        return;
    p->cx = OddExtent(rng);
    p->cy = OddExtent(rng);
    if (bPixels) {
        // Folds 2001 up to INT_MAX - 1 back below 2000: 32767 becomes 767 and 65535 becomes 1535.
        // INT_MAX itself, 0 and the negative values pass unchanged, so bitmap exports still meet
        // the extremes.
        if (p->cx > 2000 && p->cx < INT_MAX)
            p->cx %= 2000;
        if (p->cy > 2000 && p->cy < INT_MAX)
            p->cy %= 2000;
    }
}

// One pointer-sized return type serves every row of this shape. On 64-bit Windows an export that
// returns an int leaves the upper half of the register undefined, and the cast to long drops it.
// The returned number is therefore fit for comparing, not for use as a handle.
long CallHandle(const ExportRow& row, HWND h)
{
    Journal("%s(%p)", row.pszName, (void*)h);
    Call call(row.pszName);
    return (long)(INT_PTR)Export<INT_PTR(WINAPI*)(HWND)>(row.pszName)(h);
}

long CallWithSize(const ExportRow& row, HWND h, Rng& rng)
{
    Record<SIZE> size(rng);
    // The word "bitmap" in the export's name turns on the size limit here and picks the file
    // extension further down, so a row's name matters beyond the lookup.
    FillSize(size.Get(), rng, std::strstr(row.pszName, "bitmap") != nullptr);
    // A copy for the journal, which must not read through a null record; a null size is logged as
    // NULL {0, 0}.
    const SIZE s = size.Get() ? *size : SIZE{ 0, 0 };
    if (row.shape == Shape::HandleSize) {
        Journal("%s(h, %s{%ld, %ld})", row.pszName, size.Get() ? "" : "NULL ", s.cx, s.cy);
        Call call(row.pszName);
        return Export<int(WINAPI*)(HWND, SIZE*)>(row.pszName)(h, size.Get());
    }
    const std::string file = OutputFolder() + (std::strstr(row.pszName, "bitmap") ? "out.bmp" : "out.wmf");
    // Rolled apart from the null size, so one call can carry both null pointers.
    const char* pszFile = rng.OneIn(8) ? NULL : file.c_str();
    Journal("%s(h, %s{%ld, %ld}, %s)", row.pszName, size.Get() ? "" : "NULL ", s.cx, s.cy, pszFile ? pszFile : "NULL");
    Call call(row.pszName);
    return Export<int(WINAPI*)(HWND, SIZE*, LPCSTR)>(row.pszName)(h, size.Get(), pszFile);
}

long CallDrawCursor(const ExportRow& row, HWND h, Rng& rng)
{
    HDC hMemDC = CreateCompatibleDC(NULL);
    // Half of the calls get NULL, one in eight a random number as the handle, and the remaining
    // three in eight the memory DC.
    HDC hDC = rng.OneIn(2) ? NULL : (rng.OneIn(4) ? (HDC)(UINT_PTR)rng.Next() : hMemDC);
    const int nMode = rng.OneIn(2) ? (int)rng.Below(4) : rng.Int();
    Journal("%s(h, %s, %d)", row.pszName, hDC == hMemDC ? "memory DC" : hDC ? "a random DC" : "NULL", nMode);
    long nResult;
    {
        // The inner block ends the Call before DeleteDC runs, so the clean-up is neither timed nor
        // blamed on the export. nResult is declared outside to outlive it.
        Call call(row.pszName);
        nResult = Export<BOOL(WINAPI*)(HWND, HDC, int)>(row.pszName)(h, hDC, nMode);
    }
    DeleteDC(hMemDC);
    return nResult;
}

// The host's device context is a memory one: a document cannot start on it,
// so the call goes through its checks and refusals without printing a page.
long CallPrint(const ExportRow& row, HWND h, Rng& rng)
{
    HDC hMemDC = CreateCompatibleDC(NULL);
    // Declarators are initialised from left to right, which fixes the order of the draws. Drawn
    // inside the argument list of the call, their order would be up to the compiler.
    const int cx = (int)OddExtent(rng), cy = (int)OddExtent(rng), nOrientation = (int)rng.Below(4);
    Journal("%s(h, memory DC, %d, %d, %d)", row.pszName, cx, cy, nOrientation);
    long nResult;
    {
        Call call(row.pszName);
        nResult = Export<int(WINAPI*)(HWND, HDC, int, int, int)>(row.pszName)(h, hMemDC, cx, cy, nOrientation);
    }
    DeleteDC(hMemDC);
    return nResult;
}

long CallGlobal(const ExportRow& row, HWND h, Rng& rng)
{
    Record<OVGLOBAL> global(rng);
    // Only OVsetglobal gets its counts limited; another export of this shape receives the plain
    // random bytes. One count in three is Int() % 3, which keeps the sign and gives -2 to 2. The
    // others reach at most 8 subsets of 30 points, 240 in all.
    if (global.Get() && std::strcmp(row.pszName, "OVsetglobal") == 0) {
        // Titles may come without their zero byte; the sizes stay ones a chart can draw in time.
        (*global).nSubsets = rng.OneIn(3) ? rng.Int() % 3 : 1 + (LONG)rng.Below(8);
        (*global).nPoints = rng.OneIn(3) ? rng.Int() % 3 : 1 + (LONG)rng.Below(30);
    }
    Journal("%s(h, %s)", row.pszName, global.Get() ? "record" : "NULL");
    Call call(row.pszName);
    return Export<LONG(WINAPI*)(HWND, OVGLOBAL*)>(row.pszName)(h, global.Get());
}

long CallPixelConv(const ExportRow& row, HWND h, Rng& rng)
{
    // Five records with five separate null rolls, so any mix of null and valid pointers can turn
    // up in one call. Each value is written only when its own record is not null.
    Record<int> axis(rng), x(rng), y(rng);
    Record<double> dx(rng), dy(rng);
    // Half of the axis values lie between -1 and 5, the others come from the whole mix of Int().
    if (axis.Get())
        *axis = rng.OneIn(2) ? (int)rng.Below(7) - 1 : rng.Int();
    if (x.Get())
        *x = rng.Int() % 5000;
    if (y.Get())
        *y = rng.Int() % 5000;
    if (dx.Get())
        *dx = rng.Double();
    if (dy.Get())
        *dy = rng.Double();
    const BOOL bRight = rng.Below(2), bTop = rng.Below(2), bToPixel = rng.Below(2);
    Journal("%s(h, axis, x, y, dx, dy, %d, %d, %d)", row.pszName, bRight, bTop, bToPixel);
    Call call(row.pszName);
    return Export<LPFNOVCONVPIXELTOGRAPH>(row.pszName)(h, axis.Get(), x.Get(), y.Get(), dx.Get(), dy.Get(), bRight,
                                                      bTop, bToPixel);
}

// The export takes only a message, so the handle is ignored and the result says nothing about it.
long CallFilter(const ExportRow& row, HWND h, Rng& rng)
{
    // Never a key or click for the chart itself: those open menus and dialogs
    // that wait for a user. The filter sees them addressed to other windows.
    static const UINT kMessages[] = { WM_NULL, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_MOUSEMOVE, WM_TIMER, WM_PAINT,
                                      WM_SYSKEYDOWN, WM_COMMAND };
    Record<MSG> msg(rng);
    if (msg.Get()) {
        (*msg).hwnd = rng.OneIn(2) ? NULL : ParentWindow();
        (*msg).message = kMessages[rng.Below(sizeof kMessages / sizeof kMessages[0])];
        // wParam still holds random bytes at this point and may happen to be F1, the usual help
        // key of Windows; F2 is sent in its place.
        if ((*msg).message == WM_KEYDOWN && (*msg).wParam == VK_F1)
            (*msg).wParam = VK_F2;
    }
    (void)h;
    Journal("%s(%s)", row.pszName, msg.Get() ? "message" : "NULL");
    Call call(row.pszName);
    return Export<BOOL(WINAPI*)(MSG*)>(row.pszName)(msg.Get());
}

long CallSerial(const ExportRow& row, Rng& rng)
{
    // Only the output side may be null. For SerialFromDate that is the serial, for DateFromSerial
    // the date; the input record is always there, which is why *serial can be written and logged
    // below without a test.
    Record<double> serial(rng, row.shape == Shape::SerialFromDate);
    Record<OVDATETIME> date(rng, row.shape == Shape::DateFromSerial);
    const int nType = rng.OneIn(2) ? (int)rng.Below(4) : rng.Int();
    if (row.shape == Shape::DateFromSerial) {
        *serial = rng.Double();
        Journal("%s(%g, date, %d)", row.pszName, *serial, nType);
        Call call(row.pszName);
        Export<LPFNOVDECIPHERSERIALDATE>(row.pszName)(serial.Get(), date.Get(), nType);
    } else {
        Journal("%s(serial, date, %d)", row.pszName, nType);
        Call call(row.pszName);
        Export<LPFNOVCREATESERIALDATE>(row.pszName)(serial.Get(), date.Get(), nType);
    }
    return 0;
}

} // namespace

// The desktop and the parent are real windows, so a library that merely asked whether the window
// exists would let them through. Numbers from 1 to 40 imitate small windowless handles.
HWND DeadHandle(Rng& rng, HWND hDestroyed)
{
    switch (rng.Below(6)) {
    case 0: return hDestroyed;
    case 1: return (HWND)(UINT_PTR)(1 + rng.Below(40));       // a windowless number never handed out
    case 2: return (HWND)(UINT_PTR)rng.Next();
    case 3: return GetDesktopWindow();
    case 4: return ParentWindow();
    default: return NULL;
    }
}

// Row reach is not checked here: for a DeadHandlesOnly row the caller must pass a handle that is
// no chart, or a dialog may wait for a user. Each Shape has its case; a new one without a case
// would fall through to the final return and report 0 with nothing called.
long CallExport(const ExportRow& row, HWND h, Rng& rng)
{
    switch (row.shape) {
    case Shape::Handle:
        return CallHandle(row, h);
    case Shape::HandleInt3: {
        const int cx = (int)OddExtent(rng), cy = (int)OddExtent(rng);
        Journal("%s(h, %d, %d)", row.pszName, cx, cy);
        Call call(row.pszName);
        return Export<BOOL(WINAPI*)(HWND, int, int)>(row.pszName)(h, cx, cy);
    }
    case Shape::HandleDcMode:
        return CallDrawCursor(row, h, rng);
    case Shape::HandlePrint:
        return CallPrint(row, h, rng);
    case Shape::HandleSize:
    case Shape::HandleSizeFile:
        return CallWithSize(row, h, rng);
    case Shape::HandlePoint: {
        Record<POINT> pt(rng);
        Journal("%s(h, point)", row.pszName);
        Call call(row.pszName);
        return Export<int(WINAPI*)(HWND, POINT*)>(row.pszName)(h, pt.Get());
    }
    case Shape::HandleFlagFile: {
        const std::string file = OutputFolder() + "out.txt";
        Journal("%s(h, flag, file)", row.pszName);
        Call call(row.pszName);
        return Export<int(WINAPI*)(HWND, BOOL, LPCSTR)>(row.pszName)(h, rng.Below(2), file.c_str());
    }
    case Shape::HandleFlagSize: {
        Record<SIZE> size(rng);
        Journal("%s(h, flag, size)", row.pszName);
        Call call(row.pszName);
        return Export<int(WINAPI*)(HWND, BOOL, SIZE*)>(row.pszName)(h, rng.Below(2), size.Get());
    }
    case Shape::HandleRecord: {
        // These records carry nothing: the library must not touch a byte of them.
        GuardBuffer none(0);
        Journal("%s(h, an empty record)", row.pszName);
        Call call(row.pszName);
        // Null goes in one time in three under the same journal line; a replay draws the same
        // choice again.
        return Export<LONG(WINAPI*)(HWND, void*)>(row.pszName)(h, rng.OneIn(3) ? NULL : none.Data());
    }
    case Shape::HandleGlobal:
        return CallGlobal(row, h, rng);
    case Shape::PixelConv:
        return CallPixelConv(row, h, rng);
    case Shape::Msg:
        return CallFilter(row, h, rng);
    case Shape::Void: {
        Journal("%s()", row.pszName);
        Call call(row.pszName);
        Export<void(WINAPI*)()>(row.pszName)();
        return 0;
    }
    case Shape::Id: {
        const DWORD nId = rng.OneIn(2) ? 50000 + rng.Below(40) : (DWORD)rng.Int();
        Journal("%s(%lu)", row.pszName, (unsigned long)nId);
        Call call(row.pszName);
        Export<void(WINAPI*)(DWORD)>(row.pszName)(nId);
        return 0;
    }
    case Shape::KindId: {
        const DWORD nKind = rng.OneIn(2) ? kKinds[rng.Below(4)] : (DWORD)rng.Int();
        // Kind and id are rolled separately, so about a quarter of the calls pair a known kind
        // with an id from 2100 to 3899.
        const DWORD nId = rng.OneIn(2) ? 2100 + rng.Below(1800) : (DWORD)rng.Int();
        Journal("%s(%lu, %lu)", row.pszName, (unsigned long)nKind, (unsigned long)nId);
        Call call(row.pszName);
        return Export<BOOL(WINAPI*)(DWORD, DWORD)>(row.pszName)(nKind, nId);
    }
    case Shape::SerialFromDate:
    case Shape::DateFromSerial:
        return CallSerial(row, rng);
    }
    return 0;
}

} // namespace fuzz

// Chart lifecycle at the host's door: handles, refusals, the first
// notification, the exports on unknown handles, and create/destroy cycles.
#include <gtest/gtest.h>
#include <windows.h>
#include <ostream>
#include <string>
#include <vector>
#include "support/notifysink.h"
#include "ovgraphs.h"
#include "support/heapbytes.h"

namespace {

// What a kind must show once its window exists; a help context of 0 means that the kind registers
// none.
struct KindCase {
    DWORD nKind;
    const char* pszClass;
    DWORD dwHelpContext;
};

const KindCase kKinds[] = {
    {OVOT_GRAPH, "OVGraphClass", 10},
    {OVOT_PIECHART, "OVPieClass", 220},
    {OVOT_SGRAPH, "OVSGraphClass", 130},
    {OVOT_PGRAPH, "OVPGraphClass", 0},
};

// These are edges, not sizes: 310 - 10 gives the width of 300 and 220 - 20 the height of 200
// checked below.
const RECT kRect = {10, 20, 310, 220};
const UINT kId = 1001;

// The counter's address travels in lParam. Returning TRUE keeps the enumeration going; FALSE would
// stop it at the first child.
BOOL CALLBACK CountOne(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

// EnumChildWindows finishes before it returns, so a local counter is enough. It also visits
// children of children, so 0 means that nothing is left at any depth.
int CountChildWindows(HWND hParent)
{
    int n = 0;
    EnumChildWindows(hParent, CountOne, (LPARAM)&n);
    return n;
}

std::string ClassOf(HWND hWnd)
{
    char sz[64] = {0};
    // If the call fails, the zeroed buffer gives an empty string, which matches none of the
    // expected class names.
    GetClassNameA(hWnd, sz, sizeof sz);
    return sz;
}

// The style a window is created with: the graph kinds hide the scroll bars they
// don't need as soon as their settings are applied, so read it at creation.
DWORD g_dwCreatedStyle = 0;
// HCBT_CREATEWND comes before the new window gets its first message, so the style is still the one
// asked for. Popups are passed over, and a later non-popup window would overwrite the value. The
// next hook's answer must be returned, because a nonzero one would prevent the creation.
LRESULT CALLBACK RecordCreateStyle(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const CBT_CREATEWNDA* pCreate = reinterpret_cast<CBT_CREATEWNDA*>(lParam);
        if (pCreate && pCreate->lpcs && !(pCreate->lpcs->style & WS_POPUP))
            g_dwCreatedStyle = (DWORD)pCreate->lpcs->style;
    }
    (void)wParam;
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

class KindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindTest, WindowedChartIsItsWindowWithChartStyleAndFirstNotification)
{
    NotifySink sink;
    // The global outlives each run, so a style left from the previous kind could otherwise satisfy
    // the check.
    g_dwCreatedStyle = 0;
    // The hook covers this thread only, and its procedure is in this process, so no module handle
    // is needed. It is removed right after OVcreate so that it sees no other windows.
    HHOOK hHook = SetWindowsHookExA(WH_CBT, RecordCreateStyle, NULL, GetCurrentThreadId());
    HWND hChart = OVcreate(GetParam().nKind, WS_BORDER, &kRect, sink.Window(), kId);
    UnhookWindowsHookEx(hHook);
    ASSERT_NE(hChart, (HWND)NULL);
    EXPECT_TRUE(IsWindow(hChart));
    EXPECT_EQ(ClassOf(hChart), GetParam().pszClass);
    // The mask compares all three bits at once; a plain truth test would pass with just one of
    // them set.
    EXPECT_EQ(g_dwCreatedStyle & (WS_CHILD | WS_VSCROLL | WS_HSCROLL), (DWORD)(WS_CHILD | WS_VSCROLL | WS_HSCROLL));
    DWORD dwStyle = (DWORD)GetWindowLongA(hChart, GWL_STYLE);
    EXPECT_TRUE(dwStyle & WS_CHILD);
    EXPECT_TRUE(dwStyle & WS_BORDER);
    EXPECT_EQ(GetParent(hChart), sink.Window());
    EXPECT_EQ(GetDlgCtrlID(hChart), (int)kId);
    EXPECT_EQ(GetWindowTextLengthA(hChart), 0);
    RECT rc = {};
    GetWindowRect(hChart, &rc);
    // The rectangle given to OVcreate is the outer size: the window measures 300 x 200 with its
    // border included.
    EXPECT_EQ(rc.right - rc.left, 300);
    EXPECT_EQ(rc.bottom - rc.top, 200);

    // Sent while OVcreate ran, before the handle came back.
    std::vector<SinkMessage> applied;
    for (const SinkMessage& m : sink.Commands(kId))
        if (m.wCode == OVN_CUSTOMSAPPLIED)
            applied.push_back(m);
    // Exactly one such notification is due, and the fatal check protects the index on the next
    // line.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ((HWND)applied[0].lParam, hChart);

    EXPECT_EQ(OVgethelpcontext(hChart), GetParam().dwHelpContext);
    EXPECT_EQ(OVallocateindmemory(hChart), TRUE);

    EXPECT_EQ(OVdestroy(hChart), TRUE);
    EXPECT_FALSE(IsWindow(hChart));
    EXPECT_EQ(OVgethelpcontext(hChart), 0u);   // the window's entry goes with it
    // The first destroy unregistered the chart, so the same handle is now unknown and is refused.
    EXPECT_EQ(OVdestroy(hChart), FALSE);
}

// A parent that keeps nothing of what it receives, so that the heap measures the library.
struct PlainParent {
    // A system window class handles the messages and no test code records them. A NotifySink would
    // store each notification, and that growth would look like a leak.
    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 400, 300, NULL, NULL,
                                GetModuleHandleA(NULL), NULL);
    ~PlainParent() { DestroyWindow(hWnd); }
    HWND Window() const { return hWnd; }
};

TEST_P(KindTest, CreateDestroyCyclesLeakNothing)
{
    PlainParent sink;
    // The result is returned, not asserted, so that the caller can report the batch and cycle that
    // failed.
    auto cycle = [&](HWND hParent) {
        HWND hChart = OVcreate(GetParam().nKind, 0, &kRect, hParent, kId);
        if (!hChart)
            return false;
        OVreinitialize(hChart);
        OVallocateindmemory(hChart);
        return OVdestroy(hChart) == TRUE;
    };
    // Wine's own heap use grows for the first couple of thousand images (its GDI
    // tables and caches) and then stays; a leak of ours grows in every batch.
    // So: at least 2000 cycles, then batches until one leaves the heap as it was.
    for (HWND hParent : {sink.Window(), (HWND)NULL}) {
        // Four batches of 500 make the 2000 cycles that must run in any case; fourteen, or 7000
        // cycles, is the limit for a heap that doesn't settle.
        const int kBatch = 500, kMinBatches = 4, kMaxBatches = 14;
        long long nLastGrowth = -1;
        int nBatches = 0;
        while (nBatches < kMaxBatches) {
            // Growth is measured for each batch separately, so what the early batches added
            // doesn't count against the later ones.
            long long nBefore = BusyHeapBytes();
            for (int i = 0; i < kBatch; ++i)
                ASSERT_TRUE(cycle(hParent)) << "batch " << nBatches << " cycle " << i;
            nLastGrowth = BusyHeapBytes() - nBefore;
            ++nBatches;
            // A quiet early batch doesn't end the loop before the fourth. The limit is tight:
            // losing 3 bytes in each cycle adds 1500 in a batch and keeps the loop going.
            if (nBatches >= kMinBatches && nLastGrowth < 1024)
                break;
        }
        // Only the last batch decides: either it was the quiet one that ended the loop, or the
        // limit was reached while the heap still grew.
        EXPECT_LT(nLastGrowth, 1024) << (hParent ? "windowed" : "windowless")
                                     << ": still growing after " << nBatches * kBatch << " cycles";
        EXPECT_EQ(CountChildWindows(sink.Window()), 0);
    }
}

// Googletest finds this by argument lookup, so it must stay in the namespace of KindCase. Without
// it, failures would print the raw bytes of the struct.
void PrintTo(const KindCase& kind, std::ostream* os)
{
    *os << kind.nKind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             // Parameter names must be unique and alphanumeric, which the kind
                             // codes are; a graph's tests end in 300.
                             return std::to_string(info.param.nKind);
                         });

// After 1, 2 and 3 are handed out and 2 is given back, the next chart gets 2 and not 4. The first
// expectation also requires that no earlier test has left a windowless chart alive.
TEST(Lifecycle, WindowlessChartsTakeTheSmallestFreeNumber)
{
    HWND h1 = OVcreate(OVOT_GRAPH, 0, &kRect, NULL, kId);
    HWND h2 = OVcreate(OVOT_PIECHART, 0, &kRect, NULL, kId);
    HWND h3 = OVcreate(OVOT_SGRAPH, 0, &kRect, NULL, kId);
    EXPECT_EQ(h1, (HWND)1);
    EXPECT_EQ(h2, (HWND)2);
    EXPECT_EQ(h3, (HWND)3);
    EXPECT_EQ(OVdestroy(h2), TRUE);
    HWND h4 = OVcreate(OVOT_PGRAPH, 0, &kRect, NULL, kId);
    EXPECT_EQ(h4, (HWND)2);
    for (HWND h : {h1, h3, h4})
        EXPECT_EQ(OVdestroy(h), TRUE);
}

TEST(Lifecycle, RecreationMovesTheChartToANewHandle)
{
    NotifySink sink;
    HWND hNumber = OVcreate(OVOT_PIECHART, 0, &kRect, NULL, kId);
    ASSERT_EQ(hNumber, (HWND)1);

    // The first argument takes an existing chart's handle in place of a kind code. The new control
    // ID, 77, lets the later check tell that the notifications came from the re-created chart.
    HWND hWindow = OVcreate((DWORD)(UINT_PTR)hNumber, 0, &kRect, sink.Window(), 77);
    ASSERT_NE(hWindow, (HWND)NULL);
    EXPECT_TRUE(IsWindow(hWindow));
    EXPECT_EQ(ClassOf(hWindow), "OVPieClass");
    EXPECT_EQ(OVdestroy(hNumber), FALSE);   // the old handle is gone
    EXPECT_FALSE(sink.Commands(77).empty());

    // Back to a windowless chart: the old window is destroyed first.
    HWND hAgain = OVcreate((DWORD)(UINT_PTR)hWindow, 0, &kRect, NULL, 77);
    // The number 1 became free when the chart moved to a window, so it is given out again.
    EXPECT_EQ(hAgain, (HWND)1);
    EXPECT_FALSE(IsWindow(hWindow));
    EXPECT_EQ(CountChildWindows(sink.Window()), 0);
    EXPECT_EQ(OVdestroy(hWindow), FALSE);
    EXPECT_EQ(OVdestroy(hAgain), TRUE);
}

// What a host set before the re-creation, read back through the new handle.
struct HostSettings {
    // The zeros are only starting values; ReadSettings overwrites all three.
    LONG nSubsets = 0, nPoints = 0, nPrecision = 0;
    std::vector<float> values;
    std::string title;
};

HostSettings ReadSettings(HWND h)
{
    HostSettings s;
    s.nSubsets = OVnget(h, OVP_nSUBSETS);
    s.nPoints = OVnget(h, OVP_nPOINTS);
    s.nPrecision = OVnget(h, OVP_nPRECISION);
    // With a NULL buffer the call gives the size in bytes, and a second call fetches the data. Two
    // subsets of three points make 24 bytes, so 6 floats; a size of 0 or less leaves the vector
    // empty and skips the second call.
    const LONG nBytes = OVvget(h, OVP_faYDATA, NULL);
    s.values.resize(nBytes > 0 ? (size_t)nBytes / sizeof(float) : 0);
    if (!s.values.empty()) {
        EXPECT_EQ(OVvget(h, OVP_faYDATA, s.values.data()), 0);
    }
    char szTitle[101] = {0};
    EXPECT_EQ(OVszget(h, OVP_szMAINTITLE, szTitle), 1);
    s.title = szTitle;
    return s;
}

TEST(Lifecycle, RecreationKeepsTheDataAndSettings)
{
    NotifySink first, second;
    const float aValues[6] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f};
    for (DWORD nKind : {OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH}) {
        HWND h = OVcreate(nKind, 0, &kRect, NULL, kId);
        ASSERT_NE(h, (HWND)NULL);
        ASSERT_TRUE(OVnset(h, OVP_nSUBSETS, 2));
        ASSERT_TRUE(OVnset(h, OVP_nPOINTS, 3));
        ASSERT_TRUE(OVnset(h, OVP_nPRECISION, 3));
        // The six values fill the 2 x 3 layout set just before, so the subsets and points have to
        // be set first.
        ASSERT_TRUE(OVvset(h, OVP_faYDATA, aValues, 6));
        ASSERT_TRUE(OVszset(h, OVP_szMAINTITLE, "Kept across windows"));
        const HostSettings before = ReadSettings(h);
        // Without this, two empty lists would compare equal further down and the test would prove
        // nothing.
        ASSERT_EQ(before.values.size(), 6u);
        // Windowless to windowed, to another parent, and back to windowless.
        for (HWND hParent : {first.Window(), second.Window(), (HWND)NULL}) {
            HWND hNew = OVcreate((DWORD)(UINT_PTR)h, 0, &kRect, hParent, kId);
            ASSERT_NE(hNew, (HWND)NULL) << nKind;
            // Re-creation retires the old handle, so the next round and the final destroy must go
            // through the new one.
            h = hNew;
            const HostSettings after = ReadSettings(h);
            EXPECT_EQ(after.nSubsets, 2) << nKind;
            EXPECT_EQ(after.nPoints, 3) << nKind;
            EXPECT_EQ(after.nPrecision, 3) << nKind;
            EXPECT_EQ(after.values, before.values) << nKind;
            EXPECT_EQ(after.title, before.title) << nKind;
        }
        EXPECT_EQ(OVdestroy(h), TRUE);
    }
}

// The child counts of both parents can change here: the old window has to leave the first parent,
// and the new one has to be a child of the second.
TEST(Lifecycle, RecreatingAWindowedChartInAnotherParentReplacesItsWindow)
{
    NotifySink first, second;
    HWND hOld = OVcreate(OVOT_GRAPH, 0, &kRect, first.Window(), kId);
    ASSERT_NE(hOld, (HWND)NULL);
    HWND hNew = OVcreate((DWORD)(UINT_PTR)hOld, 0, &kRect, second.Window(), kId);
    ASSERT_NE(hNew, (HWND)NULL);
    EXPECT_FALSE(IsWindow(hOld));
    EXPECT_EQ(GetParent(hNew), second.Window());
    EXPECT_EQ(CountChildWindows(first.Window()), 0);
    EXPECT_EQ(OVdestroy(hNew), TRUE);
}

TEST(Lifecycle, NumbersThatAreKindCodesNameChartsOnceTaken)
{
    // Each kind is asked for while its code names no chart yet.
    std::vector<HWND> handles;
    for (int i = 1; i <= 308; ++i) {
        // The first argument is looked up as a chart before it is read as a kind. Graphs are
        // therefore made only up to number 299, while 300 is still free, and the scatter of kinds
        // after that avoids codes already taken: 304 is last used as a kind for chart 303.
        DWORD nKind = i < 300 ? OVOT_GRAPH : i < 302 ? OVOT_PIECHART : i < 304 ? OVOT_SGRAPH : OVOT_PGRAPH;
        HWND h = OVcreate(nKind, 0, &kRect, NULL, kId);
        ASSERT_EQ(h, (HWND)(UINT_PTR)i);
        handles.push_back(h);
    }
    // Now 300 and 304 name charts: each is re-created under the smallest free
    // number, its own, and no new chart is made.
    EXPECT_EQ(OVcreate(OVOT_GRAPH, 0, &kRect, NULL, kId), (HWND)300);
    EXPECT_EQ(OVcreate(OVOT_SGRAPH, 0, &kRect, NULL, kId), (HWND)304);
    // Number 309 would have been the next one free, so its refusal shows that neither call made a
    // chart.
    EXPECT_EQ(OVdestroy((HWND)309), FALSE);
    for (HWND h : handles)
        EXPECT_EQ(OVdestroy(h), TRUE);
}

TEST(Lifecycle, BadArgumentsCreateNothing)
{
    NotifySink sink;
    // The missing rectangle and the zero control ID are each tried with and without a parent,
    // since both paths have to refuse them.
    EXPECT_EQ(OVcreate(OVOT_GRAPH, 0, NULL, sink.Window(), kId), (HWND)NULL);
    EXPECT_EQ(OVcreate(OVOT_GRAPH, 0, NULL, NULL, kId), (HWND)NULL);
    EXPECT_EQ(OVcreate(OVOT_GRAPH, 0, &kRect, sink.Window(), 0), (HWND)NULL);
    EXPECT_EQ(OVcreate(OVOT_GRAPH, 0, &kRect, NULL, 0), (HWND)NULL);
    // None of these is a kind code, and none may name a live chart at this point; 1 would do so if
    // an earlier test had left a windowless chart behind.
    for (DWORD nKind : {0u, 1u, 301u, 303u, 306u, 309u, 0xFFFFFFFFu})
        EXPECT_EQ(OVcreate(nKind, 0, &kRect, sink.Window(), kId), (HWND)NULL) << nKind;
    // A parent that is no window: the window cannot be made.
    EXPECT_EQ(OVcreate(OVOT_GRAPH, 0, &kRect, (HWND)(UINT_PTR)0x7FFF0000, kId), (HWND)NULL);
    EXPECT_EQ(CountChildWindows(sink.Window()), 0);
    // A refused call must not notify the parent either, so the whole message list is checked, not
    // just the commands.
    EXPECT_TRUE(sink.Messages().empty());
    // Nothing was registered: the first windowless chart still gets 1.
    HWND h = OVcreate(OVOT_GRAPH, 0, &kRect, NULL, kId);
    EXPECT_EQ(h, (HWND)1);
    OVdestroy(h);
}

TEST(Lifecycle, EveryChartExportRefusesAnUnknownHandle)
{
    const HWND hNone = (HWND)(UINT_PTR)12345;
    // Size and point are valid, so a refusal can only come from the handle.
    SIZE size = {1000, 800};
    POINT pt = {5, 5};
    struct Case {
        const char* pszName;
        LONG nResult;
        LONG nExpected;
    };
    // The exports run while this array is being built; the loop below only compares results, so
    // one mismatch doesn't keep the others from being called. The three sheet launchers answer -1
    // to an unknown handle, all others 0.
    const Case cases[] = {
        {"OVdestroy", OVdestroy(hNone), 0},
        {"OVgetmeta", (LONG)(UINT_PTR)OVgetmeta(hNone), 0},
        {"OVresetimage", OVresetimage(hNone, 0, 0), 0},
        {"OVreinitialize", OVreinitialize(hNone), 0},
        {"OVreinitializecustoms", OVreinitializecustoms(hNone), 0},
        {"OVlaunchcustomize", OVlaunchcustomize(hNone), -1},
        {"OVlaunchexport", OVlaunchexport(hNone), 0},
        {"OVlaunchprintdialog", OVlaunchprintdialog(hNone, 0, &size), 0},
        {"OVlaunchmaximize", OVlaunchmaximize(hNone), 0},
        {"OVlaunchtextexport", OVlaunchtextexport(hNone, FALSE, NULL), 0},
        {"OVlaunchcolordialog", OVlaunchcolordialog(hNone), -1},
        {"OVlaunchfontdialog", OVlaunchfontdialog(hNone), -1},
        {"OVlaunchpopupmenu", OVlaunchpopupmenu(hNone, &pt), 0},
        {"OVcopymetatoclipboard", OVcopymetatoclipboard(hNone, &size), 0},
        {"OVcopymetatofile", OVcopymetatofile(hNone, &size, "x.wmf"), 0},
        {"OVcopybitmaptoclipboard", OVcopybitmaptoclipboard(hNone, &size), 0},
        {"OVcopybitmaptofile", OVcopybitmaptofile(hNone, &size, "x.bmp"), 0},
        {"OVcopyoletoclipboard", OVcopyoletoclipboard(hNone, &size), 0},
        {"OVdrawcursor", OVdrawcursor(hNone, NULL, 0), 0},
        {"OVallocateindmemory", OVallocateindmemory(hNone), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nResult, c.nExpected) << c.pszName;
}

TEST(Lifecycle, MissingSizeOrPointGivesZeroWithoutWork)
{
    // The chart is real here, so the zeros below come from the missing pointer and not from a
    // refused handle.
    HWND h = OVcreate(OVOT_GRAPH, 0, &kRect, NULL, kId);
    ASSERT_NE(h, (HWND)NULL);
    // A menu or dialog that opened in spite of the NULL would wait for a user and hold up the
    // test.
    EXPECT_EQ(OVlaunchpopupmenu(h, NULL), 0);
    EXPECT_EQ(OVlaunchprintdialog(h, TRUE, NULL), 0);
    EXPECT_EQ(OVcopymetatoclipboard(h, NULL), 0);
    EXPECT_EQ(OVcopymetatofile(h, NULL, "x.wmf"), 0);
    EXPECT_EQ(OVcopybitmaptoclipboard(h, NULL), 0);
    EXPECT_EQ(OVcopybitmaptofile(h, NULL, "x.bmp"), 0);
    EXPECT_EQ(OVcopyoletoclipboard(h, NULL), 0);
    EXPECT_EQ(OVdestroy(h), TRUE);
}

TEST(Lifecycle, WindowlessGraphRegistersItsHelpContextUnderZeroUntilDestroyed)
{
    HWND h = OVcreate(OVOT_GRAPH, 0, &kRect, NULL, kId);
    ASSERT_NE(h, (HWND)NULL);
    // Creating a windowless chart isn't enough to enter its help context; the re-initialisation
    // does that, under key 0.
    EXPECT_EQ(OVreinitialize(h), TRUE);
    EXPECT_EQ(OVgethelpcontext(NULL), 10u);
    NotifySink sink;
    // A window that holds no chart has no entry of its own and must not be given the one under key
    // 0.
    EXPECT_EQ(OVgethelpcontext(sink.Window()), 0u);
    EXPECT_EQ(OVdestroy(h), TRUE);
    EXPECT_EQ(OVgethelpcontext(NULL), 0u);   // the chart's entry goes with it
}

TEST(Lifecycle, MessageFilterPassesOverWhatIsNotTheLibrarys)
{
    EXPECT_EQ(OVfilterdllmsg(NULL), FALSE);
    NotifySink sink;
    // Space is a key, so the message is of a sort a chart could take; only the window it is
    // addressed to rules it out.
    MSG msg = {sink.Window(), WM_KEYDOWN, VK_SPACE, 0, 0, {0, 0}};
    EXPECT_EQ(OVfilterdllmsg(&msg), FALSE);   // not one of the library's windows
}

TEST(Lifecycle, ImageOfANewWindowlessChartIsNoneYet)
{
    HWND h = OVcreate(OVOT_PIECHART, 0, &kRect, NULL, kId);
    ASSERT_NE(h, (HWND)NULL);
    // The chart hasn't been re-initialised since its creation, and until then there is no metafile
    // to hand out.
    EXPECT_EQ(OVgetmeta(h), (HMETAFILE)NULL);
    EXPECT_EQ(OVdestroy(h), TRUE);
}

} // namespace

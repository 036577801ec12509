// Refusals of the lifecycle exports and the diagnostics they write to the pane.
#include "chartfixture.h"
#include <functional>
#include <vector>

namespace {

// The newline belongs to the expected text, since the tests compare the pane's whole content.
const char kBadHandle[] = "OVGRAPHS.DLL Invalid object handle.\n";
const RECT kRect = {0, 0, 300, 200};

TEST_F(ChartTest, CreateRefusalsWriteTheirDiagnostics)
{
    // The creation is held as a function so that the loop can clear the pane first and tie
    // whatever appears to that one row.
    struct Case {
        const char* pszName;
        std::function<HWND()> create;
        const char* pszText;
    };
    // Each row spoils one argument and keeps the others usable: first the rectangle, then the
    // control id, then twice the kind, with a good rectangle and id 1.
    const std::vector<Case> cases = {
        {"null rectangle", [] { return OVcreate(OVOT_GRAPH, 0, NULL, NULL, 1); },
         "OVGRAPHS.DLL Invalid arguments passed to OVcreate.\n"},
        {"control id 0", [] { return OVcreate(OVOT_PGRAPH, 0, &kRect, NULL, 0); },
         "OVGRAPHS.DLL Invalid arguments passed to OVcreate.\n"},
        {"kind 301", [] { return OVcreate(301, 0, &kRect, NULL, 1); },
         "OVGRAPHS.DLL Invalid Object Id passed to OVcreate.\n"},
        {"kind 0", [] { return OVcreate(0, 0, &kRect, NULL, 1); },
         "OVGRAPHS.DLL Invalid Object Id passed to OVcreate.\n"},
    };
    for (const Case& c : cases) {
        ClearPane();
        EXPECT_EQ(c.create(), (HWND)NULL) << c.pszName;
        EXPECT_EQ(PaneText(), c.pszText) << c.pszName;
    }
}

TEST_F(ChartTest, EveryChartExportWrites50009ForAnUnknownHandle)
{
    const HWND hNone = (HWND)(UINT_PTR)4242;
    // Usable arguments, so that in the rows passing them the handle is the one thing to refuse.
    SIZE size = {100, 100};
    POINT pt = {1, 1};
    // Wrapping the calls as void functions brings different signatures and results into one table;
    // the return values are dropped and just the message is compared.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"OVdestroy", [&] { OVdestroy(hNone); }},
        {"OVgetmeta", [&] { OVgetmeta(hNone); }},
        {"OVresetimage", [&] { OVresetimage(hNone, 0, 0); }},
        {"OVreinitialize", [&] { OVreinitialize(hNone); }},
        {"OVreinitializecustoms", [&] { OVreinitializecustoms(hNone); }},
        {"OVlaunchcustomize", [&] { OVlaunchcustomize(hNone); }},
        {"OVlaunchexport", [&] { OVlaunchexport(hNone); }},
        {"OVlaunchprintdialog", [&] { OVlaunchprintdialog(hNone, 0, &size); }},
        {"OVlaunchmaximize", [&] { OVlaunchmaximize(hNone); }},
        {"OVlaunchtextexport", [&] { OVlaunchtextexport(hNone, FALSE, NULL); }},
        {"OVlaunchcolordialog", [&] { OVlaunchcolordialog(hNone); }},
        {"OVlaunchfontdialog", [&] { OVlaunchfontdialog(hNone); }},
        {"OVlaunchpopupmenu", [&] { OVlaunchpopupmenu(hNone, &pt); }},
        {"OVcopymetatoclipboard", [&] { OVcopymetatoclipboard(hNone, &size); }},
        {"OVcopymetatofile", [&] { OVcopymetatofile(hNone, &size, "a.wmf"); }},
        {"OVcopybitmaptoclipboard", [&] { OVcopybitmaptoclipboard(hNone, &size); }},
        {"OVcopybitmaptofile", [&] { OVcopybitmaptofile(hNone, &size, "a.bmp"); }},
        {"OVcopyoletoclipboard", [&] { OVcopyoletoclipboard(hNone, &size); }},
        {"OVdrawcursor", [&] { OVdrawcursor(hNone, NULL, 0); }},
        {"OVallocateindmemory", [&] { OVallocateindmemory(hNone); }},
        // The lookup comes before the pointer check.
        {"OVlaunchpopupmenu without a point", [&] { OVlaunchpopupmenu(hNone, NULL); }},
        {"OVcopymetatoclipboard without a size", [&] { OVcopymetatoclipboard(hNone, NULL); }},
    };
    for (const auto& call : calls) {
        ClearPane();
        call.second();
        // Exact equality also catches an export that reports the same handle twice.
        EXPECT_EQ(PaneText(), kBadHandle) << call.first;
    }
}

TEST_F(ChartTest, ExportsWithoutAChartWriteNothing)
{
    // The handle is as unknown as in the test above, yet this export has to stay silent. The
    // single comparison at the end covers the three calls together.
    OVgethelpcontext((HWND)(UINT_PTR)4242);
    OVfilterdllmsg(NULL);
    OVprocessdllidle();
    EXPECT_EQ(PaneText(), "");
}

TEST_F(ChartTest, NoNumberIsGivenTwiceWhenEveryNumberIsTaken)
{
    // Stand-in registrations; the charts themselves are not needed.
    HWND hFirst = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_GRAPH, &hFirst);
    ASSERT_EQ(hFirst, (HWND)1);
    // One chart may be registered under many numbers, so filling 2 .. 31999 needs no further
    // charts.
    for (UINT_PTR n = 2; n <= 31999; ++n)
        RegisterChart((HWND)n, &chart);
    // Asking for a free number does not reserve it, which is why 32000 is registered by hand
    // before the next question.
    EXPECT_EQ(FreeChartNumber(), (HWND)32000);
    RegisterChart((HWND)32000, &chart);
    EXPECT_EQ(FreeChartNumber(), (HWND)NULL);   // OVcreate then refuses (50002)
    // The extra entries go before the chart does; otherwise they would still point at it after
    // OVdestroy. Number 1 stays taken, so the lowest free number is then 2.
    for (UINT_PTR n = 2; n <= 32000; ++n)
        UnregisterChart((HWND)n);
    EXPECT_EQ(FreeChartNumber(), (HWND)2);
    EXPECT_EQ(OVdestroy(hFirst), TRUE);
}

TEST_F(ChartTest, WithEveryNumberTakenAKindCodeNamesAChart)
{
    // 1 .. 31999 taken: the kind codes themselves name charts, so OVcreate
    // re-creates the chart of that number, which takes its number again.
    HWND hFirst = NULL;
    RBaseEnt& chart = NewWindowless(OVOT_GRAPH, &hFirst);
    HWND hPie = NULL;
    RBaseEnt& pie = NewWindowless(OVOT_PIECHART, &hPie);
    ASSERT_EQ(hPie, (HWND)2);
    // The pie chart's own kind code is left out here because that number has to lead to the pie
    // chart, not to the graph.
    for (UINT_PTR n = 3; n <= 31999; ++n)
        if (n != OVOT_PIECHART)
            RegisterChart((HWND)n, &chart);
    RegisterChart((HWND)OVOT_PIECHART, &pie);
    // Number 2 passes from the pie chart to the graph. Left free, it would be the lowest free
    // number and the re-created chart would get 2 instead of its kind code.
    UnregisterChart(hPie);
    RegisterChart(hPie, &chart);
    EXPECT_EQ(OVcreate(OVOT_PIECHART, 0, &kRect, NULL, 1), (HWND)OVOT_PIECHART);
    // The same object must still be registered: re-creation reuses the chart.
    EXPECT_EQ(FindRegisteredChart((HWND)OVOT_PIECHART), &pie);
    UnregisterChart((HWND)OVOT_PIECHART);
    for (UINT_PTR n = 2; n <= 31999; ++n)
        UnregisterChart((HWND)n);
    // The pie chart gets its first number back, because OVdestroy finds a chart through the
    // registry.
    RegisterChart(hPie, &pie);
    EXPECT_EQ(OVdestroy(hPie), TRUE);
    EXPECT_EQ(OVdestroy(hFirst), TRUE);
}

TEST_F(ChartTest, ReinitializeLooksForThePaneOnlyForAWindowAndOnlyOnce)
{
    g_hWndDebugPane = NULL;
    HWND h = NULL;
    NewWindowless(OVOT_GRAPH, &h);
    ASSERT_EQ(OVreinitialize(h), TRUE);
    EXPECT_EQ(g_hWndDebugPane, (HWND)NULL);   // a windowless chart does not search

    HWND hParent = CreateWindowExA(0, "STATIC", "parent", WS_OVERLAPPED, 0, 0, 400, 300, NULL, NULL,
                                   GetModuleHandleA(NULL), NULL);
    HWND hWindowed = OVcreate(OVOT_PIECHART, 0, &kRect, hParent, 5);
    ASSERT_NE(hWindowed, (HWND)NULL);
    // (Which pane it finds depends on the desktop, which test processes share.)
    // With a pane known, the next re-initialisation keeps it.
    HWND hOther = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, hParent, NULL,
                                  GetModuleHandleA(NULL), NULL);
    // A plain edit window serves as a marker: had the second re-initialisation searched again, the
    // variable could have changed.
    g_hWndDebugPane = hOther;
    ASSERT_EQ(OVreinitialize(hWindowed), TRUE);
    EXPECT_EQ(g_hWndDebugPane, hOther);
    // The charts go before the parent, whose destruction takes its child windows along, hOther
    // included.
    OVdestroy(hWindowed);
    OVdestroy(h);
    DestroyWindow(hParent);
}

} // namespace

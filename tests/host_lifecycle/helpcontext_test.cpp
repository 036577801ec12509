// The help context that every windowless chart registers under key 0: it stays
// while any windowless chart that registered it lives, whatever other charts
// come and go, and goes with the last of them.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <vector>
#include "support/notifysink.h"
#include "ovgraphs.h"

namespace {

const RECT kRect = {0, 0, 300, 200};
const UINT kId = 1001;
// The context a graph registers; the shared entry must read this after every case as long as the
// first graph lives.
const DWORD kGraphContext = 10;

// The NULL parent makes the chart windowless, and the re-initialisation is what registers its help
// context. The checks are non-fatal because a fatal googletest assertion can't be used in a
// function that returns a value.
HWND NewWindowless(DWORD nKind)
{
    HWND h = OVcreate(nKind, 0, &kRect, NULL, kId);
    EXPECT_NE(h, (HWND)NULL);
    EXPECT_EQ(OVreinitialize(h), TRUE);
    return h;
}

TEST(WindowlessHelpContext, OtherChartsComingAndGoingLeaveTheSharedEntry)
{
    NotifySink parent;
    struct Case {
        const char* pszWhat;
        std::function<void()> run;
    };
    // Every case destroys what it creates, so the graph made before the loop is again the only
    // registered windowless chart when the context is read. The windowed cases have a window as
    // their key, not 0.
    const Case cases[] = {
        {"a windowed pie chart created and destroyed",
         [&] { EXPECT_EQ(OVdestroy(OVcreate(OVOT_PIECHART, 0, &kRect, parent.Window(), kId)), TRUE); }},
        {"a windowed graph created and destroyed",
         [&] { EXPECT_EQ(OVdestroy(OVcreate(OVOT_GRAPH, 0, &kRect, parent.Window(), kId)), TRUE); }},
        {"a windowless polar graph, which registers none, destroyed",
         [] { EXPECT_EQ(OVdestroy(NewWindowless(OVOT_PGRAPH)), TRUE); }},
        {"a second windowless graph destroyed",
         [] { EXPECT_EQ(OVdestroy(NewWindowless(OVOT_GRAPH)), TRUE); }},
        {"a windowless chart destroyed before its first re-initialisation",
         [] { EXPECT_EQ(OVdestroy(OVcreate(OVOT_SGRAPH, 0, &kRect, NULL, kId)), TRUE); }},
        {"a block stored and loaded",
         [] {
             HWND hOther = OVcreate(OVOT_GRAPH, 0, &kRect, NULL, kId);
             HGLOBAL hBlock = NULL;
             DWORD dwSize = 0;
             ASSERT_TRUE(OVstore(hOther, &hBlock, &dwSize));
             EXPECT_TRUE(OVload(hOther, &hBlock));
             // The block from OVstore still belongs to the caller after OVload, so it is freed
             // here.
             GlobalFree(hBlock);
             EXPECT_EQ(OVdestroy(hOther), TRUE);
         }},
    };
    // This graph holds the entry during the whole loop; it has to come first and be destroyed
    // last.
    HWND hGraph = NewWindowless(OVOT_GRAPH);
    ASSERT_EQ(OVgethelpcontext(NULL), kGraphContext);
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ(OVgethelpcontext(NULL), kGraphContext) << "after " << c.pszWhat;
    }
    EXPECT_EQ(OVdestroy(hGraph), TRUE);
    EXPECT_EQ(OVgethelpcontext(NULL), 0u);
}

// Several windowless charts share the entry; the last one to go takes it.
TEST(WindowlessHelpContext, TheLastWindowlessChartTakesTheEntry)
{
    // A braced list is evaluated from left to right, so the pie chart registers last and its 220
    // replaces the earlier contexts.
    std::vector<HWND> charts = {NewWindowless(OVOT_SGRAPH), NewWindowless(OVOT_GRAPH),
                                NewWindowless(OVOT_PIECHART)};
    const DWORD dwLast = OVgethelpcontext(NULL);
    EXPECT_EQ(dwLast, 220u) << "the latest registration holds the entry";
    // All but the last chart go, oldest first. The entry must stay at 220 and not fall away with a
    // chart that registered earlier.
    for (size_t i = 0; i + 1 < charts.size(); ++i) {
        EXPECT_EQ(OVdestroy(charts[i]), TRUE);
        EXPECT_EQ(OVgethelpcontext(NULL), dwLast) << i;
    }
    EXPECT_EQ(OVdestroy(charts.back()), TRUE);
    EXPECT_EQ(OVgethelpcontext(NULL), 0u);
}

} // namespace

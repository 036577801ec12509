// The maximised view's dialog from inside: its state block is freed exactly
// once, whichever way the dialog goes, and a block that does not load leaves
// the view's chart with its defaults.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include "dialogs/maxviewdlg.h"
#include "support/dialogdriver.h"
#include "ovgraphs.h"

namespace {

// Three tests run the dialog for real and look inside while it is open. StoredChart or BlockOf
// makes a state block, the dialog is constructed with it and becomes its owner, and a DialogDriver
// set up before DoModal records the dialog's state and posts Escape to end it. The recorded values
// are checked once DoModal has returned. The last test never opens the dialog and just deletes it.
const char kCaption[] = "Click Here or Press 'Esc' to Return";

HGLOBAL BlockOf(const void* pBytes, size_t cb)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, cb);
    void* p = h ? GlobalLock(h) : nullptr;
    if (p) {
        std::memcpy(p, pBytes, cb);
        GlobalUnlock(h);
    }
    return h;
}

bool IsFreed(HGLOBAL h)
{
    // GlobalFlags reports an invalid handle through its return value, so a block can be asked
    // about after it has been freed.
    return GlobalFlags(h) == GMEM_INVALID_HANDLE;
}

// The whole state of a windowless chart of the kind with a title of its own.
HGLOBAL StoredChart(DWORD nKind, const char* pszTitle)
{
    const RECT rc = {0, 0, 100, 100};
    HWND hChart = OVcreate(nKind, 0, &rc, NULL, 1);
    OVszset(hChart, OVP_szMAINTITLE, pszTitle);
    // The block outlives the chart destroyed below and belongs to the caller; NULL comes back if
    // OVstore fills nothing in.
    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    OVstore(hChart, &hBlock, &dwSize);
    OVdestroy(hChart);
    return hBlock;
}

std::string MainTitle(HWND hChart)
{
    // OVszget is given no buffer size, so titles used here must stay below 128 characters.
    char sz[128] = {};
    OVszget(hChart, OVP_szMAINTITLE, sz);
    return sz;
}

TEST(MaxViewDialog, TheBlockIsFreedOnceLoadedAndTheChartEndsWithTheView)
{
    HGLOBAL hBlock = StoredChart(OVOT_GRAPH, "Loaded");
    ASSERT_NE(hBlock, (HGLOBAL)NULL);
    CMaximizeDlg dlg(OVOT_GRAPH, hBlock, nullptr);
    EXPECT_EQ(dlg.m_hChartState, hBlock);
    EXPECT_EQ(dlg.m_hViewChart, (HWND)NULL);
    bool bFreedWhileOpen = false, bHeldNoBlock = false;
    std::string title;
    HWND hView = NULL;
    DialogDriver drive(kCaption);
    // The driver must be armed first, because DoModal does not return until the dialog has closed.
    drive.Do([&] {
        // Kept because m_hViewChart is cleared by the time DoModal returns, and the old handle is
        // needed to ask whether the chart is gone.
        hView = dlg.m_hViewChart;
        bFreedWhileOpen = IsFreed(hBlock);
        bHeldNoBlock = dlg.m_hChartState == NULL;
        title = MainTitle(hView);
        // Posted, not sent, so this function can finish before the key is handled and the dialog
        // closes.
        PostMessageA(hView, WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(bFreedWhileOpen);
    EXPECT_TRUE(bHeldNoBlock);
    EXPECT_EQ(title, "Loaded");
    EXPECT_EQ(dlg.m_hViewChart, (HWND)NULL);
    EXPECT_EQ(OVnget(hView, OVP_nSUBSETS), -1) << "the view's chart is gone with the view";
}

TEST(MaxViewDialog, ABlockThatDoesNotLoadLeavesTheDefaults)
{
    HGLOBAL hPie = StoredChart(OVOT_PIECHART, "A pie");
    const BYTE abJunk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (HGLOBAL hBlock : {hPie, BlockOf(abJunk, sizeof abJunk)}) {
        // Both are blocks a graph cannot read.
        CMaximizeDlg dlg(OVOT_GRAPH, hBlock, nullptr);
        std::string title;
        // The starting values differ from the expected 1 and 0, so a driver step that never ran
        // cannot pass.
        LONG nSubsets = 0, nMaximize = -1;
        bool bFreed = false;
        DialogDriver drive(kCaption);
        drive.Do([&] {
            title = MainTitle(dlg.m_hViewChart);
            nSubsets = OVnget(dlg.m_hViewChart, OVP_nSUBSETS);
            nMaximize = OVnget(dlg.m_hViewChart, OVP_nALLOWMAXIMIZATION);
            bFreed = IsFreed(hBlock) && dlg.m_hChartState == NULL;
            PostMessageA(dlg.m_hViewChart, WM_KEYDOWN, VK_ESCAPE, 1);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(title, "Main Title") << "the graph's default title";
        EXPECT_EQ(nSubsets, 1);
        EXPECT_EQ(nMaximize, 0) << "still passive";
        EXPECT_TRUE(bFreed);
    }
}

TEST(MaxViewDialog, WithoutAChartTheViewStaysOpenEmptyAndTheBlockGoesAtOnce)
{
    HGLOBAL hBlock = StoredChart(OVOT_GRAPH, "Never shown");
    CMaximizeDlg dlg(777, hBlock, nullptr);   // no chart kind
    bool bFreed = false, bEmpty = false;
    DialogDriver drive(kCaption);
    drive.Do([&] {
        bFreed = IsFreed(hBlock) && dlg.m_hChartState == NULL;
        bEmpty = GetWindow(drive.Dialog(), GW_CHILD) == NULL && dlg.m_hViewChart == NULL;
        // With no chart to take the key, Escape goes to the dialog itself.
        PostMessageA(drive.Dialog(), WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(bFreed);
    EXPECT_TRUE(bEmpty);
}

TEST(MaxViewDialog, ADialogThatNeverOpenedFreesItsBlockWhenDeleted)
{
    HGLOBAL hBlock = StoredChart(OVOT_SGRAPH, "Dropped");
    ASSERT_FALSE(IsFreed(hBlock));
    // DoModal is never called, so the destructor has to free the block.
    delete new CMaximizeDlg(OVOT_SGRAPH, hBlock, nullptr);
    EXPECT_TRUE(IsFreed(hBlock));
}

} // namespace

// What the kinds make of their values in a text export, and the dialog's
// limits, white-box: settings in effect are set on the chart itself.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include "charts/pgraph.h"
#include "framework/helpmap.h"
#include "interface/chartlookup.h"
#include "support/clipboard.h"
#include "support/dialogdriver.h"
#include "ovgraphs.h"

namespace {

const char kCaption[] = "Export Text Data";
enum { kPointList = 1505, kSelectedData = 1507, kData = 1508, kMaximum = 1522 };

class KindText : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_h)
            OVdestroy(m_h);
    }
    // A windowless chart of subsets x points with Y (or X) values row by row.
    BaseGrph& NewGraph(DWORD nKind, int nSubsets, int nPoints, const std::vector<float>& y,
                       const std::vector<float>& x = {})
    {
        static const RECT rc = {0, 0, 300, 200};
        m_h = OVcreate(nKind, 0, &rc, NULL, 1);
        BaseGrph& g = *dynamic_cast<BaseGrph*>(FindRegisteredChart(m_h));
        OVszset(m_h, OVP_szMAINTITLE, "Text");
        OVnset(m_h, OVP_nSUBSETS, nSubsets);
        OVnset(m_h, OVP_nPOINTS, nPoints);
        OVnset(m_h, OVP_nPRECISION, 1);
        OVvset(m_h, OVP_faYDATA, y.data(), (LONG)y.size());
        if (!x.empty())
            OVvset(m_h, OVP_faXDATA, x.data(), (LONG)x.size());
        return g;
    }
    // The text of an export of data only, all data, with extra choices.
    std::string ExportData(RBaseEnt& chart, const std::function<void(DialogDriver&)>& more = {})
    {
        DialogDriver drive(kCaption);
        drive.Press(kData);
        if (more)
            more(drive);
        drive.Press(IDOK);
        EXPECT_EQ(chart.LaunchTextExport(FALSE, NULL), 1);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        return clipboard::ReadText();
    }
    HWND m_h = NULL;
};

TEST_F(KindText, StackedPercentGraphsExportShares)
{
    // The third subset is a comparison subset; -99 marks a missing value.
    BaseGrph& g = NewGraph(OVOT_GRAPH, 3, 2, {1, 3, 3, -99, 10, 20});
    ASSERT_EQ(OVreinitialize(m_h), 1);
    // In effect as a stacked-percent image's re-initialisation and layout leave them.
    g.m_dNullDataValue = -99;
    g.m_aComparisonSubsets[0].Add(2);
    g.m_nActivePlottingMethod[0] = OVPLOT_BARSTACKEDPERCENT;
    g.m_bPercentScale = TRUE;
    g.FreePointTotals();
    g.m_pdPointTotals = static_cast<double*>(OvAlloc(2 * sizeof(double)));
    g.m_pdPointTotals[0] = 4;
    g.m_pdPointTotals[1] = 3;
    g.m_nPointTotals = 2;
    EXPECT_EQ(ExportData(g), "25.0%\t100.0%\r\n75.0%\t-99.0%\r\n10.0\t20.0\r\n");

    // Without the stacked method the values stay, the "%" goes with the scale.
    g.m_nActivePlottingMethod[0] = OVPLOT_AREASTACKEDPERCENT;
    EXPECT_EQ(ExportData(g), "25.0%\t100.0%\r\n75.0%\t-99.0%\r\n10.0\t20.0\r\n");
    // Totals that do not cover the point give 0.
    g.m_nPointTotals = 1;
    EXPECT_EQ(ExportData(g), "25.0%\t0.0%\r\n75.0%\t-99.0%\r\n10.0\t20.0\r\n");
    g.m_nActivePlottingMethod[0] = OVPLOT_BAR;
    EXPECT_EQ(ExportData(g), "1.0%\t3.0%\r\n3.0%\t-99.0%\r\n10.0\t20.0\r\n");
    g.m_bPercentScale = FALSE;
    EXPECT_EQ(ExportData(g), "1.0\t3.0\r\n3.0\t-99.0\r\n10.0\t20.0\r\n");
}

TEST_F(KindText, PolarValuesTakeTheirExponents)
{
    BaseGrph& g = NewGraph(OVOT_PGRAPH, 1, 2, {2, 7}, {1.5f, -1});
    g.m_dNullXValue = -1;
    ASSERT_EQ(OVreinitialize(m_h), 1);
    g.m_nActiveXExponent = 3;
    g.m_nActiveYExponent[0] = -1;
    EXPECT_EQ(ExportData(g), "1500.0, 0.2\t-1.0, 0.7\r\n");
    // The polar graph keeps the whole text of a number, however long.
    g.m_nActiveXExponent = 300;
    EXPECT_EQ(ExportData(g, [](DialogDriver& d) { d.Press(kMaximum); }), "1.5e+300, 0.2\t-1, 0.7\r\n");
    const std::string text = ExportData(g);
    const std::string x = text.substr(0, text.find(','));
    EXPECT_EQ(x.size(), 303u) << x;
    EXPECT_EQ(x.substr(0, 2), "15");
    EXPECT_EQ(text.substr(x.size()), ", 0.2\t-1.0, 0.7\r\n");
}

TEST_F(KindText, LimitedPointListsAndHelpContexts)
{
    std::vector<float> y(40, 1.0f);
    BaseGrph& g = NewGraph(OVOT_GRAPH, 2, 20, y);
    OVnset(m_h, OVP_nLIMITPOINTLISTS, 1);
    ASSERT_EQ(OVreinitialize(m_h), 1);
    int nItems = -1;
    BOOL bEnabled = TRUE;
    WORD wDialog = 0, wList = 0;
    HWND hDlg = NULL, hList = NULL;
    DialogDriver drive(kCaption);
    drive.Press(kSelectedData).Do([&] {
        hDlg = drive.Dialog();
        hList = GetDlgItem(hDlg, kPointList);
        nItems = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
        bEnabled = IsWindowEnabled(hList);
        g_pHelpContextMap->Lookup(hDlg, wDialog);
        g_pHelpContextMap->Lookup(hList, wList);
    }).Press(kData).Press(IDOK);
    EXPECT_EQ(g.LaunchTextExport(FALSE, NULL), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(nItems, 15);
    EXPECT_FALSE(bEnabled) << "a limited point list stays disabled";
    EXPECT_EQ(wDialog, 320);
    EXPECT_EQ(wList, 320);
    WORD wAfter = 0;
    EXPECT_FALSE(g_pHelpContextMap->Lookup(hList, wAfter)) << "the contexts go with the dialog";
    const std::string text = clipboard::ReadText();
    EXPECT_EQ(text.substr(0, text.find("\r\n")).size(), 20 * 4 - 1) << "every point is exported";
}

struct HoldArgs {
    HANDLE hHeld, hRelease;
    bool bOpen;
};

DWORD WINAPI HoldClipboard(LPVOID p)
{
    HoldArgs* a = static_cast<HoldArgs*>(p);
    // Held for a window of its own: the system tells holders apart by their window.
    HWND hOwner = CreateWindowA("STATIC", "holder", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    a->bOpen = clipboard::Open(hOwner);
    SetEvent(a->hHeld);
    WaitForSingleObject(a->hRelease, 20000);
    if (a->bOpen)
        CloseClipboard();
    DestroyWindow(hOwner);
    return 0;
}

// Another thread holds the clipboard open for as long as the export runs.
TEST_F(KindText, AClipboardThatCannotBeOpenedFailsTheExport)
{
    BaseGrph& g = NewGraph(OVOT_GRAPH, 1, 2, {1, 2});
    ASSERT_EQ(OVreinitialize(m_h), 1);
    ASSERT_TRUE(clipboard::SeedText("before"));
    HANDLE hHeld = CreateEventA(NULL, TRUE, FALSE, NULL);
    HANDLE hRelease = CreateEventA(NULL, TRUE, FALSE, NULL);
    HoldArgs args = {hHeld, hRelease, false};
    HANDLE hThread = CreateThread(NULL, 0, HoldClipboard, &args, 0, NULL);
    ASSERT_EQ(WaitForSingleObject(hHeld, 10000), WAIT_OBJECT_0);
    ASSERT_TRUE(args.bOpen);
    DialogDriver drive(kCaption);
    drive.Press(IDOK);
    EXPECT_EQ(g.LaunchTextExport(FALSE, NULL), 0);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    SetEvent(hRelease);
    WaitForSingleObject(hThread, 20000);
    CloseHandle(hThread);
    CloseHandle(hHeld);
    CloseHandle(hRelease);
    EXPECT_EQ(clipboard::ReadText(), "before");
}

} // namespace

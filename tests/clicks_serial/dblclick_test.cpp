// The double click of the graph kinds: with the coordinate tip on, the text
// under the mouse shows in a one-item owner-drawn popup at the point and the
// parent hears nothing; otherwise the common double click runs.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <string>
#include "charts/graph.h"
#include "framework/chartcommands.h"
#include "support/menuprobe.h"
#include "support/notifysink.h"
#include "support/pixelprobe.h"
#include "ovgraphs.h"

namespace {

// Create gives the chart this child id and Commands(kId) picks the chart's notifications by it, so
// both must use the same value.
const UINT kId = 1216;

// A graph whose coordinate text names the point, left of x 100 none.
class TipGraph : public Graph {
public:
    BOOL FormatCursorPosition(CPoint point, LPSTR lpszText, int nTextSize) override
    {
        // Counted before the refusal below, so a question answered with FALSE counts too and 0
        // means that the text was not asked for at all.
        ++m_nAsked;
        if (point.x < 100)
            return FALSE;
        // The text is the point itself, so a double click at (150, 80) must give "150, 80", which
        // also shows which coordinates reached the override.
        std::snprintf(lpszText, nTextSize, "%d, %d", (int)point.x, (int)point.y);
        return TRUE;
    }
    int m_nAsked = 0;
};

class CoordinateTip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A child window is visible only while its parent is, so the sink's window is shown before
        // the chart is created in it.
        ShowWindow(m_sink.Window(), SW_SHOWNOACTIVATE);
        m_pGraph = new TipGraph;
        ASSERT_TRUE(m_pGraph->SetDefaults());
        m_pGraph->m_bAllowCustomization = FALSE;
        const RECT rc = {0, 0, 400, 300};
        ASSERT_TRUE(m_pGraph->Create("OVGraphClass", "", WS_CHILD | WS_VISIBLE, rc,
                                     CWnd::FromHandle(m_sink.Window()), kId));
        m_pGraph->m_bCoordinateTip = TRUE;
        m_sink.Clear();
    }
    // Runs even when an ASSERT ended SetUp early, hence the null test. It also runs before m_sink
    // is destroyed, so the chart is ended while its parent object still exists.
    void TearDown() override
    {
        if (m_pGraph)
            m_pGraph->DestroyChart();
    }
    void DoubleClick(int x, int y)
    {
        SendMessageA(m_pGraph->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    }
    size_t DoubleClicks() const
    {
        size_t n = 0;
        for (const SinkMessage& m : m_sink.Commands(kId))
            n += m.wCode == OVN_DOUBLECLICK;
        return n;
    }

    NotifySink m_sink{440, 340};
    TipGraph* m_pGraph = nullptr;
};

TEST_F(CoordinateTip, ADoubleClickShowsTheTextUnderTheMouseAtThePoint)
{
    // The probe has to exist before the click: SendMessage returns only when the double click is
    // handled in full, and by then the tip is gone.
    MenuProbe probe;
    DoubleClick(150, 80);
    ASSERT_TRUE(probe.Seen());
    ASSERT_EQ(probe.Items().size(), 1u);
    const ProbedMenuItem& item = probe.Items()[0];
    EXPECT_TRUE(item.bOwnerDraw);
    EXPECT_EQ(item.nId, (UINT)OVCMD_TIP);
    EXPECT_EQ(item.ownerText, "150, 80");
    RECT rc = {};
    GetWindowRect(m_pGraph->m_hWnd, &rc);
    // The chart is created without a border style, so its window corner is taken as the client
    // origin: client (150, 80) lies at left + 150, top + 80.
    EXPECT_EQ(probe.Position().x, rc.left + 150);
    EXPECT_EQ(probe.Position().y, rc.top + 80);
    EXPECT_EQ(DoubleClicks(), 0u) << "the tip stands in for the double click";
    EXPECT_EQ(m_pGraph->m_TipMenu.GetSafeHmenu(), (HMENU)NULL) << "the tip goes once dismissed";
}

TEST_F(CoordinateTip, WithoutATipTheCommonDoubleClickRuns)
{
    struct Case {
        const char* pszWhy;
        BOOL bTip;
        int nGraphOrTable;
        int x;
    };
    // Each case takes away one condition of the tip and keeps the others; x 50 lies left of 100,
    // where TipGraph has no text.
    const Case kCases[] = {
        {"tip off", FALSE, OVDISP_GRAPH, 150},
        {"no text at the point", TRUE, OVDISP_GRAPH, 50},
        {"table only", TRUE, OVDISP_TABLE, 150},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        m_pGraph->m_bCoordinateTip = c.bTip;
        m_pGraph->m_nActiveGraphOrTable = c.nGraphOrTable;
        m_sink.Clear();
        MenuProbe probe(300);
        DoubleClick(c.x, 80);
        EXPECT_FALSE(probe.Seen());
        EXPECT_EQ(DoubleClicks(), 1u);
    }
}

TEST_F(CoordinateTip, AWithheldInterfaceIgnoresTheDoubleClick)
{
    m_pGraph->m_bAllowUserInterface = FALSE;
    MenuProbe probe(300);
    DoubleClick(150, 80);
    EXPECT_FALSE(probe.Seen());
    // The interface setting is tested before the text is asked for, so not even the override is
    // called.
    EXPECT_EQ(m_pGraph->m_nAsked, 0);
    EXPECT_TRUE(m_sink.Commands(kId).empty());
}

// The text under the mouse, five blanks after it, opaque in the desk colours
// at the top left corner; where there is none the last one stays.
TEST_F(CoordinateTip, TheMousePromptShowsTheTextAtTheTopLeft)
{
    const COLORREF crText = RGB(255, 0, 0), crBack = RGB(0, 0, 255);
    m_pGraph->m_bMousePrompt = TRUE;
    m_pGraph->m_dwCurrentDeskForeColor = crText;
    m_pGraph->m_dwCurrentDeskBackColor = crBack;
    // Carries out a pending paint now; left for later, it could wipe the prompt before its pixels
    // are counted.
    UpdateWindow(m_pGraph->m_hWnd);
    const RECT rcCorner = {0, 0, 160, 30};
    // An ASSERT in here leaves only the lambda, and the counts then keep their former values.
    auto Counts = [&](int& nText, int& nBack) {
        PixelProbe probe(1, 1);
        ASSERT_TRUE(probe.CaptureClient(m_pGraph->m_hWnd));
        nText = probe.Count(crText, &rcCorner);
        nBack = probe.Count(crBack, &rcCorner);
        EXPECT_EQ(probe.At(5, 10), probe.At(2, 10)) << "nothing left of (6, 3)";
        probe.SaveIfFailed();
    };
    int nText = 0, nBack = 0;
    Counts(nText, nBack);
    ASSERT_EQ(nText + nBack, 0);

    SendMessageA(m_pGraph->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(150, 80));
    EXPECT_EQ(m_pGraph->m_nAsked, 1);
    Counts(nText, nBack);
    EXPECT_GT(nText, 10);
    EXPECT_GT(nBack, 100) << "drawn opaque";

    // Paints over the first prompt. A move to a point without text leaves the old prompt standing,
    // and its pixels would be counted below.
    RedrawWindow(m_pGraph->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    SendMessageA(m_pGraph->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(50, 80));
    Counts(nText, nBack);
    EXPECT_EQ(nText + nBack, 0) << "no text at the point: nothing drawn";

    // The corner is already clear, and x 150 does have a text, so only the table setting can keep
    // the prompt away.
    m_pGraph->m_nActiveGraphOrTable = OVDISP_TABLE;
    SendMessageA(m_pGraph->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(150, 80));
    Counts(nText, nBack);
    EXPECT_EQ(nText + nBack, 0) << "no prompt over the table alone";
}

} // namespace

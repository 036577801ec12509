// The pie's interaction through window messages: the vertical scroll bar
// pages through the pies and the host hears of each step; a double click on
// a slice's label explodes or restores it by the explode mode.
#include "piefixture.h"
#include "framework/chartcommands.h"

namespace {

// Sends window messages straight to a chart and then checks two results: the drawing recorded in
// the plot layer, and the messages that reached the sink acting as the chart's parent. ThreePies
// prepares a drawn chart with hot spots and an emptied sink, so that what a test finds there comes
// from its own action. Scroll and DoubleClick act on the chart, ShownTitle and LabelSpot read it
// back. Pies are numbered from 1 in the scroll position, while points count from 0.
class PieInteractTest : public PieFixture {
protected:
    void SetUp() override
    {
        m_sink.Watch(WM_VSCROLL);
        m_sink.Watch(OVM_INVALIDATE, true);
    }

    // Three pies "One", "Two", "Three" of four slices, in a window of the sink.
    PieChart& ThreePies(HWND hParent)
    {
        PieChart& p = NewPie({{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 1, 1, 1}}, hParent);
        p.m_aSubsetLabels.RemoveAll();
        for (const char* lpsz : {"One", "Two", "Three"})
            p.m_aSubsetLabels.Add(lpsz);
        p.m_bAllowUserInterface = TRUE;
        // LabelSpot searches the point hot spots, so they must be switched on before the image is
        // built.
        p.m_bPointHotSpots = p.m_bSubsetHotSpots = TRUE;
        Reinit(p);
        // The plot layer and the hot spots come from the image, so one has to exist before a test
        // reads a title or clicks on a label.
        EXPECT_TRUE(p.ResetImage(OVRI_TOTAL, 0, 0));
        // Re-initialising already notifies the parent, and those messages must not count towards a
        // test's own.
        m_sink.Clear();
        return p;
    }

    // The title of the pie the plot layer shows.
    static std::string ShownTitle(const PieChart& p)
    {
        // Takes the title from the drawing rather than from m_nSubsetScrollPos, so a position that
        // changed without a redraw shows up as a difference.
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(p.m_hPlotLayer));
        for (const char* lpsz : {"One", "Two", "Three"})
            if (r.FindText(lpsz))
                return lpsz;
        return "";
    }

    static void Scroll(const PieChart& p, UINT nCode, UINT nPos = 0)
    {
        // The low word carries the scroll code and the high word the position, which matters to
        // the thumb codes. The zero lParam marks the window's own scroll bar.
        SendMessageA(p.m_hWnd, WM_VSCROLL, MAKEWPARAM(nCode, nPos), 0);
    }

    // A double click at the middle of a hot spot, in client pixels.
    static void DoubleClick(const PieChart& p, const HOTSPOT& spot)
    {
        RECT rc;
        GetClientRect(p.m_hWnd, &rc);
        // Hot spots are measured in 5000ths of the client area. In a client 400 pixels wide a
        // middle of 2500 becomes 2500 * 400 / 5000 = 200; multiplying first keeps the integer
        // division from losing the position.
        const int x = (spot.rect.left + spot.rect.right) / 2 * rc.right / 5000;
        const int y = (spot.rect.top + spot.rect.bottom) / 2 * rc.bottom / 5000;
        SendMessageA(p.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(x, y));
    }

    // The hot spot of a slice's label (point index, 999 for "* Other").
    static HOTSPOT LabelSpot(const PieChart& p, int nIndex)
    {
        for (int i = 0; i < p.m_aPointHotSpots.GetSize(); ++i)
            if (p.m_aPointHotSpots.ElementAt(i).nIndex1 == nIndex)
                return p.m_aPointHotSpots.ElementAt(i);
        // The failure is recorded but the test goes on: the zeroed spot makes a following double
        // click land on the top left pixel.
        ADD_FAILURE() << "no hot spot for " << nIndex;
        return HOTSPOT{};
    }

    // As a member it is still there when TearDown destroys the charts that have its window as
    // their parent.
    NotifySink m_sink;
};

struct ScrollStep {
    UINT nCode;
    UINT nPos;
    const char* lpszShown;
    int nBar;          // the bar's position afterwards
    bool bForwarded;
};

TEST_F(PieInteractTest, TheScrollBarPagesThroughThePiesAndTellsTheParent)
{
    PieChart& p = ThreePies(m_sink.Window());
    int nMin = -1, nMax = -1;
    // The bar's range is the pie numbers themselves, 1 to 3, so a bar position can be compared
    // with m_nSubsetScrollPos directly.
    GetScrollRange(p.m_hWnd, SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMin, 1);
    EXPECT_EQ(nMax, 3);
    EXPECT_EQ(ShownTitle(p), "One");
    // The steps run on one chart, each from where the last one ended. A step past either end
    // changes nothing and is not forwarded. SB_THUMBTRACK to 1 moves the bar and is forwarded, but
    // "Three" stays on screen until SB_THUMBPOSITION. Position 9 is held to the last pie, 3, and
    // SB_ENDSCROLL is passed on without a change of pie.
    const ScrollStep aSteps[] = {
        {SB_LINEUP, 0, "One", 1, false},
        {SB_LINEDOWN, 0, "Two", 2, true},
        {SB_PAGEDOWN, 0, "Three", 3, true},
        {SB_PAGEDOWN, 0, "Three", 3, false},
        {SB_THUMBTRACK, 1, "Three", 1, true},
        {SB_THUMBPOSITION, 2, "Two", 2, true},
        {SB_THUMBPOSITION, 9, "Three", 3, true},
        {SB_TOP, 0, "One", 1, true},
        {SB_PAGEUP, 0, "One", 1, false},
        {SB_BOTTOM, 0, "Three", 3, true},
        {SB_ENDSCROLL, 0, "Three", 3, true},
        {SB_LINEUP, 0, "Two", 2, true},
    };
    for (const ScrollStep& step : aSteps) {
        SCOPED_TRACE(testing::Message() << "code " << step.nCode << " at " << step.nPos);
        m_sink.Clear();
        Scroll(p, step.nCode, step.nPos);
        EXPECT_EQ(ShownTitle(p), step.lpszShown);
        EXPECT_EQ(GetScrollPos(p.m_hWnd, SB_VERT), step.nBar);
        const std::vector<SinkMessage> sent = m_sink.Of(WM_VSCROLL);
        // The assertion ends the test on a wrong count, before sent[0] could be read from an empty
        // vector.
        ASSERT_EQ(sent.size(), step.bForwarded ? 1u : 0u);
        if (step.bForwarded) {
            EXPECT_EQ(sent[0].wCode, step.nCode);
            // The parent receives the new position, not the one sent: the first SB_LINEDOWN goes
            // in with 0 and is forwarded with 2.
            EXPECT_EQ(sent[0].nPos, step.nBar);
            // The chart's window in lParam tells the parent which chart has scrolled.
            EXPECT_EQ((HWND)sent[0].lParam, p.m_hWnd);
        }
    }
    EXPECT_EQ(p.m_nSubsetScrollPos, 2);
    EXPECT_TRUE(p.m_bViewChanged);

    // The pie shown stays through re-initialisation, which tells the parent.
    m_sink.Clear();
    Reinit(p);
    EXPECT_EQ(GetScrollPos(p.m_hWnd, SB_VERT), 2);
    const std::vector<SinkMessage> sent = m_sink.Commands(kChartId);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wCode, OVN_CUSTOMSAPPLIED);
}

TEST_F(PieInteractTest, OnePieOrAScrollUnderWayIgnoresScrollMessages)
{
    PieChart& p = NewPie({{1, 2}}, m_sink.Window());
    // Starting from -1 shows that the call really filled the values in; a window without a
    // vertical bar reports 0.
    int nMin = -1, nMax = -1;
    GetScrollRange(p.m_hWnd, SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMax, 0) << "no vertical bar";
    Scroll(p, SB_LINEDOWN);
    EXPECT_TRUE(m_sink.Of(WM_VSCROLL).empty());
    EXPECT_EQ(p.m_nSubsetScrollPos, 1);

    PieChart& q = ThreePies(m_sink.Window());
    // Set by hand to imitate a scroll still being carried out. A message arriving meanwhile is
    // dropped: the pie stays and the parent hears nothing.
    q.m_bApplyingScroll = TRUE;
    Scroll(q, SB_LINEDOWN);
    q.m_bApplyingScroll = FALSE;
    EXPECT_TRUE(m_sink.Of(WM_VSCROLL).empty());
    EXPECT_EQ(q.m_nSubsetScrollPos, 1);
}

TEST_F(PieInteractTest, WithAHostWindowTheHostRepaintsTheShrunkPlotArea)
{
    NotifySink host;
    host.Watch(WM_VSCROLL);
    host.Watch(OVM_INVALIDATE, true);
    PieChart& p = ThreePies(m_sink.Window());
    // Set after the chart is built, so the messages counted at the host start with the scroll
    // below.
    p.m_hWndHost = host.Window();
    Scroll(p, SB_LINEDOWN);
    // 16.5 is cut to 16, and the repaint area is the grid rectangle drawn in by that much on all
    // four sides.
    const RECT rcExpected = {p.m_rcGrid.left + 16, p.m_rcGrid.top + 16, p.m_rcGrid.right - 16,
                             p.m_rcGrid.bottom - 16};   // 5000 x 0.0033
    const std::vector<SinkMessage> repaint = host.Of(OVM_INVALIDATE);
    ASSERT_EQ(repaint.size(), 1u);
    ASSERT_TRUE(repaint[0].bHasRect);
    EXPECT_TRUE(EqualRect(&repaint[0].rect, &rcExpected));
    EXPECT_EQ(host.Of(WM_VSCROLL).size(), 1u) << "the step goes to the host window";
    EXPECT_TRUE(m_sink.Of(WM_VSCROLL).empty());

    host.Clear();
    p.m_nExplodeMode = 2;
    DoubleClick(p, LabelSpot(p, 1));
    // An explode repaints the same area as a scroll, and asks for it once.
    ASSERT_EQ(host.Of(OVM_INVALIDATE).size(), 1u);
    EXPECT_TRUE(EqualRect(&host.Of(OVM_INVALIDATE)[0].rect, &rcExpected));
}

struct ExplodeCase {
    const char* lpszName;
    int nExplodeMode;
    int nFlagSubset;      // the subset whose flag of point 1 flips; 0 none
};

TEST_F(PieInteractTest, ADoubleClickOnALabelExplodesAndRestoresTheSlice)
{
    // Pie 3 is on screen in each case. Mode 2 flips the flag of the pie shown, 3; mode 1 flips
    // that of pie 1, so the drawing on screen does not change; mode 3 flips none.
    const ExplodeCase aCases[] = {
        {"the pie shown", 2, 3},
        {"the first pie", 1, 1},
        {"a mode without a meaning", 3, 0},
    };
    for (const ExplodeCase& c : aCases) {
        SCOPED_TRACE(c.lpszName);
        PieChart& p = ThreePies(m_sink.Window());
        p.m_nExplodeMode = c.nExplodeMode;
        Scroll(p, SB_BOTTOM);
        MetafileReader shown;
        ASSERT_TRUE(shown.LoadHandle(p.m_hPlotLayer));
        // Without shadows or grouping the four wedges are drawn in point order, so wedge 1 belongs
        // to point 1.
        const MetaRect before = WedgesOf(shown).at(1).square;
        m_sink.Clear();
        // The first double click sets the flag to 1 and the second puts it back to 0.
        for (float fFlag : {1.0f, 0.0f}) {
            DoubleClick(p, LabelSpot(p, 1));
            // Looks at point 1 in all three pies, so a flag set in the wrong pie is noticed too.
            for (int s = 1; s <= 3; ++s)
                EXPECT_EQ(p.m_aYData.GetAt(p.SliceIndex(s, 1)), s == c.nFlagSubset ? fFlag : 0.0f) << s;
            MetafileReader r;
            ASSERT_TRUE(r.LoadHandle(p.m_hPlotLayer));
            const bool bMoved = !(WedgesOf(r).at(1).square == before);
            EXPECT_EQ(bMoved, c.nFlagSubset == 3 && fFlag == 1.0f);
        }
        EXPECT_TRUE(p.m_bViewChanged);
        for (const SinkMessage& m : m_sink.Of(WM_COMMAND))
            EXPECT_NE(m.wCode, OVN_DOUBLECLICK) << "an explode is no double-click notification";
    }
}

TEST_F(PieInteractTest, InSliceModeOneTheClickEditsTheExplodeList)
{
    PieChart& p = ThreePies(m_sink.Window());
    p.m_nExplodeMode = 1;
    p.m_bUseUserSettings = TRUE;
    p.m_nUserSliceMode = OVSLICES_CUSTOMEXPLODE;
    // The list starts with all four slices. Clicking a listed slice takes it out and clicking it
    // again puts it back, so 3 leaves, 1 leaves and 3 returns.
    for (UINT n : {0u, 1u, 2u, 3u})
        p.m_aSlicesToExplode.Add(n);
    // The user settings take effect here; until then the slice mode chosen above has no influence
    // on the double click.
    p.ReinitializeCustoms();
    p.ResetImage(OVRI_TOTAL, 0, 0);
    auto list = [&p] {
        std::vector<UINT> v;
        for (int i = 0; i < p.m_aSlicesToExplode.GetSize(); ++i)
            v.push_back(p.m_aSlicesToExplode.GetAt(i));
        return v;
    };
    DoubleClick(p, LabelSpot(p, 3));
    EXPECT_EQ(list(), (std::vector<UINT>{0, 1, 2}));
    DoubleClick(p, LabelSpot(p, 1));
    EXPECT_EQ(list(), (std::vector<UINT>{0, 2}));
    DoubleClick(p, LabelSpot(p, 3));
    EXPECT_EQ(list(), (std::vector<UINT>{0, 2, 3}));
    EXPECT_EQ(p.m_aYData.GetSize(), 0) << "no flag changes in this mode";
}

TEST_F(PieInteractTest, GroupedNamesToggleTheirSliceAndTheMergedLabelDoesNot)
{
    PieChart& p = NewPie({{50, 46, 2, 2}}, m_sink.Window());
    p.m_bAllowUserInterface = TRUE;
    p.m_nGroupPercentages = 5;
    p.m_nExplodeMode = 2;
    Reinit(p);
    ASSERT_TRUE(p.ResetImage(OVRI_TOTAL, 0, 0));
    // C and D, 2% each, are merged into one slice that stands for no single point, so there is no
    // flag to flip. This click has to come first, while the flag array is still empty.
    DoubleClick(p, LabelSpot(p, 999));
    EXPECT_EQ(p.m_aYData.GetSize(), 0);
    DoubleClick(p, LabelSpot(p, 3));   // "D 2.00%" in the line below the pie
    EXPECT_EQ(p.m_aYData.GetAt(3), 1.0);
}

TEST_F(PieInteractTest, TheScrollKeysPageThroughThePies)
{
    PieChart& p = ThreePies(m_sink.Window());
    // Each key starts from the pie the previous one left, and a page is a single pie: VK_NEXT goes
    // from "Two" to "Three". As each key changes the pie, each gives exactly one message to the
    // parent.
    const struct { UINT nKey; const char* lpszShown; } aKeys[] = {
        {VK_DOWN, "Two"}, {VK_NEXT, "Three"}, {VK_UP, "Two"}, {VK_HOME, "One"}, {VK_END, "Three"},
        {VK_PRIOR, "Two"},
    };
    for (const auto& key : aKeys) {
        SCOPED_TRACE(key.nKey);
        m_sink.Clear();
        SendMessageA(p.m_hWnd, WM_KEYDOWN, key.nKey, 0);
        EXPECT_EQ(ShownTitle(p), key.lpszShown);
        EXPECT_EQ(m_sink.Of(WM_VSCROLL).size(), 1u);
    }
}

// What is not a slice's own label falls to the window base, which tells the
// parent of the double click.
TEST_F(PieInteractTest, OtherDoubleClicksAreNotifiedAsSuch)
{
    PieChart& p = NewPie({{50, 46, 2, 2}, {1, 1, 1, 1}}, m_sink.Window());
    p.m_bAllowUserInterface = TRUE;
    p.m_bAllowCustomization = FALSE;
    p.m_bPointHotSpots = p.m_bSubsetHotSpots = TRUE;
    p.m_nGroupPercentages = 5;
    p.m_nExplodeMode = 2;
    Reinit(p);
    ASSERT_TRUE(p.ResetImage(OVRI_TOTAL, 0, 0));
    // Its middle, 1 in 5000, falls on client pixel 0, the top left corner, away from the labels
    // and the title.
    const HOTSPOT nowhere = {{0, 0, 2, 2}, 0, 0, 0};
    for (const HOTSPOT& spot : {LabelSpot(p, 999), p.m_aSubsetHotSpots.ElementAt(0), nowhere}) {
        SCOPED_TRACE(spot.nType);
        m_sink.Clear();
        DoubleClick(p, spot);
        const std::vector<SinkMessage> sent = m_sink.Commands(kChartId);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].wCode, OVN_DOUBLECLICK);
        EXPECT_EQ(p.m_aYData.GetSize(), 0);
    }
}

// The pie's commands arrive as WM_COMMAND through the window base, which
// applies the common ones first.
TEST_F(PieInteractTest, PopupCommandsReachThePieThroughTheWindow)
{
    PieChart& p = ThreePies(m_sink.Window());
    p.m_nGroupPercentages = 3;
    // Carries the grouping of 3 into effect. The commands compare with the value in effect, not
    // with m_nGroupPercentages.
    Reinit(p);
    SendMessageA(p.m_hWnd, WM_COMMAND, 53045, 0);
    EXPECT_EQ(p.m_nActiveSliceLabelType, OVPIELABEL_VALUE);
    // The command changed the label type alone, but applying it copies the other settings in
    // effect to the user's as well, among them the grouping of 3.
    EXPECT_EQ(p.m_nUserGroupPercentages, 3);
    EXPECT_TRUE(p.m_bUseUserSettings);
    EXPECT_EQ(ShownTitle(p), "One");

    // Counted beforehand, so the check holds whichever way the shadows are set: 4 wedges become 8,
    // or 8 become 4. The smallest share is 10%, so the grouping of 3 merges nothing.
    const size_t nWedges = WedgesOf([&] { MetafileReader r; r.LoadHandle(p.m_hPlotLayer); return r; }()).size();
    SendMessageA(p.m_hWnd, WM_COMMAND, OVCMD_DATASHADOWS, 0);
    MetafileReader r;
    ASSERT_TRUE(r.LoadHandle(p.m_hPlotLayer));
    EXPECT_EQ(WedgesOf(r).size(), nWedges == 4 ? 8u : 4u) << "the shadow pass follows the toggle";
    EXPECT_EQ(p.m_nUserSliceLabelType, OVPIELABEL_VALUE);
    EXPECT_EQ(p.m_bUserDataShadows, p.m_bActiveDataShadows);

    SendMessageA(p.m_hWnd, WM_COMMAND, 53050, 0);
    EXPECT_EQ(p.m_nActiveGroupPercentages, 3) << "the grouping in effect: nothing to do";
    SendMessageA(p.m_hWnd, WM_COMMAND, 53047, 0);
    EXPECT_EQ(p.m_nActiveGroupPercentages, 0);
    EXPECT_EQ(p.m_nUserGroupPercentages, 0);
}

TEST_F(PieInteractTest, WithInteractionWithheldADoubleClickDoesNothing)
{
    PieChart& p = ThreePies(m_sink.Window());
    p.m_nExplodeMode = 2;
    p.m_bAllowUserInterface = FALSE;
    // An unchanged handle shows that the plot layer was not built again.
    const HMETAFILE hBefore = p.m_hPlotLayer;
    DoubleClick(p, LabelSpot(p, 2));
    EXPECT_EQ(p.m_aYData.GetSize(), 0);
    EXPECT_EQ(p.m_hPlotLayer, hBefore);
    EXPECT_EQ(p.m_LastHotSpot.nIndex1, 2) << "the hit test still runs";
    EXPECT_TRUE(m_sink.Of(WM_COMMAND).empty());
}

} // namespace

// The popup menus of the graph and the scientific graph while tracked (check
// marks, Undo Zoom's state), and each command's effect: the value in effect
// changed, the user copies filled and taken into effect, the image rebuilt
// and repainted; a value already in effect changes nothing.
#include "clickchart.h"
#include "framework/chartcommands.h"
#include "support/dialogdriver.h"
#include "support/menuprobe.h"

namespace {

// Sets only the data, the zoom style and annotation control, so a test may make its other settings
// beforehand and have them all taken in by the one Build at the end. The zoom style matters to the
// Undo Zoom tests: under OVZOOM_NONE the Z key does not undo a zoom.
void SetUpChart(ClickChart& chart)
{
    chart.Data(2, {10, 50, 30, 70, 40, 20, 60, 35, 80, 55});
    chart.Set(OVP_nZOOMSTYLE, OVZOOM_HORIZONTAL);
    chart.Set(OVP_nALLOWANNOTATIONCONTROL, 1);
    chart.Build();
}

// Taking the probe as an argument makes the caller construct it before the menu opens; it is
// handed back untouched.
MenuProbe& Launch(ClickChart& chart, MenuProbe& probe)
{
    POINT pt = {30, 20};
    OVlaunchpopupmenu(chart.Handle(), &pt);
    return probe;
}

TEST(GraphMenu, TheMarksShowTheSettingsInEffect)
{
    ClickChart chart(OVOT_GRAPH);
    chart.Set(OVP_nPLOTTINGMETHOD, OVPLOT_POINTS);
    chart.Set(OVP_nGRIDLINES, 2);
    chart.Set(OVP_nGRIDINFRONT, 1);
    chart.Set(OVP_nGRAPHORTABLE, OVDISP_GRAPHWITHTABLE);
    chart.Set(OVP_nSUBSETSTOTABLE, OVTABLE_ALLSUBSETS);
    chart.Set(OVP_nPOINTLABELORIENTATION, 1);
    chart.Set(OVP_nMARKDATAPOINTS, 1);
    chart.Set(OVP_nCOMPARISONSUBSETCOUNT, 1);
    chart.Set(OVP_nCOMPARISONSASNORMAL, 1);
    SetUpChart(chart);
    {
        MenuProbe probe;
        Launch(chart, probe);
        ASSERT_TRUE(probe.Seen());
        for (UINT nID : {53012u, 53034u, 53036u, 53039u, 53041u, 53057u, 53031u, 53054u})
            EXPECT_TRUE(probe.IsChecked(nID)) << nID;
        // Neighbours of the marked items in the same groups: with 53012 marked, 53010 and 53011
        // must not be, so a mark left behind on a former choice fails here.
        for (UINT nID : {53010u, 53011u, 53032u, 53037u, 53040u, 53056u})
            EXPECT_FALSE(probe.IsChecked(nID)) << nID;
        ASSERT_NE(probe.Find(OVCMD_UNDOZOOM), nullptr);
        EXPECT_TRUE(probe.Find(OVCMD_UNDOZOOM)->bGrayed) << "nothing to undo";
        // The starting state for command 53055 below, which has to turn this mark on.
        EXPECT_FALSE(probe.Find(53055)->bChecked);
    }
    // The marks follow a change in effect; Undo Zoom is offered while zoomed.
    chart.Command(53033);
    chart.Command(53055);
    // Re-initialised before the menu opens: a repaint while it is tracked
    // would re-initialise and rebuild it.
    chart.Set(OVP_nZOOMED, 1);
    chart.Build();
    {
        MenuProbe probe;
        Launch(chart, probe);
        ASSERT_TRUE(probe.Seen());
        // Command 53033 set the grid lines to 1, so the mark has moved here from 53034, the item
        // for 2.
        EXPECT_TRUE(probe.IsChecked(53033));
        EXPECT_FALSE(probe.IsChecked(53034));
        EXPECT_TRUE(probe.IsChecked(53055));
        EXPECT_FALSE(probe.Find(OVCMD_UNDOZOOM)->bGrayed);
    }
}

// What each command sets: the user copy it leaves (read back by its property).
struct CommandCase {
    UINT nID;
    DWORD nUserProperty;
    LONG nUserValue;
};

// Checks the outcome shared by all commands that take the apply path. The caller must use
// TakeRepaint before the command, or a repaint left over from setting up would pass for the
// command's own. The count is exact, so an earlier OVN_CUSTOMSAPPLIED still in the sink fails it.
// nID only labels the messages.
void ExpectApplied(ClickChart& chart, UINT nID)
{
    EXPECT_EQ(chart.Get(OVP_nUSEUSERSETTINGS), 1) << nID;
    EXPECT_EQ(chart.Get(OVP_nVIEWCHANGED), 1) << nID;
    EXPECT_EQ(chart.Count(OVN_CUSTOMSAPPLIED), 1u) << nID << ": the user copies taken into effect";
    EXPECT_TRUE(chart.TakeRepaint()) << nID << ": a repaint is asked for";
}

TEST(GraphCommands, EachCommandChangesItsSettingAndRebuilds)
{
    const CommandCase kCases[] = {
        {53011, OVP_nUSERPLOTTINGMETHOD, OVPLOT_BAR},
        {53033, OVP_nUSERGRIDLINES, 1},
        {53036, OVP_nUSERGRIDINFRONT, 1},
        {53038, OVP_nUSERGRAPHORTABLE, OVDISP_TABLE},
        {53041, OVP_nUSERSUBSETSTOTABLE, OVTABLE_ALLSUBSETS},
        {53058, OVP_nUSERPOINTLABELORIENTATION, 2},
        {53054, OVP_nUSERMARKDATAPOINTS, 1},
        {53031, OVP_nUSERCOMPARISONSASNORMAL, 1},
    };
    for (const CommandCase& c : kCases) {
        SCOPED_TRACE(c.nID);
        // A new chart for each case, since a command leaves the user settings in use and the next
        // case would start from them.
        ClickChart chart(OVOT_GRAPH);
        SetUpChart(chart);
        chart.TakeRepaint();
        const BaseGrph& g = chart.Graph();
        chart.Command(c.nID);
        EXPECT_EQ(chart.Get(c.nUserProperty), c.nUserValue);
        ExpectApplied(chart, c.nID);
        EXPECT_FALSE(g.m_bResetImagePending) << "the image is rebuilt at once";
    }
}

TEST(GraphCommands, TheImageShowsTheChange)
{
    ClickChart chart(OVOT_GRAPH);
    SetUpChart(chart);
    BaseGrph& g = chart.Graph();
    ASSERT_NE(g.m_rcGrid.right, 0);
    chart.Command(53038);   // table only
    EXPECT_EQ(g.m_nActiveGraphOrTable, OVDISP_TABLE);
    EXPECT_GT(g.m_aTableRowSubsets.GetSize(), 0) << "the table is drawn";
    // Given on top of the table command, with the user settings already in use: the method in
    // effect changes to bars while the host's property still reads as lines.
    chart.Command(53011);   // bars
    EXPECT_EQ(g.m_nActivePlottingMethod[0], OVPLOT_BAR);
    EXPECT_EQ(chart.Get(OVP_nPLOTTINGMETHOD), OVPLOT_LINE) << "the host's value stays";
}

TEST(GraphCommands, AHostWindowIsAskedToRepaintTheWholeChart)
{
    ClickChart chart(OVOT_GRAPH);
    SetUpChart(chart);
    // Watching starts before the chart learns of its host window, so no request to that window is
    // missed.
    chart.Sink().Watch(OVM_INVALIDATE, true);
    // Window handles carry only 32 significant bits, so passing one through a LONG loses nothing
    // even in a 64-bit build.
    chart.Set(OVP_nHOSTWINDOW, (LONG)(LONG_PTR)chart.Sink().Window());
    chart.Build();
    chart.Command(53033);
    std::vector<SinkMessage> repaints = chart.Sink().Of(OVM_INVALIDATE);
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0].wParam, 0u);
    EXPECT_EQ(repaints[0].lParam, 0) << "the whole window";

    // So is it after a zoom.
    chart.Sink().Clear();
    // The zoom style is horizontal, so the X range counts: from 1.6 to 4.4 it takes in points 2, 3
    // and 4 of the five.
    chart.Drag(chart.PixelOf(1.6, 80.0), chart.PixelOf(4.4, 20.0));
    ASSERT_EQ(chart.Get(OVP_nZOOMED), 1);
    repaints = chart.Sink().Of(OVM_INVALIDATE);
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0].lParam, 0);
}

TEST(GraphCommands, AValueAlreadyInEffectChangesNothing)
{
    // Items for the values a chart has after SetUpChart. Choosing one must not even switch the
    // user settings on.
    for (UINT nID : {53010u, 53032u, 53037u, 53040u, 53056u}) {
        SCOPED_TRACE(nID);
        ClickChart chart(OVOT_GRAPH);
        SetUpChart(chart);
        chart.TakeRepaint();
        chart.Command(nID);
        EXPECT_EQ(chart.Get(OVP_nUSEUSERSETTINGS), 0);
        EXPECT_EQ(chart.Get(OVP_nVIEWCHANGED), 0);
        EXPECT_EQ(chart.Count(OVN_CUSTOMSAPPLIED), 0u);
        EXPECT_FALSE(chart.TakeRepaint());
    }
}

TEST(GraphCommands, TheFirstAppliedCommandCopiesTheHostsLists)
{
    ClickChart chart(OVOT_GRAPH);
    SetUpChart(chart);
    // Only the second of the two subsets, index 1, so a list that was not copied shows up in both
    // size and content.
    const int aShown[] = {1};
    OVvset(chart.Handle(), OVP_naRANDOMSUBSETSTOGRAPH, aShown, 1);
    chart.Build();
    // Marking data points has nothing to do with the subset list. The list is copied all the same,
    // because the first applied command puts the user copies into effect together, and the host's
    // choice of subsets would otherwise be lost.
    chart.Command(53054);
    const BaseGrph& g = chart.Graph();
    ASSERT_EQ(g.m_aUserRandomSubsetsToGraph.GetSize(), 1);
    EXPECT_EQ(g.m_aUserRandomSubsetsToGraph.GetAt(0), 1u);
    EXPECT_EQ(g.m_paSubsetsToGraph->GetSize(), 1) << "the user's list is in effect";
}

TEST(GraphCommands, UndoZoomInADragModeOnlyReports)
{
    ClickChart chart(OVOT_GRAPH);
    SetUpChart(chart);
    chart.Set(OVP_nDRAGMODE, OVDRAG_BOX);
    // The zoom is set through its property, so no drag is needed and the drag mode can stay on.
    chart.Set(OVP_nZOOMED, 1);
    chart.Build();
    chart.TakeRepaint();
    chart.Command(OVCMD_UNDOZOOM);
    EXPECT_EQ(chart.Get(OVP_nZOOMED), 0);
    // In a drag mode the graph clears the zoom and tells the parent, but skips the apply path: no
    // user copies, no new image. The polar graph differs, as its own test below shows.
    EXPECT_EQ(chart.Codes(), std::vector<WORD>{OVN_UNZOOMED});
    EXPECT_EQ(chart.Count(OVN_CUSTOMSAPPLIED), 0u);
    EXPECT_FALSE(chart.TakeRepaint()) << "nothing re-rendered";
}

TEST(CommandKeys, ZWithoutAZoomStyleTakesTheApplyPath)
{
    ClickChart chart(OVOT_GRAPH);
    SetUpChart(chart);
    chart.Set(OVP_nZOOMSTYLE, OVZOOM_NONE);
    chart.Build();
    chart.TakeRepaint();
    chart.Key('Z');
    // Codes() is empty although ExpectApplied finds one OVN_CUSTOMSAPPLIED, so Codes() does not
    // list that notification and Count() has to be asked for it.
    EXPECT_TRUE(chart.Codes().empty()) << "no Undo Zoom";
    ExpectApplied(chart, OVCMD_UNDOZOOM);
}

TEST(CommandKeys, CAndFAskForTheirDialogsAndThenApply)
{
    for (UINT nKey : {(UINT)'C', (UINT)'F'}) {
        SCOPED_TRACE((char)nKey);
        ClickChart chart(OVOT_SGRAPH);
        SetUpChart(chart);
        chart.TakeRepaint();
        // The sheet they open is cancelled; the command still finishes.
        DialogDriver drive("Customization", DialogDriver::kSubstring);
        drive.Press(IDCANCEL);
        chart.Key(nKey);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        ExpectApplied(chart, nKey);
    }
}

// The scientific and the polar graph mark their own items wherever their
// menus hold them.
class KindMenu : public ::testing::TestWithParam<DWORD> {};

TEST_P(KindMenu, TheMarksShowTheSettingsInEffect)
{
    ClickChart chart(GetParam());
    chart.Set(OVP_nINCLUDEDATALABELS, 1);
    chart.Set(OVP_nGRIDLINES, 3);
    chart.Set(OVP_nPLOTTINGMETHOD, OVPLOT_POINTS);
    SetUpChart(chart);
    BaseGrph& g = chart.Graph();
    HMENU hMenu = g.m_hPopupMenu;
    ASSERT_NE(hMenu, (HMENU)NULL);
    // The scientific graph's menu holds them all; the others get them here.
    for (UINT nID : {53010u, 53012u, 53035u, 53043u, 53054u, 53053u}) {
        // GetMenuState gives -1 for an item the menu does not hold. Such items are appended for
        // the polar graph, so the marking is tested on the same ids for both kinds.
        const bool bPresent = GetMenuState(hMenu, nID, MF_BYCOMMAND) != (UINT)-1;
        if (GetParam() == OVOT_SGRAPH)
            EXPECT_TRUE(bPresent) << nID;
        else if (!bPresent)
            AppendMenuA(hMenu, MF_STRING, nID, "item");
    }
    AppendMenuA(hMenu, MF_STRING, 53037, "Graph");
    // Two marks set by hand with opposite fates: 53037 is not an item of these kinds and must keep
    // its mark, while 53010 has to lose it, because the method in effect is points.
    CheckMenuItem(hMenu, 53037, MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(hMenu, 53010, MF_BYCOMMAND | MF_CHECKED);
    MenuProbe probe;
    Launch(chart, probe);
    ASSERT_TRUE(probe.Seen());
    EXPECT_TRUE(probe.IsChecked(53012));
    EXPECT_FALSE(probe.IsChecked(53010));
    EXPECT_TRUE(probe.IsChecked(53035));
    EXPECT_TRUE(probe.IsChecked(53043));
    EXPECT_FALSE(probe.IsChecked(53054));
    EXPECT_TRUE(probe.IsChecked(53037)) << "the graph's table items are not this kind's";
    EXPECT_TRUE(probe.Find(OVCMD_UNDOZOOM)->bGrayed);

    // Without a data-label source the item keeps whatever mark it had.
    g.m_nDataLabelSource = 0;
    // The item is still marked from the first launch. With the labels now off, marking it anew
    // would clear it, so a mark that survives shows the item was skipped.
    g.m_bActiveIncludeDataLabels = FALSE;
    MenuProbe second;
    Launch(chart, second);
    ASSERT_TRUE(second.Seen());
    EXPECT_TRUE(second.IsChecked(53043));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindMenu, ::testing::Values((DWORD)OVOT_SGRAPH, (DWORD)OVOT_PGRAPH));

TEST(ScientificCommands, EachCommandChangesItsSettingAndRebuilds)
{
    const CommandCase kCases[] = {
        {53012, OVP_nUSERPLOTTINGMETHOD, OVPLOT_POINTS},
        {53034, OVP_nUSERGRIDLINES, 2},
        {53036, OVP_nUSERGRIDINFRONT, 1},
        {53043, OVP_nUSERINCLUDEDATALABELS, 1},
        {53054, OVP_nUSERMARKDATAPOINTS, 1},
        // The graph's table items are not the scientific graph's: no effect of
        // their own, but the apply path.
        {53038, OVP_nUSERGRAPHORTABLE, 0},
        {53016, OVP_nUSERPLOTTINGMETHOD, 0},
    };
    for (const CommandCase& c : kCases) {
        SCOPED_TRACE(c.nID);
        ClickChart chart(OVOT_SGRAPH);
        SetUpChart(chart);
        chart.TakeRepaint();
        chart.Command(c.nID);
        // For 53038 and 53016 the expected 0 means the user copy was not changed by the command,
        // while ExpectApplied still wants the notification and the repaint.
        EXPECT_EQ(chart.Get(c.nUserProperty), c.nUserValue);
        ExpectApplied(chart, c.nID);
    }
}

TEST(ScientificCommands, UndoZoomInADragModeOnlyReports)
{
    ClickChart chart(OVOT_SGRAPH);
    SetUpChart(chart);
    chart.Set(OVP_nDRAGMODE, OVDRAG_LINE);
    chart.Set(OVP_nZOOMED, 1);
    chart.Build();
    chart.Command(OVCMD_UNDOZOOM);
    EXPECT_EQ(chart.Get(OVP_nZOOMED), 0);
    EXPECT_EQ(chart.Codes(), std::vector<WORD>{OVN_UNZOOMED});
    // The user settings stay off, so the apply path was not taken here either.
    EXPECT_EQ(chart.Get(OVP_nUSEUSERSETTINGS), 0);
}

TEST(PolarCommands, UndoZoomRebuildsInEveryDragModeAndOnlyTheFirstAxisIsCopied)
{
    ClickChart chart(OVOT_PGRAPH);
    SetUpChart(chart);
    // The same drag mode in which the graph only reports; the polar graph has to rebuild
    // nevertheless.
    chart.Set(OVP_nDRAGMODE, OVDRAG_BOX);
    chart.Set(OVP_nZOOMED, 1);
    chart.Build();
    BaseGrph& g = chart.Graph();
    // The second axis gets an area method in effect and a line method in its user copy. If the
    // command copied every axis, the user copy would read OVPLOT_AREA afterwards; OVPLOT_LINE
    // shows that it was left alone.
    g.m_nActivePlottingMethod[1] = OVPLOT_AREA;
    g.m_nUserPlottingMethod[1] = OVPLOT_LINE;
    chart.TakeRepaint();
    chart.Command(OVCMD_UNDOZOOM);
    EXPECT_EQ(chart.Get(OVP_nZOOMED), 0);
    EXPECT_EQ(chart.Codes(), std::vector<WORD>{OVN_UNZOOMED});
    ExpectApplied(chart, OVCMD_UNDOZOOM);
    EXPECT_EQ(g.m_nUserPlottingMethod[1], OVPLOT_LINE);

    chart.Command(53012);
    EXPECT_EQ(g.m_nUserPlottingMethod[0], OVPLOT_POINTS);
    // Drops the notification of command 53012, so the count of 1 below belongs to 53013 alone.
    chart.Sink().Clear();
    chart.Command(53013);   // area is not a polar method
    // Still the points method set by 53012: the area command is refused as a setting, yet goes
    // through the apply path.
    EXPECT_EQ(g.m_nActivePlottingMethod[0], OVPLOT_POINTS);
    EXPECT_EQ(chart.Count(OVN_CUSTOMSAPPLIED), 1u) << "still the apply path";
}

} // namespace

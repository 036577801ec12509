// The common popup commands: the value in effect each changes, the user
// copies they all fill, the chart kind's finish (user settings in use, the
// view changed, a total rebuild, the repaint request), and the check marks
// of the popup menu read while it is tracked.
#include "probechart.h"
#include "support/dialogdriver.h"
#include "support/menuprobe.h"

namespace {

using Log = std::vector<std::string>;

// Sends command ids straight to a probe chart and checks what each leaves behind: the probe's log
// of calls, the values in effect, the user copies, the rebuild count and the window's update
// region. Commands that finish the common way add a "menucommand" entry to the log, so its absence
// shows one that stopped early, went to a dialog or was passed on. TakeLog hands over the entries
// since its last call, so each check sees its own command. The menu tests set values, open the
// popup under a MenuProbe and compare what it saw.
class ChartCommands : public ProbeChartTest {
protected:
    BOOL Command(UINT nID) { return Chart().OnCommand(nID, 0); }
    // Values in effect unlike every host value, so that the copies show.
    void SetDistinctValuesInEffect()
    {
        RBaseEnt& c = Chart();
        c.m_nActiveScrollingSubsets = 3;
        c.m_nActiveViewingStyle = 0;
        c.m_nActiveFontSize = 1;
        c.m_nActivePrecision = 2;
        c.m_bActiveDataShadows = FALSE;
        c.m_szActiveMainTitleFont = "Courier New";
        c.m_bActiveSubTitleItalic = TRUE;
        c.m_szActiveTableFont = "Times New Roman";
        c.m_dwActiveMonoShadowColor = RGB(1, 2, 3);
        c.m_dwActiveTableBackColor = RGB(4, 5, 6);
        c.m_bActiveShowAnnotations = FALSE;
        c.m_bUserShowAnnotations = FALSE;
        // The value in effect and the user copy differ on purpose. If a command copied this
        // setting along with the common ones, the user copy would turn TRUE and the check for it
        // would fail.
        c.m_bActiveMarkDataPoints = TRUE;
        c.m_bUserMarkDataPoints = FALSE;
    }
};

// The pointer to member names the value in effect that the command should change, so one loop can
// check them all.
struct CommandCase {
    UINT nID;
    int RBaseEnt::*pActive;
    int nExpected;
};

// The starting values are style 0, size 1 and precision 2. 53003 and 53007 are left out because
// they would choose the size and precision already in effect and stop early. 52999 also chooses
// the value in effect, yet a style command still runs to the end.
const CommandCase kValueCommands[] = {
    {52999, &RBaseEnt::m_nActiveViewingStyle, 0},
    {53000, &RBaseEnt::m_nActiveViewingStyle, 1},
    {53001, &RBaseEnt::m_nActiveViewingStyle, 2},
    {53002, &RBaseEnt::m_nActiveFontSize, 0},
    {53004, &RBaseEnt::m_nActiveFontSize, 2},
    {53005, &RBaseEnt::m_nActivePrecision, 0},
    {53008, &RBaseEnt::m_nActivePrecision, 3},
    {53009, &RBaseEnt::m_bActiveDataShadows, 1},
    {53055, &RBaseEnt::m_bActiveShowAnnotations, 1},
};

TEST_F(ChartCommands, EachCommandChangesItsValueCopiesTheUserSettingsAndRebuilds)
{
    for (const CommandCase& c : kValueCommands) {
        RBaseEnt& chart = Chart();
        // Each command sets these flags and changes values, so every round clears the flags and
        // puts the starting values back. Otherwise a command that did nothing would pass on what
        // the one before it left.
        chart.m_bUseUserSettings = chart.m_bUserSettingsExist = chart.m_bViewChanged = FALSE;
        SetDistinctValuesInEffect();
        Chart().m_nResetImages = 0;
        m_sink.Clear();

        EXPECT_TRUE(Command(c.nID));
        const std::string where = "command " + std::to_string(c.nID);
        EXPECT_EQ(Chart().TakeLog(), (Log{"command " + std::to_string(c.nID),
                                          "menucommand " + std::to_string(c.nID)}))
            << where;
        EXPECT_EQ(chart.*c.pActive, c.nExpected) << where;
        // The common values in effect went into the user copies, and the user
        // copies are in effect now.
        EXPECT_EQ(chart.m_nUserScrollingSubsets, 3) << where;
        EXPECT_EQ(chart.m_szUserMainTitleFont, CTrimString("Courier New")) << where;
        EXPECT_TRUE(chart.m_bUserSubTitleItalic) << where;
        EXPECT_EQ(chart.m_szUserTableFont, CTrimString("Times New Roman")) << where;
        EXPECT_EQ(chart.m_dwUserMonoShadowColor, RGB(1, 2, 3)) << where;
        EXPECT_EQ(chart.m_dwUserTableBackColor, RGB(4, 5, 6)) << where;
        EXPECT_FALSE(chart.m_bUserMarkDataPoints) << where << ": not a common setting";
        EXPECT_TRUE(chart.m_bUseUserSettings) << where;
        EXPECT_TRUE(chart.m_bUserSettingsExist) << where;
        EXPECT_TRUE(chart.m_bViewChanged) << where;
        // Exactly one: a command that rebuilt twice would fail too.
        EXPECT_EQ(Chart().m_nResetImages, 1) << where;
        RECT rc = {};
        EXPECT_TRUE(GetUpdateRect(Window(), &rc, FALSE)) << where << ": the window waits for a repaint";
        // Empties the update region, so that the next round's repaint check cannot be met by this
        // round's request.
        ValidateRect(Window(), NULL);
    }
}

TEST_F(ChartCommands, ADataShadowsCommandTogglesAnyValueToOneOrZero)
{
    // 5 stands for any non-zero BOOL: it counts as on and becomes 0, where flipping the lowest bit
    // would give 4.
    for (BOOL bBefore : {0, 1, 5}) {
        Chart().m_bActiveDataShadows = bBefore;
        Command(53009);
        EXPECT_EQ(Chart().m_bActiveDataShadows, bBefore == 0 ? 1 : 0) << bBefore;
    }
}

TEST_F(ChartCommands, ChoosingTheSizeOrPrecisionInEffectAgainChangesNothing)
{
    RBaseEnt& chart = Chart();
    // The user copies differ from the values in effect, so a copy made by mistake would show.
    chart.m_nActivePrecision = 2;
    chart.m_nUserPrecision = 0;
    chart.m_nActiveFontSize = 1;
    chart.m_nUserFontSize = 0;
    for (UINT nID : {53007u, 53003u}) {
        EXPECT_TRUE(Command(nID));
        EXPECT_EQ(Chart().TakeLog(), Log{"command " + std::to_string(nID)}) << nID;
    }
    EXPECT_EQ(chart.m_nUserPrecision, 0);
    EXPECT_EQ(chart.m_nUserFontSize, 0);
    EXPECT_EQ(Chart().m_nResetImages, 0);
    EXPECT_FALSE(chart.m_bUseUserSettings);

    // A layout's own smaller step shows as Small; choosing Small stores step 2.
    chart.m_nActiveFontSize = 4;
    EXPECT_TRUE(Command(53004));
    EXPECT_EQ(chart.m_nUserFontSize, 2);
    EXPECT_EQ(Chart().m_nResetImages, 1);
}

// With a host window set, the request goes out as one message to the host, and the chart's own
// window must have no area waiting for a repaint.
TEST_F(ChartCommands, WithAHostWindowTheRepaintIsRequestedThere)
{
    NotifySink host;
    host.Watch(OVM_INVALIDATE, true);
    Chart().m_hWndHost = host.Window();
    Command(53000);
    ASSERT_EQ(host.Of(OVM_INVALIDATE).size(), 1u);
    EXPECT_EQ(host.Of(OVM_INVALIDATE)[0].wParam, 0u);
    EXPECT_EQ(host.Of(OVM_INVALIDATE)[0].lParam, 0);
    RECT rc = {};
    EXPECT_FALSE(GetUpdateRect(Window(), &rc, FALSE));
    // The host window is a local of this test and goes before the fixture does, so the chart must
    // not keep its handle.
    Chart().m_hWndHost = NULL;
}

TEST_F(ChartCommands, DialogCommandsReturnTheirLaunchersResult)
{
    Chart().m_nCustomizeResult = 1109;
    // The launcher's result comes back unchanged, not reduced to TRUE, and the log has no
    // "menucommand" entry because the common finish is not run.
    EXPECT_EQ(Command(52998), 1109);
    EXPECT_EQ(Chart().TakeLog(), (Log{"command 52998", "customize"}));
    Chart().m_bAllowMaximization = FALSE;
    EXPECT_EQ(Command(52994), 0) << "the maximised view withheld";
    {
        // The driver has to be in place before the command, which does not return until the dialog
        // has closed.
        DialogDriver exportDialog("Exporting", DialogDriver::kSubstring);
        exportDialog.Press(IDCANCEL);
        EXPECT_EQ(Command(52995), 1) << "the export dialog ran";
        EXPECT_TRUE(exportDialog.Ok()) << exportDialog.Report();
    }
    EXPECT_EQ(Chart().m_nResetImages, 0);
    EXPECT_FALSE(Chart().m_bUserSettingsExist);
}

TEST_F(ChartCommands, TheKindsCommandsGetTheCommonTailAndOthersGoOn)
{
    Chart().m_nActiveViewingStyle = 1;
    EXPECT_TRUE(Command(53030));
    EXPECT_EQ(Chart().TakeLog(), (Log{"command 53030", "menucommand 53030"}));
    // The viewing style was not what 53030 changed, so finding it in the user copy shows that the
    // common values were copied for the chart kind's own command as well.
    EXPECT_EQ(Chart().m_nUserViewingStyle, 1);
    EXPECT_TRUE(Command(53059));
    EXPECT_EQ(Chart().TakeLog(), (Log{"command 53059", "menucommand 53059"}));
    // 52993 and 53060 lie just outside the lowest and highest ids this file sends as the chart's
    // own, 52994 and 53059, so they check both ends of the range.
    for (UINT nID : {52993u, 53060u, 30684u}) {
        EXPECT_FALSE(Command(nID)) << nID << " is the window class's own";
        EXPECT_EQ(Chart().TakeLog(), Log{"command " + std::to_string(nID)});
    }
}

// One menu state: the values in effect and the ids that should be checked. The ids are compared as
// an ordered list, so they must be written in menu order.
struct MarkCase {
    int nStyle, nFontSize, nPrecision;
    BOOL bShadows;
    std::vector<UINT> checked;
};

TEST_F(ChartCommands, ThePopupMenuChecksTheValuesInEffect)
{
    // Each group counts up from its first id: style 2 is 52999 + 2 = 53001, size 1 is 53002 + 1 =
    // 53003, precision 3 is 53005 + 3 = 53008. 53009 is added only while the shadows are on.
    const MarkCase kCases[] = {
        {0, 0, 0, FALSE, {52999, 53002, 53005}},
        {2, 1, 3, TRUE, {53001, 53003, 53008, 53009}},
        {1, 4, 1, FALSE, {53000, 53004, 53006}},   // a smaller step shows as Small
    };
    for (const MarkCase& c : kCases) {
        Chart().m_nActiveViewingStyle = c.nStyle;
        Chart().m_nActiveFontSize = c.nFontSize;
        Chart().m_nActivePrecision = c.nPrecision;
        Chart().m_bActiveDataShadows = c.bShadows;
        // Made before the menu opens, because LaunchPopupMenu returns only after tracking has
        // ended. Each case gets a new probe, so nothing seen earlier carries over.
        MenuProbe probe;
        Chart().LaunchPopupMenu(CPoint(20, 30));
        ASSERT_TRUE(probe.Seen());
        EXPECT_EQ(probe.Checked(), c.checked) << "style " << c.nStyle << ", size " << c.nFontSize;
        EXPECT_EQ(probe.Texts(), (std::vector<std::string>{"&Viewing Style>", "Font &Size>",
                                                            "&Numeric Precision>", "&Data Shadows"}));
        RECT rc = {};
        GetWindowRect(Window(), &rc);
        // The point given counts from the window's top left corner, frame included, so the menu's
        // screen position is that corner plus 20 and 30.
        EXPECT_EQ(probe.Position().x, rc.left + 20);
        EXPECT_EQ(probe.Position().y, rc.top + 30);
    }
    // Opening the full menu leaves the style alone, unlike the menu with two styles in the next
    // test.
    EXPECT_EQ(Chart().m_nActiveViewingStyle, 1);
}

TEST_F(ChartCommands, ATwoStyleMenuShowsMonochromeForTheSymbolStyle)
{
    RBaseEnt& chart = Chart();
    // Without the entry for style 2 the menu has nothing to check for it. Opening the menu then
    // changes the value in effect itself to 1, not just the mark.
    ASSERT_TRUE(DeleteMenu(chart.m_hViewingStyleMenu, 53001, MF_BYCOMMAND));
    chart.m_nActiveViewingStyle = 2;
    MenuProbe probe;
    chart.LaunchPopupMenu(CPoint(5, 5));
    ASSERT_TRUE(probe.Seen());
    EXPECT_EQ(chart.m_nActiveViewingStyle, 1);
    EXPECT_TRUE(probe.IsChecked(53000));
    EXPECT_FALSE(probe.IsChecked(52999));
}

TEST_F(ChartCommands, TheMenuOpensAtTheHostWindowWhenOneIsSet)
{
    NotifySink host(200, 100);
    // Moves the host away from its default place so that its corner can be told from the chart's.
    // SWP_NOSIZE makes the two zero sizes ignored.
    SetWindowPos(host.Window(), NULL, 333, 222, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Chart().m_hWndHost = host.Window();
    MenuProbe probe;
    Chart().LaunchPopupMenu(CPoint(10, 20));
    ASSERT_TRUE(probe.Seen());
    RECT rc = {};
    GetWindowRect(host.Window(), &rc);
    EXPECT_EQ(probe.Position().x, rc.left + 10);
    EXPECT_EQ(probe.Position().y, rc.top + 20);
    Chart().m_hWndHost = NULL;
}

} // namespace

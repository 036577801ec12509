// Keys of the chart window: what each key asks of the chart by the cursor
// mode and the Shift key, the permissions that withhold keys, and the S and
// T toggles.
#include "probechart.h"
#include "support/menuprobe.h"

namespace {

using Log = std::vector<std::string>;

// Sends keys to a probe chart and checks the log of what the chart was asked to do, or the chart's
// state where a key toggles something. Two tables drive most of it: one pairs a key, cursor mode
// and Shift state with the expected log, the other gives the settings before and after a toggle
// key. The first table is used twice, once for the log each key gives and once to see every key
// silent while the user interface is withheld. Q is tested apart because it acts on release.
struct KeyCase {
    int nCursorMode;
    UINT nKey;
    bool bShift;
    Log expected;
};

// An empty list means that the key asks for nothing. The two line cursors differ: Up scrolls in
// mode 1 but moves the cursor in mode 2. C and F go through a command, which opens the sheet
// before its common finish, while Space opens the sheet directly and logs no command.
const KeyCase kKeyCases[] = {
    // No data cursor: the keys scroll; Shift turns paging horizontal.
    {0, VK_HOME, false, {"vscroll 6"}},
    {0, VK_HOME, true, {"hscroll 6"}},
    {0, VK_END, false, {"vscroll 7"}},
    {0, VK_PRIOR, false, {"vscroll 2"}},
    {0, VK_NEXT, true, {"hscroll 3"}},
    {0, VK_LEFT, false, {"hscroll 0"}},
    {0, VK_RIGHT, true, {"hscroll 1"}},
    {0, VK_UP, false, {"vscroll 0"}},
    {0, VK_DOWN, false, {"vscroll 1"}},
    // A box cursor takes every cursor key.
    {3, VK_HOME, false, {"move 0"}},
    {3, VK_END, false, {"move 1"}},
    {3, VK_RIGHT, false, {"move 2"}},
    {3, VK_RIGHT, true, {"move 2"}},
    {3, VK_NEXT, false, {"move 3"}},
    {3, VK_LEFT, false, {"move 4"}},
    {3, VK_PRIOR, false, {"move 5"}},
    {3, VK_HOME, true, {"move 6"}},
    {3, VK_END, true, {"move 7"}},
    {3, VK_DOWN, false, {"move 8"}},
    {3, VK_PRIOR, true, {"move 9"}},
    {3, VK_UP, false, {"move 10"}},
    {3, VK_NEXT, true, {"move 11"}},
    // A line cursor leaves the subset keys to scrolling.
    {1, VK_UP, false, {"vscroll 0"}},
    {1, VK_DOWN, false, {"vscroll 1"}},
    {1, VK_PRIOR, true, {"hscroll 2"}},
    {1, VK_NEXT, true, {"hscroll 3"}},
    {1, VK_LEFT, false, {"move 4"}},
    {1, VK_PRIOR, false, {"move 5"}},
    {2, VK_UP, false, {"move 10"}},
    // Command keys, whatever the cursor.
    {0, 'C', false, {"command 52997", "customize", "menucommand 52997"}},
    {0, 'F', false, {"command 52996", "customize", "menucommand 52996"}},
    {0, 'Z', false, {"command 53053", "menucommand 53053"}},
    {2, VK_SPACE, false, {"customize"}},
    {0, 'D', false, {"textexport ask"}},
    {0, 'A', false, {}},
    {0, VK_RETURN, false, {}},
};

using ChartKeys = ProbeChartTest;

TEST_F(ChartKeys, EachKeyAsksWhatItsCursorModeAndShiftGive)
{
    // The log is compared whole, so an extra request fails just as a missing one does.
    for (const KeyCase& c : kKeyCases) {
        Chart().m_nCursorMode = c.nCursorMode;
        Key(c.nKey, c.bShift);
        EXPECT_EQ(Chart().TakeLog(), c.expected)
            << "key " << c.nKey << (c.bShift ? " with Shift" : "") << ", cursor mode " << c.nCursorMode;
    }
}

// Replays the whole key table without a cursor and with the box cursor, then the keys that act
// through settings, exports or messages instead of the log alone.
TEST_F(ChartKeys, NothingAnswersWhileTheUserInterfaceIsWithheld)
{
    Chart().m_bAllowUserInterface = FALSE;
    // T needs existing user settings and U needs its permission. Both are granted here, so only
    // the withheld user interface can be what keeps these keys quiet.
    Chart().m_bUserSettingsExist = TRUE;
    Chart().m_bClearKey = TRUE;
    const int nStyle = Chart().m_nViewingStyle;
    for (int nMode : {0, 3}) {
        Chart().m_nCursorMode = nMode;
        for (const KeyCase& c : kKeyCases)
            Key(c.nKey, c.bShift);
        for (UINT nKey : {'S', 'T', 'U', 'X', 'P', 'M'})
            Key(nKey);
    }
    // Q answers on release, so it is sent as a key-up message of its own.
    SendMessageA(Window(), WM_KEYUP, 'Q', 1);
    EXPECT_EQ(Chart().TakeLog(), Log{});
    EXPECT_EQ(Chart().m_nViewingStyle, nStyle);
    EXPECT_FALSE(Chart().m_bUseUserSettings);
    EXPECT_EQ(Chart().m_nResetImages, 0);
    EXPECT_TRUE(m_sink.Messages().empty());
}

// Keys whose function is withheld do nothing and report nothing.
TEST_F(ChartKeys, WithheldFunctionsIgnoreTheirKeys)
{
    struct Withheld {
        BOOL RBaseEnt::*pPermission;
        std::vector<UINT> keys;
    };
    // Each row withholds one permission and presses the keys that depend on it. The pointer to
    // member lets the loop switch the flag off and on again.
    const Withheld kWithheld[] = {
        {&RBaseEnt::m_bAllowCustomization, {VK_SPACE, 'C', 'F'}},
        {&RBaseEnt::m_bAllowExporting, {'D', 'X', 'P'}},
        {&RBaseEnt::m_bClearKey, {'U'}},
    };
    for (const Withheld& w : kWithheld) {
        Chart().*w.pPermission = FALSE;
        for (UINT nKey : w.keys)
            Key(nKey);
        EXPECT_EQ(Chart().TakeLog(), Log{});
        EXPECT_TRUE(m_sink.Messages().empty());
        // Given back before the next row, so that each row tests its own permission alone.
        Chart().*w.pPermission = TRUE;
    }
    // The loop left m_bClearKey at TRUE, so the same key that was silent there must now send its
    // message.
    Key('U');
    ASSERT_EQ(m_sink.Of(WM_CLEAR).size(), 1u) << "the U key sends WM_CLEAR once allowed";
    EXPECT_EQ(m_sink.Of(WM_CLEAR)[0].wParam, 0u);
    EXPECT_EQ(m_sink.Of(WM_CLEAR)[0].lParam, 0);
}

// The state before the key, then the state expected after it. There is no "after" field for
// bUserExist, because neither key may change it.
struct ToggleCase {
    UINT nKey;
    BOOL bUseUser, bUserExist, bMonoSymbols;
    int nHostStyle, nUserStyle;
    int nHostAfter, nUserAfter;
    BOOL bUseUserAfter;
    bool bRebuilt;
};

// S works on the style of whichever settings are in use: 0 becomes 1, or 2 with the symbols
// toggle, and 1 or 2 becomes 0. T leaves both styles alone and flips which settings are used, but
// only if user settings exist.
const ToggleCase kToggleCases[] = {
    {'S', FALSE, FALSE, FALSE, 1, 0, 0, 0, FALSE, true},   // host monochrome becomes colour
    {'S', FALSE, FALSE, FALSE, 0, 0, 1, 0, FALSE, true},
    {'S', FALSE, FALSE, TRUE, 0, 0, 2, 0, FALSE, true},    // with the symbols toggle
    {'S', FALSE, FALSE, FALSE, 2, 0, 0, 0, FALSE, true},
    {'S', TRUE, TRUE, TRUE, 0, 0, 0, 2, TRUE, true},       // the user copy while in use
    {'S', TRUE, TRUE, FALSE, 0, 1, 0, 0, TRUE, true},
    {'T', FALSE, FALSE, FALSE, 0, 1, 0, 1, FALSE, false},  // before any user change: nothing
    {'T', FALSE, TRUE, FALSE, 0, 1, 0, 1, TRUE, true},
    {'T', TRUE, TRUE, FALSE, 0, 1, 0, 1, FALSE, true},
};

TEST_F(ChartKeys, STogglesTheViewingStyleAndTTheUserSettings)
{
    for (const ToggleCase& c : kToggleCases) {
        RBaseEnt& chart = Chart();
        chart.m_bUseUserSettings = c.bUseUser;
        chart.m_bUserSettingsExist = c.bUserExist;
        chart.m_nViewingStyle = c.nHostStyle;
        chart.m_nUserViewingStyle = c.nUserStyle;
        // Puts the chosen settings in effect, so it has to follow the assignments above. The
        // rebuild count and the messages are cleared after it, so that only the key's own work is
        // counted.
        chart.ReinitializeCustoms();
        chart.m_bMonoSymbolsToggle = c.bMonoSymbols;
        Chart().m_nResetImages = 0;
        m_sink.Clear();

        Key(c.nKey);
        const std::string where = std::string(1, (char)c.nKey) + " from host " +
                                  std::to_string(c.nHostStyle) + ", user " + std::to_string(c.nUserStyle);
        EXPECT_EQ(chart.m_nViewingStyle, c.nHostAfter) << where;
        EXPECT_EQ(chart.m_nUserViewingStyle, c.nUserAfter) << where;
        EXPECT_EQ(chart.m_bUseUserSettings, c.bUseUserAfter) << where;
        EXPECT_EQ(chart.m_bUserSettingsExist, c.bUserExist) << where << ": the keys make no user settings";
        EXPECT_EQ(Chart().m_nResetImages, c.bRebuilt ? 1 : 0) << where;
        if (c.bRebuilt) {
            // After T the style in effect must come from the other settings, so the source is
            // chosen by the flag as it is now, not as it was before the key.
            const int nSource = chart.m_bUseUserSettings ? chart.m_nUserViewingStyle : chart.m_nViewingStyle;
            EXPECT_EQ(chart.m_nActiveViewingStyle, nSource) << where << ": the new style is in effect";
            RECT rc = {};
            EXPECT_FALSE(GetUpdateRect(Window(), &rc, FALSE)) << where << ": repainted at once";
        }
    }
}

TEST_F(ChartKeys, QOpensThePopupMenuAtOneOneOnRelease)
{
    // Pressing the key must do nothing; otherwise one stroke would open the menu twice.
    SendMessageA(Window(), WM_KEYDOWN, 'Q', 1);
    EXPECT_EQ(Chart().TakeLog(), Log{});
    Chart().m_bAllowPopup = FALSE;
    SendMessageA(Window(), WM_KEYUP, 'Q', 1);
    EXPECT_EQ(Chart().TakeLog(), Log{});
    Chart().m_bAllowPopup = TRUE;
    // SendMessage returns only when the menu has closed, so the probe must be waiting before the
    // release is sent.
    MenuProbe probe;
    SendMessageA(Window(), WM_KEYUP, 'Q', 1);
    EXPECT_EQ(Chart().TakeLog(), Log{"popup 1,1"});
    ASSERT_TRUE(probe.Seen());
    RECT rc = {};
    GetWindowRect(Window(), &rc);
    EXPECT_EQ(probe.Position().x, rc.left + 1);
    EXPECT_EQ(probe.Position().y, rc.top + 1);
    // Another key's release must not open the menu, which shows that the answer belongs to Q and
    // not to any key-up.
    SendMessageA(Window(), WM_KEYUP, 'W', 1);
    EXPECT_EQ(Chart().TakeLog(), Log{});
}

} // namespace

// White-box fixture of the keyboard, mouse and popup tests: a chart window
// whose chart operations record what the chart window base asks of them, in
// a shown parent that records the notifications.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "framework/rbaseent.h"
#include "framework/chartcommands.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

// Each call the base made, as "move 6", "vscroll 2", "command 52997",
// "customize", "textexport", "menucommand 53000".
class ProbeChart : public RBaseEnt {
public:
    // Entries stand in call order until TakeLog empties the list, so a test can compare a whole
    // sequence at once.
    std::vector<std::string> m_log;
    int m_nResetImages = 0;
    int m_nCustomizeResult = 1;
    // The notifications the parent held when the sheet was launched.
    size_t m_nNotesAtCustomize = 0;
    // Not owned. LaunchCustomize skips the count while it is null.
    NotifySink* m_pSink = nullptr;

    BOOL Reinitialize() override
    {
        // The popup menu goes before the base starts over and is rebuilt after that succeeds. The
        // extra item needs the handle in m_hPopupMenu, so it is appended last.
        DestroyPopupMenu();
        if (!RBaseEnt::Reinitialize())
            return FALSE;
        ReinitializeCustoms();
        BuildPopupMenu();
        ::AppendMenuA(m_hPopupMenu, MF_STRING, OVCMD_DATASHADOWS, "&Data Shadows");
        return TRUE;
    }
    BOOL ResetImage(int nAction, int nWidth, int nHeight) override
    {
        ++m_nResetImages;
        return RBaseEnt::ResetImage(nAction, nWidth, nHeight);
    }
    void MoveCursor(int nCode) override { Log("move " + std::to_string(nCode)); }
    int LaunchCustomize() override
    {
        // Takes the place of the modal sheet: it notes the call, counts the parent's messages at
        // that moment and returns at once.
        Log("customize");
        if (m_pSink)
            m_nNotesAtCustomize = m_pSink->Messages().size();
        return m_nCustomizeResult;
    }
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName) override
    {
        // Gives "textexport file named" for a file export with a name and "textexport ask" for a
        // null name without the file flag.
        Log(std::string("textexport ") + (bToFile ? "file" : "ask") + (lpszFileName ? " named" : ""));
        return 1;
    }
    BOOL OnPopupMenuCommand(UINT nID) override
    {
        Log("menucommand " + std::to_string(nID));
        // Finished as a chart kind does; a kind copies its own values in effect, Show Annotations among them.
        m_bUserShowAnnotations = m_bActiveShowAnnotations;
        ApplyUserChanges();
        return TRUE;
    }
    int LaunchPopupMenu(CPoint point) override
    {
        // Logged before the base opens the real menu, so the entry exists even while the menu is
        // being tracked.
        Log("popup " + std::to_string(point.x) + "," + std::to_string(point.y));
        return RBaseEnt::LaunchPopupMenu(point);
    }
    void Log(const std::string& s) { m_log.push_back(s); }
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> log;
        // The swap leaves m_log empty, so the next check sees only calls made after this one.
        log.swap(m_log);
        return log;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Logged before the base handles it, so a "menucommand" entry that results from it comes
        // later in the log.
        Log("command " + std::to_string(LOWORD(wParam)));
        return RBaseEnt::OnCommand(wParam, lParam);
    }

protected:
    // Reached through the message map, not as a virtual override; the base handler is not called.
    void OnVScroll(UINT nSBCode, UINT, CScrollBar*) { Log("vscroll " + std::to_string(nSBCode)); }
    void OnHScroll(UINT nSBCode, UINT, CScrollBar*) { Log("hscroll " + std::to_string(nSBCode)); }
    DECLARE_MESSAGE_MAP()
};

// Creates a fresh chart in a shown parent for each test and hands it over with an empty log, a
// zero reset count and an empty sink.
class ProbeChartTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 400;
    static constexpr UINT kId = 77;

    void SetUp() override
    {
        ShowWindow(m_sink.Window(), SW_SHOWNOACTIVATE);
        m_sink.Watch(WM_CLEAR);
        m_sink.Watch(OVM_INVALIDATE);
        m_pChart = new ProbeChart;
        m_pChart->m_pSink = &m_sink;
        m_pChart->m_nObjectType = OV_KIND_GRAPH;
        ASSERT_TRUE(m_pChart->SetDefaults());
        const RECT rc = {0, 0, kWidth, kHeight};
        ASSERT_TRUE(m_pChart->Create("OVGraphClass", "", WS_CHILD | WS_VISIBLE, rc,
                                     CWnd::FromHandle(m_sink.Window()), kId));
        // Messages still queued from the creation are handled first; the clearing below would
        // otherwise miss what they cause.
        Pump();
        m_pChart->TakeLog();
        m_pChart->m_nResetImages = 0;
        m_sink.Clear();
    }
    void TearDown() override
    {
        if (m_pChart)
            m_pChart->DestroyChart();
    }

    ProbeChart& Chart() { return *m_pChart; }
    HWND Window() const { return m_pChart->m_hWnd; }

    void Key(UINT nKey, bool bShift = false)
    {
        // WM_KEYDOWN carries no shift state, so it is put into the thread's key table, where 0x80
        // marks a key as down. Shift is released again afterwards so that it does not reach into
        // the next key.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = bShift ? 0x80 : 0;
        SetKeyboardState(keys);
        SendMessageA(Window(), WM_KEYDOWN, nKey, 1);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    // SendMessage returns after the chart has handled the message, so the results can be checked
    // on the next line.
    void Mouse(UINT uMsg, int x, int y) { SendMessageA(Window(), uMsg, 0, MAKELPARAM(x, y)); }
    // The notification codes the parent received from the chart, in order.
    std::vector<WORD> Codes() const
    {
        std::vector<WORD> codes;
        for (const SinkMessage& m : m_sink.Commands(kId))
            codes.push_back(m.wCode);
        return codes;
    }
    static void Pump()
    {
        MSG msg;
        // The limit of 200 messages ends the loop even if handling them keeps posting new ones.
        for (int n = 0; n < 200 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++n)
            DispatchMessageA(&msg);
    }

    NotifySink m_sink{kWidth + 40, kHeight + 40};
    ProbeChart* m_pChart = nullptr;
};

// A hot spot record in image units.
inline HOTSPOT Spot(int nType, int l, int t, int r, int b, int n1 = 0, int n2 = 0)
{
    // Zeroed first, so fields not set below hold no leftovers.
    HOTSPOT spot = {};
    spot.rect = RECT{l, t, r, b};
    spot.nType = nType;
    spot.nIndex1 = n1;
    spot.nIndex2 = n2;
    return spot;
}

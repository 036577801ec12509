// Reads a popup menu while it is tracked: a thread timer finds the tracked
// menu window ("#32768") of this thread, asks it for its menu (MN_GETHMENU),
// records every item with its submenus and check marks, then ends the
// tracking. A menu that never shows is recorded as not seen, so a test that
// goes wrong fails instead of hanging.
//
//   MenuProbe probe;
//   SendMessage(hChart, WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
//   EXPECT_TRUE(probe.Seen());
//   EXPECT_TRUE(probe.IsChecked(53000));
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

struct ProbedMenuItem {
    std::string text;         // "-" for a separator
    UINT nId = 0;             // 0 for a submenu or a separator
    bool bChecked = false;
    bool bGrayed = false;
    bool bOwnerDraw = false;
    ULONG_PTR itemData = 0;
    // An owner-drawn item of this process whose data is its text (the
    // coordinate tip): that text, read while the menu was tracked.
    std::string ownerText;
    std::vector<ProbedMenuItem> submenu;
};

class MenuProbe {
public:
    explicit MenuProbe(DWORD dwTimeoutMs = 5000);
    ~MenuProbe();
    MenuProbe(const MenuProbe &) = delete;
    MenuProbe &operator=(const MenuProbe &) = delete;

    bool Seen() const { return m_bSeen; }
    // The menu window's screen position when it was read.
    POINT Position() const { return m_ptMenu; }
    const std::vector<ProbedMenuItem> &Items() const { return m_items; }
    // The item of a command id, searched through the submenus; null when absent.
    const ProbedMenuItem *Find(UINT nId) const;
    bool IsChecked(UINT nId) const;
    // Every checked command id, in menu order.
    std::vector<UINT> Checked() const;
    // The top-level texts; a submenu's text ends with ">".
    std::vector<std::string> Texts() const;

private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR idEvent, DWORD);
    static std::map<UINT_PTR, MenuProbe *> &Timers();
    void Tick();
    void Disarm();

    DWORD m_dwStart;
    DWORD m_dwTimeout;
    UINT_PTR m_idTimer = 0;
    bool m_bSeen = false;
    POINT m_ptMenu = {0, 0};
    std::vector<ProbedMenuItem> m_items;
};

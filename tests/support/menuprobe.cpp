/*
 * Captures the contents of a tracked popup menu and then closes it. The constructor starts a
 * thread timer, whose messages the menu's own modal loop dispatches; TimerProc maps the timer id
 * back to its probe and calls Tick. Tick copies the whole menu into m_items, so the lookups work
 * after the menu is gone. The timer stops after the first successful read or at the timeout, so a
 * probe serves one menu.
 */
#include "support/menuprobe.h"
#include <cstring>

#ifndef MN_GETHMENU
#define MN_GETHMENU 0x01E1
#endif

namespace {

struct FoundMenu {
    HWND hWnd = NULL;
};

// Returning FALSE stops the enumeration at the first visible menu window; hWnd stays null when
// there is none.
BOOL CALLBACK FindMenuWindow(HWND hWnd, LPARAM lParam)
{
    char szClass[16] = {};
    GetClassNameA(hWnd, szClass, sizeof szClass);
    if (lstrcmpA(szClass, "#32768") == 0 && IsWindowVisible(hWnd)) {
        reinterpret_cast<FoundMenu *>(lParam)->hWnd = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Copies the items recursively, at most 256 per menu and four levels below the top, so that an odd
// menu cannot make it run on.
std::vector<ProbedMenuItem> ReadMenu(HMENU hMenu, int nDepth)
{
    std::vector<ProbedMenuItem> items;
    const int nCount = GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount && i < 256; ++i) {
        char szText[128] = {};
        MENUITEMINFOA mii = {};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING;
        mii.dwTypeData = szText;
        // Leaves the last byte of the zeroed buffer as the terminator.
        mii.cch = sizeof szText - 1;
        if (!GetMenuItemInfoA(hMenu, (UINT)i, TRUE, &mii))
            continue;
        ProbedMenuItem item;
        item.bOwnerDraw = (mii.fType & MFT_OWNERDRAW) != 0;
        item.text = (mii.fType & MFT_SEPARATOR) ? "-" : (item.bOwnerDraw ? "" : szText);
        item.bChecked = (mii.fState & MFS_CHECKED) != 0;
        item.bGrayed = (mii.fState & MFS_GRAYED) != 0;
        item.itemData = mii.dwItemData;
        // Item data need not be a pointer at all, so it is probed before it is read as text, and
        // at most 255 bytes are taken.
        if (item.bOwnerDraw && mii.dwItemData &&
            !IsBadStringPtrA(reinterpret_cast<LPCSTR>(mii.dwItemData), 255))
            item.ownerText.assign(reinterpret_cast<const char *>(mii.dwItemData),
                                  strnlen(reinterpret_cast<const char *>(mii.dwItemData), 255));
        if (mii.hSubMenu && nDepth < 4)
            item.submenu = ReadMenu(mii.hSubMenu, nDepth + 1);
        else if (!(mii.fType & MFT_SEPARATOR))
            item.nId = mii.wID;
        items.push_back(item);
    }
    return items;
}

// Descends into a submenu before going on to the next item, so the first match in menu order wins.
// The pointer refers into the given vector and lives as long as it does.
const ProbedMenuItem *FindIn(const std::vector<ProbedMenuItem> &items, UINT nId)
{
    for (const ProbedMenuItem &item : items) {
        if (!item.submenu.empty()) {
            if (const ProbedMenuItem *p = FindIn(item.submenu, nId))
                return p;
        } else if (item.nId == nId && item.text != "-") {
            return &item;
        }
    }
    return nullptr;
}

void CollectChecked(const std::vector<ProbedMenuItem> &items, std::vector<UINT> &ids)
{
    for (const ProbedMenuItem &item : items) {
        if (!item.submenu.empty())
            CollectChecked(item.submenu, ids);
        else if (item.bChecked)
            ids.push_back(item.nId);
    }
}

} // namespace

std::map<UINT_PTR, MenuProbe *> &MenuProbe::Timers()
{
    static std::map<UINT_PTR, MenuProbe *> s_timers;
    return s_timers;
}

MenuProbe::MenuProbe(DWORD dwTimeoutMs) : m_dwStart(GetTickCount()), m_dwTimeout(dwTimeoutMs)
{
    // Without a window the system chooses the id, which is why the map is filled after the call.
    // If no timer could be made, nothing is registered and Seen stays false.
    m_idTimer = SetTimer(NULL, 0, 30, TimerProc);
    if (m_idTimer)
        Timers()[m_idTimer] = this;
}

MenuProbe::~MenuProbe()
{
    Disarm();
}

void MenuProbe::Disarm()
{
    if (!m_idTimer)
        return;
    KillTimer(NULL, m_idTimer);
    Timers().erase(m_idTimer);
    m_idTimer = 0;
}

void CALLBACK MenuProbe::TimerProc(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // KillTimer does not remove a timer message already queued, so an id may arrive after its
    // probe has gone; the lookup then finds nothing.
    auto it = Timers().find(idEvent);
    if (it != Timers().end())
        it->second->Tick();
}

void MenuProbe::Tick()
{
    FoundMenu found;
    EnumThreadWindows(GetCurrentThreadId(), FindMenuWindow, (LPARAM)&found);
    if (found.hWnd) {
        HMENU hMenu = (HMENU)SendMessageA(found.hWnd, MN_GETHMENU, 0, 0);
        if (hMenu) {
            m_items = ReadMenu(hMenu, 0);
            RECT rc = {};
            GetWindowRect(found.hWnd, &rc);
            m_ptMenu.x = rc.left;
            m_ptMenu.y = rc.top;
            m_bSeen = true;
            // The timer goes first so that no further tick can read the menu again or end a later
            // one.
            Disarm();
            EndMenu();
            return;
        }
    }
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps past zero.
    if (GetTickCount() - m_dwStart > m_dwTimeout) {
        Disarm();
        EndMenu();
    }
}

const ProbedMenuItem *MenuProbe::Find(UINT nId) const
{
    return FindIn(m_items, nId);
}

bool MenuProbe::IsChecked(UINT nId) const
{
    const ProbedMenuItem *p = Find(nId);
    return p && p->bChecked;
}

std::vector<UINT> MenuProbe::Checked() const
{
    std::vector<UINT> ids;
    CollectChecked(m_items, ids);
    return ids;
}

std::vector<std::string> MenuProbe::Texts() const
{
    std::vector<std::string> texts;
    for (const ProbedMenuItem &item : m_items)
        texts.push_back(item.submenu.empty() ? item.text : item.text + ">");
    return texts;
}

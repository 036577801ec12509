/*
 * Owns menu handles and delivers owner-draw messages to the objects that hold them. Attach and
 * Detach keep a shared map from handle to object in step with m_hMenu; creation goes through the
 * first and destruction through the second. A static initialiser hands RouteOwnerDraw to the
 * window core. Drawing finds its object by handle, but measuring has only an item id, so
 * TrackPopupMenu notes which menu is open.
 */
#include "classlib/menu.h"
#include "classlib/window.h"
#include "classlib/exceptions.h"
#include <map>
#include <new>

namespace {

// Menu handle -> the object that owns it. One thread uses the library.
std::map<HMENU, CMenu*>& PermanentMenus()
{
    static std::map<HMENU, CMenu*> s_map;
    return s_map;
}

// The menu being tracked, first candidate for WM_MEASUREITEM (which names no menu).
CMenu* s_pTrackingMenu = nullptr;

bool MenuHasItem(HMENU hMenu, UINT nID)
{
    // A lookup by command also searches submenus, so a menu matches for items of its popups too.
    return ::GetMenuState(hMenu, nID, MF_BYCOMMAND) != (UINT)-1;
}

CMenu* FindMenuWithItem(UINT nID)
{
    // Ids may repeat across menus, so the tracked menu is asked first; otherwise the first match
    // in handle order wins.
    if (s_pTrackingMenu && s_pTrackingMenu->m_hMenu && MenuHasItem(s_pTrackingMenu->m_hMenu, nID))
        return s_pTrackingMenu;
    for (auto& entry : PermanentMenus())
        if (MenuHasItem(entry.first, nID))
            return entry.second;
    return nullptr;
}

// Owner-drawn menu items reach their menu object through the window core.
const bool s_bRouterInstalled = (OvSetMenuOwnerDrawRouter(&CMenu::RouteOwnerDraw), true);

} // namespace

CMenu::CMenu() : m_hMenu(NULL) {}

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (!hMenu || m_hMenu)
        return FALSE;
    try {
        // Registered before m_hMenu is set: if the insertion throws, the object still holds no
        // menu.
        PermanentMenus()[hMenu] = this;
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu)
        PermanentMenus().erase(hMenu);
    if (s_pTrackingMenu == this)
        s_pTrackingMenu = nullptr;
    m_hMenu = NULL;
    return hMenu;
}

// Takes a menu just made; one that cannot be attached is destroyed again.
BOOL CMenu::AttachNew(HMENU hMenu)
{
    if (!hMenu)
        return FALSE;
    try {
        // Attach refuses when this object already has a menu; the new handle is then destroyed and
        // the old one stays.
        if (Attach(hMenu))
            return TRUE;
    } catch (...) {
        ::DestroyMenu(hMenu);
        throw;
    }
    ::DestroyMenu(hMenu);
    return FALSE;
}

BOOL CMenu::CreatePopupMenu()
{
    return AttachNew(::CreatePopupMenu());
}

BOOL CMenu::CreateMenu()
{
    return AttachNew(::CreateMenu());
}

BOOL CMenu::DestroyMenu()
{
    // Detaching first removes the map entry before the handle becomes invalid. With nothing
    // attached the result is FALSE, so the destructor can call this unconditionally.
    HMENU hMenu = Detach();
    return hMenu ? ::DestroyMenu(hMenu) : FALSE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return (UINT)::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

int CMenu::GetMenuItemCount() const
{
    return ::GetMenuItemCount(m_hMenu);
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    return ::GetMenuItemID(m_hMenu, nPos);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // The system call returns only after the menu closes, and measuring requests arrive during it;
    // restoring the saved pointer lets a nested popup hand back to the outer one.
    CMenu* pPrevious = s_pTrackingMenu;
    s_pTrackingMenu = this;
    BOOL bResult = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->GetSafeHwnd() : NULL, lpRect);
    s_pTrackingMenu = pPrevious;
    return bResult;
}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu)
{
    auto& menus = PermanentMenus();
    auto it = menus.find(hMenu);
    return it == menus.end() ? nullptr : it->second;
}

BOOL CMenu::RouteOwnerDraw(UINT message, LPARAM lParam)
{
    if (!lParam)
        return FALSE;
    if (message == WM_MEASUREITEM) {
        auto* pMeasure = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        if (pMeasure->CtlType != ODT_MENU)
            return FALSE;
        CMenu* pMenu = FindMenuWithItem(pMeasure->itemID);
        if (!pMenu)
            return FALSE;
        pMenu->MeasureItem(pMeasure);
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        auto* pDraw = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
        if (pDraw->CtlType != ODT_MENU)
            return FALSE;
        // For a menu, hwndItem carries the menu handle instead of a window.
        CMenu* pMenu = FromHandlePermanent(reinterpret_cast<HMENU>(pDraw->hwndItem));
        if (!pMenu)
            return FALSE;
        pMenu->DrawItem(pDraw);
        return TRUE;
    }
    return FALSE;
}

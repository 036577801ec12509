// The popup menu handles of RBaseEnt: the three common submenus built at each
// re-initialisation, and the release of the popup menu with what it holds.
#include "framework/rbaseent.h"

namespace {

struct MenuItem {
    UINT nID;
    LPCSTR lpszText;
};

const MenuItem kViewingStyleItems[] = {
    {52999, "Color"}, {53000, "Monochrome"}, {53001, "Monochrome + Symbols"},
};
const MenuItem kFontSizeItems[] = {
    {53002, "Large"}, {53003, "Medium"}, {53004, "Small"},
};
const MenuItem kPrecisionItems[] = {
    {53005, "No Decimals"}, {53006, "1 Decimal"}, {53007, "2 Decimals"}, {53008, "3 Decimals"},
};

// A new popup menu with the items; null when the menu cannot be made.
template <int N>
HMENU BuildSubmenu(const MenuItem (&items)[N])
{
    HMENU hMenu = ::CreatePopupMenu();
    if (!hMenu)
        return NULL;
    for (const MenuItem& item : items)
        ::AppendMenuA(hMenu, MF_STRING, item.nID, item.lpszText);
    return hMenu;
}

struct SubmenuSlot {
    HMENU RBaseEnt::*pField;
    LPCSTR lpszCaption;
};

const SubmenuSlot kSubmenuSlots[] = {
    {&RBaseEnt::m_hViewingStyleMenu, "&Viewing Style"},
    {&RBaseEnt::m_hFontSizeMenu, "Font &Size"},
    {&RBaseEnt::m_hPrecisionMenu, "&Numeric Precision"},
};

bool IsSubmenuOf(HMENU hSubmenu, HMENU hMenu)
{
    if (!hMenu)
        return false;
    int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i)
        if (::GetSubMenu(hMenu, i) == hSubmenu)
            return true;
    return false;
}

} // namespace

void RBaseEnt::ReleaseLooseSubmenus()
{
    for (const SubmenuSlot& slot : kSubmenuSlots) {
        HMENU& hSubmenu = this->*slot.pField;
        if (hSubmenu && !IsSubmenuOf(hSubmenu, m_hPopupMenu))
            ::DestroyMenu(hSubmenu);
        hSubmenu = NULL;
    }
}

void RBaseEnt::BuildCommonSubmenus()
{
    // Submenus that never went into a popup menu (a refused re-initialisation)
    // are released here rather than lost.
    ReleaseLooseSubmenus();
    m_hViewingStyleMenu = BuildSubmenu(kViewingStyleItems);
    m_hFontSizeMenu = BuildSubmenu(kFontSizeItems);
    m_hPrecisionMenu = BuildSubmenu(kPrecisionItems);
}

void RBaseEnt::AppendCommonSubmenus(HMENU hPopupMenu)
{
    if (!hPopupMenu)
        return;
    for (const SubmenuSlot& slot : kSubmenuSlots) {
        HMENU hSubmenu = this->*slot.pField;
        if (hSubmenu)
            ::AppendMenuA(hPopupMenu, MF_POPUP | MF_STRING, (UINT_PTR)hSubmenu, slot.lpszCaption);
    }
}

void RBaseEnt::BuildPopupMenu()
{
    m_hPopupMenu = ::CreatePopupMenu();
    AppendCommonSubmenus(m_hPopupMenu);
}

void RBaseEnt::DestroyPopupMenu()
{
    ReleaseLooseSubmenus();
    if (m_hPopupMenu)
        ::DestroyMenu(m_hPopupMenu);
    m_hPopupMenu = NULL;
}

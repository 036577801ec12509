// Menu items as texts.
#include "support/menuitems.h"

// Items appear in menu order, and texts longer than 63 characters are cut.
std::vector<std::string> MenuItemsOf(HMENU hMenu)
{
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        char sz[64] = {};
        GetMenuStringA(hMenu, (UINT)i, sz, sizeof sz, MF_BYPOSITION);
        // Test for a submenu before looking at these flags: a submenu with 8 items has 0x0800 in
        // its state, the same bit as MF_SEPARATOR, and would be listed as "-".
        const UINT uState = GetMenuState(hMenu, (UINT)i, MF_BYPOSITION);
        // A submenu's state carries its item count in the high byte.
        if (GetSubMenu(hMenu, i))
            items.push_back(std::string(sz) + ">");
        else if (uState & MF_SEPARATOR)
            items.push_back("-");
        else
            items.push_back(std::string(sz) + "=" + std::to_string(GetMenuItemID(hMenu, i)));
    }
    return items;
}

UINT MenuCheckOf(HMENU hMenu, UINT nID)
{
    return (GetMenuState(hMenu, nID, MF_BYCOMMAND) & MF_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
}

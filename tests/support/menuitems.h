// The items of a menu as texts, for comparing a built menu with its table:
// "text=id" for a command, "text>" for a submenu, "-" for a separator.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

std::vector<std::string> MenuItemsOf(HMENU hMenu);
// MF_CHECKED or MF_UNCHECKED of the item with this command id.
UINT MenuCheckOf(HMENU hMenu, UINT nID);

// Classes: CMenu.
// Menu wrapper of the class library: owns a menu handle, and lets owner-drawn
// items reach the object that drew them (MeasureItem/DrawItem).
#pragma once
#include <windows.h>
#include "classlib/object.h"

class CWnd;

class CMenu : public CObject {
public:
    CMenu();
    ~CMenu() override;   // destroys an attached menu
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    BOOL CreatePopupMenu();
    BOOL CreateMenu();
    BOOL DestroyMenu();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = NULL);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = NULL);

    // Owner-drawn items: the window that receives WM_MEASUREITEM/WM_DRAWITEM for a
    // menu item passes them on here (RouteOwnerDraw).
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // The object attached to the menu, or null.
    static CMenu* FromHandlePermanent(HMENU hMenu);
    // Hands WM_MEASUREITEM/WM_DRAWITEM of a menu item to its menu object;
    // FALSE when the message is not for a menu item or no object owns it.
    static BOOL RouteOwnerDraw(UINT message, LPARAM lParam);

private:
    BOOL AttachNew(HMENU hMenu);
};

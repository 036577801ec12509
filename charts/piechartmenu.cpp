// The pie chart's popup menu, rebuilt by every re-initialisation that accepts
// the data, its check marks and its commands.
#include "charts/piechart.h"
#include "framework/chartcommands.h"
#include "ovgraphs.h"

namespace {

const UINT kMonoSymbolsItem = OVCMD_VIEWINGSTYLE + 2;
const UINT kLabelTypeFirst = 53044;   // + the label type
const UINT kLabelTypeLast = 53045;
const UINT kGroupingFirst = 53047;    // + the percentage
const UINT kGroupingLast = 53052;

struct MenuItem {
    UINT nID;
    LPCSTR lpszText;
};

const MenuItem kLabelTypeItems[] = {{53044, "Percentage"}, {53045, "Actual Value"}};
const MenuItem kGroupingItems[] = {
    {53047, "No Grouping"},  {53048, "1% and Under"}, {53049, "2% and Under"},
    {53050, "3% and Under"}, {53051, "4% and Under"}, {53052, "5% and Under"},
};

template <int N>
HMENU BuildSubmenu(const MenuItem (&items)[N])
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; hMenu && i < N; ++i)
        ::AppendMenuA(hMenu, MF_STRING, items[i].nID, items[i].lpszText);
    return hMenu;
}

bool Always(const PieChart&) { return true; }
bool Maximizing(const PieChart& p) { return p.m_bAllowMaximization != FALSE; }
bool Customizing(const PieChart& p) { return p.m_bAllowCustomization != FALSE; }
bool Exporting(const PieChart& p) { return p.m_bAllowExporting != FALSE; }

// One item of the popup menu: a submenu, a command, or a separator (no text).
struct PopupRow {
    LPCSTR lpszText;
    UINT nID;
    HMENU PieChart::*pSubmenu;
    bool (*pfnShown)(const PieChart&);
};

const PopupRow kPopupRows[] = {
    {"&Viewing Style", 0, &PieChart::m_hViewingStyleMenu, &Always},
    {"Font &Size", 0, &PieChart::m_hFontSizeMenu, &Always},
    {"&Numeric Precision", 0, &PieChart::m_hPrecisionMenu, &Always},
    {"&Data Shadows", OVCMD_DATASHADOWS, nullptr, &Always},
    {"Data &Labels as", 0, &PieChart::m_hLabelTypeMenu, &Always},
    {"&Group Percentages", 0, &PieChart::m_hGroupingMenu, &Always},
    {nullptr, 0, nullptr, &Always},
    {"&Maximize", OVCMD_MAXIMIZE, nullptr, &Maximizing},
    {"&Customization Dialog", OVCMD_CUSTOMIZE, nullptr, &Customizing},
    {"E&xport Dialog", OVCMD_EXPORTDIALOG, nullptr, &Exporting},
    {nullptr, 0, nullptr, &Always},
    {"&Help", OVCMD_HELP, nullptr, &Always},
};

// The common submenus a popup menu holds, in its first three places.
HMENU PieChart::*const kCommonSubmenus[] = {
    &PieChart::m_hViewingStyleMenu, &PieChart::m_hFontSizeMenu, &PieChart::m_hPrecisionMenu,
};

void CheckOneOf(HMENU hMenu, UINT nFirst, UINT nLast, int nChosen)
{
    if (!hMenu)
        return;
    for (UINT nID = nFirst; nID <= nLast; ++nID)
        ::CheckMenuItem(hMenu, nID, MF_BYCOMMAND | MF_UNCHECKED);
    if (nChosen >= 0 && nChosen <= (int)(nLast - nFirst))
        ::CheckMenuItem(hMenu, nFirst + (UINT)nChosen, MF_BYCOMMAND | MF_CHECKED);
}

// Sets the value in effect to the chosen one; false when it already was.
bool Choose(int& nActive, int nChosen)
{
    if (nActive == nChosen)
        return false;
    nActive = nChosen;
    return true;
}

} // namespace

void PieChart::BuildPiePopupMenu()
{
    // The previous menu goes with its submenus; the common submenus of this
    // re-initialisation are not in it yet.
    if (m_hPopupMenu)
        ::DestroyMenu(m_hPopupMenu);
    m_hPopupMenu = NULL;
    if (m_hViewingStyleMenu)
        ::DeleteMenu(m_hViewingStyleMenu, kMonoSymbolsItem, MF_BYCOMMAND);
    m_hLabelTypeMenu = BuildSubmenu(kLabelTypeItems);
    m_hGroupingMenu = BuildSubmenu(kGroupingItems);

    m_hPopupMenu = ::CreatePopupMenu();
    for (const PopupRow& row : kPopupRows) {
        if (!m_hPopupMenu || !row.pfnShown(*this))
            continue;
        if (!row.lpszText) {
            ::AppendMenuA(m_hPopupMenu, MF_SEPARATOR, 0, NULL);
        } else if (row.pSubmenu) {
            if (HMENU hSubmenu = this->*row.pSubmenu)
                ::AppendMenuA(m_hPopupMenu, MF_POPUP | MF_STRING, (UINT_PTR)hSubmenu, row.lpszText);
        } else {
            ::AppendMenuA(m_hPopupMenu, MF_STRING, row.nID, row.lpszText);
        }
    }
    if (!m_hPopupMenu) {
        // Nothing holds the submenus: release them rather than lose them.
        for (HMENU PieChart::*pSubmenu : {&PieChart::m_hLabelTypeMenu, &PieChart::m_hGroupingMenu}) {
            if (this->*pSubmenu)
                ::DestroyMenu(this->*pSubmenu);
            this->*pSubmenu = NULL;
        }
        DestroyPopupMenu();
    }
}

// Refused data: the common submenus just made go, and the handles point at
// those of the popup menu that stays.
void PieChart::KeepPreviousPopupMenu()
{
    for (int i = 0; i < 3; ++i) {
        HMENU& hSubmenu = this->*kCommonSubmenus[i];
        HMENU hKept = m_hPopupMenu ? ::GetSubMenu(m_hPopupMenu, i) : NULL;
        if (hSubmenu && hSubmenu != hKept)
            ::DestroyMenu(hSubmenu);
        hSubmenu = hKept;
    }
}

int PieChart::LaunchPopupMenu(CPoint point)
{
    CheckOneOf(m_hLabelTypeMenu, kLabelTypeFirst, kLabelTypeLast, m_nActiveSliceLabelType);
    CheckOneOf(m_hGroupingMenu, kGroupingFirst, kGroupingLast, m_nActiveGroupPercentages);
    return RBaseEnt::LaunchPopupMenu(point);
}

BOOL PieChart::OnPopupMenuCommand(UINT nID)
{
    if (nID >= kLabelTypeFirst && nID <= kLabelTypeLast) {
        if (!Choose(m_nActiveSliceLabelType, (int)(nID - kLabelTypeFirst)))
            return TRUE;
    } else if (nID >= kGroupingFirst && nID <= kGroupingLast) {
        if (!Choose(m_nActiveGroupPercentages, (int)(nID - kGroupingFirst)))
            return TRUE;
    }
    m_nUserSliceLabelType = m_nActiveSliceLabelType;
    m_nUserGroupPercentages = m_nActiveGroupPercentages;
    m_nUserSliceMode = m_nActiveSliceMode;
    ApplyUserChanges();
    return TRUE;
}

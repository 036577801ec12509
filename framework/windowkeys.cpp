// Keyboard of the chart window: data-cursor moves while a cursor is shown,
// scroll messages to the window itself, the command keys, and the Q key's
// popup menu. Nothing happens while the user interface is withheld.
#include "framework/rbaseent.h"
#include "framework/chartcommands.h"
#include "ovgraphs.h"

namespace {

enum ShiftState { kNoShift, kShift, kEitherShift };

// Keys that move a shown data cursor.
struct CursorKey {
    UINT nKey;
    ShiftState shift;
    int nMove;
    BOOL bLineCursorScrolls;   // a line cursor leaves the key to scrolling
};

const CursorKey kCursorKeys[] = {
    {VK_HOME, kNoShift, OVMOVE_FIRSTPOINT, FALSE},
    {VK_END, kNoShift, OVMOVE_LASTPOINT, FALSE},
    {VK_HOME, kShift, OVMOVE_FIRSTSUBSET, FALSE},
    {VK_END, kShift, OVMOVE_LASTSUBSET, FALSE},
    {VK_PRIOR, kNoShift, OVMOVE_PAGEBACK, FALSE},
    {VK_NEXT, kNoShift, OVMOVE_PAGEFORWARD, FALSE},
    {VK_LEFT, kEitherShift, OVMOVE_PREVPOINT, FALSE},
    {VK_RIGHT, kEitherShift, OVMOVE_NEXTPOINT, FALSE},
    {VK_UP, kEitherShift, OVMOVE_PREVSUBSET, TRUE},
    {VK_DOWN, kEitherShift, OVMOVE_NEXTSUBSET, TRUE},
    {VK_PRIOR, kShift, OVMOVE_SUBSETFORWARD5, TRUE},
    {VK_NEXT, kShift, OVMOVE_SUBSETBACK5, TRUE},
};

const int kLineCursor = 1;

// Keys that scroll: the message is the paging one (horizontal with Shift,
// else vertical) unless the row names its own.
struct ScrollKey {
    UINT nKey;
    UINT nMessage;   // 0: the paging message
    UINT nCode;
};

const ScrollKey kScrollKeys[] = {
    {VK_PRIOR, 0, SB_PAGEUP},          {VK_NEXT, 0, SB_PAGEDOWN},
    {VK_HOME, 0, SB_TOP},              {VK_END, 0, SB_BOTTOM},
    {VK_LEFT, WM_HSCROLL, SB_LINEUP},  {VK_RIGHT, WM_HSCROLL, SB_LINEDOWN},
    {VK_UP, WM_VSCROLL, SB_LINEUP},    {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
};

bool ShiftMatches(ShiftState shift, bool bShift)
{
    return shift == kEitherShift || (shift == kShift) == bShift;
}

// The commands the letter keys send to the chart window itself.
struct CommandKey {
    UINT nKey;
    UINT nCommand;
    BOOL RBaseEnt::*pAllowed;   // null: always
};

// C and F open the customisation sheet, so they follow its permission like
// the other roads to it.
const CommandKey kCommandKeys[] = {
    {'C', OVCMD_COLORDIALOG, &RBaseEnt::m_bAllowCustomization},
    {'F', OVCMD_FONTDIALOG, &RBaseEnt::m_bAllowCustomization},
    {'Z', OVCMD_UNDOZOOM, nullptr},
};

} // namespace

void RBaseEnt::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (!m_bAllowUserInterface || !m_hWnd)
        return;
    const bool bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;

    if (m_nCursorMode != 0) {
        for (const CursorKey& key : kCursorKeys) {
            if (key.nKey != nChar || !ShiftMatches(key.shift, bShift))
                continue;
            if (key.bLineCursorScrolls && m_nCursorMode == kLineCursor)
                break;
            MoveCursor(key.nMove);
            return;
        }
    }

    for (const ScrollKey& key : kScrollKeys) {
        if (key.nKey != nChar)
            continue;
        UINT nMessage = key.nMessage ? key.nMessage : (bShift ? WM_HSCROLL : WM_VSCROLL);
        SendMessage(nMessage, MAKEWPARAM(key.nCode, 0), 0);
        return;
    }

    for (const CommandKey& key : kCommandKeys) {
        if (key.nKey != nChar)
            continue;
        if (!key.pAllowed || this->*key.pAllowed)
            SendMessage(WM_COMMAND, key.nCommand, 0);
        return;
    }

    switch (nChar) {
    case VK_SPACE:
        if (m_bAllowCustomization)
            LaunchCustomize();
        break;
    case 'D':
        if (m_bAllowExporting)
            LaunchTextExport(FALSE, NULL);
        break;
    case 'M':
        if (m_bAllowMaximization)
            LaunchMaximize();
        break;
    case 'P':
        if (m_bAllowExporting)
            LaunchPrintDialog(0, 0, TRUE);
        break;
    case 'S':
        ToggleViewingStyle();
        break;
    case 'T':
        ToggleUserSettings();
        break;
    case 'U':
        if (m_bClearKey) {
            HWND hParent = ::GetParent(m_hWnd);
            if (hParent)
                ::SendMessageA(hParent, WM_CLEAR, 0, 0);
        }
        break;
    case 'X':
        if (m_bAllowExporting)
            LaunchExport();
        break;
    default:
        break;
    }
}

void RBaseEnt::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == 'Q' && m_bAllowUserInterface && m_bAllowPopup)
        LaunchPopupMenu(CPoint(1, 1));
}

void RBaseEnt::ToggleViewingStyle()
{
    int& nStyle = m_bUseUserSettings == 1 ? m_nUserViewingStyle : m_nViewingStyle;
    if (nStyle == 0)
        nStyle = m_bMonoSymbolsToggle ? 2 : 1;
    else
        nStyle = 0;
    ReapplyAndRepaintNow();
}

void RBaseEnt::ToggleUserSettings()
{
    if (!m_bUserSettingsExist)
        return;
    m_bUseUserSettings = m_bUseUserSettings == 0 ? TRUE : FALSE;
    ReapplyAndRepaintNow();
}

void RBaseEnt::ReapplyAndRepaintNow()
{
    ReinitializeCustoms();
    ResetImage(OVRI_TOTAL, 0, 0);
    HWND hShown = GetShownWindow();
    if (hShown && ::IsWindow(hShown)) {
        ::InvalidateRect(hShown, NULL, FALSE);
        ::UpdateWindow(hShown);
    }
}

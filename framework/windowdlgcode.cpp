// WM_GETDLGCODE of the chart window: which keys and scroll messages the
// chart claims from a dialog manager, by what the chart lets the user do.
#include "framework/rbaseent.h"

namespace {

typedef BOOL (*ClaimTest)(const RBaseEnt& chart);

BOOL Always(const RBaseEnt&) { return TRUE; }

// Home, End, Page Up, Page Down.
BOOL PagesMove(const RBaseEnt& c)
{
    return c.m_bSubsetScrolling || c.m_bPointScrolling || c.m_nCursorMode != 0;
}

// Up and Down, and WM_VSCROLL.
BOOL MovesVertically(const RBaseEnt& c)
{
    return (c.m_bHorzBarLayout && c.m_bPointScrolling) || c.m_bSubsetScrolling ||
           c.m_nCursorMode >= 2;
}

// Left and Right, and WM_HSCROLL.
BOOL MovesHorizontally(const RBaseEnt& c)
{
    return (c.m_bHorzBarLayout && c.m_bSubsetScrolling) || c.m_bPointScrolling ||
           c.m_nCursorMode != 0;
}

BOOL Customizes(const RBaseEnt& c) { return c.m_bAllowCustomization; }
BOOL Exports(const RBaseEnt& c) { return c.m_bAllowExporting; }
BOOL Maximizes(const RBaseEnt& c) { return c.m_bAllowMaximization; }
BOOL Clears(const RBaseEnt& c) { return c.m_bClearKey; }

const UINT kAnyKey = 0xFFFFFFFFu;

struct Claim {
    UINT nMessage;
    UINT nKey;   // wParam of the message asked about, or kAnyKey
    ClaimTest pfnTest;
};

const Claim kClaims[] = {
    {WM_KEYDOWN, VK_HOME, PagesMove},      {WM_KEYDOWN, VK_END, PagesMove},
    {WM_KEYDOWN, VK_PRIOR, PagesMove},     {WM_KEYDOWN, VK_NEXT, PagesMove},
    {WM_KEYDOWN, VK_UP, MovesVertically},  {WM_KEYDOWN, VK_DOWN, MovesVertically},
    {WM_KEYDOWN, VK_LEFT, MovesHorizontally}, {WM_KEYDOWN, VK_RIGHT, MovesHorizontally},
    {WM_KEYDOWN, VK_SPACE, Customizes},
    {WM_KEYDOWN, 'X', Exports},            {WM_KEYDOWN, 'P', Exports},
    {WM_KEYDOWN, 'D', Exports},            {WM_KEYDOWN, 'M', Maximizes},
    {WM_KEYDOWN, 'U', Clears},
    {WM_KEYDOWN, 'C', Always},             {WM_KEYDOWN, 'F', Always},
    {WM_KEYDOWN, 'Q', Always},             {WM_KEYDOWN, 'S', Always},
    {WM_KEYDOWN, 'T', Always},             {WM_KEYDOWN, 'Z', Always},

    {WM_CHAR, 'X', Exports},   {WM_CHAR, 'P', Exports},   {WM_CHAR, 'D', Exports},
    {WM_CHAR, 'x', Exports},   {WM_CHAR, 'p', Exports},   {WM_CHAR, 'd', Exports},
    {WM_CHAR, 'M', Maximizes}, {WM_CHAR, 'm', Maximizes},
    {WM_CHAR, 'U', Clears},    {WM_CHAR, 'u', Clears},
    {WM_CHAR, 'S', Always},    {WM_CHAR, 's', Always},    {WM_CHAR, 'T', Always},
    {WM_CHAR, 't', Always},    {WM_CHAR, 'C', Always},    {WM_CHAR, 'c', Always},
    {WM_CHAR, 'F', Always},    {WM_CHAR, 'f', Always},    {WM_CHAR, 'Z', Always},
    {WM_CHAR, 'z', Always},    {WM_CHAR, 'Q', Always},    {WM_CHAR, 'q', Always},

    {WM_VSCROLL, kAnyKey, MovesVertically},
    {WM_HSCROLL, kAnyKey, MovesHorizontally},
};

UINT CodeFor(UINT nMessage)
{
    return nMessage == WM_CHAR ? DLGC_WANTCHARS : DLGC_WANTMESSAGE;
}

// Escape is never claimed: it stays the key that closes the dialog the chart
// sits in (the maximised view among them).
bool IsEscape(const MSG& msg)
{
    return (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) ||
           (msg.message == WM_CHAR && msg.wParam == 27);
}

// With the user interface withheld every other key goes to the chart, which
// then ignores it.
UINT ClaimOf(const RBaseEnt& chart, const MSG& msg)
{
    if (IsEscape(msg))
        return 0;
    if (!chart.m_bAllowUserInterface && (msg.message == WM_KEYDOWN || msg.message == WM_CHAR))
        return CodeFor(msg.message);
    for (const Claim& claim : kClaims) {
        if (claim.nMessage != msg.message)
            continue;
        if (claim.nKey != kAnyKey && claim.nKey != (UINT)msg.wParam)
            continue;
        return claim.pfnTest(chart) ? CodeFor(msg.message) : 0;
    }
    return 0;
}

} // namespace

UINT RBaseEnt::OnGetDlgCode()
{
    UINT nCode = CWnd::OnGetDlgCode();
    const MSG* pCurrent = GetCurrentMessage();
    const MSG* pAsked = pCurrent ? reinterpret_cast<const MSG*>(pCurrent->lParam) : nullptr;
    if (pAsked)
        nCode |= ClaimOf(*this, *pAsked);
    return nCode;
}

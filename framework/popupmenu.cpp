// RBaseEnt::LaunchPopupMenu: the check marks of the common items, set anew
// each time, and the tracking of the popup menu by the chart window.
#include "framework/rbaseent.h"
#include "framework/chartcommands.h"

namespace {

const int kViewingStyles = 3;
const int kFontSizes = 3;
const int kPrecisions = 4;
const int kMonochrome = 1;
const int kMonochromeSymbols = 2;

// Unchecks the first nCount ids from nFirst and checks nFirst + nChecked when
// that lies among them.
void CheckOneOf(HMENU hMenu, UINT nFirst, int nCount, int nChecked)
{
    for (int i = 0; i < nCount; ++i)
        ::CheckMenuItem(hMenu, nFirst + (UINT)i, MF_BYCOMMAND | MF_UNCHECKED);
    if (nChecked >= 0 && nChecked < nCount)
        ::CheckMenuItem(hMenu, nFirst + (UINT)nChecked, MF_BYCOMMAND | MF_CHECKED);
}

} // namespace

int RBaseEnt::LaunchPopupMenu(CPoint point)
{
    if (!m_hPopupMenu || !m_hWnd)
        return 0;
    // A viewing-style submenu of two items (the pie chart's) has no
    // "Monochrome + Symbols".
    const bool bThreeStyles =
        !m_hViewingStyleMenu || ::GetMenuItemCount(m_hViewingStyleMenu) == kViewingStyles;
    if (!bThreeStyles && m_nActiveViewingStyle == kMonochromeSymbols)
        m_nActiveViewingStyle = kMonochrome;
    CheckOneOf(m_hPopupMenu, OVCMD_VIEWINGSTYLE, bThreeStyles ? kViewingStyles : kViewingStyles - 1,
               m_nActiveViewingStyle);
    // The layouts' own smaller steps show as Small.
    CheckOneOf(m_hPopupMenu, OVCMD_FONTSIZE, kFontSizes,
               m_nActiveFontSize > kFontSizes - 1 ? kFontSizes - 1 : m_nActiveFontSize);
    CheckOneOf(m_hPopupMenu, OVCMD_PRECISION, kPrecisions, m_nActivePrecision);
    ::CheckMenuItem(m_hPopupMenu, OVCMD_DATASHADOWS,
                    MF_BYCOMMAND | (m_bActiveDataShadows ? MF_CHECKED : MF_UNCHECKED));

    RECT rc = {};
    ::GetWindowRect(GetShownWindow(), &rc);
    return ::TrackPopupMenu(m_hPopupMenu, TPM_RIGHTBUTTON, point.x + rc.left, point.y + rc.top, 0,
                            m_hWnd, NULL);
}

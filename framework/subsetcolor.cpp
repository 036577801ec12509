// NextSubsetColor: the subset colours handed out in turn, skipping those
// that would not show against the graph panel.
#include "framework/rbaseent.h"

namespace {

COLORREF TakeColor(const NCDWordArray& aColors, int& nIndex)
{
    const COLORREF crColor = aColors.GetAt(nIndex);
    ++nIndex;
    if (nIndex >= aColors.GetSize())
        nIndex = 0;
    return crColor;
}

} // namespace

COLORREF RBaseEnt::NextSubsetColor()
{
    const bool bMono = m_nActiveViewingStyle > 0;
    const NCDWordArray& aColors = bMono ? m_aMonoSubsetColors : m_aSubsetColors;
    auto skipped = [&](COLORREF cr) {
        return cr == m_dwCurrentGraphBackColor || (!bMono && cr == m_dwCurrentGraphForeColor);
    };
    // At most one full turn of the table: when every colour is skipped, the
    // first one taken is handed out anyway.
    const int nTurn = aColors.GetSize() > 0 ? aColors.GetSize() : 1;
    const COLORREF crFirst = TakeColor(aColors, m_nNextColorIndex);
    COLORREF crColor = crFirst;
    for (int nTaken = 1; skipped(crColor); ++nTaken) {
        if (nTaken >= nTurn)
            return crFirst;
        crColor = TakeColor(aColors, m_nNextColorIndex);
    }
    return crColor;
}

// The pie's own interaction: paging through the pies of the subsets with the
// vertical scroll bar, and exploding or restoring a slice by a double click
// on its label.
#include "charts/piechart.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"
#include "ovgraphs.h"
#include <algorithm>

namespace {

const float kRepaintInsetShare = 0.0033f;
const int kOtherIndex = 999;

} // namespace

BEGIN_MESSAGE_MAP(PieChart, RBaseEnt)
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void PieChart::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (m_bApplyingScroll || !m_bSubsetScrolling || !m_hWnd)
        return;
    FocusForScroll();

    const int nLast = std::max(m_nSubsets, 1);
    const int p = GetScrollPos(SB_VERT);
    bool bForward = true;
    auto show = [&](int nSubset) {
        SetScrollPos(SB_VERT, nSubset, TRUE);
        SetCurrentSubset(nSubset);
    };
    switch (nSBCode) {
    case SB_LINEUP:
    case SB_PAGEUP:
        bForward = p > 1;
        if (bForward)
            show(p - 1);
        break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        bForward = p < nLast;
        if (bForward)
            show(p + 1);
        break;
    case SB_THUMBPOSITION:
        show(std::min(std::max((int)nPos, 1), nLast));
        break;
    case SB_THUMBTRACK:
        SetScrollPos(SB_VERT, (int)nPos, TRUE);
        break;
    case SB_TOP:
        show(1);
        break;
    case SB_BOTTOM:
        show(nLast);
        break;
    default:
        break;
    }
    if (bForward)
        PassOnScroll(WM_VSCROLL, nSBCode, GetScrollPos(SB_VERT));
}

void PieChart::RepaintPlotArea(BOOL bUpdateNow)
{
    const int nInset = OvTruncProduct(m_nImageWidth, kRepaintInsetShare);
    const RECT rc = {m_rcGrid.left + nInset, m_rcGrid.top + nInset, m_rcGrid.right - nInset,
                     m_rcGrid.bottom - nInset};
    RepaintImageRect(rc);
    if (bUpdateNow && !m_hWndHost && m_hWnd)
        UpdateWindow();
}

void PieChart::SetCurrentSubset(int nSubset)
{
    m_bApplyingScroll = TRUE;
    m_bViewChanged = TRUE;
    m_nSubsetScrollPos = nSubset;
    ResetImage(OVRI_SUBSETS, 0, 0);
    // Scroll messages that arrive while the window repaints are ignored.
    RepaintPlotArea(TRUE);
    m_bApplyingScroll = FALSE;
}

// Flips the explode state of a slice by the explode mode; false when no
// state changed hands (a mode without a meaning, a point outside the data).
BOOL PieChart::ToggleSlice(int nPoint)
{
    if (m_nActiveSliceMode == OVSLICES_CUSTOMEXPLODE) {
        for (int i = 0; i < m_aSlicesToExplode.GetSize(); ++i) {
            if ((int)m_aSlicesToExplode.GetAt(i) == nPoint) {
                m_aSlicesToExplode.RemoveAt(i);
                return TRUE;
            }
        }
        m_aSlicesToExplode.Add((UINT)nPoint);
        return TRUE;
    }
    if (nPoint < 0 || nPoint >= m_nPoints || (m_nExplodeMode != 1 && m_nExplodeMode != 2))
        return FALSE;
    const int nSubset = m_nExplodeMode == 1 ? 1 : ShownSubset();
    const int nIndex = SliceIndex(nSubset, nPoint);
    if (nIndex < 0)
        return FALSE;
    // The flags grow to one per value, so that the host reads them whole.
    if (nIndex >= m_aYData.GetSize())
        m_aYData.SetSize(std::max(nIndex + 1, m_aXData.GetSize()));
    const bool bExploded = (int)m_aYData.GetAt(nIndex) != 0;
    m_aYData.SetAt(nIndex, bExploded ? 0.0f : 1.0f);
    return TRUE;
}

void PieChart::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    m_LastHotSpot.nType = OVSPOT_NONE;
    HitTest(point.x, point.y);
    if (!m_bAllowUserInterface)
        return;
    const HOTSPOT spot = m_LastHotSpot;
    if (m_nExplodeMode == 0 || spot.nType != OVSPOT_POINT || spot.nIndex1 == kOtherIndex) {
        RBaseEnt::OnLButtonDblClk(nFlags, point);
        return;
    }
    try {
        ToggleSlice(spot.nIndex1);
    } catch (const CException&) {
        // No room for the flag: the slice stays as it was.
    }
    ResetImage(OVRI_SUBSETS, 0, 0);
    m_bViewChanged = TRUE;
    RepaintPlotArea(FALSE);
}

// OVM_FITTOPAGE: the chart window placed on its parent as the page rectangle
// lies on a page of the page width and height.
#include "framework/rbaseent.h"
#include "framework/truncproduct.h"
#include "framework/diagnostics.h"

namespace {

// The parent's side over the page's side, 1.0 with the diagnostic for a zero page side.
float PageFactor(LONG nParentSide, int nPageSide, DWORD nZeroDiagnostic)
{
    if (nPageSide == 0) {
        DebugOutput(nZeroDiagnostic);
        return 1.0f;
    }
    return (float)nParentSide / (float)nPageSide;
}

} // namespace

LRESULT RBaseEnt::OnFitToPage(WPARAM, LPARAM)
{
    RECT rcParent = {};
    HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : NULL;
    if (hParent)
        ::GetClientRect(hParent, &rcParent);
    const float fHorz = PageFactor(rcParent.right, m_nPageWidth, OVDBG_PAGEWIDTHZERO);
    const float fVert = PageFactor(rcParent.bottom, m_nPageHeight, OVDBG_PAGEHEIGHTZERO);
    const int nLeft = OvTruncProduct(m_rcPage.left, fHorz);
    const int nRight = OvTruncProduct(m_rcPage.right, fHorz);
    const int nTop = OvTruncProduct(m_rcPage.top, fVert);
    const int nBottom = OvTruncProduct(m_rcPage.bottom, fVert);
    if (m_hWnd)
        MoveWindow(nLeft, nTop, nRight - nLeft, nBottom - nTop, FALSE);
    return 0;
}

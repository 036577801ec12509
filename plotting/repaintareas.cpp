// Repainting only what changed after a partial rebuild: the grid area with or
// without its axis-label rows, and the data table.
#include "engine/basegrph.h"
#include "engine/legendentries.h"
#include "framework/truncproduct.h"
#include "ovgraphs.h"
#include <algorithm>

namespace {

const float kGridMarginShare = 0.0066667f;   // 33 units at the width 5000
const int kTableOnly = 1;

} // namespace

void BaseGrph::InvalidateGraphArea(int bWithAxisLabels)
{
    if (m_nActiveGraphOrTable == kTableOnly)
        return;
    const int m = OvTruncProduct(m_nImageWidth, kGridMarginShare);
    RECT rc = m_rcGrid;
    rc.left -= m;
    rc.right += m;
    rc.top -= m;
    if (!bWithAxisLabels) {
        rc.bottom += m;
    } else if (m_bHorzBarLayout) {
        rc.left -= m_nYTickWidth + m_nYLabelWidth;
    } else if (m_bXAxisShown) {
        const int nRows = m_nXLabelHeight + 2 * m_nXTickHeight;
        if (m_bSwapXAxes)
            rc.top -= nRows;
        else
            rc.bottom += nRows;
    }
    const BOOL bTopMarginText =
        !m_szTopMarginText.IsEmpty() && (m_bActiveShowAnnotations || m_bShowVertLineAnnotations);
    if (m_bTopXAxisShown || bTopMarginText) {
        const int nRows = 2 * m_nTopXTickHeight + m_nTopXLabelHeight;
        if (m_bSwapXAxes)
            rc.bottom += nRows;
        else
            rc.top -= nRows;
    }
    RepaintImageRect(rc);
}

void BaseGrph::InvalidateTableArea()
{
    if (m_nActiveGraphOrTable != 1 && m_nActiveGraphOrTable != 2)
        return;
    const int nPixel = OvTruncProduct(m_fUnitsPerPixelX, 1.0f);
    RECT rc = m_rcTable;
    rc.left += nPixel;
    rc.right -= nPixel;
    if (m_nActiveGraphOrTable == kTableOnly)
        rc.top -= m_nXLabelHeight + m_nXTickHeight;   // the point labels above it
    RepaintImageRect(rc);
}

// The first row's entries of the page, then the second row's; the pitch is
// the legend drawer's own.
void BaseGrph::InvalidateLegendArea()
{
    if (m_nActiveGraphOrTable == kTableOnly)
        return;
    const int h = m_nLegendTextHeight;
    const int P = OvLegendPitch(*this);
    const int E = m_nLegendSecondRowCount > 0 ? 2 * h : 0;
    const int Y0 = OvLegendBaseLine(*this);
    const int nPixel = OvTruncProduct(m_fUnitsPerPixelY, 1.0f);
    const int nFirst = std::min(m_nActiveScrollingSubsets, m_nLegendFirstRowCount);
    const int nTop = Y0 - 2 * h - E;
    RepaintImageRect(RECT{m_rcGrid.left, nTop, m_rcGrid.left + nFirst * P, nTop + 2 * h - nPixel});
    if (m_nActiveScrollingSubsets <= m_nLegendFirstRowCount)
        return;
    const int nSecond = m_nActiveScrollingSubsets - m_nLegendFirstRowCount;
    RepaintImageRect(RECT{m_rcGrid.left, Y0 - 2 * h, m_rcGrid.left + nSecond * P, Y0 - nPixel});
}

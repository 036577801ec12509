// Applying a new subset or point scroll position: only the layers that change
// are rebuilt and only the areas that change are repainted; a histogram and a
// panned zoom window change the axes, so they rebuild and repaint everything.
#include "engine/basegrph.h"
#include "framework/truncproduct.h"
#include "ovgraphs.h"

namespace {

const int kTableOnly = 1;
const int kTableGraphedSubsets = 0;
// The whole chart, as a host window is told it.
const RECT kWholeImage = {75, 75, 4925, 4925};

bool InPanConditions(const BaseGrph& g)
{
    return g.m_nDragMode == 0 && g.m_bZoomed && g.m_nObjectType == OV_KIND_SGRAPH;
}

// Marks the guard and the view change while a position is applied, and lets
// the window show the new image at once when it repaints itself.
class CApplying {
public:
    explicit CApplying(BaseGrph& g) : m_g(g)
    {
        m_g.m_bApplyingScroll = TRUE;
        m_g.m_bViewChanged = TRUE;
    }
    ~CApplying()
    {
        if (!m_g.m_hWndHost && m_g.m_hWnd)
            m_g.UpdateWindow();
        m_g.m_bApplyingScroll = FALSE;
    }
    CApplying(const CApplying&) = delete;
    CApplying& operator=(const CApplying&) = delete;

private:
    BaseGrph& m_g;
};

void RepaintWholeChart(BaseGrph& g)
{
    if (g.m_hWndHost)
        g.RepaintImageRect(kWholeImage);
    else
        g.RepaintChart();
}

// The table rows of a subset page, from the row labels on; all rows when the
// table lists every subset.
void RepaintScrolledTable(BaseGrph& g)
{
    if (g.m_nActiveGraphOrTable <= 0)
        return;
    RECT rc = g.m_rcTable;
    rc.left = OvTruncProduct(5, g.m_fUnitsPerPixelX);
    rc.right -= OvTruncProduct(1, g.m_fUnitsPerPixelX);
    rc.top += g.m_nTableTextHeight / 4;
    if (g.m_nActiveSubsetsToTable == kTableGraphedSubsets || g.m_bHistogram)
        rc.bottom = rc.top + g.m_nTableTextHeight * g.m_nActiveScrollingSubsets;
    else
        rc.bottom -= OvTruncProduct(1, g.m_fUnitsPerPixelY);
    g.RepaintImageRect(rc);
}

} // namespace

void BaseGrph::ApplySubsetScroll(int nPosition)
{
    if (m_bApplyingScroll)
        return;
    m_nSubsetScrollPos = nPosition;
    CApplying applying(*this);
    if (m_bHistogram) {
        ResetImage(OVRI_TOTAL, 0, 0);
        RepaintWholeChart(*this);
        return;
    }
    ResetImage(OVRI_SUBSETS, 0, 0);
    if (m_nActiveGraphOrTable != kTableOnly) {
        InvalidateLegendArea();
        InvalidateGraphArea(0);
    }
    RepaintScrolledTable(*this);
}

void BaseGrph::ApplyPointScroll(int nPosition)
{
    if (m_bApplyingScroll)
        return;
    CApplying applying(*this);
    m_nFirstPoint = nPosition;
    if (m_bHistogram || InPanConditions(*this)) {
        ResetImage(OVRI_TOTAL, 0, 0);
        RepaintWholeChart(*this);
        return;
    }
    ResetImage(OVRI_POINTS, 0, 0);
    InvalidateGraphArea(1);
    InvalidateTableArea();
}

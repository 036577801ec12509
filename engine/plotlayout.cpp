// BaseGrph::ComputeLayout: the plot area of the graph and the scientific
// graph. Measures the bands once, then repeats bounded fitting passes until
// the label bands, the legend and the point-label font no longer change.
#include "engine/plotlayout.h"
#include "framework/diagnostics.h"

namespace {

// Passes that change a band are few (a decimal count or the point-label font
// settles within a handful); beyond this the last layout stands.
const int kMaxFittingPasses = 16;

enum PassResult { PASS_DONE, PASS_AGAIN, PASS_TOO_LARGE };

void PrepareBands(BaseGrph& g, OvLayoutState& state)
{
    OvLayoutResetBands(g);
    OvLayoutLongXTitle(g);
    OvLayoutTableRows(g);
    g.m_nPointLabelCount = 0;
    g.ComputePointLabelStep();
    OvLayoutYColumns(g, state);
    OvLayoutXRows(g);
    g.LayoutSubsetLegend(0);
    state.nLegendHeight = g.m_nLegendHeight;
    OvLayoutPointLabelOrientation(g);
    state.rcPlot = g.m_rcGrid;
    for (OvMarginSide side : {OV_MARGIN_LEFT, OV_MARGIN_TOP, OV_MARGIN_RIGHT, OV_MARGIN_BOTTOM})
        OvLayoutMarginText(g, side);
}

// One fitting pass from the saved plot rectangle. bLast: start no new pass.
PassResult FittingPass(BaseGrph& g, OvLayoutState& state, bool bLast)
{
    g.m_rcGrid = state.rcPlot;
    OvLayoutVerticalPointLabelRow(g);
    int nFirstColumn = 0;
    if (!OvLayoutFitsHeight(g) || !OvLayoutPlaceTableFont(g, nFirstColumn))
        return PASS_TOO_LARGE;

    bool bTableColumnNow = false;
    if (g.m_nActiveGraphOrTable == 0) {
        OvLayoutGraphOnlyGrid(g);
        OvLayoutAxisRects(g);
    } else if (OvLayoutGridWithTable(g, nFirstColumn) && !state.bTableColumnMarked) {
        state.bTableColumnMarked = true;
        bTableColumnNow = true;
    }

    if (!g.m_bVertPointLabels && g.m_bPointNumberX && !g.m_bHorzBarLayout) {
        g.FitPointLabelFont();
        if (g.m_bVertPointLabels && !bLast)
            return PASS_AGAIN;
    }
    if (bTableColumnNow) {
        g.LayoutSubsetLegend(g.m_nXAxisLength);
        if (g.m_nLegendHeight != state.nLegendHeight) {
            state.nLegendHeight = g.m_nLegendHeight;
            if (!bLast)
                return PASS_AGAIN;
        }
    }

    OvLayoutScales(g);
    g.ComputeAllAxisTicks();
    if (OvLayoutAllowForDecimals(g, state) && !bLast)
        return PASS_AGAIN;
    if (OvLayoutFitVerticalLabels(g) && !bLast)
        return PASS_AGAIN;
    return PASS_DONE;
}

}  // namespace

int BaseGrph::ComputeLayout()
{
    OvLayoutState state;
    PrepareBands(*this, state);
    for (int nPass = 0; nPass < kMaxFittingPasses; ++nPass) {
        const PassResult result = FittingPass(*this, state, nPass + 1 == kMaxFittingPasses);
        if (result == PASS_TOO_LARGE) {
            ++m_nActiveFontSize;
            return 0;
        }
        if (result == PASS_DONE)
            break;
    }
    if (OvLayoutHasUnusableScale(*this)) {
        DebugOutput(OVDBG_INVALIDDATA);
        return -1;
    }
    return 1;
}

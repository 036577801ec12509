// The layer table of the screen image.
#include "framework/imagelayers.h"
#include "ovgraphs.h"

namespace {

bool TitlesRebuiltBy(int nAction) { return nAction == OVRI_TOTAL; }
bool LegendRebuiltBy(int nAction) { return nAction == OVRI_TOTAL || nAction == OVRI_SUBSETS; }
bool PointLabelsRebuiltBy(int nAction) { return nAction == OVRI_TOTAL || nAction == OVRI_POINTS; }
// This is a numeric range, not a list of named actions: 0, 1, 2 and negative values re-record the
// plot, 3 and above keep it.
bool PlotRebuiltBy(int nAction) { return nAction < 3; }

} // namespace

// Rows stand in the order of OvLayerIndex, so adding or moving an enum value means changing the
// rows here to match.
const OvImageLayer g_aImageLayers[OVLAYER_COUNT] = {
    {&RBaseEnt::m_hTitleLayer, &RBaseEnt::m_pTitleLayerDC, &TitlesRebuiltBy},
    {&RBaseEnt::m_hLegendLayer, &RBaseEnt::m_pLegendLayerDC, &LegendRebuiltBy},
    {&RBaseEnt::m_hPointLabelLayer, &RBaseEnt::m_pPointLabelLayerDC, &PointLabelsRebuiltBy},
    {&RBaseEnt::m_hPlotLayer, &RBaseEnt::m_pPlotLayerDC, &PlotRebuiltBy},
};

const OvLayerIndex g_aLayerPlayOrder[OVLAYER_COUNT] = {
    OVLAYER_PLOT, OVLAYER_TITLES, OVLAYER_LEGEND, OVLAYER_POINTLABELS,
};

// PGraph's run-time class and construction.
#include "charts/pgraph.h"

IMPLEMENT_SERIAL(PGraph, BaseGrph, 1)

namespace {
// Smallest zoom box, image units.
const int kPolarMinZoomBox = 650;
}

// Starts in polar (not Smith) mode with the methods a polar grid can show; the
// grid-in-front switch shows the radius labels here, on by default.
PGraph::PGraph()
{
    m_nObjectType = OV_KIND_PGRAPH;
    m_nMinZoomWidth = kPolarMinZoomBox;
    m_nMinZoomHeight = kPolarMinZoomBox;
    m_bPointNumberX = FALSE;
    m_bSmithChart = FALSE;
    m_nSmithAxisLines = 1;
    m_bSmithTrimArcs = TRUE;
    m_bAllowSticks = m_bAllowBar = m_bAllowArea = FALSE;
    m_bAllowSpline = m_bAllowPointsSpline = FALSE;
    m_bAllowBestFitLine = m_bAllowBestFitLine2 = FALSE;
    m_bAllowBestFitCurve = m_bAllowBestFitCurve2 = FALSE;
    m_bGridInFront = m_bUserGridInFront = TRUE;
    m_bDataShadows = m_bUserDataShadows = FALSE;
    m_nPolarLabelWidth = 1;
}

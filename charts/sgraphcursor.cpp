// The scientific graph's data cursor move: a cursor that leaves the X range
// of a zoom window pans the window so that the cursor lies about a tenth of
// the window inside it; then the cursor is redrawn and the parent told.
#include "charts/sgraph.h"
#include "engine/constants.h"
#include "engine/graphdata.h"
#include "framework/truncproduct.h"
#include "ovgraphs.h"
#include <algorithm>
#include <cmath>

namespace {

// The pan position that brings x into the zoom window, or -1 when x is
// inside it or the window cannot move (it spans the whole range, or a value
// is not a number).
int CursorPanPosition(const BaseGrph& g, double x)
{
    const double z = g.m_dZoomMaxX - g.m_dZoomMinX;
    const double w = g.m_dAutoMaxX - g.m_dAutoMinX;
    const double dSlack = w - z;
    if (!std::isfinite(x) || !std::isfinite(z) || !std::isfinite(w) || dSlack == 0.0 || w == 0.0)
        return -1;
    const int k = OvTruncToInt(z / w * (kPanScaleSteps * kPanCursorShare));
    long long q = 0;
    if (g.m_dMinX > x)
        q = (long long)OvTruncToInt((x - g.m_dAutoMinX) / dSlack * kPanScaleSteps) - k;
    else if (g.m_dMaxX < x)
        q = (long long)OvTruncToInt((x - g.m_dAutoMinX - z) / dSlack * kPanScaleSteps) + k;
    else
        return -1;
    return (int)std::min(std::max(q, 0LL), (long long)kPanScaleSteps);
}

} // namespace

void SGraph::MoveCursor(int nCode)
{
    if (m_nCursorMode == OVCURSOR_NONE)
        return;
    BaseGrph::MoveCursor(nCode);
    m_nCursorSubset = (int)m_paSubsetsToGraph->GetAt(m_nCursorSubsetPos);
    m_nCursorPoint = (int)m_paPointsToGraph->GetAt(m_nCursorPointPos);
    double x = OvReadX(*this, OvDataIndex(*this, m_nCursorSubset, m_nCursorPoint));
    if (m_bXLog)
        x = x > 0.0 ? std::log10(x) : NAN;
    const int nPosition = CursorPanPosition(*this, x);
    if (nPosition >= 0)
        OnHScroll(SB_THUMBPOSITION, (UINT)nPosition, NULL);
    DrawCursor(NULL, OVCURDRAW_MOVE);
}

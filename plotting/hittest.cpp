// BaseGrph::HitTest: the spot under a client point. The general spots are
// searched from the last one back (later ones lie on top); a hit in the grid
// is converted to data units and one in the table to its cell.
#include "engine/basegrph.h"
#include "plotting/graphcoords.h"
#include "framework/truncproduct.h"
#include <cmath>

namespace {

// Table columns are a major X tick apart; above this tick the labels step.
const double kLabelStepTick = 101.0;

double PowerOfTen(int nExponent)
{
    return std::pow(10.0, nExponent);
}

// An index from a floored value, kept within 0 .. nCount - 1; a value that
// is not finite is never converted.
int ClampFloored(float fValue, int nCount)
{
    if (!(fValue >= 0.0f))
        return 0;
    if (fValue >= (float)(nCount - 1))
        return nCount - 1;
    return (int)fValue;
}

GRAPHCLICK GridClick(const BaseGrph& g, POINT pt)
{
    GRAPHCLICK click = {};
    if (g.m_bXAxisShown) {
        click.dX = OvScaleToValue(OvScaleX(g, pt), g.m_bXLog) * PowerOfTen(g.m_nActiveXExponent);
        // The graph's X counts the points from 1 over the whole data.
        if (g.m_nObjectType == OV_KIND_GRAPH)
            click.dX += g.m_paPointsToGraph->GetAt(0);
    } else {
        click.dX = OvScaleToValue(OvScaleTopX(g, pt), g.m_bTopXLog) * PowerOfTen(g.m_nActiveTopXExponent);
    }
    int i = 0;
    bool bRight = false;
    const double dY = OvGridY(g, pt, i, bRight);
    const int a = OvAxisAtPosition(g, i);
    click.nAxis = a;
    click.dY = dY * PowerOfTen(bRight ? g.m_nActiveRightYExponent[a] : g.m_nActiveYExponent[a]);
    return click;
}

// Angle and radius in a polar chart, resistance and reactance in a Smith chart.
GRAPHCLICK PolarClick(const BaseGrph& g, POINT pt)
{
    GRAPHCLICK click = {};
    OvPolarValues(g, pt, click.dX, click.dY);
    return click;
}

// The row's subset and the column's point; without rows or points the
// record stays as it was.
void HitTableCell(BaseGrph& g, const HOTSPOT& spot, POINT pt)
{
    const int nRows = g.m_aTableRowSubsets.GetSize();
    const int nColumns = g.m_paPointsToGraph->GetSize();
    if (nRows == 0 || nColumns == 0)
        return;
    const float fPitch = (float)(g.m_dXMajorTick / 100.0 * g.m_dXScale);
    const float fHeight = (float)g.m_nTableTextHeight;
    const int nRow = ClampFloored(std::floor(((float)(pt.y - g.m_rcTable.top) - fHeight / 3.5f) / fHeight), nRows);
    const int nColumn = ClampFloored(std::floor(((float)(pt.x - g.m_rcTable.left) - fPitch / 2.0f) / fPitch), nColumns);
    g.m_LastHotSpot = spot;
    g.m_LastHotSpot.nIndex1 = (int)g.m_aTableRowSubsets.GetAt(nRow);
    if (g.m_dXMajorTick > kLabelStepTick) {
        const long long nStep = OvTruncToInt((g.m_dXMajorTick + 10.0) / 100.0);
        g.m_LastHotSpot.nIndex2 =
            OvTruncToInt((double)((long long)g.m_paPointsToGraph->GetAt(0) + nStep * nColumn + nStep - 1));
    } else {
        g.m_LastHotSpot.nIndex2 = (int)g.m_paPointsToGraph->GetAt(nColumn);
    }
}

} // namespace

void BaseGrph::HitTest(int x, int y)
{
    RECT rcClient = {};
    if (!m_hWnd || !::GetClientRect(m_hWnd, &rcClient) || rcClient.right <= 0 || rcClient.bottom <= 0)
        return;
    const POINT pt = ClientToImage(POINT{x, y});
    for (int i = m_aHotSpots.GetSize() - 1; i >= 0; --i) {
        const HOTSPOT& spot = m_aHotSpots.ElementAt(i);
        if (!::PtInRect(&spot.rect, pt))
            continue;
        switch (spot.nType) {
        case OVSPOT_DATAPOINT:
            m_LastHotSpot = spot;
            return;
        case OVSPOT_GRAPH:
            m_LastHotSpot = spot;
            m_LastGraphClick = m_nObjectType == OV_KIND_PGRAPH ? PolarClick(*this, pt) : GridClick(*this, pt);
            return;
        case OVSPOT_TABLE:
            HitTableCell(*this, spot, pt);
            return;
        default:
            m_LastHotSpot = spot;
            RBaseEnt::HitTest(x, y);
            return;
        }
    }
    RBaseEnt::HitTest(x, y);
}


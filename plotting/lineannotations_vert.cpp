// BaseGrph::DrawVertLineAnnotations: lines down the grid at X values, which
// scroll with the graph's points, with their texts above, below or beside the
// line, and hot spots.
#include "plotting/lineannotations.h"
#include "plotting/plotclamp.h"
#include "framework/truncproduct.h"

namespace {

int Clamp(double d) { return OvClampCoord(d, kAnnotationClampWindow); }

// How far right of the line the downward texts start, per text width.
const float kDownwardIndent = 1.25f;
// Half width of a vertical line's hot-spot band.
const int kHotSpotHalfWidth = 2;

// Texts of the normal layout, by the letter after the bar.
void PlaceText(BaseGrph& g, OvLineAnnotationPainter& painter, const OvPlacedText& text, int x)
{
    const RECT& grid = g.m_rcGrid;
    const int h = painter.Size().h;
    const int nTick = g.m_nTextWidth;
    const int xDownward = x + OvTruncProduct(painter.Size().w, kDownwardIndent);
    const char c = text.bPrefixed ? text.cPlace : 0;
    switch (c) {
    case 'B':
        painter.Line(x, grid.bottom, x, grid.bottom + nTick);
        painter.Text(text, xDownward, grid.bottom + g.m_nXTickHeight, TA_LEFT | TA_TOP, true);
        return;
    case 'T':
        painter.Line(x, grid.top, x, grid.top - nTick);
        painter.Text(text, xDownward, grid.top - nTick - painter.MeasureDownward(text), TA_LEFT | TA_TOP, true);
        return;
    case 'h':
        painter.Text(text, x, grid.bottom + g.m_nXTickHeight, TA_CENTER | TA_TOP);
        return;
    case 'H':
        painter.Text(text, x, grid.top - nTick, TA_CENTER | TA_BOTTOM);
        return;
    default:
        break;
    }
    if (text.nLength <= 0)
        return;
    const int y = c == 'c' ? (grid.top + grid.bottom) / 2 : c == 't' ? grid.top + h : grid.bottom;
    const RECT R = painter.Place(text, x, y);
    // A text without the bar stands one text height higher, on top of its place.
    painter.Text(text, R.left, R.top, text.bPrefixed ? TA_LEFT | TA_TOP : TA_LEFT | TA_BOTTOM);
}

// The turned layout, where the line runs across the grid: "c" over the line
// at half the grid's width, every other text over it at the left.
void PlaceTurnedText(BaseGrph& g, OvLineAnnotationPainter& painter, const OvPlacedText& text, int y)
{
    if (text.nLength <= 0)
        return;
    const RECT& grid = g.m_rcGrid;
    const bool bCentred = text.bPrefixed && text.cPlace == 'c';
    const int x = bCentred ? (grid.left + grid.right) / 2 : grid.left + 2 * painter.Size().w;
    const RECT R = painter.Place(text, x, y);
    painter.Text(text, R.left, R.top, TA_LEFT | TA_TOP);
}

} // namespace

void BaseGrph::DrawVertLineAnnotations()
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC)
        return;
    OvLineAnnotationPainter painter(*this, *pDC, true);
    const RECT& grid = m_rcGrid;
    const int n = m_aVertLineAnnotationValues.GetSize();
    for (int i = 0; i < n; ++i) {
        const double v = OvScrolledX(*this, m_aVertLineAnnotationValues.GetAt(i));
        if (!OvInsideRange(v, m_bXLog, m_dMinX, m_dMaxX, false))
            continue;
        const int nType = static_cast<int>(m_aVertLineAnnotationTypes.GetAt(i));
        painter.SelectPen(OvAnnotationColor(*this, m_aVertLineAnnotationColors, i), nType);
        const double u = OvAxisOffset(v, m_bXLog, m_dMinX);
        const bool bHasText = m_aVertLineAnnotationTexts.GetSize() > 0;
        RECT rcSpot;
        if (m_bHorzBarLayout) {
            const int y = Clamp(static_cast<float>(grid.top + m_dXScale * u));
            painter.Line(grid.left, y, grid.right, y);
            if (bHasText)
                PlaceTurnedText(*this, painter, painter.TextOf(m_aVertLineAnnotationTexts, i), y);
            rcSpot = RECT{grid.left, y - kHotSpotHalfWidth, grid.right, y + kHotSpotHalfWidth};
        } else {
            const int x = Clamp(static_cast<float>(grid.left + m_dXScale * u));
            painter.Line(x, grid.top, x, grid.bottom);
            if (bHasText)
                PlaceText(*this, painter, painter.TextOf(m_aVertLineAnnotationTexts, i), x);
            rcSpot = RECT{x - kHotSpotHalfWidth, grid.top, x + kHotSpotHalfWidth, grid.bottom};
        }
        if (m_bVertLineAnnotationHotSpots)
            OvAddAnnotationHotSpot(*this, rcSpot, OVSPOT_VERTLINEANNOTATION, i);
    }
}

// BaseGrph::DrawHorzLineAnnotations: lines across the grid at Y values of an
// axis, with their texts in the margins or beside the line, and hot spots.
#include "plotting/lineannotations.h"
#include "plotting/plotclamp.h"

namespace {

int Clamp(double d) { return OvClampCoord(d, kAnnotationClampWindow); }

// Texts of the normal layout, by the letter after the bar.
void PlaceText(BaseGrph& g, OvLineAnnotationPainter& painter, const OvPlacedText& text, int y)
{
    const RECT& grid = g.m_rcGrid;
    const int h = painter.Size().h, w = painter.Size().w;
    const int nTick = g.m_nTextWidth;
    // A text without a prefix gets 0, which matches no letter below and so ends up at the left
    // inside the grid.
    const char c = text.bPrefixed ? text.cPlace : 0;
    if (c == 'L') {
        painter.Line(grid.left, y, grid.left - nTick, y);
        // Bottom alignment at half a text height below the line centres the text on it: with y =
        // 200 and h = 12 it spans 194 to 206. With grid.left = 100, nTick = 10 and w = 6 the tick
        // ends at 90 and the text at 84.
        painter.Text(text, grid.left - w - nTick, y + h / 2, TA_RIGHT | TA_BOTTOM);
        return;
    }
    if (c == 'R') {
        painter.Line(grid.right, y, grid.right + nTick, y);
        painter.Text(text, grid.right + nTick + w, y + h / 2, TA_LEFT | TA_BOTTOM);
        return;
    }
    // "L" and "R" have returned by now, so their ticks appear even for an empty text; the places
    // inside the grid have no tick and nothing to draw.
    if (text.nLength <= 0)
        return;
    if (c == 'c') {
        const RECT R = painter.Place(text, (grid.left + grid.right) / 2, y);
        painter.Text(text, R.left, R.top, TA_CENTER | TA_TOP);
        return;
    }
    const int x = c == 'r' ? grid.right - w : grid.left + 2 * w;
    const RECT R = painter.Place(text, x, y);
    painter.Text(text, R.left, R.top, TA_LEFT | TA_TOP);
}

// The turned layout, where the line runs down the grid: "c" beside the line
// at half the grid's height, every other text beside it at the top.
void PlaceTurnedText(BaseGrph& g, OvLineAnnotationPainter& painter, const OvPlacedText& text, int x)
{
    if (text.nLength <= 0)
        return;
    const RECT& grid = g.m_rcGrid;
    const bool bCentred = text.bPrefixed && text.cPlace == 'c';
    const int y = bCentred ? (grid.top + grid.bottom) / 2 : grid.top + painter.Size().h;
    const RECT R = painter.Place(text, x, y);
    painter.Text(text, R.left, R.top, TA_LEFT | TA_TOP);
}

} // namespace

void BaseGrph::DrawHorzLineAnnotations()
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC)
        return;
    OvLineAnnotationPainter painter(*this, *pDC, false);
    OvVisiblePositionCache positions;
    const POINT half = OvLineHotSpotHalfSize(*this);
    const RECT& grid = m_rcGrid;
    const int n = m_aHorzLineAnnotationValues.GetSize();
    for (int i = 0; i < n; ++i) {
        const int p = positions.Find(*this, m_aHorzLineAnnotationAxis.GetAt(i));
        UINT t = m_aHorzLineAnnotationTypes.GetAt(i);
        OvAnnotationYAxis axis;
        // The position is tested first because it indexes m_rcAxis below. OvAnnotationSide fills
        // in axis, so it has to run before the range test and the scaling.
        if (p < 0 || !OvAnnotationSide(*this, p, t, axis))
            continue;
        const double v = m_aHorzLineAnnotationValues.GetAt(i);
        if (!OvInsideRange(v, axis.bLog, axis.dMin, axis.dMax, false))
            continue;
        painter.SelectPen(OvAnnotationColor(*this, m_aHorzLineAnnotationColors, i), static_cast<int>(t));
        // The distance from the axis minimum, shared by both layouts; the range test above has
        // already dropped values outside the axis.
        const double u = OvAxisOffset(v, axis.bLog, axis.dMin);
        // With an empty list the placement is skipped altogether, so the margin ticks are not
        // drawn either.
        const bool bHasText = m_aHorzLineAnnotationTexts.GetSize() > 0;
        RECT rcSpot;
        if (m_bHorzBarLayout) {
            const int x = Clamp(static_cast<float>(grid.left + u * axis.dScale));
            painter.Line(x, grid.top, x, grid.bottom);
            if (bHasText)
                PlaceTurnedText(*this, painter, painter.TextOf(m_aHorzLineAnnotationTexts, i), x);
            rcSpot = RECT{x - half.x, grid.top, x + half.x, grid.bottom};
        } else {
            // Image Y grows downward, so the offset is subtracted from the bottom of this axis's
            // own rectangle: a bottom of 500, an offset of 20 and a scale of 4 give 420.
            const int y = Clamp(static_cast<float>(m_rcAxis[p].bottom - u * axis.dScale));
            painter.Line(grid.left, y, grid.right, y);
            if (bHasText)
                PlaceText(*this, painter, painter.TextOf(m_aHorzLineAnnotationTexts, i), y);
            rcSpot = RECT{grid.left, y - half.y, grid.right, y + half.y};
        }
        // The spot carries the annotation's index in the list, so skipped annotations do not shift
        // the numbers of later ones.
        if (m_bHorzLineAnnotationHotSpots)
            OvAddAnnotationHotSpot(*this, rcSpot, OVSPOT_HORZLINEANNOTATION, i);
    }
}

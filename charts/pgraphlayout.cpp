// PGraph::FitPolarLayout: the circle of the polar and Smith grids inside the
// grid rectangle, with a band for the angle labels, round on the output, and
// moved and grown while the chart is zoomed.
#include <cmath>
#include "charts/pgraph.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"

namespace {

const float kAngleLabelShare = 0.75f;
// The widest angle label, measured with one blank more per font-size step.
const char kWidestAngle[] = "270";
const int kExtraBlanks = 3;

// Narrows the rectangle so that it is as high as it is wide on the output.
void MakeRound(CRect& rc, float fAspect)
{
    const float w = static_cast<float>(rc.Width());
    const float h = static_cast<float>(rc.Height());
    // A rectangle of no size fits no circle: it stays at its centre.
    if (!(w > 0.0f) || !(h > 0.0f) || !(fAspect > 0.0f) || !std::isfinite(fAspect)) {
        const int x = rc.left + rc.Width() / 2, y = rc.top + rc.Height() / 2;
        rc = CRect(x, y, x, y);
        return;
    }
    const float r = 1.0f / ((w / h) * fAspect);
    if (r > 1.0f) {
        const int d = OvTruncToInt((h - h / r) / 2.0f);
        rc.top += d;
        rc.bottom -= d;
    } else {
        const int d = OvTruncToInt((w - w * r) / 2.0f);
        rc.left += d;
        rc.right -= d;
    }
}

// Grows the circle by the zoom expansion and moves the point at the zoom
// box's corner to the grid's top-left corner.
void ApplyZoom(CRect& rc, const RECT& rcGrid, float e, float fLeft, float fTop)
{
    const int ew = OvTruncProduct(rc.Width(), e);
    const int eh = OvTruncProduct(rc.Height(), e);
    rc.InflateRect(ew, eh);
    const float ox = static_cast<float>(rc.Width()) * fLeft + static_cast<float>(rc.left) -
                     static_cast<float>(rcGrid.left);
    const float oy = static_cast<float>(rc.Height()) * fTop + static_cast<float>(rc.top) -
                     static_cast<float>(rcGrid.top);
    rc.OffsetRect(OvTruncToInt(-ox), OvTruncToInt(-oy));
}

} // namespace

BOOL PGraph::FitPolarLayout()
{
    m_nPointLabelHeight = OvTruncProduct(m_nTextHeight, kAngleLabelShare);
    m_nPointLabelWidth = OvTruncProduct(m_nTextWidth, kAngleLabelShare);
    const TEXTMEASURE measure = {m_nPointLabelHeight, m_nPointLabelWidth, TRUE, FALSE, FALSE,
                                 m_szActiveLabelFont, kWidestAngle, m_nActiveFontSize + kExtraBlanks};
    m_nPolarLabelWidth = GetTextWidth(measure);

    CRect rc(m_rcGrid);
    rc.DeflateRect(m_nPolarLabelWidth, m_nPointLabelHeight);
    MakeRound(rc, m_fAspect);
    if (m_bZoomed && !rc.IsRectEmpty())
        ApplyZoom(rc, m_rcGrid, m_fPolarZoomExpansion, m_fPolarZoomLeft, m_fPolarZoomTop);
    m_rcPolar = rc;
    return TRUE;
}

// The picture a chart window shows while it has no image: a white sheet with
// four outlined circles, in image units.
#include "framework/rbaseent.h"
#include "classlib/gdi.h"

namespace {

const RECT kPlaceholderCircles[] = {
    {1000, 1000, 2000, 2000},
    {3000, 1000, 4000, 2000},
    {2250, 2250, 2750, 2750},
    {1000, 3000, 4000, 4000},
};

// An arc whose start and end points coincide is the whole outline.
void OutlineEllipse(CDC& dc, const RECT& rc)
{
    const int nMidY = rc.top + (rc.bottom - rc.top) / 2;
    dc.Arc(rc.left, rc.top, rc.right, rc.bottom, rc.right, nMidY, rc.right, nMidY);
}

} // namespace

void RBaseEnt::DrawPlaceholder(CDC& dc)
{
    dc.SetWindowExt(m_nImageWidth, m_nImageHeight);
    const RECT rcSheet = {0, 0, m_nImageWidth + 1, m_nImageHeight + 1};
    ::FillRect(dc.m_hDC, &rcSheet, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    const HGDIOBJ hOldPen = dc.SelectObject(::GetStockObject(BLACK_PEN));
    for (const RECT& rc : kPlaceholderCircles)
        OutlineEllipse(dc, rc);
    dc.SelectObject(hOldPen);
}

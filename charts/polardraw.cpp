// Shared set-up of the polar and the Smith grid.
#include "charts/polardraw.h"
#include "framework/drawselection.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"

// The centre drops its fraction while the half-axes keep theirs: with left 100 and right 205, cx
// is 152 from 152.5 and rx stays 52.5.
OvPolarCircle OvPolarCircleOf(const RECT& rcPolar)
{
    const float fMidX = static_cast<float>(rcPolar.left + rcPolar.right) / 2.0f;
    const float fMidY = static_cast<float>(rcPolar.top + rcPolar.bottom) / 2.0f;
    return OvPolarCircle{OvTruncToInt(fMidX), OvTruncToInt(fMidY),
                         static_cast<float>(rcPolar.right - rcPolar.left) / 2.0f,
                         static_cast<float>(rcPolar.bottom - rcPolar.top) / 2.0f};
}

OvPolarGridInk::OvPolarGridInk(const BaseGrph& g, CDC& dc) : m_pens(g), m_selection(dc)
{
    // A failed brush throws before either Select call, so dc still holds its old pen and brush,
    // and unwinding destroys the members already built.
    if (!m_brush.CreateSolidBrush(g.m_dwCurrentGraphBackColor))
        AfxThrowResourceException();
    m_selection.Select(m_pens.Grid());
    m_selection.Select(m_brush);
}

void OvCreatePolarLabelFont(const BaseGrph& g, CFont& font, int nHeight, int nWidth)
{
    OvCreateAxisLabelFont(g, font, nHeight, nWidth, 0, kAxisDefaultFont);
}

POINT OvTruncPoint(double x, double y)
{
    return POINT{OvTruncToInt(x), OvTruncToInt(y)};
}

// The shadowed graph and table panels and the desk around a rectangle.
#include "framework/rbaseent.h"
#include "framework/drawselection.h"
#include "classlib/gdi.h"

namespace {

// What each panel kind draws after its shadow, and in which colours.
struct PanelKind {
    int nKind;
    bool bFilled;
    // Member pointers, not colours: DrawPanel reads them through this at each call, so the
    // constant table follows the chart's current colours.
    COLORREF RBaseEnt::*pOutline;
    // Null for the unfilled kinds, so it may be dereferenced only when bFilled is set.
    COLORREF RBaseEnt::*pFill;
};

const PanelKind kPanelKinds[] = {
    {0, true, &RBaseEnt::m_dwCurrentGraphForeColor, &RBaseEnt::m_dwCurrentGraphBackColor},
    {1, true, &RBaseEnt::m_dwCurrentTableForeColor, &RBaseEnt::m_dwCurrentTableBackColor},
    {4, false, &RBaseEnt::m_dwCurrentGraphForeColor, nullptr},
    {5, false, &RBaseEnt::m_dwCurrentTableForeColor, nullptr},
};

const PanelKind* FindPanelKind(int nKind)
{
    for (const PanelKind& kind : kPanelKinds) {
        if (kind.nKind == nKind)
            return &kind;
    }
    return nullptr;
}

// Polygon joins the last corner to the first itself, and paints with whatever pen and brush the
// caller has selected into dc.
void DrawQuad(CDC& dc, int nLeft, int nTop, int nRight, int nBottom)
{
    const POINT aCorners[4] = {{nLeft, nTop}, {nRight, nTop}, {nRight, nBottom}, {nLeft, nBottom}};
    dc.Polygon(aCorners, 4);
}

} // namespace

void RBaseEnt::DrawPanel(int nKind, int nLeft, int nTop, int nRight, int nBottom)
{
    CDC* pDC = PlotLayerRecorder();
    const PanelKind* pKind = FindPanelKind(nKind);
    if (!pDC || !pKind)
        return;
    CDC& dc = *pDC;
    {
        CPen pen(PS_SOLID, m_nThinLineWidth, m_dwCurrentShadowColor);
        CBrush brush(m_dwCurrentShadowColor);
        // Declared after the pen and brush, so it is destroyed before them when the block ends.
        CDrawSelection selection(dc);
        selection.Select(pen);
        selection.Select(brush);
        // The shadow is two strips, not a full rectangle, so the inside of an unfilled panel is
        // left alone. For a panel 100,100 to 500,300 with offsets 10 (X) and 8 (Y), they are
        // 110,300 to 510,308 and 500,108 to 510,308, overlapping at the corner.
        dc.Rectangle(nLeft + m_nShadowOffsetX, nBottom, nRight + m_nShadowOffsetX,
                     nBottom + m_nShadowOffsetY);
        dc.Rectangle(nRight, nTop + m_nShadowOffsetY, nRight + m_nShadowOffsetX,
                     nBottom + m_nShadowOffsetY);
    }

    CPen pen(PS_SOLID, m_nThinLineWidth, this->*pKind->pOutline);
    if (pKind->bFilled) {
        CBrush brush(this->*pKind->pFill);
        CDrawSelection selection(dc);
        selection.Select(pen);
        selection.Select(brush);
        DrawQuad(dc, nLeft, nTop, nRight, nBottom);
    } else {
        CDrawSelection selection(dc);
        selection.Select(pen);
        // Polyline does not close its figure, so the first corner is repeated as the fifth point.
        const POINT aOutline[5] = {
            {nLeft, nTop}, {nRight, nTop}, {nRight, nBottom}, {nLeft, nBottom}, {nLeft, nTop}};
        dc.Polyline(aOutline, 5);
    }
}

void RBaseEnt::FillDesk(int nLeft, int nTop, int nRight, int nBottom)
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC)
        return;
    CDC& dc = *pDC;
    const int W = m_nImageWidth;
    const int H = m_nImageHeight;
    CPen pen(PS_SOLID, 1, m_dwCurrentDeskBackColor);
    CBrush brush(m_dwCurrentDeskBackColor);
    CDrawSelection selection(dc);
    selection.Select(pen);
    selection.Select(brush);
    // Four bands leave the given rectangle untouched: the first and last span the image width, the
    // middle two only nTop to nBottom. With a 1000 x 800 image and 100,50 to 900,700, the left
    // band is 0,50 to 100,700.
    DrawQuad(dc, 0, 0, W, nTop);
    DrawQuad(dc, 0, nTop, nLeft, nBottom);
    DrawQuad(dc, nRight, nTop, W, nBottom);
    DrawQuad(dc, 0, nBottom, W, H);
}

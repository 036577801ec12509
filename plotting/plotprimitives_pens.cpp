// Line-type pens, the standard colours of per-point colouring and their pen sets.
#include "plotting/plotprimitives.h"
#include "plotting/plotvariants.h"
#include "engine/plotcodes.h"
#include "framework/truncproduct.h"

namespace {

// Width of the widest line type per thick line width.
const float kWiderLineFactor = 1.85f;

struct LineTypePen {
    int nStyle;
    int nWidthKind;   // 0 width 1, 1 thick, 2 thick x 1.85
};

// CreateLineTypePen uses the line type itself as the index here, so the rows must stay in the
// order of the OVLINE_ codes. The dashed and dotted rows keep width 1 because GDI draws broken
// styles solid when such a pen is wider.
const LineTypePen kLineTypePens[] = {
    {PS_SOLID, 0},      {PS_DASH, 0}, {PS_DOT, 0}, {PS_DASHDOT, 0},
    {PS_DASHDOTDOT, 0}, {PS_SOLID, 1}, {PS_SOLID, 2},
};

} // namespace

// The bytes of a COLORREF run blue, green, red, so 0xFF0000 is blue. Both pen sets are built in
// this order, so an index from OvFindStandardColor picks the matching pen or brush.
const COLORREF g_aStandardColors[OV_STANDARD_COLORS] = {
    0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    0xC0C0C0, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
};

int OvFindStandardColor(COLORREF crColor)
{
    for (int i = 0; i < OV_STANDARD_COLORS; ++i) {
        if (g_aStandardColors[i] == crColor)
            return i;
    }
    return -1;
}

BOOL BaseGrph::CreateLineTypePen(CPen& pen, COLORREF crColor, int nLineType)
{
    // An unknown line type returns before the pen is touched, so the caller keeps the pen it had.
    if (nLineType < OVLINE_SOLID || nLineType > OVLINE_WIDER)
        return FALSE;
    const LineTypePen& type = kLineTypePens[nLineType];
    int nWidth = 1;
    if (type.nWidthKind == 1)
        nWidth = m_nThickLineWidth;
    else if (type.nWidthKind == 2)
        nWidth = OvTruncProduct(static_cast<float>(m_nThickLineWidth), kWiderLineFactor);
    // The old GDI object is released first, so one CPen can be refilled from image to image.
    pen.DeleteObject();
    return pen.CreatePen(type.nStyle, nWidth, crColor);
}

void OvStandardPenSet::Create(BaseGrph& g, int nLineType)
{
    for (int i = 0; i < OV_STANDARD_COLORS; ++i) {
        g.CreateLineTypePen(m_aLine[i], g_aStandardColors[i], nLineType);
        m_aDot[i].DeleteObject();
        m_aDot[i].CreatePen(PS_SOLID, 1, g_aStandardColors[i]);
    }
}

void OvStandardFillSet::Create()
{
    for (int i = 0; i < OV_STANDARD_COLORS; ++i) {
        m_aPen[i].DeleteObject();
        m_aPen[i].CreatePen(PS_SOLID, 1, g_aStandardColors[i]);
        m_aBrush[i].DeleteObject();
        m_aBrush[i].CreateSolidBrush(g_aStandardColors[i]);
    }
}

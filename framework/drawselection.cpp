// CDrawSelection: selection of drawing objects with the stock objects put back.
#include "framework/drawselection.h"
#include "classlib/gdi.h"

CDrawSelection::~CDrawSelection()
{
    if (m_bPen)
        m_dc.SelectStockObject(BLACK_PEN);
    if (m_bBrush)
        m_dc.SelectStockObject(WHITE_BRUSH);
    if (m_bFont)
        m_dc.SelectStockObject(SYSTEM_FONT);
}

void CDrawSelection::Select(CPen& pen)
{
    m_dc.SelectObject(&pen);
    m_bPen = true;
}

void CDrawSelection::Select(CBrush& brush)
{
    m_dc.SelectObject(&brush);
    m_bBrush = true;
}

void CDrawSelection::Select(CFont& font)
{
    m_dc.SelectObject(&font);
    m_bFont = true;
}

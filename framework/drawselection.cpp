// CDrawSelection: selection of drawing objects with the stock objects put back.
// The stock objects go in by handle: no wrapper is made, so that putting them
// back never raises, also while an exception unwinds.
#include "framework/drawselection.h"
#include "classlib/gdi.h"

CDrawSelection::~CDrawSelection()
{
    if (m_bPen)
        m_dc.SelectObject(::GetStockObject(BLACK_PEN));
    if (m_bBrush)
        m_dc.SelectObject(::GetStockObject(WHITE_BRUSH));
    if (m_bFont)
        m_dc.SelectObject(::GetStockObject(SYSTEM_FONT));
}

// Marked first: a selection that raises after the object went in is undone too.
void CDrawSelection::Select(CPen& pen)
{
    m_bPen = true;
    m_dc.SelectObject(&pen);
}

void CDrawSelection::Select(CBrush& brush)
{
    m_bBrush = true;
    m_dc.SelectObject(&brush);
}

void CDrawSelection::Select(CFont& font)
{
    m_bFont = true;
    m_dc.SelectObject(&font);
}

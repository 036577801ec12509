// The pens and brush the line plotter draws one subset with.
#include "plotting/lineplot.h"
#include "classlib/exceptions.h"

OvLinePens::OvLinePens(OvLineCall& call, int nPass, COLORREF crSubset, int nLineType, bool bPerPoint)
    : m_dc(call.dc)
{
    if (!m_black.CreateSolidBrush(RGB(0, 0, 0)))
        AfxThrowResourceException();
    if (nPass == 2) {
        m_line.CreatePen(PS_SOLID, call.g.m_nThinLineWidth, crSubset);
        m_pLine = &m_line;
        SelectLine();
        SelectBlackBrush();
        return;
    }
    if (bPerPoint) {
        // Nothing is selected until a point of a standard colour comes.
        m_pStandard.reset(new OvStandardPenSet);
        m_pStandard->Create(call.g, nLineType);
        return;
    }
    call.g.CreateLineTypePen(m_line, crSubset, nLineType);
    m_dot.CreatePen(PS_SOLID, 1, crSubset);
    m_pLine = &m_line;
    m_pDot = &m_dot;
    SelectLine();
    SelectBlackBrush();
}

OvLinePens::~OvLinePens()
{
    // Stock objects back in before the pens and the brush go.
    if (m_bSelected) {
        m_dc.SelectObject(::GetStockObject(BLACK_PEN));
        m_dc.SelectObject(::GetStockObject(WHITE_BRUSH));
    }
}

bool OvLinePens::UsePointColor(COLORREF crColor)
{
    const int nStandard = m_pStandard ? OvFindStandardColor(crColor) : -1;
    if (nStandard < 0)
        return false;
    m_pLine = &m_pStandard->LinePen(nStandard);
    m_pDot = &m_pStandard->DotPen(nStandard);
    SelectLine();
    SelectBlackBrush();
    return true;
}

void OvLinePens::Select(CPen* pPen)
{
    // A pen that could not be made leaves the context its pen.
    if (pPen && pPen->GetSafeHandle()) {
        m_dc.SelectObject(pPen);
        m_bSelected = true;
    }
}

void OvLinePens::SelectLine()
{
    Select(m_pLine);
}

void OvLinePens::SelectDot()
{
    Select(m_pDot);
}

void OvLinePens::SelectBlackBrush()
{
    m_dc.SelectObject(&m_black);
    m_bSelected = true;
}

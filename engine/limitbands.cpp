// BaseGrph::DrawLimitBands: the dotted strips of the grid beyond the upper
// and the lower limit of the first axis, each with its caption.
#include <cmath>
#include "engine/axisdraw.h"
#include "framework/drawselection.h"

namespace {

const float kCaptionScale = 0.85f;
// Limit lines far outside the grid are held here.
const float kLineLow = -5000.0f, kLineHigh = 10000.0f;

// 8 by 8 dots: all bits set but a 2 by 2 square at rows and columns 3 and 4.
// Rows are padded to 16 bits.
const WORD kBandPattern[8] = {0xFF, 0xFF, 0xFF, 0xE7, 0xE7, 0xFF, 0xFF, 0xFF};

bool UpperOn(const BaseGrph& g) { return g.m_bUpperLimitShown && (g.m_nLimitBands == 1 || g.m_nLimitBands == 3); }
bool LowerOn(const BaseGrph& g) { return g.m_bLowerLimitShown && (g.m_nLimitBands == 2 || g.m_nLimitBands == 3); }

// The y of a limit on the first axis, held within the bounds; false for a
// limit with no place on it (a logarithm of a value not above 0).
bool LimitLine(const BaseGrph& g, double dLimit, int& y)
{
    if (g.m_bYLog[0])
        dLimit = std::log10(dLimit);
    float f = (float)(g.m_rcGrid.bottom - g.m_dYScale[0] * (dLimit - g.m_dMinY[0]));
    if (std::isnan(f))
        return false;
    f = f < kLineLow ? kLineLow : f > kLineHigh ? kLineHigh : f;
    y = (int)f;
    return true;
}

void Caption(CDC& dc, int x, int y, const CString& text)
{
    if (!text.IsEmpty())
        dc.TextOut(x, y, text, text.GetLength());
}

} // namespace

void BaseGrph::DrawLimitBands()
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC)
        return;
    CDC& dc = *pDC;
    const int h = (int)(m_nTextHeight * (double)kCaptionScale);
    const int w = (int)(m_nTextWidth * (double)kCaptionScale);
    const bool bUpper = m_nLimitBands > 0 && UpperOn(*this);
    const bool bLower = m_nLimitBands > 0 && LowerOn(*this);
    if (!bUpper && !bLower)
        return;

    CBitmap bitmap;
    if (!bitmap.CreateBitmap(8, 8, 1, 1, kBandPattern))
        return;
    CBrush brush(&bitmap);
    CPen pen(PS_SOLID, 1, m_dwCurrentGraphForeColor);
    CFont font;
    OvCreateChartFont(font, h, w, 0, m_nLabelWeight, m_bActiveLabelItalic, m_bActiveLabelUnderline,
                      m_szActiveLabelFont, kAxisDefaultFont);
    CDrawSelection selection(dc);
    selection.Select(brush);
    selection.Select(pen);
    dc.SetTextColor(m_dwCurrentGraphForeColor);
    dc.SetBkColor(m_dwCurrentGraphBackColor);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    selection.Select(font);

    const int x = (m_rcGrid.left + m_rcGrid.right) / 2;
    int y = 0;
    if (bUpper && LimitLine(*this, m_dUpperLimit, y)) {
        dc.Rectangle(m_rcGrid.left, m_rcGrid.top, m_rcGrid.right, y);
        Caption(dc, x, y - h - h / 10, m_szUpperLimitCaption);
    }
    if (bLower && LimitLine(*this, m_dLowerLimit, y)) {
        dc.Rectangle(m_rcGrid.left, y, m_rcGrid.right, m_rcGrid.bottom);
        Caption(dc, x, y + h / 10, m_szLowerLimitCaption);
    }
}

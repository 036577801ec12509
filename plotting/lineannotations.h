// What the horizontal and the vertical line annotations share: their font and
// set-up, the pen of a line type, and the texts beside the lines.
#pragma once
#include "plotting/annotations.h"
#include "framework/drawselection.h"

class OvLineAnnotationPainter {
public:
    // bVerticalFont: a second font that reads downward is made as well.
    OvLineAnnotationPainter(BaseGrph& g, CDC& dc, bool bVerticalFont);

    const OvAnnotationFontSize& Size() const { return m_size; }
    CDC& DC() { return m_dc; }
    // The pen of line type nType (0-6, else solid of width 1) in the colour.
    void SelectPen(COLORREF crColor, int nType);
    void Line(int x1, int y1, int x2, int y2);
    // Width of the shown text in the horizontal font, not bold, italic or underlined.
    int Measure(const OvPlacedText& text);
    // Length of the shown text in the downward font, in vertical image units.
    int MeasureDownward(const OvPlacedText& text);
    // The label placement beside (x, y) without clearances.
    RECT Place(const OvPlacedText& text, int x, int y);
    // The shown text at (x, y) in the alignment, in the downward or the horizontal font.
    void Text(const OvPlacedText& text, int x, int y, UINT nAlign, bool bDownward = false);
    // The text of element i of a list with its placement prefix split off;
    // no text while the list is empty.
    OvPlacedText TextOf(NCLabelArray& aTexts, int i);

private:
    BaseGrph& m_g;
    CDC& m_dc;
    const OvAnnotationFontSize m_size;
    CFont m_font;
    CFont m_downward;
    CPen m_setupPen;
    OvSwapSlot<CPen> m_pens;
    CString m_szText;
    // Last, so that the stock objects go back in before the objects go.
    CDrawSelection m_selection;
};

// The half height of a horizontal line's hot-spot band (and, turned, its half width).
POINT OvLineHotSpotHalfSize(const BaseGrph& g);

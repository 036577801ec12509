// The painter of the line annotations: font, pens, measuring and texts.
#include <cstring>
#include "plotting/lineannotations.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"

namespace {

const int kDownward = 2700;
// Hot-spot half height per image width.
const float kHotSpotShare = 0.005f;

} // namespace

OvLineAnnotationPainter::OvLineAnnotationPainter(BaseGrph& g, CDC& dc, bool bVerticalFont)
    : m_g(g), m_dc(dc), m_size(OvAnnotationTextSize(g, g.m_nLineAnnotationTextSize)), m_selection(dc)
{
    OvCreateAnnotationFont(g, m_font, m_size, 0);
    // Without this step m_downward has no handle, and MeasureDownward then returns 0.
    if (bVerticalFont)
        OvCreateAnnotationFont(g, m_downward, m_size, kDownward);
    OvBeginAnnotationDrawing(g, dc, m_selection, m_font, m_setupPen);
}

void OvLineAnnotationPainter::SelectPen(COLORREF crColor, int nType)
{
    OvSelectLineTypePen(m_g, m_selection, m_pens, crColor, nType);
}

void OvLineAnnotationPainter::Line(int x1, int y1, int x2, int y2)
{
    m_dc.MoveTo(x1, y1);
    m_dc.LineTo(x2, y2);
}

int OvLineAnnotationPainter::Measure(const OvPlacedText& text)
{
    const TEXTMEASURE request = {m_size.h, m_size.w, FALSE, FALSE, FALSE, m_g.m_szActiveLabelFont,
                                 text.lpszShown, 0};
    return m_g.GetTextWidth(request);
}

int OvLineAnnotationPainter::MeasureDownward(const OvPlacedText& text)
{
    if (!m_g.m_pMeasureDC || !m_downward.GetSafeHandle())
        return 0;
    int nLength = 0;
    {
        // The inner block ends the selection once the length is known, so the measuring context
        // does not keep m_downward selected after the call.
        CDrawSelection measuring(*m_g.m_pMeasureDC);
        measuring.Select(m_downward);
        nLength = OvMeasureText(*m_g.m_pMeasureDC, text.lpszShown, 0);
    }
    // The length is taken along the text, which runs down the image, so the aspect factor converts
    // it: 80 at an aspect of 1.5 gives 120.
    return OvTruncProduct(nLength, m_g.m_fAspect);
}

RECT OvLineAnnotationPainter::Place(const OvPlacedText& text, int x, int y)
{
    RECT rc;
    m_g.PlaceLabelRect(m_size.h, &rc, x, y, 0, 0, Measure(text));
    return rc;
}

void OvLineAnnotationPainter::Text(const OvPlacedText& text, int x, int y, UINT nAlign, bool bDownward)
{
    // A caller may already have drawn the tick of an empty text, so only the text itself is
    // skipped here.
    if (text.nLength <= 0)
        return;
    m_selection.Select(bDownward ? m_downward : m_font);
    m_dc.SetTextAlign(nAlign);
    m_dc.TextOut(x, y, text.lpszShown, text.nLength);
}

OvPlacedText OvLineAnnotationPainter::TextOf(NCLabelArray& aTexts, int i)
{
    // The string is kept in a member so that it outlives this call; the next call overwrites it,
    // so a result has to be used before another is fetched.
    m_szText = aTexts.GetSize() > 0 ? CString(aTexts.GetLabelText(i)) : CString();
    return OvSplitPlacement(m_szText, m_szText.GetLength());
}

POINT OvLineHotSpotHalfSize(const BaseGrph& g)
{
    int nHalfWidth = 0, nHalfHeight = 0;
    // An image 1300 wide gives 6.5, cut to 6, which ScaleForOutput then turns into the two halves.
    g.ScaleForOutput(&nHalfWidth, &nHalfHeight, OvTruncProduct(g.m_nImageWidth, kHotSpotShare));
    return POINT{nHalfWidth, nHalfHeight};
}

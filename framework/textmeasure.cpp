// Text measurement on the measuring context: GetTextWidth and the shrinking
// of a font until a text fits a width.
#include "framework/rbaseent.h"
#include "framework/textmeasure.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "framework/truncproduct.h"
#include "classlib/gdi.h"
#include "classlib/exceptions.h"

namespace {

const int kMaxShrinkSteps = 20;
// The pie and the polar grid append the font-size step plus three blanks; a
// host's step far beyond the six real ones must not turn into millions of them.
const int kMaxBlanks = 64;
const float kShrinkStep = 0.9f;

} // namespace

int OvMeasureText(CDC& dc, LPCSTR lpszText, int nBlanks)
{
    CString szText(lpszText ? lpszText : "");
    if (nBlanks > 0)
        szText += CString(' ', nBlanks < kMaxBlanks ? nBlanks : kMaxBlanks);
    return dc.GetOutputTextExtent(szText, szText.GetLength()).cx;
}

int RBaseEnt::GetTextWidth(const TEXTMEASURE& request)
{
    if (request.nHeight == 0 || request.nWidth == 0 || !m_pMeasureDC)
        return 0;
    CFont font;
    OvCreateChartFont(font, request.nHeight, request.nWidth, 0, OvFontWeight(request.bBold),
                      request.bItalic, request.bUnderline, request.lpszFace);
    CDrawSelection selection(*m_pMeasureDC);
    selection.Select(font);
    return OvMeasureText(*m_pMeasureDC, request.lpszText, request.nBlanks);
}

int RBaseEnt::FitTextToWidth(int& nHeight, int& nWidth, int nMaxWidth, LPCSTR lpszText,
                             int nBlanks, int nFont)
{
    TEXTMEASURE request = {};
    switch (nFont) {
    case 0:
        request.bBold = m_bActiveMainTitleBold;
        request.bItalic = m_bActiveMainTitleItalic;
        request.bUnderline = m_bActiveMainTitleUnderline;
        request.lpszFace = m_szActiveMainTitleFont;
        break;
    case 1:
        request.bBold = m_bActiveSubTitleBold;
        request.bItalic = m_bActiveSubTitleItalic;
        request.bUnderline = m_bActiveSubTitleUnderline;
        request.lpszFace = m_szActiveSubTitleFont;
        break;
    default:
        request.bBold = m_bActiveLabelBold;
        request.bItalic = m_bActiveLabelItalic;
        request.bUnderline = m_bActiveLabelUnderline;
        request.lpszFace = m_szActiveLabelFont;
        break;
    }
    request.lpszText = lpszText;
    request.nBlanks = nBlanks;
    // A width below zero would turn the font sizes negative: nothing fits it
    // better than a width of 0.
    if (nMaxWidth < 0)
        nMaxWidth = 0;

    auto measure = [&]() {
        request.nHeight = nHeight;
        request.nWidth = nWidth;
        return GetTextWidth(request);
    };
    int nMeasured = measure();
    if (nMeasured <= 0 || nMaxWidth >= nMeasured)
        return nMeasured;

    const float fRatio = (float)nMaxWidth / (float)nMeasured;
    nHeight = OvTruncProduct(nHeight, fRatio);
    nWidth = OvTruncProduct(nWidth, fRatio);
    nMeasured = measure();
    for (int nStep = 0; nStep < kMaxShrinkSteps && nMaxWidth < nMeasured; ++nStep) {
        nHeight = OvTruncProduct(nHeight, kShrinkStep);
        nWidth = OvTruncProduct(nWidth, kShrinkStep);
        nMeasured = measure();
    }
    return nMeasured;
}

// The margin texts of the line annotations, which widen the label bands they
// stand in, and the label row of vertical point labels.
#include "engine/plotlayout.h"
#include "engine/numbertext.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"
#include "classlib/gdi.h"
#include <algorithm>

namespace {

// Turns the margin text of one side into a needed band size and raises that side's label band to
// it, never lowering it. One table row per side names the text, its annotation switch and its
// band, so the same routine serves all four sides. Texts running across are measured by the graph
// itself, while upright ones need a rotated font in the measuring device context. The row of
// vertical point labels is assigned first and widened by the bottom margin text afterwards, and
// that order has to stay.
const int kMarginEscapement = 900;
const int kMarginBoldWeight = 900;
const int kMarginNormalWeight = 400;
const int kBinTextChars = 15;

struct MarginSide {
    CTrimString BaseGrph::*pszText;
    BOOL BaseGrph::*pbShownBy;    // the line annotations the text belongs to
    int BaseGrph::*pnBand;        // the label band it widens
    bool bVertical;               // top and bottom texts run vertically
};

// The side number indexes this table directly, so the rows must stay in the order of the
// OvMarginSide values: left, top, right, bottom.
const MarginSide kMarginSides[] = {
    {&BaseGrph::m_szLeftMarginText, &BaseGrph::m_bShowHorzLineAnnotations,
     &BaseGrph::m_nYLabelWidth, false},
    {&BaseGrph::m_szTopMarginText, &BaseGrph::m_bShowVertLineAnnotations,
     &BaseGrph::m_nTopXLabelHeight, true},
    {&BaseGrph::m_szRightMarginText, &BaseGrph::m_bShowHorzLineAnnotations,
     &BaseGrph::m_nRightYLabelWidth, false},
    {&BaseGrph::m_szBottomMarginText, &BaseGrph::m_bShowVertLineAnnotations,
     &BaseGrph::m_nXLabelHeight, true},
};

// Width of a vertical text along its baseline, in the margin font.
int VerticalTextExtent(BaseGrph& g, int nHeight, int nWidth, LPCSTR lpszText)
{
    // GDI takes a zero font size as a request for a default one, so measuring would say nothing
    // about the layout.
    if (!g.m_pMeasureDC || nHeight == 0 || nWidth == 0)
        return 0;
    CFont font;
    OvCreateChartFont(font, nHeight, nWidth, kMarginEscapement,
                      g.m_bActiveLabelBold ? kMarginBoldWeight : kMarginNormalWeight,
                      g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline, g.m_szActiveLabelFont);
    // Locals are destroyed in reverse order, so the selection ends before the font it refers to;
    // keep it declared after the font.
    CDrawSelection selection(*g.m_pMeasureDC);
    selection.Select(font);
    return OvMeasureText(*g.m_pMeasureDC, lpszText, 0);
}

}  // namespace

void OvLayoutMarginText(BaseGrph& g, OvMarginSide nSide)
{
    const MarginSide& side = kMarginSides[nSide];
    const CTrimString& szText = g.*side.pszText;
    if (szText.IsEmpty() || !(g.m_bActiveShowAnnotations || g.*side.pbShownBy))
        return;
    const double s = g.m_nLineAnnotationTextSize / 100.0;
    const int h = OvLayoutUnits(s * g.m_nTextHeight);
    const int w = OvLayoutUnits(s * g.m_nTextWidth);
    int nNeeded = 0;
    if (side.bVertical) {
        const int nExtent = VerticalTextExtent(g, h, w, szText);
        // One character width is added as clearance, and the aspect turns the horizontal measure
        // into vertical units: width 10, extent 90 and aspect 1.5 need 150.
        nNeeded = OvLayoutUnits(((double)g.m_nTextWidth + nExtent) * (double)g.m_fAspect);
    } else {
        const TEXTMEASURE request = {h, w, g.m_bActiveLabelBold, g.m_bActiveLabelItalic,
                                     g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, szText, 0};
        nNeeded = g.GetTextWidth(request);
    }
    g.*side.pnBand = std::max(g.*side.pnBand, nNeeded);
}

// Histogram labels are bin values: the wider of the range's ends.
static int WidestBinLabel(BaseGrph& g)
{
    const CString szLow = OvFormatNumber(g.m_dDataMinY[0], g.m_szNumberFormat, kBinTextChars);
    const CString szHigh = OvFormatNumber(g.m_dDataMaxY[0], g.m_szNumberFormat, kBinTextChars);
    // Compares character counts, not measured widths; on a tie the upper end is taken.
    const CString& szWider = szLow.GetLength() > szHigh.GetLength() ? szLow : szHigh;
    const TEXTMEASURE request = {g.m_nPointLabelHeight, g.m_nPointLabelWidth,
                                 g.m_bActiveLabelBold, g.m_bActiveLabelItalic,
                                 g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, szWider,
                                 g.m_bAutoYLog[0] ? 3 : 2};
    return g.GetTextWidth(request);
}

void OvLayoutVerticalPointLabelRow(BaseGrph& g)
{
    if (!g.m_bVertPointLabels || g.m_bHorzBarLayout)
        return;
    const bool bLabels = OvShowsLabels(g.m_nXAxisTextMode);
    if (g.m_bHistogram) {
        if (bLabels)
            g.m_nXLabelHeight = OvLayoutUnits((double)WidestBinLabel(g) * (double)g.m_fAspect);
        return;
    }
    // This replaces the band height instead of raising it. With labels hidden the old height stays
    // and only the margin text can enlarge it.
    if (bLabels)
        g.m_nXLabelHeight =
            OvLayoutUnits((double)g.GetWidestPointLabel(FALSE) * (double)g.m_fAspect);
    OvLayoutMarginText(g, OV_MARGIN_BOTTOM);
}

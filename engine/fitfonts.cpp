// The table font and the point-label font fitted to the room the layout
// leaves: both shrink by 0.9 steps; a font that cannot fit ends at 0 x 0.
#include "engine/basegrph.h"
#include "engine/subsetmask.h"
#include "engine/numbertext.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Two BaseGrph methods start from the general text size, measure one sample text and step the font
// down until rows of that text fit. FitTableFont tries the width first and the height second, so
// the second loop starts from whatever the first one left. FitPointLabelFont has only a width to
// meet, and it may give up shrinking and turn the labels vertical at full size. Both take the
// image size and the text size as already set, and the label fit also needs the grid rectangle.
// The results stay in the graph's font members.
const float kShrinkStep = 0.9f;
const float kTableMarginFactor = 0.01f;
const int kCellTextChars = 30;
const int kBinTextChars = 15;
const double kPercentSample = 100.0;
// Horizontal labels narrower than either share switch to vertical text.
const float kMinLabelImageShare = 0.0055f;
const float kMinLabelTextShare = 0.65f;
const int kHorizontalOrientation = 2;

// One 0.9 step of a font size; false (and both 0) when either side is gone.
bool ShrinkFont(int& nHeight, int& nWidth)
{
    // The product is cut to a whole number, so a positive size loses at least one unit per step (8
    // gives 7, 1 gives 0). That is what ends the callers' loops.
    nHeight = OvTruncProduct(nHeight, kShrinkStep);
    nWidth = OvTruncProduct(nWidth, kShrinkStep);
    if (nHeight > 0 && nWidth > 0)
        return true;
    nHeight = nWidth = 0;
    return false;
}

int ShownPointColumns(const BaseGrph& g)
{
    // A non-zero label count wins over the number of shown points, because with a label step not
    // every point has a column.
    if (g.m_nPointLabelCount != 0)
        return g.m_nPointLabelCount;
    return g.m_paPointsToGraph ? g.m_paPointsToGraph->GetSize() : 0;
}

double WidestDataValue(const BaseGrph& g)
{
    const int i = g.m_nWidestValueIndex;
    return g.m_bDoubleYData ? g.m_aYDataD.GetAt(i) : (double)g.m_aYData.GetAt(i);
}

bool TablesFirstAxisComparison(const BaseGrph& g)
{
    if (!g.m_paTableSubsets)
        return false;
    // One comparison subset of axis 0 in the table is enough; without a table list the answer is
    // false.
    const OvSubsetMask comparison(g.m_aComparisonSubsets[0], g.m_nSubsets);
    for (int i = 0; i < g.m_paTableSubsets->GetSize(); ++i)
        if (comparison.Has(g.m_paTableSubsets->GetAt(i)))
            return true;
    return false;
}

}  // namespace

static TEXTMEASURE LabelFontRequest(const BaseGrph& g, int nHeight, int nWidth, LPCSTR lpszText,
                                    int nBlanks)
{
    return TEXTMEASURE{nHeight, nWidth, g.m_bActiveLabelBold, g.m_bActiveLabelItalic,
                       g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, lpszText, nBlanks};
}

static TEXTMEASURE TableFaceRequest(const BaseGrph& g, int nHeight, int nWidth, LPCSTR lpszText,
                                    int nBlanks)
{
    return TEXTMEASURE{nHeight, nWidth, FALSE, FALSE, FALSE, g.m_szActiveTableFont, lpszText, nBlanks};
}

// The sample cell value: a percentage column is as wide as "100" at least.
static double TableSampleValue(BaseGrph& g, int nHeight, int nWidth)
{
    double v = 0.0;
    // A histogram's cells hold counts, so its highest count is the sample. Otherwise a given
    // sample text comes before the widest data value.
    if (g.m_bHistogram)
        v = g.m_nHistogramMaxCount;
    else if (!g.m_szTableValueSample.IsEmpty())
        v = std::atof(g.m_szTableValueSample);
    else
        v = WidestDataValue(g);
    if (!g.m_bPercentScale)
        return v;
    if (TablesFirstAxisComparison(g))
        return kPercentSample;
    const CString szValue = OvFormatNumber(v, g.m_szNumberFormat, kCellTextChars);
    const CString szPercent = OvFormatNumber(kPercentSample, g.m_szNumberFormat, kCellTextChars);
    // Both candidates are measured in the table font rather than compared as numbers, since the
    // format and the typeface decide which is wider. On a tie the value stays.
    const int nValue = g.GetTextWidth(TableFaceRequest(g, nHeight, nWidth, szValue, 2));
    const int nPercent = g.GetTextWidth(TableFaceRequest(g, nHeight, nWidth, szPercent, 2));
    return nPercent > nValue ? kPercentSample : v;
}

void BaseGrph::FitTableFont(int usedHeight)
{
    int h = m_nTextHeight, w = m_nTextWidth;
    m_nTableTextHeight = h;
    m_nTableTextWidth = w;
    const CString szRowLabel = m_aSubsetLabels.GetLabelText(GetWidestSubsetLabel(TRUE, TRUE));
    const int nColumns = m_bHistogram ? m_nHistogramBins : ShownPointColumns(*this);
    // The sample is chosen once, at full size, and is not chosen again as the font shrinks.
    const double v = TableSampleValue(*this, h, w);
    const CString szCell = OvFormatNumber(v, m_bHistogram ? "%.0f" : (LPCSTR)m_szNumberFormat,
                                          kCellTextChars);
    const int nCellBlanks = m_bPercentScale ? 5 : 3;
    const long long nRoomBase = (long long)m_nImageWidth - m_nShadowOffsetX -
                                OvTruncProduct(m_nImageWidth, kTableMarginFactor);

    // The row label and the cells use different typefaces, so both are measured again at each
    // size. One cell more than the columns must fit: 6 columns need 7 cell widths.
    auto rowFits = [&]() {
        const long long nLabel = GetTextWidth(LabelFontRequest(*this, h, w, szRowLabel, 1));
        const long long nCell = GetTextWidth(TableFaceRequest(*this, h, w, szCell, nCellBlanks));
        return nRoomBase - nLabel >= (long long)(std::max(nColumns, 0) + 1) * nCell;
    };
    while (!rowFits())
        if (!ShrinkFont(h, w))
            break;
    const long long nRows = (long long)std::max(m_nTableRows, 0) + 1;
    // One row more than the table's own is required. With 60 units left and 4 rows, height 13
    // needs 65 and fails, while 11 needs 55 and fits. The test for h stops the loop at once when
    // the width pass already ended at 0.
    while (h > 0 && (long long)m_nImageHeight - usedHeight < nRows * h)
        if (!ShrinkFont(h, w))
            break;
    m_nTableTextHeight = h;
    m_nTableTextWidth = w;
}

// The text the point labels are measured by, and its blanks.
static CString PointLabelSample(BaseGrph& g, int& nBlanks)
{
    nBlanks = 3;
    if (!g.m_bHistogram) {
        // Outside histograms a given sample text replaces the widest point label.
        if (!g.m_szPointLabelSample.IsEmpty())
            return g.m_szPointLabelSample;
        return g.m_aPointLabels.GetLabelText(g.GetWidestPointLabel(TRUE));
    }
    double lo = g.m_dDataMinY[0], hi = g.m_dDataMaxY[0];
    // Under automatic log scaling the range ends are shifted by the exponent before formatting: a
    // low end of -2 with exponent 3 is measured as 1.
    if (g.m_nActiveYExponent[0] != 0 && g.m_bAutoYLog[0]) {
        lo += g.m_nActiveYExponent[0];
        hi += g.m_nActiveYExponent[0];
    }
    if (g.m_bAutoYLog[0])
        nBlanks = 4;
    const CString szLow = OvFormatNumber(lo, g.m_szNumberFormat, kBinTextChars);
    const CString szHigh = OvFormatNumber(hi, g.m_szNumberFormat, kBinTextChars);
    // The choice goes by character count, not by measured width, and the high end wins a tie.
    return szLow.GetLength() > szHigh.GetLength() ? szLow : szHigh;
}

void BaseGrph::FitPointLabelFont()
{
    int nBlanks = 3;
    const CString szSample = PointLabelSample(*this, nBlanks);
    const long long nLabels = m_bHistogram ? m_nHistogramBins : ShownPointColumns(*this);
    m_nPointLabelHeight = m_nTextHeight;
    m_nPointLabelWidth = m_nTextWidth;
    m_bVertPointLabels = 0;

    const long long nGridWidth = (long long)m_rcGrid.right - m_rcGrid.left;
    const int nMinImageShare = OvTruncProduct(m_nImageWidth, kMinLabelImageShare);
    const int nMinTextShare = OvTruncProduct(m_nTextWidth, kMinLabelTextShare);
    bool bReduced = false;
    // Reads the font members themselves, so each call reflects the latest shrink step. No labels
    // need no width.
    auto needed = [&]() {
        return nLabels * GetTextWidth(LabelFontRequest(*this, m_nPointLabelHeight,
                                                       m_nPointLabelWidth, szSample, nBlanks));
    };
    while (nGridWidth < needed()) {
        // Vertical text is considered only after a shrink, and only when the current width has
        // failed to fit. Text width 8 gives a text bound of 5, so 8, 7, 6 and 5 are tried, and a
        // failure at 4 switches, unless the image bound does so earlier. Orientation 2 rules the
        // switch out and lets the font shrink on to 0 x 0.
        if (m_nActivePointLabelOrientation != kHorizontalOrientation && bReduced &&
            (m_nPointLabelWidth < nMinImageShare || m_nPointLabelWidth < nMinTextShare)) {
            m_nPointLabelHeight = m_nTextHeight;
            m_nPointLabelWidth = m_nTextWidth;
            m_bVertPointLabels = 1;
            return;
        }
        if (!ShrinkFont(m_nPointLabelHeight, m_nPointLabelWidth))
            return;
        bReduced = true;
    }
}

// PieChart::ResetImage: the pie's image in its drawing order, and the layout
// that shrinks the texts until the pie gets its room.
#include "charts/piechart.h"
#include "charts/piechartdraw.h"
#include "framework/diagnostics.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"
#include "ovgraphs.h"
#include <algorithm>
#include <exception>

namespace {

// The first three shares are taken of the image width, even for vertical distances;
// kLabelFontShare scales the text height and width.
const float kMarginShare = 0.005f;
const float kLabelGapShare = 0.05f;
const float kMinimumPieShare = 0.2f;
const float kLabelFontShare = 0.85f;
// From this font size step on texts no longer shrink: a pie that does not
// fit then is drawn in the room that remains.
const int kLastShrinkingFontSize = 5;
const int kMaxLayoutPasses = 8;

// The widest value part of a slice label, before its blanks.
CString WidestValueText(const PieChart& p)
{
    // Precision 2 gives "99.00%"; a negative precision counts as 0 and gives "99.%".
    if (p.m_nActiveSliceLabelType == OVPIELABEL_PCT)
        return CString("99.") + CString('0', std::max(p.m_nActivePrecision, 0)) + "%";
    // FindWidestValue sets this index, so it must have run on the current data before any layout.
    return OvPieFormat(p.m_szNumberFormat, p.m_aXData.GetAt(p.m_nWidestValueIndex));
}

int MeasureLabel(PieChart& p, LPCSTR lpszText, BOOL bBold)
{
    TEXTMEASURE request = {};
    request.nHeight = p.m_nPointLabelHeight;
    request.nWidth = p.m_nPointLabelWidth;
    request.bBold = bBold;
    request.lpszFace = p.m_szActiveLabelFont;
    request.lpszText = lpszText;
    request.nBlanks = p.m_nActiveFontSize + 3;
    return p.GetTextWidth(request);
}

CString WidestPointLabel(PieChart& p)
{
    // The sample text stands in only when no label index is found; a found label wins even if a
    // sample is set.
    const int nIndex = p.GetWidestPointLabel(TRUE);
    if (nIndex < 0 && !p.m_szPointLabelSample.IsEmpty())
        return CString((LPCSTR)p.m_szPointLabelSample);
    return CString(p.m_aPointLabels.GetLabelText(nIndex));
}

// The plot rectangle of one layout pass: margins, title space, panel shadow.
void PlaceGrid(PieChart& p, int nWidth, int nHeight)
{
    // Each pass starts again from the whole image, so insets do not add up over passes. A width of
    // 1100 gives m = 5, applied once outside the titles and once inside them.
    const int m = OvTruncProduct(p.m_nImageWidth, kMarginShare);
    p.m_rcGrid = RECT{m, m, p.m_nImageWidth - m, p.m_nImageHeight - m};
    p.ComputeTextSizes(nWidth, nHeight);
    p.ComputeTitleSpace();
    p.m_rcGrid.left += m;
    p.m_rcGrid.top += m;
    p.m_rcGrid.right -= m + p.m_nShadowOffsetX;
    p.m_rcGrid.bottom -= m + p.m_nShadowOffsetY;
}

void LayOut(PieChart& p, int nWidth, int nHeight)
{
    for (int nPass = 0; nPass < kMaxLayoutPasses; ++nPass) {
        // Read before the pass because FitPieLayout raises the size when it fails. A failure at 4
        // sets 5 and needs one more pass; testing the raised size would stop with the measurements
        // of 4.
        const int nFontSize = p.m_nActiveFontSize;
        PlaceGrid(p, nWidth, nHeight);
        if (p.FitPieLayout() || nFontSize >= kLastShrinkingFontSize)
            return;
    }
}

} // namespace

BOOL PieChart::FitPieLayout()
{
    m_nPointLabelHeight = OvTruncProduct(m_nTextHeight, kLabelFontShare);
    m_nPointLabelWidth = OvTruncProduct(m_nTextWidth, kLabelFontShare);

    const int nValueWidth = MeasureLabel(*this, WidestValueText(*this), TRUE);
    // Room for the "Other" label is kept even when no slices are grouped.
    const int nNameWidth = std::max(MeasureLabel(*this, WidestPointLabel(*this), FALSE),
                                    MeasureLabel(*this, "* Other  ", FALSE));
    m_nPieLabelWidth = nValueWidth + nNameWidth;

    const int nGap = OvTruncProduct(m_nImageWidth, kLabelGapShare);
    // Labels and gap count on both sides: a grid 980 wide with labels of 200 and a gap of 50
    // leaves 480.
    const long long nRoomX = (long long)m_rcGrid.right - m_rcGrid.left - 2LL * (m_nPieLabelWidth + nGap);
    const long long nRoomY = (long long)m_rcGrid.bottom - m_rcGrid.top - 2LL * m_nPointLabelHeight -
                             2LL * m_nPointLabelWidth - 2LL * nGap;
    // The height is held to this width-based minimum too, so an image 1000 wide and 150 high fails
    // at any font size.
    const int nMinimum = OvTruncProduct(m_nImageWidth, kMinimumPieShare);
    if (nRoomX < nMinimum || nRoomY < nMinimum) {
        ++m_nActiveFontSize;
        return FALSE;
    }
    return TRUE;
}

BOOL PieChart::ResetImage(int nAction, int nWidth, int nHeight)
{
    ForcePendingReinitialize(OVDBG_FORCINGPIECHART, TRUE);   // with or without automatic refresh
    if (DropImageWithoutData())
        return FALSE;
    try {
        BeginImage(nAction, nWidth, nHeight);
        // Other actions, such as paging subsets, reuse the grid and label widths of the last total
        // layout.
        if (nAction == OVRI_TOTAL)
            LayOut(*this, nWidth, nHeight);
        const RECT rc = m_rcGrid;
        DrawPanel(0, rc.left, rc.top, rc.right, rc.bottom);
        DrawPie();
        FillDesk(rc.left, rc.top, rc.right, rc.bottom);
        if (nAction == OVRI_TOTAL)
            DrawTitles();
        DrawPanel(4, rc.left, rc.top, rc.right, rc.bottom);
        EndImage(nAction);
        return TRUE;
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    // Reached only after a caught exception, which may come from any step since BeginImage.
    DiscardImage();
    return FALSE;
}

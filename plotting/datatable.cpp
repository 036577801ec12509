// BaseGrph::DrawTable: the data table, one row per tabled subset and one
// column per label step, its row labels as subset hot spots, and the rows
// of graphed or always-shown subsets in bold.
#include "engine/basegrph.h"
#include "engine/numbertext.h"
#include "engine/subsetmask.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"
#include "classlib/gdi.h"

namespace {

// Draws the data table under the settings for histogram, percent scale and highlighting, then
// separately the caption at its corner. DrawTable builds the fonts and subset masks once, walks
// the listed rows, skips those without a place in the table, and passes the rest to DrawRow, which
// writes the label and then one cell after another. Along the way it records which subset each
// drawn row holds, and on request a hot spot for each label. Row positions and columns count from
// 1 throughout, so list lookups subtract 1.
const int kCellChars = 15;
const int kCellWeight = 300;
const int kBoldWeight = 800;
const int kTabledGraphed = 0;
const int kTabledAll = 1;

int Trunc(float f) { return static_cast<int>(f); }

int TableColumns(const BaseGrph& g)
{
    // The order decides: histogram bins come before point labels, and those before the number of
    // graphed points.
    if (g.m_bHistogram)
        return g.m_nHistogramBins;
    if (g.m_nPointLabelCount != 0)
        return g.m_nPointLabelCount;
    return g.m_paPointsToGraph ? g.m_paPointsToGraph->GetSize() : 0;
}

int TableRowCount(const BaseGrph& g)
{
    const NCUIntArray* pList = g.m_bHistogram ? g.m_paSubsetsToGraph : g.m_paTableSubsets;
    // A missing list counts as no rows, so the loop in DrawTable does not run.
    return pList ? pList->GetSize() : 0;
}

UINT TableSubset(const BaseGrph& g, int r)
{
    return g.m_paTableSubsets ? g.m_paTableSubsets->GetAt(r - 1) : 0;
}

// Takes the place of a missing graphed list, so that its mask can still be built, with no subset
// in it.
const NCUIntArray kNoSubsets;

// The lists every row is tested against, for constant-time answers.
struct RowLists {
    explicit RowLists(const BaseGrph& g)
        : constant(g.m_aConstantComparisonSubsets, g.m_nSubsets), right(g.m_aRightAxisSubsets[0], g.m_nSubsets),
          graphed(g.m_paSubsetsToGraph ? *g.m_paSubsetsToGraph : kNoSubsets, g.m_nSubsets),
          comparison(g.m_aComparisonSubsets[0], g.m_nSubsets)
    {
    }
    // The right-axis and comparison masks cover the first axis alone.
    OvSubsetMask constant, right, graphed, comparison;
};

bool HasRow(const BaseGrph& g, const RowLists& lists, UINT s)
{
    if (lists.constant.Has(s))
        return false;
    // Right-axis subsets lose their row in a histogram but keep it in other charts.
    return !(g.m_bHistogram && lists.right.Has(s));
}

bool Highlighted(const BaseGrph& g, const RowLists& lists, int r, UINT s)
{
    // With 3 active scrolling subsets, rows from the fourth on are bold. r is the place in the
    // list, not the row as drawn.
    if (g.m_nActiveSubsetsToTable == kTabledGraphed)
        return g.m_bSubsetScrolling && r > g.m_nActiveScrollingSubsets;
    if (g.m_nActiveSubsetsToTable != kTabledAll || g.m_bHistogram || !g.m_paSubsetsToGraph)
        return false;
    // When the table holds as many subsets as the graph and none scroll, bold would set nothing
    // apart, so no row gets it.
    const bool bEverySubset = g.m_nActiveScrollingSubsets == 0 && g.m_paTableSubsets &&
                              g.m_paTableSubsets->GetSize() == g.m_paSubsetsToGraph->GetSize();
    return !bEverySubset && lists.graphed.Has(s);
}

bool CanHighlight(const BaseGrph& g)
{
    // Answers from the settings alone, before any row is known, so that bold fonts are made just
    // when a row could need them. Keep it in step with Highlighted: DrawTable requires both.
    return g.m_nActiveSubsetsToTable == kTabledGraphed ? g.m_bSubsetScrolling != 0
                                                       : g.m_nActiveSubsetsToTable == kTabledAll && !g.m_bHistogram;
}

double YValue(const BaseGrph& g, UINT s, int p)
{
    // With 100 points and 4 subsets, subset 2 at point 5 is entry 205 when stored by subset, and 2
    // + 4 * 5 = 22 when stored by point. The 64-bit sum keeps large products from wrapping before
    // the range check.
    const long long i = g.m_bSubsetMajor ? (long long)s * g.m_nPoints + p : s + (long long)g.m_nSubsets * p;
    if (i < 0 || i > 0x7FFFFFFF)
        return 0.0;
    return g.m_bDoubleYData ? g.m_aYDataD.GetAt((int)i) : g.m_aYData.GetAt((int)i);
}

// The text of row position r (subset s) at column c; empty for a null value.
CString CellText(const BaseGrph& g, const RowLists& lists, int r, UINT s, int c)
{
    // Bin counts lie row after row: with 10 bins, row 2 and column 3 read entry 12.
    if (g.m_bHistogram)
        return OvFormatNumber(g.m_aZData.GetAt(g.m_nHistogramBins * (r - 1) + c - 1), "%.0f", kCellChars);
    // A major tick of 200 shows every second point, so column 3 takes the sixth. A tick below 100
    // gives 0, which the next test turns into an empty cell.
    const int nShown = g.m_dXMajorTick == 100.0 ? c : static_cast<int>(g.m_dXMajorTick / 100.0) * c;
    if (!g.m_paPointsToGraph || nShown < 1 || nShown > g.m_paPointsToGraph->GetSize())
        return CString();
    const int p = static_cast<int>(g.m_paPointsToGraph->GetAt(nShown - 1));
    const double v = YValue(g, s, p);
    // Compared before formatting, so the null marker is never printed as a number.
    if (v == g.m_dNullDataValue)
        return CString();
    // Comparison subsets keep their plain value even on a percent scale.
    if (!g.m_bPercentScale || lists.comparison.Has(s))
        return OvFormatNumber(v, g.m_szNumberFormat, kCellChars);
    const double dTotal = g.m_pdPointTotals && p < g.m_nPointTotals ? g.m_pdPointTotals[p] : 0.0;
    const CString szText = OvFormatNumber(v / dTotal * 100.0, g.m_szNumberFormat, kCellChars) + "%";
    // The added sign can bring the text to 16 characters; this cuts it back to the cell limit.
    return szText.Left(kCellChars);
}

struct TableFonts {
    CFont cell, boldCell, label, boldLabel;
};

void MakeFonts(BaseGrph& g, TableFonts& f, bool bBold)
{
    const int H = g.m_nTableTextHeight, W = g.m_nTableTextWidth;
    OvCreateChartFont(f.cell, H, W, 0, kCellWeight, FALSE, FALSE, g.m_szActiveTableFont);
    OvCreateChartFont(f.label, H, W, 0, g.m_nLabelWeight, g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                      g.m_szActiveLabelFont);
    // Leaves the two bold fonts uncreated; no row selects them then, since DrawTable clears bBold
    // for all rows.
    if (!bBold)
        return;
    OvCreateChartFont(f.boldCell, H, W, 0, kBoldWeight, FALSE, FALSE, g.m_szActiveTableFont);
    OvCreateChartFont(f.boldLabel, H, W, 0, kBoldWeight, g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                      g.m_szActiveLabelFont);
}

void AddRowHotSpot(BaseGrph& g, const CString& szLabel, int x, int y, UINT s)
{
    const TEXTMEASURE request = {g.m_nTableTextHeight, g.m_nTableTextWidth, g.m_bActiveLabelBold,
                                 g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                                 g.m_szActiveLabelFont, szLabel, 0};
    const int tw = g.GetTextWidth(request);
    // The label is drawn right-aligned at x, so its spot reaches left from there by the measured
    // width.
    const HOTSPOT spot = {{x - tw, y, x, y + g.m_nTableTextHeight}, OVSPOT_SUBSET, static_cast<int>(s), 0};
    g.m_aSubsetHotSpots.Add(spot);
}

struct TableRow {
    // r is the place in the subset list, used to look up data; k is the row as drawn, used for the
    // height on the page.
    int r, k;
    UINT s;
    bool bBold;
};

void DrawRow(BaseGrph& g, CDC& dc, TableFonts& f, const RowLists& lists, const TableRow& row, bool bHotSpots)
{
    const int H = g.m_nTableTextHeight;
    // With a text height of 35 the first row starts 10 below the table's top, and the third at 10
    // + 70.
    const int y = g.m_rcTable.top + Trunc(H / 3.5f) + H * (row.k - 1);
    CDrawSelection selection(dc);
    dc.SetTextColor(g.m_dwCurrentDeskForeColor);
    dc.SetBkColor(g.m_dwCurrentDeskBackColor);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    selection.Select(row.bBold ? f.boldLabel : f.label);
    const CString szLabel(g.m_aSubsetLabels.GetLabelText(static_cast<int>(row.s)));
    const int x = g.m_rcTable.left - g.m_nTableTextWidth / 2;
    dc.TextOut(x, y, szLabel, szLabel.GetLength());
    if (bHotSpots)
        AddRowHotSpot(g, szLabel, x, y, row.s);

    // The label used the desk colours and right alignment; these settings stay on the device
    // context, so they must be changed before the first cell.
    dc.SetTextColor(g.m_dwCurrentTableForeColor);
    dc.SetBkColor(g.m_dwCurrentTableBackColor);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    selection.Select(row.bBold ? f.boldCell : f.cell);
    // The distance between columns: tick 100 and scale 50 centre column 3 at 150 from the table's
    // left edge.
    const float Pc = static_cast<float>(g.m_dXMajorTick / 100.0 * g.m_dXScale);
    const int n = TableColumns(g);
    for (int c = 1; c <= n; ++c) {
        const CString szCell = CellText(g, lists, row.r, row.s, c);
        if (!szCell.IsEmpty())
            dc.TextOut(Trunc(c * Pc + g.m_rcTable.left), y, szCell, szCell.GetLength());
    }
}

} // namespace

void BaseGrph::DrawTable(int recordHotSpots)
{
    // Cleared ahead of the early return, so the list never describes an earlier table when nothing
    // is drawn.
    m_aTableRowSubsets.RemoveAll();
    CDC* pDC = PlotLayerRecorder();
    if (!pDC || m_nTableTextHeight == 0 || m_nTableTextWidth == 0)
        return;
    const bool bBold = CanHighlight(*this);
    TableFonts fonts;
    MakeFonts(*this, fonts, bBold);
    const bool bHotSpots = m_bSubsetHotSpots && recordHotSpots == 1;
    const int nRows = TableRowCount(*this);
    const RowLists lists(*this);
    int k = 0;
    for (int r = 1; r <= nRows; ++r) {
        const UINT s = TableSubset(*this, r);
        if (!HasRow(*this, lists, s))
            continue;
        // Counts drawn rows alone, so a skipped subset leaves no gap: if row 2 of 3 is skipped,
        // the third is drawn as the second.
        ++k;
        // Entry k - 1 therefore names the subset of drawn row k.
        m_aTableRowSubsets.Add(s);
        const TableRow row = {r, k, s, bBold && Highlighted(*this, lists, r, s)};
        DrawRow(*this, *pDC, fonts, lists, row, bHotSpots);
    }
}

void BaseGrph::DrawTableCornerCaption()
{
    CDC* pDC = TitleLayerRecorder();
    if (!pDC)
        return;
    const CString szText = m_bHistogram ? m_szYAxisLabel[0] : m_szXAxisLabel;
    int H = m_nPointLabelHeight, W = m_nPointLabelWidth;
    // The room left of the grid less one hundredth of the image width as a margin.
    const int nRoom = m_rcGrid.left - Trunc(m_nImageWidth * 0.01f);
    // Shrinks height and width by a tenth until the caption fits: a height of 25 becomes 22, then
    // 19. Truncation brings a size of 1 down to 0, so the loop ends even when no size fits, and
    // then no caption is drawn.
    for (;;) {
        if (H <= 0 || W <= 0)
            return;
        const TEXTMEASURE request = {H, W, m_bActiveLabelBold, m_bActiveLabelItalic, m_bActiveLabelUnderline,
                                     m_szActiveLabelFont, szText, 2};
        if (nRoom >= GetTextWidth(request))
            break;
        H = Trunc(H * 0.9f);
        W = Trunc(W * 0.9f);
    }
    CFont font;
    OvCreateChartFont(font, H, W, 0, m_nLabelWeight, m_bActiveLabelItalic, m_bActiveLabelUnderline,
                      m_szActiveLabelFont);
    CDrawSelection selection(*pDC);
    selection.Select(font);
    pDC->SetTextColor(m_dwCurrentDeskForeColor);
    pDC->SetBkColor(m_dwCurrentDeskBackColor);
    pDC->SetTextAlign(TA_RIGHT | TA_TOP);
    // Sits just above the table; a shrunken caption is raised by half the height it lost against
    // the normal text. Table top 3000, H 80, one unit of 5 and text height 100 give 2905.
    const int y = m_rcTable.top - H - Trunc(m_fUnitsPerPixelY) - (m_nTextHeight - H) / 2;
    pDC->TextOut(m_rcTable.left, y, szText, szText.GetLength());
}

// The subset legend's layout: how many entries, one row or two, the legend
// font and the height of its band. The legend drawer reads the results.
#include "engine/basegrph.h"
#include "engine/subsetmask.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"
#include <algorithm>
#include <climits>

namespace {

// LayoutSubsetLegend scales the legend font, counts the entries and compares their total width
// with the room. If they fit, one row is used at that font; if not, the entries are split over two
// rows and the font is fitted to the narrower share. The count starts from the shown subsets, adds
// the annotations and takes off whatever the display mode hides. The columns beside the grid must
// have their widths before a call that leaves the room to be worked out here.
const int kMaxLegendEntries = 14;
const int kEntryBlanks = 2;
const int kHighLowMethod = 11;
// Annotation types from this value on belong to the right-Y side.
const UINT kRightSideAnnotation = 1000;
const float kLegendMarginFactor = 0.01f;

// Entries a High/Low axis folds away, by its High/Low style.
int HighLowFold(int nStyle)
{
    switch (nStyle) {
    case 1:
    case 2: return 2;
    case 3: return 3;
    case 4:
    case 5: return 4;
    default: return 0;
    }
}

// Held to OV_MAXAXES because the positions also index fixed per-position arrays.
int VisibleCount(const BaseGrph& g) { return std::min<int>(g.m_aVisibleAxes.GetSize(), OV_MAXAXES); }

int VisiblePosition(const BaseGrph& g, UINT nAxis)
{
    // Returns the first match, or -1 for an axis that is not visible.
    for (int v = 0; v < VisibleCount(g); ++v)
        if (g.m_aVisibleAxes.GetAt(v) == nAxis)
            return v;
    return -1;
}

// A missing list counts as no subsets.
int ShownSubsetCount(const BaseGrph& g) { return g.m_paSubsetsToGraph ? g.m_paSubsetsToGraph->GetSize() : 0; }

// Shown subsets that satisfy the test.
template <class Test>
int CountShown(const BaseGrph& g, Test test)
{
    int n = 0;
    for (int i = 0; i < ShownSubsetCount(g); ++i)
        if (test(g.m_paSubsetsToGraph->GetAt(i)))
            ++n;
    return n;
}

struct AnnotationEntries {
    bool bCounted = false;
    int nLeft = 0, nRight = 0;
    // Stays at -1 when nothing was counted, which tells the layout not to measure an annotation.
    int nLongest = -1;   // index of the longest counted text
};

// Legend annotations of visible axes whose side has subsets.
AnnotationEntries CountLegendAnnotations(BaseGrph& g)
{
    AnnotationEntries entries;
    if (!g.m_bActiveShowAnnotations || g.m_aLegendAnnotationTypes.GetSize() == 0)
        return entries;
    entries.bCounted = true;
    int nLongestLength = -1;
    for (int j = 0; j < g.m_aLegendAnnotationTexts.GetSize(); ++j) {
        const int v = VisiblePosition(g, g.m_aLegendAnnotationAxis.GetAt(j));
        if (v < 0)
            continue;
        // An annotation counts only if its own side of the axis has subsets.
        if (g.m_aLegendAnnotationTypes.GetAt(j) >= kRightSideAnnotation) {
            if (!g.m_bVisibleAxisHasRight[v])
                continue;
            ++entries.nRight;
        } else {
            if (!g.m_bVisibleAxisHasLeft[v])
                continue;
            ++entries.nLeft;
        }
        const int nLength = g.m_aLegendAnnotationTexts.GetLabel(j).GetLength();
        // Length is in characters, and the first of equally long texts is kept. Starting from -1
        // lets even an empty text be chosen.
        if (nLength > nLongestLength) {
            nLongestLength = nLength;
            entries.nLongest = j;
        }
    }
    return entries;
}

int LegendEntryCount(const BaseGrph& g, const AnnotationEntries& annotations)
{
    int n = 0;
    // A lone subset gets an entry only when the legend list has something in it.
    if (g.m_nSubsets == 1) {
        n = g.m_aLegendSubsets.GetSize() > 0 ? 1 : 0;
    } else {
        n = ShownSubsetCount(g);
        for (int v = 0; v < VisibleCount(g); ++v) {
            const UINT a = g.m_aVisibleAxes.GetAt(v);
            // Each High/Low axis takes off its own group, so two such axes with styles 1 and 3
            // remove 5 entries.
            if (a < (UINT)OV_MAXAXES && g.m_nHighLowStyle[a] != 0 &&
                g.m_nActivePlottingMethod[a] == kHighLowMethod)
                n -= HighLowFold(g.m_nHighLowStyle[a]);
        }
    }
    if (annotations.bCounted)
        n += annotations.nLeft + annotations.nRight;
    const OvSubsetMask legend(g.m_aLegendSubsets, g.m_nSubsets);
    const OvSubsetMask comparison(g.m_aComparisonSubsets[0], g.m_nSubsets);
    const OvSubsetMask right(g.m_aRightAxisSubsets[0], g.m_nSubsets);
    if (g.m_aLegendSubsets.GetSize() > 0)
        n -= CountShown(g, [&](UINT s) { return !legend.Has(s); });
    // These deductions use the comparison and right-axis lists of the first axis.
    if (g.m_bPercentScale || (g.m_bActiveComparisonsAsNormal && g.m_bStackedScale))
        n -= CountShown(g, [&](UINT s) { return comparison.Has(s) && !right.Has(s); });
    if (g.m_bHistogram)
        n -= CountShown(g, [&](UINT s) { return right.Has(s); });
    // With 20 shown subsets, a fold of 3 and 2 annotations the sum is 19, which is cut to 14. The
    // lower bound keeps large deductions from giving a negative count.
    return std::max(0, std::min(n, kMaxLegendEntries));
}

// The room beside the Y columns, the shadow and a margin of the image.
long long DefaultLegendRoom(const BaseGrph& g)
{
    // The first operand is widened so that the whole chain is computed in 64 bits. The result can
    // be negative on a narrow image, and then no entry fits in one row.
    return (long long)g.m_nImageWidth - g.m_nYTitleWidth - g.m_nYLabelWidth - g.m_nYTickWidth -
           g.m_nRightYTitleWidth - g.m_nRightYLabelWidth - g.m_nRightYTickWidth -
           g.m_nShadowOffsetX - OvTruncProduct(g.m_nImageWidth, kLegendMarginFactor);
}

}  // namespace

// A legend text in the legend font, as the entries show it.
static int LegendTextWidth(BaseGrph& g, LPCSTR lpszText)
{
    // Measures with the legend font members as they are now, so they must be set before the call.
    const TEXTMEASURE request = {g.m_nLegendTextHeight, g.m_nLegendTextWidth, g.m_bActiveLabelBold,
                                 g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                                 g.m_szActiveLabelFont, lpszText, kEntryBlanks};
    return g.GetTextWidth(request);
}

void BaseGrph::LayoutSubsetLegend(int width)
{
    // Cleared first so that the early return below leaves no rows and no band from a previous
    // layout.
    m_nLegendFirstRowCount = 0;
    m_nLegendSecondRowCount = 0;
    m_nLegendHeight = 0;
    m_nLegendTextHeight = OvTruncProduct((float)m_nTextHeight, m_fLegendTextScale);
    m_nLegendTextWidth = OvTruncProduct((float)m_nTextWidth, m_fLegendTextScale);

    // A width of 0 asks for the default room.
    const long long nRoom = width != 0 ? width : DefaultLegendRoom(*this);
    const CString szWidest = m_aSubsetLabels.GetLabelText(GetWidestSubsetLabel(FALSE, TRUE));
    long long nEntryWidth = LegendTextWidth(*this, szWidest);

    const AnnotationEntries annotations = CountLegendAnnotations(*this);
    if (annotations.nLongest >= 0) {
        const CString szText = m_aLegendAnnotationTexts.GetLabel(annotations.nLongest);
        // The wider of the two texts stands for every entry in the one-row test.
        nEntryWidth = std::max<long long>(nEntryWidth, LegendTextWidth(*this, szText));
    }

    int n = LegendEntryCount(*this, annotations);
    if (n == 0) {
        // While subsets are paged the band stays, unless the legend list
        // begins with -1 (no legend wanted).
        if (m_nActiveScrollingSubsets == 0 || m_aLegendSubsets.GetAt(0) == (UINT)-1)
            return;
        // One entry is assumed, so the band keeps a height and the row division below cannot be by
        // zero.
        n = 1;
    }

    // The fit must be strict: five entries of 80 in a room of 400 already go to two rows.
    if (nEntryWidth * n < nRoom) {
        m_nLegendFirstRowCount = n;
        m_nLegendHeight = 2 * m_nLegendTextHeight;
        return;
    }
    // The first row takes the odd entry, so 5 splits into 3 and 2, and each entry of the fuller
    // row gets 400 / 3 = 133.
    m_nLegendFirstRowCount = (n + 1) / 2;
    m_nLegendSecondRowCount = n - m_nLegendFirstRowCount;
    const long long nRowRoom = nRoom / m_nLegendFirstRowCount;
    // The share is 64-bit and is clamped before the cast, since a plain cast could change its
    // value.
    FitTextToWidth(m_nLegendTextHeight, m_nLegendTextWidth,
                   (int)std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, nRowRoom)), szWidest,
                   kEntryBlanks, 2);
    // Read after the fit, so the band follows the fitted font; two rows take twice the text
    // heights of one.
    m_nLegendHeight = 4 * m_nLegendTextHeight;
}

// The subset legend's layout: how many entries, one row or two, the legend
// font and the height of its band. The legend drawer reads the results.
#include "engine/basegrph.h"
#include "engine/legendentries.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"
#include <algorithm>
#include <climits>

namespace {

const int kMaxLegendEntries = 14;
const int kEntryBlanks = 2;
const float kLegendMarginFactor = 0.01f;

// The entries the drawer will draw, counted, with the longest annotation text.
class LegendCount : public OvLegendVisitor {
public:
    explicit LegendCount(const BaseGrph& g) : m_g(g) {}
    void Entry(const OvLegendEntry& entry) override
    {
        if (entry.nEntry < OV_LEGEND_ANNOTATION_ENTRY) {
            ++nSubsets;
            return;
        }
        ++nAnnotations;
        const int j = entry.nEntry - OV_LEGEND_ANNOTATION_ENTRY;
        const int nLength = m_g.m_aLegendAnnotationTexts.GetLabel(j).GetLength();
        if (nLength > m_nLongestLength) {
            m_nLongestLength = nLength;
            nLongest = j;
        }
    }
    int nSubsets = 0, nAnnotations = 0;
    int nLongest = -1;   // index of the longest annotation text

private:
    const BaseGrph& m_g;
    int m_nLongestLength = -1;
};

int LegendEntryCount(const BaseGrph& g, const LegendCount& count)
{
    // A single subset has an entry only when the legend list asks for it.
    const int nSubsets = g.m_nSubsets == 1 && g.m_aLegendSubsets.GetSize() == 0 ? 0 : count.nSubsets;
    return std::min(nSubsets + count.nAnnotations, kMaxLegendEntries);
}

// The room beside the Y columns, the shadow and a margin of the image.
long long DefaultLegendRoom(const BaseGrph& g)
{
    return (long long)g.m_nImageWidth - g.m_nYTitleWidth - g.m_nYLabelWidth - g.m_nYTickWidth -
           g.m_nRightYTitleWidth - g.m_nRightYLabelWidth - g.m_nRightYTickWidth -
           g.m_nShadowOffsetX - OvTruncProduct(g.m_nImageWidth, kLegendMarginFactor);
}

}  // namespace

// A legend text in the legend font, as the entries show it.
static int LegendTextWidth(BaseGrph& g, LPCSTR lpszText)
{
    const TEXTMEASURE request = {g.m_nLegendTextHeight, g.m_nLegendTextWidth, g.m_bActiveLabelBold,
                                 g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                                 g.m_szActiveLabelFont, lpszText, kEntryBlanks};
    return g.GetTextWidth(request);
}

void BaseGrph::LayoutSubsetLegend(int width)
{
    m_nLegendFirstRowCount = 0;
    m_nLegendSecondRowCount = 0;
    m_nLegendHeight = 0;
    m_nLegendTextHeight = OvTruncProduct((float)m_nTextHeight, m_fLegendTextScale);
    m_nLegendTextWidth = OvTruncProduct((float)m_nTextWidth, m_fLegendTextScale);

    const long long nRoom = width != 0 ? width : DefaultLegendRoom(*this);
    const CString szWidest = m_aSubsetLabels.GetLabelText(GetWidestSubsetLabel(FALSE, TRUE));
    long long nEntryWidth = LegendTextWidth(*this, szWidest);

    LegendCount count(*this);
    OvEnumerateLegendEntries(*this, count);
    if (count.nLongest >= 0) {
        const CString szText = m_aLegendAnnotationTexts.GetLabel(count.nLongest);
        nEntryWidth = std::max<long long>(nEntryWidth, LegendTextWidth(*this, szText));
    }

    int n = LegendEntryCount(*this, count);
    if (n == 0) {
        // While subsets are paged the band stays, unless the legend list
        // begins with -1 (no legend wanted).
        if (m_nActiveScrollingSubsets == 0 || m_aLegendSubsets.GetAt(0) == (UINT)-1)
            return;
        n = 1;
    }

    if (nEntryWidth * n < nRoom) {
        m_nLegendFirstRowCount = n;
        m_nLegendHeight = 2 * m_nLegendTextHeight;
        return;
    }
    m_nLegendFirstRowCount = (n + 1) / 2;
    m_nLegendSecondRowCount = n - m_nLegendFirstRowCount;
    const long long nRowRoom = nRoom / m_nLegendFirstRowCount;
    FitTextToWidth(m_nLegendTextHeight, m_nLegendTextWidth,
                   (int)std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, nRowRoom)), szWidest,
                   kEntryBlanks, 2);
    m_nLegendHeight = 4 * m_nLegendTextHeight;
}

// The widest subset label and the widest point label, with the index of each
// cached until the next re-initialisation; the widths follow the font of the call.
#include "framework/rbaseent.h"
#include "framework/textmeasure.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "framework/labelcharsets.h"
#include "classlib/gdi.h"

namespace {

const int kSubsetLabelBlanks = 3;
const int kPointLabelBlanks = 1;
const int kVerticalEscapement = 2700;

// Widest of nCount labels measured in the selected font: the cached index
// alone when there is one, else every label, the first of equal widths
// winning. A label holding the characters of an earlier one has its width, so
// it can neither be wider nor come first.
template <class GetLabel>
int WidestLabel(CDC& dc, int& nCachedIndex, int nCount, int nBlanks, GetLabel getLabel)
{
    if (nCachedIndex >= 0)
        return OvMeasureText(dc, getLabel(nCachedIndex), nBlanks);
    nCachedIndex = 0;
    int nWidest = 0;
    CLabelCharacterSets sets;
    for (int i = 0; i < nCount; ++i) {
        LPCSTR lpszLabel = getLabel(i);
        if (!sets.AddIsNew(lpszLabel))
            continue;
        const int nMeasured = OvMeasureText(dc, lpszLabel, nBlanks);
        if (nMeasured > nWidest) {
            nWidest = nMeasured;
            nCachedIndex = i;
        }
    }
    return nWidest;
}

} // namespace

int RBaseEnt::GetWidestSubsetLabel(BOOL bTableFont, BOOL bIndexOnly)
{
    if ((bIndexOnly && m_nWidestSubsetLabel >= 0) || !m_pMeasureDC)
        return bIndexOnly ? m_nWidestSubsetLabel : 0;
    const int nHeight = bTableFont ? m_nTableTextHeight : m_nLegendTextHeight;
    const int nWidth = bTableFont ? m_nTableTextWidth : m_nLegendTextWidth;

    CFont font;
    OvCreateChartFont(font, nHeight, nWidth, 0, m_nLabelWeight, m_bActiveLabelItalic,
                      m_bActiveLabelUnderline, m_szActiveLabelFont);
    int nWidest = 0;
    {
        CDrawSelection selection(*m_pMeasureDC);
        selection.Select(font);
        nWidest = WidestLabel(*m_pMeasureDC, m_nWidestSubsetLabel, m_nSubsets, kSubsetLabelBlanks,
                              [this](int i) { return m_aSubsetLabels.GetLabelText(i); });
    }
    if (bIndexOnly)
        return m_nWidestSubsetLabel;
    return (nHeight == 0 || nWidth == 0) ? 0 : nWidest;
}

int RBaseEnt::GetWidestPointLabel(BOOL bIndexOnly)
{
    if ((bIndexOnly && m_nWidestPointLabel >= 0) || !m_pMeasureDC)
        return bIndexOnly ? m_nWidestPointLabel : 0;

    CFont font;
    OvCreateChartFont(font, m_nPointLabelHeight, m_nPointLabelWidth,
                      m_bHorzBarLayout ? 0 : kVerticalEscapement, m_nLabelWeight,
                      m_bActiveLabelItalic, m_bActiveLabelUnderline, m_szActiveLabelFont);
    int nWidest = 0;
    {
        CDrawSelection selection(*m_pMeasureDC);
        selection.Select(font);
        if (!m_szPointLabelSample.IsEmpty())
            nWidest = OvMeasureText(*m_pMeasureDC, m_szPointLabelSample, kPointLabelBlanks);
        else
            nWidest = WidestLabel(*m_pMeasureDC, m_nWidestPointLabel, m_nPoints, kPointLabelBlanks,
                                  [this](int i) { return m_aPointLabels.GetLabelText(i); });
    }
    if (bIndexOnly)
        return m_nWidestPointLabel;
    return (m_nPointLabelHeight == 0 || m_nPointLabelWidth == 0) ? 0 : nWidest;
}

// The fixture of the annotation tests: a graph of the plotting fixture's
// geometry with one shown axis, known text sizes and colours, and readers of
// the texts and hot spots an annotation drawer recorded.
#pragma once
#include "plotfixture.h"
#include <algorithm>
#include "framework/textmeasure.h"

inline const COLORREF kInk = RGB(1, 2, 3);
inline const COLORREF kRed = RGB(200, 0, 0);
// Text sizes at 50 percent of a 100 x 40 label text.
constexpr int kH = 50, kW = 20;
// Half sizes of the marks on a 5000-unit image, from single-precision shares.
constexpr int kHalfSmall = 49;    // markers 1-12: 0.01
constexpr int kHalfOther = 24;    // types above 37: 0.005
constexpr int kHalfPointer = 43;  // 0.5 x 0.0175

inline std::vector<const MetaRecord*> TextRecords(const MetafileReader& r)
{
    std::vector<const MetaRecord*> v = r.OfKind(MetaKind::TextOut);
    for (const MetaRecord* p : r.OfKind(MetaKind::ExtTextOut))
        v.push_back(p);
    std::sort(v.begin(), v.end(), [](const MetaRecord* a, const MetaRecord* b) { return a->nIndex < b->nIndex; });
    return v;
}

inline std::vector<HOTSPOT> SpotsOf(const BaseGrph& g, int nType)
{
    std::vector<HOTSPOT> v;
    for (int i = 0; i < g.m_aHotSpots.GetSize(); ++i) {
        if (g.m_aHotSpots.GetAt(i).nType == nType)
            v.push_back(g.m_aHotSpots.GetAt(i));
    }
    return v;
}

inline MetaRect MR(int l, int t, int r, int b)
{
    return MetaRect{(short)l, (short)t, (short)r, (short)b};
}

inline MetaRect RectOf(const HOTSPOT& s) { return MR(s.rect.left, s.rect.top, s.rect.right, s.rect.bottom); }

class AnnotationFixture : public PlotFixture {
protected:
    BaseGrph& Graph(DWORD nKind = OVOT_GRAPH)
    {
        BaseGrph& g = NewGraph(1, 4, nKind);
        SetGeometry(g);
        SetList(g.m_aScrollPoints, {0, 1, 2, 3});
        g.m_paPointsToGraph = &g.m_aScrollPoints;
        SetList(g.m_aVisibleAxes, {0});
        std::fill(std::begin(g.m_bVisibleAxisHasLeft), std::end(g.m_bVisibleAxisHasLeft), FALSE);
        std::fill(std::begin(g.m_bVisibleAxisHasRight), std::end(g.m_bVisibleAxisHasRight), FALSE);
        g.m_bVisibleAxisHasLeft[0] = TRUE;
        g.m_bAnyLeftAxis = TRUE;
        g.m_nTextHeight = 100;
        g.m_nTextWidth = 40;
        g.m_nGraphAnnotationTextSize = 50;
        g.m_nAxisAnnotationTextSize = 50;
        g.m_nLineAnnotationTextSize = 50;
        g.m_nLabelWeight = 400;
        g.m_bActiveLabelBold = g.m_bActiveLabelItalic = g.m_bActiveLabelUnderline = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_dwCurrentGraphForeColor = kInk;
        g.m_dwCurrentGraphBackColor = RGB(255, 255, 255);
        g.m_bGraphAnnotationHotSpots = TRUE;
        g.m_bHorzBarLayout = FALSE;
        return g;
    }

    // The width the annotation font gives a text, measured inside a recording.
    static int Width(BaseGrph& g, const char* szText)
    {
        int nWidth = 0;
        Record(g, [&] {
            const TEXTMEASURE m = {kH, kW, FALSE, FALSE, FALSE, g.m_szActiveLabelFont, szText, 0};
            nWidth = g.GetTextWidth(m);
        });
        return nWidth;
    }
};

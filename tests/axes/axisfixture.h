// White-box fixture of the axis drawers: a graph or scientific graph on an
// open image rebuild with a known grid, text size, line widths and one
// visible axis, and the strokes and texts its axis drawers record.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include "charts/graph.h"
#include "charts/sgraph.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

constexpr int kLeft = 1000, kTop = 1000, kRight = 4000, kBottom = 4000;
constexpr int kTH = 100, kTW = 40;          // base text height and width
constexpr int kThin = 3, kThick = 9;        // line widths
constexpr int kShadowX = 20;
const COLORREF kInk = RGB(10, 20, 30);      // graph foreground: the pens
const COLORREF kDeskText = RGB(0, 0, 90);
const COLORREF kDeskBack = RGB(200, 200, 200);

// One MoveTo and the LineTo after it.
struct Stroke {
    MetaPoint from, to;
    MetaPen pen;
};

inline void SetList(NCUIntArray& a, std::initializer_list<UINT> values)
{
    a.RemoveAll();
    for (UINT v : values)
        a.Add(v);
}

class AxisTest : public ::testing::Test {
protected:
    // A new chart of the kind: the scientific graph for numeric X labels.
    BaseGrph& Chart(int nKind = OVOT_SGRAPH)
    {
        if (nKind == OVOT_GRAPH)
            m_p.reset(new Graph);
        else
            m_p.reset(new SGraph);
        BaseGrph& g = *m_p;
        EXPECT_TRUE(g.SetDefaults());
        g.m_nImageWidth = g.m_nImageHeight = 5000;
        g.m_szActiveLabelFont = "Arial";
        g.m_nLabelWeight = 400;
        g.m_dwCurrentGraphForeColor = kInk;
        g.m_dwCurrentDeskForeColor = kDeskText;
        g.m_dwCurrentDeskBackColor = kDeskBack;
        g.m_dwCurrentShadowColor = RGB(128, 128, 128);
        g.m_rcGrid = RECT{kLeft, kTop, kRight, kBottom};
        SetList(g.m_aVisibleAxes, {0});
        g.m_bVisibleAxisHasLeft[0] = TRUE;
        g.m_rcAxis[0] = CRect(kLeft, kTop, kRight, kBottom);
        g.m_nYTickWidth = kTW;
        g.m_nRightYTickWidth = kTW;
        g.m_nXTickHeight = kTH;
        g.m_nTopXTickHeight = kTH;
        g.m_bXAxisShown = TRUE;
        return g;
    }
    ~AxisTest() override
    {
        if (m_p)
            m_p->DiscardImage();
    }

    // The X axis (or top X axis) over a range with steps in data units.
    void SetX(double dMin, double dMax, double dMinor, double dMajor, const char* pszFormat, bool bTop = false)
    {
        BaseGrph& g = *m_p;
        const double dScale = (kRight - kLeft) / (dMax - dMin);
        (bTop ? g.m_dMinTopX : g.m_dMinX) = dMin;
        (bTop ? g.m_dMaxTopX : g.m_dMaxX) = dMax;
        (bTop ? g.m_dTopXMinorTick : g.m_dXMinorTick) = dMinor * 100;
        (bTop ? g.m_dTopXMajorTick : g.m_dXMajorTick) = dMajor * 100;
        (bTop ? g.m_dTopXScale : g.m_dXScale) = dScale;
        strcpy(bTop ? g.m_szTopXLabelFormat : g.m_szXLabelFormat, pszFormat);
    }
    // The left (or right) Y axis of visible position v.
    void SetY(int v, double dMin, double dMax, double dMinor, double dMajor, const char* pszFormat,
              bool bRight = false)
    {
        BaseGrph& g = *m_p;
        const CRect& rc = g.m_rcAxis[v];
        const double dScale = rc.Height() / (dMax - dMin);
        (bRight ? g.m_dMinRightY : g.m_dMinY)[v] = dMin;
        (bRight ? g.m_dMaxRightY : g.m_dMaxY)[v] = dMax;
        (bRight ? g.m_dRightYMinorTick : g.m_dYMinorTick)[v] = dMinor * 100;
        (bRight ? g.m_dRightYMajorTick : g.m_dYMajorTick)[v] = dMajor * 100;
        (bRight ? g.m_dRightYScale : g.m_dYScale)[v] = dScale;
        strcpy(bRight ? g.m_szRightYLabelFormat[v] : g.m_szYLabelFormat[v], pszFormat);
        (bRight ? g.m_bVisibleAxisHasRight : g.m_bVisibleAxisHasLeft)[v] = TRUE;
    }

    // The records fn draws on a fresh rebuild, from the plot layer (the
    // titles-and-axes layer with the grid in front, or when asked for).
    template <class Fn> MetafileReader Draw(Fn fn, bool bTitleLayer = false)
    {
        BaseGrph& g = *m_p;
        int nAction = OVRI_TOTAL, nWidth = 500, nHeight = 500;
        g.BeginImage(nAction, nWidth, nHeight);
        g.m_nTextHeight = kTH;
        g.m_nTextWidth = kTW;
        g.m_nThinLineWidth = kThin;
        g.m_nThickLineWidth = kThick;
        g.m_nShadowOffsetX = kShadowX;
        fn();
        g.EndImage(nAction);
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(g.m_bActiveGridInFront || bTitleLayer ? g.m_hTitleLayer : g.m_hPlotLayer)) << r.Error();
        return r;
    }

    // Objects an empty recording leaves open: the stock objects closing a layer.
    int EmptyRecordingObjects()
    {
        return Draw([] {}).OpenObjects();
    }

    static std::vector<Stroke> Strokes(const MetafileReader& r)
    {
        std::vector<Stroke> strokes;
        const MetaRecord* pMove = nullptr;
        for (const MetaRecord& rec : r.Records()) {
            if (rec.kind == MetaKind::MoveTo)
                pMove = &rec;
            else if (rec.kind == MetaKind::LineTo && pMove)
                strokes.push_back(Stroke{pMove->points[0], rec.points[0], rec.state.pen});
        }
        return strokes;
    }
    // Pointers into the reader: it must outlive them, so no temporary.
    static std::vector<const MetaRecord*> Texts(MetafileReader&&) = delete;
    static std::vector<const MetaRecord*> Texts(const MetafileReader& r)
    {
        std::vector<const MetaRecord*> texts;
        for (const MetaRecord& rec : r.Records())
            if (rec.kind == MetaKind::TextOut || rec.kind == MetaKind::ExtTextOut)
                texts.push_back(&rec);
        return texts;
    }
    static std::vector<std::string> TextsOf(const MetafileReader& r)
    {
        std::vector<std::string> texts;
        for (const MetaRecord* p : Texts(r))
            texts.push_back(p->text);
        return texts;
    }
    // Strokes that run along x = X (vertical) or y = Y (horizontal).
    static std::vector<Stroke> AtX(const std::vector<Stroke>& all, int X)
    {
        std::vector<Stroke> out;
        for (const Stroke& s : all)
            if (s.from.x == X && s.to.x == X)
                out.push_back(s);
        return out;
    }
    static std::vector<Stroke> AtY(const std::vector<Stroke>& all, int Y)
    {
        std::vector<Stroke> out;
        for (const Stroke& s : all)
            if (s.from.y == Y && s.to.y == Y)
                out.push_back(s);
        return out;
    }
    // The distinct x of vertical strokes (y of horizontal ones), in order.
    static std::vector<int> Positions(const std::vector<Stroke>& all, bool bVertical)
    {
        std::vector<int> out;
        for (const Stroke& s : all) {
            const bool bAlong = bVertical ? s.from.x == s.to.x : s.from.y == s.to.y;
            const int v = bVertical ? s.from.x : s.from.y;
            if (bAlong && (out.empty() || out.back() != v))
                out.push_back(v);
        }
        return out;
    }

    std::unique_ptr<BaseGrph> m_p;
};

inline MetaPoint MP(int x, int y)
{
    return MetaPoint{static_cast<short>(x), static_cast<short>(y)};
}

// White-box fixture of the plotting tests: graphs of each kind created
// without a window and re-initialised with known data, a geometry that makes
// image positions easy to predict, and the records of the plot layer.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>
#include "charts/graph.h"
#include "engine/basegrph.h"
#include "interface/chartlookup.h"
#include "classlib/gdi.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

// The geometry PlotFixture::SetGeometry gives: X from 1 at the grid's left
// edge, 1000 units per point; Y from 0 at the axis bottom, 30 units per unit.
const RECT kGrid = {1000, 1000, 4000, 4000};
constexpr int kXStep = 1000;
constexpr int kYUnit = 30;
inline int PX(double k) { return static_cast<int>(kGrid.left + (k - 1) * kXStep); }
inline int PY(double y) { return static_cast<int>(kGrid.bottom - y * kYUnit); }

inline void SetList(NCUIntArray& a, std::initializer_list<UINT> values)
{
    a.RemoveAll();
    for (UINT v : values)
        a.Add(v);
}

class PlotFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (HWND h : m_charts)
            OVdestroy(h);
    }

    // A re-initialised graph of the kind with nSubsets x nPoints values
    // v(s, p) = 10 s + p + 1 and a manual Y range 0..100.
    BaseGrph& NewGraph(int nSubsets, int nPoints, DWORD nKind = OVOT_GRAPH)
    {
        static const RECT rc = {0, 0, 400, 400};
        HWND h = OVcreate(nKind, 0, &rc, NULL, 1);
        BaseGrph* pGraph = dynamic_cast<BaseGrph*>(FindRegisteredChart(h));
        if (!pGraph)
            throw std::runtime_error("no chart of kind " + std::to_string(nKind));
        m_charts.push_back(h);
        BaseGrph& g = *pGraph;
        OVnset(h, OVP_nSUBSETS, nSubsets);
        OVnset(h, OVP_nPOINTS, nPoints);
        g.m_aYData.SetSize(nSubsets * nPoints);
        g.m_aXData.SetSize(nSubsets * nPoints);
        for (int s = 0; s < nSubsets; ++s) {
            for (int p = 0; p < nPoints; ++p) {
                g.m_aYData.SetAt(s * nPoints + p, (float)(10 * s + p + 1));
                g.m_aXData.SetAt(s * nPoints + p, (float)(p + 1));
            }
        }
        g.m_nYRangeMode[0] = 3;
        g.m_dManualMinY[0] = 0.0;
        g.m_dManualMaxY[0] = 100.0;
        g.m_bAutoDataScaling = FALSE;
        if (!g.Reinitialize())
            throw std::runtime_error("re-initialisation refused the data");
        m_hLast = h;
        return g;
    }

    // Known axes and grid on the first visible axis, X and Y linear.
    static void SetGeometry(BaseGrph& g)
    {
        g.m_rcGrid = kGrid;
        g.m_rcAxis[0] = CRect(kGrid.left, kGrid.top, kGrid.right, kGrid.bottom);
        g.m_dMinX = 1.0;
        g.m_dMaxX = 4.0;
        g.m_dXScale = kXStep;
        g.m_bXLog = FALSE;
        g.m_dMinY[0] = 0.0;
        g.m_dMaxY[0] = 100.0;
        g.m_dYScale[0] = kYUnit;
        g.m_bYLog[0] = FALSE;
        g.m_bDataHotSpotsActive = TRUE;
    }

    // One plot-layer recording around fn, at the output size given.
    template <class Fn> static MetafileReader Record(BaseGrph& g, Fn fn, int nWidth = 500, int nHeight = 500)
    {
        int nAction = OVRI_TOTAL;
        g.BeginImage(nAction, nWidth, nHeight);
        fn();
        g.EndImage(nAction);
        MetafileReader reader;
        EXPECT_TRUE(reader.LoadHandle(g.m_hPlotLayer)) << reader.Error();
        return reader;
    }

    static MetafileReader PlotLines(BaseGrph& g, int nVariant = 0, int nWidth = 500, int nHeight = 500)
    {
        return Record(g, [&] { g.PlotLines(0, nVariant); }, nWidth, nHeight);
    }

    // Objects a recording leaves open of its own: the stock objects that
    // close every layer.
    static int StockObjects(BaseGrph& g)
    {
        return Record(g, [] {}).OpenObjects();
    }

    // Points of the records of a kind, in order.
    static std::vector<MetaPoint> PointsOf(const MetafileReader& r, MetaKind kind)
    {
        std::vector<MetaPoint> points;
        for (const MetaRecord* p : r.OfKind(kind))
            points.push_back(p->points.at(0));
        return points;
    }

    // MoveTo and LineTo records as one path: 'M' or 'L' and the point.
    static std::string PathOf(const MetafileReader& r)
    {
        std::string path;
        for (const MetaRecord& rec : r.Records()) {
            if (rec.kind != MetaKind::MoveTo && rec.kind != MetaKind::LineTo)
                continue;
            path += (rec.kind == MetaKind::MoveTo ? "M" : "L") + std::to_string(rec.points[0].x) + "," +
                    std::to_string(rec.points[0].y) + " ";
        }
        return path;
    }

    std::vector<HWND> m_charts;
    HWND m_hLast = NULL;
};

inline MetaPoint MP(int x, int y)
{
    return MetaPoint{static_cast<short>(x), static_cast<short>(y)};
}

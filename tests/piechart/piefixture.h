// White-box fixture of the pie tests: pie charts created through OVcreate
// (windowless, or as a child of a notification sink), filled with slice
// values, and the records of the plot layer that the pie draws into.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>
#include "charts/piechart.h"
#include "interface/chartlookup.h"
#include "support/metafilereader.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

// One wedge as drawn: its square, its rays as angles (radians, y down) and
// its fill colour; a full circle has no rays.
struct Wedge {
    bool bCircle = false;
    MetaRect square;
    double dStart = 0.0, dEnd = 0.0;
    COLORREF crFill = 0;
};

const int kChartId = 7;

// The subset colour table of every test pie.
const COLORREF kColors[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0),
                            RGB(0, 200, 200), RGB(200, 0, 200)};

class PieFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (HWND h : m_charts)
            OVdestroy(h);
    }

    // A pie chart of the subsets' values (subset after subset), re-initialised.
    PieChart& NewPie(const std::vector<std::vector<float>>& subsets, HWND hParent = NULL)
    {
        static const RECT rc = {0, 0, 400, 400};
        HWND h = OVcreate(OVOT_PIECHART, 0, &rc, hParent, kChartId);
        PieChart* p = dynamic_cast<PieChart*>(FindRegisteredChart(h));
        if (!p)
            throw std::runtime_error("no pie chart");
        m_charts.push_back(h);
        p->m_nSubsets = (int)subsets.size();
        p->m_nPoints = (int)subsets.begin()->size();
        p->m_aXData.RemoveAll();
        for (const auto& values : subsets)
            for (float v : values)
                p->m_aXData.Add(v);
        p->m_bAutoRefresh = FALSE;
        // Known texts and colours: labels A, B, C..., two decimals, no shadows.
        p->m_nFontSize = 2;
        p->m_nPrecision = p->m_nUserPrecision = 2;
        p->m_bDataShadows = p->m_bUserDataShadows = FALSE;
        p->m_aPointLabels.RemoveAll();
        for (int i = 0; i < p->m_nPoints; ++i)
            p->m_aPointLabels.Add(std::string(1, (char)('A' + i % 26)).c_str());
        p->m_aSubsetColors.RemoveAll();
        for (COLORREF cr : kColors)
            p->m_aSubsetColors.Add(cr);
        Reinit(*p);
        return *p;
    }

    static void Reinit(PieChart& p)
    {
        if (!p.Reinitialize())
            throw std::runtime_error("re-initialisation refused the data");
    }

    // A total rebuild at 500 x 500; the plot layer's records.
    static MetafileReader Render(PieChart& p, int nAction = OVRI_TOTAL)
    {
        EXPECT_TRUE(p.ResetImage(nAction, 500, 500));
        MetafileReader reader;
        EXPECT_TRUE(reader.LoadHandle(p.m_hPlotLayer)) << reader.Error();
        return reader;
    }

    static double AngleOf(const MetaRect& sq, MetaPoint pt)
    {
        const double cx = (sq.left + sq.right) / 2, cy = (sq.top + sq.bottom) / 2;
        return std::atan2(pt.y - cy, pt.x - cx);
    }

    // The wedges of a recording in drawing order.
    static std::vector<Wedge> WedgesOf(const MetafileReader& r)
    {
        std::vector<Wedge> wedges;
        for (const MetaRecord& rec : r.Records()) {
            if (rec.kind != MetaKind::Pie && rec.kind != MetaKind::Ellipse)
                continue;
            Wedge w;
            w.bCircle = rec.kind == MetaKind::Ellipse;
            w.square = MetaRect{rec.points[0].x, rec.points[0].y, rec.points[1].x, rec.points[1].y};
            if (!w.bCircle) {
                w.dStart = AngleOf(w.square, rec.points[2]);
                w.dEnd = AngleOf(w.square, rec.points[3]);
            }
            w.crFill = rec.state.brush.crColor;
            wedges.push_back(w);
        }
        return wedges;
    }

    // The texts the plot layer drew, each label's pieces joined.
    static std::vector<std::string> LabelsOf(const MetafileReader& r)
    {
        std::vector<std::string> labels;
        bool bJoin = false;
        for (const MetaRecord& rec : r.Records()) {
            if (rec.kind == MetaKind::MoveTo) {
                bJoin = false;
                continue;
            }
            if (rec.kind != MetaKind::TextOut && rec.kind != MetaKind::ExtTextOut)
                continue;
            if (bJoin && (rec.state.uTextAlign & TA_UPDATECP))
                labels.back() += rec.text;
            else
                labels.push_back(rec.text);
            bJoin = (rec.state.uTextAlign & TA_UPDATECP) != 0;
        }
        return labels;
    }

    std::vector<HWND> m_charts;
};

inline MetaPoint MP0() { return MetaPoint{0, 0}; }

// The angle a slice of share f sweeps, counter-clockwise on the screen.
inline double Sweep(double f) { return f * 2 * 3.14159265358979; }

// The graph's screen image at the host's door: a graph filled through the
// exports, drawn at a square size, read back from OVgetmeta.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

// The graph foreground colour of the chart: the axes are drawn in it.
const COLORREF kAxisInk = RGB(1, 2, 3);

class HostGraphImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const RECT rc = {0, 0, 300, 300};
        m_hChart = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        const float aValues[2][4] = {{10, 50, 30, 70}, {20, 20, 40, 0}};
        ASSERT_TRUE(OVnset(m_hChart, OVP_nSUBSETS, 2));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nPOINTS, 4));
        ASSERT_TRUE(OVvset(m_hChart, OVP_faYDATA, aValues, 8));
        const double dMin = 0, dMax = 100;
        ASSERT_TRUE(OVnset(m_hChart, OVP_nYRANGEMODE, 3));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMINY, &dMin, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMAXY, &dMax, 1));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nMARKDATAPOINTS, 0));
        ASSERT_TRUE(OVnset(m_hChart, OVP_dwGRAPHFORECOLOR, kAxisInk));
        ASSERT_TRUE(OVreinitialize(m_hChart));
    }
    void TearDown() override
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }

    MetafileReader Image()
    {
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(OVgetmeta(m_hChart))) << r.Error();
        return r;
    }

    HWND m_hChart = NULL;
};

TEST_F(HostGraphImageTest, TheImageHoldsOneLinePerSubsetOnTheManualRange)
{
    ASSERT_TRUE(OVresetimage(m_hChart, 400, 400));
    MetafileReader r = Image();
    std::vector<const MetaRecord*> path;
    for (const MetaRecord& rec : r.Records())
        if ((rec.kind == MetaKind::MoveTo || rec.kind == MetaKind::LineTo) && rec.state.pen.crColor != kAxisInk)
            path.push_back(&rec);
    // Subset 0: four points; subset 1: its last point is null (0), three drawn.
    ASSERT_EQ(path.size(), 7u);
    EXPECT_EQ(path[0]->kind, MetaKind::MoveTo);
    EXPECT_EQ(path[4]->kind, MetaKind::MoveTo);
    // Equal steps in X, and Y on one linear range: 50 - 10 is twice 30 - 10.
    const int dx = path[1]->points[0].x - path[0]->points[0].x;
    EXPECT_GT(dx, 0);
    EXPECT_EQ(path[2]->points[0].x - path[1]->points[0].x, dx);
    const int y10 = path[0]->points[0].y, y50 = path[1]->points[0].y, y30 = path[2]->points[0].y;
    EXPECT_NEAR(y10 - y50, 2 * (y10 - y30), 2);
    EXPECT_EQ(path[4]->points[0].x, path[0]->points[0].x) << "each subset starts at point 1";
    EXPECT_EQ(path[5]->points[0].y, path[4]->points[0].y) << "20 and 20";
    // Every coordinate in image units on the 5000 x 5000 image.
    for (const MetaRecord* p : path) {
        EXPECT_GT(p->points[0].x, 0);
        EXPECT_LT(p->points[0].x, 5000);
        EXPECT_GT(p->points[0].y, 0);
        EXPECT_LT(p->points[0].y, 5000);
    }
    EXPECT_NE(path[0]->state.pen.crColor, path[4]->state.pen.crColor) << "subset colours";
}

// The rectangles of the plotted data: all but the panels' grey drop shadows.
std::vector<const MetaRecord*> Plotted(const MetafileReader& r)
{
    std::vector<const MetaRecord*> v;
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
        if (p->state.brush.crColor != RGB(128, 128, 128))
            v.push_back(p);
    return v;
}

TEST_F(HostGraphImageTest, BarsAndPointsFollowThePlottingMethod)
{
    // Seven values (the last one of subset 1 is null), each drawn with a black
    // data shadow before it.
    struct Case { int nMethod; size_t nShapes; };
    const Case aCases[] = {
        {OVPLOT_BAR, 7}, {OVPLOT_BARSTACKED, 7}, {OVPLOT_BARSTACKEDPERCENT, 7},
        {OVPLOT_HORIZONTALBAR, 7}, {OVPLOT_POINTS, 7}, {OVPLOT_POINTSLINE, 7},
    };
    const int aTypes[] = {OVMARK_FILLEDSQUARE, OVMARK_FILLEDSQUARE};
    ASSERT_TRUE(OVvset(m_hChart, OVP_naSUBSETPOINTTYPES, aTypes, 2));
    ASSERT_TRUE(OVnset(m_hChart, OVP_nNOSTACKING, 0));
    ASSERT_TRUE(OVnset(m_hChart, OVP_nDATAHOTSPOTS, 1));
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nMethod);
        ASSERT_TRUE(OVnset(m_hChart, OVP_nPLOTTINGMETHOD, c.nMethod));
        ASSERT_TRUE(OVreinitialize(m_hChart));
        ASSERT_TRUE(OVresetimage(m_hChart, 400, 400));
        MetafileReader r = Image();
        std::vector<const MetaRecord*> shadows, shapes;
        for (const MetaRecord* p : Plotted(r))
            (p->state.brush.crColor == RGB(0, 0, 0) ? shadows : shapes).push_back(p);
        ASSERT_EQ(shapes.size(), c.nShapes);
        EXPECT_EQ(shadows.size(), c.nShapes);
        EXPECT_LT(shadows[0]->nIndex, shapes[0]->nIndex) << "shadows lie under the shapes";
        EXPECT_NE(shapes[0]->state.brush.crColor, shapes.back()->state.brush.crColor) << "subset colours";
        for (const MetaRecord* p : shapes) {
            EXPECT_GT(p->points[0].x, 0);
            EXPECT_LT(p->points[1].x, 5000);
        }
    }
    // Plain bars stand on one base line; horizontal bars start at one edge.
    for (int nMethod : {OVPLOT_BAR, OVPLOT_HORIZONTALBAR}) {
        ASSERT_TRUE(OVnset(m_hChart, OVP_nPLOTTINGMETHOD, nMethod));
        ASSERT_TRUE(OVreinitialize(m_hChart));
        ASSERT_TRUE(OVresetimage(m_hChart, 400, 400));
        MetafileReader r = Image();
        std::vector<int> bases;
        for (const MetaRecord* p : Plotted(r))
            if (p->state.brush.crColor != RGB(0, 0, 0))
                bases.push_back(nMethod == OVPLOT_BAR ? p->points[1].y : p->points[0].x);
        ASSERT_EQ(bases.size(), 7u);
        EXPECT_EQ(std::count(bases.begin(), bases.end(), bases[0]), 7) << nMethod;
    }
}

// Filled polygons of the plotted data (bShadows: the black data shadows);
// the white panels and desk left out.
std::vector<const MetaRecord*> Areas(const MetafileReader& r, bool bShadows = false)
{
    std::vector<const MetaRecord*> v;
    for (const MetaRecord* p : r.OfKind(MetaKind::Polygon)) {
        const COLORREF cr = p->state.brush.crColor;
        if (cr != RGB(255, 255, 255) && (cr == RGB(0, 0, 0)) == bShadows)
            v.push_back(p);
    }
    return v;
}

TEST_F(HostGraphImageTest, AreasAndStackedAreasFollowThePlottingMethod)
{
    ASSERT_TRUE(OVnset(m_hChart, OVP_nNOSTACKING, 0));
    ASSERT_TRUE(OVnset(m_hChart, OVP_nDATASHADOWS, 1));
    // Area: the second subset (its null last point left out) first, under
    // the first; both closed along one base row, each with its own shadow.
    ASSERT_TRUE(OVnset(m_hChart, OVP_nPLOTTINGMETHOD, OVPLOT_AREA));
    ASSERT_TRUE(OVreinitialize(m_hChart));
    ASSERT_TRUE(OVresetimage(m_hChart, 400, 400));
    MetafileReader r = Image();
    std::vector<const MetaRecord*> areas = Areas(r);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0]->points.size(), 5u);
    EXPECT_EQ(areas[1]->points.size(), 6u);
    EXPECT_EQ(areas[0]->points.front().y, areas[1]->points.back().y);
    EXPECT_EQ(Areas(r, true).size(), 2u);
    const auto lines = r.OfKind(MetaKind::Polyline);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const MetaRecord* p) { return p->state.pen.wStyle == PS_DASH; }),
              2) << "one dashed edge per subset";

    // Stacked: the top band first, above the first subset's band; one shadow.
    ASSERT_TRUE(OVnset(m_hChart, OVP_nPLOTTINGMETHOD, OVPLOT_AREASTACKED));
    ASSERT_TRUE(OVreinitialize(m_hChart));
    ASSERT_TRUE(OVresetimage(m_hChart, 400, 400));
    r = Image();
    areas = Areas(r);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(Areas(r, true).size(), 1u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_LT(areas[0]->points[i].y, areas[1]->points[i].y) << "point " << i;

    // Percent: every point of the top band at the full height, as the first
    // subset's last point, which is the whole of its total (each band's
    // height is truncated on its own).
    ASSERT_TRUE(OVnset(m_hChart, OVP_nPLOTTINGMETHOD, OVPLOT_AREASTACKEDPERCENT));
    ASSERT_TRUE(OVreinitialize(m_hChart));
    ASSERT_TRUE(OVresetimage(m_hChart, 400, 400));
    r = Image();
    areas = Areas(r);
    ASSERT_EQ(areas.size(), 2u);
    const short nFull = areas[1]->points[4].y;
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(areas[0]->points[i].y, nFull, 1) << "point " << i;
}

TEST_F(HostGraphImageTest, HighLowItemsComeFromConsecutiveSubsets)
{
    // High from the first subset, low from the second: three items (the
    // fourth point's low is null), each over its black shadow.
    ASSERT_TRUE(OVnset(m_hChart, OVP_nPLOTTINGMETHOD, OVPLOT_HIGHLOW));
    ASSERT_TRUE(OVnset(m_hChart, OVP_nHIGHLOWSTYLE, 1));
    ASSERT_TRUE(OVnset(m_hChart, OVP_nDATASHADOWS, 1));
    ASSERT_TRUE(OVreinitialize(m_hChart));
    ASSERT_TRUE(OVresetimage(m_hChart, 400, 400));
    MetafileReader r = Image();
    std::vector<const MetaRecord*> shadows, items;
    for (const MetaRecord* p : Plotted(r))
        (p->state.brush.crColor == RGB(0, 0, 0) ? shadows : items).push_back(p);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(shadows.size(), 3u);
    EXPECT_LT(shadows[0]->nIndex, items[0]->nIndex);
    const int nWidth = items[0]->points[1].x - items[0]->points[0].x;
    const int nStep = items[1]->points[0].x - items[0]->points[0].x;
    EXPECT_GT(nWidth, 0);
    EXPECT_NEAR(items[2]->points[0].x - items[1]->points[0].x, nStep, 1);
    EXPECT_NEAR(2 * nWidth, nStep, 2) << "half the point spacing wide";
    // 50 high, 20 low against 10 high, 20 low: the same low row.
    EXPECT_EQ(items[0]->points[1].y, items[1]->points[1].y);
    EXPECT_LT(items[1]->points[0].y, items[0]->points[0].y);
}

} // namespace

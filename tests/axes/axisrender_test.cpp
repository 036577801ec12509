// The axes in the graph's image: which layer they are recorded in with the
// grid behind and in front of the data, where the passes fall around the
// data, and stacked axes sharing the grid height.
#include "axisfixture.h"
#include "interface/chartlookup.h"

namespace {

const COLORREF kAxisInk = RGB(1, 2, 3);

class AxisRenderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (HWND h : m_charts)
            OVdestroy(h);
    }
    // A graph of nSubsets x 4 values 10 s + p + 1 on a manual range 0..100,
    // the axes in their own ink.
    BaseGrph& NewGraph(int nSubsets)
    {
        static const RECT rc = {0, 0, 400, 300};
        const HWND h = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 5);
        m_charts.push_back(h);
        m_h = h;
        OVnset(h, OVP_nSUBSETS, nSubsets);
        OVnset(h, OVP_nPOINTS, 4);
        std::vector<float> values;
        for (int s = 0; s < nSubsets; ++s)
            for (int p = 0; p < 4; ++p)
                values.push_back((float)(10 * s + p + 1));
        OVvset(h, OVP_faYDATA, values.data(), (int)values.size());
        const double dMin = 0, dMax = 100;
        OVnset(h, OVP_nYRANGEMODE, 3);
        OVvset(h, OVP_dMANUALMINY, &dMin, 1);
        OVvset(h, OVP_dMANUALMAXY, &dMax, 1);
        OVnset(h, OVP_nMARKDATAPOINTS, 0);
        OVnset(h, OVP_dwGRAPHFORECOLOR, kAxisInk);
        return Reinit();
    }
    BaseGrph& Reinit()
    {
        EXPECT_TRUE(OVreinitialize(m_h));
        return *dynamic_cast<BaseGrph*>(FindRegisteredChart(m_h));
    }
    static MetafileReader Read(HMETAFILE hMF)
    {
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(hMF)) << r.Error();
        return r;
    }
    // Indexes of the records drawn in the axes' ink, and of the others.
    static std::vector<size_t> InkIndexes(const MetafileReader& r, bool bInk)
    {
        std::vector<size_t> out;
        for (const MetaRecord& rec : r.Records())
            if (rec.kind == MetaKind::LineTo && (rec.state.pen.crColor == kAxisInk) == bInk)
                out.push_back(rec.nIndex);
        return out;
    }
    static bool HasText(const MetafileReader& r, const char* psz) { return r.FindText(psz) != nullptr; }

    std::vector<HWND> m_charts;
    HWND m_h = NULL;
};

TEST_F(AxisRenderTest, GridBehindTheDataIsInThePlotLayerAroundTheData)
{
    BaseGrph& g = NewGraph(2);
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 300));
    const MetafileReader plot = Read(g.m_hPlotLayer);
    EXPECT_TRUE(HasText(plot, "50"));
    EXPECT_FALSE(HasText(Read(g.m_hTitleLayer), "50"));
    const std::vector<size_t> ink = InkIndexes(plot, true), data = InkIndexes(plot, false);
    ASSERT_FALSE(ink.empty());
    ASSERT_FALSE(data.empty());
    // Pass 1 before the data, pass 2 (with the labels) after the desk.
    EXPECT_LT(ink.front(), data.front());
    size_t nDesk = 0;
    for (const MetaRecord* p : plot.OfKind(MetaKind::Polygon))
        if (p->state.brush.crColor == g.m_dwCurrentDeskBackColor)
            nDesk = p->nIndex;
    EXPECT_GT(plot.FindText("50")->nIndex, nDesk);
    EXPECT_GT(ink.back(), nDesk);
    EXPECT_LT(data.back(), nDesk);
}

TEST_F(AxisRenderTest, GridInFrontIsOnePassInTheTitlesLayerOfTotalRebuilds)
{
    BaseGrph& g = NewGraph(2);
    OVnset(m_h, OVP_nGRIDINFRONT, 1);
    Reinit();
    ASSERT_TRUE(g.m_bActiveGridInFront);
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 300));
    const MetafileReader titles = Read(g.m_hTitleLayer);
    const MetafileReader plot = Read(g.m_hPlotLayer);
    EXPECT_TRUE(HasText(titles, "50"));
    EXPECT_FALSE(HasText(plot, "50"));
    EXPECT_TRUE(InkIndexes(plot, true).empty());
    // Pass 0: the major Y tick is one stroke from the far edge out past the grid.
    const MetaRecord* p50 = titles.FindText("50");
    bool bThrough = false;
    const MetaRecord* pMove = nullptr;
    for (const MetaRecord& rec : titles.Records()) {
        if (rec.kind == MetaKind::MoveTo)
            pMove = &rec;
        else if (rec.kind == MetaKind::LineTo && pMove && pMove->points[0].x == g.m_rcGrid.right &&
                 rec.points[0].x == g.m_rcGrid.left - g.m_nYTickWidth &&
                 std::abs(rec.points[0].y - (p50->points[0].y + g.m_nTextHeight / 2)) <= 1)
            bThrough = true;
    }
    EXPECT_TRUE(bThrough);
    // A point rebuild keeps the titles layer, and draws no axis into the plot.
    const HMETAFILE hTitles = g.m_hTitleLayer;
    ASSERT_TRUE(g.ResetImage(OVRI_POINTS, 400, 300));
    EXPECT_EQ(g.m_hTitleLayer, hTitles);
    EXPECT_TRUE(InkIndexes(Read(g.m_hPlotLayer), true).empty());
    EXPECT_TRUE(HasText(Read(g.m_hImage), "50"));
    // An export rendering records them into the export image.
    ASSERT_TRUE(g.ResetImage(OVRI_EXPORT, 800, 600));
    EXPECT_TRUE(HasText(Read(g.m_hExportImage), "50"));
}

TEST_F(AxisRenderTest, StackedAxesShareTheGridHeightWithSeparatorsBetween)
{
    BaseGrph& g = NewGraph(3);
    const UINT aPerAxis[] = {1, 1, 1};
    ASSERT_TRUE(OVvset(m_h, OVP_naSUBSETSPERAXIS, aPerAxis, 3));
    OVnset(m_h, OVP_nAXISSEPARATOR, 2);
    for (int a = 0; a < 3; ++a) {
        const double dMin = 0, dMax = 100;
        OVnset(m_h, OVP_nWORKINGAXIS, a);
        OVnset(m_h, OVP_nYRANGEMODE, 3);
        OVvset(m_h, OVP_dMANUALMINY, &dMin, 1);
        OVvset(m_h, OVP_dMANUALMAXY, &dMax, 1);
    }
    Reinit();
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    ASSERT_EQ(g.m_aVisibleAxes.GetSize(), 3);
    const MetafileReader plot = Read(g.m_hPlotLayer);
    // Each axis labels its own range inside its own share of the grid.
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        const CRect& rc = g.m_rcAxis[v];
        EXPECT_GE(rc.top, g.m_rcGrid.top);
        EXPECT_LE(rc.bottom, g.m_rcGrid.bottom);
        int nLabels = 0;
        for (const MetaRecord* p : plot.OfKind(MetaKind::ExtTextOut)) {
            if (p->text == "50" && p->points[0].y >= rc.top && p->points[0].y + g.m_nTextHeight <= rc.bottom)
                ++nLabels;
        }
        for (const MetaRecord* p : plot.OfKind(MetaKind::TextOut)) {
            if (p->text == "50" && p->points[0].y >= rc.top && p->points[0].y + g.m_nTextHeight <= rc.bottom)
                ++nLabels;
        }
        EXPECT_EQ(nLabels, 1);
    }
    // Two separators across the grid in the shadow colour.
    int nSeparators = 0;
    const MetaRecord* pMove = nullptr;
    for (const MetaRecord& rec : plot.Records()) {
        if (rec.kind == MetaKind::MoveTo)
            pMove = &rec;
        else if (rec.kind == MetaKind::LineTo && pMove && pMove->points[0].x == g.m_rcGrid.left &&
                 rec.points[0].x == g.m_rcGrid.right && rec.state.pen.crColor == g.m_dwCurrentShadowColor &&
                 rec.state.pen.nWidth == g.m_nThickLineWidth)
            ++nSeparators;
    }
    EXPECT_EQ(nSeparators, 2);
}

} // namespace

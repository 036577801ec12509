// The scientific graph's image at the host's door: points placed by their own
// X values (single and double precision; linear, logarithmic and date axes),
// the bottom and top X axes, bars of the automatic width, bubbles, sticks and
// the codes that draw nothing, read back from OVgetmeta.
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

struct Data {
    std::vector<double> x, y;   // subsets x points, subset after subset
};

class HostSGraphImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const RECT rc = {0, 0, 300, 300};
        m_hChart = OVcreate(OVOT_SGRAPH, 0, &rc, NULL, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        OVnset(m_hChart, OVP_nMARKDATAPOINTS, 0);
        OVnset(m_hChart, OVP_dwGRAPHFORECOLOR, kAxisInk);
        ManualY(0, 100);
    }
    void TearDown() override
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }

    void ManualY(double dMin, double dMax)
    {
        ASSERT_TRUE(OVnset(m_hChart, OVP_nYRANGEMODE, 3));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMINY, &dMin, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMAXY, &dMax, 1));
    }
    void ManualX(double dMin, double dMax)
    {
        ASSERT_TRUE(OVnset(m_hChart, OVP_nXRANGEMODE, 3));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMINX, &dMin, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMAXX, &dMax, 1));
    }
    // The data in float or double arrays.
    void SetData(int nSubsets, const Data& d, bool bDouble = false)
    {
        const int n = static_cast<int>(d.x.size());
        ASSERT_TRUE(OVnset(m_hChart, OVP_nSUBSETS, nSubsets));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nPOINTS, n / nSubsets));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nDOUBLEXDATA, bDouble));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nDOUBLEYDATA, bDouble));
        if (bDouble) {
            ASSERT_TRUE(OVvset(m_hChart, OVP_daXDATA, d.x.data(), n));
            ASSERT_TRUE(OVvset(m_hChart, OVP_daYDATA, d.y.data(), n));
            return;
        }
        std::vector<float> x(d.x.begin(), d.x.end()), y(d.y.begin(), d.y.end());
        ASSERT_TRUE(OVvset(m_hChart, OVP_faXDATA, x.data(), n));
        ASSERT_TRUE(OVvset(m_hChart, OVP_faYDATA, y.data(), n));
    }
    void Method(int nCode) { ASSERT_TRUE(OVnset(m_hChart, OVP_nPLOTTINGMETHOD, nCode)); }

    MetafileReader Image()
    {
        MetafileReader r;
        EXPECT_TRUE(OVreinitialize(m_hChart));
        EXPECT_TRUE(OVresetimage(m_hChart, 400, 400));
        EXPECT_TRUE(r.LoadHandle(OVgetmeta(m_hChart))) << r.Error();
        return r;
    }

    // The data's line records: not drawn in the axes' ink.
    static std::vector<MetaPoint> DataPath(const MetafileReader& r)
    {
        std::vector<MetaPoint> path;
        for (const MetaRecord& rec : r.Records())
            if ((rec.kind == MetaKind::MoveTo || rec.kind == MetaKind::LineTo) && rec.state.pen.crColor != kAxisInk)
                path.push_back(rec.points[0]);
        return path;
    }
    HWND m_hChart = NULL;
};

const Data kUneven = {{10, 20, 40, 80}, {10, 20, 30, 40}};

TEST_F(HostSGraphImageTest, PointsLieAtTheirOwnXValuesInSingleAndDoublePrecision)
{
    std::vector<MetaPoint> paths[2];
    for (bool bDouble : {false, true}) {
        SCOPED_TRACE(bDouble ? "double" : "float");
        SetData(1, kUneven, bDouble);
        ManualX(0, 100);
        Method(OVPLOT_LINE);
        const std::vector<MetaPoint> path = DataPath(Image());
        ASSERT_EQ(path.size(), 4u);
        // Spacings 10, 20 and 40 in X: 1 : 2 : 4 in the image.
        const int d1 = path[1].x - path[0].x, d2 = path[2].x - path[1].x, d3 = path[3].x - path[2].x;
        EXPECT_GT(d1, 100);
        EXPECT_NEAR(d2, 2 * d1, 2);
        EXPECT_NEAR(d3, 4 * d1, 3);
        // Y on its own linear range: equal steps of 10.
        EXPECT_NEAR(path[0].y - path[1].y, path[1].y - path[2].y, 2);
        paths[bDouble] = path;
    }
    EXPECT_EQ(paths[0], paths[1]) << "the same values in either precision";

    // Offsets that single precision cannot hold (its step is 64 near 1e9).
    Data offset = kUneven;
    for (double& x : offset.x)
        x += 1e9;
    SetData(1, offset, true);
    ManualX(1e9, 1e9 + 100);
    EXPECT_EQ(DataPath(Image()), paths[1]);
}

TEST_F(HostSGraphImageTest, ALogarithmicXAxisSpacesDecadesEvenly)
{
    SetData(1, Data{{1, 10, 100, 1000}, {10, 20, 30, 40}});
    ASSERT_TRUE(OVnset(m_hChart, OVP_nXSCALETYPE, 2));
    Method(OVPLOT_LINE);
    MetafileReader r = Image();
    const std::vector<MetaPoint> path = DataPath(r);
    ASSERT_EQ(path.size(), 4u);
    const int d1 = path[1].x - path[0].x;
    EXPECT_GT(d1, 100);
    EXPECT_NEAR(path[2].x - path[1].x, d1, 2);
    EXPECT_NEAR(path[3].x - path[2].x, d1, 2);
    EXPECT_EQ(OVnget(m_hChart, OVP_nXSCALETYPE), 2);

    // The same values on a linear axis bunch the first three at the left.
    ASSERT_TRUE(OVnset(m_hChart, OVP_nXSCALETYPE, 1));
    const std::vector<MetaPoint> linear = DataPath(Image());
    ASSERT_EQ(linear.size(), 4u);
    EXPECT_LT(linear[2].x - linear[0].x, (linear[3].x - linear[0].x) / 5);
}

// X-axis labels: texts drawn with the axes' pen right of the Y labels, in the bottom
// or the top half of the image.
std::vector<std::string> XLabels(const MetafileReader& r, bool bTop)
{
    std::vector<std::string> labels;
    for (const MetaRecord& rec : r.Records()) {
        const bool bText = rec.kind == MetaKind::TextOut || rec.kind == MetaKind::ExtTextOut;
        if (!bText || rec.points.empty() || rec.state.pen.crColor != kAxisInk || rec.points[0].x < 800)
            continue;
        if ((rec.points[0].y < 2500) == bTop)
            labels.push_back(rec.text);
    }
    return labels;
}

double Serial(int nYear, int nMonth, int nDay)
{
    OVDATETIME dt = {};
    dt.nMonth = nMonth;
    dt.nDay = nDay;
    dt.nYear = nYear - 1900;
    double d = 0;
    OVcreateserialdate(&d, &dt, 1);
    return d;
}

TEST_F(HostSGraphImageTest, ADateXAxisLabelsCalendarUnitsAndSuppressesTheTopAxis)
{
    Data d;
    for (int m = 1; m <= 6; ++m) {
        d.x.push_back(Serial(1997, m, 1));
        d.y.push_back(10.0 * m);
    }
    SetData(1, d, true);
    ASSERT_TRUE(OVnset(m_hChart, OVP_nDATEXAXIS, 1));
    Method(OVPLOT_LINE);
    MetafileReader r = Image();
    const std::vector<std::string> texts = r.Texts();
    for (const char* pszMonth : {"Feb", "Mar", "Apr", "May"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), pszMonth), texts.end()) << pszMonth;
    for (const std::string& s : texts)
        EXPECT_EQ(s.find("355"), std::string::npos) << "no serial number as a label: " << s;
    // Points placed by date: February has 28 days, March 31.
    const std::vector<MetaPoint> path = DataPath(r);
    ASSERT_EQ(path.size(), 6u);
    EXPECT_NEAR((path[2].x - path[1].x) * 31.0, (path[3].x - path[2].x) * 28.0, 3 * 31.0);

    EXPECT_GT(XLabels(r, false).size(), 2u);
    EXPECT_TRUE(XLabels(r, true).empty());

    // A top axis asked for, or subsets on it, are not drawn beside a date axis.
    ASSERT_TRUE(OVnset(m_hChart, OVP_nSHOWTOPXAXIS, 1));
    EXPECT_TRUE(XLabels(Image(), true).empty());
}

TEST_F(HostSGraphImageTest, TheTopXAxisShowsForItsSubsetsOrWhenAskedFor)
{
    SetData(2, Data{{10, 20, 40, 80, 10, 20, 40, 80}, {10, 20, 30, 40, 50, 60, 70, 80}});
    Method(OVPLOT_LINE);
    ManualX(0, 100);
    struct Case {
        int nTopSubsets;       // the last ones
        BOOL bShowTop;
        bool bOnlySecondShown;
        bool bBottomAxis, bTopAxis;
    };
    const Case kCases[] = {
        {0, FALSE, false, true, false},
        {1, FALSE, false, true, true},
        {1, FALSE, true, false, true},   // every shown subset on the top axis
        {0, TRUE, false, true, true},    // asked for without subsets of its own
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nTopSubsets << " top-X subsets, shown " << c.bShowTop
                                        << (c.bOnlySecondShown ? ", the second subset alone" : ""));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nTOPXSUBSETCOUNT, c.nTopSubsets));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nSHOWTOPXAXIS, c.bShowTop));
        const UINT aSecond[] = {1};
        ASSERT_TRUE(OVvset(m_hChart, OVP_naRANDOMSUBSETSTOGRAPH, aSecond, c.bOnlySecondShown ? 1 : 0));
        const MetafileReader r = Image();
        EXPECT_EQ(XLabels(r, false).size() > 2, c.bBottomAxis);
        EXPECT_EQ(XLabels(r, true).size() > 2, c.bTopAxis);
        EXPECT_EQ(DataPath(r).size(), c.bOnlySecondShown ? 4u : 8u);
    }
}

// The subset colour of the first subset.
const COLORREF kFirstSubsetColour = RGB(0, 128, 0);

// Bar rectangles of the first subset.
std::vector<MetaRect> Bars(const MetafileReader& r)
{
    std::vector<MetaRect> bars;
    for (const MetaRecord& rec : r.Records())
        if (rec.kind == MetaKind::Rectangle && rec.state.brush.crColor == kFirstSubsetColour && rec.points.size() == 2)
            bars.push_back(MetaRect{rec.points[0].x, rec.points[0].y, rec.points[1].x, rec.points[1].y});
    return bars;
}

TEST_F(HostSGraphImageTest, BarsTakeHalfTheFirstSpacingUnlessAWidthIsGiven)
{
    SetData(1, kUneven);
    ManualX(0, 100);
    Method(OVPLOT_LINE);
    const std::vector<MetaPoint> path = DataPath(Image());
    ASSERT_EQ(path.size(), 4u);
    const int nSpacing = path[1].x - path[0].x;   // 10 X units

    Method(OVPLOT_BAR);
    struct Case {
        double dWidth;     // X units, 0 automatic
        double dShare;     // of the first spacing
    };
    for (const Case& c : {Case{0.0, 0.5}, Case{8.0, 0.8}}) {
        SCOPED_TRACE(c.dWidth);
        ASSERT_TRUE(OVvset(m_hChart, OVP_dBARWIDTH, &c.dWidth, 1));
        const std::vector<MetaRect> bars = Bars(Image());
        ASSERT_GE(bars.size(), 4u);
        // One bar per point, centred on its X position (the legend's box may follow).
        const std::vector<MetaRect> mine(bars.begin(), bars.begin() + 4);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(mine[k].right - mine[k].left, c.dShare * nSpacing, 3) << k;
            EXPECT_NEAR((mine[k].left + mine[k].right) / 2, path[k].x, 2) << k;
        }
    }
}

TEST_F(HostSGraphImageTest, BubblesGrowWithTheirSizesAndSticksDropToTheAxis)
{
    SetData(1, kUneven);
    ManualX(0, 100);
    const float aSizes[] = {1, 2, 3, 4};
    ASSERT_TRUE(OVvset(m_hChart, OVP_faZDATA, aSizes, 4));
    ASSERT_TRUE(OVnset(m_hChart, OVP_nDATASHADOWS, 0));
    ASSERT_TRUE(OVnset(m_hChart, OVP_nALLOWBUBBLE, 1));
    Method(OVPLOT_BUBBLE);
    const MetafileReader r = Image();
    std::vector<const MetaRecord*> bubbles;
    for (const MetaRecord* p : r.OfKind(MetaKind::Ellipse))
        if (p->state.brush.crColor == kFirstSubsetColour)
            bubbles.push_back(p);
    ASSERT_EQ(bubbles.size(), 4u);
    int nPrevious = 0;
    for (const MetaRecord* p : bubbles) {
        const int nDiameter = p->points[1].x - p->points[0].x;
        EXPECT_GT(nDiameter, nPrevious);
        nPrevious = nDiameter;
    }

    Method(4);   // sticks in this kind
    const std::vector<MetaPoint> sticks = DataPath(Image());
    ASSERT_EQ(sticks.size(), 8u);
    for (size_t k = 0; k + 1 < sticks.size(); k += 2) {
        EXPECT_EQ(sticks[k].x, sticks[k + 1].x) << "vertical";
        EXPECT_NE(sticks[k].y, sticks[k + 1].y);
    }
}

TEST_F(HostSGraphImageTest, CodesWithoutAPlotterDrawNoData)
{
    SetData(1, kUneven);
    ManualX(0, 100);
    for (int nCode : {5, 6, 7, 9, 10, 14, 18}) {
        SCOPED_TRACE(nCode);
        Method(nCode);
        const MetafileReader r = Image();
        EXPECT_TRUE(DataPath(r).empty());
        EXPECT_TRUE(Bars(r).size() <= 1) << "at most the legend's box";
        for (MetaKind kind : {MetaKind::Ellipse, MetaKind::Polygon, MetaKind::Polyline})
            for (const MetaRecord* p : r.OfKind(kind))
                EXPECT_NE(p->state.brush.crColor, kFirstSubsetColour) << MetaKindName(kind);
    }
}

TEST_F(HostSGraphImageTest, ComparisonSubsetsTakeOnlyTheLineAndPointCodes)
{
    SetData(2, Data{{10, 20, 40, 80, 10, 20, 40, 80}, {10, 20, 30, 40, 50, 60, 70, 80}});
    ManualX(0, 100);
    Method(OVPLOT_LINE);
    ASSERT_TRUE(OVnset(m_hChart, OVP_nCOMPARISONSUBSETCOUNT, 1));
    struct Case {
        int nComparison;
        size_t nPath;   // line records of both subsets
    };
    // 9 and 14 draw the second variants in the graph; here they draw nothing.
    for (const Case& c : {Case{OVPLOT_LINE, 8}, Case{OVPLOT_POINTSBESTFITLINE2, 4},
                          Case{OVPLOT_POINTSBESTFITCURVE2, 4}, Case{OVPLOT_BAR, 4}}) {
        SCOPED_TRACE(c.nComparison);
        ASSERT_TRUE(OVnset(m_hChart, OVP_nCOMPARISONMETHOD, c.nComparison));
        EXPECT_EQ(DataPath(Image()).size(), c.nPath);
    }
}

} // namespace

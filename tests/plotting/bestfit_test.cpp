// Fitted lines and curves and splines of the point plotter: known
// least-squares answers, exact polynomials, splines through their points in
// one piece, and ranges or windows that must not hang or divide by zero.
#include <cmath>
#include <limits>
#include "plotfixture.h"
#include "plotting/plotvariants.h"
#include "plotting/pointplot.h"
#include "engine/plotcodes.h"

namespace {

class BestFitTest : public PlotFixture {
protected:
    // One subset of the values on the known geometry, X from 1 to the count.
    BaseGrph& Curve(const std::vector<float>& values, DWORD nKind = OVOT_GRAPH)
    {
        const int n = static_cast<int>(values.size());
        BaseGrph& g = NewGraph(1, n, nKind);
        for (int p = 0; p < n; ++p)
            g.m_aYData.SetAt(p, values[p]);
        SetGeometry(g);
        g.m_dMaxX = n;
        g.m_bActiveDataShadows = FALSE;
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDSQUARE});
        return g;
    }
    static std::vector<MetaPoint> CurvePoints(const MetafileReader& r)
    {
        std::vector<MetaPoint> v;
        for (const MetaRecord& rec : r.Records())
            if (rec.kind == MetaKind::MoveTo || rec.kind == MetaKind::LineTo)
                v.push_back(rec.points[0]);
        return v;
    }
    // Whether the curve passes within two units of (x, y): the steps need not
    // fall on x, so between the two curve points around it.
    static bool PassesThrough(const std::vector<MetaPoint>& curve, int x, int y)
    {
        for (size_t i = 0; i < curve.size(); ++i) {
            const MetaPoint& a = curve[i];
            const MetaPoint& b = i + 1 < curve.size() ? curve[i + 1] : curve[i];
            if (a.x > x || b.x < x)
                continue;
            const double t = b.x == a.x ? 0.0 : double(x - a.x) / (b.x - a.x);
            if (std::fabs(a.y + t * (b.y - a.y) - y) <= 2.0)
                return true;
        }
        return false;
    }
    static MetafileReader Plot(BaseGrph& g, int nVariant)
    {
        return Record(g, [&] { g.PlotPoints(0, nVariant); });
    }
};

TEST_F(BestFitTest, FittedLinesSpanTheXRange)
{
    // 10, 20, 20, 30 at 1..4: the least-squares line y = 5 + 6x.
    struct Case { int nVariant; std::vector<UINT> shown; MetaPoint first, last; };
    const Case aCases[] = {
        {OVPOINTS_FITLINE, {0, 1, 2, 3}, MP(1000, PY(11)), MP(4000, PY(29))},
        // Shown points 2 and 3: all points still fit 5 + 6x, placed by point number.
        {OVPOINTS_FITLINE, {1, 2}, MP(1000, PY(17)), MP(4000, PY(35))},
        // The shown points alone: 20 and 20.
        {OVPOINTS_FITLINE2, {1, 2}, MP(1000, PY(20)), MP(4000, PY(20))},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.shown.size());
        BaseGrph& g = Curve({10, 20, 20, 30});
        NCUIntArray shown;
        for (UINT p : c.shown)
            shown.Add(p);
        g.m_paPointsToGraph = &shown;
        MetafileReader r = Plot(g, c.nVariant);
        g.m_paPointsToGraph = &g.m_aAllPoints;
        const auto curve = CurvePoints(r);
        ASSERT_GT(curve.size(), 300u) << "one point per step";
        EXPECT_EQ(curve.front(), c.first);
        EXPECT_EQ(curve.back(), c.last);
        EXPECT_EQ(r.OfKind(MetaKind::MoveTo).size(), 1u);
        EXPECT_EQ(r.OfKind(MetaKind::Rectangle).size(), c.shown.size()) << "the markers are drawn as well";
    }
}

TEST_F(BestFitTest, ALogarithmicXAxisFitsAgainstTheLogarithm)
{
    // y = 2 log10(x) + 1 at x = 1, 10, 100: a straight line on the log axis.
    BaseGrph& g = Curve({1, 3, 5}, OVOT_SGRAPH);
    const float xs[] = {1, 10, 100};
    for (int p = 0; p < 3; ++p)
        g.m_aXData.SetAt(p, xs[p]);
    g.m_bXLog = TRUE;
    g.m_dMinX = 0;
    g.m_dMaxX = 2;
    g.m_dXScale = 1500;
    const auto curve = CurvePoints(Plot(g, OVPOINTS_FITLINE));
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front(), MP(1000, PY(1)));
    EXPECT_TRUE(PassesThrough(curve, 2500, PY(3)));
    EXPECT_EQ(curve.back(), MP(4000, PY(5)));
}

TEST_F(BestFitTest, ALogarithmicYAxisPlacesTheFittedLogarithmFromTheMinimum)
{
    // Logarithms 1, 0, -1: the line 2 - x, drawn below the logarithm 0 too.
    BaseGrph& g = Curve({10, 1, 0.1f});
    g.m_bYLog[0] = TRUE;
    g.m_dMinY[0] = -2;
    const auto curve = CurvePoints(Plot(g, OVPOINTS_FITLINE));
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front(), MP(1000, PY(3)));
    EXPECT_EQ(curve.back(), MP(3000, PY(1)));
}

TEST_F(BestFitTest, CurvesOfEachOrderPassThroughAsManyPoints)
{
    struct Case { int nOrder; std::vector<float> values; };
    const Case aCases[] = {
        {0, {10, 40, 10}},               // a parabola through three points
        {1, {10, 40, 20, 60}},           // a cubic through four
        {2, {30, 10, 50, 20, 40}},       // a quartic through five
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nOrder);
        BaseGrph& g = Curve(c.values);
        g.m_nBestFitCurveOrder = c.nOrder;
        g.m_dXScale = 3000.0 / (c.values.size() - 1);
        const auto curve = CurvePoints(Plot(g, OVPOINTS_FITCURVE));
        for (size_t k = 0; k < c.values.size(); ++k) {
            const int x = static_cast<int>(1000 + k * g.m_dXScale);
            EXPECT_TRUE(PassesThrough(curve, x, PY(c.values[k]))) << k;
        }
    }
}

TEST_F(BestFitTest, SplinesPassThroughTheirPointsInOnePiece)
{
    for (std::vector<float> values : {std::vector<float>{10, 50, 30, 70, 20},
                                      std::vector<float>{10, 50, 30, 70, 20, 60, 40, 80, 15}}) {
        SCOPED_TRACE(values.size());
        BaseGrph& g = Curve(values);
        g.m_dXScale = 3000.0 / (values.size() - 1);
        for (int nVariant : {OVPOINTS_SPLINE, OVPOINTS_SPLINEONLY}) {
            MetafileReader r = Plot(g, nVariant);
            const auto curve = CurvePoints(r);
            for (size_t k = 0; k < values.size(); ++k) {
                const int x = static_cast<int>(1000 + k * g.m_dXScale);
                EXPECT_TRUE(PassesThrough(curve, x, PY(values[k]))) << k;
            }
            EXPECT_EQ(r.OfKind(MetaKind::MoveTo).size(), 1u) << "the windows join at data points";
            for (size_t i = 1; i < curve.size(); ++i)
                ASSERT_LE(curve[i - 1].x, curve[i].x) << "no part is drawn twice";
            EXPECT_EQ(curve.back(), MP(4000, PY(values.back())));
            EXPECT_EQ(r.OfKind(MetaKind::Rectangle).size(), nVariant == OVPOINTS_SPLINE ? values.size() : 0u);
        }
    }
}

TEST_F(BestFitTest, NullPointsAreLeftOutOfFitsAndSplines)
{
    BaseGrph& g = Curve({10, 20, 0, 30});   // 0 is the null value
    const auto spline = CurvePoints(Plot(g, OVPOINTS_SPLINE));
    EXPECT_TRUE(PassesThrough(spline, PX(4), PY(30)));
    EXPECT_EQ(spline.back(), MP(PX(4), PY(30)));
    // The line is the least-squares line of 10, 20 and 30 at 1, 2 and 4.
    std::vector<double> xs = {1, 2, 4}, ys = {10, 20, 30};
    double c[OV_MAXFITTERMS];
    ASSERT_TRUE(OvLeastSquares(xs, ys, 2, c));
    const auto line = CurvePoints(Plot(g, OVPOINTS_FITLINE));
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front(), MP(1000, static_cast<int>(static_cast<float>(PY(0) - (c[0] + c[1]) * kYUnit))));
}

TEST_F(BestFitTest, DegenerateDataDrawNoCurveAndReturnPromptly)
{
    // Singular normal equations: no points, one point for a line, equal X.
    double c[OV_MAXFITTERMS];
    EXPECT_FALSE(OvLeastSquares({}, {}, 2, c));
    EXPECT_FALSE(OvLeastSquares({3}, {7}, 2, c));
    EXPECT_FALSE(OvLeastSquares({2, 2, 2}, {1, 5, 9}, 2, c));
    ASSERT_TRUE(OvLeastSquares({0, 1, 2}, {1, 3, 5}, 2, c));
    EXPECT_DOUBLE_EQ(c[0], 1.0);
    EXPECT_DOUBLE_EQ(c[1], 2.0);

    BaseGrph& one = Curve({40});
    EXPECT_TRUE(CurvePoints(Plot(one, OVPOINTS_FITLINE)).empty()) << "one point draws no line";
    EXPECT_EQ(Plot(one, OVPOINTS_FITLINE).OfKind(MetaKind::Rectangle).size(), 1u);

    // A zero-width or unusable X range: at most the first point of each curve.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double dMaxX : {1.0, nan, inf}) {
        SCOPED_TRACE(dMaxX);
        BaseGrph& g = Curve({10, 50, 30, 70});
        g.m_dMaxX = dMaxX;
        for (int nVariant : {OVPOINTS_FITLINE, OVPOINTS_FITCURVE, OVPOINTS_SPLINE})
            EXPECT_LE(CurvePoints(Plot(g, nVariant)).size(), 2u) << nVariant;
    }

    // A spline window with equal or falling X draws nothing for that window.
    for (std::vector<float> xs : {std::vector<float>{1, 2, 2, 3}, std::vector<float>{1, 3, 2, 4}}) {
        BaseGrph& g = Curve({10, 50, 30, 70}, OVOT_SGRAPH);
        for (int p = 0; p < 4; ++p)
            g.m_aXData.SetAt(p, xs[p]);
        EXPECT_TRUE(CurvePoints(Plot(g, OVPOINTS_SPLINEONLY)).empty());
    }
}

TEST_F(BestFitTest, MonochromeSymbolsAlongTheFittedLineKeepTheirSpacing)
{
    BaseGrph& g = NewGraph(2, 4);
    SetGeometry(g);
    g.m_bActiveDataShadows = FALSE;
    g.m_nActiveViewingStyle = OVVIEW_MONOSYMBOLS;
    SetList(g.m_aSubsetPointTypes, {OVMARK_FILLEDCIRCLE, OVMARK_FILLEDCIRCLE});
    g.m_nSymbolFrequency = 0;   // 1050 apart
    MetafileReader r = Plot(g, OVPOINTS_FITLINE);
    // The symbols, not the markers of the points (values 10 s + p + 1).
    std::vector<const MetaRecord*> symbols;
    for (const MetaRecord* p : r.OfKind(MetaKind::Ellipse)) {
        const int x = (p->points[0].x + p->points[1].x) / 2, y = (p->points[0].y + p->points[1].y) / 2;
        bool bMarker = false;
        for (int s = 0; s < 2; ++s)
            for (int k = 1; k <= 4; ++k)
                bMarker = bMarker || (x == PX(k) && y == PY(10 * s + k));
        if (!bMarker)
            symbols.push_back(p);
    }
    ASSERT_GE(symbols.size(), 4u);
    for (size_t i = 1; i < symbols.size(); ++i) {
        const int dx = std::abs(symbols[i]->points[0].x - symbols[i - 1]->points[0].x);
        const int dy = std::abs(symbols[i]->points[0].y - symbols[i - 1]->points[0].y);
        EXPECT_TRUE(dx > 1050 || dy > 1050) << i;
    }
}

} // namespace

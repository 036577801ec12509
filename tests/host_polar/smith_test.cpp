// The Smith chart at the host's door: resistance circles and reactance arcs
// for the circle values, their trim ends, the centre lines and the labels.
#include "polarchart.h"

using namespace polar;

namespace {

// Reflection-plane coordinates of an image point: u leftwards from the
// chart's right-hand point, v upwards from the horizontal diameter, both in
// units of the circle's radius.
struct Plane {
    double u, v;
};

Plane ToPlane(const Circle& c, MetaPoint p)
{
    return Plane{(c.right - p.x) / c.rx, (c.cy - p.y) / c.ry};
}

double Distance(Plane a, Plane b)
{
    return std::hypot(a.u - b.u, a.v - b.v);
}

class SmithImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_chart.Set(OVP_nSMITHCHART, 1);
        // After the 0 nothing more is drawn.
        m_chart.SetCircles({0.5f, 1.0f, 3.0f, 0.0f, 7.0f});
    }
    MetafileReader Draw() { return m_chart.Draw(400, 400); }

    // Arcs of the resistance circles: bounding boxes ending at the right-hand
    // point and centred on the diameter.
    static std::vector<const MetaRecord*> ResistanceArcs(const MetafileReader& r, const Circle& c)
    {
        std::vector<const MetaRecord*> v;
        for (const MetaRecord* p : r.OfKind(MetaKind::Arc))
            if (p->points[1].x == c.right && std::fabs((p->points[0].y + p->points[1].y) / 2.0 - c.cy) <= 1.0)
                v.push_back(p);
        return v;
    }
    // Arcs of the reactance circles: centred on the right-hand point across.
    static std::vector<const MetaRecord*> ReactanceArcs(const MetafileReader& r, const Circle& c)
    {
        std::vector<const MetaRecord*> v;
        for (const MetaRecord* p : r.OfKind(MetaKind::Arc))
            if (std::fabs((p->points[0].x + p->points[1].x) / 2.0 - c.right) <= 1.0)
                v.push_back(p);
        return v;
    }

    Chart m_chart;
};

// Lines of the grid ink between two points (either way round).
int GridLines(const MetafileReader& r, MetaPoint a, MetaPoint b)
{
    int n = 0;
    const std::vector<MetaRecord>& recs = r.Records();
    for (size_t i = 0; i + 1 < recs.size(); ++i) {
        if (recs[i].kind != MetaKind::MoveTo || recs[i + 1].kind != MetaKind::LineTo)
            continue;
        const MetaPoint p = recs[i].points[0], q = recs[i + 1].points[0];
        n += (p == a && q == b) || (p == b && q == a);
    }
    return n;
}

} // namespace

TEST_F(SmithImage, CirclesAndArcsForEachValueUntilTheFirstZero)
{
    const MetafileReader r = Draw();
    const Circle c = OuterCircle(r);
    ASSERT_TRUE(c.bFound);
    const std::vector<const MetaRecord*> circles = ResistanceArcs(r, c);
    ASSERT_EQ(circles.size(), 6u) << "two arcs for each of 0.5, 1 and 3";
    const double aValues[] = {0.5, 1, 3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(aValues[i]);
        const MetaRecord* p = circles[2 * i];
        EXPECT_NEAR(c.right - p->points[0].x, 2.0 * c.rx / (aValues[i] + 1), 1.0) << "diameter 2 / (r + 1)";
        // The upper arc runs to the left-most point, the lower one from there.
        EXPECT_EQ(p->points[3], (MetaPoint{(short)c.left, (short)c.cy}));
        EXPECT_EQ(circles[2 * i + 1]->points[2], (MetaPoint{(short)c.left, (short)c.cy}));
    }
    const std::vector<const MetaRecord*> arcs = ReactanceArcs(r, c);
    ASSERT_EQ(arcs.size(), 6u) << "0.5, 1 and 3 above, then below";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(aValues[i]);
        const MetaRecord* up = arcs[i];
        const MetaRecord* down = arcs[3 + i];
        EXPECT_NEAR(up->points[1].y, c.cy, 1.0) << "the upper circle ends on the diameter";
        EXPECT_NEAR(c.cy - up->points[0].y, 2.0 * c.ry / aValues[i], 1.0);
        EXPECT_NEAR(down->points[0].y, c.cy, 1.0);
        EXPECT_NEAR(down->points[1].y - c.cy, 2.0 * c.ry / aValues[i], 1.0);
        // The upper arc starts on the rim, the lower one ends there.
        EXPECT_NEAR(Distance(ToPlane(c, up->points[2]), Plane{1, 0}), 1.0, 0.01);
        EXPECT_NEAR(Distance(ToPlane(c, down->points[3]), Plane{1, 0}), 1.0, 0.01);
    }
    EXPECT_EQ(Text(r, "7"), nullptr);
}

TEST_F(SmithImage, TrimmedCirclesStopWhereTheyMeetTheTrimArcs)
{
    // Trim values: 3 for r < 1, 5 for 1 <= r < 2, 10 for 2 <= r < 5.
    const MetafileReader r = Draw();
    const Circle c = OuterCircle(r);
    const std::vector<const MetaRecord*> circles = ResistanceArcs(r, c);
    ASSERT_EQ(circles.size(), 6u);
    const double aValues[] = {0.5, 1, 3}, aTrims[] = {3, 5, 10};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(aValues[i]);
        const Plane a = ToPlane(c, circles[2 * i]->points[2]);
        const Plane aLow = ToPlane(c, circles[2 * i + 1]->points[3]);
        // On the reactance circle of the trim value, centre (0, 1 / t), radius 1 / t.
        EXPECT_NEAR(Distance(a, Plane{0, 1 / aTrims[i]}), 1 / aTrims[i], 0.01);
        EXPECT_NEAR(Distance(aLow, Plane{0, -1 / aTrims[i]}), 1 / aTrims[i], 0.01);
        // And on its own circle, centre 1 / (r + 1) from the right-hand point.
        const double k = 1 / (aValues[i] + 1);
        EXPECT_NEAR(Distance(a, Plane{k, 0}), k, 0.01);
    }
    // The reactance arcs stop on the resistance circle of their trim value.
    const std::vector<const MetaRecord*> arcs = ReactanceArcs(r, c);
    for (int i = 0; i < 3; ++i) {
        const double k = 1 / (aTrims[i] + 1);
        EXPECT_NEAR(Distance(ToPlane(c, arcs[i]->points[3]), Plane{k, 0}), k, 0.01) << aValues[i];
    }
}

TEST_F(SmithImage, WithoutTrimmingCirclesRunToTheRightHandPoint)
{
    m_chart.Set(OVP_nSMITHTRIMARCS, 0);
    const MetafileReader r = Draw();
    const Circle c = OuterCircle(r);
    for (const MetaRecord* p : ResistanceArcs(r, c)) {
        const MetaPoint end = p->points[2].x == c.left ? p->points[3] : p->points[2];
        EXPECT_LE(std::abs(end.x - c.right) + std::abs(end.y - (int)c.cy), 3);
    }
}

TEST_F(SmithImage, CentreLinesFollowTheAxisLinesSetting)
{
    struct Case { int nGrid; int nAxisLines; int nHorizontal; int nVertical; };
    const Case aCases[] = {
        {0, 0, 0, 0}, {0, 1, 1, 0}, {0, 2, 1, 1}, {2, 2, 1, 1}, {1, 2, 0, 0}, {3, 2, 0, 0},
    };
    for (const Case& k : aCases) {
        SCOPED_TRACE(std::to_string(k.nGrid) + " " + std::to_string(k.nAxisLines));
        m_chart.Set(OVP_nGRIDLINES, k.nGrid);
        m_chart.Set(OVP_nSMITHAXISLINES, k.nAxisLines);
        const MetafileReader r = Draw();
        const Circle c = OuterCircle(r);
        const short cx = (short)c.cx, cy = (short)c.cy;
        EXPECT_EQ(GridLines(r, MetaPoint{(short)c.left, cy}, MetaPoint{(short)c.right, cy}), k.nHorizontal);
        EXPECT_EQ(GridLines(r, MetaPoint{cx, (short)c.top}, MetaPoint{cx, (short)c.bottom}), k.nVertical);
    }
}

TEST_F(SmithImage, RingSettingsChooseCirclesAndArcsButKeepTheRimLabels)
{
    struct Case { int nGrid; size_t nCircleArcs; size_t nReactanceArcs; };
    const Case aCases[] = {{0, 6, 6}, {1, 6, 0}, {2, 0, 6}, {3, 0, 0}};
    for (const Case& k : aCases) {
        SCOPED_TRACE(k.nGrid);
        m_chart.Set(OVP_nGRIDLINES, k.nGrid);
        const MetafileReader r = Draw();
        const Circle c = OuterCircle(r);
        EXPECT_EQ(ResistanceArcs(r, c).size(), k.nCircleArcs);
        EXPECT_EQ(ReactanceArcs(r, c).size(), k.nReactanceArcs);
        for (const char* s : {"-0.5", "-1", "-3"})
            EXPECT_NE(Text(r, s), nullptr) << s;
    }
}

TEST_F(SmithImage, LabelsTellTheValuesWithADecimalOnlyWhenNeeded)
{
    const MetafileReader r = Draw();
    const Circle c = OuterCircle(r);
    // Resistance labels on the diameter at each circle's left-most point,
    // reactance labels above and below by the rim.
    std::vector<const MetaRecord*> onDiameter, above, below;
    for (const MetaRecord* p : TextRecords(r)) {
        if (p->state.crText != kInk || p->points[0].x < c.left || p->points[0].x > c.right)
            continue;
        if (std::abs(p->points[0].y - (int)c.cy) < 60)
            onDiameter.push_back(p);
        else
            (p->points[0].y < c.cy ? above : below).push_back(p);
    }
    ASSERT_EQ(onDiameter.size(), 3u);
    const char* aTexts[] = {"0.5", "1", "3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(onDiameter[i]->text, aTexts[i]);
        EXPECT_EQ(onDiameter[i]->state.uTextAlign & (TA_CENTER | TA_BOTTOM), (UINT)(TA_CENTER | TA_TOP));
        EXPECT_EQ(onDiameter[i]->state.nBkMode, OPAQUE);
        EXPECT_LT(onDiameter[i]->points[0].y, c.cy) << "centred on the diameter";
    }
    ASSERT_EQ(above.size(), 3u);
    ASSERT_EQ(below.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(above[i]->text, aTexts[i]);
        EXPECT_EQ(below[i]->text, std::string("-") + aTexts[i]);
        EXPECT_EQ(above[i]->state.uTextAlign & TA_BOTTOM, (UINT)TA_BOTTOM);
        EXPECT_EQ(below[i]->state.uTextAlign & TA_BOTTOM, 0u);
        EXPECT_EQ(above[i]->state.nBkMode, TRANSPARENT);
        const bool bLeftOfCentre = above[i]->points[0].x < c.cx;
        EXPECT_EQ(above[i]->state.uTextAlign & (TA_RIGHT | TA_CENTER), bLeftOfCentre ? (UINT)TA_RIGHT : (UINT)TA_LEFT);
    }
    // The labels switch shows the resistance labels only.
    m_chart.Set(OVP_nGRIDINFRONT, 0);
    const MetafileReader r2 = Draw();
    int nResistance = 0;
    for (const MetaRecord* p : TextRecords(r2))
        nResistance += p->state.nBkMode == OPAQUE && p->state.crText == kInk && std::abs(p->points[0].y - (int)c.cy) < 60;
    EXPECT_EQ(nResistance, 0);
    EXPECT_NE(Text(r2, "-3"), nullptr);
}

TEST_F(SmithImage, ValuesAtOrBelowZeroAndCirclesBeyondTheLimitsAreSkipped)
{
    // -1 would divide by zero; 0.0001 makes a reactance circle far beyond
    // the metafile's coordinates; 2 is drawn either way.
    m_chart.SetCircles({-1.0f, 0.0001f, 2.0f, 0.0f});
    const MetafileReader r = Draw();
    const Circle c = OuterCircle(r);
    EXPECT_EQ(ResistanceArcs(r, c).size(), 4u) << "0.0001 and 2";
    EXPECT_EQ(ReactanceArcs(r, c).size(), 2u) << "2 above and below";
    EXPECT_NE(Text(r, "2"), nullptr);
    EXPECT_NE(Text(r, "-2"), nullptr);
    EXPECT_EQ(Text(r, "-1"), nullptr);
    for (const MetaRecord* p : r.OfKind(MetaKind::Arc))
        for (const MetaPoint& q : p->points)
            EXPECT_TRUE(q.x > -32000 && q.x < 32000 && q.y > -32000 && q.y < 32000);
}

TEST_F(SmithImage, AnEmptyListDrawsTheCircleAndTheCentreLineOnly)
{
    m_chart.SetCircles({0.0f, 1.0f});
    const MetafileReader r = Draw();
    const Circle c = OuterCircle(r);
    ASSERT_TRUE(c.bFound);
    EXPECT_TRUE(r.OfKind(MetaKind::Arc).empty());
    EXPECT_EQ(GridLines(r, MetaPoint{(short)c.left, (short)c.cy}, MetaPoint{(short)c.right, (short)c.cy}), 1);
    EXPECT_EQ(Text(r, "1"), nullptr);
}

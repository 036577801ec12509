// The polar graph's image at the host's door: the circle round on the
// output, the data by angle and radius, the grid's spokes, rings, ticks and
// labels, and the plotting methods.
#include "polarchart.h"

using namespace polar;

namespace {

const double kPi = 3.14159265358979;

struct Centre {
    double x, y;
};

// An ellipse record holds two opposite corners of its box. Dividing by 2.0 keeps half units:
// corners at 101 and 104 give 102.5.
Centre MarkerCentre(const MetaRecord* p)
{
    return Centre{(p->points[0].x + p->points[1].x) / 2.0, (p->points[0].y + p->points[1].y) / 2.0};
}

// Markers whose centre lies inside the circle's box (the legend stands above it).
size_t InsideCircle(const std::vector<const MetaRecord*>& markers, const Circle& c)
{
    size_t n = 0;
    for (const MetaRecord* p : markers) {
        const Centre m = MarkerCentre(p);
        // The chained comparison counts as 1 or 0. A marker centred exactly on the edge of the box
        // is not counted.
        n += m.x > c.left && m.x < c.right && m.y > c.top && m.y < c.bottom;
    }
    return n;
}

// A line from the circle's centre to its rim.
bool IsSpoke(const MetafileReader& r, size_t i, const Circle& c)
{
    const std::vector<MetaRecord>& recs = r.Records();
    // The move and the line must be neighbouring records; the bound is tested first so that i + 1
    // stays inside the list.
    if (i + 1 >= recs.size() || recs[i].kind != MetaKind::MoveTo || recs[i + 1].kind != MetaKind::LineTo)
        return false;
    // Only the starting point is compared. OuterCircle has already truncated the centre to whole
    // units, so the cast drops no fraction.
    return recs[i].points[0].x == (short)c.cx && recs[i].points[0].y == (short)c.cy;
}

// Counts the spokes whose pen has the grid's ink at the moment of the move; lines in a data colour
// are left out. IsSpoke comes first in the condition, as it also checks the record's kind.
int CountSpokes(const MetafileReader& r, const Circle& c)
{
    int n = 0;
    for (size_t i = 0; i < r.Records().size(); ++i)
        n += IsSpoke(r, i, c) && r.Records()[i].state.pen.crColor == kInk;
    return n;
}

// Grid rings: pairs of arcs centred on the circle's centre.
std::vector<const MetaRecord*> Rings(const MetafileReader& r, const Circle& c)
{
    std::vector<const MetaRecord*> v;
    for (const MetaRecord* p : r.OfKind(MetaKind::Arc)) {
        const double mx = (p->points[0].x + p->points[1].x) / 2.0;
        // The tolerance absorbs the truncated centre: a box from 1000 to 2001 has its middle at
        // 1500.5, while the centre is kept as 1500.
        if (std::fabs(mx - c.cx) <= 1.0)
            v.push_back(p);
    }
    return v;
}

// Short vertical ticks on the horizontal diameter, right of the centre.
int DiameterTicks(const MetafileReader& r, const Circle& c)
{
    int n = 0;
    const std::vector<MetaRecord>& recs = r.Records();
    for (size_t i = 0; i + 1 < recs.size(); ++i) {
        if (recs[i].kind != MetaKind::MoveTo || recs[i + 1].kind != MetaKind::LineTo)
            continue;
        const MetaPoint a = recs[i].points[0], b = recs[i + 1].points[0];
        // Both ends share one x, and the line starts above the diameter and ends below it, y
        // growing downwards. The margin of 10 units keeps lines at the centre itself out of the
        // count.
        n += a.x == b.x && a.x > c.cx + 10 && a.y < c.cy && b.y > c.cy;
    }
    return n;
}

} // namespace

TEST(PolarImage, PointsLieAtTheirAngleAndRadius)
{
    Chart chart;
    const MetafileReader r = chart.Draw();
    const Circle c = OuterCircle(r);
    ASSERT_TRUE(c.bFound);
    const std::vector<const MetaRecord*> markers = InColor(r, MetaKind::Ellipse, kData);
    ASSERT_EQ(markers.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kAngles[i]);
        // Angles run anticlockwise from the right, so the sine is subtracted from y. For 30
        // degrees and radius 1 of 5, the marker lies 0.173 of rx to the right of the centre and
        // 0.1 of ry above it.
        const double t = kAngles[i] * kPi / 180.0;
        const Centre m = MarkerCentre(markers[i]);
        EXPECT_NEAR(m.x, c.cx + std::cos(t) * kRadii[i] * c.rx / kMaxRadius, 2.0);
        EXPECT_NEAR(m.y, c.cy - std::sin(t) * kRadii[i] * c.ry / kMaxRadius, 2.0);
        // A higher index means a later record, which is painted over the earlier ones.
        EXPECT_GT(markers[i]->nIndex, c.nIndex) << "the grid lies behind the data";
    }
    EXPECT_EQ(Text(r, "X Axis"), nullptr) << "no axis titles";
    EXPECT_EQ(Text(r, "Y Axis"), nullptr);
    EXPECT_NE(Text(r, "Main Title"), nullptr);
}

TEST(PolarImage, TheCircleIsRoundOnEveryOutput)
{
    struct Size { int cx, cy; };
    // The image measures 5000 units each way whatever its size in pixels, so a round circle has
    // unequal radii in units. At 800 x 300, a radius of 144 pixels is 900 units across but 2400
    // down.
    for (const Size s : {Size{400, 400}, Size{800, 300}, Size{300, 700}}) {
        SCOPED_TRACE(std::to_string(s.cx) + " x " + std::to_string(s.cy));
        Chart chart;
        // The circle holds plain numbers, so it stays valid after the temporary reader is gone at
        // the end of this statement.
        const Circle c = OuterCircle(chart.Draw(s.cx, s.cy));
        ASSERT_TRUE(c.bFound);
        // The same length in pixels across and down.
        EXPECT_NEAR(c.rx * s.cx / 5000.0, c.ry * s.cy / 5000.0, 1.0);
        EXPECT_GT(c.left, 0);
        EXPECT_LT(c.right, 5000);
        EXPECT_LT(c.bottom, 5000);
    }
}

TEST(PolarImage, AngleLabelsStandAroundTheRim)
{
    Chart chart;
    const MetafileReader r = chart.Draw();
    const Circle c = OuterCircle(r);
    struct Label { const char* text; UINT uAlign; };
    // The alignment makes a text grow away from the circle: labels on the right start at the rim,
    // those on the left end there, and 90 and 270 are centred on it.
    const Label aLabels[] = {
        {"0", TA_LEFT | TA_TOP}, {"45", TA_LEFT | TA_BOTTOM}, {"90", TA_CENTER | TA_BOTTOM},
        {"135", TA_RIGHT | TA_BOTTOM}, {"180", TA_RIGHT | TA_TOP}, {"225", TA_RIGHT | TA_TOP},
        {"270", TA_CENTER | TA_TOP}, {"315", TA_LEFT | TA_TOP},
    };
    for (const Label& l : aLabels) {
        SCOPED_TRACE(l.text);
        const MetaRecord* p = Text(r, l.text);
        ASSERT_NE(p, nullptr);
        // TA_LEFT and TA_TOP are zero, so they show as the absence of the other bits; the label 0
        // must leave nothing under the mask.
        EXPECT_EQ(p->state.uTextAlign & (TA_CENTER | TA_RIGHT | TA_BOTTOM), l.uAlign);
        EXPECT_EQ(p->state.nBkMode, TRANSPARENT);
        EXPECT_EQ(p->state.crText, kInk);
        // The label's own text supplies the angle, so 135 is expected at the x where that
        // direction meets the rim.
        const double t = atof(l.text) * kPi / 180.0;
        EXPECT_NEAR(p->points[0].x, c.cx + std::cos(t) * c.rx, 2.0);
    }
    // On the horizontal diameter the labels are raised by half their height.
    const MetaRecord* p0 = Text(r, "0");
    ASSERT_NE(p0, nullptr);
    // The division comes first and in whole numbers: a font height of 101 lifts the label by 50
    // units, not 50.5.
    EXPECT_EQ(p0->points[0].y, (int)c.cy + p0->state.font.nHeight / 2 * -1);
    // The full turn meets the start, and that spoke is labelled only once, as 0.
    EXPECT_EQ(Text(r, "360"), nullptr);
}

TEST(PolarImage, GridLinesSettingChoosesSpokesRingsOrTicks)
{
    struct Case { int nGrid; int nSpokes; bool bRings; };
    // Setting 0 draws spokes and rings, 1 only the spokes, 2 only the rings and 3 neither. Eight
    // spokes are one for every 45 degrees, matching the angle labels.
    const Case aCases[] = {{0, 8, true}, {1, 8, false}, {2, 0, true}, {3, 0, false}};
    for (const Case& k : aCases) {
        SCOPED_TRACE(k.nGrid);
        // A fresh chart for each case keeps one setting from leaking into the next.
        Chart chart;
        chart.Set(OVP_nGRIDLINES, k.nGrid);
        const MetafileReader r = chart.Draw();
        const Circle c = OuterCircle(r);
        EXPECT_EQ(CountSpokes(r, c), k.nSpokes);
        const size_t nRings = Rings(r, c).size();
        if (k.bRings) {
            // Rings at radius 1 .. 4, each of two arcs; the outer circle is the ring at 5.
            EXPECT_EQ(nRings, 8u);
            EXPECT_EQ(DiameterTicks(r, c) > 0, true) << "minor ticks between the rings";
        } else {
            EXPECT_EQ(nRings, 0u);
            EXPECT_GE(DiameterTicks(r, c), 4) << "a tick where each ring would be";
        }
        EXPECT_NE(Text(r, "135"), nullptr) << "the angle labels always";
    }
}

TEST(PolarImage, RingsStandAtTheRadiusStepsWithTheirLabels)
{
    Chart chart;
    const MetafileReader r = chart.Draw();
    const Circle c = OuterCircle(r);
    const std::vector<const MetaRecord*> rings = Rings(r, c);
    ASSERT_EQ(rings.size(), 8u);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Two arcs make a ring and the rings are recorded from the inside out, so radius 3 begins
        // at rings[4]. A change in the drawing order would break this index.
        const MetaRecord* ring = rings[2 * (k - 1)];
        // points[1].x is the right edge of the arc's box and points[0].y its top, so their
        // distances from the centre are the ring's radii. For k = 2 that is 0.4 of rx and of ry.
        EXPECT_NEAR(ring->points[1].x - c.cx, k * c.rx / kMaxRadius, 2.0) << "through radius k";
        EXPECT_NEAR(c.cy - ring->points[0].y, k * c.ry / kMaxRadius, 2.0);
        const MetaRecord* label = Text(r, std::to_string(k));
        ASSERT_NE(label, nullptr);
        // The label is centred exactly under the spot where its ring crosses the diameter.
        EXPECT_EQ(label->points[0].x, ring->points[1].x);
        EXPECT_GT(label->points[0].y, c.cy) << "below the diameter";
        EXPECT_EQ(label->state.uTextAlign & (TA_CENTER | TA_BOTTOM), (UINT)(TA_CENTER | TA_TOP));
        // An opaque background blanks out the grid lines behind the number, unlike the angle
        // labels, which are drawn transparent.
        EXPECT_EQ(label->state.nBkMode, OPAQUE);
    }
    EXPECT_EQ(Text(r, "5"), nullptr) << "the outer circle has no ring label";
}

TEST(PolarImage, TheLabelsSwitchShowsTheRadiusLabelsAndTheGridStaysBehind)
{
    for (BOOL bOn : {FALSE, TRUE}) {
        SCOPED_TRACE(bOn);
        Chart chart;
        // On a polar graph this property switches the radius labels and does not move the grid:
        // the rings are recorded before the data either way.
        chart.Set(OVP_nGRIDINFRONT, bOn);
        const MetafileReader r = chart.Draw();
        const Circle c = OuterCircle(r);
        for (const char* s : {"1", "2", "3", "4"})
            EXPECT_EQ(Text(r, s) != nullptr, bOn != FALSE) << s;
        EXPECT_EQ(Rings(r, c).size(), 8u);
        const std::vector<const MetaRecord*> markers = InColor(r, MetaKind::Ellipse, kData);
        // front() needs at least one marker, so an empty list ends the test here.
        ASSERT_FALSE(markers.empty());
        for (const MetaRecord* p : Rings(r, c))
            EXPECT_LT(p->nIndex, markers.front()->nIndex);
    }
}

TEST(PolarImage, EachPlottingMethodDrawsItsShapes)
{
    struct Case { int nMethod; size_t nMarkers; bool bLines; };
    // The last four methods must leave neither markers nor line records in the data colour; method
    // 1 draws the sticks tested below.
    const Case aCases[] = {
        {OVPLOT_LINE, 0, true}, {1, 0, true}, {OVPLOT_POINTS, 4, false},
        {OVPLOT_POINTSLINE, 4, true}, {OVPLOT_AREA, 0, false}, {OVPLOT_BARSTACKED, 0, false},
        {OVPLOT_HISTOGRAM, 0, false}, {OVPLOT_SPLINE, 0, false},
    };
    for (const Case& k : aCases) {
        SCOPED_TRACE(k.nMethod);
        Chart chart;
        // Switched off so that any marker found comes from the plotting method itself.
        chart.Set(OVP_nMARKDATAPOINTS, 0);
        chart.Set(OVP_nPLOTTINGMETHOD, k.nMethod);
        const MetafileReader r = chart.Draw();
        EXPECT_EQ(InColor(r, MetaKind::Ellipse, kData).size(), k.nMarkers);
        // A line may be recorded as single segments or as one polyline, so both kinds are added
        // up.
        const size_t nLines = InColor(r, MetaKind::LineTo, kData).size() + InColor(r, MetaKind::Polyline, kData).size();
        EXPECT_EQ(nLines > 0, k.bLines);
        EXPECT_TRUE(OuterCircle(r).bFound) << "the grid whatever the method";
    }
}

TEST(PolarImage, SticksRunFromTheCentre)
{
    Chart chart;
    chart.Set(OVP_nPLOTTINGMETHOD, 1);
    const MetafileReader r = chart.Draw();
    const Circle c = OuterCircle(r);
    // A LineTo record holds the end of its line, so each match is a stick that finishes at the
    // centre. One for each data point makes 4.
    int nToCentre = 0;
    for (const MetaRecord* p : InColor(r, MetaKind::LineTo, kData))
        nToCentre += p->points[0].x == (short)c.cx && p->points[0].y == (short)c.cy;
    EXPECT_EQ(nToCentre, 4);
}

TEST(PolarImage, ComparisonSubsetsTakeTheirOwnMethod)
{
    struct Case { int nMethod; bool bMarkers; };
    const Case aCases[] = {{OVPLOT_POINTS, true}, {OVPLOT_POINTSLINE, true}, {1, false}, {OVPLOT_AREA, false}};
    for (const Case& k : aCases) {
        SCOPED_TRACE(k.nMethod);
        Chart chart;
        chart.Set(OVP_nSUBSETS, 2);
        // Both arrays hold the first subset's four points and then the second's, which has the
        // same radii but is turned by 15 degrees. The point count of 4 comes from FillSample.
        const float aAngles[] = {30, 120, 210, 300, 45, 135, 225, 315};
        const float aRadii[] = {1, 2, 3, 4, 1, 2, 3, 4};
        ASSERT_TRUE(OVvset(chart.Handle(), OVP_faXDATA, aAngles, 8));
        ASSERT_TRUE(OVvset(chart.Handle(), OVP_faYDATA, aRadii, 8));
        // One comparison subset out of two means that the second is drawn by
        // OVP_nCOMPARISONMETHOD, while the first keeps the points method of the sample.
        chart.Set(OVP_nCOMPARISONSUBSETCOUNT, 1);
        chart.Set(OVP_nCOMPARISONMETHOD, k.nMethod);
        const MetafileReader r = chart.Draw();
        const Circle c = OuterCircle(r);
        // Counting only inside the circle leaves out the legend's markers, which have the same
        // colours as the data.
        EXPECT_EQ(InsideCircle(InColor(r, MetaKind::Ellipse, kData), c), 4u) << "the normal subset by its method";
        EXPECT_EQ(InsideCircle(InColor(r, MetaKind::Ellipse, kData2), c), k.bMarkers ? 4u : 0u);
    }
}

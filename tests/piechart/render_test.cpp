// The pie's image, read from the records of the plot layer: wedges with their
// angles and colours, slice labels and their sides, grouping into "* Other",
// the line below the pie, exploded slices, the shadow pass and the hot spots.
#include "piefixture.h"
#include "classlib/gdicount.h"
#include <algorithm>
#include <functional>

namespace {

// Builds pies with known values and compares what was recorded while drawing them with angles,
// colours and texts worked out by hand. Settings written to a chart take effect through Reinit, or
// through ReinitializeCustoms for the user's settings, and Render then draws and hands back the
// records. WedgesOf and LabelsOf turn the records into wedges and joined texts in drawing order,
// which the expected lists follow. Positions are in drawing units, 5000 to a side.
bool IsText(const MetaRecord& rec)
{
    return rec.kind == MetaKind::TextOut || rec.kind == MetaKind::ExtTextOut;
}

// Compares the points on the unit circle, so angles a full turn apart are equal: a closing slice
// ends at -2 pi by the shares and near 0 by atan2. The tolerance takes up the rounding of the
// rays' end points to whole units.
bool SameAngle(double a, double b)
{
    return std::fabs(std::cos(a) - std::cos(b)) + std::fabs(std::sin(a) - std::sin(b)) < 0.01;
}

struct PieCase {
    const char* lpszName;
    std::vector<float> values;
    int nGrouping;
    int nLabelType;
    std::vector<double> shares;          // share of the pie each wedge sweeps, in order
    std::vector<int> colors;             // index into kColors of each wedge
    std::vector<std::string> labels;     // every text of the plot layer, pieces joined
};

// Texts are joined in the order drawn, value first. On the left side the text is right-aligned and
// grows leftwards, so " 30.00%B" reads "B 30.00%" on the pie. Grouping needs at least two small
// slices: C and D of 2% merge into 0.04, a lone C stays. A zero slice has no wedge but still uses
// up its colour, so C has index 2.
const PieCase kCases[] = {
    {"four slices", {100, 150, 75, 175}, 0, OVPIELABEL_PCT,
     {0.2, 0.3, 0.15, 0.35}, {0, 1, 2, 3},
     {"20.00% A", " 30.00%B", " 15.00%C", "35.00% D"}},
    {"actual values", {100, 150, 75, 175}, 0, OVPIELABEL_VALUE,
     {0.2, 0.3, 0.15, 0.35}, {0, 1, 2, 3},
     {"100.00 A", " 150.00B", " 75.00C", "175.00 D"}},
    {"two small slices merge", {50, 46, 2, 2}, 5, OVPIELABEL_PCT,
     {0.5, 0.46, 0.04}, {0, 1, 3},
     {" 50.00%A", " 46.00%B", "4.00% Other *", "* Other, C 2.00%, D 2.00%"}},
    {"merged slice as a value", {50, 46, 2, 2}, 5, OVPIELABEL_VALUE,
     {0.5, 0.46, 0.04}, {0, 1, 3},
     {" 50.00A", " 46.00B", "4.00 Other *", "* Other, C 2.00, D 2.00"}},
    {"one small slice stays", {50, 48, 2}, 5, OVPIELABEL_PCT,
     {0.5, 0.48, 0.02}, {0, 1, 2},
     {" 50.00%A", " 48.00%B", "2.00% C"}},
    {"a zero slice is named below", {5, 0, 5}, 0, OVPIELABEL_PCT,
     {0.5, 0.5}, {0, 2},
     {" 50.00%A", "50.00% C", "* Zero Data, B"}},
    {"one slice is a circle", {7}, 0, OVPIELABEL_PCT,
     {1.0}, {0},
     {" 100.00%A"}},
};

// Lets the test framework print a case by its name in messages instead of as raw bytes.
void PrintTo(const PieCase& c, std::ostream* os)
{
    *os << c.lpszName;
}

class PieRenderTest : public PieFixture, public ::testing::WithParamInterface<PieCase> {};

TEST_P(PieRenderTest, WedgesColoursAndLabels)
{
    const PieCase& c = GetParam();
    PieChart& p = NewPie({c.values});
    p.m_nGroupPercentages = c.nGrouping;
    p.m_nSliceLabelType = c.nLabelType;
    Reinit(p);
    const MetafileReader r = Render(p);
    const std::vector<Wedge> wedges = WedgesOf(r);
    // The loop indexes the expected shares and colours by wedge, so the counts must agree before
    // it starts.
    ASSERT_EQ(wedges.size(), c.shares.size());
    double dStart = 0.0;
    for (size_t i = 0; i < wedges.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wedges[i].crFill, kColors[c.colors[i]]);
        EXPECT_EQ(wedges[i].bCircle, c.shares[i] == 1.0);
        if (!wedges[i].bCircle) {
            // Slices run counter-clockwise from three o'clock, and y points down, so the angles
            // are negative: a first slice of 0.2 goes from 0 to -72 degrees.
            EXPECT_TRUE(SameAngle(wedges[i].dStart, -Sweep(dStart))) << wedges[i].dStart;
            EXPECT_TRUE(SameAngle(wedges[i].dEnd, -Sweep(dStart + c.shares[i]))) << wedges[i].dEnd;
        }
        const int nWidth = wedges[i].square.right - wedges[i].square.left;
        const int nHeight = wedges[i].square.bottom - wedges[i].square.top;
        EXPECT_LE(std::abs(nWidth - nHeight), 1) << "a square, less an odd unit halved away";
        dStart += c.shares[i];
    }
    EXPECT_EQ(LabelsOf(r), c.labels);
}

INSTANTIATE_TEST_SUITE_P(DataSets, PieRenderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PieCase>& info) {
                             // A test name may hold letters, digits and underscores, so "four
                             // slices" becomes "four_slices".
                             std::string name = info.param.lpszName;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

using PieDrawTest = PieFixture;

// Upper labels stand one label height above the leader line's end; the
// value part is bold (850), the name in the label weight.
TEST_F(PieDrawTest, LabelsHangFromTheLeaderLinesInTwoFonts)
{
    PieChart& p = NewPie({{100, 150, 75, 175}});
    const MetafileReader r = Render(p);
    std::vector<MetaPoint> lineEnds, anchors;
    std::vector<UINT> aligns;
    const std::vector<MetaRecord>& recs = r.Records();
    for (size_t i = 0; i + 1 < recs.size(); ++i) {
        // Leader lines give the LineTo records here, one for each of the four slices; the panel's
        // frame is recorded as a Polyline.
        if (recs[i].kind == MetaKind::LineTo)
            lineEnds.push_back(recs[i].points[0]);
        // A label is drawn from the current position, so a MoveTo directly followed by text is its
        // anchor.
        if (recs[i].kind == MetaKind::MoveTo && IsText(recs[i + 1])) {
            anchors.push_back(recs[i].points[0]);
            // Masks off the other alignment flags, such as TA_UPDATECP, which lets the name follow
            // the value.
            aligns.push_back(recs[i + 1].state.uTextAlign & (TA_LEFT | TA_RIGHT | TA_CENTER));
            EXPECT_EQ(recs[i + 1].state.font.nWeight, 850);
            EXPECT_EQ(recs[i + 2].state.font.nWeight, 400);
            EXPECT_EQ(recs[i + 1].state.font.nHeight, p.m_nPointLabelHeight);
            EXPECT_EQ(recs[i + 1].state.nBkMode, TRANSPARENT);
        }
    }
    ASSERT_EQ(lineEnds.size(), 4u);
    ASSERT_EQ(anchors.size(), 4u);
    const int h = p.m_nPointLabelHeight;
    EXPECT_EQ(p.m_nPointLabelHeight, (int)(p.m_nTextHeight * 0.85f));
    // The slices' middles lie at 36, 126, 207 and 297 degrees, one in each quarter. Upper labels
    // are raised by their height so that they stand on the line's end, and lower ones hang from
    // it.
    const int aRise[] = {h, h, 0, 0};   // upper right, upper left, lower left, lower right
    // Labels left of the pie are right-aligned, so longer texts grow away from it.
    const UINT aAlign[] = {TA_LEFT, TA_RIGHT, TA_RIGHT, TA_LEFT};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anchors[i].x, lineEnds[i].x);
        EXPECT_EQ(anchors[i].y, lineEnds[i].y - aRise[i]);
        EXPECT_EQ(aligns[i], aAlign[i]);
    }
}

// A wedge's square as moved from the pie's square.
MetaPoint Offset(const Wedge& w, const Wedge& base)
{
    // The squares are of one size, so the distance between their top left corners is the whole
    // movement.
    return MetaPoint{(short)(w.square.left - base.square.left), (short)(w.square.top - base.square.top)};
}

MetaPoint Outward(double dMid, int d)
{
    // The casts cut towards zero, and the tests compare exactly: 250 units at -36 degrees give
    // 202.25 and -146.9, so (202, -146).
    return MetaPoint{(short)(std::cos(dMid) * d), (short)(std::sin(dMid) * d)};
}

TEST_F(PieDrawTest, ExplodedSlicesMoveOutAlongTheirMidAngle)
{
    PieChart& p = NewPie({{100, 150, 75, 175}, {100, 150, 75, 175}});
    // The flags of the subset shown decide: pie 1 explodes B, pie 2 explodes D.
    const float aFlags[] = {0, 1, 0, 0, 0, 0, 0, 1};
    for (float f : aFlags)
        p.m_aYData.Add(f);
    const int d = 250;   // 5000 x 0.05
    std::vector<Wedge> w = WedgesOf(Render(p));
    ASSERT_EQ(w.size(), 4u);
    // Two slices without a flag must not differ, which makes w[0] a fair base for the others.
    EXPECT_EQ(Offset(w[0], w[2]), MP0());
    // The middle of B is the share before it, 0.2, plus half of its own 0.3.
    EXPECT_EQ(Offset(w[1], w[0]), Outward(-Sweep(0.2 + 0.15), d));
    EXPECT_EQ(Offset(w[3], w[0]), MP0());

    p.SetCurrentSubset(2);
    w = WedgesOf(Render(p, OVRI_SUBSETS));
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(Offset(w[1], w[0]), MP0());
    EXPECT_EQ(Offset(w[3], w[0]), Outward(-Sweep(0.65 + 0.175), d));

    // Slice mode 1: the explode list holds, in every pie, and the flags do not.
    p.m_bUseUserSettings = TRUE;
    p.m_nUserSliceMode = OVSLICES_CUSTOMEXPLODE;
    // Names C, which has no flag in either pie, so the list and the flags cannot be mistaken for
    // each other.
    p.m_aSlicesToExplode.Add(2);
    p.ReinitializeCustoms();
    for (int nSubset : {1, 2}) {
        SCOPED_TRACE(nSubset);
        p.SetCurrentSubset(nSubset);
        w = WedgesOf(Render(p, OVRI_SUBSETS));
        ASSERT_EQ(w.size(), 4u);
        EXPECT_EQ(Offset(w[2], w[0]), Outward(-Sweep(0.5 + 0.075), d));
        EXPECT_EQ(Offset(w[1], w[0]), MP0());
        EXPECT_EQ(Offset(w[3], w[0]), MP0());
    }
}

TEST_F(PieDrawTest, TheShadowPassDrawsEverySliceInBlackFirst)
{
    PieChart& p = NewPie({{100, 150, 75, 175}});
    p.m_bDataShadows = TRUE;
    // One flag for four points: the slices beyond the end of the flag array stay in place.
    p.m_aYData.Add(1);   // A exploded
    Reinit(p);
    const std::vector<Wedge> w = WedgesOf(Render(p));
    ASSERT_EQ(w.size(), 8u);
    // The four black wedges come before the four coloured ones, so no shadow covers a slice drawn
    // earlier.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w[i].crFill, RGB(0, 0, 0));
        EXPECT_EQ(w[4 + i].crFill, kColors[i]);
        EXPECT_EQ(Offset(w[i], w[4 + i]), (MetaPoint{40, 40})) << "the shadow moves with its slice";
    }
    EXPECT_EQ(Offset(w[4], w[5]), Outward(-Sweep(0.1), 250));
}

TEST_F(PieDrawTest, TheClosingSliceNeverTakesTheFirstSlicesColour)
{
    PieChart& p = NewPie({{1, 1, 1}});
    p.m_aSubsetColors.RemoveAll();
    p.m_aSubsetColors.Add(kColors[0]);
    // With two colours the third slice would come round to index 0, the colour of the first slice,
    // which it touches where the pie closes. It takes index 1 instead, even though its other
    // neighbour has that too.
    p.m_aSubsetColors.Add(kColors[1]);
    const std::vector<Wedge> w = WedgesOf(Render(p));
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].crFill, kColors[0]);
    EXPECT_EQ(w[1].crFill, kColors[1]);
    EXPECT_EQ(w[2].crFill, kColors[1]);
}

TEST_F(PieDrawTest, MonochromeKeepsTheColoursOfSkippedSlices)
{
    // In monochrome C takes index 1, directly after A. In colour the same values give it index 2,
    // as the case "a zero slice is named below" shows.
    PieChart& p = NewPie({{5, 0, 5}});
    p.m_nViewingStyle = 1;
    p.m_aMonoSubsetColors.RemoveAll();
    for (COLORREF cr : kColors)
        p.m_aMonoSubsetColors.Add(cr);
    Reinit(p);
    const std::vector<Wedge> w = WedgesOf(Render(p));
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].crFill, kColors[1]) << "no colour is passed over for the zero slice";
}

TEST_F(PieDrawTest, HotSpotsLieOnTheLabelsTheTitleAndTheNamesBelow)
{
    PieChart& p = NewPie({{1, 1, 1, 1}, {50, 46, 2, 2}});
    p.m_bPointHotSpots = p.m_bSubsetHotSpots = TRUE;
    p.m_nGroupPercentages = 5;
    // The position counts from 1, so this shows the second pie, whereas the hot spots report the
    // same pie as subset 1, counted from 0.
    p.m_nSubsetScrollPos = 2;
    p.m_aSubsetLabels.RemoveAll();
    p.m_aSubsetLabels.Add("Subset 2");
    p.m_aSubsetLabels.Add("Second");
    Reinit(p);
    const MetafileReader r = Render(p);

    ASSERT_EQ(p.m_aSubsetHotSpots.GetSize(), 1);
    const HOTSPOT title = p.m_aSubsetHotSpots.ElementAt(0);
    const MetaRecord* pTitle = r.FindText("Second");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(title.nType, OVSPOT_SUBSET);
    EXPECT_EQ(title.nIndex1, 1);
    EXPECT_EQ(title.nIndex2, 0);
    EXPECT_EQ(title.rect.top, pTitle->points[0].y);
    // The title is centred on its anchor, so the spot's edges lie equally far from it and add up
    // to twice its x.
    EXPECT_EQ(title.rect.left + title.rect.right, 2 * pTitle->points[0].x);

    // Labels of A and B (right-aligned), the merged slice (left-aligned), then C and D below.
    ASSERT_EQ(p.m_aPointHotSpots.GetSize(), 5);
    const int aIndex[] = {0, 1, 999, 2, 3};
    std::vector<MetaPoint> anchors;
    const std::vector<MetaRecord>& recs = r.Records();
    // The line below is drawn in pieces from one MoveTo, so C and D share the fourth anchor and
    // five hot spots go with four anchors.
    for (size_t i = 0; i + 1 < recs.size(); ++i)
        if (recs[i].kind == MetaKind::MoveTo && IsText(recs[i + 1]))
            anchors.push_back(recs[i].points[0]);
    ASSERT_EQ(anchors.size(), 4u);   // three labels and the line below
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const HOTSPOT s = p.m_aPointHotSpots.ElementAt(i);
        EXPECT_EQ(s.nType, OVSPOT_POINT);
        EXPECT_EQ(s.nIndex1, aIndex[i]);
        EXPECT_EQ(s.nIndex2, 1);
        EXPECT_GT(s.rect.right, s.rect.left);
        if (i < 3) {
            EXPECT_EQ(s.rect.top, anchors[i].y);
            EXPECT_EQ(s.rect.bottom - s.rect.top, p.m_nPointLabelHeight);
            // A right-aligned label ends at its anchor and a left-aligned one starts there, so the
            // edge to compare depends on the side.
            EXPECT_EQ(i < 2 ? s.rect.right : s.rect.left, anchors[i].x);
        } else {
            EXPECT_EQ(s.rect.top, anchors[3].y);
            EXPECT_GT(s.rect.left, anchors[3].x) << "after the \"* Other, \" piece";
        }
    }
    EXPECT_GT(p.m_aPointHotSpots.ElementAt(4).rect.left, p.m_aPointHotSpots.ElementAt(3).rect.right);
}

TEST_F(PieDrawTest, ASubsetWithoutValuesDrawsNoPie)
{
    // The second pie has values, so the chart as a whole is accepted although the pie shown is
    // empty.
    PieChart& p = NewPie({{0, 0}, {3, 4}});
    p.m_bPointHotSpots = p.m_bSubsetHotSpots = TRUE;
    Reinit(p);
    const MetafileReader r = Render(p);
    EXPECT_TRUE(WedgesOf(r).empty());
    EXPECT_TRUE(LabelsOf(r).empty()) << "no title, labels or line below";
    EXPECT_EQ(p.m_aPointHotSpots.GetSize(), 0);
    EXPECT_EQ(p.m_aSubsetHotSpots.GetSize(), 0);
    EXPECT_EQ(r.OfKind(MetaKind::Polyline).size(), 1u) << "the panel's frame is drawn";
}

TEST_F(PieDrawTest, FiveHundredSlicesAreAllDrawn)
{
    // The values 1 to 500 add up to 125250, so the thinnest slice is under a thousandth of a
    // percent. None is zero, so there is no line below and the texts number exactly 500.
    std::vector<float> values;
    for (int i = 0; i < 500; ++i)
        values.push_back((float)(i + 1));
    PieChart& p = NewPie({values});
    const MetafileReader r = Render(p);
    EXPECT_EQ(WedgesOf(r).size(), 500u);
    EXPECT_EQ(LabelsOf(r).size(), 500u);
}

// A label that leaves the pie less than 0.2 of the width raises the font size
// step; one that never can still ends the layout, and the pie is drawn.
TEST_F(PieDrawTest, LongLabelsShrinkTheTextsAndTheLayoutEnds)
{
    PieChart& p = NewPie({{1, 2}});
    // Starts at step 0, so a higher step afterwards shows that the layout had to shrink the texts.
    p.m_nFontSize = 0;
    p.m_aPointLabels.SetAt(0, "A label long enough to push the pie out");
    Reinit(p);
    Render(p);
    EXPECT_GT(p.m_nActiveFontSize, 0);
    // What is left of the grid's width after label room on both sides; 1000 is 0.2 of the 5000
    // units.
    const int nRoom = p.m_rcGrid.right - p.m_rcGrid.left - 2 * (p.m_nPieLabelWidth + 250);
    EXPECT_GE(nRoom, 1000);

    // No font step makes this text fit, so the layout has to stop at its last step instead of
    // trying again without end.
    p.m_aPointLabels.SetAt(0, CString('W', 2000));
    Reinit(p);
    const MetafileReader r = Render(p);
    EXPECT_LE(p.m_nActiveFontSize, 6);
    EXPECT_EQ(WedgesOf(r).size(), 2u);
    p.ReinitializeCustoms();
    EXPECT_EQ(p.m_nActiveFontSize, 0) << "the next settings in effect reset the size";
}

// Slices of exactly the threshold merge too (5% is 18 degrees, within
// 5 x 3.60001).
TEST_F(PieDrawTest, EachGroupingThresholdMergesTheSlicesAtOrBelowIt)
{
    // The values add up to 100, so each is its own percentage. A grouping of 2 merges 1 + 1 + 2 +
    // 2 = 6%, and 11 slices less 4 plus the merged one make 8 wedges.
    PieChart& p = NewPie({{70, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}});
    const struct { int nGrouping; size_t nWedges; const char* lpszOther; } aCases[] = {
        {0, 11, nullptr}, {1, 10, "2.00% Other *"}, {2, 8, "6.00% Other *"},
        {3, 6, "12.00% Other *"}, {4, 4, "20.00% Other *"}, {5, 2, "30.00% Other *"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nGrouping);
        p.m_nGroupPercentages = c.nGrouping;
        Reinit(p);
        const MetafileReader r = Render(p);
        const std::vector<Wedge> w = WedgesOf(r);
        EXPECT_EQ(w.size(), c.nWedges);
        const std::vector<std::string> labels = LabelsOf(r);
        // One text for each wedge, and with a merged slice one more for the line below.
        ASSERT_EQ(labels.size(), c.nWedges + (c.lpszOther ? 1 : 0));
        if (!c.lpszOther)
            continue;
        EXPECT_EQ(labels[c.nWedges - 1], c.lpszOther) << "the merged slice comes last";
        // A search limited to position 0 tests how the text begins; B and C are merged at every
        // threshold from 1 up, and come first in point order.
        EXPECT_EQ(labels.back().rfind("* Other, B 1.00%, C 1.00%", 0), 0u) << labels.back();
        EXPECT_TRUE(SameAngle(w.back().dEnd, 0.0)) << "and closes the pie";
    }
}

TEST_F(PieDrawTest, ACustomChartListDrawsItsSlicesInItsOrder)
{
    PieChart& p = NewPie({{100, 150, 75, 175}});
    p.m_bUseUserSettings = TRUE;
    p.m_nUserSliceMode = OVSLICES_CUSTOMCHART;
    // The shares are taken from the listed slices alone: D is 175 of 275, or 63.64%, and comes
    // first because the list does.
    p.m_aSlicesToChart.Add(3);
    p.m_aSlicesToChart.Add(0);
    p.ReinitializeCustoms();
    MetafileReader r = Render(p);
    const std::vector<Wedge> w = WedgesOf(r);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_TRUE(SameAngle(w[0].dEnd, -Sweep(175.0 / 275)));
    EXPECT_EQ(LabelsOf(r), (std::vector<std::string>{" 63.64%D", "36.36% A"}));

    p.m_aSlicesToChart.RemoveAll();
    // Drawing reads the list anew, so emptying it needs no re-initialisation to show.
    r = Render(p);
    EXPECT_TRUE(WedgesOf(r).empty()) << "an empty list charts nothing";
}

TEST_F(PieDrawTest, ExtremeValuesMakeWholeTexts)
{
    // The two large values add up to 6e38, beyond the largest float of about 3.4e38, and each has
    // 39 digits before the point.
    PieChart& p = NewPie({{3e38f, 3e38f, 0}});
    p.m_nSliceLabelType = OVPIELABEL_VALUE;
    Reinit(p);
    char szValue[64];
    // The float nearest to 3e38 is not exactly that number, so its digits are printed here rather
    // than written out.
    snprintf(szValue, sizeof szValue, "%.2f", (double)3e38f);
    const std::vector<std::string> labels = LabelsOf(Render(p));
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], std::string(" ") + szValue + "A");
    EXPECT_EQ(labels[2], "* Zero Data, C");
    EXPECT_EQ(p.m_nWidestValueIndex, 2) << "a value text longer than the widest search holds does not count";
}

// Every pen, brush and font of the slices, labels and the line below goes
// again, on every road through the drawing.
TEST_F(PieDrawTest, RebuildsLeaveNoDrawingObjectBehind)
{
    PieChart& p = NewPie({{50, 46, 2, 2, 0}, {1, 2, 3, 4, 5}});
    p.m_bDataShadows = p.m_bPointHotSpots = p.m_bSubsetHotSpots = TRUE;
    p.m_nGroupPercentages = 5;
    p.m_aYData.Add(1);
    Reinit(p);
    // A first image comes before the count, so objects the chart keeps from one image to the next
    // are already in it.
    Render(p);
    const OvGdiKind aKinds[] = {OVGDI_PEN, OVGDI_BRUSH, OVGDI_FONT, OVGDI_DC};
    long aBefore[4];
    for (int i = 0; i < 4; ++i)
        aBefore[i] = OvGdiLiveCount(aKinds[i]);
    // The values bring in a merged slice, a zero slice, the line below, an exploded slice and
    // shadows, so each rebuild passes through all of that drawing.
    for (int nAction : {OVRI_TOTAL, OVRI_SUBSETS, OVRI_POINTS})
        Render(p, nAction);
    p.SetCurrentSubset(2);
    ASSERT_TRUE(p.ResetImage(OVRI_EXPORT, 400, 300));
    MetafileReader exported;
    ASSERT_TRUE(exported.LoadHandle(p.m_hExportImage));
    // The second pie's smallest share is 1 of 15, or 6.67%, above the grouping of 5, so its five
    // slices are drawn twice: once as shadows, once in colour.
    EXPECT_EQ(WedgesOf(exported).size(), 10u) << "the export holds the pie shown, with shadows";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(OvGdiLiveCount(aKinds[i]), aBefore[i]) << i;
}

} // namespace

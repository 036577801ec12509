// The point labels along the X axis: horizontal and vertical texts, thinned
// to the label step with the offset of the first label, their hot spots, the
// text modes without labels, and the point rebuild's own layer.
#include "plotfixture.h"

namespace {

// Records the point labels into a metafile layer and reads back their texts, reference points,
// fonts and hot spots. The first three tests build a graph with Labelled, change a few members and
// call Draw, which records DrawPointLabels alone. LabelsOf then reduces the layer to texts and
// positions that can be compared. The last test goes through ResetImage instead, to see the labels
// both in their layer and in the finished image.
class PointLabelTest : public PlotFixture {
protected:
    // Labels "P0".."Pn" on the known geometry, 1000 units a point.
    BaseGrph& Labelled(int nPoints)
    {
        BaseGrph& g = NewGraph(2, nPoints);
        SetGeometry(g);
        g.m_aPointLabels.RemoveAll();
        for (int p = 0; p < nPoints; ++p)
            g.m_aPointLabels.Add(("P" + std::to_string(p)).c_str());
        // A major tick of 100 labels each point; the thinning cases raise it to 200 and 300 for
        // every second and third.
        g.m_dXMajorTick = 100.0;
        g.m_nPointLabelCount = 0;
        g.m_nXLabelStart = 0;
        g.m_nActiveGraphOrTable = 0;
        g.m_nXAxisTextMode = 0;
        g.m_nPointLabelHeight = 80;
        g.m_nPointLabelWidth = 40;
        g.m_nTextHeight = 100;
        g.m_nXTickHeight = 30;
        g.m_bVertPointLabels = FALSE;
        g.m_bPointHotSpots = TRUE;
        return g;
    }
    // The fixture's Record reads back the plot layer, so the labels need a recording of their own
    // that loads the label layer.
    static MetafileReader Draw(BaseGrph& g, int nTableShown = 0)
    {
        int nAction = OVRI_TOTAL, nWidth = 500, nHeight = 500;
        g.BeginImage(nAction, nWidth, nHeight);
        g.DrawPointLabels(nTableShown);
        g.EndImage(nAction);
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(g.m_hPointLabelLayer)) << r.Error();
        return r;
    }
};

struct Label {
    std::string text;
    MetaPoint at;
};

// Either kind of text record counts as a label, and the order is that of drawing.
std::vector<Label> LabelsOf(const MetafileReader& r)
{
    std::vector<Label> v;
    for (const MetaRecord& rec : r.Records())
        if (rec.kind == MetaKind::TextOut || rec.kind == MetaKind::ExtTextOut)
            v.push_back({rec.text, rec.points[0]});
    return v;
}

// EXPECT_EQ on two vectors of labels needs this to compare them, and the stream operator below to
// print a readable mismatch.
bool operator==(const Label& a, const Label& b) { return a.text == b.text && a.at == b.at; }
std::ostream& operator<<(std::ostream& os, const Label& l) { return os << l.text << "@" << l.at; }

TEST_F(PointLabelTest, LabelsStandUnderTheirColumnsAndThinToTheStep)
{
    // Under the grid: bottom 4000 + tick 30 + (100 - 80) / 2.
    const int y = 4040;
    struct Case {
        const char* szName;
        int nPoints;
        double dMajorTick;
        int nLabelCount, nLabelStart;
        std::vector<Label> labels;
    };
    // Column p stands at 1000 + 1000 * (p + 1), so P0 is at 2000 and not on the grid's left edge.
    // Labels are expected beyond the right edge 4000 as well: P3 at 5000 and P5 at 7000.
    const Case cases[] = {
        {"one a point", 3, 100.0, 0, 0, {{"P0", MP(2000, y)}, {"P1", MP(3000, y)}, {"P2", MP(4000, y)}}},
        {"every second point, the last of each pair", 4, 200.0, 2, 0, {{"P1", MP(3000, y)}, {"P3", MP(5000, y)}}},
        // The first label on point 1: shifted back by (2 - 1) / 2 of a column.
        {"every second point from the first", 4, 200.0, 2, 1, {{"P0", MP(2000, y)}, {"P2", MP(4000, y)}}},
        {"every third point", 6, 300.0, 2, 0, {{"P2", MP(4000, y)}, {"P5", MP(7000, y)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        BaseGrph& g = Labelled(c.nPoints);
        g.m_dXMajorTick = c.dMajorTick;
        g.m_nPointLabelCount = c.nLabelCount;
        g.m_nXLabelStart = c.nLabelStart;
        const MetafileReader r = Draw(g);
        EXPECT_EQ(LabelsOf(r), c.labels);
        for (const MetaRecord& rec : r.Records()) {
            if (rec.kind != MetaKind::TextOut && rec.kind != MetaKind::ExtTextOut)
                continue;
            const MetaRecord* p = &rec;
            EXPECT_EQ(p->state.font.nEscapement, 0);
            EXPECT_EQ(p->state.font.nHeight, 80);
            EXPECT_EQ(p->state.font.bQuality, DRAFT_QUALITY);
            // TA_CENTER shares a bit with TA_RIGHT, so the masked value is compared with the whole
            // constant; a test for non-zero would accept right-aligned text too.
            EXPECT_EQ(p->state.uTextAlign & TA_CENTER, (UINT)TA_CENTER);
        }
        // The sizes must agree before c.labels[i] is read in the loop.
        ASSERT_EQ(g.m_aPointHotSpots.GetSize(), static_cast<int>(c.labels.size()));
        for (int i = 0; i < g.m_aPointHotSpots.GetSize(); ++i) {
            const HOTSPOT& spot = g.m_aPointHotSpots.GetAt(i);
            EXPECT_EQ(spot.nType, OVSPOT_POINT);
            // nIndex1 is the index of the point, not the place of the label in the list: with
            // every third point the two spots carry 2 and 5.
            EXPECT_EQ("P" + std::to_string(spot.nIndex1), c.labels[i].text);
            EXPECT_EQ(spot.rect.top, y);
            EXPECT_EQ(spot.rect.bottom, y + 80);
            // The spot is as wide as its text, so half the width may be rounded; one unit is
            // allowed for that.
            EXPECT_NEAR((spot.rect.left + spot.rect.right) / 2.0, c.labels[i].at.x, 1.0);
        }
    }
}

// The escapement counts tenths of a degree: 2700 reads downward, 900 upward. Downward text extends
// to the left of its reference point and upward text to the right, so they are anchored on
// opposite sides of the column. For P0 at 2000 the anchors are 2050 and 1950, and either way the
// hot spot spans 1950 to 2050.
TEST_F(PointLabelTest, VerticalLabelsTurnBesideTheirColumns)
{
    struct Case {
        const char* szName;
        BOOL bUpward;
        int nDisplay, nTableShown;
        int nEscapement;
        int dx;        // from the column
    };
    // 1.25 x the label width 40 beside the column.
    const Case cases[] = {
        {"downward under the grid", FALSE, 0, 0, 2700, 50},
        {"upward under the grid", TRUE, 0, 0, 900, -50},
        {"over a table alone: upward", FALSE, 1, 1, 900, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        BaseGrph& g = Labelled(2);
        g.m_bVertPointLabels = TRUE;
        g.m_bVertTextUpward = c.bUpward;
        g.m_nActiveGraphOrTable = c.nDisplay;
        // The table is placed in each case, but only the last one, with the table alone, measures
        // from its top at 4500.
        g.m_rcTable = CRect(1000, 4500, 4000, 4900);
        g.m_nXLabelHeight = 300;
        const MetafileReader r = Draw(g, c.nTableShown);
        std::vector<const MetaRecord*> texts;
        for (const MetaRecord& rec : r.Records())
            if (rec.kind == MetaKind::TextOut || rec.kind == MetaKind::ExtTextOut)
                texts.push_back(&rec);
        ASSERT_EQ(texts.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const MetaRecord& t = *texts[i];
            EXPECT_EQ(t.text, "P" + std::to_string(i));
            EXPECT_EQ(t.state.font.nEscapement, c.nEscapement);
            EXPECT_EQ(t.points[0].x, 2000 + 1000 * i + c.dx);
            EXPECT_EQ(t.state.uTextAlign & TA_CENTER, 0u) << "left-aligned";
            const HOTSPOT& spot = g.m_aPointHotSpots.GetAt(i);
            EXPECT_EQ(spot.rect.right - spot.rect.left, 100) << "2.5 label widths across";
            // Downward text hangs from the end of the tick, 4000 + 30, so its anchor is the top of
            // the spot. Upward text stands on its anchor, which is therefore the bottom.
            if (c.nEscapement == 2700) {
                EXPECT_EQ(t.points[0].y, 4030);
                EXPECT_EQ(spot.rect.top, 4030);
                EXPECT_EQ(spot.rect.right, t.points[0].x);
            } else {
                EXPECT_EQ(spot.rect.bottom, t.points[0].y);
                EXPECT_EQ(spot.rect.left, t.points[0].x);
            }
        }
        if (c.nDisplay == 1) {
            // The division is in integers: 30 / 4 is 7, which puts the headers at 4493.
            EXPECT_EQ(texts[0]->points[0].y, 4500 - 30 / 4) << "column headers over the table";
        } else if (c.nEscapement == 900) {
            EXPECT_GT(texts[0]->points[0].y, 4030) << "the text rises from below the tick";
        }
    }
}

TEST_F(PointLabelTest, TextModesWithoutLabelsDrawNothingAndClearTheHotSpots)
{
    for (int nMode : {1, 3}) {
        BaseGrph& g = Labelled(3);
        // A spot left from an earlier drawing is planted first; without it an empty list would not
        // show that the call clears anything.
        const HOTSPOT old = {{0, 0, 1, 1}, OVSPOT_POINT, 0, 0};
        g.m_aPointHotSpots.Add(old);
        g.m_nXAxisTextMode = nMode;
        EXPECT_TRUE(LabelsOf(Draw(g)).empty()) << "mode " << nMode;
        EXPECT_EQ(g.m_aPointHotSpots.GetSize(), 0);
    }
}

TEST_F(PointLabelTest, TheRendererDrawsThemOnceIntoTheirLayer)
{
    // Only the texts are checked here, so the known geometry is not needed.
    BaseGrph& g = NewGraph(2, 4);
    g.m_aPointLabels.RemoveAll();
    for (const char* sz : {"Jan", "Feb", "Mar", "Apr"})
        g.m_aPointLabels.Add(sz);
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    MetafileReader labels;
    ASSERT_TRUE(labels.LoadHandle(g.m_hPointLabelLayer));
    EXPECT_EQ(labels.Texts(), (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr"}));
    MetafileReader image;
    ASSERT_TRUE(image.LoadHandle(g.m_hImage));
    const auto texts = image.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Feb"), 1) << "no axis draws them again";

    // A point rebuild re-records them with the new labels.
    g.m_aPointLabels.SetAt(1, "February");
    // There is no Reinitialize after the label is changed: the point rebuild alone has to pick up
    // the new text. The layer's handle is read from the graph again for the same reason.
    ASSERT_TRUE(g.ResetImage(OVRI_POINTS, 400, 400));
    ASSERT_TRUE(labels.LoadHandle(g.m_hPointLabelLayer));
    EXPECT_EQ(labels.Texts(), (std::vector<std::string>{"Jan", "February", "Mar", "Apr"}));
}

} // namespace

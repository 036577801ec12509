// Shadowed panels of every kind, the desk around a rectangle, and the subset
// colours handed out in turn.
#include "imagefixture.h"

namespace {

// Every role has a colour of its own, so a shape drawn with the wrong one cannot pass by chance.
const COLORREF kShadow = RGB(1, 2, 3);
const COLORREF kGraphFore = RGB(10, 0, 0);
const COLORREF kGraphBack = RGB(20, 0, 0);
const COLORREF kTableFore = RGB(0, 30, 0);
const COLORREF kTableBack = RGB(0, 40, 0);
const COLORREF kDeskBack = RGB(0, 0, 50);

// Draws with known colours and depths, then reads the shapes back from the plot layer as records.
class PanelTest : public ImageTest {
protected:
    void SetUp() override
    {
        ImageTest::SetUp();
        // A fatal failure in the base SetUp returns only from that method. Going on would use a
        // chart that may not exist.
        if (HasFatalFailure())
            return;
        RBaseEnt& chart = Chart();
        chart.m_dwCurrentShadowColor = kShadow;
        chart.m_dwCurrentGraphForeColor = kGraphFore;
        chart.m_dwCurrentGraphBackColor = kGraphBack;
        chart.m_dwCurrentTableForeColor = kTableFore;
        chart.m_dwCurrentTableBackColor = kTableBack;
        chart.m_dwCurrentDeskBackColor = kDeskBack;
        // The two depths differ so that swapping them would show. They are set before the rebuild
        // and still hold while it draws, as the expected shadow points rely on them.
        chart.m_nShadowOffsetX = 38;
        chart.m_nShadowOffsetY = 76;
        chart.m_nThinLineWidth = 6;
    }

    // The plot layer after the drawing of one rebuild.
    template <class Draw> MetafileReader Record(Draw draw)
    {
        // The layer can be read only once EndImage has closed it, which is why the drawing is
        // passed in as a function to run between the two calls.
        int nAction = OVRI_TOTAL, nWidth = 400, nHeight = 300;
        Chart().BeginImage(nAction, nWidth, nHeight);
        draw(Chart());
        Chart().EndImage(nAction);
        return Read(Chart().m_hPlotLayer);
    }
};

// Gives a braced list a definite vector type, which the comparison macros cannot work out from the
// braces themselves.
std::vector<MetaPoint> Points(std::initializer_list<MetaPoint> points) { return points; }

TEST_F(PanelTest, EveryPanelKindDrawsItsShadowThenItsPanel)
{
    struct Case {
        int nKind;
        MetaKind panelKind;
        COLORREF crOutline;
        COLORREF crFill;
    };
    // Kinds 0 and 1 are filled, 4 and 5 only outlined; within each pair the first uses the graph
    // colours and the second the table colours. The fill of 0 in the outlined rows is never
    // compared.
    const Case aCases[] = {
        {0, MetaKind::Polygon, kGraphFore, kGraphBack},
        {1, MetaKind::Polygon, kTableFore, kTableBack},
        {4, MetaKind::Polyline, kGraphFore, 0},
        {5, MetaKind::Polyline, kTableFore, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nKind);
        const MetafileReader reader =
            Record([&](RBaseEnt& chart) { chart.DrawPanel(c.nKind, 100, 200, 1000, 800); });
        const std::vector<MetaRecord>& records = reader.Records();
        // The count is asserted before the records are indexed: two shadow strips and one panel,
        // in that order, so that the panel lies on top.
        ASSERT_EQ(records.size(), 3u);
        // The shadow: the panel moved right by the horizontal and down by the vertical depth.
        const MetaRecord& bottom = records[0];
        const MetaRecord& right = records[1];
        EXPECT_EQ(bottom.kind, MetaKind::Rectangle);
        // The strip below the panel starts at 100 + 38 = 138 and ends at 1000 + 38 = 1038, from
        // the panel's bottom edge at 800 down to 800 + 76 = 876.
        EXPECT_EQ(bottom.points, Points({{138, 800}, {1038, 876}}));
        EXPECT_EQ(right.kind, MetaKind::Rectangle);
        // The strip on the right starts at 200 + 76 = 276 and reaches down to 876. The two overlap
        // in the lower right corner, which does not show because they share one colour.
        EXPECT_EQ(right.points, Points({{1000, 276}, {1038, 876}}));
        for (const MetaRecord* r : {&bottom, &right}) {
            EXPECT_EQ(r->state.pen.crColor, kShadow);
            EXPECT_EQ(r->state.pen.wStyle, PS_SOLID);
            // The outline is as wide as m_nThinLineWidth, set to 6 above.
            EXPECT_EQ(r->state.pen.nWidth, 6);
            EXPECT_EQ(r->state.brush.crColor, kShadow);
            EXPECT_EQ(r->state.brush.wStyle, BS_SOLID);
        }
        const MetaRecord& panel = records[2];
        EXPECT_EQ(panel.kind, c.panelKind);
        EXPECT_EQ(panel.state.pen.crColor, c.crOutline);
        EXPECT_EQ(panel.state.pen.nWidth, 6);
        if (c.panelKind == MetaKind::Polygon) {
            // A polygon closes itself, so four corners are enough. The polyline in the other
            // branch has to repeat its first corner as a fifth point to close the outline.
            EXPECT_EQ(panel.points, Points({{100, 200}, {1000, 200}, {1000, 800}, {100, 800}}));
            EXPECT_EQ(panel.state.brush.crColor, c.crFill);
        } else {
            EXPECT_EQ(panel.points,
                      Points({{100, 200}, {1000, 200}, {1000, 800}, {100, 800}, {100, 200}}));
        }
        // Only the stock pen, brush and font selected before the layer closed stay open.
        EXPECT_EQ(reader.OpenObjects(), 3);
    }
}

TEST_F(PanelTest, UnknownPanelKindsDrawNothing)
{
    // The values cover the gap between the known kinds, one above them and one below. No records
    // at all means that the shadow is left out too, not just the panel.
    for (int nKind : {2, 3, 6, -1}) {
        const MetafileReader reader =
            Record([&](RBaseEnt& chart) { chart.DrawPanel(nKind, 100, 200, 1000, 800); });
        EXPECT_TRUE(reader.Records().empty()) << nKind;
    }
}

TEST_F(PanelTest, TheDeskCoversTheImageAroundTheRectangle)
{
    const MetafileReader reader =
        Record([](RBaseEnt& chart) { chart.FillDesk(100, 200, 1000, 800); });
    const std::vector<const MetaRecord*> polygons = reader.OfKind(MetaKind::Polygon);
    // Four strips surround the rectangle: above and below over the full width of 5000, left and
    // right only between its top at 200 and its bottom at 800. They meet at their edges and leave
    // the rectangle itself uncovered.
    ASSERT_EQ(polygons.size(), 4u);
    EXPECT_EQ(polygons[0]->points, Points({{0, 0}, {5000, 0}, {5000, 200}, {0, 200}}));
    EXPECT_EQ(polygons[1]->points, Points({{0, 200}, {100, 200}, {100, 800}, {0, 800}}));
    EXPECT_EQ(polygons[2]->points, Points({{1000, 200}, {5000, 200}, {5000, 800}, {1000, 800}}));
    EXPECT_EQ(polygons[3]->points, Points({{0, 800}, {5000, 800}, {5000, 5000}, {0, 5000}}));
    for (const MetaRecord* r : polygons) {
        EXPECT_EQ(r->state.pen.crColor, kDeskBack);
        // The pen is 1 wide and not the thin line's 6, since a wider outline would reach further
        // into the rectangle the desk has to leave free.
        EXPECT_EQ(r->state.pen.nWidth, 1);
        EXPECT_EQ(r->state.brush.crColor, kDeskBack);
    }
}

// With no rebuild there is no recorder to draw into. The calls have to return quietly, and getting
// to the end is the whole check.
TEST_F(PanelTest, PanelsAndDeskGoNowhereOutsideARebuild)
{
    Chart().DrawPanel(0, 1, 2, 3, 4);
    Chart().FillDesk(1, 2, 3, 4);
    Chart().DrawTitles();
    SUCCEED();
}

struct ColorCase {
    const char* lpszName;
    int nViewingStyle;
    std::vector<COLORREF> table;
    std::vector<COLORREF> expected;   // successive colours handed out
};

TEST_F(ImageTest, NextSubsetColorSkipsColoursThatWouldNotShow)
{
    const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255), blue = RGB(0, 0, 255);
    const COLORREF black = RGB(0, 0, 0), grey = RGB(128, 128, 128);
    // The back is white and the fore black in every row. In the first row red is handed out, white
    // skipped, blue handed out, black skipped, and the turn wraps round to red. With the
    // monochrome style black is allowed and only white is skipped.
    const ColorCase aCases[] = {
        {"colour style skips fore and back", 0, {red, white, blue, black}, {red, blue, red, blue}},
        {"monochrome skips only the back", 1, {black, white, grey}, {black, grey, black, grey}},
        {"every colour skipped", 0, {white, black}, {white, white, white}},
        {"empty table", 0, {}, {0, 0}},
    };
    for (const ColorCase& c : aCases) {
        SCOPED_TRACE(c.lpszName);
        RBaseEnt& chart = Chart();
        chart.m_dwCurrentGraphBackColor = white;
        chart.m_dwCurrentGraphForeColor = black;
        chart.m_nActiveViewingStyle = c.nViewingStyle;
        // The viewing style decides which table NextSubsetColor reads, so the row's colours must
        // go into the matching one.
        NCDWordArray& aTable = c.nViewingStyle > 0 ? chart.m_aMonoSubsetColors : chart.m_aSubsetColors;
        aTable.RemoveAll();
        for (COLORREF cr : c.table)
            aTable.Add(cr);
        // The position in the table belongs to the chart and outlives a row, so it has to go back
        // to 0 for each.
        chart.m_nNextColorIndex = 0;
        std::vector<COLORREF> got;
        for (size_t i = 0; i < c.expected.size(); ++i)
            got.push_back(chart.NextSubsetColor());
        // When every colour is skipped the search must still end: the row of white and black
        // yields white, its first colour, each time. An empty table yields 0.
        EXPECT_EQ(got, c.expected);
    }
    // After a reset the turn starts again with the first colour.
    Chart().m_aSubsetColors.RemoveAll();
    for (COLORREF cr : {red, white, blue})
        Chart().m_aSubsetColors.Add(cr);
    Chart().m_nActiveViewingStyle = 0;
    Chart().m_nNextColorIndex = 0;
    EXPECT_EQ(Chart().NextSubsetColor(), red);
    EXPECT_EQ(Chart().NextSubsetColor(), blue);
    // Without the reset the next colour would also be red, but only by wrapping; here it is red
    // because the turn starts over at index 0.
    Chart().m_nNextColorIndex = 0;
    EXPECT_EQ(Chart().NextSubsetColor(), red);
    // An index beyond the table reads 0 (black: the graph foreground, skipped),
    // then the turn starts again at the first colour.
    Chart().m_nNextColorIndex = 7;
    EXPECT_EQ(Chart().NextSubsetColor(), red);
}

} // namespace

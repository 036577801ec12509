// The subset legend as the renderer draws it into its own layer: entries in
// the rows the layout reserved, their samples by plotting method, legend
// annotations, hot spots, the subset rebuild and the legend's repaint area.
#include "plotfixture.h"
#include "engine/legendentries.h"
#include "engine/plotmethods.h"
#include "plotting/plotvariants.h"
#include <algorithm>

namespace {

// Two recognisable colours: the ink identifies legend texts, and the panel colour separates the
// tile under a marker from pieces in the entry's own colour.
const COLORREF kDeskInk = RGB(10, 20, 30);
const COLORREF kPanel = RGB(250, 250, 200);

// A failed load is reported but does not stop the test; the checks that follow then run on
// whatever the reader holds.
MetafileReader Read(HMETAFILE hMF)
{
    MetafileReader r;
    EXPECT_TRUE(r.LoadHandle(hMF)) << r.Error();
    return r;
}

// Where the legend drawing puts entry k (from 1): its centre and bottom.
MetaPoint EntryAt(const BaseGrph& g, int k)
{
    // Call this only when the legend has entries, since the first row's count is a divisor below.
    const int F = g.m_nLegendFirstRowCount;
    // Both rows share the cell width of the first. A lone entry gets a third of the axis and not
    // its full length. With an axis of 4000 and four entries a cell is 1000 wide, so entries 2 and
    // 6 are both centred 1500 from the left.
    const int P = static_cast<int>(static_cast<float>(g.m_nXAxisLength) / (F == 1 ? 3.0f : (float)F));
    // The legend stands on top of the upper X axis, so the heights of that axis's ticks, labels
    // and title are taken off the grid's top.
    const int Y0 = g.m_rcGrid.top - (g.m_nTopXTickHeight + g.m_nTopXLabelHeight + g.m_nTopXTitleHeight);
    const int col = k <= F ? k : k - F;
    // An entry is two text heights tall, sample above label. Raising the first row by that much
    // puts its bottom exactly on the second row's top.
    const int y = k <= F && g.m_nLegendSecondRowCount != 0 ? Y0 - 2 * g.m_nLegendTextHeight : Y0;
    return MP(g.m_rcGrid.left + P * col - P / 2, y);
}

std::vector<const MetaRecord*> Texts(const MetafileReader& r)
{
    // The reader lists text by record kind, and a label may be recorded as either of two. Sorting
    // by record index restores the drawing order that the tests rely on to match text k with entry
    // k.
    std::vector<const MetaRecord*> v = r.OfKind(MetaKind::TextOut);
    for (const MetaRecord* p : r.OfKind(MetaKind::ExtTextOut))
        v.push_back(p);
    std::sort(v.begin(), v.end(), [](const MetaRecord* a, const MetaRecord* b) { return a->nIndex < b->nIndex; });
    return v;
}

class LegendTest : public PlotFixture {
protected:
    BaseGrph& Legend(int nSubsets, const std::string& szLabel = "S", int nMethod = OVPLOT_BAR)
    {
        BaseGrph& g = NewGraph(nSubsets, 4);
        g.m_aSubsetLabels.RemoveAll();
        // Labels end in the subset's number, so a text found in the layer tells which subset it
        // belongs to.
        for (int s = 0; s < nSubsets; ++s)
            g.m_aSubsetLabels.Add((szLabel + std::to_string(s)).c_str());
        g.m_nWidestSubsetLabel = -1;
        g.m_nActivePlottingMethod[0] = nMethod;
        g.m_nActiveViewingStyle = OVVIEW_COLOR;
        g.m_bActiveMarkDataPoints = FALSE;
        g.m_bActiveDataShadows = FALSE;
        g.m_bSubsetHotSpots = TRUE;
        g.m_dwCurrentDeskForeColor = kDeskInk;
        g.m_dwCurrentGraphBackColor = kPanel;
        return g;
    }
    // Goes through the full renderer and then reads only the legend layer, so titles, axes and
    // data cannot disturb the counts. The handle is read after the rebuild.
    static MetafileReader Render(BaseGrph& g, int nAction = OVRI_TOTAL)
    {
        EXPECT_TRUE(g.ResetImage(nAction, 400, 400));
        return Read(g.m_hLegendLayer);
    }
};

TEST_F(LegendTest, EntriesFillTheReservedRowsAndNeverLeaveTheImage)
{
    for (const char* szLabel : {"S", "A rather long subset label number "}) {
        // The counts cover no legend at all, small legends and one beyond the limit: 1 gives no
        // entries, 7 gives 7 and 20 is cut to 14.
        for (int nSubsets : {1, 2, 7, 20}) {
            SCOPED_TRACE(std::string(szLabel) + " x " + std::to_string(nSubsets));
            BaseGrph& g = Legend(nSubsets, szLabel);
            const MetafileReader r = Render(g);
            const int nEntries = g.m_nLegendFirstRowCount + g.m_nLegendSecondRowCount;
            if (nSubsets == 1)
                EXPECT_EQ(nEntries, 0) << "one subset has no legend";
            else
                EXPECT_EQ(nEntries, std::min(nSubsets, 14));
            const auto texts = Texts(r);
            // Sizes are asserted, not just expected, because the loop below indexes texts, boxes
            // and hot spots by entry number.
            ASSERT_EQ(texts.size(), static_cast<size_t>(nEntries));
            const auto boxes = r.OfKind(MetaKind::Rectangle);
            ASSERT_EQ(boxes.size(), static_cast<size_t>(nEntries));
            ASSERT_EQ(g.m_aSubsetHotSpots.GetSize(), nEntries);
            const int h = g.m_nLegendTextHeight, w = g.m_nLegendTextWidth;
            for (int k = 1; k <= nEntries; ++k) {
                const MetaPoint at = EntryAt(g, k);
                const MetaRecord& text = *texts[k - 1];
                EXPECT_EQ(text.text, szLabel + std::to_string(k - 1));
                EXPECT_EQ(text.points[0], MP(at.x, at.y - h - h / 10)) << "entry " << k;
                // TA_BOTTOM and TA_BASELINE are in the mask to show that their bits are off: the
                // text is centred horizontally but hangs from its top, which is why its y lies
                // above the entry's bottom by more than one text height.
                EXPECT_EQ(text.state.uTextAlign & (TA_CENTER | TA_BOTTOM | TA_BASELINE), (UINT)TA_CENTER);
                EXPECT_EQ(text.state.crText, kDeskInk);
                // The box takes the upper half of the entry, four text widths wide. The label and
                // the hot spot belong to the lower half.
                EXPECT_EQ(boxes[k - 1]->points[0], MP(at.x - 2 * w, at.y - 2 * h));
                EXPECT_EQ(boxes[k - 1]->points[1], MP(at.x + 2 * w, at.y - h));
                EXPECT_EQ(boxes[k - 1]->state.brush.crColor, g.m_aSubsetColors.GetAt(k - 1));
                EXPECT_GE(boxes[k - 1]->points[0].x, g.m_rcGrid.left);
                EXPECT_LE(boxes[k - 1]->points[1].x, g.m_rcGrid.right);
                const HOTSPOT& spot = g.m_aSubsetHotSpots.GetAt(k - 1);
                EXPECT_EQ(spot.nType, OVSPOT_SUBSET);
                EXPECT_EQ(spot.nIndex1, k - 1);
                EXPECT_EQ(spot.rect.bottom, at.y);
                EXPECT_EQ(spot.rect.top, at.y - h);
                // Half a label's width may be rounded to whole units, so the middle may be off by
                // one.
                EXPECT_NEAR((spot.rect.left + spot.rect.right) / 2.0, at.x, 1.0);
            }
            if (g.m_nLegendSecondRowCount != 0) {
                EXPECT_LT(texts[0]->points[0].y, texts.back()->points[0].y) << "the first row is raised";
            }
        }
    }
}

TEST_F(LegendTest, TheSampleFollowsThePlottingMethod)
{
    struct Case {
        const char* szName;
        int nMethod;
        UINT nLineType;
        int nPieces;    // rectangles of the entry colour per entry
        int nTiles;     // rectangles of the graph panel colour per entry
    };
    // Only plain lines split their sample by line type. The spline row has type 1 as well but
    // expects a single solid bar.
    const Case cases[] = {
        {"bars: a box", OVPLOT_BAR, 0, 1, 0},
        {"points: a tile under the marker", OVPLOT_POINTS, 0, 1, 1},
        {"lines, solid: one bar", OVPLOT_LINE, 0, 1, 0},
        {"lines, dashed: two dashes", OVPLOT_LINE, 1, 2, 0},
        {"lines, dotted: four dots", OVPLOT_LINE, 2, 4, 0},
        {"spline, dashed: a solid bar", OVPLOT_SPLINE, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        BaseGrph& g = Legend(2, "S", c.nMethod);
        // Filled squares are recorded as rectangles, so the marker is counted as a piece just as a
        // box or dash is.
        SetList(g.m_aSubsetPointTypes, {5, 5});   // filled squares
        SetList(g.m_aSubsetLineTypes, {c.nLineType, c.nLineType});
        const MetafileReader r = Render(g);
        ASSERT_EQ(g.m_nLegendFirstRowCount, 2);
        // Only the first subset's colour is collected, so pieces holds one entry. The tiles share
        // one colour for both entries, hence the factor 2 in their check.
        const COLORREF crEntry = g.m_aSubsetColors.GetAt(0);
        std::vector<const MetaRecord*> pieces;
        int nTiles = 0;
        for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle)) {
            if (p->state.brush.crColor == crEntry)
                pieces.push_back(p);
            else if (p->state.brush.crColor == kPanel)
                ++nTiles;
        }
        EXPECT_EQ(static_cast<int>(pieces.size()), c.nPieces);
        EXPECT_EQ(nTiles, 2 * c.nTiles);
        const int h = g.m_nLegendTextHeight, w = g.m_nLegendTextWidth;
        const MetaPoint at = EntryAt(g, 1);
        if (c.nMethod == OVPLOT_LINE || c.nMethod == OVPLOT_SPLINE) {
            // The bar is centred in the sample's half of the entry, 1.5 text heights above the
            // bottom. Halving cuts to whole units on both sides: a thickness of 33 reaches 16 up
            // and 16 down.
            const int T = static_cast<int>(0.3f * h);
            for (const MetaRecord* p : pieces) {
                EXPECT_EQ(p->points[0].y, at.y - h - h / 2 - T / 2);
                EXPECT_EQ(p->points[1].y, at.y - h - h / 2 + T / 2);
            }
            if (c.nPieces == 1) {
                const int nHalf = static_cast<int>(3.25f * w);
                EXPECT_EQ(pieces[0]->points[0].x, at.x - nHalf);
                EXPECT_EQ(pieces[0]->points[1].x, at.x + nHalf);
            } else {
                // Pieces end to end from the pattern's left end, a gap apart.
                const int S = static_cast<int>(1.5f * w), G = S / 2;
                const int D = c.nLineType == 1 ? static_cast<int>(5.0f * w) : S;
                const int nLength = c.nPieces * D + (c.nPieces - 1) * G;
                EXPECT_EQ(pieces[0]->points[0].x, at.x - nLength / 2);
                EXPECT_EQ(pieces[1]->points[0].x, pieces[0]->points[0].x + D + G);
            }
        }
    }
}

TEST_F(LegendTest, AnnotationsFollowTheSubsetsOfTheirSide)
{
    BaseGrph& g = Legend(2);
    g.m_bActiveShowAnnotations = TRUE;
    // Three types for three outcomes: 0 is drawn as a box, 1003 belongs to the right side and is
    // left out here, and 40 is drawn as a line. Texts and colours below match them by position.
    SetList(g.m_aLegendAnnotationTypes, {0, 1003, 40});
    g.m_aLegendAnnotationTexts.RemoveAll();
    for (const char* sz : {"Target", "Right side", "Limit"})
        g.m_aLegendAnnotationTexts.Add(sz);
    g.m_aLegendAnnotationColors.RemoveAll();
    for (COLORREF cr : {RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 0, 0)})
        g.m_aLegendAnnotationColors.Add(cr);
    MetafileReader r = Render(g);
    std::vector<std::string> names;
    for (const MetaRecord* p : Texts(r))
        names.push_back(p->text);
    EXPECT_EQ(names, (std::vector<std::string>{"S0", "S1", "Target", "Limit"}))
        << "a right-side annotation needs a right axis";
    EXPECT_EQ(g.m_aSubsetHotSpots.GetSize(), 2) << "annotations are no hot spots";
    bool bBox = false, bLine = false;
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle)) {
        // The flags gather over all rectangles, since the subsets' own boxes are in the layer too.
        // The box is known by its colour and its full width of four text widths.
        bBox |= p->state.brush.crColor == RGB(0, 200, 0) && p->points[1].x - p->points[0].x == 4 * g.m_nLegendTextWidth;
        bLine |= p->state.brush.crColor == RGB(200, 0, 0);
    }
    EXPECT_TRUE(bBox) << "type 0: a box in the annotation's colour";
    EXPECT_TRUE(bLine) << "type 40: a line sample";
    // Annotations take the cells after the subsets, so the first one stands in the third cell.
    EXPECT_EQ(Texts(r)[2]->points[0].x, EntryAt(g, 3).x);

    // Only annotations: the entry keeps the legend's ink.
    SetList(g.m_aLegendSubsets, {99});
    g.m_dwCurrentDeskForeColor = kDeskInk;
    r = Render(g);
    const auto texts = Texts(r);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Target");
    EXPECT_EQ(texts[0]->state.crText, kDeskInk);

    g.m_bActiveShowAnnotations = FALSE;
    EXPECT_TRUE(Texts(Render(g)).empty()) << "annotations hidden, no subset listed";
}

TEST_F(LegendTest, LeftOutSubsetsUseUpTheirMonochromeColours)
{
    BaseGrph& g = Legend(4);
    g.m_nActiveViewingStyle = OVVIEW_MONOCHROME;
    // Entries and subsets no longer run in step: the first entry is subset 1, and its hot spot
    // must report the subset's number and not its place in the legend.
    SetList(g.m_aLegendSubsets, {1, 3});
    const MetafileReader r = Render(g);
    const auto boxes = r.OfKind(MetaKind::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(g.m_aSubsetHotSpots.GetAt(0).nIndex1, 1);
    EXPECT_EQ(g.m_aSubsetHotSpots.GetAt(1).nIndex1, 3);
    // The plotter's colours of subsets 1 and 3: the second and fourth taken.
    g.m_nNextColorIndex = 0;
    g.NextSubsetColor();
    const COLORREF cr1 = g.NextSubsetColor();
    g.NextSubsetColor();
    const COLORREF cr3 = g.NextSubsetColor();
    EXPECT_EQ(boxes[0]->state.brush.crColor, cr1);
    EXPECT_EQ(boxes[1]->state.brush.crColor, cr3);
}

TEST_F(LegendTest, ASubsetRebuildRedrawsOnlyTheLegendLayer)
{
    BaseGrph& g = Legend(4);
    g.m_szMainTitle = "Quarterly";
    ASSERT_TRUE(g.ResetImage(OVRI_TOTAL, 400, 400));
    // Texts are copied as strings before the rebuild, so they can be compared with whatever the
    // layers hold afterwards.
    const std::vector<std::string> titles = Read(g.m_hTitleLayer).Texts();
    const std::vector<std::string> labels = Read(g.m_hPointLabelLayer).Texts();
    // Without any label the comparison after the rebuild would only match two empty lists.
    ASSERT_FALSE(labels.empty());

    // The next page of subsets, as a subset scroll leaves it.
    SetList(g.m_aVisibleAxisSubsets[0], {2, 3});
    // Emptied by hand, so the two spots counted below can only come from the subset rebuild.
    g.m_aSubsetHotSpots.RemoveAll();
    ASSERT_TRUE(g.ResetImage(OVRI_SUBSETS, 400, 400));
    // The legend follows the visible subsets of the axis, while titles and point labels must keep
    // their texts unchanged.
    EXPECT_EQ(Read(g.m_hLegendLayer).Texts(), (std::vector<std::string>{"S2", "S3"}));
    EXPECT_EQ(Read(g.m_hTitleLayer).Texts(), titles);
    EXPECT_EQ(Read(g.m_hPointLabelLayer).Texts(), labels);
    ASSERT_EQ(g.m_aSubsetHotSpots.GetSize(), 2);
    EXPECT_EQ(g.m_aSubsetHotSpots.GetAt(0).nIndex1, 2);
}

} // namespace

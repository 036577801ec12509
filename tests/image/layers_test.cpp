// The layered screen image: which layers each reset action re-records, the
// order in which the composite plays them, export renderings and discarding.
#include "imagefixture.h"

namespace {

using Texts = std::vector<std::string>;

// Bytes of a metafile, to show that one is left exactly as it was.
std::vector<BYTE> BytesOf(HMETAFILE hMF)
{
    // Called without a buffer, GetMetaFileBitsEx returns the size it needs, so the first call
    // sizes the vector and the second fills it. A size of 0 leaves the vector empty.
    std::vector<BYTE> bytes(::GetMetaFileBitsEx(hMF, 0, NULL));
    // An empty vector has no storage to fill, so the second call is skipped and the caller gets no
    // bytes.
    if (!bytes.empty())
        ::GetMetaFileBitsEx(hMF, (UINT)bytes.size(), bytes.data());
    return bytes;
}

// One rebuild that marks each layer it re-records with a text of its own.
void Rebuild(RBaseEnt& chart, int nAction, const char* lpszSuffix)
{
    // BeginImage takes its action and both sizes by reference and may change them, so they have to
    // be variables. The action it leaves behind is the one EndImage gets.
    int nWidth = 400, nHeight = 300;
    chart.BeginImage(nAction, nWidth, nHeight);
    // The plot is marked last here although the composite plays it first. The order read back from
    // the image therefore comes from EndImage and not from the order of drawing.
    const struct { CDC* pDC; const char* lpszName; } aLayers[] = {
        {chart.TitleLayerRecorder(), "titles"},
        {chart.LegendLayerRecorder(), "legend"},
        {chart.PointLabelLayerRecorder(), "points"},
        {chart.PlotLayerRecorder(), "plot"},
    };
    for (const auto& layer : aLayers) {
        // A layer that the action does not re-record has no recorder. OVRI_SUBSETS, for example,
        // gives NULL for the titles, and the layer then keeps its earlier text without the suffix.
        if (layer.pDC)
            layer.pDC->TextOut(0, 0, (std::string(layer.lpszName) + lpszSuffix).c_str(),
                               (int)(strlen(layer.lpszName) + strlen(lpszSuffix)));
    }
    chart.EndImage(nAction);
}

// One total rebuild records all four layers. The test then reads the composite, two of the layers
// by name, and the mapping records that open the composite.
TEST_F(ImageTest, TotalRebuildComposesThePlotTitlesLegendAndPointLabelLayersInOrder)
{
    Rebuild(Chart(), OVRI_TOTAL, "");
    ASSERT_NE(Chart().m_hImage, (HMETAFILE)NULL);
    EXPECT_EQ(TextsOf(Chart().m_hImage), (Texts{"plot", "titles", "legend", "points"}));
    EXPECT_EQ(TextsOf(Chart().m_hTitleLayer), (Texts{"titles"}));
    EXPECT_EQ(TextsOf(Chart().m_hPlotLayer), (Texts{"plot"}));
    EXPECT_EQ(Chart().m_bBitmapDirty, TRUE);

    // The mapping has to come first in the metafile, because drawing records played before it
    // would be placed by whatever mapping the target had.
    MetafileReader image = Read(Chart().m_hImage);
    ASSERT_GE(image.Functions().size(), 2u);
    EXPECT_EQ(image.Functions()[0], META_SETWINDOWORG);
    EXPECT_EQ(image.Functions()[1], META_SETWINDOWEXT);
    ASSERT_FALSE(image.Records().empty());
    EXPECT_EQ(image.Records()[0].state.windowOrg, (MetaPoint{0, 0}));
    // The extent is 5000 x 5000 although the rebuild asked for 400 x 300: drawing is in image
    // units, whatever the output size.
    EXPECT_EQ(image.Records()[0].state.windowExt, (MetaPoint{5000, 5000}));
    // The layers hold only drawing: no window extent of their own.
    for (HMETAFILE hLayer : {Chart().m_hTitleLayer, Chart().m_hLegendLayer,
                             Chart().m_hPointLabelLayer, Chart().m_hPlotLayer}) {
        // A window extent inside a layer would be played along with its drawing and would change
        // the mapping for the layers after it.
        MetafileReader layer = Read(hLayer);
        for (WORD wFunction : layer.Functions())
            EXPECT_NE(wFunction, META_SETWINDOWEXT);
    }
}

TEST_F(ImageTest, PartialRebuildsReRecordOnlyTheirLayers)
{
    struct Case {
        int nAction;
        Texts expected;
        bool bTitlesKept, bLegendKept, bPointsKept;
    };
    // In each row the texts ending in "2" are the re-recorded layers. The plot is re-recorded in
    // both, so it has no flag of its own.
    const Case aCases[] = {
        {OVRI_SUBSETS, {"plot2", "titles", "legend2", "points"}, true, false, true},
        {OVRI_POINTS, {"plot2", "titles", "legend", "points2"}, true, true, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nAction);
        // A total rebuild opens every case, so all four layers start without a suffix. Otherwise
        // the second case would still find "legend2" from the first.
        Rebuild(Chart(), OVRI_TOTAL, "");
        const HMETAFILE hTitles = Chart().m_hTitleLayer;
        const HMETAFILE hLegend = Chart().m_hLegendLayer;
        const HMETAFILE hPoints = Chart().m_hPointLabelLayer;
        const std::vector<BYTE> titleBytes = BytesOf(hTitles);

        Rebuild(Chart(), c.nAction, "2");
        EXPECT_EQ(TextsOf(Chart().m_hImage), c.expected);
        // An equal handle means the layer was kept, a different one that it was recorded anew.
        EXPECT_EQ(Chart().m_hTitleLayer == hTitles, c.bTitlesKept);
        EXPECT_EQ(Chart().m_hLegendLayer == hLegend, c.bLegendKept);
        EXPECT_EQ(Chart().m_hPointLabelLayer == hPoints, c.bPointsKept);
        // Both actions keep the titles, so their bytes must match too: playing a layer into a new
        // composite must not alter it.
        EXPECT_EQ(BytesOf(Chart().m_hTitleLayer), titleBytes);
    }
}

TEST_F(ImageTest, ExportRenderingLeavesTheScreenImageAsItWas)
{
    Rebuild(Chart(), OVRI_TOTAL, "");
    const HMETAFILE hScreen = Chart().m_hImage;
    const std::vector<BYTE> screenBytes = BytesOf(hScreen);
    // The total rebuild has set the flag. Clearing it here lets the later check show that an
    // export does not set it again.
    Chart().m_bBitmapDirty = FALSE;

    int nAction = OVRI_EXPORT, nWidth = 400, nHeight = 300;
    Chart().BeginImage(nAction, nWidth, nHeight);
    // BeginImage turns OVRI_EXPORT into OVRI_TOTAL in the caller's variable. From then on only
    // m_bExportRendering tells the export apart, and EndImage is given the changed action.
    EXPECT_EQ(nAction, OVRI_TOTAL);
    EXPECT_EQ(Chart().m_bExportRendering, TRUE);
    // Every layer's drawing goes straight into the composite.
    EXPECT_EQ(Chart().PlotLayerRecorder(), Chart().m_pImageDC);
    EXPECT_EQ(Chart().TitleLayerRecorder(), Chart().m_pImageDC);
    Mark(Chart().PlotLayerRecorder(), "export plot");
    Mark(Chart().TitleLayerRecorder(), "export titles");
    Chart().EndImage(nAction);

    // The same handle with the same bytes shows that the screen image was neither replaced nor
    // written to.
    EXPECT_EQ(Chart().m_hImage, hScreen);
    EXPECT_EQ(BytesOf(Chart().m_hImage), screenBytes);
    EXPECT_EQ(Chart().m_bBitmapDirty, FALSE);
    ASSERT_NE(Chart().m_hExportImage, (HMETAFILE)NULL);
    // Only the two marked texts appear, in the order they were drawn, since no layers are played
    // in between.
    EXPECT_EQ(TextsOf(Chart().m_hExportImage), (Texts{"export plot", "export titles"}));
    MetafileReader exported = Read(Chart().m_hExportImage);
    ASSERT_FALSE(exported.Records().empty());
    EXPECT_EQ(exported.Records()[0].state.windowExt, (MetaPoint{5000, 5000}));
    for (HMETAFILE hLayer : {Chart().m_hTitleLayer, Chart().m_hLegendLayer,
                             Chart().m_hPointLabelLayer, Chart().m_hPlotLayer}) {
        // The layers exist after an export but hold no drawing, because everything went to the
        // composite.
        ASSERT_NE(hLayer, (HMETAFILE)NULL);
        EXPECT_TRUE(Read(hLayer).Records().empty());
    }
}

TEST_F(ImageTest, RecordersAndMeasuringContextExistOnlyDuringARebuild)
{
    EXPECT_EQ(Chart().m_pImageDC, nullptr);
    EXPECT_EQ(Chart().m_pMeasureDC, nullptr);
    // OVRI_SUBSETS re-records the legend and the plot, so those two have recorders while the
    // titles and point labels have none.
    int nAction = OVRI_SUBSETS, nWidth = 400, nHeight = 300;
    Chart().BeginImage(nAction, nWidth, nHeight);
    EXPECT_NE(Chart().m_pImageDC, nullptr);
    EXPECT_NE(Chart().m_pMeasureDC, nullptr);
    EXPECT_EQ(Chart().m_pTitleLayerDC, nullptr);
    EXPECT_NE(Chart().m_pLegendLayerDC, nullptr);
    EXPECT_EQ(Chart().m_pPointLabelLayerDC, nullptr);
    EXPECT_NE(Chart().m_pPlotLayerDC, nullptr);
    EXPECT_EQ(Chart().TitleLayerRecorder(), nullptr);
    Chart().EndImage(nAction);
    // The members are read again after EndImage, and the casts let pointers of different types
    // share one list.
    for (void* p : {(void*)Chart().m_pImageDC, (void*)Chart().m_pMeasureDC,
                    (void*)Chart().m_pTitleLayerDC, (void*)Chart().m_pLegendLayerDC,
                    (void*)Chart().m_pPointLabelLayerDC, (void*)Chart().m_pPlotLayerDC})
        EXPECT_EQ(p, nullptr);
}

TEST_F(ImageTest, DiscardImageDropsTheImagesAndRecordersAndKeepsTheLayers)
{
    Rebuild(Chart(), OVRI_TOTAL, "");
    const HMETAFILE hTitles = Chart().m_hTitleLayer;
    int nAction = OVRI_TOTAL, nWidth = 400, nHeight = 300;
    // This second rebuild is left open on purpose, so that DiscardImage has to drop recorders
    // still in use as well as the finished image.
    Chart().BeginImage(nAction, nWidth, nHeight);
    Chart().DiscardImage();
    EXPECT_EQ(Chart().m_hImage, (HMETAFILE)NULL);
    EXPECT_EQ(Chart().m_hExportImage, (HMETAFILE)NULL);
    EXPECT_EQ(Chart().m_pImageDC, nullptr);
    EXPECT_EQ(Chart().m_pMeasureDC, nullptr);
    EXPECT_EQ(Chart().m_pPlotLayerDC, nullptr);
    EXPECT_EQ(Chart().m_bDataValid, FALSE);
    // The total rebuild has cleared the layer metafiles; the discard keeps what is left.
    EXPECT_NE(hTitles, (HMETAFILE)NULL);
    EXPECT_EQ(Chart().m_hTitleLayer, (HMETAFILE)NULL);

    Rebuild(Chart(), OVRI_TOTAL, "");
    // The action is set again because BeginImage may have changed the variable. OVRI_SUBSETS
    // leaves titles and point labels alone, so both are still there after the discard.
    nAction = OVRI_SUBSETS;
    Chart().BeginImage(nAction, nWidth, nHeight);
    Chart().DiscardImage();
    EXPECT_NE(Chart().m_hTitleLayer, (HMETAFILE)NULL);
    EXPECT_NE(Chart().m_hPointLabelLayer, (HMETAFILE)NULL);
}

} // namespace

// Image rebuilds release every GDI object they make: the live-object counters
// stand still over many rebuilds, export renderings and discards.
#include "imagefixture.h"

namespace {

TEST_F(ImageTest, NoGdiObjectLeaksAcrossAThousandRebuilds)
{
    RBaseEnt& chart = Chart();
    chart.m_aMultiSubTitles.SetFromBuffer("a|b|c\t", 1);
    chart.m_aMultiBottomTitles.SetFromBuffer("d|e|f\t", 1);
    ASSERT_EQ(chart.ResetImage(OVRI_TOTAL, 400, 300), TRUE);
    long aBefore[OVGDI_KINDS];
    for (int k = 0; k < OVGDI_KINDS; ++k)
        aBefore[k] = OvGdiLiveCount((OvGdiKind)k);
    // The screen image and its four layers.
    EXPECT_EQ(aBefore[OVGDI_METAFILE], 5);

    const int aActions[] = {OVRI_TOTAL, OVRI_SUBSETS, OVRI_POINTS, OVRI_EXPORT};
    for (int i = 0; i < 1000; ++i) {
        const int nAction = aActions[i % 4];
        ASSERT_EQ(chart.ResetImage(nAction, 400 + i % 7, 300), TRUE) << i;
        if (nAction == OVRI_EXPORT) {
            ::DeleteMetaFile(chart.m_hExportImage);   // the output path's part
            chart.m_hExportImage = NULL;
            ASSERT_EQ(chart.ResetImage(OVRI_TOTAL, 400, 300), TRUE);
        }
    }
    for (int k = 0; k < OVGDI_KINDS; ++k)
        EXPECT_EQ(OvGdiLiveCount((OvGdiKind)k), aBefore[k]) << "kind " << k;

    chart.DiscardImage();
    EXPECT_EQ(OvGdiLiveCount(OVGDI_METAFILE), 4);   // the layers stay
    EXPECT_EQ(OvGdiLiveCount(OVGDI_DC), aBefore[OVGDI_DC]);
}

TEST_F(ImageTest, DestroyingAChartInTheMiddleOfARebuildReleasesEverything)
{
    const long nBefore = OvGdiLiveTotal();
    int nAction = OVRI_TOTAL, nWidth = 400, nHeight = 300;
    Chart().BeginImage(nAction, nWidth, nHeight);
    EXPECT_GT(OvGdiLiveTotal(), nBefore);
    ASSERT_EQ(OVdestroy(m_hChart), TRUE);
    m_hChart = NULL;
    m_pChart = nullptr;
    EXPECT_EQ(OvGdiLiveTotal(), nBefore);
}

} // namespace

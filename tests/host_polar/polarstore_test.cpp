// A polar graph and a Smith chart stored and loaded at the host's door draw
// the same image as before.
#include "polarchart.h"

using namespace polar;

namespace {

std::vector<std::string> StoreAndLoad(const Chart& from, const Chart& into)
{
    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    EXPECT_TRUE(OVstore(from.Handle(), &hBlock, &dwSize));
    EXPECT_GT(dwSize, 0u);
    EXPECT_TRUE(OVload(into.Handle(), &hBlock));
    if (hBlock)
        GlobalFree(hBlock);
    return Shapes(into.Draw());
}

} // namespace

TEST(PolarStore, PolarAndSmithChartsDrawTheSameImageAfterLoading)
{
    for (BOOL bSmith : {FALSE, TRUE}) {
        SCOPED_TRACE(bSmith);
        Chart chart;
        chart.Set(OVP_nSMITHCHART, bSmith);
        chart.Set(OVP_nSMITHAXISLINES, 2);
        chart.Set(OVP_nSMITHTRIMARCS, 0);
        chart.Set(OVP_nGRIDLINES, 2);
        chart.Set(OVP_nPLOTTINGMETHOD, OVPLOT_POINTSLINE);
        chart.SetCircles({0.5f, 2.0f, 0.0f});
        const std::vector<std::string> before = Shapes(chart.Draw());

        Chart loaded;   // other settings until the block replaces them
        loaded.Set(OVP_nGRIDLINES, 0);
        loaded.Set(OVP_nPLOTTINGMETHOD, OVPLOT_LINE);
        const std::vector<std::string> after = StoreAndLoad(chart, loaded);
        EXPECT_EQ(after, before);
        EXPECT_EQ(OVnget(loaded.Handle(), OVP_nSMITHCHART), bSmith);
        EXPECT_EQ(OVnget(loaded.Handle(), OVP_nSMITHAXISLINES), 2);
        EXPECT_EQ(OVnget(loaded.Handle(), OVP_nSMITHTRIMARCS), 0);
    }
}

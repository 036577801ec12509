// The metafile outputs inside the chart: the file holds exactly the export
// rendering's metafile and consumes it, a partial rebuild right after an
// export composes from full layers, and the box conversion's limits.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "framework/rbaseent.h"
#include "interface/chartlookup.h"
#include "output/placeableheader.h"
#include "support/metafilereader.h"
#include "support/outputchart.h"
#include "ovgraphs.h"

using namespace outputchart;

namespace {

class MetafileExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pChart = FindRegisteredChart(m_graph);
        ASSERT_NE(m_pChart, nullptr);
    }
    RBaseEnt& Chart() { return *m_pChart; }

    Graph m_graph;
    RBaseEnt* m_pChart = nullptr;
    ScratchFolder m_folder;
};

TEST_F(MetafileExportTest, TheFileHoldsTheExportRenderingsMetafileAndConsumesIt)
{
    ASSERT_TRUE(Chart().ResetImage(OVRI_EXPORT, 25400, 12700));
    const std::vector<BYTE> rendered = MetafileBits(Chart().m_hExportImage);
    ASSERT_FALSE(rendered.empty());

    const std::string path = m_folder.Path("export.wmf");
    ASSERT_EQ(Chart().CopyMetaToFile(25400, 12700, path.c_str()), 1);
    EXPECT_EQ(Chart().m_hExportImage, (HMETAFILE)NULL);
    const std::vector<BYTE> file = ReadFileBytes(path);
    ASSERT_GT(file.size(), 22u);
    EXPECT_EQ(std::vector<BYTE>(file.begin() + 22, file.end()), rendered);

    ASSERT_EQ(Chart().CopyMetaToClipboard(0, 1), 0);   // refused: nothing rendered
    EXPECT_EQ(Chart().m_hExportImage, (HMETAFILE)NULL);
}

// Without the full rebuild after the export, the kept layers (titles and
// axes, point labels) would be empty and the partial image would lose them.
TEST_F(MetafileExportTest, APartialRebuildRightAfterAnExportIsTheFullImage)
{
    ASSERT_TRUE(Chart().ResetImage(OVRI_TOTAL, 25400, 12700));
    const std::vector<BYTE> full = MetafileBits(Chart().m_hImage);
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadBytes(full.data(), full.size())) << reader.Error();
    ASSERT_NE(reader.FindText(kMainTitle), nullptr);

    for (int nAction : {OVRI_SUBSETS, OVRI_POINTS}) {
        SCOPED_TRACE(nAction);
        ASSERT_EQ(Chart().CopyMetaToFile(25400, 12700, m_folder.Path("a.wmf").c_str()), 1);
        ASSERT_TRUE(Chart().ResetImage(nAction, 0, 0));
        EXPECT_EQ(MetafileBits(Chart().m_hImage), full);
    }
}

TEST(PlaceableBoxTest, HundredthsOfAMillimetreBecomeThousandthsOfAnInchWhileTheyFit)
{
    struct Case {
        int nHundredthsMm;
        BOOL bFits;
        short nInch;
    } const aCases[] = {
        {2540, TRUE, 1000}, {10000, TRUE, 3937}, {25400, TRUE, 10000}, {1, TRUE, 0},
        {-1, TRUE, 0}, {83230, TRUE, 32767}, {83231, FALSE, 0}, {-83232, TRUE, -32768},
        {-83233, TRUE, -32768}, {-83234, FALSE, 0}, {INT_MAX, FALSE, 0}, {INT_MIN, FALSE, 0},
    };
    for (const Case& c : aCases) {
        short nInch = 0;
        EXPECT_EQ(OvThousandthsOfInch(c.nHundredthsMm, nInch), c.bFits) << c.nHundredthsMm;
        if (c.bFits) {
            EXPECT_EQ(nInch, c.nInch) << c.nHundredthsMm;
        }
    }
}

} // namespace

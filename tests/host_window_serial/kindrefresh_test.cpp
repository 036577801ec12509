// The image rebuild of the scientific graph, the polar graph and the pie chart
// and a pending re-initialisation: the graph kinds perform it only under
// automatic refresh, the pie chart always; each announces it in the pane.
#include <gtest/gtest.h>
#include <windows.h>
#include <ostream>
#include <string>
#include "support/debugoutput.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

const COLORREF kBlue = RGB(0, 0, 255);

struct KindCase {
    DWORD nKind;
    const char* lpszForcing;     // the kind's own diagnostic text
    bool bForcesWithoutRefresh;
};

const KindCase kKinds[] = {
    {OVOT_SGRAPH, "OVGRAPHS.DLL Forcing OVreinitialize on SGraph.", false},
    {OVOT_PGRAPH, "OVGRAPHS.DLL Forcing OVreinitialize on SGraph.", false},
    {OVOT_PIECHART, "OVGRAPHS.DLL Forcing OVreinitialize on PieChart.", true},
};

// The colour of the desk's top band as the image records it.
COLORREF DeskColour(HWND hChart)
{
    MetafileReader reader;
    if (!reader.LoadHandle(OVgetmeta(hChart)))
        return CLR_INVALID;
    for (const MetaRecord& r : reader.Records())
        if (r.kind == MetaKind::Polygon && !r.points.empty() && r.points[0] == (MetaPoint{0, 0}))
            return r.state.brush.crColor;
    return CLR_INVALID;
}

class KindRefresh : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override
    {
        const RECT rc = {0, 0, 300, 200};
        m_hChart = OVcreate(GetParam().nKind, 0, &rc, NULL, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        ASSERT_TRUE(OVreinitialize(m_hChart));
        ASSERT_TRUE(OVresetimage(m_hChart, 500, 500));
        m_crOld = DeskColour(m_hChart);
        ASSERT_NE(m_crOld, kBlue);
        OVnset(m_hChart, OVP_nDEBUGOUTPUT, 1);
    }
    void TearDown() override
    {
        OVnset(m_hChart, OVP_nDEBUGOUTPUT, 0);
        OVdestroy(m_hChart);
    }

    // The pane's text of one OVresetimage.
    std::string Rebuild()
    {
        m_pane.Clear();
        EXPECT_TRUE(OVresetimage(m_hChart, 500, 500));
        return m_pane.Text();
    }

    DebugOutputCatcher m_pane;   // the debugger output: windowless charts find no pane
    HWND m_hChart = NULL;
    COLORREF m_crOld = 0;
};

TEST_P(KindRefresh, PendingReinitialisationFollowsTheAutomaticRefreshRule)
{
    const KindCase& k = GetParam();
    OVnset(m_hChart, OVP_nAUTOREFRESH, 0);
    OVnset(m_hChart, OVP_dwDESKBACKCOLOR, (LONG)kBlue);
    std::string text = Rebuild();
    EXPECT_EQ(text.find(k.lpszForcing) != std::string::npos, k.bForcesWithoutRefresh) << text;
    EXPECT_EQ(DeskColour(m_hChart), k.bForcesWithoutRefresh ? kBlue : m_crOld);

    OVnset(m_hChart, OVP_nAUTOREFRESH, 1);   // marks a re-initialisation too
    text = Rebuild();
    if (!k.bForcesWithoutRefresh) {
        EXPECT_NE(text.find(k.lpszForcing), std::string::npos) << text;
    }
    EXPECT_EQ(DeskColour(m_hChart), kBlue);
    EXPECT_EQ(Rebuild().find("Forcing"), std::string::npos);   // nothing pending any more
}

void PrintTo(const KindCase& k, std::ostream* os)
{
    *os << "kind " << k.nKind;
}

INSTANTIATE_TEST_SUITE_P(OtherKinds, KindRefresh, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return std::to_string(info.param.nKind);
                         });

} // namespace

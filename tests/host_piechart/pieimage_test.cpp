// The pie chart at the host's door: its image from OVgetmeta, the data it
// refuses with their diagnostics, and the forced re-initialisation of an
// image rebuild, also with automatic refresh off.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "support/hostchart.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

using hostchart::Chart;

// Adds up pie and ellipse records of the stored image. An image that cannot be loaded also gives
// 0, so a 0 stands for both no readable image and one without such shapes.
size_t WedgeCount(HWND hChart)
{
    MetafileReader r;
    if (!r.LoadHandle(OVgetmeta(hChart)))
        return 0;
    return r.OfKind(MetaKind::Pie).size() + r.OfKind(MetaKind::Ellipse).size();
}

bool DrawsText(HWND hChart, const std::string& text)
{
    MetafileReader r;
    return r.LoadHandle(OVgetmeta(hChart)) && r.FindText(text) != nullptr;
}

TEST(HostPieChart, ANewPieShowsFourSlicesWithTheirShadows)
{
    Chart pie(OVOT_PIECHART);
    ASSERT_TRUE(OVreinitialize(pie));
    ASSERT_TRUE(pie.Set(OVP_nPRECISION, 2));
    ASSERT_TRUE(OVreinitialize(pie));
    ASSERT_TRUE(OVresetimage(pie, 400, 400));
    // Four slices and one shadow for each make 8; with the shadows off only the 4 slices remain.
    EXPECT_EQ(WedgeCount(pie), 8u);
    for (const char* lpsz : {"20.00%", " 30.00%", " 15.00%", "35.00%"})
        EXPECT_TRUE(DrawsText(pie, lpsz)) << lpsz;
    ASSERT_TRUE(pie.Set(OVP_nDATASHADOWS, 0));
    // WedgeCount reads the stored image, so the new shadow setting shows only after a rebuild.
    ASSERT_TRUE(OVresetimage(pie, 400, 400));
    EXPECT_EQ(WedgeCount(pie), 4u);
}

TEST(HostPieChart, RefusedDataLeaveNoImageAndSayWhy)
{
    hostchart::TakeDiagnostics();
    const struct { const char* lpszName; float aValues[3]; } aCases[] = {
        {"all zero", {0, 0, 0}},
        {"a negative value", {10, 0, -1}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszName);
        Chart pie(OVOT_PIECHART);
        ASSERT_TRUE(pie.Set(OVP_nPOINTS, 3));
        ASSERT_TRUE(OVvset(pie, OVP_faXDATA, c.aValues, 3));
        // Drops whatever the setup calls reported, so that the check below judges the
        // re-initialisation alone.
        hostchart::TakeDiagnostics();
        EXPECT_EQ(OVreinitialize(pie), 0);
        EXPECT_TRUE(hostchart::OnlyDiagnostic(50021));
        // The refusal carries over to the rebuild: it fails as well, and no earlier picture is
        // left to be read.
        EXPECT_EQ(OVresetimage(pie, 400, 400), 0);
        EXPECT_EQ(WedgeCount(pie), 0u);
    }
}

TEST(HostPieChart, AnImageRebuildForcesAPendingReinitialisation)
{
    for (LONG nAutoRefresh : {1, 0}) {
        SCOPED_TRACE(nAutoRefresh);
        Chart pie(OVOT_PIECHART);
        ASSERT_TRUE(OVreinitialize(pie));
        ASSERT_TRUE(pie.Set(OVP_nAUTOREFRESH, nAutoRefresh));
        const float aValues[] = {1, 1};
        // The data change after the last explicit OVreinitialize, so it is still pending when
        // OVresetimage runs.
        ASSERT_TRUE(pie.Set(OVP_nPOINTS, 2));
        ASSERT_TRUE(OVvset(pie, OVP_faXDATA, aValues, 2));
        ASSERT_TRUE(pie.Set(OVP_nDATASHADOWS, 0));
        hostchart::TakeDiagnostics();
        EXPECT_TRUE(OVresetimage(pie, 400, 400));
        EXPECT_TRUE(hostchart::OnlyDiagnostic(50025));
        // Two values with shadows off give 2 wedges; the four default slices would have given 4,
        // so the count proves that the new data were taken up.
        EXPECT_EQ(WedgeCount(pie), 2u);
    }
}

} // namespace

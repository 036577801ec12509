// A graph that shows only its table: the layout gives up only for an axis of
// no length, so a table that fits is drawn however many subsets it lists.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "support/hostchart.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

TEST(TableOnlyImage, ManySubsetsAreDrawnWithoutDiagnostic)
{
    const UINT kInvalidData = 50021;
    for (int nSubsets : {4, 60}) {
        hostchart::Chart chart(OVOT_GRAPH);
        std::vector<float> values((size_t)nSubsets * 5);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = (float)(i % 17);
        ASSERT_EQ(chart.Set(OVP_nSUBSETS, nSubsets), 1);
        ASSERT_EQ(chart.Set(OVP_nPOINTS, 5), 1);
        ASSERT_EQ(OVvset(chart, OVP_faYDATA, values.data(), (LONG)values.size()), 1);
        ASSERT_EQ(chart.Set(OVP_nGRAPHORTABLE, 1), 1);
        ASSERT_EQ(OVreinitialize(chart), 1);
        hostchart::TakeDiagnostics();
        EXPECT_EQ(OVresetimage(chart, 400, 400), 1) << nSubsets;
        const std::string diagnostics = hostchart::TakeDiagnostics();
        EXPECT_EQ(diagnostics.find(hostchart::DiagnosticText(kInvalidData)), std::string::npos)
            << nSubsets;
        MetafileReader r;
        ASSERT_TRUE(r.LoadHandle(OVgetmeta(chart))) << r.Error();
        size_t nShapes = 0;
        for (const MetaRecord& rec : r.Records())
            nShapes += rec.kind == MetaKind::Rectangle || rec.kind == MetaKind::Polygon;
        EXPECT_GT(nShapes, 0u) << nSubsets << " subsets: the table's panel";
    }
}

} // namespace

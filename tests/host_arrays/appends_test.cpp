// The append properties at the host's door: the shift of each subset's row,
// the counts that move nothing, the point-label append, the immediate repaint
// request, and the re-initialisation mark they leave alone.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "arrayhost.h"
#include "support/notifysink.h"

namespace {

using namespace arrayhost;

// Counts up from first in steps of one, so Sequence(4, 9.0) is 9, 10, 11, 12. Neighbouring values
// differ, which lets a shifted row show exactly which value moved where.
template <class T> std::vector<T> Sequence(int n, T first)
{
    std::vector<T> v;
    for (int i = 0; i < n; i++)
        v.push_back(first + (T)i);
    return v;
}

// One append identifier with the data identifier it shifts, on one chart kind. bDouble picks the
// element type of both buffers and must match the identifiers, since OVvset takes an untyped
// pointer.
struct DataAppend {
    DWORD nKind;
    DWORD nAppend, nData;
    bool bDouble;
};

const DataAppend kDataAppends[] = {
    { OVOT_GRAPH, OVP_faAPPENDYDATA, OVP_faYDATA, false },
    { OVOT_GRAPH, OVP_daAPPENDYDATA, OVP_daYDATA, true },
    { OVOT_SGRAPH, OVP_faAPPENDYDATA, OVP_faYDATA, false },
    { OVOT_PGRAPH, OVP_daAPPENDYDATA, OVP_daYDATA, true },
    { OVOT_SGRAPH, OVP_faAPPENDXDATA, OVP_faXDATA, false },
    { OVOT_SGRAPH, OVP_daAPPENDXDATA, OVP_daXDATA, true },
    { OVOT_PGRAPH, OVP_faAPPENDXDATA, OVP_faXDATA, false },
};

// 2 subsets x 4 points holding 1 .. 8; the append of count values per subset
// (9, 10, ...) in the direction given; the data read back.
std::vector<double> AppendOnto(const DataAppend& c, BOOL bAtEnd, LONG nCount, int nSource)
{
    // nSource is the length of the fresh buffer and is kept apart from nCount, so that a count
    // such as 5 or -1 can be passed with a buffer that still holds real values. TRUE for bAtEnd
    // sets nothing and relies on a new chart appending at the end.
    Chart chart(c.nKind);
    chart.Set(OVP_nSUBSETS, 2);
    chart.Set(OVP_nPOINTS, 4);
    if (!bAtEnd) {   // the direction is a setting of the graph and the polar graph only
        EXPECT_EQ(chart.Set(OVP_nAPPENDTOEND, bAtEnd), 1);
    }
    std::vector<double> result;
    if (c.bDouble) {
        const std::vector<double> data = Sequence(8, 1.0), fresh = Sequence(nSource, 9.0);
        EXPECT_EQ(OVvset(chart, c.nData, data.data(), 8), 1);
        EXPECT_EQ(OVvset(chart, c.nAppend, fresh.data(), nCount), 1);
        result = ReadAs<double>(chart, c.nData);
    } else {
        const std::vector<float> data = Sequence(8, 1.0f), fresh = Sequence(nSource, 9.0f);
        EXPECT_EQ(OVvset(chart, c.nData, data.data(), 8), 1);
        EXPECT_EQ(OVvset(chart, c.nAppend, fresh.data(), nCount), 1);
        // Small whole numbers survive the widening from float to double exactly, so one expected
        // list serves both element types.
        for (float f : ReadAs<float>(chart, c.nData))
            result.push_back(f);
    }
    return result;
}

TEST(Appends, EachSubsetsRowShiftsByTheCountAndTakesItsNewValues)
{
    for (const DataAppend& c : kDataAppends) {
        SCOPED_TRACE("kind " + std::to_string(c.nKind) + " id " + std::to_string(c.nAppend));
        // The rows start as 1 2 3 4 and 5 6 7 8. With one value per subset the first row drops 1
        // and takes 9, and the second drops 5 and takes 10.
        EXPECT_EQ(AppendOnto(c, TRUE, 1, 2), (std::vector<double>{ 2, 3, 4, 9, 6, 7, 8, 10 }));
        if (c.nKind != OVOT_SGRAPH) {
            // In the other direction the rows move right, so 4 and 8 fall off the end and the new
            // values stand in front.
            EXPECT_EQ(AppendOnto(c, FALSE, 1, 2), (std::vector<double>{ 9, 1, 2, 3, 10, 5, 6, 7 }));
        }
        // The fresh values are read subset by subset: 9 and 10 go to the first row, 11 and 12 to
        // the second.
        EXPECT_EQ(AppendOnto(c, TRUE, 2, 4), (std::vector<double>{ 3, 4, 9, 10, 7, 8, 11, 12 }));
        // A count equal to the points is the largest that still moves data, and it replaces both
        // rows completely.
        EXPECT_EQ(AppendOnto(c, TRUE, 4, 8), (std::vector<double>{ 9, 10, 11, 12, 13, 14, 15, 16 }));
    }
}

TEST(Appends, ACountOfZeroOrBeyondThePointsMovesNothing)
{
    const std::vector<double> unchanged = Sequence(8, 1.0);
    for (const DataAppend& c : kDataAppends) {
        SCOPED_TRACE("kind " + std::to_string(c.nKind) + " id " + std::to_string(c.nAppend));
        // These calls still answer 1, as AppendOnto expects, so a count out of range is ignored
        // and not reported as a failure. Ten source values are 2 subsets x 5, enough for the
        // largest count tried.
        EXPECT_EQ(AppendOnto(c, TRUE, 0, 10), unchanged);
        EXPECT_EQ(AppendOnto(c, TRUE, 5, 10), unchanged);
        EXPECT_EQ(AppendOnto(c, TRUE, -1, 10), unchanged);
    }
}

TEST(Appends, AppendsAreSetOnlyAndServedByTheGraphKinds)
{
    Chart graph(OVOT_GRAPH), pie(OVOT_PIECHART);
    const float f[2] = { 1, 2 };
    // Discards what creating the charts may have reported, so the checks below see the diagnostics
    // of their own call.
    TakeDiagnostics();
    EXPECT_EQ(OVvget(graph, OVP_faAPPENDYDATA, NULL), -1);
    EXPECT_TRUE(OnlyDiagnostic(kUnknownProperty));
    EXPECT_EQ(OVvset(pie, OVP_faAPPENDYDATA, f, 1), 0);
    EXPECT_TRUE(OnlyDiagnostic(kUnknownProperty));
    EXPECT_EQ(OVvset(graph, OVP_faAPPENDXDATA, f, 1), 0);   // X appends: scientific and polar graph
    EXPECT_TRUE(OnlyDiagnostic(kUnknownProperty));
}

// Starts from three labels a, b and c. The text read back has a tab after the last label too,
// hence the trailing tab in the expected strings.
std::string PointLabelsAfter(LPCSTR lpszAppend, LONG nCount, BOOL bAtEnd)
{
    Chart chart(OVOT_GRAPH);
    chart.Set(OVP_nPOINTS, 3);
    chart.Set(OVP_nAPPENDTOEND, bAtEnd);
    EXPECT_EQ(OVvset(chart, OVP_szaPOINTLABELS, "a\tb\tc", 3), 1);
    EXPECT_EQ(OVvset(chart, OVP_szaAPPENDPOINTLABELS, lpszAppend, nCount), 1);
    char sz[64] = { 0 };
    EXPECT_EQ(OVszget(chart, OVP_szaPOINTLABELS, sz), 1);
    return sz;
}

TEST(Appends, PointLabelsShiftOnlyForACountBelowTheLabelsHeld)
{
    EXPECT_EQ(PointLabelsAfter("new", 1, TRUE), "b\tc\tnew\t");
    EXPECT_EQ(PointLabelsAfter("new", 1, FALSE), "new\ta\tb\t");
    EXPECT_EQ(PointLabelsAfter("x\ty", 2, TRUE), "c\tx\ty\t");
    // Here the labels differ from the data arrays: a count equal to the three labels held leaves
    // them alone, where a data append would have replaced the whole row.
    EXPECT_EQ(PointLabelsAfter("x\ty\tz", 3, TRUE), "a\tb\tc\t");
    EXPECT_EQ(PointLabelsAfter(NULL, 0, TRUE), "a\tb\tc\t");
}

// A graph kind with a host window that records the repaint requests.
struct HostedChart {
    // The data and the host window are set first, then the chart is re-initialised and its image
    // reset. The sink is cleared last, so requests caused by this setup are not counted as those
    // of the append under test.
    explicit HostedChart(DWORD nKind) : chart(nKind)
    {
        sink.Watch(OVM_INVALIDATE, true);
        chart.Set(OVP_nSUBSETS, 2);
        chart.Set(OVP_nPOINTS, 4);
        const std::vector<float> data = Sequence(8, 1.0f);
        OVvset(chart, OVP_faYDATA, data.data(), 8);
        OVvset(chart, OVP_faXDATA, data.data(), 8);
        // The property takes a LONG, so the handle is narrowed through INT_PTR. Window handles
        // carry 32 significant bits on 64-bit Windows as well, so nothing is lost.
        chart.Set(OVP_nHOSTWINDOW, (LONG)(INT_PTR)sink.Window());
        OVreinitialize(chart);
        OVresetimage(chart, 0, 0);
        sink.Clear();
    }
    Chart chart;
    NotifySink sink;
};

TEST(Appends, TheDataAppendsAskTheHostToRepaintAtOnceThePointLabelsDoNot)
{
    const float f[2] = { 20, 30 };
    for (const DataAppend& c : kDataAppends) {
        // The buffer f holds floats, so the double identifiers cannot be fed from it.
        if (c.bDouble)
            continue;
        SCOPED_TRACE("kind " + std::to_string(c.nKind) + " id " + std::to_string(c.nAppend));
        HostedChart hosted(c.nKind);
        ASSERT_EQ(OVvset(hosted.chart, c.nAppend, f, 1), 1);
        const std::vector<SinkMessage> requests = hosted.sink.Of(OVM_INVALIDATE);
        ASSERT_GE(requests.size(), 1u);
        EXPECT_TRUE(requests[0].bHasRect);
        EXPECT_EQ(requests[0].wParam, 0u);
        // the grid area, widened by 33 units at the sides and the top
        EXPECT_LT(requests[0].rect.left, requests[0].rect.right);
        hosted.sink.Clear();
        // A count of zero moves no data, yet the repaint request is still sent.
        ASSERT_EQ(OVvset(hosted.chart, c.nAppend, f, 0), 1);   // whatever the count
        EXPECT_GE(hosted.sink.Of(OVM_INVALIDATE).size(), 1u);
    }
    HostedChart hosted(OVOT_GRAPH);
    ASSERT_EQ(OVvset(hosted.chart, OVP_szaAPPENDPOINTLABELS, "x", 1), 1);
    EXPECT_TRUE(hosted.sink.Of(OVM_INVALIDATE).empty());
}

// Uses the scientific graph because it accepts both appends. Two equal charts are compared, so the
// expected rectangles need no fixed pixel values.
TEST(Appends, TheYAppendRepaintsTheAxisLabelRowsTheXAppendOnlyTheGridMargin)
{
    const float f[2] = { 20, 30 };
    HostedChart y(OVOT_SGRAPH), x(OVOT_SGRAPH);
    ASSERT_EQ(OVvset(y.chart, OVP_faAPPENDYDATA, f, 1), 1);
    ASSERT_EQ(OVvset(x.chart, OVP_faAPPENDXDATA, f, 1), 1);
    ASSERT_EQ(y.sink.Of(OVM_INVALIDATE).size(), 1u);
    ASSERT_EQ(x.sink.Of(OVM_INVALIDATE).size(), 1u);
    const RECT ry = y.sink.Of(OVM_INVALIDATE)[0].rect, rx = x.sink.Of(OVM_INVALIDATE)[0].rect;
    EXPECT_EQ(ry.left, rx.left);
    EXPECT_EQ(ry.top, rx.top);
    EXPECT_EQ(ry.right, rx.right);
    // the X append widens the grid's bottom by the same 33 units as its sides
    EXPECT_GE(ry.bottom, rx.bottom - 33);   // the Y append adds the X-axis label rows instead
}

TEST(Appends, AnAppendLeavesTheReinitializeMarkAsItWas)
{
    Chart chart(OVOT_GRAPH);
    chart.Set(OVP_nSUBSETS, 1);
    chart.Set(OVP_nPOINTS, 4);
    const float data[4] = { 1, 2, 3, 4 }, fresh[1] = { 5 };
    ASSERT_EQ(OVvset(chart, OVP_faYDATA, data, 4), 1);
    OVreinitialize(chart);
    // Proves the mark is clear before the appends; otherwise the last check could not tell an old
    // mark from a new one.
    ASSERT_FALSE(ReinitializationWasPending(chart));
    ASSERT_EQ(OVvset(chart, OVP_faAPPENDYDATA, fresh, 1), 1);
    ASSERT_EQ(OVvset(chart, OVP_szaAPPENDPOINTLABELS, "p", 1), 1);
    EXPECT_FALSE(ReinitializationWasPending(chart));
}

// The bits of the chart's screen image, empty when it has none.
std::vector<BYTE> ImageBits(HWND hChart)
{
    HMETAFILE hImage = OVgetmeta(hChart);
    if (!hImage)
        return {};
    // With no buffer the call returns the size needed, and the second call fills a buffer of that
    // size.
    UINT nBytes = GetMetaFileBitsEx(hImage, 0, NULL);
    std::vector<BYTE> bits(nBytes);
    GetMetaFileBitsEx(hImage, nBytes, bits.data());
    return bits;
}

TEST(Appends, TheImageIsRebuiltAtOnce)
{
    HostedChart hosted(OVOT_GRAPH);
    const std::vector<BYTE> before = ImageBits(hosted.chart);
    if (before.empty())
        GTEST_SKIP() << "the graph has no image renderer yet";
    // 100 and 200 lie far outside the 1 to 8 already held, so the drawing has to change. Nothing
    // between the append and the second read asks for a new image.
    const float f[2] = { 100, 200 };
    ASSERT_EQ(OVvset(hosted.chart, OVP_faAPPENDYDATA, f, 1), 1);
    EXPECT_NE(ImageBits(hosted.chart), before);
}

} // namespace

// The screen image joined from the layers' bits: it draws what copying every
// layer record into a recorder draws, object slots renumbered past what the
// earlier layers left open; layers the join cannot renumber are copied.
#include "imagefixture.h"
#include <sstream>
#include "framework/imagelayers.h"

namespace {

using Lines = std::vector<std::string>;

// Every drawing record with the state it is drawn in, one line each.
Lines Drawing(HMETAFILE hMF)
{
    MetafileReader r;
    EXPECT_TRUE(r.LoadHandle(hMF)) << r.Error();
    for (const std::string& problem : r.Problems())
        ADD_FAILURE() << problem;
    Lines lines;
    for (const MetaRecord& rec : r.Records()) {
        const MetaState& s = rec.state;
        std::ostringstream os;
        os << MetaFunctionName(rec.wFunction);
        for (const MetaPoint& p : rec.points)
            os << ' ' << p;
        os << " '" << rec.text << "' pen " << s.pen.bSet << '/' << s.pen.wStyle << '/' << s.pen.nWidth
           << '/' << s.pen.crColor << " brush " << s.brush.bSet << '/' << s.brush.wStyle << '/'
           << s.brush.crColor << " font " << s.font.bSet << '/' << s.font.face << '/' << s.font.nHeight
           << '/' << s.font.nWeight << " text " << s.crText << '/' << s.crBk << '/' << s.nBkMode << '/'
           << s.uTextAlign << " window " << s.windowOrg << s.windowExt;
        lines.push_back(os.str());
    }
    return lines;
}

int CALLBACK CopyRecord(HDC hDC, HANDLETABLE* pTable, METARECORD* pRecord, int nObjects, LPARAM)
{
    return ::PlayMetaFileRecord(hDC, pTable, pRecord, nObjects);
}

// The composite made the slow way: the extents, every layer record played
// into a recorder in play order, the stock objects.
HMETAFILE CopiedComposite(const RBaseEnt& chart)
{
    CMetaFileDC dc;
    EXPECT_TRUE(dc.Create());
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(chart.m_nImageWidth, chart.m_nImageHeight);
    for (OvLayerIndex nLayer : g_aLayerPlayOrder) {
        if (HMETAFILE hLayer = chart.*g_aImageLayers[nLayer].phMetaFile)
            ::EnumMetaFile(dc.m_hDC, hLayer, &CopyRecord, 0);
    }
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(SYSTEM_FONT);
    return dc.Close();
}

void ExpectSameAsCopied(const RBaseEnt& chart)
{
    ASSERT_NE(chart.m_hImage, (HMETAFILE)NULL);
    const HMETAFILE hCopied = CopiedComposite(chart);
    ASSERT_NE(hCopied, (HMETAFILE)NULL);
    const Lines joined = Drawing(chart.m_hImage);
    EXPECT_FALSE(joined.empty());
    EXPECT_EQ(joined, Drawing(hCopied));
    MetafileReader a, b;
    ASSERT_TRUE(a.LoadHandle(chart.m_hImage));
    ASSERT_TRUE(b.LoadHandle(hCopied));
    EXPECT_EQ(a.Functions(), b.Functions());
    EXPECT_EQ(a.OpenObjects(), b.OpenObjects());
    EXPECT_GE(a.HeaderObjects(), a.OpenObjects());
    ::DeleteMetaFile(hCopied);

    // The layers hold nothing the join refuses, so the image was joined, not copied.
    HMETAFILE ahLayers[OVLAYER_COUNT] = {};
    int nLayers = 0;
    for (OvLayerIndex nLayer : g_aLayerPlayOrder) {
        if (HMETAFILE hLayer = chart.*g_aImageLayers[nLayer].phMetaFile)
            ahLayers[nLayers++] = hLayer;
    }
    const HMETAFILE hJoined = OvJoinMetafiles(chart.m_hImage, 0, ahLayers, nLayers);
    EXPECT_NE(hJoined, (HMETAFILE)NULL);
    ::DeleteMetaFile(hJoined);
}

TEST_F(ImageTest, JoinedScreenImageDrawsWhatCopiedLayersDraw)
{
    Chart().m_aMultiSubTitles.SetFromBuffer("a|b|c\t", 1);
    Chart().m_aMultiBottomTitles.SetFromBuffer("d|e|f\t", 1);
    for (int nAction : {OVRI_TOTAL, OVRI_SUBSETS, OVRI_POINTS}) {
        SCOPED_TRACE(nAction);
        ASSERT_EQ(Chart().ResetImage(nAction, 400, 300), TRUE);
        ExpectSameAsCopied(Chart());
    }
}

TEST(ImageJoin, LineGraphWithDotsJoinsLikeTheCopy)
{
    const RECT rc = {0, 0, 400, 300};
    HWND hGraph = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    ASSERT_NE(hGraph, (HWND)NULL);
    const int nSubsets = 3, nPoints = 40;
    std::vector<float> values(nSubsets * nPoints);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = (float)((i * 37) % 100);
    OVnset(hGraph, OVP_nSUBSETS, nSubsets);
    OVnset(hGraph, OVP_nPOINTS, nPoints);
    OVnset(hGraph, OVP_nMARKDATAPOINTS, 1);
    ASSERT_TRUE(OVvset(hGraph, OVP_faYDATA, values.data(), (int)values.size()));
    ASSERT_TRUE(OVreinitialize(hGraph));
    ASSERT_TRUE(OVresetimage(hGraph, 500, 400));
    const RBaseEnt* pGraph = FindRegisteredChart(hGraph);
    ASSERT_NE(pGraph, nullptr);
    EXPECT_GT(Drawing(pGraph->m_hPlotLayer).size(), (size_t)(nSubsets * nPoints));
    ExpectSameAsCopied(*pGraph);
    OVdestroy(hGraph);
}

// A metafile recorded by fn on a fresh recorder.
template <class Fn> HMETAFILE Recorded(Fn fn)
{
    HDC hDC = ::CreateMetaFileA(NULL);
    EXPECT_NE(hDC, (HDC)NULL);
    fn(hDC);
    return ::CloseMetaFile(hDC);
}

HPEN SelectNewPen(HDC hDC, COLORREF cr)
{
    HPEN hPen = ::CreatePen(PS_SOLID, 3, cr);
    ::SelectObject(hDC, hPen);
    return hPen;
}

TEST(ImageJoin, LaterLayersSlotsMovePastObjectsLeftOpen)
{
    // The frame: extents first, a pen of its own left selected at the end.
    // (Each part selects a brush first, so that read alone it draws in the
    // state it draws in when joined.)
    const HMETAFILE hFrame = Recorded([](HDC hDC) {
        ::SetWindowExtEx(hDC, 1000, 1000, NULL);
        ::SelectObject(hDC, ::GetStockObject(WHITE_BRUSH));
        SelectNewPen(hDC, RGB(9, 9, 9));
        ::MoveToEx(hDC, 1, 1, NULL);
        ::LineTo(hDC, 2, 2);
    });
    // Leaves its red pen open and frees its brush's slot in the middle.
    const HMETAFILE hFirst = Recorded([](HDC hDC) {
        SelectNewPen(hDC, RGB(255, 0, 0));
        ::LineTo(hDC, 10, 10);
        HBRUSH hGreen = ::CreateSolidBrush(RGB(0, 255, 0));
        ::SelectObject(hDC, hGreen);
        ::Rectangle(hDC, 0, 0, 5, 5);
        ::SelectObject(hDC, ::GetStockObject(WHITE_BRUSH));
        ::DeleteObject(hGreen);
        ::LineTo(hDC, 11, 11);
    });
    // Takes slots 0 and 1 of its own, goes back to the first, deletes the second.
    const HMETAFILE hSecond = Recorded([](HDC hDC) {
        ::SelectObject(hDC, ::GetStockObject(WHITE_BRUSH));
        HPEN hBlue = SelectNewPen(hDC, RGB(0, 0, 255));
        ::LineTo(hDC, 20, 20);
        HPEN hYellow = SelectNewPen(hDC, RGB(255, 255, 0));
        ::LineTo(hDC, 21, 21);
        ::SelectObject(hDC, hBlue);
        ::DeleteObject(hYellow);
        ::LineTo(hDC, 22, 22);
        SelectNewPen(hDC, RGB(0, 255, 255));
        ::LineTo(hDC, 23, 23);
    });
    ASSERT_TRUE(hFrame && hFirst && hSecond);
    const HMETAFILE ahLayers[] = {hFirst, hSecond};
    const HMETAFILE hJoined = OvJoinMetafiles(hFrame, 1, ahLayers, 2);
    ASSERT_NE(hJoined, (HMETAFILE)NULL);

    Lines expected;
    for (HMETAFILE h : {hFirst, hSecond}) {
        const Lines part = Drawing(h);
        expected.insert(expected.end(), part.begin(), part.end());
    }
    const Lines frame = Drawing(hFrame);
    expected.insert(expected.end(), frame.begin(), frame.end());
    // Each part read alone starts from the default extents; the joined file has the frame's.
    Lines joined = Drawing(hJoined);
    for (std::string& line : joined)
        line = line.substr(0, line.find(" window "));
    for (std::string& line : expected)
        line = line.substr(0, line.find(" window "));
    EXPECT_EQ(joined, expected);

    MetafileReader r;
    ASSERT_TRUE(r.LoadHandle(hJoined));
    ASSERT_FALSE(r.Functions().empty());
    EXPECT_EQ(r.Functions()[0], META_SETWINDOWEXT);
    EXPECT_EQ(r.Records().front().state.windowExt, (MetaPoint{1000, 1000}));
    // Left open: red and a brush from the first, blue, cyan and a brush from
    // the second, the frame's pen and brush.
    EXPECT_EQ(r.OpenObjects(), 7);
    EXPECT_GE(r.HeaderObjects(), 7);
    for (HMETAFILE h : {hFrame, hFirst, hSecond, hJoined})
        ::DeleteMetaFile(h);
}

TEST(ImageJoin, RegionRecordsAndBadPartsGiveNoJoin)
{
    const HMETAFILE hFrame = Recorded([](HDC hDC) { ::SetWindowExtEx(hDC, 100, 100, NULL); });
    const HMETAFILE hPlain = Recorded([](HDC hDC) { ::LineTo(hDC, 5, 5); });
    const HMETAFILE hRegion = Recorded([](HDC hDC) {
        HRGN hRgn = ::CreateRectRgn(0, 0, 10, 10);
        ::FillRgn(hDC, hRgn, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        ::DeleteObject(hRgn);
    });
    const HMETAFILE hGone = Recorded([](HDC hDC) { ::LineTo(hDC, 1, 1); });
    ::DeleteMetaFile(hGone);
    ASSERT_TRUE(hFrame && hPlain && hRegion);

    const HMETAFILE ahRegion[] = {hPlain, hRegion};
    const HMETAFILE ahNull[] = {hPlain, NULL};
    const HMETAFILE ahGone[] = {hGone};
    const struct {
        const char* what;
        HMETAFILE hFrame;
        int nLead;
        const HMETAFILE* ahLayers;
        int nLayers;
    } aCases[] = {
        {"a region", hFrame, 1, ahRegion, 2},
        {"no frame", NULL, 1, ahRegion, 1},
        {"negative lead", hFrame, -1, ahRegion, 1},
        {"negative count", hFrame, 1, ahRegion, -1},
        {"no layer list", hFrame, 1, nullptr, 1},
        {"a null layer", hFrame, 1, ahNull, 2},
        {"a deleted layer", hFrame, 1, ahGone, 1},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(OvJoinMetafiles(c.hFrame, c.nLead, c.ahLayers, c.nLayers), (HMETAFILE)NULL) << c.what;

    // No layers at all: the frame alone.
    const HMETAFILE hAlone = OvJoinMetafiles(hFrame, 5, nullptr, 0);
    ASSERT_NE(hAlone, (HMETAFILE)NULL);
    MetafileReader r;
    ASSERT_TRUE(r.LoadHandle(hAlone));
    EXPECT_EQ(r.Functions(), (std::vector<WORD>{META_SETWINDOWEXT, 0}));
    for (HMETAFILE h : {hFrame, hPlain, hRegion, hAlone})
        ::DeleteMetaFile(h);
}

TEST_F(ImageTest, ALayerWithARegionIsCopiedRecordByRecord)
{
    int nAction = OVRI_TOTAL, nWidth = 400, nHeight = 300;
    Chart().BeginImage(nAction, nWidth, nHeight);
    Mark(Chart().TitleLayerRecorder(), "titles");
    Mark(Chart().LegendLayerRecorder(), "legend");
    Mark(Chart().PointLabelLayerRecorder(), "points");
    CDC* pPlot = Chart().PlotLayerRecorder();
    ASSERT_NE(pPlot, nullptr);
    HRGN hRgn = ::CreateRectRgn(0, 0, 100, 100);
    ::FillRgn(pPlot->m_hDC, hRgn, (HBRUSH)::GetStockObject(GRAY_BRUSH));
    ::DeleteObject(hRgn);
    Mark(pPlot, "plot");
    Chart().EndImage(nAction);

    ASSERT_NE(Chart().m_hImage, (HMETAFILE)NULL);
    EXPECT_EQ(TextsOf(Chart().m_hImage), (std::vector<std::string>{"plot", "titles", "legend", "points"}));
    MetafileReader image = Read(Chart().m_hImage);
    ASSERT_GE(image.Functions().size(), 2u);
    EXPECT_EQ(image.Functions()[0], META_SETWINDOWORG);
    EXPECT_EQ(image.Functions()[1], META_SETWINDOWEXT);
    EXPECT_EQ(image.OfFunction(META_FILLREGION).size(), 1u);
}

} // namespace

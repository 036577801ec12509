// The chart image at the host's door: OVresetimage builds it, OVgetmeta hands
// it out; the metafile holds the image extents, the panel with its shadow, the
// desk and the titles in their fonts, as a kind's frame draws them around its
// plot (here a pie's).
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "support/metafilereader.h"
#include "support/pixelprobe.h"
#include "ovgraphs.h"

namespace {

const COLORREF kDeskBack = RGB(0, 0, 160);
const COLORREF kDeskFore = RGB(255, 255, 0);
const COLORREF kShadow = RGB(64, 64, 64);
const COLORREF kGraphFore = RGB(200, 0, 0);
const COLORREF kGraphBack = RGB(0, 200, 0);

// A windowless pie chart at the Large font size in distinct colours, its
// image built at 500 x 500 (square: base text 197 x 84, shadows 54, thin line 6).
class FrameImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const RECT rc = {0, 0, 300, 200};
        m_hChart = OVcreate(OVOT_PIECHART, 0, &rc, NULL, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        const struct { DWORD nProperty; LONG nValue; } aSettings[] = {
            {OVP_nFONTSIZE, 0},
            {OVP_nVIEWINGSTYLE, 0},
            {OVP_dwDESKBACKCOLOR, (LONG)kDeskBack},
            {OVP_dwDESKFORECOLOR, (LONG)kDeskFore},
            {OVP_dwSHADOWCOLOR, (LONG)kShadow},
            {OVP_dwGRAPHFORECOLOR, (LONG)kGraphFore},
            {OVP_dwGRAPHBACKCOLOR, (LONG)kGraphBack},
            {OVP_nMAINTITLEBOLD, 1},
            {OVP_nMAINTITLEITALIC, 1},
            {OVP_nMAINTITLEUNDERLINE, 0},
            {OVP_nSUBTITLEBOLD, 0},
            {OVP_nSUBTITLEITALIC, 0},
            {OVP_nSUBTITLEUNDERLINE, 1},
        };
        for (const auto& s : aSettings)
            OVnset(m_hChart, s.nProperty, s.nValue);
        ASSERT_EQ(OVreinitialize(m_hChart), TRUE);
        ASSERT_EQ(OVresetimage(m_hChart, 500, 500), TRUE);
        m_hImage = OVgetmeta(m_hChart);
        ASSERT_NE(m_hImage, (HMETAFILE)NULL);
        ASSERT_TRUE(m_reader.LoadHandle(m_hImage)) << m_reader.Error();
    }
    void TearDown() override
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }

    HWND m_hChart = NULL;
    HMETAFILE m_hImage = NULL;
    MetafileReader m_reader;
};

using Points = std::vector<MetaPoint>;

// Position of the first record with these points, or the record count.
size_t FindRecord(const std::vector<MetaRecord>& r, MetaKind kind, const Points& points)
{
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].kind == kind && r[i].points == points)
            return i;
    return r.size();
}

// The grid: the image less a margin of 24 on each side, less the titles'
// room at the top (295 + 197 + 49), less another margin and the shadow depth.
const short kLeft = 48, kTop = 24 + 295 + 197 + 49 + 24, kRight = 4898, kBottom = 4898;

TEST_F(FrameImageTest, TheImageHasTheExtentsOfTheImageUnits)
{
    ASSERT_GE(m_reader.Functions().size(), 2u);
    EXPECT_EQ(m_reader.Functions()[0], META_SETWINDOWORG);
    EXPECT_EQ(m_reader.Functions()[1], META_SETWINDOWEXT);
    ASSERT_FALSE(m_reader.Records().empty());
    EXPECT_EQ(m_reader.Records()[0].state.windowOrg, (MetaPoint{0, 0}));
    EXPECT_EQ(m_reader.Records()[0].state.windowExt, (MetaPoint{5000, 5000}));
    // Every object the drawing made is deleted again; what stays open are the
    // stock pen, brush and font that each layer and the composite select last.
    EXPECT_EQ(m_reader.OpenObjects(), 15);
}

TEST_F(FrameImageTest, PanelShadowDeskAndFrameAreDrawnInTheirColours)
{
    const std::vector<MetaRecord>& r = m_reader.Records();
    ASSERT_GE(r.size(), 10u);
    const Points shadowBottom = {{kLeft + 54, kBottom}, {kRight + 54, kBottom + 54}};
    const Points shadowRight = {{kRight, kTop + 54}, {kRight + 54, kBottom + 54}};
    const Points corners = {{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}};

    // Filled panel: shadow, then the panel in the graph colours.
    EXPECT_EQ(r[0].kind, MetaKind::Rectangle);
    EXPECT_EQ(r[0].points, shadowBottom);
    EXPECT_EQ(r[1].points, shadowRight);
    EXPECT_EQ(r[0].state.brush.crColor, kShadow);
    EXPECT_EQ(r[0].state.pen.crColor, kShadow);
    EXPECT_EQ(r[0].state.pen.nWidth, 6);
    EXPECT_EQ(r[2].kind, MetaKind::Polygon);
    EXPECT_EQ(r[2].points, corners);
    EXPECT_EQ(r[2].state.pen.crColor, kGraphFore);
    EXPECT_EQ(r[2].state.brush.crColor, kGraphBack);

    // The desk around the panel, after what the plot drew in it.
    const Points aDesk[] = {
        {{0, 0}, {5000, 0}, {5000, kTop}, {0, kTop}},
        {{0, kTop}, {kLeft, kTop}, {kLeft, kBottom}, {0, kBottom}},
        {{kRight, kTop}, {5000, kTop}, {5000, kBottom}, {kRight, kBottom}},
        {{0, kBottom}, {5000, kBottom}, {5000, 5000}, {0, 5000}},
    };
    const size_t d = FindRecord(r, MetaKind::Polygon, aDesk[0]);
    ASSERT_LT(d + 6, r.size());
    EXPECT_GT(d, 3u) << "the pie lies between the panel and the desk";
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[d + i].kind, MetaKind::Polygon);
        EXPECT_EQ(r[d + i].points, aDesk[i]);
        EXPECT_EQ(r[d + i].state.brush.crColor, kDeskBack);
        EXPECT_EQ(r[d + i].state.pen.crColor, kDeskBack);
        EXPECT_EQ(r[d + i].state.pen.nWidth, 1);
    }

    // The shadow and the frame once more, over what the plot drew.
    EXPECT_EQ(r[d + 4].points, shadowBottom);
    EXPECT_EQ(r[d + 5].points, shadowRight);
    EXPECT_EQ(r[d + 6].kind, MetaKind::Polyline);
    EXPECT_EQ(r[d + 6].points, (Points{{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom},
                                       {kLeft, kBottom}, {kLeft, kTop}}));
    EXPECT_EQ(r[d + 6].state.pen.crColor, kGraphFore);
}

TEST_F(FrameImageTest, TitlesAreDrawnOverThePlotInTheirFonts)
{
    const std::vector<std::string> texts = m_reader.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
              (std::vector<std::string>{"Main Title", "Sub Title"}));
    const MetaRecord* pMain = m_reader.FindText("Main Title");
    const MetaRecord* pSub = m_reader.FindText("Sub Title");
    ASSERT_NE(pMain, nullptr);
    ASSERT_NE(pSub, nullptr);
    const std::vector<const MetaRecord*> frames = m_reader.OfKind(MetaKind::Polyline);
    ASSERT_FALSE(frames.empty());
    EXPECT_GT(pMain->nIndex, frames.back()->nIndex);   // the titles layer plays after the plot

    EXPECT_EQ(pMain->points[0], (MetaPoint{2500, 0}));
    EXPECT_EQ(pMain->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    EXPECT_EQ(pMain->state.crText, kDeskFore);
    EXPECT_EQ(pMain->state.nBkMode, TRANSPARENT);
    EXPECT_EQ(pMain->state.font.face, "Times New Roman");
    EXPECT_EQ(pMain->state.font.nHeight, 295);
    EXPECT_EQ(pMain->state.font.nWidth, 126);
    EXPECT_EQ(pMain->state.font.nWeight, 800);
    EXPECT_EQ(pMain->state.font.bItalic, 1);
    EXPECT_EQ(pMain->state.font.bUnderline, 0);
    EXPECT_EQ(pMain->state.font.bQuality, PROOF_QUALITY);

    EXPECT_EQ(pSub->points[0], (MetaPoint{2500, 295}));
    EXPECT_EQ(pSub->state.font.face, "Times New Roman");
    EXPECT_EQ(pSub->state.font.nHeight, 197);
    EXPECT_EQ(pSub->state.font.nWidth, 84);
    EXPECT_EQ(pSub->state.font.nWeight, 400);
    EXPECT_EQ(pSub->state.font.bItalic, 0);
    EXPECT_EQ(pSub->state.font.bUnderline, 1);
}

TEST_F(FrameImageTest, PlayedImageShowsDeskPanelShadowAndTitle)
{
    PixelProbe probe(500, 500, RGB(255, 255, 255));
    ASSERT_TRUE(probe.IsValid());
    ASSERT_TRUE(probe.PlayMetafile(m_hImage, 5000, 5000));
    EXPECT_TRUE(probe.Near(2, 250, kDeskBack));        // desk, left of the panel
    EXPECT_TRUE(probe.Near(8, 480, kGraphBack));       // inside the panel, off the pie
    EXPECT_TRUE(probe.Near(494, 250, kShadow));        // right shadow strip
    EXPECT_TRUE(probe.Near(250, 494, kShadow));        // bottom shadow strip
    EXPECT_TRUE(probe.Near(498, 498, kDeskBack));
    const RECT rcTitle = {0, 0, 500, 30};
    EXPECT_GT(probe.Count(kDeskFore, &rcTitle, 60), 50);
    probe.SaveIfFailed();
}

TEST_F(FrameImageTest, EachRebuildHandsOutANewImage)
{
    ASSERT_EQ(OVresetimage(m_hChart, 800, 400), TRUE);
    const HMETAFILE hSecond = OVgetmeta(m_hChart);
    ASSERT_NE(hSecond, (HMETAFILE)NULL);
    EXPECT_EQ(OVgetmeta(m_hChart), hSecond);   // owned by the chart, handed out again
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(hSecond)) << reader.Error();
    // 800 x 400: the text is taller and narrower in image units.
    const MetaRecord* pMain = reader.FindText("Main Title");
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->state.font.nHeight, 279 * 3 / 2);
    EXPECT_EQ(pMain->state.font.nWidth, 59 * 3 / 2);
}

// A line's left and centre parts are drawn even when empty (zero-length
// texts); its right part only when there is one; a line without a bar draws
// nothing but takes its room.
TEST_F(FrameImageTest, ExtraTitleLinesDrawEmptyLeftAndCentreParts)
{
    const char kLines[] = "|lost\tnone\tL||\t";
    ASSERT_EQ(OVvset(m_hChart, OVP_szaMULTISUBTITLES, kLines, 3), 1);
    ASSERT_EQ(OVreinitialize(m_hChart), TRUE);
    ASSERT_EQ(OVresetimage(m_hChart, 500, 500), TRUE);
    MetafileReader reader;
    ASSERT_TRUE(reader.LoadHandle(OVgetmeta(m_hChart))) << reader.Error();
    // The titles layer plays last: its texts end the image.
    const std::vector<std::string> all = reader.Texts();
    ASSERT_GE(all.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(all.end() - 5, all.end()),
              (std::vector<std::string>{"Main Title", "Sub Title", "", "L", ""}));
    const int nTop = 295 + 197, m = 2 * 84;
    const struct { size_t nText; MetaPoint at; UINT uAlign; } aParts[] = {
        {2, {(short)m, (short)nTop}, TA_LEFT | TA_TOP},
        {3, {(short)m, (short)(nTop + 2 * 197)}, TA_LEFT | TA_TOP},
        {4, {2500, (short)(nTop + 2 * 197)}, TA_CENTER | TA_TOP},
    };
    std::vector<const MetaRecord*> texts;
    for (const MetaRecord& r : reader.Records())
        if (r.kind == MetaKind::TextOut || r.kind == MetaKind::ExtTextOut)
            texts.push_back(&r);
    ASSERT_GE(texts.size(), 5u);
    texts.erase(texts.begin(), texts.end() - 5);
    for (const auto& p : aParts) {
        SCOPED_TRACE(p.nText);
        EXPECT_EQ(texts[p.nText]->points[0], p.at);
        EXPECT_EQ(texts[p.nText]->state.uTextAlign, p.uAlign);
    }
}

} // namespace

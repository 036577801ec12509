// Annotations at the host's door: lists set through the properties show in
// the graph's image while annotations are shown, and go with the switch.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

// Checks that annotation lists given to a graph through its properties appear in the metafile it
// hands out, and vanish when annotations are switched off. The fixture fills a four-point graph on
// a fixed Y range and sets point, horizontal line, vertical line and X axis annotations. Image()
// then applies the switch, rebuilds the image and returns it parsed. The test finds each text in
// the records and checks the drawing state in force there, then repeats the lookup with the switch
// at 0.
const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kGreen = RGB(0, 150, 0);

class HostAnnotationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const RECT rc = {0, 0, 300, 300};
        m_hChart = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        const float aValues[4] = {10, 50, 30, 70};
        ASSERT_TRUE(OVnset(m_hChart, OVP_nSUBSETS, 1));
        ASSERT_TRUE(OVnset(m_hChart, OVP_nPOINTS, 4));
        ASSERT_TRUE(OVvset(m_hChart, OVP_faYDATA, aValues, 4));
        const double dMin = 0, dMax = 100;
        ASSERT_TRUE(OVnset(m_hChart, OVP_nYRANGEMODE, 3));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMINY, &dMin, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dMANUALMAXY, &dMax, 1));

        // The lists are parallel by index: entry 0 is the red text "Note" at (2, 50), entry 1 the
        // green marker "Mark" at (3, 20). Both lie inside the four points and the 0 to 100 range.
        const double aX[] = {2, 3}, aY[] = {50, 20};
        const UINT aTypes[] = {OVANNOT_TEXT, OVANNOT_MARKER + 5};
        const COLORREF aColors[] = {kRed, kGreen};
        ASSERT_TRUE(OVvset(m_hChart, OVP_daGRAPHANNOTATIONX, aX, 2));
        ASSERT_TRUE(OVvset(m_hChart, OVP_daGRAPHANNOTATIONY, aY, 2));
        ASSERT_TRUE(OVvset(m_hChart, OVP_naGRAPHANNOTATIONTYPES, aTypes, 2));
        ASSERT_TRUE(OVvset(m_hChart, OVP_szaGRAPHANNOTATIONTEXTS, "Note\tMark", 2));
        ASSERT_TRUE(OVvset(m_hChart, OVP_dwaGRAPHANNOTATIONCOLORS, aColors, 2));
        const double aLine[] = {40}, aVert[] = {2.5}, aAxis[] = {3};
        ASSERT_TRUE(OVvset(m_hChart, OVP_daHORZLINEANNOTATIONVALUES, aLine, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_szaHORZLINEANNOTATIONTEXTS, "|RLimit", 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_daVERTLINEANNOTATIONVALUES, aVert, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_szaVERTLINEANNOTATIONTEXTS, "|Tevent", 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_daXAXISANNOTATIONVALUES, aAxis, 1));
        ASSERT_TRUE(OVvset(m_hChart, OVP_szaXAXISANNOTATIONTEXTS, "Q3", 1));
    }
    void TearDown() override
    {
        // TearDown runs even when an ASSERT ended SetUp early, so the handle may still be NULL.
        if (m_hChart)
            OVdestroy(m_hChart);
    }
    MetafileReader Image(int nShow)
    {
        // EXPECT is used because ASSERT needs a function returning void. The switch comes before
        // the rebuild so that the new image reflects it.
        EXPECT_TRUE(OVnset(m_hChart, OVP_nSHOWANNOTATIONS, nShow));
        EXPECT_TRUE(OVreinitialize(m_hChart));
        EXPECT_TRUE(OVresetimage(m_hChart, 400, 400));
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(OVgetmeta(m_hChart))) << r.Error();
        return r;
    }

    HWND m_hChart = NULL;
};

TEST_F(HostAnnotationTest, AnnotationsSetThroughThePropertiesShowWhileAnnotationsAreShown)
{
    const MetafileReader r = Image(1);
    const MetaRecord* pNote = r.FindText("Note");
    const MetaRecord* pMark = r.FindText("Mark");
    ASSERT_NE(pNote, nullptr);
    ASSERT_NE(pMark, nullptr);
    EXPECT_EQ(pNote->state.crText, kRed);
    EXPECT_EQ(pMark->state.crText, kGreen);
    bool bSquare = false;
    // One rectangle must have both pen and brush in green; others in the image are ignored.
    for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
        bSquare = bSquare || (p->state.brush.crColor == kGreen && p->state.pen.crColor == kGreen);
    EXPECT_TRUE(bSquare) << "the filled-square marker in its colour";
    // The list held "|RLimit", but the drawn text is "Limit": the two leading characters are not
    // part of it.
    const MetaRecord* pLimit = r.FindText("Limit");
    ASSERT_NE(pLimit, nullptr);
    EXPECT_EQ(pLimit->state.uTextAlign & TA_BOTTOM, (UINT)TA_BOTTOM);
    const MetaRecord* pEvent = r.FindText("event");
    ASSERT_NE(pEvent, nullptr);
    // Escapement is in tenths of a degree, so 2700 is 270 degrees and the 900 below is 90.
    EXPECT_EQ(pEvent->state.font.nEscapement, 2700);
    const MetaRecord* pQ3 = r.FindText("Q3");
    ASSERT_NE(pQ3, nullptr);
    EXPECT_EQ(pQ3->state.font.nEscapement, 900);

    // The lists stay set on the same chart, so only the switch can account for the missing texts.
    const MetafileReader off = Image(0);
    for (const char* szText : {"Note", "Mark", "Limit", "event", "Q3"})
        EXPECT_EQ(off.FindText(szText), nullptr) << szText;
}

} // namespace

// White-box checks of what a host cannot read directly: the needs-re-
// initialisation mark that the setters raise, the cursor position that
// property 2618 computes, the immediate cursor revalidation of 2619, and
// the record's text cut from members longer than its fields.
#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include "chartregistration.h"
#include "interface/proptable.h"
#include "ovgraphs.h"

namespace {

using namespace propwhite;

// Values go in through the public set functions, and the result is read from the chart object's
// own members. Each RegisteredChart keeps its chart registered for its scope and destroys it at
// the end. A mark that is already up would hide what a set does, so the state of
// m_bReinitializePending is fixed or checked before the calls that are tested for it.
TEST(ReinitializeMark, EverySuccessfulSetRaisesItButThreeIdentifiers)
{
    const std::set<DWORD> kKeepMark = { OVP_nVIEWCHANGED, OVP_nBITMAPDIRTY, OVP_nHOSTWINDOW };
    for (DWORD nKind : { OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH }) {
        RegisteredChart chart(nKind);
        size_t nSettable = 0;
        for (const IntProperty* p = IntPropertiesBegin(); p != IntPropertiesBegin() + IntPropertyCount(); p++) {
            chart->m_bReinitializePending = FALSE;
            // The host window is a window handle, so it gets 0, meaning none, instead of 1.
            LONG nValue = p->nId == OVP_nHOSTWINDOW ? 0 : 1;
            if (OVnset(chart.Handle(), p->nId, nValue) != 1) {
                EXPECT_FALSE(chart->m_bReinitializePending) << "refused " << p->nId;
                continue;
            }
            nSettable++;
            EXPECT_EQ(chart->m_bReinitializePending != FALSE, kKeepMark.count(p->nId) == 0)
                << "kind " << nKind << " id " << p->nId;
        }
        // Refused identifiers are skipped, so without this floor the loop would pass even if
        // nearly every set failed.
        EXPECT_GE(nSettable, 90u);   // the common settable identifiers alone are more
    }
}

TEST(ReinitializeMark, TheThreeExceptionsKeepARaisedMarkRaised)
{
    RegisteredChart chart(OVOT_GRAPH);
    for (DWORD nId : { OVP_nVIEWCHANGED, OVP_nBITMAPDIRTY, OVP_nHOSTWINDOW }) {
        // The first test shows that these three do not raise the mark; starting from TRUE shows
        // that they do not clear it either.
        chart->m_bReinitializePending = TRUE;
        ASSERT_EQ(OVnset(chart.Handle(), nId, 0), 1);
        EXPECT_TRUE(chart->m_bReinitializePending) << nId;
    }
}

TEST(ReinitializeMark, RefusedSetsLeaveItClear)
{
    RegisteredChart chart(OVOT_SGRAPH);
    chart->m_bReinitializePending = FALSE;
    EXPECT_EQ(OVnset(chart.Handle(), OVP_nOBJECTTYPE, 1), 0);
    EXPECT_EQ(OVnset(chart.Handle(), OVP_nGROUPPERCENTAGES, 1), 0);
    EXPECT_EQ(OVnset(chart.Handle(), 2101, 1), 0);
    EXPECT_FALSE(chart->m_bReinitializePending);
}

TEST(ReinitializeMark, TheGlobalRecordRaisesItEvenWithTheChartsOwnSettings)
{
    RegisteredChart chart(OVOT_PIECHART);
    OVGLOBAL g;
    ASSERT_EQ(OVgetglobal(chart.Handle(), &g), 1);
    EXPECT_FALSE(chart->m_bReinitializePending);   // reading changes nothing
    ASSERT_EQ(OVsetglobal(chart.Handle(), &g), 1);
    EXPECT_TRUE(chart->m_bReinitializePending);
}

TEST(ImmediateProperties, BitmapDirtyAndViewChangedReachTheirFlags)
{
    RegisteredChart chart(OVOT_GRAPH);
    chart->m_bReinitializePending = FALSE;
    OVnset(chart.Handle(), OVP_nBITMAPDIRTY, 1);
    EXPECT_TRUE(chart->m_bBitmapDirty);
    chart->m_bViewChanged = TRUE;
    EXPECT_EQ(OVnget(chart.Handle(), OVP_nVIEWCHANGED), 1);
    OVnset(chart.Handle(), OVP_nVIEWCHANGED, 0);
    EXPECT_FALSE(chart->m_bViewChanged);
    EXPECT_FALSE(chart->m_bReinitializePending);
}

TEST(CursorSubset, TakesThePositionOfTheLastEqualEntryOfTheListInEffect)
{
    RegisteredChart chart(OVOT_GRAPH);
    BaseGrph* pGraph = chart.Graph();
    ASSERT_NE(pGraph, nullptr);
    NCUIntArray list;
    for (UINT n : { 0u, 2u, 1u, 2u, 4u })
        list.Add(n);
    pGraph->m_paSubsetsToGraph = &list;
    struct Case { LONG nSubset; int nPosition; };
    // Subset 2 stands at positions 1 and 3 of 0, 2, 1, 2, 4 and gives 3. Subsets 7 and -1 are not
    // in the list: the set still succeeds and the position is 0.
    for (Case c : { Case{ 2, 3 }, Case{ 0, 0 }, Case{ 4, 4 }, Case{ 1, 2 }, Case{ 7, 0 }, Case{ -1, 0 } }) {
        // 99 is no position in the list, so a set that left the member alone could not pass for a
        // 0.
        pGraph->m_nCursorSubsetPos = 99;
        EXPECT_EQ(OVnset(chart.Handle(), OVP_nCURSORSUBSET, c.nSubset), 1);
        EXPECT_EQ(pGraph->m_nCursorSubsetPos, c.nPosition) << c.nSubset;
    }
    pGraph->m_paSubsetsToGraph = nullptr;   // before the first re-initialisation
    OVnset(chart.Handle(), OVP_nCURSORSUBSET, 2);
    EXPECT_EQ(pGraph->m_nCursorSubsetPos, 0);
    // Reading returns m_nCursorSubset, not the position that the set computed.
    pGraph->m_nCursorSubset = 5;
    EXPECT_EQ(OVnget(chart.Handle(), OVP_nCURSORSUBSET), 5);
}

TEST(CursorPoint, StoresThePositionAndRevalidatesTheCursorAtOnce)
{
    // Made with new because RegisteredChart takes ownership and its destructor destroys the chart.
    CursorProbe* pProbe = new CursorProbe;
    RegisteredChart chart(pProbe);
    EXPECT_EQ(OVnset(chart.Handle(), OVP_nCURSORPOINT, 3), 1);
    EXPECT_EQ(pProbe->m_nCursorPointPos, 3);
    ASSERT_EQ(pProbe->m_aKeys.size(), 1u);
    EXPECT_EQ(pProbe->m_aKeys[0], -1);
    // Reading the point returns m_nCursorPoint, so 2 comes back although 3 was stored in
    // m_nCursorPointPos.
    pProbe->m_nCursorPoint = 2;
    EXPECT_EQ(OVnget(chart.Handle(), OVP_nCURSORPOINT), 2);
}

TEST(GlobalRecordTexts, MembersLongerThanAFieldGiveTheirFirst47Characters)
{
    RegisteredChart chart(OVOT_GRAPH);
    chart->m_szMainTitle = CString('x', 80);
    chart->m_szLabelFont = CString('f', 48);
    OVGLOBAL g;
    // The fill leaves no zero byte in the record, so a terminator found below was written by
    // OVgetglobal.
    memset(&g, 0x55, sizeof g);
    ASSERT_EQ(OVgetglobal(chart.Handle(), &g), 1);
    EXPECT_EQ(std::string(g.szMainTitle, 47), std::string(47, 'x'));
    // The title's 47 characters are followed by its terminator: 4 bytes ahead of the field plus 47
    // makes index 51.
    EXPECT_EQ(reinterpret_cast<const char*>(&g)[51], '\0');
    EXPECT_EQ(std::string(g.szLabelFont), std::string(47, 'f'));
}

} // namespace

// The integer properties with a rule of their own, and the identifier ranges
// of OVValidateProperty, as a host meets them.
#include <gtest/gtest.h>
#include "propertyhost.h"

namespace {

using namespace prophost;

// The tests in this namespace write a property through a chart or an export, read it back, and
// compare the value, the return code and the text left in the diagnostics pane. A return of 1 does
// not prove that the given value was stored, since several setters accept a number and keep
// another, so a read follows. TakeDiagnostics hands over the text gathered since its previous
// call; tests that check a message therefore drain it just before the call under test.
TEST(ValidateProperty, AcceptsTheRangesOfEachKind)
{
    struct Case { DWORD nKind, nId; BOOL bAccepted; };
    // The rows probe the edges of the ranges: 2099 fails and 2100 passes for 300, 2999 passes and
    // 3000 fails for 302, 3299 passes and 3300 fails for 304. Kinds 0 and 999 are not refused
    // outright: 2100 and 2500 pass for them, while 3000 fails for 0.
    const Case kCases[] = {
        { 302, 3000, FALSE }, { 308, 3650, TRUE }, { 304, 3400, FALSE }, { 300, 3950, FALSE },
        { 302, 3999, TRUE }, { 999, 2500, TRUE }, { 300, 4000, FALSE }, { 300, 2099, FALSE },
        { 300, 2100, TRUE }, { 302, 2999, TRUE }, { 300, 3299, TRUE }, { 304, 3299, TRUE },
        { 304, 3300, FALSE }, { 308, 3599, TRUE }, { 300, 3600, FALSE }, { 304, 3899, TRUE },
        { 308, 3900, FALSE }, { 0, 3000, FALSE }, { 0, 2100, TRUE },
    };
    const std::string kUnknown = DiagnosticText(kUnknownProperty);
    for (const Case& c : kCases) {
        // Drained on every pass, so that text from a refused row cannot be charged to the accepted
        // row after it.
        TakeDiagnostics();
        EXPECT_EQ(OVValidateProperty(c.nKind, c.nId), c.bAccepted) << c.nKind << " " << c.nId;
        EXPECT_EQ(TakeDiagnostics(), c.bAccepted ? "" : kUnknown) << c.nKind << " " << c.nId;
    }
}

TEST(ValidateProperty, RefusesNegativeIdentifiersForEveryKind)
{
    for (DWORD nKind : { 300u, 302u, 304u, 308u, 999u })
        for (LONG nId : { -1L, -2100L, -3000L, LONG_MIN })
            EXPECT_EQ(OVValidateProperty(nKind, (DWORD)nId), FALSE) << nKind << " " << nId;
}

TEST(IntegerRules, CountsAreAtLeastOne)
{
    Chart chart(OVOT_GRAPH);
    for (DWORD nId : { OVP_nSUBSETS, OVP_nPOINTS }) {
        EXPECT_EQ(chart.Set(nId, 0), 1);
        EXPECT_EQ(chart.Get(nId), 1);
        // The 7 moves the count away from 1, so the next read proves that -5 was raised to 1 and
        // not merely ignored.
        chart.Set(nId, 7);
        EXPECT_EQ(chart.Set(nId, -5), 1);
        EXPECT_EQ(chart.Get(nId), 1);
    }
}

TEST(IntegerRules, WorkingAxisIsClampedAndSelectsTheEntry)
{
    Chart chart(OVOT_GRAPH);
    chart.Set(OVP_nWORKINGAXIS, 9);
    EXPECT_EQ(chart.Get(OVP_nWORKINGAXIS), 5);
    // Axis 9 was cut to 5, so this scale type lands in entry 5. Moving to axis 0 then reads 0,
    // which shows that the entries are separate.
    chart.Set(OVP_nYSCALETYPE, 1);
    chart.Set(OVP_nWORKINGAXIS, -1);
    EXPECT_EQ(chart.Get(OVP_nWORKINGAXIS), 0);
    EXPECT_EQ(chart.Get(OVP_nYSCALETYPE), 0);
    chart.Set(OVP_nYSCALETYPE, 2);
    // Walking the axes reads 2 at axis 0, 1 at axis 5 and 0 at the four between, so neither write
    // spilled into a neighbour.
    for (LONG nAxis = 0; nAxis < 6; nAxis++) {
        chart.Set(OVP_nWORKINGAXIS, nAxis);
        EXPECT_EQ(chart.Get(OVP_nYSCALETYPE), nAxis == 0 ? 2 : nAxis == 5 ? 1 : 0) << nAxis;
    }
}

TEST(IntegerRules, ScrollingSubsetsStayWithinZeroToFourteen)
{
    Chart chart(OVOT_SGRAPH);
    for (DWORD nId : { OVP_nSCROLLINGSUBSETS, OVP_nUSERSCROLLINGSUBSETS }) {
        chart.Set(nId, 20);
        EXPECT_EQ(chart.Get(nId), 14);
        chart.Set(nId, -3);
        EXPECT_EQ(chart.Get(nId), 0);
        // The upper limit is inclusive: 14 is kept as given, whereas 20 was cut down to it.
        chart.Set(nId, 14);
        EXPECT_EQ(chart.Get(nId), 14);
    }
}

TEST(IntegerRules, PointsToViewAboveThePointsMeansAll)
{
    Chart chart(OVOT_GRAPH);
    // The point count is the limit for the values below: 12 is kept, but 13 becomes 0 rather than
    // being cut to 12.
    chart.Set(OVP_nPOINTS, 12);
    for (DWORD nId : { OVP_nPOINTSTOVIEW, OVP_nUSERPOINTSTOVIEW }) {
        chart.Set(nId, 13);
        EXPECT_EQ(chart.Get(nId), 0);
        chart.Set(nId, 12);
        EXPECT_EQ(chart.Get(nId), 12);
        chart.Set(nId, -1);
        EXPECT_EQ(chart.Get(nId), 0);
    }
}

TEST(IntegerRules, StackedMethodsTurnIntoLinesOnlyOnAGraphWithoutStacking)
{
    for (DWORD nId : { OVP_nPLOTTINGMETHOD, OVP_nUSERPLOTTINGMETHOD }) {
        Chart graph(OVOT_GRAPH);
        // The loop relies on this starting value; with the switch at 0, methods 4 to 7 would be
        // kept as given.
        ASSERT_EQ(graph.Get(OVP_nNOSTACKING), 1);
        for (LONG nMethod = 0; nMethod <= 18; nMethod++) {
            graph.Set(nId, nMethod);
            EXPECT_EQ(graph.Get(nId), nMethod >= 4 && nMethod <= 7 ? 0 : nMethod) << nMethod;
        }
        graph.Set(OVP_nNOSTACKING, 0);
        graph.Set(nId, 6);
        EXPECT_EQ(graph.Get(nId), 6);
        graph.Set(OVP_nNOSTACKING, 1);
        EXPECT_EQ(graph.Get(nId), 6);   // the switch acts on later sets only

        // The other two kinds keep method 6 without their stacking switch being touched first.
        Chart scientific(OVOT_SGRAPH);
        scientific.Set(nId, 6);
        EXPECT_EQ(scientific.Get(nId), 6);
        Chart polar(OVOT_PGRAPH);
        polar.Set(nId, 6);
        EXPECT_EQ(polar.Get(nId), 6);
    }
}

TEST(IntegerRules, ObjectTypeIsTheKindAndCannotBeSet)
{
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        EXPECT_EQ(chart.Get(OVP_nOBJECTTYPE), (LONG)nKind);
        TakeDiagnostics();
        // Unlike the clamped properties, this one refuses the write: it returns 0, leaves a
        // diagnostic, and the kind reads the same afterwards.
        EXPECT_EQ(chart.Set(OVP_nOBJECTTYPE, 300), 0);
        EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kUnknownProperty));
        EXPECT_EQ(chart.Get(OVP_nOBJECTTYPE), (LONG)nKind);
    }
}

TEST(IntegerRules, DebugSwitchIsOneForEveryChart)
{
    TakeDiagnostics();   // the pane and the switch are set up
    Chart pie(OVOT_PIECHART), graph(OVOT_GRAPH);
    EXPECT_EQ(graph.Get(OVP_nDEBUGOUTPUT), 1);
    // Written through the pie and read through the graph, which shows that the value is shared and
    // not kept per chart.
    EXPECT_EQ(pie.Set(OVP_nDEBUGOUTPUT, 0), 1);
    EXPECT_EQ(graph.Get(OVP_nDEBUGOUTPUT), 0);
    // The same failing call is made with the switch off and on. It returns -1 both times; only the
    // written text differs.
    EXPECT_EQ(OVnget((HWND)(INT_PTR)31999, OVP_nSUBSETS), -1);
    EXPECT_EQ(TakeDiagnostics(), "");   // off: nothing is written
    EXPECT_EQ(graph.Set(OVP_nDEBUGOUTPUT, 1), 1);
    EXPECT_EQ(pie.Get(OVP_nDEBUGOUTPUT), 1);
    EXPECT_EQ(OVnget((HWND)(INT_PTR)31999, OVP_nSUBSETS), -1);
    EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kBadHandle));
}

TEST(IntegerRules, PairedIdentifiersShareOneMemberWithinTheirRanges)
{
    Chart scientific(OVOT_SGRAPH);
    EXPECT_EQ(scientific.Set(OVP_nVERTICALXLABELS, 1), 1);
    TakeDiagnostics();
    // The shared member holds 1 at this point, yet the read gives 0 and a diagnostic: the
    // identifier is refused for this kind before the member is consulted.
    EXPECT_EQ(scientific.Get(OVP_nPOINTLABELORIENTATION), 0);
    EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kUnknownProperty));
    EXPECT_EQ(scientific.Get(OVP_nVERTICALXLABELS), 1);

    Chart polar(OVOT_PGRAPH);
    // A polar chart takes both names of the pair, so a value written under one is read under the
    // other.
    polar.Set(OVP_nPOINTLABELORIENTATION, 2);
    EXPECT_EQ(polar.Get(OVP_nVERTICALXLABELS), 2);
    polar.Set(OVP_nLIMITEXPORTPOINTLIST, 1);
    EXPECT_EQ(polar.Get(OVP_nLIMITPOINTLISTS), 1);
}

TEST(IntegerRules, PieIdentifiersBelongToThePieOnly)
{
    Chart graph(OVOT_GRAPH);
    TakeDiagnostics();
    EXPECT_EQ(graph.Get(OVP_nGROUPPERCENTAGES), 0);
    EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kUnknownProperty));
    // Both failures leave the same text but return different values: 0 for the pie's identifier,
    // -1 for 2101. As 0 can also be a real value, the diagnostic is what tells a refusal apart.
    EXPECT_EQ(graph.Get(2101), -1);
    EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kUnknownProperty));

    Chart pie(OVOT_PIECHART);
    for (DWORD nId : { OVP_nGROUPPERCENTAGES, OVP_nUSERGROUPPERCENTAGES, OVP_nSLICELABELTYPE,
                       OVP_nUSERSLICELABELTYPE, OVP_nEXPLODEMODE }) {
        EXPECT_EQ(pie.Set(nId, -40), 1);   // no range check on the pie's integers
        EXPECT_EQ(pie.Get(nId), -40);
    }
    // A graph starts with 1 for this switch, while a pie reads 0.
    EXPECT_EQ(pie.Get(OVP_nNOSTACKING), 0);
    EXPECT_EQ(pie.Get(OVP_nWORKINGAXIS), 0);
}

TEST(IntegerRules, CursorSubsetOfAPieTakesNoPosition)
{
    Chart pie(OVOT_PIECHART);
    EXPECT_EQ(pie.Set(OVP_nCURSORSUBSET, 0), 1);
    EXPECT_EQ(pie.Get(OVP_nCURSORSUBSET), 0);
    EXPECT_EQ(pie.Set(OVP_nCURSORPOINT, 3), 1);   // the pie's cursor does nothing
    EXPECT_EQ(pie.Get(OVP_nCURSORPOINT), 0);
}

TEST(RecordExports, DoNothingAndReturnOne)
{
    BYTE aRecord[64] = {};
    Chart chart(OVOT_GRAPH);
    // A null handle, a live chart and a made-up handle all give the same result with no
    // diagnostic, so these exports do not report a bad handle or a null record.
    for (HWND h : { (HWND)NULL, chart.Handle(), (HWND)(INT_PTR)12345 }) {
        for (void* p : { (void*)NULL, (void*)aRecord }) {
            TakeDiagnostics();
            EXPECT_EQ(OVsetgraph(h, p), 1);
            EXPECT_EQ(OVgetgraph(h, p), 1);
            EXPECT_EQ(OVsetsgraph(h, p), 1);
            EXPECT_EQ(OVgetsgraph(h, p), 1);
            EXPECT_EQ(OVsetpiechart(h, p), 1);
            EXPECT_EQ(OVgetpiechart(h, p), 1);
            EXPECT_EQ(TakeDiagnostics(), "");
        }
    }
    // The one buffer went through the set and get calls for all three handles and must still hold
    // its initial zeros.
    for (BYTE b : aRecord)
        EXPECT_EQ(b, 0);
}

} // namespace

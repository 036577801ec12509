// OVszset and OVszget at the host's door: every text identifier round-trips
// on every kind that accepts it, texts are cut (and read no further) where
// they are kept, the label lists, working-axis texts and the failures.
#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <string>
#include "arrayhost.h"

namespace {

using namespace arrayhost;

// The 0 marks a list, whose length depends on the chart's counts; the tests branch on it or skip
// the row.
struct TextCase {
    DWORD nId;
    int nKept;   // characters kept; 0 for the label lists
};

const TextCase kTexts[] = {
    { OVP_szMAINTITLE, 100 },        { OVP_szSUBTITLE, 100 },
    { OVP_szaSUBSETLABELS, 0 },      { OVP_szaPOINTLABELS, 0 },
    { OVP_szMAINTITLEFONT, 48 },     { OVP_szUSERMAINTITLEFONT, 48 },
    { OVP_szSUBTITLEFONT, 48 },      { OVP_szUSERSUBTITLEFONT, 48 },
    { OVP_szLABELFONT, 48 },         { OVP_szUSERLABELFONT, 48 },
    { OVP_szTABLEFONT, 48 },         { OVP_szUSERTABLEFONT, 48 },
    { OVP_szXAXISLABEL, 100 },       { OVP_szYAXISLABEL, 48 },
    { OVP_szUPPERLIMITCAPTION, 48 }, { OVP_szLOWERLIMITCAPTION, 48 },
    { OVP_szLEFTMARGINTEXT, 48 },    { OVP_szTOPMARGINTEXT, 48 },
    { OVP_szRIGHTMARGINTEXT, 48 },   { OVP_szBOTTOMMARGINTEXT, 48 },
    { OVP_szRIGHTYAXISLABEL, 48 },   { OVP_szPOINTLABELSAMPLE, 48 },
    { OVP_szTABLEVALUESAMPLE, 48 },  { OVP_szaDATALABELS, 0 },
    { OVP_szTOPXAXISLABEL, 100 },
};

// Lists are read without a zero byte, so the cleared buffer supplies the end of the string. It
// must stay larger than the longest text read through here, 100 characters and its zero byte.
std::string Get(HWND hChart, DWORD nId)
{
    char sz[512];
    memset(sz, 0, sizeof sz);
    // EXPECT, because Google Test allows its ASSERT macros only in functions returning void. A
    // failed read is reported and the caller goes on with whatever the buffer holds.
    EXPECT_EQ(OVszget(hChart, nId, sz), 1) << nId;
    return sz;
}

// A chart with 2 subsets x 2 points: the lists take 2, 2 and 4 labels.
struct TextChart : Chart {
    explicit TextChart(DWORD nKind) : Chart(nKind)
    {
        Set(OVP_nSUBSETS, 2);
        Set(OVP_nPOINTS, 2);
        // Runs after both counts are set, so each test starts from a chart that has already taken
        // them in.
        OVreinitialize(Handle());
    }
};

// One chart per kind takes all its texts in turn, and each is read back right after it is set,
// with no diagnostic allowed on the way.
TEST(Texts, EveryIdentifierRoundTripsOnEveryKindThatAcceptsIt)
{
    for (DWORD nKind : kKinds) {
        TextChart chart(nKind);
        for (const TextCase& c : kTexts) {
            if (!KindAccepts(nKind, c.nId))
                continue;
            SCOPED_TRACE("kind " + std::to_string(nKind) + " id " + std::to_string(c.nId));
            TakeDiagnostics();
            if (c.nKept == 0) {
                // Four labels are offered to each list. The subset and point lists keep the first
                // two, and only the data labels, 2 x 2, have room for all.
                ASSERT_EQ(OVszset(chart, c.nId, "p\tq\tr\ts"), 1);
                const std::string expected = c.nId == OVP_szaDATALABELS ? "p\tq\tr\ts\t" : "p\tq\t";
                EXPECT_EQ(Get(chart, c.nId), expected);
                // The size query counts the tabs but no zero byte: 8 bytes for the data labels and
                // 4 for the other two lists.
                EXPECT_EQ(OVvget(chart, c.nId, NULL), (LONG)expected.size());
            } else {
                // The identifier is part of the text, so a value that comes back from some other
                // property does not match.
                const std::string text = "Text " + std::to_string(c.nId) + "  ";   // trailing blanks kept
                ASSERT_EQ(OVszset(chart, c.nId, text.c_str()), 1);
                EXPECT_EQ(Get(chart, c.nId), text);
            }
            EXPECT_TRUE(OnlyDiagnostic(0));
        }
    }
}

// Three lengths around the cut: exactly the kept count, 20 more, and the exact count without a
// zero byte. The first must come back whole, the second shortened to it.
TEST(Texts, LongTextsAreCutWhereTheyAreKeptAndReadNoFurther)
{
    TextChart chart(OVOT_PGRAPH);
    for (const TextCase& c : kTexts) {
        if (c.nKept == 0)
            continue;
        SCOPED_TRACE("id " + std::to_string(c.nId));
        const std::string exact(c.nKept, 'e'), longer(c.nKept + 20, 'l');
        ASSERT_EQ(OVszset(chart, c.nId, exact.c_str()), 1);
        EXPECT_EQ(Get(chart, c.nId), exact);
        ASSERT_EQ(OVszset(chart, c.nId, longer.c_str()), 1);
        EXPECT_EQ(Get(chart, c.nId), longer.substr(0, c.nKept));
        PageEndText unterminated(std::string(c.nKept, 'u'));   // a fault if read past its cut
        ASSERT_EQ(OVszset(chart, c.nId, unterminated.Text()), 1);
        EXPECT_EQ(Get(chart, c.nId), std::string(c.nKept, 'u'));
        // Has to exceed the longest kept text by at least 2 bytes, as index 101 is looked at for
        // texts of 100 characters.
        char sz[128];
        memset(sz, 'z', sizeof sz);
        ASSERT_EQ(OVszget(chart, c.nId, sz), 1);
        EXPECT_EQ(sz[c.nKept], '\0');
        EXPECT_EQ(sz[c.nKept + 1], 'z');   // the text and its zero byte, nothing more
    }
}

TEST(Texts, ANullTextEmptiesTheTextAndTheListTakesAtMostItsCount)
{
    TextChart chart(OVOT_GRAPH);
    ASSERT_EQ(OVszset(chart, OVP_szMAINTITLE, "Title"), 1);
    // Null is a valid argument when setting: the call succeeds and clears the text. As a
    // destination for reading, it is a failure.
    EXPECT_EQ(OVszset(chart, OVP_szMAINTITLE, NULL), 1);
    EXPECT_EQ(Get(chart, OVP_szMAINTITLE), "");
    Chart three(OVOT_GRAPH);
    three.Set(OVP_nSUBSETS, 3);
    OVreinitialize(three);
    // Four labels meet three subsets: the surplus "d" is dropped without failing the call.
    ASSERT_EQ(OVszset(three, OVP_szaSUBSETLABELS, "a\tb\tc\td"), 1);
    EXPECT_EQ(Get(three, OVP_szaSUBSETLABELS), "a\tb\tc\t");
}

TEST(Texts, AListReadsAsEachLabelAndATabWithoutAZeroByteSizedByOVvget)
{
    TextChart chart(OVOT_GRAPH);
    ASSERT_EQ(OVszset(chart, OVP_szaPOINTLABELS, "Jan\tFebruary"), 1);
    const LONG nBytes = OVvget(chart, OVP_szaPOINTLABELS, NULL);
    // 3 + 1 for "Jan" and its tab, 8 + 1 for "February" and its tab. A host that wants a C string
    // must add the zero byte itself.
    ASSERT_EQ(nBytes, 13);
    char sz[32];
    memset(sz, 'z', sizeof sz);
    ASSERT_EQ(OVszget(chart, OVP_szaPOINTLABELS, sz), 1);
    // The length is passed because no zero byte ends the list; without it the filler would be read
    // as text.
    EXPECT_EQ(std::string(sz, nBytes), "Jan\tFebruary\t");
    EXPECT_EQ(sz[nBytes], 'z');
}

// All six entries get different texts before entry 3 is replaced, and reading comes last. A text
// shared between axes would then show up as a wrong entry. The working axis selects the entry for
// reading as well as for setting.
TEST(Texts, AWorkingAxisTextReachesItsEntryOnly)
{
    TextChart chart(OVOT_SGRAPH);
    for (DWORD nId : { OVP_szYAXISLABEL, OVP_szRIGHTYAXISLABEL }) {
        for (LONG nAxis = 0; nAxis < 6; nAxis++) {
            chart.Set(OVP_nWORKINGAXIS, nAxis);
            ASSERT_EQ(OVszset(chart, nId, ("axis " + std::to_string(nAxis)).c_str()), 1);
        }
        chart.Set(OVP_nWORKINGAXIS, 3);
        ASSERT_EQ(OVszset(chart, nId, "three"), 1);
        for (LONG nAxis = 0; nAxis < 6; nAxis++) {
            chart.Set(OVP_nWORKINGAXIS, nAxis);
            EXPECT_EQ(Get(chart, nId), nAxis == 3 ? "three" : "axis " + std::to_string(nAxis)) << nId;
        }
    }
}

TEST(Texts, FailuresGiveZeroWithTheirDiagnostics)
{
    Chart graph(OVOT_GRAPH), pie(OVOT_PIECHART);
    // A handle value that no chart in this test has.
    const HWND hNone = (HWND)(INT_PTR)31999;
    char sz[64];
    TakeDiagnostics();
    auto check = [](const char* pszWhat, LONG nResult, UINT nDiagnostic) {
        EXPECT_EQ(nResult, 0) << pszWhat;
        EXPECT_TRUE(OnlyDiagnostic(nDiagnostic)) << pszWhat;
    };
    check("set, no chart", OVszset(hNone, OVP_szMAINTITLE, "x"), kBadHandle);
    check("get, no chart", OVszget(hNone, OVP_szMAINTITLE, sz), kBadHandle);
    check("get, null destination", OVszget(graph, OVP_szMAINTITLE, NULL), kNullDestination);
    // The same null destination gives another diagnostic than above, since the identifier is
    // judged before the pointer. The cell accessors' tests expect the pointer to be judged before
    // the handle.
    check("get of an array, null destination", OVszget(graph, OVP_faXDATA, NULL), kUnknownProperty);
    check("set of an array", OVszset(graph, OVP_faXDATA, "x"), kUnknownProperty);
    check("get of an integer", OVszget(graph, OVP_nSUBSETS, sz), kUnknownProperty);
    check("set outside the kind", OVszset(pie, OVP_szXAXISLABEL, "x"), kUnknownProperty);
    check("get outside the kind", OVszget(pie, OVP_szXAXISLABEL, sz), kUnknownProperty);
}

// Two ways to ask for too many labels, a product and a single count, then proof that smaller
// counts work again on the same chart.
TEST(Texts, AHugeCountOrAnOverflowingProductIsTheMemoryFailureAndTheChartStaysUsable)
{
    Chart chart(OVOT_PGRAPH);
    TakeDiagnostics();
    ASSERT_EQ(chart.Set(OVP_nSUBSETS, 100000), 1);
    // A 32-bit product of these counts would wrap to 1410065408, which looks like a valid count,
    // so a test for negative results alone would not catch it.
    ASSERT_EQ(chart.Set(OVP_nPOINTS, 100000), 1);   // 10^10 data labels
    EXPECT_EQ(OVszset(chart, OVP_szaDATALABELS, "a\tb"), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    // No product is involved for the subset labels; the count alone is more than can be held.
    ASSERT_EQ(chart.Set(OVP_nSUBSETS, INT_MAX), 1);
    EXPECT_EQ(OVszset(chart, OVP_szaSUBSETLABELS, "a\tb"), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    ASSERT_EQ(chart.Set(OVP_nSUBSETS, 2), 1);
    ASSERT_EQ(chart.Set(OVP_nPOINTS, 1), 1);
    // 2 subsets x 1 point leave room for two labels, so "c" is dropped.
    EXPECT_EQ(OVszset(chart, OVP_szaDATALABELS, "a\tb\tc"), 1);
    EXPECT_EQ(Get(chart, OVP_szaDATALABELS), "a\tb\t");
    EXPECT_EQ(OVszset(chart, OVP_szMAINTITLE, "still here"), 1);
    EXPECT_EQ(Get(chart, OVP_szMAINTITLE), "still here");
}

// The refused call comes first, while nothing is pending, to show that a failure does not ask for
// a reinitialization; the accepted one after it must.
TEST(Texts, ASuccessfulSetLeavesTheChartToReinitialize)
{
    Chart chart(OVOT_GRAPH);
    OVreinitialize(chart);
    ASSERT_FALSE(ReinitializationWasPending(chart));
    EXPECT_EQ(OVszset(chart, OVP_faXDATA, "x"), 0);
    EXPECT_FALSE(ReinitializationWasPending(chart));
    EXPECT_EQ(OVszset(chart, OVP_szSUBTITLE, "sub"), 1);
    EXPECT_TRUE(ReinitializationWasPending(chart));
}

} // namespace

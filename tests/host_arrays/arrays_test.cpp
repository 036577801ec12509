// OVvset and OVvget at the host's door: every array and list identifier set
// and read back on every kind that accepts it, the size query, emptying, null
// data, the single values and records, and the failure answers.
#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <string>
#include "arrayhost.h"

namespace {

using namespace arrayhost;

// Label stands for tab-separated text and the others for fixed-size elements. UInt and Colour
// share the same 4-byte handling and differ in name only.
enum class Form { Float, Double, UInt, Colour, Label };

struct ArrayCase {
    DWORD nId;
    Form form;
};

// Every array and list identifier with its element form, as the header names it.
const ArrayCase kArrays[] = {
    { OVP_szaSUBSETLABELS, Form::Label },         { OVP_szaPOINTLABELS, Form::Label },
    { OVP_faXDATA, Form::Float },                 { OVP_faYDATA, Form::Float },
    { OVP_dwaSUBSETCOLORS, Form::Colour },        { OVP_dwaMONOSUBSETCOLORS, Form::Colour },
    { OVP_naLEGENDSUBSETS, Form::UInt },          { OVP_naLEGENDANNOTATIONTYPES, Form::UInt },
    { OVP_szaLEGENDANNOTATIONTEXTS, Form::Label }, { OVP_dwaLEGENDANNOTATIONCOLORS, Form::Colour },
    { OVP_szaMULTISUBTITLES, Form::Label },       { OVP_szaMULTIBOTTOMTITLES, Form::Label },
    { OVP_faZDATA, Form::Float },                 { OVP_naSUBSETSPERAXIS, Form::UInt },
    { OVP_naGRAPHANNOTATIONAXIS, Form::UInt },    { OVP_naHORZLINEANNOTATIONAXIS, Form::UInt },
    { OVP_naRESERVEDLIST, Form::UInt },           { OVP_faAXISPROPORTIONS, Form::Float },
    { OVP_naLEGENDANNOTATIONAXIS, Form::UInt },   { OVP_daXDATA, Form::Double },
    { OVP_daYDATA, Form::Double },                { OVP_naRANDOMSUBSETSTOGRAPH, Form::UInt },
    { OVP_naUSERRANDOMSUBSETSTOGRAPH, Form::UInt }, { OVP_szaYAXISANNOTATIONTEXTS, Form::Label },
    { OVP_daHORZLINEANNOTATIONVALUES, Form::Double }, { OVP_szaHORZLINEANNOTATIONTEXTS, Form::Label },
    { OVP_naHORZLINEANNOTATIONTYPES, Form::UInt }, { OVP_dwaHORZLINEANNOTATIONCOLORS, Form::Colour },
    { OVP_daVERTLINEANNOTATIONVALUES, Form::Double }, { OVP_szaVERTLINEANNOTATIONTEXTS, Form::Label },
    { OVP_naVERTLINEANNOTATIONTYPES, Form::UInt }, { OVP_dwaVERTLINEANNOTATIONCOLORS, Form::Colour },
    { OVP_dwaGRAPHANNOTATIONCOLORS, Form::Colour }, { OVP_dwaXAXISANNOTATIONCOLORS, Form::Colour },
    { OVP_dwaYAXISANNOTATIONCOLORS, Form::Colour }, { OVP_naGRAPHANNOTATIONTYPES, Form::UInt },
    { OVP_dwaPOINTCOLORS, Form::Colour },         { OVP_naSUBSETPOINTTYPES, Form::UInt },
    { OVP_naSUBSETLINETYPES, Form::UInt },        { OVP_daGRAPHANNOTATIONX, Form::Double },
    { OVP_daGRAPHANNOTATIONY, Form::Double },     { OVP_szaGRAPHANNOTATIONTEXTS, Form::Label },
    { OVP_daXAXISANNOTATIONVALUES, Form::Double }, { OVP_szaXAXISANNOTATIONTEXTS, Form::Label },
    { OVP_daYAXISANNOTATIONVALUES, Form::Double }, { OVP_naAUTOSTATSUBSET, Form::UInt },
    { OVP_naRANDOMPOINTSTOGRAPH, Form::UInt },    { OVP_naUSERRANDOMPOINTSTOGRAPH, Form::UInt },
    { OVP_naPOINTLABELSTEPS, Form::UInt },        { OVP_szaDATALABELS, Form::Label },
};

// Only Double takes 8 bytes. Label also falls to 4, a size that has no meaning for text, so
// callers choose the label path themselves.
size_t ElementBytes(Form form)
{
    return form == Form::Double ? 8 : 4;
}

// n host elements of a form, distinct per identifier, as bytes.
std::vector<BYTE> NumericData(Form form, DWORD nId, int n)
{
    // Mixing the identifier into the values makes a mix-up between two arrays visible. Element 2
    // of identifier 300 would be 300.5 as a float, 300.25 as a double and 30002 as an integer.
    std::vector<BYTE> bytes;
    for (int i = 0; i < n; i++) {
        BYTE element[8];
        if (form == Form::Float) {
            float f = (float)nId + 0.25f * (float)i;
            memcpy(element, &f, 4);
        } else if (form == Form::Double) {
            double d = (double)nId + 0.125 * i;
            memcpy(element, &d, 8);
        } else {
            DWORD dw = nId * 100 + (DWORD)i;
            memcpy(element, &dw, 4);
        }
        // The element buffer has room for a double; a 4-byte form fills and copies only its first
        // half.
        bytes.insert(bytes.end(), element, element + ElementBytes(form));
    }
    return bytes;
}

// n labels separated by tabs, and the text OVvget gives for them.
std::string LabelText(int n, bool bAsRead)
{
    // A host passes tabs between labels, while a read gives one after the last as well. For two
    // labels that is L0, tab, L1 when set and the same with a closing tab when read.
    std::string text;
    for (int i = 0; i < n; i++) {
        text += "L" + std::to_string(i);
        if (bAsRead || i + 1 < n)
            text += '\t';
    }
    return text;
}

std::string AsText(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A chart whose subsets and points match the n elements the tests set, so that
// the subset and point labels report as many labels as they hold.
const int kElements = 5;

// The ASSERT macros need a function that returns void, so the caller creates the chart and passes
// it in. A failure here ends this helper, not the test that called it.
void PrepareChart(const Chart& chart)
{
    ASSERT_EQ(chart.Set(OVP_nSUBSETS, kElements), 1);
    ASSERT_EQ(chart.Set(OVP_nPOINTS, kElements), 1);
    OVreinitialize(chart);
}

TEST(ArrayProperties, EveryIdentifierSetsAndReadsBackOnEveryKindThatAcceptsIt)
{
    TakeDiagnostics();
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        PrepareChart(chart);
        // Counts the identifiers that were really tried, since the loop skips those a kind does
        // not accept and would otherwise pass with nothing tested.
        int nServed = 0;
        for (const ArrayCase& c : kArrays) {
            if (!KindAccepts(nKind, c.nId))
                continue;
            nServed++;
            SCOPED_TRACE("kind " + std::to_string(nKind) + " id " + std::to_string(c.nId));
            if (c.form == Form::Label) {
                const std::string text = LabelText(kElements, false);
                ASSERT_EQ(OVvset(chart, c.nId, text.c_str(), kElements), 1);
                // Five labels of two characters, each with its tab, make 15 bytes. The size query
                // must already count the closing tab that the host did not pass.
                EXPECT_EQ(OVvget(chart, c.nId, NULL), (LONG)LabelText(kElements, true).size());
                EXPECT_EQ(AsText(Read(chart, c.nId)), LabelText(kElements, true));
            } else {
                const std::vector<BYTE> data = NumericData(c.form, c.nId, kElements);
                ASSERT_EQ(OVvset(chart, c.nId, data.data(), kElements), 1);
                // Five elements give 40 bytes for doubles and 20 for the other numeric forms.
                EXPECT_EQ(OVvget(chart, c.nId, NULL), (LONG)(kElements * ElementBytes(c.form)));
                EXPECT_EQ(Read(chart, c.nId), data);
            }
            // Zero stands for no diagnostic at all: the set, the size query and the read must each
            // stay silent.
            EXPECT_TRUE(OnlyDiagnostic(0));
        }
        // The table has 50 entries, so the last kind accepts the whole of it. A new entry in the
        // table means raising the count of every kind that accepts it.
        EXPECT_EQ(nServed, nKind == OVOT_PIECHART ? 13 : nKind == OVOT_SGRAPH ? 46 : nKind == OVOT_GRAPH ? 49 : 50);
    }
}

TEST(ArrayProperties, CountZeroEmptiesANegativeCountKeepsAndNullDataWithACountIsRefused)
{
    for (DWORD nKind : { OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH }) {
        Chart chart(nKind);
        PrepareChart(chart);
        for (const ArrayCase& c : kArrays) {
            if (!KindAccepts(nKind, c.nId))
                continue;
            SCOPED_TRACE("kind " + std::to_string(nKind) + " id " + std::to_string(c.nId));
            // Built for labels too, where it goes unused because the next lines pick the label
            // text. Both buffers are declared here so that pData stays valid through the whole
            // pass.
            const std::vector<BYTE> numbers = NumericData(c.form, c.nId, 3);
            const std::string labels = LabelText(3, false);
            const void* pData = c.form == Form::Label ? (const void*)labels.c_str() : numbers.data();
            ASSERT_EQ(OVvset(chart, c.nId, pData, 3), 1);
            const std::vector<BYTE> held = Read(chart, c.nId);
            ASSERT_FALSE(held.empty());

            TakeDiagnostics();
            // Null data is judged together with the count: with 3 it is refused, with 0 further
            // down it is the normal way to empty the array.
            EXPECT_EQ(OVvset(chart, c.nId, NULL, 3), 0);
            EXPECT_TRUE(OnlyDiagnostic(kNullData));
            EXPECT_EQ(OVvset(chart, c.nId, pData, -1), 1);
            // This one comparison covers both calls before it, the refused null and the negative
            // count. The negative count answers 1 although it stores nothing.
            EXPECT_EQ(Read(chart, c.nId), held);

            EXPECT_EQ(OVvset(chart, c.nId, NULL, 0), 1);
            if (c.nId == OVP_szaSUBSETLABELS || c.nId == OVP_szaPOINTLABELS)
                continue;   // they report a numbered label per subset or point
            EXPECT_EQ(OVvget(chart, c.nId, NULL), 0);
        }
    }
}

TEST(ArrayProperties, DataArraysHoldSubsetsTimesPointsAsGiven)
{
    Chart chart(OVOT_SGRAPH);
    chart.Set(OVP_nSUBSETS, 2);
    chart.Set(OVP_nPOINTS, 3);
    // Six values are 2 subsets x 3 points, so the sizes below are 24 bytes as floats and 48 as
    // doubles.
    const float af[6] = { 1, 2, 3, 4, 5, 6 };
    const double ad[6] = { -1, -2, -3, -4, -5, -6 };
    ASSERT_EQ(OVvset(chart, OVP_faXDATA, af, 6), 1);
    ASSERT_EQ(OVvset(chart, OVP_daXDATA, ad, 6), 1);
    EXPECT_EQ(OVvget(chart, OVP_faXDATA, NULL), 24);
    EXPECT_EQ(OVvget(chart, OVP_daXDATA, NULL), 48);
    // The float and double X data are separate stores: setting the doubles after the floats has
    // not overwritten or converted them.
    EXPECT_EQ(ReadAs<float>(chart, OVP_faXDATA), std::vector<float>(af, af + 6));
    EXPECT_EQ(ReadAs<double>(chart, OVP_daXDATA), std::vector<double>(ad, ad + 6));
    // The layout flag does not reorder them.
    chart.Set(OVP_nSUBSETMAJOR, 0);
    EXPECT_EQ(ReadAs<float>(chart, OVP_faXDATA), std::vector<float>(af, af + 6));
}

TEST(ArrayProperties, ALabelListReadsAsEachLabelAndATabWithoutAZeroByte)
{
    Chart chart(OVOT_GRAPH);
    ASSERT_EQ(OVvset(chart, OVP_szaGRAPHANNOTATIONTEXTS, "Jan\tFeb", 2), 1);
    // Three characters and a tab, twice, make 8; a terminating zero would have made it 9.
    EXPECT_EQ(OVvget(chart, OVP_szaGRAPHANNOTATIONTEXTS, NULL), 8);
    EXPECT_EQ(AsText(Read(chart, OVP_szaGRAPHANNOTATIONTEXTS)), "Jan\tFeb\t");
    // never more labels than the count
    ASSERT_EQ(OVvset(chart, OVP_szaGRAPHANNOTATIONTEXTS, "a\tb\tc\td", 2), 1);
    EXPECT_EQ(AsText(Read(chart, OVP_szaGRAPHANNOTATIONTEXTS)), "a\tb\t");
}

// A single value or record with its fixed size in bytes. bSettable is false for those a host may
// read but not set.
struct ValueCase {
    DWORD nId;
    LONG nBytes;
    bool bSettable;
};

const ValueCase kValues[] = {
    { OVP_rcPAGERECT, 16, true },         { OVP_stLASTHOTSPOT, 28, true },
    { OVP_fFONTSCALE, 4, true },          { OVP_fTITLESCALE, 4, true },
    { OVP_ptLASTMOUSE, 8, false },        { OVP_dUPPERLIMIT, 8, true },
    { OVP_dBARWIDTH, 8, true },           { OVP_dLOWERLIMIT, 8, true },
    { OVP_stLASTGRAPHCLICK, 24, false },  { OVP_fTEXTSCALE, 4, true },
    { OVP_fLEGENDTEXTSCALE, 4, true },    { OVP_rcGRIDRECT, 16, false },
    { OVP_rcAXISRECT, 16, false },        { OVP_dMANUALMINY, 8, true },
    { OVP_dMANUALMAXY, 8, true },         { OVP_dLINEGAPTHRESHOLD, 8, true },
    { OVP_dMANUALMINRIGHTY, 8, true },    { OVP_dZOOMMINX, 8, true },
    { OVP_dZOOMMAXX, 8, true },           { OVP_dMANUALMAXRIGHTY, 8, true },
    { OVP_dYMANUALMINORTICK, 8, true },   { OVP_dYMANUALMAJORTICK, 8, true },
    { OVP_dRIGHTYMANUALMINORTICK, 8, true }, { OVP_dRIGHTYMANUALMAJORTICK, 8, true },
    { OVP_dNULLDATAVALUE, 8, true },      { OVP_dZOOMMINY, 8, true },
    { OVP_dZOOMMAXY, 8, true },           { OVP_dMANUALMAXSTACKED, 8, true },
    { OVP_dMANUALMINX, 8, true },         { OVP_dMANUALMAXX, 8, true },
    { OVP_dXMANUALMINORTICK, 8, true },   { OVP_dXMANUALMAJORTICK, 8, true },
    { OVP_dNULLXVALUE, 8, true },         { OVP_dMANUALMINTOPX, 8, true },
    { OVP_dMANUALMAXTOPX, 8, true },      { OVP_dTOPXMANUALMINORTICK, 8, true },
    { OVP_dTOPXMANUALMAJORTICK, 8, true },
};

TEST(ValueProperties, EveryValueAnswersItsSizeAndTheSettableOnesRoundTripBitForBit)
{
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        for (const ValueCase& c : kValues) {
            if (!KindAccepts(nKind, c.nId))
                continue;
            SCOPED_TRACE("kind " + std::to_string(nKind) + " id " + std::to_string(c.nId));
            EXPECT_EQ(OVvget(chart, c.nId, NULL), c.nBytes);
            // The bytes are derived from the identifier and step by 37, so neighbours differ and a
            // swapped, shortened or shifted copy shows up.
            std::vector<BYTE> pattern((size_t)c.nBytes);
            for (size_t i = 0; i < pattern.size(); i++)
                pattern[i] = (BYTE)(c.nId + 37 * i);
            pattern.back() = 0x7F;   // doubles and floats become NaNs with a payload: kept as they are
            TakeDiagnostics();
            if (c.bSettable) {
                // For a single value the count plays no part in the size: 0 stores the whole value
                // here, where it would empty an array.
                EXPECT_EQ(OVvset(chart, c.nId, pattern.data(), 0), 1);
                // Compares bytes, not numbers, because a NaN is not equal to itself and a numeric
                // comparison would fail even on a perfect copy.
                EXPECT_EQ(Read(chart, c.nId), pattern);
                // Null is refused even with a count of 0, unlike for the arrays, since a value has
                // no empty state.
                EXPECT_EQ(OVvset(chart, c.nId, NULL, 0), 0);
                EXPECT_TRUE(OnlyDiagnostic(kNullData));
            } else {
                // Reads the value first, so the test can show that the refused set changed
                // nothing, whatever the chart held.
                const std::vector<BYTE> before = Read(chart, c.nId);
                EXPECT_EQ(OVvset(chart, c.nId, pattern.data(), 0), 0);
                EXPECT_TRUE(OnlyDiagnostic(kUnknownProperty));
                EXPECT_EQ(Read(chart, c.nId), before);
            }
        }
    }
}

TEST(ValueProperties, APerAxisValueReachesTheWorkingAxisEntryOnly)
{
    Chart chart(OVOT_GRAPH);
    // The working axis selects which entry the set and the get below reach, so the value lands in
    // entry 2.
    ASSERT_EQ(chart.Set(OVP_nWORKINGAXIS, 2), 1);
    const double d = -7.5;
    ASSERT_EQ(OVvset(chart, OVP_dMANUALMINY, &d, 0), 1);
    EXPECT_EQ(ReadAs<double>(chart, OVP_dMANUALMINY), std::vector<double>{ -7.5 });
    // The remaining entries still read 0.0. If the set had reached all axes, or the get ignored
    // the working axis, -7.5 would turn up here.
    for (LONG nAxis : { 0, 1, 3, 4, 5 }) {
        chart.Set(OVP_nWORKINGAXIS, nAxis);
        EXPECT_EQ(ReadAs<double>(chart, OVP_dMANUALMINY), std::vector<double>{ 0.0 }) << nAxis;
    }
}

TEST(ValueProperties, TheHotSpotRecordRoundTripsAndTheGetOnlyRecordsRead)
{
    Chart chart(OVOT_PIECHART);
    const HOTSPOT spot = { { 10, 20, 30, 40 }, OVSPOT_POINT, 7, -3 };
    ASSERT_EQ(OVvset(chart, OVP_stLASTHOTSPOT, &spot, 0), 1);
    HOTSPOT got;
    // Fills the record with a byte pattern first, so that a field OVvget left unwritten would show
    // in the comparison.
    memset(&got, 0xEE, sizeof got);
    ASSERT_EQ(OVvget(chart, OVP_stLASTHOTSPOT, &got), 0);
    EXPECT_EQ(memcmp(&got, &spot, sizeof spot), 0);
    GRAPHCLICK click;
    Chart graph(OVOT_GRAPH);
    EXPECT_EQ(OVvget(graph, OVP_stLASTGRAPHCLICK, &click), 0);
    POINT pt;
    EXPECT_EQ(OVvget(graph, OVP_ptLASTMOUSE, &pt), 0);
}

TEST(VectorAccessors, FailuresGiveTheirResultsAndDiagnostics)
{
    Chart graph(OVOT_GRAPH);
    Chart pie(OVOT_PIECHART);
    const float f[3] = { 1, 2, 3 };
    const HWND hNone = (HWND)(INT_PTR)31999;
    TakeDiagnostics();
    // The call under test is an argument, so it has run before the body looks at the diagnostics.
    // Each check therefore sees the diagnostics of its own call.
    auto check = [](const char* pszWhat, LONG nResult, LONG nExpected, UINT nDiagnostic) {
        EXPECT_EQ(nResult, nExpected) << pszWhat;
        EXPECT_TRUE(OnlyDiagnostic(nDiagnostic)) << pszWhat;
    };
    // Both the data and the handle are wrong here, and the answer shows that null data is tested
    // before the handle.
    check("null data, count 5, no chart", OVvset(hNone, OVP_faYDATA, NULL, 5), 0, kNullData);
    check("set, no chart", OVvset(hNone, OVP_faYDATA, f, 3), 0, kBadHandle);
    check("get, no chart", OVvget(hNone, OVP_faYDATA, NULL), -1, kBadHandle);
    // The failure results of a get differ: -1 for a missing chart, but 0 for an identifier this
    // kind does not accept. A host cannot tell that 0 from an empty array without the diagnostic.
    check("get outside the kind", OVvget(pie, OVP_daYDATA, NULL), 0, kUnknownProperty);
    check("set outside the kind", OVvset(pie, OVP_daYDATA, f, 1), 0, kUnknownProperty);
    // The graph knows this identifier but can only set it, and that gives -1, as does asking for
    // an integer property. An identifier outside every range gives 0.
    check("get of an append", OVvget(graph, OVP_daAPPENDYDATA, NULL), -1, kUnknownProperty);
    check("get of an integer", OVvget(graph, OVP_nSUBSETS, NULL), -1, kUnknownProperty);
    check("set of an integer", OVvset(graph, OVP_nSUBSETS, f, 1), 0, kUnknownProperty);
    check("set of a text", OVvset(graph, OVP_szMAINTITLE, "x", 1), 0, kUnknownProperty);
    check("set of a value, no data", OVvset(graph, OVP_dUPPERLIMIT, NULL, 0), 0, kNullData);
    check("get outside every range", OVvget(graph, 4000, NULL), 0, kUnknownProperty);
    check("an empty array by null data", OVvset(graph, OVP_faYDATA, NULL, 0), 1, 0);
}

TEST(VectorAccessors, ACountNoArrayCanHoldIsTheMemoryFailureAndTheChartStaysUsable)
{
    Chart chart(OVOT_GRAPH);
    const float f[3] = { 1, 2, 3 };
    ASSERT_EQ(OVvset(chart, OVP_faYDATA, f, 3), 1);
    TakeDiagnostics();
    // The buffer holds three floats, so the call has to refuse before it reads the data. The size
    // asked for would be 4 x 2147483647, about 8.6 billion bytes.
    EXPECT_EQ(OVvset(chart, OVP_faYDATA, f, INT_MAX), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    // Nothing that was stored is lost by a refused call.
    EXPECT_EQ(ReadAs<float>(chart, OVP_faYDATA), std::vector<float>(f, f + 3));
    // 0x20000000 x 8 is 0x100000000, whose low 32 bits are zero. A size worked out in 32 bits
    // would look like an empty array instead of failing.
    EXPECT_EQ(OVvset(chart, OVP_daGRAPHANNOTATIONX, f, 0x20000000), 0);   // 8 x count wraps 32 bits
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    ASSERT_EQ(OVvset(chart, OVP_szaGRAPHANNOTATIONTEXTS, "x", 1), 1);
    // The text has just two labels, yet the count alone decides the failure, and the earlier label
    // x must survive it.
    EXPECT_EQ(OVvset(chart, OVP_szaGRAPHANNOTATIONTEXTS, "a\tb", INT_MAX), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    EXPECT_EQ(AsText(Read(chart, OVP_szaGRAPHANNOTATIONTEXTS)), "x\t");
    // Ordinary sets after the failures show that the refused calls left both arrays in a state
    // that can be replaced.
    ASSERT_EQ(OVvset(chart, OVP_faYDATA, f, 3), 1);
    EXPECT_EQ(ReadAs<float>(chart, OVP_faYDATA), std::vector<float>(f, f + 3));
    ASSERT_EQ(OVvset(chart, OVP_szaGRAPHANNOTATIONTEXTS, "a\tb", 2), 1);
    EXPECT_EQ(AsText(Read(chart, OVP_szaGRAPHANNOTATIONTEXTS)), "a\tb\t");
}

TEST(VectorAccessors, ASuccessfulSetLeavesTheChartToReinitializeAFailedOneDoesNot)
{
    Chart chart(OVOT_GRAPH);
    const float f[2] = { 1, 2 };
    const double d = 3;
    OVreinitialize(chart);
    ASSERT_FALSE(ReinitializationWasPending(chart));
    // Two different failures, null data and a get-only property, are tried before the mark is
    // checked once for both.
    EXPECT_EQ(OVvset(chart, OVP_faYDATA, NULL, 2), 0);
    EXPECT_EQ(OVvset(chart, OVP_ptLASTMOUSE, f, 0), 0);
    EXPECT_FALSE(ReinitializationWasPending(chart));
    EXPECT_EQ(OVvset(chart, OVP_faZDATA, f, 2), 1);
    // The probe itself draws the chart and so clears the mark. The bar width below is therefore
    // tested from a clean state, not on what the Z data left behind.
    EXPECT_TRUE(ReinitializationWasPending(chart));
    EXPECT_EQ(OVvset(chart, OVP_dBARWIDTH, &d, 0), 1);
    EXPECT_TRUE(ReinitializationWasPending(chart));
    // A size query is a plain read and must not set the mark, which the probe above has just
    // cleared.
    OVvget(chart, OVP_faZDATA, NULL);
    EXPECT_FALSE(ReinitializationWasPending(chart));
}

} // namespace

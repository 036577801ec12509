// The cell accessors at the host's door: the highest index each identifier
// sets and gets, the size change at index -1, the subset-and-point forms in
// both data layouts, and the failures.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include "arrayhost.h"

namespace {

using namespace arrayhost;

// Float and Word elements take 4 bytes, Double takes 8, and Label is a zero-terminated text.
// Element and Held both branch on the form, so a new value needs a case in each.
enum class Form { Float, Double, Word, Label };

// How the highest index is found on a chart of kSubsets x kPoints.
enum class High { Subsets, Points, Cells, Held, Fixed, None };

// The counts differ so that each limit gives its own highest index: 1 by subsets, 2 by points and
// 5 by cells. With equal counts, a limit taken from the wrong one would go unnoticed.
const LONG kSubsets = 2, kPoints = 3;   // fewer subsets than points

// A row keeps storing and reading apart because their limits often differ. The fixed numbers are
// indices, not counts, and matter only where the High beside them is Fixed.
struct CellCase {
    DWORD nId;
    Form form;
    High set;
    LONG nSetFixed;
    High get;
    LONG nGetFixed;
};

// Both macros expand to two initializers, a High and its number, so a row of kCells needs one for
// storing and one for reading.
#define FIX(n) High::Fixed, n
#define BY(h) High::h, 0

// Rows fill CellCase in member order. OVP_dwaSUBSETCOLORS, for example, takes a store at index
// 4999 but is read only up to 15, while OVP_naLEGENDSUBSETS is read as far as it holds elements.
const CellCase kCells[] = {
    { OVP_szaSUBSETLABELS, Form::Label, BY(Subsets), BY(Subsets) },
    { OVP_szaPOINTLABELS, Form::Label, BY(Points), BY(Points) },
    { OVP_faXDATA, Form::Float, BY(Cells), BY(Cells) },
    { OVP_faYDATA, Form::Float, BY(Cells), BY(Cells) },
    { OVP_dwaSUBSETCOLORS, Form::Word, FIX(4999), FIX(15) },
    { OVP_dwaMONOSUBSETCOLORS, Form::Word, FIX(4999), FIX(15) },
    { OVP_naLEGENDSUBSETS, Form::Word, FIX(5000), BY(Held) },
    { OVP_naLEGENDANNOTATIONTYPES, Form::Word, FIX(5000), BY(Held) },
    { OVP_szaLEGENDANNOTATIONTEXTS, Form::Label, FIX(5000), BY(Held) },
    { OVP_dwaLEGENDANNOTATIONCOLORS, Form::Word, FIX(5000), BY(Held) },
    { OVP_szaMULTISUBTITLES, Form::Label, FIX(9), BY(Held) },
    { OVP_szaMULTIBOTTOMTITLES, Form::Label, FIX(9), BY(Held) },
    { OVP_faZDATA, Form::Float, BY(None), BY(None) },
    { OVP_naSUBSETSPERAXIS, Form::Word, FIX(5), BY(Held) },
    { OVP_naGRAPHANNOTATIONAXIS, Form::Word, FIX(2999), BY(Held) },
    { OVP_naHORZLINEANNOTATIONAXIS, Form::Word, FIX(2999), BY(Held) },
    { OVP_naRESERVEDLIST, Form::Word, FIX(2999), BY(Held) },
    { OVP_faAXISPROPORTIONS, Form::Float, FIX(5), FIX(5) },
    { OVP_naLEGENDANNOTATIONAXIS, Form::Word, FIX(5000), FIX(14) },
    { OVP_daXDATA, Form::Double, BY(Cells), BY(Cells) },
    { OVP_daYDATA, Form::Double, BY(Cells), BY(Cells) },
    { OVP_naRANDOMSUBSETSTOGRAPH, Form::Word, BY(Subsets), BY(Subsets) },
    { OVP_naUSERRANDOMSUBSETSTOGRAPH, Form::Word, BY(Subsets), BY(Subsets) },
    { OVP_szaYAXISANNOTATIONTEXTS, Form::Label, FIX(2999), BY(Held) },
    { OVP_daHORZLINEANNOTATIONVALUES, Form::Double, FIX(2999), BY(Held) },
    { OVP_szaHORZLINEANNOTATIONTEXTS, Form::Label, FIX(2999), BY(Held) },
    { OVP_naHORZLINEANNOTATIONTYPES, Form::Word, FIX(2999), BY(Held) },
    { OVP_dwaHORZLINEANNOTATIONCOLORS, Form::Word, FIX(2999), BY(Held) },
    { OVP_daVERTLINEANNOTATIONVALUES, Form::Double, FIX(2999), BY(Held) },
    { OVP_szaVERTLINEANNOTATIONTEXTS, Form::Label, FIX(2999), BY(Held) },
    { OVP_naVERTLINEANNOTATIONTYPES, Form::Word, FIX(2999), BY(Held) },
    { OVP_dwaVERTLINEANNOTATIONCOLORS, Form::Word, FIX(2999), BY(Held) },
    { OVP_dwaGRAPHANNOTATIONCOLORS, Form::Word, FIX(2999), BY(Held) },
    { OVP_dwaXAXISANNOTATIONCOLORS, Form::Word, FIX(2999), BY(Held) },
    { OVP_dwaYAXISANNOTATIONCOLORS, Form::Word, FIX(2999), BY(Held) },
    { OVP_naGRAPHANNOTATIONTYPES, Form::Word, FIX(2999), BY(Held) },
    { OVP_dwaPOINTCOLORS, Form::Word, BY(Cells), BY(Held) },
    { OVP_naSUBSETPOINTTYPES, Form::Word, FIX(4999), FIX(13) },
    { OVP_naSUBSETLINETYPES, Form::Word, FIX(4999), FIX(13) },
    { OVP_daGRAPHANNOTATIONX, Form::Double, FIX(2999), BY(Held) },
    { OVP_daGRAPHANNOTATIONY, Form::Double, FIX(2999), BY(Held) },
    { OVP_szaGRAPHANNOTATIONTEXTS, Form::Label, FIX(2999), BY(Held) },
    { OVP_daXAXISANNOTATIONVALUES, Form::Double, FIX(2999), BY(Held) },
    { OVP_szaXAXISANNOTATIONTEXTS, Form::Label, FIX(2999), BY(Held) },
    { OVP_daYAXISANNOTATIONVALUES, Form::Double, FIX(2999), BY(Held) },
    { OVP_naAUTOSTATSUBSET, Form::Word, FIX(9), FIX(9) },
    { OVP_naRANDOMPOINTSTOGRAPH, Form::Word, BY(Points), BY(Points) },
    { OVP_naUSERRANDOMPOINTSTOGRAPH, Form::Word, BY(Points), BY(Points) },
    { OVP_naPOINTLABELSTEPS, Form::Word, FIX(499), FIX(9) },
    { OVP_szaDATALABELS, Form::Label, BY(Cells), BY(Cells) },
};

// Turns a limit into the last index that must succeed; callers add 1 to get the first that must
// fail. nHeld counts only for High::Held, which no row uses for storing, so 0 may be passed there.
LONG HighestIndex(High high, LONG nFixed, LONG nHeld)
{
    switch (high) {
    case High::Subsets: return kSubsets - 1;
    case High::Points: return kPoints - 1;
    case High::Cells: return kSubsets * kPoints - 1;
    case High::Held: return nHeld - 1;
    case High::Fixed: return nFixed;
    case High::None: break;
    }
    // No limit at all. Adding 1 to this result would overflow, so the test below deals with
    // High::None rows before it asks for a highest index.
    return LONG_MAX;
}

// One element of a form, its bytes at the host's pointer.
struct Element {
    // Both members are initialized before the body runs, so the bytes behind the copied value are
    // zero. The default 7.0 becomes the text "7" for a label.
    explicit Element(Form form, double v = 7.0) : form(form)
    {
        float f = (float)v;
        DWORD dw = (DWORD)v;
        switch (form) {
        case Form::Float: memcpy(bytes, &f, 4); break;
        case Form::Double: memcpy(bytes, &v, 8); break;
        case Form::Word: memcpy(bytes, &dw, 4); break;
        case Form::Label: snprintf(bytes, sizeof bytes, "%g", v); break;
        }
    }
    Form form;
    char bytes[64] = {};
};

// Elements held by the member of an identifier, through its size query.
LONG Held(HWND hChart, const CellCase& c)
{
    // With a null destination the query returns the size in bytes, 24 for six floats, which the
    // form's element size turns into a count.
    const LONG nBytes = OVvget(hChart, c.nId, NULL);
    if (c.form != Form::Label)
        return nBytes / (c.form == Form::Double ? 8 : 4);
    // Labels vary in length, so bytes cannot be divided into a count. Each label is followed by a
    // tab, an empty one too, and the tabs are counted instead.
    const std::vector<BYTE> text = Read(hChart, c.nId);
    return (LONG)std::count(text.begin(), text.end(), '\t');
}

// Sets the counts that HighestIndex works with; a test that changes them afterwards can no longer
// rely on its results.
struct CellChart : Chart {
    CellChart() : Chart(OVOT_PGRAPH)   // the polar graph accepts every identifier
    {
        Set(OVP_nSUBSETS, kSubsets);
        Set(OVP_nPOINTS, kPoints);
    }
};

// Each row is probed on both sides of its limits: the last index that works, then the next one.
// The store comes first, since it grows the member and so fixes the reading limit of the
// High::Held rows.
TEST(Cells, EveryIdentifierStoresUpToItsSettingLimitAndReadsUpToItsGettingLimit)
{
    for (const CellCase& c : kCells) {
        SCOPED_TRACE("id " + std::to_string(c.nId));
        // A new chart for each row keeps the growth caused by one identifier from changing the
        // sizes seen for the next.
        CellChart chart;
        const Element e(c.form, 7.0);
        char dest[64];
        TakeDiagnostics();
        if (c.set == High::None) {
            // With no limit to probe, a store far out stands in for it: index 1000 must leave 1001
            // elements. The row ends here, because the refusals checked below need a limit.
            ASSERT_EQ(OVvsetcell(chart, c.nId, 1000, e.bytes), 1);
            EXPECT_EQ(Held(chart, c), 1001);
            EXPECT_EQ(OVvgetcell(chart, c.nId, 5000, dest), 1);   // beyond the array: 0.0
            float f;
            memcpy(&f, dest, 4);
            EXPECT_EQ(f, 0.0f);
            EXPECT_TRUE(OnlyDiagnostic(0));
            continue;
        }
        const LONG nSetHigh = HighestIndex(c.set, c.nSetFixed, 0);
        EXPECT_EQ(OVvsetcell(chart, c.nId, nSetHigh, e.bytes), 1);
        // Taken after the store, this count serves twice: as the size that a refused store must
        // leave alone, and as the reading limit of High::Held rows.
        const LONG nHeld = Held(chart, c);
        // At least, not exactly: a member may hold more elements than this store needed.
        EXPECT_GE(nHeld, nSetHigh + 1);   // a store beyond the end grows the member
        EXPECT_EQ(OVvsetcell(chart, c.nId, nSetHigh + 1, e.bytes), 0);
        EXPECT_EQ(Held(chart, c), nHeld);

        const LONG nGetHigh = HighestIndex(c.get, c.nGetFixed, nHeld);
        // The filler makes an untouched destination recognizable, so the refused read further down
        // can be shown to have written nothing.
        memset(dest, 0x55, sizeof dest);
        EXPECT_EQ(OVvgetcell(chart, c.nId, nGetHigh, dest), 1);
        // The bytes can be compared only if the cell read is the cell stored. That holds for
        // OVP_faXDATA, 5 and 5, but not for OVP_dwaSUBSETCOLORS, stored at 4999 and read at 15.
        if (nGetHigh == nSetHigh) {
            // A label is compared with its zero byte, so "7" counts as 2 bytes and a missing
            // terminator fails the test.
            const size_t nBytes = c.form == Form::Label ? strlen(e.bytes) + 1 : c.form == Form::Double ? 8 : 4;
            EXPECT_EQ(memcmp(dest, e.bytes, nBytes), 0);
        }
        memset(dest, 0x55, sizeof dest);
        EXPECT_EQ(OVvgetcell(chart, c.nId, nGetHigh + 1, dest), 0);
        EXPECT_EQ((BYTE)dest[0], 0x55);   // nothing written
        // Index -1 has a meaning only when storing, where it changes the size. Reading must refuse
        // it, while the first index refused on both ends of a store is -2.
        EXPECT_EQ(OVvgetcell(chart, c.nId, -1, dest), 0);
        EXPECT_EQ(OVvsetcell(chart, c.nId, -2, e.bytes), 0);
        EXPECT_TRUE(OnlyDiagnostic(0));   // a refused index has no diagnostic
    }
}

// One chart serves all rows, as a refused store has nothing to leave behind. This also covers
// OVP_faZDATA, whose row leaves the test above early, and INT_MIN, where an index calculation
// could wrap.
TEST(Cells, IndexMinusTwoIsRefusedForEveryIdentifier)
{
    CellChart chart;
    for (const CellCase& c : kCells) {
        const Element e(c.form, 1.0);
        EXPECT_EQ(OVvsetcell(chart, c.nId, -2, e.bytes), 0) << c.nId;
        EXPECT_EQ(OVvsetcell(chart, c.nId, INT_MIN, e.bytes), 0) << c.nId;
    }
}

// The value passed with index -1 is a count, cut toward zero: 4.9 gives 4 and -0.5 gives 0. A
// count of -1 or below, or one that is not a number, leaves the size alone, yet the call still
// returns 1.
TEST(Cells, IndexMinusOneSetsTheNumberOfElementsReadInTheElementsForm)
{
    struct Case {
        DWORD nId;
        Form form;
        Element element;
        LONG nExpected;   // -1: unchanged
    };
    const float fNaN = std::nanf("");
    Element nanFloat(Form::Float);
    memcpy(nanFloat.bytes, &fNaN, 4);
    Element text3(Form::Label), textBlank(Form::Label), textNone(Form::Label), textNegative(Form::Label);
    strcpy(text3.bytes, "3");
    // Leading blanks and a plus sign are passed over and reading stops at the first character that
    // is no digit, which gives 12. A text without digits counts as 0 and so empties the list.
    strcpy(textBlank.bytes, "  +12abc");
    strcpy(textNone.bytes, "abc");
    strcpy(textNegative.bytes, " -1");
    // Read as a signed 32-bit number, four 0xFF bytes are -1, so this is the negative count of the
    // Word form and not a huge one.
    Element allOnes(Form::Word);
    memset(allOnes.bytes, 0xFF, 4);
    const Case kCases[] = {
        { OVP_faYDATA, Form::Float, Element(Form::Float, 4.9), 4 },
        { OVP_faYDATA, Form::Float, Element(Form::Float, -2.0), -1 },
        { OVP_faYDATA, Form::Float, Element(Form::Float, -0.5), 0 },
        { OVP_faYDATA, Form::Float, nanFloat, -1 },
        { OVP_daYDATA, Form::Double, Element(Form::Double, 2.99), 2 },
        { OVP_naRESERVEDLIST, Form::Word, Element(Form::Word, 7), 7 },
        { OVP_naRESERVEDLIST, Form::Word, allOnes, -1 },
        { OVP_szaLEGENDANNOTATIONTEXTS, Form::Label, text3, 3 },
        { OVP_szaLEGENDANNOTATIONTEXTS, Form::Label, textBlank, 12 },
        { OVP_szaLEGENDANNOTATIONTEXTS, Form::Label, textNone, 0 },
        { OVP_szaLEGENDANNOTATIONTEXTS, Form::Label, textNegative, -1 },
        { OVP_faZDATA, Form::Float, Element(Form::Float, 9000.0), 9000 },
    };
    for (const Case& c : kCases) {
        CellChart chart;
        // Held looks at the identifier and the form only; the limits are fillers.
        const CellCase cell = { c.nId, c.form, BY(None), BY(None) };
        const Element e(c.form, 1.0);
        // None of the expected counts is 5, so a size change that was silently ignored cannot pass
        // for a successful one.
        ASSERT_EQ(OVvsetcell(chart, c.nId, 4, e.bytes), 1);   // 5 elements held
        EXPECT_EQ(OVvsetcell(chart, c.nId, -1, c.element.bytes), 1) << c.nId;
        EXPECT_EQ(Held(chart, cell), c.nExpected < 0 ? 5 : c.nExpected) << c.nId;
    }
}

// Covers both sides of the cut: 60 characters come back as 48, and a text of exactly 48 without a
// zero byte must be taken without looking for one.
TEST(Cells, AStoredLabelKeepsFortyEightCharactersAndReadsNoFurther)
{
    CellChart chart;
    const std::string sixty(60, 'x');
    ASSERT_EQ(OVvsetcell(chart, OVP_szaSUBSETLABELS, 0, sixty.c_str()), 1);
    char dest[80];
    ASSERT_EQ(OVvgetcell(chart, OVP_szaSUBSETLABELS, 0, dest), 1);
    EXPECT_EQ(std::string(dest), std::string(48, 'x'));
    PageEndText unterminated(std::string(48, 'y'));
    ASSERT_EQ(OVvsetcell(chart, OVP_szaSUBSETLABELS, 1, unterminated.Text()), 1);
    ASSERT_EQ(OVvgetcell(chart, OVP_szaSUBSETLABELS, 1, dest), 1);
    EXPECT_EQ(std::string(dest), std::string(48, 'y'));
    // The count in index -1 is parsed from text as well, and these digits have no zero byte behind
    // them either. Only the return value is checked, not the size that results.
    PageEndText digits("0000000000000000000000000000000000000000000000002");
    EXPECT_EQ(OVvsetcell(chart, OVP_szaMULTISUBTITLES, -1, digits.Text()), 1);
}

// Index 4 lies within the limit of 5 for 2 x 3 cells, although only index 0 was stored. Such a
// read succeeds with a default value instead of failing.
TEST(Cells, ElementsBeyondTheStoredOnesReadAsZeroOrTheEmptyLabel)
{
    CellChart chart;
    const float f = 3.5f;
    ASSERT_EQ(OVvsetcell(chart, OVP_faXDATA, 0, &f), 1);
    // Starts at a value other than 0 so that the 0.0 must have been written by the call.
    float got = -1;
    EXPECT_EQ(OVvgetcell(chart, OVP_faXDATA, 4, &got), 1);
    EXPECT_EQ(got, 0.0f);
    char sz[8];
    memset(sz, 'z', sizeof sz);
    EXPECT_EQ(OVvgetcell(chart, OVP_szaSUBSETLABELS, 1, sz), 1);
    EXPECT_EQ(sz[0], '\0');
    // An empty label writes its zero byte and nothing after it, so a host needs no room for 48
    // characters here.
    EXPECT_EQ(sz[1], 'z');
}

// Subset 1, point 2 of 3 x 4 cells lies at 1 * 4 + 2 = 6 when the subsets follow one another, and
// at 2 * 3 + 1 = 7 when the points do.
TEST(Cells, TheSubsetAndPointFormsFollowTheDataLayout)
{
    Chart chart(OVOT_GRAPH);
    chart.Set(OVP_nSUBSETS, 3);
    chart.Set(OVP_nPOINTS, 4);
    struct Case {
        LONG nSubsetMajor, nFlat;
    };
    for (const Case& c : { Case{ 1, 6 }, Case{ 0, 7 } }) {
        ASSERT_EQ(chart.Set(OVP_nSUBSETMAJOR, c.nSubsetMajor), 1);
        // Clearing all cells removes the 42 left by the previous layout, which would otherwise
        // show up at index 6 in the second round.
        const float zero[12] = {};
        ASSERT_EQ(OVvset(chart, OVP_faYDATA, zero, 12), 1);
        const float f = 42.0f;
        ASSERT_EQ(OVvsetcellEx(chart, OVP_faYDATA, 1, 2, &f), 1);
        const std::vector<float> held = ReadAs<float>(chart, OVP_faYDATA);
        // Must stop the test on failure, since the loop below indexes 12 elements.
        ASSERT_EQ(held.size(), 12u);
        for (int i = 0; i < 12; i++)
            EXPECT_EQ(held[i], i == c.nFlat ? 42.0f : 0.0f) << "layout " << c.nSubsetMajor << " index " << i;
        float got = 0;
        EXPECT_EQ(OVvgetcellEx(chart, OVP_faYDATA, 1, 2, &got), 1);
        EXPECT_EQ(got, 42.0f);
    }
    // subset 0, point -1 in the subset-after-subset layout is index -1: the size
    chart.Set(OVP_nSUBSETMAJOR, 1);
    // The flat index is 0 * 4 - 1 = -1, so the 2.0 is taken as a count: two floats remain, 8
    // bytes.
    const float two = 2.0f;
    EXPECT_EQ(OVvsetcellEx(chart, OVP_faYDATA, 0, -1, &two), 1);
    EXPECT_EQ(OVvget(chart, OVP_faYDATA, NULL), 8);
}

TEST(Cells, FailuresAreZeroWithTheirDiagnostics)
{
    CellChart chart;
    Chart pie(OVOT_PIECHART);
    const HWND hNone = (HWND)(INT_PTR)31999;
    const float f = 1;
    float dest = 0;
    TakeDiagnostics();
    // The accessor runs while the arguments are evaluated, so its diagnostic is already there when
    // the lambda looks. Each call is checked before the next one is made.
    auto check = [](const char* pszWhat, LONG nResult, UINT nDiagnostic) {
        EXPECT_EQ(nResult, 0) << pszWhat;
        EXPECT_TRUE(OnlyDiagnostic(nDiagnostic)) << pszWhat;
    };
    // Both the handle and the pointer are bad here, and the expected diagnostic fixes the order:
    // the null pointer is reported before the missing chart.
    check("set, null data, no chart", OVvsetcell(hNone, OVP_faYDATA, 0, NULL), kNullData);
    check("get, null destination, no chart", OVvgetcell(hNone, OVP_faYDATA, 0, NULL), kNullDestination);
    check("set Ex, null data", OVvsetcellEx(chart, OVP_faYDATA, 0, 0, NULL), kNullData);
    check("get Ex, null destination", OVvgetcellEx(chart, OVP_faYDATA, 0, 0, NULL), kNullDestination);
    check("set, no chart", OVvsetcell(hNone, OVP_faYDATA, 0, &f), kBadHandle);
    check("get, no chart", OVvgetcell(hNone, OVP_faYDATA, 0, &dest), kBadHandle);
    check("set Ex, no chart", OVvsetcellEx(hNone, OVP_faYDATA, 0, 0, &f), kBadHandle);
    check("get Ex, no chart", OVvgetcellEx(hNone, OVP_faYDATA, 0, 0, &dest), kBadHandle);
    check("set outside the kind", OVvsetcell(pie, OVP_daYDATA, 0, &f), kUnknownProperty);
    check("get outside the kind", OVvgetcell(pie, OVP_daYDATA, 0, &dest), kUnknownProperty);
    // These identifiers are refused for what they are, not for the chart's kind: single values, an
    // append and a text have no cells to address.
    check("set of a single value", OVvsetcell(chart, OVP_dUPPERLIMIT, 0, &f), kUnknownProperty);
    check("get of a single value", OVvgetcell(chart, OVP_dUPPERLIMIT, 0, &dest), kUnknownProperty);
    check("set of an append", OVvsetcell(chart, OVP_faAPPENDYDATA, 0, &f), kUnknownProperty);
    check("set of a text", OVvsetcell(chart, OVP_szMAINTITLE, 0, "x"), kUnknownProperty);
    check("get of an integer", OVvgetcell(chart, OVP_nSUBSETS, 0, &dest), kUnknownProperty);
}

// OVP_faZDATA has no index limit, so a huge index gets as far as the growth itself. The size is
// compared after each failed index to show that the old elements were kept.
TEST(Cells, AGrowthNoArrayCanHoldIsTheMemoryFailureAndChangesNothing)
{
    CellChart chart;
    const float f = 1.5f;
    ASSERT_EQ(OVvsetcell(chart, OVP_faZDATA, 2, &f), 1);
    const LONG nBytes = OVvget(chart, OVP_faZDATA, NULL);
    TakeDiagnostics();
    // INT_MAX needs one element more than a LONG can count. INT_MAX - 1 has a valid count but too
    // many bytes, and 0x40000000 already passes 2^32 bytes at 4 bytes each.
    for (LONG nIndex : { INT_MAX, INT_MAX - 1, 0x40000000 }) {
        EXPECT_EQ(OVvsetcell(chart, OVP_faZDATA, nIndex, &f), 0) << nIndex;
        EXPECT_TRUE(OnlyDiagnostic(kMemory)) << nIndex;
        EXPECT_EQ(OVvget(chart, OVP_faZDATA, NULL), nBytes) << nIndex;
    }
    const float fHuge = 1e10f;
    EXPECT_EQ(OVvsetcell(chart, OVP_faZDATA, -1, &fHuge), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    // The count just fits a LONG, so it is parsed and accepted as a number; holding that many
    // labels is what fails.
    EXPECT_EQ(OVvsetcell(chart, OVP_szaLEGENDANNOTATIONTEXTS, -1, "2147483647"), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    // a subset and point whose flat index leaves the 32-bit range
    ASSERT_EQ(chart.Set(OVP_nPOINTS, INT_MAX), 1);
    float got = 0;
    // With subset after subset the index is 5 * 2147483647, far beyond 32 bits. The other layout
    // would give 0 * 2 + 5 = 5, so this check depends on the chart's layout.
    EXPECT_EQ(OVvsetcellEx(chart, OVP_faZDATA, 5, 0, &f), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    EXPECT_EQ(OVvgetcellEx(chart, OVP_faZDATA, 5, 0, &got), 0);
    EXPECT_TRUE(OnlyDiagnostic(kMemory));
    // still usable
    EXPECT_EQ(OVvsetcell(chart, OVP_faZDATA, 0, &f), 1);
    // Index 2 still gives the 1.5 stored at the start, so none of the failures in between replaced
    // the array.
    EXPECT_EQ(OVvgetcell(chart, OVP_faZDATA, 2, &got), 1);
    EXPECT_EQ(got, 1.5f);
}

// Starts from a chart with nothing pending, tries two refused stores, and only then a size change
// and a store by subset and point. Index 5000 is the first one OVP_dwaSUBSETCOLORS refuses.
TEST(Cells, ASuccessfulStoreOrSizeChangeLeavesTheChartToReinitialize)
{
    Chart chart(OVOT_GRAPH);
    const float f = 2.0f;
    OVreinitialize(chart);
    ASSERT_FALSE(ReinitializationWasPending(chart));
    EXPECT_EQ(OVvsetcell(chart, OVP_dwaSUBSETCOLORS, 5000, &f), 0);
    EXPECT_EQ(OVvsetcell(chart, OVP_faZDATA, -2, &f), 0);
    EXPECT_FALSE(ReinitializationWasPending(chart));
    EXPECT_EQ(OVvsetcell(chart, OVP_faZDATA, -1, &f), 1);
    EXPECT_TRUE(ReinitializationWasPending(chart));
    EXPECT_EQ(OVvsetcellEx(chart, OVP_faZDATA, 0, 1, &f), 1);
    EXPECT_TRUE(ReinitializationWasPending(chart));
}

} // namespace

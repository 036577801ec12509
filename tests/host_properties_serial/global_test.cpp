// The global-settings record at the host's door: its layout, its defaults, a
// record that goes in and comes out, the text rules and the refusals.
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <string>
#include "propertyhost.h"

namespace {

using namespace prophost;

// The 32-bit fields: offset in the record and the integer property of the same member.
struct IntField { size_t nOffset; DWORD nId; };
// Checks OVsetglobal and OVgetglobal against the single integer properties by treating OVGLOBAL as
// raw bytes. The table below ties each 32-bit offset to a property identifier, and the
// compile-time checks tie key offsets to member names, so IntAt, SetIntAt, TextAt and SetTextAt
// can walk the record in loops. Read fetches a chart's record into a pre-filled buffer and Pattern
// builds one with distinct values; the tests write, read back and compare by both routes. A new
// 32-bit member needs a row here, or no loop will look at it.
const IntField kIntFields[] = {
    { 100, OVP_nSUBSETS }, { 104, OVP_nPOINTS }, { 108, OVP_nMONOSYMBOLSTOGGLE },
    { 112, OVP_nPRINTORIENTATION }, { 116, OVP_nCACHEBITMAP }, { 120, OVP_n3DDIALOGS },
    { 124, OVP_nDATASHADOWS }, { 128, OVP_nALLOWCUSTOMIZATION }, { 132, OVP_nALLOWEXPORTING },
    { 136, OVP_nALLOWMAXIMIZATION }, { 140, OVP_nALLOWPOPUP }, { 144, OVP_nALLOWUSERINTERFACE },
    { 148, OVP_nPAGEWIDTH }, { 152, OVP_nPAGEHEIGHT }, { 172, OVP_nUSEUSERSETTINGS },
    { 176, OVP_nVIEWINGSTYLE }, { 180, OVP_nUSERVIEWINGSTYLE },
    { 184, OVP_dwMONODESKBACKCOLOR }, { 188, OVP_dwMONODESKFORECOLOR }, { 192, OVP_dwMONOSHADOWCOLOR },
    { 196, OVP_dwMONOGRAPHFORECOLOR }, { 200, OVP_dwMONOGRAPHBACKCOLOR }, { 204, OVP_dwMONOTABLEFORECOLOR },
    { 208, OVP_dwMONOTABLEBACKCOLOR }, { 212, OVP_dwUSERMONODESKBACKCOLOR }, { 216, OVP_dwUSERMONODESKFORECOLOR },
    { 220, OVP_dwUSERMONOSHADOWCOLOR }, { 224, OVP_dwUSERMONOGRAPHFORECOLOR },
    { 228, OVP_dwUSERMONOGRAPHBACKCOLOR }, { 232, OVP_dwUSERMONOTABLEFORECOLOR },
    { 236, OVP_dwUSERMONOTABLEBACKCOLOR }, { 240, OVP_dwDESKBACKCOLOR }, { 244, OVP_dwDESKFORECOLOR },
    { 248, OVP_dwSHADOWCOLOR }, { 252, OVP_dwGRAPHFORECOLOR }, { 256, OVP_dwGRAPHBACKCOLOR },
    { 260, OVP_dwTABLEFORECOLOR }, { 264, OVP_dwTABLEBACKCOLOR }, { 268, OVP_dwUSERDESKBACKCOLOR },
    { 272, OVP_dwUSERDESKFORECOLOR }, { 276, OVP_dwUSERSHADOWCOLOR }, { 280, OVP_dwUSERGRAPHFORECOLOR },
    { 284, OVP_dwUSERGRAPHBACKCOLOR }, { 288, OVP_dwUSERTABLEFORECOLOR }, { 292, OVP_dwUSERTABLEBACKCOLOR },
    { 296, OVP_nPRECISION }, { 300, OVP_nUSERPRECISION }, { 304, OVP_nFONTSIZE }, { 308, OVP_nUSERFONTSIZE },
    { 360, OVP_nMAINTITLEBOLD }, { 364, OVP_nMAINTITLEITALIC }, { 368, OVP_nMAINTITLEUNDERLINE },
    { 420, OVP_nUSERMAINTITLEBOLD }, { 424, OVP_nUSERMAINTITLEITALIC }, { 428, OVP_nUSERMAINTITLEUNDERLINE },
    { 480, OVP_nSUBTITLEBOLD }, { 484, OVP_nSUBTITLEITALIC }, { 488, OVP_nSUBTITLEUNDERLINE },
    { 540, OVP_nUSERSUBTITLEBOLD }, { 544, OVP_nUSERSUBTITLEITALIC }, { 548, OVP_nUSERSUBTITLEUNDERLINE },
    { 600, OVP_nLABELBOLD }, { 604, OVP_nLABELITALIC }, { 608, OVP_nLABELUNDERLINE },
    { 660, OVP_nUSERLABELBOLD }, { 664, OVP_nUSERLABELITALIC }, { 668, OVP_nUSERLABELUNDERLINE },
    { 768, OVP_nSUBSETHOTSPOTS }, { 772, OVP_nPOINTHOTSPOTS },
};
// Each text field is 48 bytes: the one at 312 ends at 360, where the bold flag of the main title
// begins, and the last, at 720, ends at 768.
const size_t kTextOffsets[] = { 4, 52, 312, 372, 432, 492, 552, 612, 672, 720 };
const size_t kRectOffset = 156;

// These stop the build if packing or a member's size shifts the layout; the byte offsets used in
// the tests would otherwise read the wrong members. The last member begins at 772 and takes 4
// bytes, which gives 776.
static_assert(sizeof(OVGLOBAL) == 776, "record size");
static_assert(offsetof(OVGLOBAL, szMainTitle) == 4 && offsetof(OVGLOBAL, szSubTitle) == 52, "titles");
static_assert(offsetof(OVGLOBAL, nSubsets) == 100 && offsetof(OVGLOBAL, rcPage) == 156, "counts, page");
static_assert(offsetof(OVGLOBAL, bUseUserSettings) == 172 && offsetof(OVGLOBAL, dwMonoDeskBackColor) == 184, "styles");
static_assert(offsetof(OVGLOBAL, dwDeskBackColor) == 240 && offsetof(OVGLOBAL, nPrecision) == 296, "colours");
static_assert(offsetof(OVGLOBAL, szMainTitleFont) == 312 && offsetof(OVGLOBAL, szUserTableFont) == 720, "faces");
static_assert(offsetof(OVGLOBAL, bSubsetHotSpots) == 768 && offsetof(OVGLOBAL, bPointHotSpots) == 772, "hot spots");

LONG IntAt(const OVGLOBAL& g, size_t nOffset)
{
    LONG n;
    // Copying the bytes avoids reading the record through a pointer of another type.
    memcpy(&n, reinterpret_cast<const BYTE*>(&g) + nOffset, sizeof n);
    return n;
}

void SetIntAt(OVGLOBAL& g, size_t nOffset, LONG n)
{
    memcpy(reinterpret_cast<BYTE*>(&g) + nOffset, &n, sizeof n);
}

std::string TextAt(const OVGLOBAL& g, size_t nOffset)
{
    const char* p = reinterpret_cast<const char*>(&g) + nOffset;
    // The length is capped at the field size, so a field with no zero byte yields 48 characters
    // and does not run into the next member.
    return std::string(p, strnlen(p, 48));
}

void SetTextAt(OVGLOBAL& g, size_t nOffset, const std::string& text)
{
    char* p = reinterpret_cast<char*>(&g) + nOffset;
    // Clears the old text first. A text of 48 or more bytes then fills the whole field and leaves
    // no zero byte, which the title test relies on.
    memset(p, 0, 48);
    memcpy(p, text.data(), std::min<size_t>(text.size(), 48));
}

OVGLOBAL Read(const Chart& chart)
{
    OVGLOBAL g;
    // Filling with 0xCC makes a member that OVgetglobal leaves unwritten show up as a wrong value
    // instead of a plausible zero.
    memset(&g, 0xCC, sizeof g);
    EXPECT_EQ(OVgetglobal(chart.Handle(), &g), 1);
    return g;
}

// A record whose every field holds a value of its own.
OVGLOBAL Pattern()
{
    OVGLOBAL g;
    memset(&g, 0, sizeof g);
    g.nObjectType = OVOT_PIECHART;
    // Field i gets 0x01020300 + 7 * i: the first holds 0x01020300, the second 0x01020307. No two
    // are equal, so swapped members cannot go unnoticed.
    for (size_t i = 0; i < std::size(kIntFields); i++)
        SetIntAt(g, kIntFields[i].nOffset, 0x01020300 + (LONG)i * 7);
    // The texts are short and end in a letter, so the trimming and the 47-character cut leave them
    // unchanged and they can be compared exactly.
    for (size_t i = 0; i < std::size(kTextOffsets); i++)
        SetTextAt(g, kTextOffsets[i], "Face " + std::to_string(i) + " with words");
    g.rcPage = { -11, 22, 333, 4444 };
    return g;
}

TEST(GlobalRecord, ReadsTheDefaultsOfANewChart)
{
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        OVGLOBAL g = Read(chart);
        EXPECT_EQ(g.nObjectType, (LONG)nKind);
        EXPECT_EQ(TextAt(g, 4), "Main Title");
        EXPECT_EQ(TextAt(g, 52), "Sub Title");
        for (size_t nOffset : { 312, 372, 432, 492 })
            EXPECT_EQ(TextAt(g, nOffset), "Times New Roman") << nOffset;
        for (size_t nOffset : { 552, 612, 672, 720 })
            EXPECT_EQ(TextAt(g, nOffset), "Arial") << nOffset;
        EXPECT_EQ(g.nSubsets, 1);
        EXPECT_EQ(g.nPoints, 4);
        EXPECT_EQ(g.nPageWidth, 800);
        EXPECT_EQ(g.nPageHeight, 620);
        EXPECT_EQ(g.rcPage.left, 5);
        EXPECT_EQ(g.rcPage.top, 5);
        EXPECT_EQ(g.rcPage.right, 785);
        EXPECT_EQ(g.rcPage.bottom, 605);
        EXPECT_EQ(g.dwDeskBackColor, 0xFFFFFFu);
        EXPECT_EQ(g.dwUserMonoShadowColor, 0x808080u);
        EXPECT_EQ(g.nPrecision, 3);
        EXPECT_EQ(g.nFontSize, 1);
        // Every 32-bit field agrees with its own property.
        for (const IntField& field : kIntFields)
            EXPECT_EQ(IntAt(g, field.nOffset), chart.Get(field.nId)) << "offset " << field.nOffset;
    }
}

TEST(GlobalRecord, APatternGoesInAndComesOutFieldByField)
{
    const OVGLOBAL pattern = Pattern();
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        // Setting and getting are checked apart: if both mixed up the same two members, a round
        // trip alone would still succeed, but the properties would show the exchange.
        ASSERT_EQ(OVsetglobal(chart.Handle(), &pattern), 1);
        // Each field reached its own member: the properties show the pattern.
        for (const IntField& field : kIntFields)
            EXPECT_EQ(chart.Get(field.nId), IntAt(pattern, field.nOffset)) << "offset " << field.nOffset;
        OVGLOBAL g = Read(chart);
        EXPECT_EQ(g.nObjectType, (LONG)nKind);   // the kind is not applied
        for (const IntField& field : kIntFields)
            EXPECT_EQ(IntAt(g, field.nOffset), IntAt(pattern, field.nOffset)) << "offset " << field.nOffset;
        for (size_t nOffset : kTextOffsets)
            EXPECT_EQ(TextAt(g, nOffset), TextAt(pattern, nOffset)) << "offset " << nOffset;
        // RECT is four LONGs with no padding, so a comparison of bytes is exact.
        EXPECT_EQ(memcmp(&g.rcPage, &pattern.rcPage, sizeof(RECT)), 0);
        (void)kRectOffset;
    }
}

TEST(GlobalRecord, StoresCountsWithoutCorrection)
{
    Chart chart(OVOT_GRAPH);
    OVGLOBAL g = Read(chart);
    // OVnset raises these two counts to at least 1, while the record stores 0 and -3 as given. A
    // chart can thus hold counts below 1.
    g.nSubsets = 0;
    g.nPoints = -3;
    ASSERT_EQ(OVsetglobal(chart.Handle(), &g), 1);
    EXPECT_EQ(chart.Get(OVP_nSUBSETS), 0);
    EXPECT_EQ(chart.Get(OVP_nPOINTS), -3);
}

TEST(GlobalRecord, TitlesLoseTrailingBlanksAndControlsAndAreCutTo47)
{
    struct Case { std::string in, out; };
    const Case kCases[] = {
        { "  word   ", "  word" },
        { std::string(60, 'a'), std::string(47, 'a') },
        { std::string(48, 'b'), std::string(47, 'b') },   // no zero byte in the field
        { "caf\xE9", "caf\xE9" },                          // 128-255 are text
        { "tab\t\r\n\x01 ", "tab" },
        { "   ", "" },
        { "", "" },
    };
    Chart chart(OVOT_PIECHART);
    for (const Case& c : kCases) {
        // A fresh read keeps the chart's other members as they are, so only the texts change in
        // each case.
        OVGLOBAL g = Read(chart);
        for (size_t nOffset : kTextOffsets)
            SetTextAt(g, nOffset, c.in);
        ASSERT_EQ(OVsetglobal(chart.Handle(), &g), 1);
        OVGLOBAL back = Read(chart);
        for (size_t nOffset : kTextOffsets) {
            EXPECT_EQ(TextAt(back, nOffset), c.out) << "offset " << nOffset << " in '" << c.in << "'";
            // The limit of 47 leaves the field's last byte for the zero, even for an input that
            // filled all 48.
            EXPECT_EQ(reinterpret_cast<const char*>(&back)[nOffset + 47], '\0');
        }
    }
}

TEST(GlobalRecord, NullRecordsAreRefusedBeforeTheHandleIsLookedUp)
{
    Chart chart(OVOT_GRAPH);
    // The unregistered handle gets the diagnostic for the null pointer, not the one for a bad
    // handle, which fixes the order of the two checks.
    for (HWND h : { chart.Handle(), (HWND)(INT_PTR)31999 }) {
        TakeDiagnostics();
        EXPECT_EQ(OVsetglobal(h, NULL), 0);
        EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kNullData));
        EXPECT_EQ(OVgetglobal(h, NULL), 0);
        EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kNullDestination));
    }
}

TEST(GlobalRecord, UnregisteredHandlesChangeNothing)
{
    OVGLOBAL g = Pattern(), before = g;
    TakeDiagnostics();
    EXPECT_EQ(OVsetglobal((HWND)(INT_PTR)31999, &g), 0);
    EXPECT_EQ(OVgetglobal((HWND)(INT_PTR)31999, &g), 0);
    // One text for each of the two calls; the comparison after it shows that the failed read left
    // the caller's record alone.
    EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kBadHandle) + DiagnosticText(kBadHandle));
    EXPECT_EQ(memcmp(&g, &before, sizeof g), 0);
}

} // namespace

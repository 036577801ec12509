// The byte layout of the state block: every kind's block walks item by item to
// its last byte in both forms, and chosen items sit at their places with their
// values in their forms.
#include <gtest/gtest.h>
#include <cstring>
#include <iostream>
#include "blockfixture.h"
#include "blockforms.h"
#include "ovgraphs.h"

namespace {

using namespace blocktest;

// These counts have to agree with the form strings: 140 letters in the common part, 15 in the
// graph part before the axis groups and 39 in one group. Adding an item to a form string shifts
// every index computed from them.
const size_t kCommonItems = 140;
const size_t kGraphHeadItems = 15;
const size_t kAxisGroupItems = 39;

// Index in a full graph block's offsets of graph-part item k (1-based), for items
// outside the axis group, and of axis group item k of axis a.
size_t GraphItem(int k)
{
    // Items after the group move up by the five further copies. Item 15 is at 140 + 14 = 154, and
    // item 55 at 140 + 54 + 195 = 389. Items 16 to 54 belong to AxisItem.
    return kCommonItems + (k <= 15 ? k - 1 : k - 1 + 5 * kAxisGroupItems);
}
size_t AxisItem(int a, int k)
{
    // Group items keep their numbers 16 to 54 in the graph part, hence the subtraction. Item 22 of
    // axis 1 is at 140 + 15 + 39 + 6 = 200.
    return kCommonItems + kGraphHeadItems + a * kAxisGroupItems + (k - 16);
}

// Copies the bytes because items follow one another without padding and an offset may be
// unaligned. There is no range check as in Int32At, so the offset must come from a successful
// walk.
double DoubleAt(const Bytes& b, size_t nOffset)
{
    double d = 0;
    std::memcpy(&d, &b[nOffset], 8);
    return d;
}

float FloatAt(const Bytes& b, size_t nOffset)
{
    float f = 0;
    std::memcpy(&f, &b[nOffset], 4);
    return f;
}

// The range must lie inside the block; callers check the size first or use offsets from a walk.
Bytes BytesAt(const Bytes& b, size_t nOffset, size_t n)
{
    return Bytes(b.begin() + nOffset, b.begin() + nOffset + n);
}

class KindLayout : public ::testing::TestWithParam<DWORD> {};

TEST_P(KindLayout, DefaultBlockWalksItemByItemToItsLastByte)
{
    Chart chart(GetParam());
    for (bool bPartial : {false, true}) {
        Bytes block = chart.Store(bPartial);
        ASSERT_FALSE(block.empty());
        std::vector<size_t> offsets = ItemOffsets(block, BlockForms(GetParam()), bPartial);
        ASSERT_FALSE(offsets.empty()) << "the block ends inside an item";
        // The walk stops when the letters run out and does not notice bytes left over, so the end
        // has to be compared with the block's size.
        EXPECT_EQ(offsets.back(), block.size()) << (bPartial ? "partial" : "full");
        std::cout << "kind " << GetParam() << (bPartial ? " partial" : " full") << " block: "
                  << block.size() << " bytes\n";
    }
}

// Lengths of the blocks of new charts with their defaults (one subset of four
// points and the sample data of each kind).
TEST_P(KindLayout, DefaultBlockLengths)
{
    struct Lengths { DWORD nKind; size_t nFull, nPartial; };
    const Lengths kLengths[] = {
        {OVOT_GRAPH, 2875, 2694}, {OVOT_PIECHART, 757, 673},
        {OVOT_SGRAPH, 2891, 2694}, {OVOT_PGRAPH, 3776, 3367},
    };
    Chart chart(GetParam());
    // Each kind picks its own row. The lengths depend on the default texts and sample data as well
    // as on the layout, so a changed default alters them too.
    for (const Lengths& l : kLengths) {
        if (l.nKind != GetParam())
            continue;
        EXPECT_EQ(chart.Store(false).size(), l.nFull);
        EXPECT_EQ(chart.Store(true).size(), l.nPartial);
    }
}

TEST_P(KindLayout, PartialBlockIsShorterByAtLeastTheData)
{
    Chart chart(GetParam());
    // The X data stands in brackets in the form string, so its 1000 floats, 4000 bytes, appear in
    // the full form and are left out of the partial one.
    chart.Base().m_aXData.SetSize(1000);
    const size_t nFull = chart.Store(false).size();
    const size_t nPartial = chart.Store(true).size();
    ASSERT_GT(nFull, 0u);
    EXPECT_GE(nFull - nPartial, 1000u * sizeof(float));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindLayout, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DWORD>& info) { return std::to_string(info.param); });

TEST(GraphLayout, StartsWithTheThreeDataArraysThenPrintOrientationAndScrolling)
{
    Chart chart(OVOT_GRAPH);
    RBaseEnt& c = chart.Base();
    const float x[] = {1.5f, -2.25f};
    const float z[] = {7.0f};
    c.m_aXData.SetFromBuffer(x, 2);
    c.m_aYData.RemoveAll();
    c.m_aZData.SetFromBuffer(z, 1);
    // Four different bytes, so the expected 04 03 02 01 proves the byte order as well as the
    // position.
    c.m_nPrintOrientation = 0x01020304;
    c.m_nSubsetScrollPos = 5;
    c.m_nScrollingSubsets = -6;
    c.m_nUserScrollingSubsets = 7;
    Bytes b = chart.Store();
    const Bytes expected = {
        2, 0, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x10, 0xC0,   // X: count 2, 1.5f, -2.25f
        0, 0,                                                  // Y: empty
        1, 0, 0x00, 0x00, 0xE0, 0x40,                          // Z: 7.0f
        0x04, 0x03, 0x02, 0x01,                                // print orientation
        5, 0, 0, 0, 0xFA, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0,        // scroll position, subsets, user copy
    };
    // Must be an ASSERT, because BytesAt would otherwise read past the end of a short block.
    ASSERT_GE(b.size(), expected.size());
    EXPECT_EQ(BytesAt(b, 0, expected.size()), expected);
}

TEST(GraphLayout, TextsAndLabelListsAreInTheirArchiveForms)
{
    Chart chart(OVOT_GRAPH);
    RBaseEnt& c = chart.Base();
    // Longer than 254 characters, which forces the form with the 0xFF marker and a 16-bit length;
    // the title before it uses the one-byte form.
    const std::string longText(300, 'w');
    c.m_szMainTitle = "Quarterly";
    c.m_szSubTitle = longText.c_str();
    c.m_aPointLabels.RemoveAll();
    c.m_aPointLabels.Add("A");
    c.m_aPointLabels.Add("BC");
    // Differs from the two labels in the list on purpose: the number is stored as a field of its
    // own and is not derived from the list's length.
    c.m_aPointLabels.m_nLabelCount = 9;
    c.m_aPointLabels.m_szNumberPrefix = "P";
    Bytes b = chart.Store();
    std::vector<size_t> at = ItemOffsets(b, BlockForms(OVOT_GRAPH), false);
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(BytesAt(b, at[32], at[33] - at[32]), TextForm("Quarterly"));
    EXPECT_EQ(BytesAt(b, at[33], at[34] - at[33]), TextForm(longText));
    EXPECT_EQ(b[at[33]], 0xFF);
    const Bytes labels = {2, 0, 1, 'A', 2, 'B', 'C', 9, 0, 0, 0, 1, 'P'};
    EXPECT_EQ(BytesAt(b, at[34], at[35] - at[34]), labels);
}

TEST(GraphLayout, ColourSetsGoGraphTableDeskShadowMonoFirst)
{
    Chart chart(OVOT_GRAPH);
    RBaseEnt& c = chart.Base();
    // The rows follow the order of the sets in the block: mono, colour, user mono, user colour.
    // Within a row the order is graph, table, desk and shadow, with the desk's background before
    // its foreground, unlike the other pairs.
    COLORREF* sets[4][7] = {
        {&c.m_dwMonoGraphForeColor, &c.m_dwMonoGraphBackColor, &c.m_dwMonoTableForeColor,
         &c.m_dwMonoTableBackColor, &c.m_dwMonoDeskBackColor, &c.m_dwMonoDeskForeColor, &c.m_dwMonoShadowColor},
        {&c.m_dwGraphForeColor, &c.m_dwGraphBackColor, &c.m_dwTableForeColor,
         &c.m_dwTableBackColor, &c.m_dwDeskBackColor, &c.m_dwDeskForeColor, &c.m_dwShadowColor},
        {&c.m_dwUserMonoGraphForeColor, &c.m_dwUserMonoGraphBackColor, &c.m_dwUserMonoTableForeColor,
         &c.m_dwUserMonoTableBackColor, &c.m_dwUserMonoDeskBackColor, &c.m_dwUserMonoDeskForeColor,
         &c.m_dwUserMonoShadowColor},
        {&c.m_dwUserGraphForeColor, &c.m_dwUserGraphBackColor, &c.m_dwUserTableForeColor,
         &c.m_dwUserTableBackColor, &c.m_dwUserDeskBackColor, &c.m_dwUserDeskForeColor, &c.m_dwUserShadowColor},
    };
    // Every colour gets a value that tells its set and place, so a swap of two members shows. Set
    // 2, colour 3 becomes 0x100203 and is expected at item 68 + 2 * 7 + 3 = 85.
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 7; ++k)
            *sets[s][k] = 0x100000 + s * 0x100 + k;
    Bytes b = chart.Store();
    std::vector<size_t> at = ItemOffsets(b, BlockForms(OVOT_GRAPH), false);
    ASSERT_FALSE(at.empty());
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(Int32At(b, at[68 + s * 7 + k]), 0x100000 + s * 0x100 + k) << "set " << s << " colour " << k;
}

TEST(GraphLayout, LastCommonItemsThenTheGraphPartBegins)
{
    Chart chart(OVOT_GRAPH);
    BaseGrph& g = chart.Graph();
    g.m_fFontScale = 1.25f;
    g.m_fTitleScale = 0.5f;
    g.m_bSubsetMajor = 0;
    g.m_nReservedOption = 77;
    g.m_nFirstPoint = 12;
    g.m_bAutoDataScaling = 0;
    Bytes b = chart.Store();
    std::vector<size_t> at = ItemOffsets(b, BlockForms(OVOT_GRAPH), false);
    ASSERT_FALSE(at.empty());
    // Offsets count from 0, so these are common items 137 to 140, and the graph part starts right
    // after them.
    EXPECT_EQ(FloatAt(b, at[136]), 1.25f);
    EXPECT_EQ(FloatAt(b, at[137]), 0.5f);
    EXPECT_EQ(Int32At(b, at[138]), 0);
    EXPECT_EQ(Int32At(b, at[139]), 77);
    EXPECT_EQ(Int32At(b, at[GraphItem(1)]), 12);
    EXPECT_EQ(Int32At(b, at[GraphItem(206)]), 0);
    // Item 206 is a four-byte integer that closes the block, which ties the numbering of the graph
    // part to the block's real end.
    EXPECT_EQ(at[GraphItem(206)] + 4, b.size());
}

TEST(GraphLayout, AxisGroupStandsOncePerAxisWithTheExponentsInEffect)
{
    Chart chart(OVOT_GRAPH);
    BaseGrph& g = chart.Graph();
    // The plain exponents are set to 0 and the active ones to other values, so the block shows
    // which of the two is written. Values vary by axis to catch groups that are swapped or
    // repeated.
    for (int a = 0; a < OV_MAXAXES; ++a) {
        g.m_nPlottingMethod[a] = 100 + a;
        g.m_nYExponent[a] = 0;
        g.m_nActiveYExponent[a] = 3 + a;
        g.m_nActiveRightYExponent[a] = -a;
        g.m_szYAxisLabel[a] = ("Axis " + std::to_string(a)).c_str();
        g.m_dManualMaxRightY[a] = 10.5 * a;
        g.m_bRightYMinorGrid[a] = 40 + a;
        g.m_dManualMaxStacked[a] = 1000.0 + a;
    }
    g.m_nActiveXExponent = 2;
    g.m_nXExponent = 0;
    g.m_nActiveTopXExponent = -4;
    Bytes b = chart.Store();
    std::vector<size_t> at = ItemOffsets(b, BlockForms(OVOT_GRAPH), false);
    ASSERT_FALSE(at.empty());
    for (int a = 0; a < OV_MAXAXES; ++a) {
        EXPECT_EQ(Int32At(b, at[AxisItem(a, 16)]), 100 + a);
        EXPECT_EQ(Int32At(b, at[AxisItem(a, 21)]), 3 + a);
        // Seven bytes are one length byte and the six characters of a text such as "Axis 3", which
        // holds while axis numbers have one digit.
        EXPECT_EQ(BytesAt(b, at[AxisItem(a, 22)], 7), TextForm("Axis " + std::to_string(a)));
        EXPECT_EQ(Int32At(b, at[AxisItem(a, 28)]), -a);
        EXPECT_EQ(DoubleAt(b, at[AxisItem(a, 31)]), 10.5 * a);
        EXPECT_EQ(Int32At(b, at[AxisItem(a, 54)]), 40 + a);
    }
    // Here too the plain X exponent is 0, so reading 2 means that the active one was stored.
    EXPECT_EQ(Int32At(b, at[GraphItem(58)]), 2);
    EXPECT_EQ(Int32At(b, at[GraphItem(176)]), -4);
    // Of the stacked maxima only the first axis's.
    EXPECT_EQ(DoubleAt(b, at[GraphItem(129)]), 1000.0);
}

TEST(GraphLayout, LineAnnotationColourListsStandTwice)
{
    Chart chart(OVOT_GRAPH);
    BaseGrph& g = chart.Graph();
    // The lists differ in length and content, so a horizontal list in a vertical place cannot
    // pass.
    const DWORD horz[] = {0x112233, 0x445566};
    const DWORD vert[] = {0x778899};
    g.m_aHorzLineAnnotationColors.SetFromBuffer(horz, 2);
    g.m_aVertLineAnnotationColors.SetFromBuffer(vert, 1);
    Bytes b = chart.Store();
    std::vector<size_t> at = ItemOffsets(b, BlockForms(OVOT_GRAPH), false);
    ASSERT_FALSE(at.empty());
    const Bytes horzForm = {2, 0, 0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0};
    const Bytes vertForm = {1, 0, 0x99, 0x88, 0x77, 0};
    // Items 96 and 100 hold the horizontal colours, 97 and 101 the vertical ones. Comparing up to
    // the next item's offset covers the count and the length too.
    for (int k : {96, 100})
        EXPECT_EQ(BytesAt(b, at[GraphItem(k)], at[GraphItem(k) + 1] - at[GraphItem(k)]), horzForm) << k;
    for (int k : {97, 101})
        EXPECT_EQ(BytesAt(b, at[GraphItem(k)], at[GraphItem(k) + 1] - at[GraphItem(k)]), vertForm) << k;
}

TEST(PolarLayout, CommonPartTwiceThenGraphPartThenItsOwnFields)
{
    Chart chart(OVOT_PGRAPH);
    PGraph& p = chart.Polar();
    p.m_szMainTitle = "Polar";
    p.m_bSmithChart = 1;
    p.m_bSmithTrimArcs = 0;
    p.m_nSmithAxisLines = 3;
    p.m_nPolarZoomLeft = 40;
    p.m_nPolarZoomTop = 50;
    p.m_fPolarZoomLeft = 0.25f;
    p.m_fPolarZoomTop = 0.5f;
    p.m_fPolarZoomExpansion = 2.0f;
    Bytes b = chart.Store();
    std::vector<size_t> at = ItemOffsets(b, BlockForms(OVOT_PGRAPH), false);
    ASSERT_FALSE(at.empty());
    // The block starts at offset 0, so the offset of the item after the first common part is also
    // that part's length, and the second copy runs from nCommon for as many bytes. GraphItem does
    // not fit this kind, since the second copy shifts the graph part.
    const size_t nCommon = at[kCommonItems];
    EXPECT_EQ(BytesAt(b, 0, nCommon), BytesAt(b, nCommon, nCommon));
    EXPECT_EQ(BytesAt(b, at[32], 6), TextForm("Polar"));
    // Five integers and three floats of four bytes each make the 32 bytes at the end.
    const size_t nOwn = b.size() - 32;
    const Bytes own = {1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 40, 0, 0, 0, 50, 0, 0, 0,
                       0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x40};
    EXPECT_EQ(BytesAt(b, nOwn, 32), own);
    // The offsets have one entry more than there are items, so the ninth from the end is the first
    // of the last eight.
    EXPECT_EQ(at[at.size() - 9], nOwn);
}

TEST(PieLayout, CommonPartThenItsOwnFieldsInBothForms)
{
    Chart chart(OVOT_PIECHART);
    PieChart& p = chart.Pie();
    p.m_nGroupPercentages = 3;
    p.m_nUserGroupPercentages = 4;
    p.m_nSliceLabelType = 1;
    p.m_nUserSliceLabelType = 0;
    p.m_nUserSliceMode = 2;
    const UINT chart2[] = {2, 0};
    p.m_aSlicesToChart.SetFromBuffer(chart2, 2);
    // An empty list still writes its 32-bit count, which accounts for the four zero bytes before
    // the final 2 in the expected bytes.
    p.m_aSlicesToExplode.RemoveAll();
    p.m_nExplodeMode = 2;
    const Bytes own = {3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,
                       2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    // The pie part has no bracketed items, so its 40 bytes are the same in both forms. They are
    // taken from the end because the common part before them changes length.
    for (bool bPartial : {false, true}) {
        Bytes b = chart.Store(bPartial);
        ASSERT_GE(b.size(), own.size());
        EXPECT_EQ(BytesAt(b, b.size() - own.size(), own.size()), own) << bPartial;
    }
}

} // namespace

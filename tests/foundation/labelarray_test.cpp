// Label lists: numbered labels, the tab-separated exchange and the archive form.
#include "../classlib_core/archivebytes.h"
#include "framework/labelarray.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Labels(const NCLabelArray& a)
{
    std::vector<std::string> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back((LPCSTR)a.GetAt(i));
    return v;
}

NCLabelArray& Fill(NCLabelArray& a, std::initializer_list<const char*> labels)
{
    a.RemoveAll();
    for (const char* s : labels)
        a.Add(s);
    return a;
}

// The buffer is four characters longer than GetBufferLength() asks for and filled with '#', so a
// terminator or an overrun would replace a marker.
std::string Exchanged(NCLabelArray& a)
{
    int n = a.GetBufferLength();
    std::string buf((size_t)n + 4, '#');
    int written = a.CopyTo(&buf[0], (int)buf.size());
    EXPECT_EQ(written, n);
    EXPECT_EQ(buf.substr((size_t)n), "####");   // no terminator, nothing beyond
    return buf.substr(0, (size_t)n);
}

TEST(LabelList, NumberedLabelsStandInBeyondTheEnd)
{
    NCLabelArray subsets;
    Fill(subsets, {"North", "South"});
    subsets.m_nLabelCount = 4;
    subsets.m_szNumberPrefix = "Subset ";
    EXPECT_EQ(Exchanged(subsets), "North\tSouth\tSubset 2\tSubset 3\t");
    // Five characters for each stored label, eight for each numbered one and four tabs, since the
    // last label is followed by a tab too: 30 in all.
    EXPECT_EQ(subsets.GetBufferLength(), 5 + 5 + 8 + 8 + 4);
    EXPECT_STREQ(subsets.GetLabelText(-1), "");
    EXPECT_STREQ(subsets.GetLabelText(1), "South");
    // GetLabelText makes a text from the zero-based index even past m_nLabelCount, while GetLabel
    // returns an empty string for the same index.
    EXPECT_STREQ(subsets.GetLabelText(12), "Subset 12");
    EXPECT_TRUE(subsets.GetLabel(12).IsEmpty());
    EXPECT_TRUE(subsets.GetLabel(-1).IsEmpty());

    NCLabelArray points;
    points.m_nLabelCount = 3;
    EXPECT_EQ(Exchanged(points), "0\t1\t2\t");

    NCLabelArray one;
    Fill(one, {"X"});
    EXPECT_EQ(Exchanged(one), "X\t");
    NCLabelArray none;
    EXPECT_EQ(none.GetBufferLength(), 0);
}

// The second argument is the room in the buffer and the result is the number of characters
// written. With 4 the fifth character stays '#'; with 5 the label "de" is cut after its 'd'.
TEST(LabelList, CopyIntoAShortBufferStopsAtItsEnd)
{
    NCLabelArray a;
    Fill(a, {"abc", "de"});
    char buf[5] = {'#', '#', '#', '#', '#'};
    EXPECT_EQ(a.CopyTo(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 5), "abc\t#");
    EXPECT_EQ(a.CopyTo(buf, 5), 5);
    EXPECT_EQ(std::string(buf, 5), "abc\td");
    EXPECT_EQ(a.CopyTo(nullptr, 10), 0);
}

// Leading and repeated tabs are skipped, so they make no empty labels. If the text holds labels,
// the list gets at most n of them and may end up shorter than n, as with {"A", "B"} for n = 5. If
// it holds none, the list gets n empty labels. A label is cut to 64 characters, and the rest of it
// must not spill into the next one.
TEST(LabelList, SetFromTabSeparatedText)
{
    struct Case {
        const char* text;
        int n;
        std::vector<std::string> expected;
    };
    const std::string s70(70, 'L');
    const std::string s64(64, 'L');
    const std::string first = s70 + "\tB";
    const std::string middle = "A\t" + s70 + "\tC";
    const Case cases[] = {
        {"A\t\tB", 3, {"A", "B"}},
        {"", 3, {"", "", ""}},
        {nullptr, 2, {"", ""}},
        {"\t\t\t", 2, {"", ""}},
        {"A\tB", 1, {"A"}},
        {"\t\tA\tB\t", 5, {"A", "B"}},
        {"A\tB", 0, {}},
        {first.c_str(), 2, {s64, "B"}},
        {middle.c_str(), 3, {"A", s64, "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        NCLabelArray a;
        // Four old labels are more than some cases load, so leftovers would be noticed.
        Fill(a, {"old1", "old2", "old3", "old4"});
        a.SetFromBuffer(c.text, c.n);
        EXPECT_EQ(Labels(a), c.expected);
    }
    NCLabelArray keep;
    Fill(keep, {"x", "y"});
    // A negative count is a refusal and keeps the list, whereas 0 empties it.
    keep.SetFromBuffer("A", -1);
    EXPECT_EQ(Labels(keep), (std::vector<std::string>{"x", "y"}));
}

// The list keeps its size S. At the end, K = 2 drops A and B, moves C and D to the front and puts
// the new labels last; at the start, C and D drop out instead. Only K from 1 to S - 1 acts, unlike
// the value arrays, where a full-length K replaces everything.
TEST(LabelList, ShiftAppendMovesLabelsAndTakesNewOnes)
{
    typedef std::vector<std::string> V;
    struct Case {
        const char* text;
        int k;
        BOOL atEnd;
        V expected;
    };
    const Case cases[] = {
        {"E", 1, TRUE, {"B", "C", "D", "E"}},
        {"E", 1, FALSE, {"E", "A", "B", "C"}},
        {"E\tF", 2, TRUE, {"C", "D", "E", "F"}},
        {"E\tF", 2, FALSE, {"E", "F", "A", "B"}},
        {"E", 2, TRUE, {"C", "D", "E", ""}},     // fewer labels than K: empty ones
        {"", 3, FALSE, {"", "", "", "A"}},
        {"E", 4, TRUE, {"A", "B", "C", "D"}},    // K = S changes nothing
        {"E", 0, TRUE, {"A", "B", "C", "D"}},
        {"E", -1, FALSE, {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        NCLabelArray a;
        Fill(a, {"A", "B", "C", "D"});
        a.ShiftAppend(c.text, c.k, c.atEnd);
        EXPECT_EQ(Labels(a), c.expected);
    }
}

TEST(LabelList, ArchiveFormBytesAndRoundTrip)
{
    NCLabelArray empty;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { empty.Serialize(ar); }), Bytes(2 + 4 + 1, 0));

    NCLabelArray a;
    Fill(a, {"Jan", ""});
    a.m_nLabelCount = 3;
    a.m_szNumberPrefix = "Subset ";
    Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    // A 16-bit label count comes first, then a length byte before each label's characters, so the
    // empty label is a single 0. The 32-bit m_nLabelCount follows, and the final 7 is the length
    // byte of the prefix.
    Bytes expected = {2, 0, 3, 'J', 'a', 'n', 0, 3, 0, 0, 0, 7};
    expected = Concat(expected, TextBytes("Subset "));
    EXPECT_EQ(bytes, expected);

    NCLabelArray b;
    Fill(b, {"lost", "lost", "lost"});
    LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
    EXPECT_EQ(Labels(b), (std::vector<std::string>{"Jan", ""}));
    EXPECT_EQ(b.m_nLabelCount, 3);
    EXPECT_STREQ((LPCSTR)b.m_szNumberPrefix, "Subset ");
    EXPECT_STREQ(b.GetLabelText(2), "Subset 2");
}

TEST(LabelList, TruncatedOrDamagedArchiveRaises)
{
    NCLabelArray a;
    Fill(a, {"one", "two"});
    a.m_szNumberPrefix = "P";
    Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    // Each proper prefix of the block is tried, from no bytes up to one byte short. The non-empty
    // prefix text makes even the last byte one that the load needs.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        NCLabelArray b;
        EXPECT_THROW(LoadBytes(Bytes(bytes.begin(), bytes.begin() + cut),
                               [&](CArchive& ar) { b.Serialize(ar); }),
                     CArchiveException);
    }
    // A count of 65535 labels in a block of a few bytes is refused at once.
    NCLabelArray c;
    // Each label takes at least its length byte, so two remaining bytes cannot hold 65535 of them.
    EXPECT_THROW(LoadBytes(Bytes{0xFF, 0xFF, 0, 0}, [&](CArchive& ar) { c.Serialize(ar); }),
                 CArchiveException);
    EXPECT_EQ(c.GetSize(), 0);
}

TEST(LabelList, SixteenBitCountRefusesLongerLists)
{
    NCLabelArray a;
    // One more than 16 bits can count; cut to 16 bits it would be written as 0.
    a.SetSize(65536);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_THROW(a.Serialize(ar), CArchiveException);
    // Closing flushes the archive's buffer, so the length checked next would include a partly
    // written list.
    ar.Close();
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(LabelList, UsesTheStringArrayRecord)
{
    NCLabelArray a;
    // The list has no runtime class of its own, so code that asks for it cannot tell a label list
    // from a plain CStringArray.
    EXPECT_EQ(a.GetRuntimeClass(), RUNTIME_CLASS(CStringArray));
}

}  // namespace

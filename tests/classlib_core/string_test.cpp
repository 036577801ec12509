// CString value semantics and pieces, and CStringArray's bounded access.
#include "classlib/string.h"
#include <gtest/gtest.h>

namespace {

// Checks that strings behave as values, that a null text counts as empty, and that positions
// outside the text or array are clamped or ignored instead of touching memory. Piece functions
// return new strings and leave the source unchanged. Direct buffer access works as a pair:
// GetBuffer, then ReleaseBuffer to settle the length again.
TEST(String, ValueSemanticsAndNullText)
{
    CString a("abc");
    CString b = a;
    b += "def";
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE(b == "abcdef");
    CString n((LPCSTR)nullptr);
    EXPECT_TRUE(n.IsEmpty());
    n = (LPCSTR)nullptr;
    n += (LPCSTR)nullptr;
    EXPECT_EQ(n.GetLength(), 0);
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(CString("Subset ") + "3" == "Subset 3");
    EXPECT_TRUE("* " + a + 'x' == "* abcx");
    // The source points into a's own buffer, so the text must be copied before that buffer is
    // overwritten or freed.
    a = (LPCSTR)a + 1;   // assigning a piece of itself
    EXPECT_TRUE(a == "bc");
}

TEST(String, PiecesClampToTheText)
{
    CString s("hello");
    struct Case {
        CString got;
        const char* expected;
    };
    // A negative start becomes 0 without shortening the count, so Mid(-2, 3) gives "hel" and not
    // "h". Counts too large stop at the end, and negative counts give nothing.
    const Case cases[] = {
        {s.Left(2), "he"},   {s.Left(-1), ""},       {s.Left(99), "hello"},
        {s.Mid(3), "lo"},    {s.Mid(1, 3), "ell"},   {s.Mid(-2, 3), "hel"},
        {s.Mid(9), ""},      {s.Mid(2, -1), ""},     {s.Right(3), "llo"},
        {s.Right(9), "hello"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ((LPCSTR)c.got, c.expected);
    EXPECT_EQ(s.Find('l'), 2);
    EXPECT_EQ(s.Find('l', 3), 3);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.Find("lo"), 3);
    EXPECT_EQ(s.ReverseFind('l'), 3);
    EXPECT_EQ(s.GetAt(5), '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
}

TEST(String, CompareCaseAndBuffer)
{
    CString s("Arial");
    EXPECT_EQ(s.CompareNoCase("ARIAL"), 0);
    EXPECT_LT(s.Compare("Arial Black"), 0);
    s.MakeUpper();
    EXPECT_TRUE(s == "ARIAL");
    s.MakeLower();
    EXPECT_TRUE(s == "arial");

    LPSTR p = s.GetBuffer(32);
    strcpy(p, "Times New Roman");
    // Without an argument the length is measured up to the terminator that strcpy wrote.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 15);
    s.GetBuffer(0);
    // An explicit length cuts the text there, so "Times New Roman" becomes "Times".
    s.ReleaseBuffer(5);
    EXPECT_TRUE(s == "Times");
}

TEST(String, LoadStringFromTheResourceModule)
{
    CString s("x");
    EXPECT_FALSE(s.LoadString(65000));   // no such entry
    // A failed load clears the old text, so the "x" does not survive.
    EXPECT_TRUE(s.IsEmpty());
}

TEST(StringArray, BoundedAccessAndGrowth)
{
    CStringArray a;
    EXPECT_TRUE(a.GetAt(0).IsEmpty());
    a.Add("a");
    // Growing from 1 to 4 elements leaves indexes 1 and 2 as empty strings.
    a.SetAtGrow(3, "d");
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_TRUE(a.GetAt(1).IsEmpty());
    a.SetAt(7, "ignored");
    a.SetAt(-1, "ignored");
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_TRUE(a.GetAt(-1).IsEmpty());
    a.SetAtGrow(5, a.GetAt(0));   // the source is an element that growth moves
    EXPECT_TRUE(a[5] == "a");
    a.InsertAt(1, "b", 2);
    // The two inserted elements push the old index 1, which was empty, to index 3.
    EXPECT_TRUE(a[1] == "b" && a[2] == "b" && a[3].IsEmpty());
    // The count is clamped to the elements that follow index 1, so only "a" remains.
    a.RemoveAt(1, 99);
    EXPECT_EQ(a.GetSize(), 1);
    a.SetSize(3);
    EXPECT_EQ(a.GetUpperBound(), 2);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
}

}  // namespace

// Right-trimming of texts: blanks and control characters go, letters stay.
#include "framework/trimstring.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(TrimString, TrimmedRightDropsCodesOneToThirtyTwoOnly)
{
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Title  \t", "Title"},
        {"   ", ""},
        {"", ""},
        {"Caf\xE9", "Caf\xE9"},                 // accented last letter stays
        {"Caf\xE9 \r\n", "Caf\xE9"},
        {"A\xA0", "A\xA0"},                    // no-break space is text
        {"\x01" "A\x1F\x20", "\x01" "A"},
        {"in  side ", "in  side"},
        {"!", "!"},
    };
    for (const Case& c : cases) {
        CTrimString s(c.in.c_str());
        CTrimString t = s.TrimmedRight();
        EXPECT_EQ(std::string((LPCSTR)t), c.out) << "input: " << c.in;
        EXPECT_EQ(std::string((LPCSTR)s), c.in);   // the original is unchanged
    }
}

TEST(TrimString, BehavesAsTheStringItDerivesFrom)
{
    CString base("face");
    CTrimString a(base);
    CTrimString b;
    b = a;
    b = "other";
    CTrimString& self = (a = base);
    EXPECT_EQ(&self, &a);
    EXPECT_TRUE(a == "face");
    EXPECT_TRUE(b == "other");
    EXPECT_EQ(b.GetLength(), 5);
}

}  // namespace

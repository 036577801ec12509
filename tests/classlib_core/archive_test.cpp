// Archive bytes of the scalar items and of texts, and loading damaged input.
#include "archivebytes.h"
#include "classlib/string.h"
#include <gtest/gtest.h>

namespace {

struct PrefixCase {
    int nLength;
    Bytes prefix;
};

TEST(ArchiveText, LengthPrefixFormsByLength)
{
    // Lengths change form at the boundaries. Up to 254 one byte is enough; from 255 on, 0xFF
    // announces two little-endian bytes. 65534 would read as 0xFFFE, which marks wide text, so
    // from there 0xFFFF announces four bytes: 70000 is 0x00011170, stored as 70 11 01 00.
    const PrefixCase cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(c.nLength);
        std::string text((size_t)c.nLength, 'q');
        // The differing last character exposes a text that was cut short or shifted by a byte.
        if (c.nLength > 0)
            text.back() = 'z';
        CString s(text.c_str());
        Bytes bytes = StoreBytes([&](CArchive& ar) { ar << s; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + (size_t)c.nLength);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix);
        EXPECT_EQ(Bytes(bytes.begin() + c.prefix.size(), bytes.end()), TextBytes(text));

        // Starting from a non-empty string shows that loading replaces the old content, also when
        // the stored text is empty.
        CString back("previous");
        LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(back.GetLength(), c.nLength);
        EXPECT_TRUE(back == s);
    }
}

TEST(ArchiveText, WideFormLoadsAsSingleBytes)
{
    struct WideCase {
        Bytes bytes;
        std::string expected;
    };
    // FF FE FF marks wide text and an ordinary length prefix follows it. Here that is FF 00 01,
    // which is 0x0100 characters of two bytes each, low byte first.
    Bytes longForm = {0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01};   // 256 characters
    for (int i = 0; i < 256; ++i) {
        longForm.push_back('w');
        longForm.push_back(0);
    }
    const WideCase cases[] = {
        {{0xFF, 0xFE, 0xFF, 0x00}, ""},
        {{0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 0xE9, 0}, "ab\xE9"},
        {longForm, std::string(256, 'w')},
    };
    for (const WideCase& c : cases) {
        CString s("previous");
        LoadBytes(c.bytes, [&](CArchive& ar) { ar >> s; });
        // The length is passed explicitly so that the comparison covers the whole string and does
        // not stop at a zero byte.
        EXPECT_EQ(std::string((LPCSTR)s, (size_t)s.GetLength()), c.expected);
    }
}

TEST(ArchiveText, TextsFollowEachOtherAndKeepEmbeddedBytes)
{
    CString a("first"), b, c(std::string(300, 'x').c_str());
    b = CString("\xE9\x01z", 3);
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << a << b << c; });
    // The 300-character text is past the one-byte limit of 254, hence its three-byte prefix. The
    // next texts load correctly only if each load consumes exactly its own bytes.
    EXPECT_EQ(bytes.size(), (1 + 5) + (1 + 3) + (3 + 300u));
    CString a2, b2, c2;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> a2 >> b2 >> c2; });
    EXPECT_TRUE(a2 == a);
    EXPECT_TRUE(b2 == b);
    EXPECT_TRUE(c2 == c);
}

TEST(ArchiveText, EveryTruncationRaisesEndOfFile)
{
    const Bytes full[] = {
        StoreBytes([](CArchive& ar) { ar << CString("hello"); }),
        StoreBytes([](CArchive& ar) { ar << CString(std::string(300, 'y').c_str()); }),
        StoreBytes([](CArchive& ar) { ar << CString(std::string(70000, 'y').c_str()); }),
        {0xFF, 0xFE, 0x02, 'a', 0, 'b', 0},
    };
    for (const Bytes& bytes : full) {
        // Every proper prefix, plus a few long ones of the big text.
        for (size_t cut = 0; cut < bytes.size(); cut += (cut < 16 ? 1 : 997)) {
            SCOPED_TRACE(cut);
            Bytes part(bytes.begin(), bytes.begin() + cut);
            CString s;
            try {
                LoadBytes(part, [&](CArchive& ar) { ar >> s; });
                ADD_FAILURE() << "no exception";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
            }
        }
    }
}

TEST(ArchiveText, DamagedLengthIsRefusedBeforeAllocating)
{
    // Claims 4 000 000 000 characters and holds 3.
    const Bytes damaged[] = {
        {0xFF, 0xFF, 0xFF, 0x00, 0x28, 0x6B, 0xEE, 'a', 'b', 'c'},
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x28, 0x6B, 0xEE, 'a', 0},
        {0xFF, 0xFE, 0xFF, 0xFE, 0x01, 0x00},   // a second wide marker
    };
    // Counted before the loads and again after them. Each string is gone by the end of its pass,
    // so an equal count means that a refused load leaves no block behind.
    LONG before = OvLiveBlocks();
    for (const Bytes& bytes : damaged) {
        CString s;
        EXPECT_THROW(LoadBytes(bytes, [&](CArchive& ar) { ar >> s; }), CArchiveException);
    }
    EXPECT_EQ(OvLiveBlocks(), before);
}

TEST(ArchiveItems, ScalarsAreLittleEndianAsHeld)
{
    Bytes bytes = StoreBytes([](CArchive& ar) {
        // The casts select the operator and so the stored width: 1, 2, 4, 4, 4, 4 and 8 bytes, 27
        // in all. The int -2 becomes FE FF FF FF, and 1.5f, which is 0x3FC00000, ends in C0 3F.
        ar << (BYTE)0xAB << (WORD)0x1234 << (int)-2 << (LONG)0x01020304 << (DWORD)0xCAFEBABE
           << 1.5f << -2.0;
    });
    const Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                            0xBE, 0xBA, 0xFE, 0xCA, 0x00, 0x00, 0xC0, 0x3F,
                            0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    EXPECT_EQ(bytes, expected);

    BYTE by = 0; WORD w = 0; int n = 0; LONG l = 0; DWORD dw = 0; float f = 0; double d = 0;
    // The stream holds no type marks, so items must be read back with the types and in the order
    // they were stored.
    LoadBytes(bytes, [&](CArchive& ar) { ar >> by >> w >> n >> l >> dw >> f >> d; });
    EXPECT_EQ(by, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(n, -2);
    EXPECT_EQ(l, 0x01020304);
    EXPECT_EQ(dw, 0xCAFEBABEu);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.0);
}

TEST(ArchiveItems, SmallBufferKeepsOrderAcrossFlushes)
{
    // A 4-byte store buffer forces writes that fill it, overflow it and bypass it.
    Bytes bytes = StoreBytes([](CArchive& ar) {
        // After three bytes the DWORD no longer fits the four-byte buffer, and the six-byte block
        // is larger than the whole buffer. The values spell 1 to 14 in storage order, so a late or
        // repeated flush shows up as a break in the sequence.
        ar << (BYTE)1 << (WORD)0x0302 << (DWORD)0x07060504;
        BYTE big[6] = {8, 9, 10, 11, 12, 13};
        ar.Write(big, sizeof(big));
        ar << (BYTE)14;
    }, 4);
    Bytes expected;
    for (BYTE i = 1; i <= 14; ++i)
        expected.push_back(i);
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveItems, StoringArchiveWritesOnlyWhenClosed)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << (DWORD)1;
    // Four bytes do not fill the default buffer, so the file stays empty until Close flushes it.
    EXPECT_EQ(file.GetLength(), 0u);
    ar.Close();
    EXPECT_EQ(file.GetLength(), 4u);
    // After Close the archive is detached: its destructor writes nothing more.
}

TEST(ArchiveItems, ReadPastEndAndWrongDirectionRaise)
{
    Bytes three = {1, 2, 3};
    try {
        // A DWORD needs four bytes and only three are there.
        LoadBytes(three, [](CArchive& ar) { DWORD dw; ar >> dw; });
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    LoadBytes(three, [](CArchive& ar) { EXPECT_THROW(ar << (BYTE)1, CArchiveException); });
    StoreBytes([](CArchive& ar) { BYTE b; EXPECT_THROW(ar >> b, CArchiveException); });
}

}  // namespace

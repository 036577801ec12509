/*
 * Walks a state block item by item without using the library's own reader. BlockForms joins the
 * form strings for a kind, and ItemOffsets steps through the letters while ItemLength measures
 * each item from the counts found in the block. A length of 0 means that the item does not fit,
 * and the whole walk then comes back empty.
 */
#include "blockforms.h"
#include "ovgraphs.h"

namespace blocktest {

std::string Repeat(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

const std::string kCommonForms =
    "[FFF]" + Repeat("i", 29) + "SS" "[LL]" "DD" "iii" + Repeat("Siii", 6) + "SS" "i" +
    Repeat("i", 47) + "[DULLUUWWDLL]" + Repeat("i", 10) + "ff" "ii";

const std::string kGraphForms =
    "iUUiiUUiiiiiiii" +
    Repeat("iiiiii" "S" "i" "dd" "iiii" "dd" "S" "iii" "dd" "i" "dd" "ii" "dddd" "iiiiiiii", 6) +
    "iiii" "S" "i" "dd" "SS" "i" "dd" "SS" "U" + Repeat("i", 11) + "dd" "i" +
    "[LLLLL" "UU" "WWWW" "DDDDDDD" "UUUU" "F" "U" "F" "U" "WW]" +
    "iiiiii" "dd" "ii" "d" "iiiii" "d" "ii" "UUU" "ii" "dd" + Repeat("i", 12) + "dd" +
    Repeat("i", 17) + "d" + Repeat("i", 7) + "dd" "S" "i" "dd" "i" "dd" + Repeat("i", 8) + "ff" +
    "iiiii" "SSSS" "i";

const std::string kPolarForms = "iiiii" "fff";
const std::string kPieForms = "iiiii" "UU" "i";

std::string BlockForms(DWORD nKind)
{
    switch (nKind) {
    case OVOT_PIECHART: return kCommonForms + kPieForms;
    case OVOT_PGRAPH: return kCommonForms + kCommonForms + kGraphForms + kPolarForms;
    default: return kCommonForms + kGraphForms;
    }
}

namespace {

// Bytes of the item of form c at nAt, or 0 when it runs past the end.
size_t ItemLength(const Bytes& b, char c, size_t nAt)
{
    auto fits = [&](size_t n) { return nAt + n <= b.size() ? n : 0; };
    // Length of a count followed by that many fixed-size elements: a 16-bit count of 3 with
    // four-byte elements gives 2 + 3 * 4 = 14.
    auto counted = [&](size_t nCountBytes, size_t nElement) -> size_t {
        if (!fits(nCountBytes))
            return 0;
        size_t n = nCountBytes == 2 ? Word16At(b, nAt) : (uint32_t)Int32At(b, nAt);
        return fits(nCountBytes + n * nElement);
    };
    switch (c) {
    case 'i': case 'f': return fits(4);
    case 'd': return fits(8);
    case 'F': case 'D': return counted(2, 4);
    case 'W': return counted(2, 8);
    case 'U': return counted(4, 4);
    // The length takes one byte up to 254. 0xFF announces a 16-bit length, and from 0xFFFE on a
    // 32-bit one follows that. A text of 300 characters thus occupies 3 + 300 bytes.
    case 'S': {
        if (!fits(1))
            return 0;
        if (b[nAt] < 0xFF)
            return fits(1 + b[nAt]);
        if (!fits(3))
            return 0;
        uint16_t w = Word16At(b, nAt + 1);
        if (w < 0xFFFE)
            return fits(3 + w);
        return fits(7) ? fits(7 + (uint32_t)Int32At(b, nAt + 3)) : 0;
    }
    // A 16-bit count, the texts, a four-byte number and a prefix text. Labels "A" and "BC" with
    // prefix "P" make 2 + 2 + 3 + 4 + 2 = 13 bytes.
    case 'L': {
        if (!fits(2))
            return 0;
        size_t n = 2;
        for (int k = 0, count = Word16At(b, nAt); k < count; ++k) {
            size_t s = ItemLength(b, 'S', nAt + n);
            if (!s)
                return 0;
            n += s;
        }
        if (!fits(n + 4))
            return 0;
        size_t prefix = ItemLength(b, 'S', nAt + n + 4);
        return prefix ? n + 4 + prefix : 0;
    }
    }
    return 0;
}

} // namespace

std::vector<size_t> ItemOffsets(const Bytes& block, const std::string& forms, bool bPartial, size_t nStart)
{
    std::vector<size_t> offsets;
    size_t nAt = nStart;
    bool bFullOnly = false;
    for (char c : forms) {
        // Brackets are switches and not items, so they add no offset and don't nest.
        if (c == '[' || c == ']') {
            bFullOnly = c == '[';
            continue;
        }
        if (bPartial && bFullOnly)
            continue;
        size_t n = ItemLength(block, c, nAt);
        if (!n)
            return {};
        offsets.push_back(nAt);
        nAt += n;
    }
    offsets.push_back(nAt);
    return offsets;
}

// Covers the one-byte and 16-bit lengths, so the text must stay shorter than 0xFFFE characters.
Bytes TextForm(const std::string& s)
{
    Bytes b;
    if (s.size() < 0xFF) {
        b.push_back((BYTE)s.size());
    } else {
        b.push_back(0xFF);
        b.push_back((BYTE)(s.size() & 0xFF));
        b.push_back((BYTE)(s.size() >> 8));
    }
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

} // namespace blocktest

/*
 * Turns the list of host properties into calls on the chart library, mild ones to vary a chart and
 * extreme ones to try its accessors. Properties builds the list once and Classify gives each entry
 * the shape of its value, which decides how data are built, how large they are and which accessor
 * is natural. Data go into a GuardBuffer of exactly the size meant, so reading past them faults at
 * once. Every random choice comes from the caller's Rng, so adding, dropping or reordering a draw
 * changes what a recorded seed replays. HostileCall ties the parts together: store the state, make
 * one call, then compare the state again.
 */
#include "fuzzprops.h"
#include <climits>
#include <cstring>
#include <string>
#include "fuzzapi.h"
#include "fuzzchart.h"
#include "guardmem.h"

namespace fuzz {

namespace {

// An exact, case-sensitive match at the start of the name; a name shorter than the prefix does not
// match.
bool Starts(const char* pszName, const char* pszPrefix)
{
    return std::strncmp(pszName, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// The type prefix of the identifier's name gives the shape of its value.
Value Classify(const char* pszName, char cSection)
{
    // The section decides before the name does: a name starting with dw, but not dwa, would
    // otherwise fall through to the "d" prefix and count as a double.
    if (cSection == 'I')
        return Value::Int;
    // Appends are told by a word inside the name, since their prefix is that of the array they add
    // to. The prefix is looked at again later for the element's type.
    if (std::strstr(pszName, "APPEND"))
        return Value::Append;
    // The first match wins, so longer prefixes must stand before the shorter ones they begin with:
    // "sza" before "sz", "fa" before "f", and "dwa" and "da" before "d".
    static const struct { const char* pszPrefix; Value value; } kPrefixes[] = {
        { "sza", Value::LabelList }, { "sz", Value::Text },       { "dwa", Value::Array4 },
        { "na", Value::Array4 },     { "fa", Value::FloatArray }, { "da", Value::DoubleArray },
        { "f", Value::Float },       { "d", Value::Double },      { "rc", Value::Rect },
        { "pt", Value::Point },      { "st", Value::Record },
    };
    for (const auto& p : kPrefixes)
        if (Starts(pszName, p.pszPrefix))
            return p.value;
    return Value::Int;
}

// Bytes of one array element. An append has no type of its own here, so its name decides: 8 for
// "da", 4 otherwise. Kinds that are not arrays also get 4, which HostileSet relies on when a
// random accessor sends them down the array path.
size_t ElementSize(const Property& p)
{
    switch (p.value) {
    case Value::DoubleArray: return 8;
    case Value::Append: return Starts(p.pszName, "da") ? 8 : 4;
    default: return 4;
    }
}

// The kinds whose elements can also be set one at a time as plain numbers; NaturalAccessor uses
// this to send some of their calls to the cell accessors.
bool IsNumberArray(Value v)
{
    return v == Value::Array4 || v == Value::FloatArray || v == Value::DoubleArray;
}

// Bytes of a property that is a single value handed over by pointer. 0 means it is not one, and
// HostileSet tests for that to choose between SetSingle and the array path.
size_t SingleSize(const Property& p)
{
    switch (p.value) {
    case Value::Float: return 4;
    case Value::Double: return 8;
    case Value::Rect: return sizeof(RECT);
    case Value::Point: return sizeof(POINT);
    case Value::Record: return p.nId == OVP_stLASTHOTSPOT ? sizeof(HOTSPOT) : sizeof(GRAPHCLICK);
    default: return 0;
    }
}

// Up to nMax characters from '!' (33) to '~' (126). Blanks and tabs cannot occur, so a word never
// splits a tab-separated label list.
std::string Word(Rng& rng, size_t nMax)
{
    std::string s(rng.Below((uint32_t)nMax + 1), ' ');
    for (char& c : s)
        c = (char)(' ' + 1 + rng.Below(94));
    return s;
}

// Joins nLabels words of at most 12 characters with tabs, giving nLabels - 1 separators. Single
// labels may be empty, and 0 labels give an empty text.
std::string LabelText(Rng& rng, int nLabels)
{
    std::string s;
    for (int i = 0; i < nLabels; ++i)
        s += (i ? "\t" : "") + Word(rng, 12);
    return s;
}

// The number of values a full data array of this chart holds, kept small enough to allocate and
// fill quickly. 9 subsets of 8 points give 72; 200 by 200 would be 40000, over the limit of 20000,
// so 4 is returned instead. The product is tested in 64 bits before it is formed as a LONG.
LONG SubsetsTimesPoints(HWND hChart)
{
    Call call("OVnget");
    const LONG s = Lib().NGet(hChart, OVP_nSUBSETS), n = Lib().NGet(hChart, OVP_nPOINTS);
    if (s <= 0 || n <= 0 || s > 4000 || n > 4000 || (long long)s * n > 20000)
        return 4;
    return s * n;
}

// Numbers of an array: codes, indexes and colours by their prefix, else values.
void FillNumbers(BYTE* p, const Property& prop, LONG nCount, Rng& rng, bool bHostile)
{
    const size_t nElement = ElementSize(prop);
    for (LONG i = 0; i < nCount; ++i, p += nElement) {
        if (nElement == 8) {
            // Mild values run from -250 to 250 in steps of a quarter, which both float and double
            // hold exactly.
            double d = bHostile ? rng.Double() : (double)((int)rng.Below(2001) - 1000) / 4;
            std::memcpy(p, &d, 8);
        } else if (prop.value == Value::FloatArray || Starts(prop.pszName, "fa")) {
            // The name is tested as well as the kind because a float append is classified as
            // Append, not as FloatArray.
            float f = bHostile ? (float)rng.Double() : (float)((int)rng.Below(2001) - 1000) / 4;
            std::memcpy(p, &f, 4);
        } else {
            // Mild integers are 24-bit colours for "dw" names and 0 to 7 for the rest, small
            // enough to serve as codes or indexes.
            int32_t v = bHostile ? rng.Int()
                        : Starts(prop.pszName, "dw") ? (int32_t)(rng.Next() & 0xFFFFFF) : (int32_t)rng.Below(8);
            std::memcpy(p, &v, 4);
        }
    }
}

// Every OVvset call goes through here. The journal line is written before the call, so that a
// crash or a hang inside the library still shows which call it was.
LONG CallVSet(HWND hChart, const Property& p, const void* pData, LONG nCount)
{
    Journal("OVvset(h, %lu %s, %s, %ld)", (unsigned long)p.nId, p.pszName, pData ? "data" : "NULL", (long)nCount);
    Call call("OVvset");
    return Lib().VSet(hChart, p.nId, pData, nCount);
}

// nCount must not be negative: it is cast to size_t and would become a huge size. With 0 the
// pointer handed over is already the first byte that faults. The buffer lives until the library
// has returned.
LONG SetNumbers(HWND hChart, const Property& p, LONG nCount, Rng& rng, bool bHostile)
{
    const size_t nBytes = (size_t)nCount * ElementSize(p);
    GuardBuffer buffer(nBytes);
    FillNumbers(buffer.Data(), p, nCount, rng, bHostile);
    return CallVSet(hChart, p, buffer.Data(), nCount);
}

// Without the terminator the last character is the last readable byte, so a library that looks for
// the end of the text faults on the next one.
LONG SetText(HWND hChart, const Property& p, const std::string& text, bool bTerminated)
{
    GuardBuffer buffer(text.size() + (bTerminated ? 1 : 0));
    std::memcpy(buffer.Data(), text.c_str(), text.size() + (bTerminated ? 1 : 0));
    Journal("OVszset(h, %lu %s, %s text of %zu characters)", (unsigned long)p.nId, p.pszName,
            bTerminated ? "a" : "an unterminated", text.size());
    Call call("OVszset");
    return Lib().SzSet(hChart, p.nId, reinterpret_cast<LPCSTR>(buffer.Data()));
}

// The text is always terminated, but nCount is passed on as given and need not agree with the
// number of labels in it; hostile callers use that.
LONG SetLabels(HWND hChart, const Property& p, const std::string& text, LONG nCount)
{
    GuardBuffer buffer(text.size() + 1);
    std::memcpy(buffer.Data(), text.c_str(), text.size() + 1);
    return CallVSet(hChart, p, buffer.Data(), nCount);
}

// Only for properties with a SingleSize above 0. The value's bytes fill the buffer exactly, and
// the count passed is 1.
LONG SetSingle(HWND hChart, const Property& p, Rng& rng, bool bHostile)
{
    const size_t nBytes = SingleSize(p);
    GuardBuffer buffer(nBytes);
    if (p.value == Value::Double) {
        double d = bHostile ? rng.Double() : (double)rng.Below(200);
        std::memcpy(buffer.Data(), &d, 8);
        Journal("value %g", d);
    } else if (p.value == Value::Float) {
        // Mild floats are 0.5, 1, 1.5 or 2, so never 0 or negative.
        float f = bHostile ? (float)rng.Double() : 0.5f + (float)rng.Below(4) / 2;
        std::memcpy(buffer.Data(), &f, 4);
        Journal("value %g", (double)f);
    } else {
        // Rectangles, points and records are filled as a row of 32-bit integers; a RECT takes four
        // rounds. Mild ones lie between 0 and 799.
        for (size_t i = 0; i + 4 <= nBytes; i += 4) {
            int32_t v = bHostile ? rng.Int() : (int32_t)rng.Below(800);
            std::memcpy(buffer.Data() + i, &v, 4);
        }
    }
    return CallVSet(hChart, p, buffer.Data(), 1);
}

LONG SetAppend(HWND hChart, const Property& p, Rng& rng, bool bHostile)
{
    Call call("OVnget");
    LONG nSubsets = Lib().NGet(hChart, OVP_nSUBSETS), nPoints = Lib().NGet(hChart, OVP_nPOINTS);
    // The subset count multiplies the size of the buffer below, so an unusable or very large
    // answer is replaced by 1.
    if (nSubsets <= 0 || nSubsets > 4000)
        nSubsets = 1;
    // With 10 points this gives 1 to 11, so an append can be one longer than the data already
    // there. Without a usable point count it is 1 to 4.
    LONG nCount = 1 + (LONG)rng.Below(nPoints > 0 && nPoints < 50 ? nPoints + 1 : 4);
    // One hostile append in four gets a count of 0 or of -1 to -5; its number buffer is then
    // empty.
    if (bHostile && rng.OneIn(4))
        nCount = rng.OneIn(2) ? 0 : -(LONG)rng.Below(5) - 1;
    // Label appends carry text, not numbers, and leave before the multiplication by subsets. At
    // least one label is written even when the count says none.
    if (Starts(p.pszName, "sza"))
        return SetLabels(hChart, p, LabelText(rng, nCount > 0 ? nCount : 1), nCount);
    // The data hold nCount values for every subset.
    const LONG nValues = nCount > 0 ? nCount * nSubsets : 0;
    GuardBuffer buffer((size_t)nValues * ElementSize(p));
    FillNumbers(buffer.Data(), p, nValues, rng, bHostile);
    return CallVSet(hChart, p, buffer.Data(), nCount);
}

// The value travels in the argument itself, so no buffer is needed and the journal can show it in
// full.
LONG CallNSet(HWND hChart, DWORD nId, LONG nValue)
{
    Journal("OVnset(h, %lu, %ld)", (unsigned long)nId, (long)nValue);
    Call call("OVnset");
    return Lib().NSet(hChart, nId, nValue);
}

// Sizes the host asks for: 0, 1, a few, the data's size, negative, and
// counts whose byte size no 32-bit process can hold (refused before any read).
LONG HostileCount(Rng& rng, HWND hChart, size_t nElement)
{
    switch (rng.Below(7)) {
    case 0: return 0;
    case 1: return 1;
    case 2: return (LONG)rng.Below(40);
    case 3: return SubsetsTimesPoints(hChart);
    case 4: return -(LONG)rng.Below(3) - 1;
    // Negative counts at the very edge, whose byte size wraps in 32 bits: -0x7FFFFFFF times 4
    // comes out as 4, which looks like a valid small size.
    case 5: return rng.OneIn(2) ? INT_MIN : -0x7FFFFFFF;
    // The lowest count is the first whose byte size passes 32 bits: 0x20000000 times 8 and
    // 0x40000000 times 4 are both 0x100000000. The highest is 0x7FFFFFFE, so the sum still fits a
    // LONG.
    default: return nElement == 8 ? 0x20000000 + (LONG)rng.Below(0x5FFFFFFF) : 0x40000000 + (LONG)rng.Below(0x3FFFFFFF);
    }
}

// True when the byte size does not fit 32 bits, so that HostileSet does not try to allocate it.
// The product is made in 64 bits, and negative counts are the caller's to test.
bool Overflowing(LONG nCount, size_t nElement)
{
    return nCount > 0 && (unsigned long long)nCount * nElement > 0xFFFFFFFFull;
}

// The setters' calls; the result is the library's.
LONG HostileSet(HWND hChart, const Property& p, Rng& rng, int nAccessor)
{
    switch (nAccessor) {
    case 0: {
        LONG v = rng.Int();
        // Data sizes: small, not positive, or so large that no array of them can be made.
        if ((p.nId == OVP_nSUBSETS || p.nId == OVP_nPOINTS) && v >= 300 && v < 0x40000000)
            v %= 300;
        return CallNSet(hChart, p.nId, v);
    }
    case 1: {   // OVvset
        // Appends and label lists must be taken out first: SingleSize is 0 for both, so they would
        // otherwise be sent as plain number arrays.
        if (p.value == Value::Append)
            return SetAppend(hChart, p, rng, true);
        if (p.value == Value::LabelList) {
            LONG nCount = HostileCount(rng, hChart, 1);
            return SetLabels(hChart, p, LabelText(rng, 1 + (int)rng.Below(6)), nCount);
        }
        // One single value in five is replaced by a null pointer with a random count.
        if (SingleSize(p))
            return rng.OneIn(5) ? CallVSet(hChart, p, NULL, rng.Int()) : SetSingle(hChart, p, rng, true);
        const size_t nElement = ElementSize(p);
        LONG nCount = HostileCount(rng, hChart, nElement);
        if (rng.OneIn(6))
            return CallVSet(hChart, p, NULL, nCount);
        // No buffer of such a size can be made, so an empty one stands in and the library has to
        // refuse the count without looking at the data.
        if (Overflowing(nCount, nElement) || nCount < 0) {
            GuardBuffer none(0);   // must never be read: the first byte faults
            return CallVSet(hChart, p, none.Data(), nCount);
        }
        return SetNumbers(hChart, p, nCount, rng, true);
    }
    case 2: {   // OVvsetcell / OVvsetcellEx
        const bool bLabel = p.value == Value::LabelList;
        const size_t nElement = bLabel ? 0 : ElementSize(p);
        std::string text = Word(rng, 70);
        // Only a label of 49 or more characters may lose its terminator, and then one time in
        // three.
        const bool bTerminated = !bLabel || text.size() < 49 || !rng.OneIn(3);
        GuardBuffer buffer(bLabel ? text.size() + (bTerminated ? 1 : 0) : nElement);
        if (bLabel)
            std::memcpy(buffer.Data(), text.c_str(), text.size() + (bTerminated ? 1 : 0));
        else
            FillNumbers(buffer.Data(), p, 1, rng, true);
        const void* pData = rng.OneIn(8) ? NULL : buffer.Data();
        // Small indexes mostly: a large one grows the array legitimately.
        const LONG nIndex = rng.OneIn(3) ? rng.Int() % 70000 : (LONG)rng.Below(30) - 2;
        if (rng.OneIn(2)) {
            Journal("OVvsetcell(h, %lu %s, %ld, %s)", (unsigned long)p.nId, p.pszName, (long)nIndex,
                    pData ? (bTerminated ? "data" : "unterminated label") : "NULL");
            Call call("OVvsetcell");
            return Lib().VSetCell(hChart, p.nId, nIndex, pData);
        }
        // Subset and point are drawn one after the other in this order, which a replay depends on.
        const LONG nSubset = (LONG)rng.Below(12) - 2, nPoint = rng.OneIn(4) ? rng.Int() % 70000 : (LONG)rng.Below(12) - 2;
        Journal("OVvsetcellEx(h, %lu %s, %ld, %ld, %s)", (unsigned long)p.nId, p.pszName, (long)nSubset,
                (long)nPoint, pData ? (bTerminated ? "data" : "unterminated label") : "NULL");
        Call call("OVvsetcellEx");
        return Lib().VSetCellEx(hChart, p.nId, nSubset, nPoint, pData);
    }
    default: {  // OVszset
        if (rng.OneIn(8)) {
            Journal("OVszset(h, %lu %s, NULL)", (unsigned long)p.nId, p.pszName);
            Call call("OVszset");
            return Lib().SzSet(hChart, p.nId, NULL);
        }
        // Only texts the library keeps a bounded part of may come unterminated.
        const bool bUnterminated = p.value == Value::Text && rng.OneIn(4);
        // Word with a limit of 0 adds no characters but still takes a number from the generator;
        // the unterminated text is therefore exactly 200 characters.
        return SetText(hChart, p, bUnterminated ? Word(rng, 0) + std::string(200, 'x') : Word(rng, 160),
                       !bUnterminated);
    }
    }
}

// The getters' calls, each given exactly the bytes it says it needs.
void HostileGet(HWND hChart, const Property& p, Rng& rng, int nAccessor)
{
    switch (nAccessor) {
    case 0: {
        Journal("OVnget(h, %lu)", (unsigned long)p.nId);
        Call call("OVnget");
        Lib().NGet(hChart, p.nId);
        return;
    }
    case 1: {
        // The size is asked for first with a null destination. The inner block ends that Call
        // before the second one starts, so each has its own time bound.
        LONG nSize;
        {
            Journal("OVvget(h, %lu %s, NULL)", (unsigned long)p.nId, p.pszName);
            Call call("OVvget");
            nSize = Lib().VGet(hChart, p.nId, NULL);
        }
        // A negative size or one above 16 MiB is not allocated, and the second call is left out.
        if (nSize < 0 || nSize > (1 << 24))
            return;
        GuardBuffer buffer((size_t)nSize);
        Journal("OVvget(h, %lu %s, %ld bytes)", (unsigned long)p.nId, p.pszName, (long)nSize);
        Call call("OVvget");
        Lib().VGet(hChart, p.nId, buffer.Data());
        return;
    }
    case 2: {
        const bool bLabel = p.value == Value::LabelList;
        GuardBuffer buffer(bLabel ? 4096 : (p.value == Value::DoubleArray ? 8 : 4));
        void* pDest = rng.OneIn(8) ? NULL : buffer.Data();
        // A read may use the full range of integers as its index, where the cell setter keeps to
        // 70000.
        const LONG nIndex = rng.OneIn(3) ? rng.Int() : (LONG)rng.Below(30) - 2;
        Journal("OVvgetcell(h, %lu %s, %ld, %s)", (unsigned long)p.nId, p.pszName, (long)nIndex,
                pDest ? "dest" : "NULL");
        Call call("OVvgetcell");
        Lib().VGetCell(hChart, p.nId, nIndex, pDest);
        return;
    }
    default: {
        // Texts set through OVszset hold at most 100 characters; label lists say their size.
        size_t nBytes = 101;
        if (p.value == Value::LabelList) {
            Call call("OVvget");
            LONG nSize = Lib().VGet(hChart, p.nId, NULL);
            nBytes = nSize >= 0 && nSize < (1 << 24) ? (size_t)nSize : 0;
        } else if (p.value != Value::Text) {
            nBytes = 0;   // not a text: refused before anything is written
        }
        GuardBuffer buffer(nBytes);
        Journal("OVszget(h, %lu %s, %zu bytes)", (unsigned long)p.nId, p.pszName, nBytes);
        Call call("OVszget");
        Lib().SzGet(hChart, p.nId, reinterpret_cast<LPSTR>(buffer.Data()));
        return;
    }
    }
}

// The accessor a property is served by, or a random one now and then.
int NaturalAccessor(const Property& p, Rng& rng)
{
    if (rng.OneIn(3))
        return (int)rng.Below(4);
    switch (p.value) {
    case Value::Int: return 0;
    case Value::Text: return 3;
    // The two draws share label lists evenly: a third to texts, then half of the remaining two
    // thirds each to cells and whole lists.
    case Value::LabelList: return rng.OneIn(3) ? 3 : (rng.OneIn(2) ? 2 : 1);
    default: return IsNumberArray(p.value) && rng.OneIn(3) ? 2 : 1;
    }
}

} // namespace

const std::vector<Property>& Properties()
{
    // Filled on the first call and constant afterwards. The included list expands to one push_back
    // per FUZZ_PROP entry, so a property added there joins every campaign that picks from this
    // vector.
    static const std::vector<Property> kProperties = [] {
        std::vector<Property> v;
#define FUZZ_PROP(id, name, section) v.push_back({ id, name, Classify(name, section) });
#include "fuzzprops.inc"
#undef FUZZ_PROP
        return v;
    }();
    return kProperties;
}

LONG SaneSet(HWND hChart, const Property& p, Rng& rng)
{
    switch (p.value) {
    case Value::Int: {
        if (p.nId == OVP_nDEBUGOUTPUT || p.nId == OVP_nHOSTWINDOW)
            return 0;   // process-wide switch and a window handle: not a setting of the chart's state
        // Three times in four the value is 0 to 4, otherwise 0 to 39.
        LONG v = Starts(p.pszName, "dw") ? (LONG)(rng.Next() & 0xFFFFFF) : (LONG)rng.Below(rng.OneIn(4) ? 40 : 5);
        // 1 to 9 subsets or points, so a chart shaped only by these settings stays at 81 values or
        // fewer.
        if (p.nId == OVP_nSUBSETS || p.nId == OVP_nPOINTS)
            v = 1 + (LONG)rng.Below(9);
        return CallNSet(hChart, p.nId, v);
    }
    case Value::Array4:
    case Value::FloatArray:
    case Value::DoubleArray:
        // Half of the arrays fit the chart's data exactly; the others hold 0 to 11 values whatever
        // the chart's size.
        return SetNumbers(hChart, p, rng.OneIn(2) ? SubsetsTimesPoints(hChart) : (LONG)rng.Below(12), rng, false);
    case Value::LabelList: {
        // Here the count always agrees with the text; 0 sends an empty text with a count of 0.
        const int n = (int)rng.Below(10);
        return SetLabels(hChart, p, LabelText(rng, n), n);
    }
    case Value::Text:
        return SetText(hChart, p, Word(rng, 40), true);
    case Value::Append:
        return SetAppend(hChart, p, rng, false);
    case Value::Point:
    case Value::Record:
        return 0;   // get only
    default:
        return SetSingle(hChart, p, rng, false);
    }
}

// Picks may repeat, and some properties make no call in SaneSet, so nSettings is an upper limit on
// the settings made. Results are ignored, as a refusal does no harm here.
void VaryChart(HWND hChart, Rng& rng, int nSettings)
{
    const std::vector<Property>& props = Properties();
    for (int i = 0; i < nSettings; ++i)
        SaneSet(hChart, rng.Pick(props), rng);
}

void HostileCall(HWND hChart, Rng& rng)
{
    // A copy, because the entry may be replaced below while the shared list must stay as it is.
    Property p = rng.Pick(Properties());
    if (rng.OneIn(12)) {
        // Any identifier: one the header does not declare is refused before its
        // data are read; one it does declare keeps the shape of its value.
        const DWORD nId = rng.OneIn(2) ? (DWORD)rng.Below(5000) : (DWORD)rng.Next();
        p = { nId, "undeclared", rng.OneIn(2) ? Value::Int : Value::DoubleArray };
        for (const Property& declared : Properties())
            if (declared.nId == nId)
                p = declared;
    }
    // Tested after the identifier may have been replaced, since a random one can also hit these
    // two.
    if (p.nId == OVP_nDEBUGOUTPUT || p.nId == OVP_nHOSTWINDOW)
        return;   // switched by the harness itself; a host window handle is not a value to fuzz
    const int nAccessor = NaturalAccessor(p, rng);
    const bool bSetter = rng.OneIn(3) ? false : true;
    // Taken before the call. Setters always need it, because whether one is refused is known only
    // afterwards; for getters the state is stored one time in four.
    const Bytes before = bSetter || rng.OneIn(4) ? StoreState(hChart) : Bytes();
    if (bSetter) {
        // A result of 0 counts as a refusal. After any other result the state may have changed, so
        // nothing is compared.
        if (HostileSet(hChart, p, rng, nAccessor) == 0)
            ExpectUnchanged(hChart, before, "a refused setter");
    } else {
        HostileGet(hChart, p, rng, nAccessor);
        ExpectUnchanged(hChart, before, "a getter");
    }
}

} // namespace fuzz

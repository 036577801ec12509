// The state block at the host's door: the block belongs to the caller and has
// exactly the items' length; what the properties and the global-settings
// record held comes back in a fresh chart; damaged blocks fail without a leak
// and leave the chart as it was.
#include <gtest/gtest.h>
#include <windows.h>
#include <climits>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>
#include "support/heapbytes.h"
#include "ovgraphs.h"

namespace {

using Bytes = std::vector<BYTE>;

const DWORD kKinds[] = { OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH };

// Owns one windowless-parent chart for a scope, so a test that leaves early through an ASSERT
// still destroys it. Copying is barred because two owners would destroy the same handle twice.
class Chart {
public:
    explicit Chart(DWORD nKind)
    {
        const RECT rc = { 0, 0, 400, 300 };
        m_h = OVcreate(nKind, 0, &rc, NULL, 1);
    }
    ~Chart() { OVdestroy(m_h); }
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;
    HWND Handle() const { return m_h; }

private:
    HWND m_h = NULL;
};

// An empty vector gives a movable block of size zero, which has no memory to lock, so the copy is
// skipped. The caller frees the handle.
HGLOBAL MakeBlock(const Bytes& bytes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (h && !bytes.empty()) {
        std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
        GlobalUnlock(h);
    }
    return h;
}

// Copies the stored block into a vector and frees the block at once, so tests can cut, patch and
// compare states as plain bytes. A refused store gives an empty vector, which is why callers check
// for empty before relying on the result.
Bytes Store(HWND hChart, bool bPartial = false)
{
    HGLOBAL h = NULL;
    DWORD dwSize = 0;
    if (!(bPartial ? OVstorepartial(hChart, &h, &dwSize) : OVstore(hChart, &h, &dwSize)))
        return Bytes();
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(h));
    Bytes bytes(p, p + dwSize);
    GlobalUnlock(h);
    GlobalFree(h);
    return bytes;
}

// Loading leaves the block with the caller, so it is freed here whether the load succeeded or not.
BOOL Load(HWND hChart, const Bytes& bytes, bool bPartial = false)
{
    HGLOBAL h = MakeBlock(bytes);
    BOOL bLoaded = bPartial ? OVloadpartial(hChart, &h) : OVload(hChart, &h);
    GlobalFree(h);
    return bLoaded;
}

TEST(StateBlock, IsAMovableBlockOfExactlyItsLengthThatTheCallerFrees)
{
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        HGLOBAL h = NULL;
        DWORD dwSize = 0;
        ASSERT_TRUE(OVstore(chart.Handle(), &h, &dwSize)) << nKind;
        ASSERT_NE(h, (HGLOBAL)NULL);
        EXPECT_EQ(GlobalSize(h), (SIZE_T)dwSize);
        EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u) << "handed over unlocked";
        void* p = GlobalLock(h);
        // For fixed memory GlobalLock returns the handle's own value, so a different address
        // proves that the block is movable.
        EXPECT_NE(p, (void*)h) << "a movable block's handle is not its address";
        GlobalUnlock(h);
        // Loading leaves the block to the caller.
        EXPECT_TRUE(OVload(chart.Handle(), &h));
        EXPECT_EQ(GlobalSize(h), (SIZE_T)dwSize);
        EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u);
        // GlobalFree returns NULL on success, which shows the handle is still valid after the
        // load.
        EXPECT_EQ(GlobalFree(h), (HGLOBAL)NULL);
    }
}

TEST(StateBlock, RefusalsLeaveTheVariablesAndGiveNoBlock)
{
    Chart chart(OVOT_GRAPH);
    // Both variables start with recognisable values, so a refused call that wrote to either of
    // them would show.
    HGLOBAL h = (HGLOBAL)0x5678;
    DWORD dwSize = 65536;
    EXPECT_FALSE(OVstore(chart.Handle(), &h, &dwSize));
    EXPECT_EQ(h, (HGLOBAL)0x5678);
    EXPECT_EQ(dwSize, 65536u);
    EXPECT_FALSE(OVstore(chart.Handle(), NULL, &dwSize));
    EXPECT_FALSE(OVstore(chart.Handle(), &h, NULL));
    dwSize = 0;
    EXPECT_FALSE(OVstore((HWND)31999, &h, &dwSize));
    EXPECT_FALSE(OVstorepartial((HWND)31999, &h, &dwSize));
    EXPECT_FALSE(OVload(chart.Handle(), NULL));
    // A null handle behind a valid pointer is a different case from the null pointer above, and
    // both forms refuse it.
    h = NULL;
    EXPECT_FALSE(OVload(chart.Handle(), &h));
    EXPECT_FALSE(OVloadpartial(chart.Handle(), &h));
}

// Integer properties of every kind with values other than the defaults.
struct Setting { DWORD nId; LONG nValue; };
const Setting kCommonSettings[] = {
    {OVP_nSUBSETS, 3}, {OVP_nPOINTS, 7}, {OVP_nPRINTORIENTATION, 2}, {OVP_nALLOWPOPUP, 0},
    {OVP_nFONTSIZE, 2}, {OVP_nUSERPRECISION, 1}, {OVP_dwGRAPHBACKCOLOR, 0x123456},
    {OVP_dwUSERMONOSHADOWCOLOR, 0x654321}, {OVP_nCURSORMODE, 1}, {OVP_nSUBSETSCROLLPOS, 2},
    {OVP_nFOCUSFRAME, 0}, {OVP_nRESERVEDOPTION, 9},
};
const Setting kGraphSettings[] = {
    {OVP_nFIRSTPOINT, 3}, {OVP_nGRIDLINES, 2}, {OVP_nYSCALETYPE, 1}, {OVP_nLIMITBANDS, 3},
    {OVP_nBUBBLESIZE, 2}, {OVP_nSHOWTOPXAXIS, 1}, {OVP_nAUTODATASCALING, 0}, {OVP_nZOOMSTYLE, 3},
};
const Setting kPolarSettings[] = { {OVP_nSMITHCHART, 1}, {OVP_nSMITHAXISLINES, 0} };
const Setting kPieSettings[] = { {OVP_nGROUPPERCENTAGES, 4}, {OVP_nUSERSLICELABELTYPE, 1}, {OVP_nEXPLODEMODE, 2} };

// The polar chart takes the graph settings as well as its own; the pie chart takes only the common
// ones and its own. That makes 20 settings for the two graph kinds, 22 for polar and 15 for pie.
std::vector<Setting> SettingsOf(DWORD nKind)
{
    std::vector<Setting> v(std::begin(kCommonSettings), std::end(kCommonSettings));
    if (nKind != OVOT_PIECHART)
        v.insert(v.end(), std::begin(kGraphSettings), std::end(kGraphSettings));
    if (nKind == OVOT_PGRAPH)
        v.insert(v.end(), std::begin(kPolarSettings), std::end(kPolarSettings));
    if (nKind == OVOT_PIECHART)
        v.insert(v.end(), std::begin(kPieSettings), std::end(kPieSettings));
    return v;
}

class HostRoundTrip : public ::testing::TestWithParam<DWORD> {};

TEST_P(HostRoundTrip, PropertiesAndTheGlobalRecordComeBackInBothForms)
{
    for (bool bPartial : {false, true}) {
        Chart source(GetParam()), target(GetParam());
        for (const Setting& s : SettingsOf(GetParam()))
            OVnset(source.Handle(), s.nId, s.nValue);
        OVGLOBAL global = {};
        // The record is read first, so the three changes below go into values the chart already
        // holds and OVsetglobal does not receive a mostly zeroed record.
        ASSERT_TRUE(OVgetglobal(source.Handle(), &global));
        std::strcpy(global.szMainTitle, "Stored title");
        std::strcpy(global.szUserTableFont, "Courier New");
        global.bUserLabelItalic = 1;
        ASSERT_TRUE(OVsetglobal(source.Handle(), &global));
        // Read back after setting, so the expected record is what the source chart really holds
        // and not what was asked for.
        ASSERT_TRUE(OVgetglobal(source.Handle(), &global));
        ASSERT_TRUE(Load(target.Handle(), Store(source.Handle(), bPartial), bPartial));
        // The target is compared with what the source reports, not with the listed value, so a
        // setting that a kind adjusts or ignores does not fail the round trip.
        for (const Setting& s : SettingsOf(GetParam()))
            EXPECT_EQ(OVnget(target.Handle(), s.nId), OVnget(source.Handle(), s.nId)) << s.nId;
        // Zeroed just as the source's record was at first, since memcmp also compares bytes that
        // the call may leave unwritten.
        OVGLOBAL loaded = {};
        ASSERT_TRUE(OVgetglobal(target.Handle(), &loaded));
        EXPECT_EQ(std::memcmp(&loaded, &global, sizeof global), 0) << (bPartial ? "partial" : "full");
    }
}

TEST_P(HostRoundTrip, EveryTruncationFailsAndLeavesTheChartAsItWas)
{
    Chart source(GetParam()), target(GetParam());
    // Source and target differ in both points and subsets, so a cut block that was applied even in
    // part would change the target's stored bytes.
    OVnset(source.Handle(), OVP_nPOINTS, 9);
    OVnset(target.Handle(), OVP_nSUBSETS, 2);
    for (bool bPartial : {false, true}) {
        const Bytes block = Store(source.Handle(), bPartial);
        // The snapshot is in the full form in both rounds, even when the blocks being loaded are
        // partial.
        const Bytes before = Store(target.Handle());
        ASSERT_FALSE(block.empty());
        // Runs from one byte up to one byte short of the whole block. Comparing after each cut
        // names the exact length at which the chart changed.
        for (size_t n = 1; n < block.size(); ++n) {
            ASSERT_FALSE(Load(target.Handle(), Bytes(block.begin(), block.begin() + n), bPartial)) << n;
            ASSERT_EQ(Store(target.Handle()), before) << n;
        }
        EXPECT_EQ(OVnget(target.Handle(), OVP_nSUBSETS), 2);
    }
}

TEST_P(HostRoundTrip, FailedLoadsLeakNothing)
{
    Chart source(GetParam()), target(GetParam());
    const Bytes block = Store(source.Handle());
    const Bytes cut(block.begin(), block.end() - 1);
    // Seeded with the kind, so each kind sees the same noise in every run and a failure can be
    // repeated.
    std::mt19937 random(GetParam());
    Bytes noise(3000);
    // One cycle loads random bytes, whose result is ignored, and then a block one byte short,
    // which has to fail. The first tends to stop at arbitrary places, the second only after nearly
    // everything has been read.
    auto cycle = [&] {
        for (BYTE& b : noise)
            b = (BYTE)random();
        Load(target.Handle(), noise);
        return !Load(target.Handle(), cut);
    };
    // Warm-up cycles, so that memory allocated once and kept is already counted in the starting
    // figure.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(cycle());
    const long long nBefore = BusyHeapBytes();
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(cycle()) << i;
    // The margin allows for small heap fluctuations but not for a steady leak: 17 bytes lost in
    // each of the 1000 cycles would make 17000, above the limit of 16384.
    EXPECT_LT(BusyHeapBytes() - nBefore, 16 * 1024);
}

// Test names must be unique and hold only letters, digits and underscores; the kind's decimal
// number meets both.
INSTANTIATE_TEST_SUITE_P(Kinds, HostRoundTrip, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DWORD>& info) { return std::to_string(info.param); });

// A label count read from a block can be far beyond what the list holds: the
// chart reports the numbered labels' length without building them, and keeps
// the count as it came.
Bytes WithLabelCount(const Bytes& block, const char* pszMarker, LONG nCount)
{
    const size_t nMarker = std::strlen(pszMarker);
    Bytes patched(block);
    // Starts at 1 because the byte before the text is read as its length, and stops while four
    // bytes still remain for the count. For QZXW it looks for a byte of value 4 followed by the
    // four letters, then overwrites the next four bytes.
    for (size_t i = 1; i + nMarker + 4 <= patched.size(); ++i) {
        if (patched[i - 1] == nMarker && std::memcmp(&patched[i], pszMarker, nMarker) == 0) {
            std::memcpy(&patched[i + nMarker], &nCount, 4);   // the count follows the last label
            return patched;
        }
    }
    // The test is marked as failed here, but the caller still gets an unchanged copy and runs on.
    ADD_FAILURE() << "marker not found";
    return patched;
}

TEST(LoadedLabelCount, AHugeCountNeitherHangsNorIsLost)
{
    Chart source(OVOT_GRAPH);
    ASSERT_EQ(OVvset(source.Handle(), OVP_szaYAXISANNOTATIONTEXTS, "QZXW\t", 1), 1);
    const Bytes block = Store(source.Handle());
    struct Case {
        LONG nCount;
        LONG nBytes;   // what OVvget reports without a destination
    };
    // "QZXW" and a tab, then the numbered labels 1 .. count - 1 with their tabs:
    // 9 of two bytes, 90 of three, ... 6,000,000 of nine.
    const Case cases[] = {
        {16000000, 5 + 18 + 270 + 3600 + 45000 + 540000 + 6300000 + 72000000 + 54000000},
        {INT_MAX, -1},   // more than a 32-bit size describes
    };
    for (const Case& c : cases) {
        const Bytes patched = WithLabelCount(block, "QZXW", c.nCount);
        Chart target(OVOT_GRAPH);
        ASSERT_TRUE(Load(target.Handle(), patched)) << c.nCount;
        // For 16000000 the sum is 132888893 bytes. For INT_MAX the ten-digit labels alone, 11
        // bytes each with the tab, need over 12 thousand million.
        EXPECT_EQ(OVvget(target.Handle(), OVP_szaYAXISANNOTATIONTEXTS, NULL), c.nBytes) << c.nCount;
        char szLabel[64] = {0};
        EXPECT_EQ(OVvgetcell(target.Handle(), OVP_szaYAXISANNOTATIONTEXTS, 0, szLabel), 1);
        EXPECT_STREQ(szLabel, "QZXW");
        // Byte equality also shows that asking for the length and reading a cell did not change
        // the count.
        EXPECT_EQ(Store(target.Handle()), patched) << "the loaded state is kept whole";
        EXPECT_EQ(OVreinitialize(target.Handle()), 1);
        // Asked again because re-initialising must not reset the count or cut it down either.
        EXPECT_EQ(OVvget(target.Handle(), OVP_szaYAXISANNOTATIONTEXTS, NULL), c.nBytes) << c.nCount;
    }
}

// A block loads into a chart that reads exactly its items, up to what an
// allocator's rounding adds: the graph and the scientific graph read the same
// items and take each other's blocks of the same form; every other block of
// another kind or form is refused and leaves the chart as it was.
TEST(ForeignBlock, OnlyBlocksOfTheSameItemsLoad)
{
    struct Form {
        DWORD nKind;
        bool bPartial;
    };
    const Form kForms[] = {
        {OVOT_GRAPH, false}, {OVOT_GRAPH, true},   {OVOT_PIECHART, false}, {OVOT_PIECHART, true},
        {OVOT_SGRAPH, false}, {OVOT_SGRAPH, true}, {OVOT_PGRAPH, false},   {OVOT_PGRAPH, true},
    };
    // Maps the scientific graph onto the graph, so two kinds compare equal exactly when they read
    // the same items.
    const auto items = [](DWORD nKind) { return nKind == OVOT_SGRAPH ? (DWORD)OVOT_GRAPH : nKind; };
    for (const Form& from : kForms) {
        Chart source(from.nKind);
        OVszset(source.Handle(), OVP_szMAINTITLE, "From elsewhere");
        const Bytes block = Store(source.Handle(), from.bPartial);
        ASSERT_FALSE(block.empty());
        // Of the 64 pairs 12 should load: eight among the graph and the scientific graph, two for
        // pie and two for polar. Each pair gets a fresh target, so an earlier load cannot
        // influence the result.
        for (const Form& to : kForms) {
            Chart target(to.nKind);
            const Bytes before = Store(target.Handle());
            const bool bSameItems = items(from.nKind) == items(to.nKind) && from.bPartial == to.bPartial;
            const std::string what = std::to_string(from.nKind) + (from.bPartial ? " partial" : " full") +
                                     " into " + std::to_string(to.nKind) +
                                     (to.bPartial ? " partial" : " full");
            EXPECT_EQ(Load(target.Handle(), block, to.bPartial), bSameItems ? TRUE : FALSE) << what;
            if (bSameItems) {
                char szTitle[101] = {0};
                OVszget(target.Handle(), OVP_szMAINTITLE, szTitle);
                EXPECT_STREQ(szTitle, "From elsewhere") << what;
            } else {
                EXPECT_EQ(Store(target.Handle()), before) << what;
            }
        }
    }
}

// A block of as many subsets as its 16-bit counts allow loads, re-initialises
// and draws like any other: the work grows with the subsets, not their square.
TEST(LargeBlock, SixtyFiveThousandSubsetsLoadAndDraw)
{
    // Just below 65535, the most an unsigned 16-bit count can hold.
    const int kSubsets = 65000;
    Chart source(OVOT_GRAPH);
    std::vector<float> values((size_t)kSubsets);
    for (int i = 0; i < kSubsets; ++i)
        values[(size_t)i] = (float)(i % 101);
    ASSERT_EQ(OVnset(source.Handle(), OVP_nSUBSETS, kSubsets), 1);
    // With one point per subset the data array needs exactly kSubsets values. Both counts are set
    // before the data, so they already match the length passed.
    ASSERT_EQ(OVnset(source.Handle(), OVP_nPOINTS, 1), 1);
    ASSERT_EQ(OVvset(source.Handle(), OVP_faYDATA, values.data(), kSubsets), 1);
    const Bytes block = Store(source.Handle());
    ASSERT_FALSE(block.empty());
    Chart target(OVOT_GRAPH);
    ASSERT_TRUE(Load(target.Handle(), block));
    EXPECT_EQ(OVreinitialize(target.Handle()), 1);
    EXPECT_EQ(OVnget(target.Handle(), OVP_nSUBSETS), kSubsets);
    EXPECT_EQ(OVresetimage(target.Handle(), 400, 300), 1);
    EXPECT_FALSE(Store(target.Handle()).empty()) << "and stores again";
}

} // namespace

// Refusals of the state block with their diagnostics, and damaged blocks: a
// load that fails leaves the chart exactly as it was, stored and unstored
// members alike; a store that could not be loaded back is refused.
#include <gtest/gtest.h>
#include <random>
#include <ostream>
#include <string>
#include "blockfixture.h"
#include "interface/globals.h"
#include "support/handedpane.h"
#include "ovgraphs.h"

namespace {

using namespace blocktest;

// Catches the diagnostics that the library writes, so a test can compare them with the expected
// texts. The comparisons after each step count on Taken() handing over just what arrived since the
// previous call, so every refusal has to be read before the next one is judged.
class Diagnosed : public ::testing::Test {
protected:
    std::string Taken()
    {
        return m_pane.Take();
    }
    // Reads the expected text from the string table of the test program itself, which spares the
    // tests a copy of the wording. The buffer is zeroed first, so an id without a string yields an
    // empty text, and at most 255 characters are read.
    static std::string TextOf(UINT nId)
    {
        char sz[256] = {0};
        LoadStringA(GetModuleHandleA(NULL), nId, sz, sizeof sz);
        return sz;
    }

    HandedPane m_pane{DebugPane::InDebugWindow};
};

TEST_F(Diagnosed, StoreRefusesMissingVariablesAndASizeAbove65535)
{
    Chart chart(OVOT_GRAPH);
    // 0x1234 is a marker and not a real handle. Finding it unchanged afterwards shows that the
    // refusal came before anything was written through the pointer.
    HGLOBAL hBlock = (HGLOBAL)0x1234;
    DWORD dwSize = 0;
    EXPECT_FALSE(OVstore(chart.Handle(), NULL, &dwSize));
    EXPECT_FALSE(OVstore(chart.Handle(), &hBlock, NULL));
    // 65536 is the first size over the limit; the same call with 65535 further down has to
    // succeed, which pins the boundary from both sides.
    dwSize = 65536;
    EXPECT_FALSE(OVstorepartial(chart.Handle(), &hBlock, &dwSize));
    EXPECT_EQ(hBlock, (HGLOBAL)0x1234) << "refused before the variable is touched";
    EXPECT_EQ(Taken(), TextOf(50017) + TextOf(50017) + TextOf(50017));
    // Back to an acceptable size, so that the unknown window handle is the one reason left for
    // refusing.
    dwSize = 0;
    EXPECT_FALSE(OVstore((HWND)31999, &hBlock, &dwSize));
    EXPECT_EQ(Taken(), TextOf(50009));
    dwSize = 65535;
    ASSERT_TRUE(OVstore(chart.Handle(), &hBlock, &dwSize));
    EXPECT_EQ(Taken(), "");
    GlobalFree(hBlock);
}

TEST_F(Diagnosed, StoreRefusesListsLongerThanTheirSixteenBitCounts)
{
    Chart chart(OVOT_GRAPH);
    // 65535 is the largest number a 16-bit count can hold. One element more would wrap the count
    // to 0, and a reader would then take the data for the next items.
    chart.Base().m_aZData.SetSize(65535);
    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    ASSERT_TRUE(OVstore(chart.Handle(), &hBlock, &dwSize));
    GlobalFree(hBlock);
    EXPECT_EQ(Taken(), "");
    for (bool bPartial : {false, true}) {
        // Full form: the data; both forms: the subset colour table.
        chart.Base().m_aZData.SetSize(bPartial ? 0 : 65536);
        // The full pass puts the colour table back to four entries, so each pass has exactly one
        // list that is too long.
        chart.Base().m_aSubsetColors.SetSize(bPartial ? 65536 : 4);
        hBlock = (HGLOBAL)0x1234;
        dwSize = 0;
        EXPECT_FALSE(bPartial ? OVstorepartial(chart.Handle(), &hBlock, &dwSize)
                              : OVstore(chart.Handle(), &hBlock, &dwSize));
        // Unlike the refusals for bad arguments, this one happens once storing is under way, and
        // the marker must have been replaced by null so that the caller has nothing to free.
        EXPECT_EQ(hBlock, (HGLOBAL)NULL);
        EXPECT_EQ(Taken(), TextOf(50017));
    }
    // The flag is global and the last pass was a partial store that failed; left set, it would
    // carry over into the next call.
    EXPECT_FALSE(g_bPartialStore);
}

TEST_F(Diagnosed, LoadRefusesAMissingBlockAndOneThatCannotBeLocked)
{
    Chart chart(OVOT_PIECHART);
    const Bytes before = chart.Store();
    // Two ways of having no block: no variable at all, and a variable that holds null. Both must
    // give the same diagnostic.
    HGLOBAL hBlock = NULL;
    EXPECT_FALSE(OVload(chart.Handle(), NULL));
    EXPECT_FALSE(OVloadpartial(chart.Handle(), &hBlock));
    EXPECT_EQ(Taken(), TextOf(50016) + TextOf(50016));
    hBlock = GlobalAlloc(GMEM_MOVEABLE, 0);   // a discarded block: no memory to lock
    ASSERT_NE(hBlock, (HGLOBAL)NULL);
    EXPECT_FALSE(OVload(chart.Handle(), &hBlock));
    EXPECT_EQ(Taken(), TextOf(50016));
    GlobalFree(hBlock);
    // A good block this time, so the failure can come from nothing but the handle.
    hBlock = MakeBlock(before.data(), before.size());
    EXPECT_FALSE(OVload((HWND)31999, &hBlock));
    EXPECT_EQ(Taken(), TextOf(50009));
    GlobalFree(hBlock);
    EXPECT_EQ(chart.Store(), before);
}

TEST_F(Diagnosed, DamagedBlockFailsWithItsDiagnosticAndChangesNothing)
{
    Chart source(OVOT_GRAPH), target(OVOT_GRAPH);
    source.Base().m_szMainTitle = "from the block";
    target.Base().m_szMainTitle = "kept";
    target.Graph().m_nWorkingAxis = 2;
    target.Base().m_bAutoRefresh = FALSE;
    Bytes block = source.Store();
    // Losing one byte leaves the final four-byte item with three. Everything before it still reads
    // well, so a loader that wrote into the chart while reading would already have replaced the
    // title.
    block.resize(block.size() - 1);
    EXPECT_FALSE(target.Load(block));
    EXPECT_EQ(Taken(), TextOf(50011));
    EXPECT_EQ(target.Base().m_szMainTitle, "kept");
    EXPECT_EQ(target.Graph().m_nWorkingAxis, 2);
    EXPECT_FALSE(target.Base().m_bAutoRefresh);
    EXPECT_FALSE(g_bPartialStore);
}

struct FormCase {
    DWORD nKind;
    bool bPartial;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormCase. Without it a failing case would be reported as raw bytes.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.nKind << (c.bPartial ? " partial" : " full");
}

class DamagedBlock : public ::testing::TestWithParam<FormCase> {};

// Cuts the block at each length from one byte to one short of the whole. The state is compared in
// the full form even for partial loads, so that damage to members outside the partial form shows
// as well. The closing load of the uncut block proves that the cuts caused the failures.
TEST_P(DamagedBlock, EveryTruncationFailsAndLeavesTheChartAsItWas)
{
    Chart source(GetParam().nKind), target(GetParam().nKind);
    source.Base().m_szMainTitle = "source";
    source.Base().m_aXData.SetSize(12);
    target.Base().m_szSubTitle = "target";
    const Bytes block = source.Store(GetParam().bPartial);
    const Bytes before = target.Store(false);
    ASSERT_FALSE(block.empty());
    for (size_t n = 1; n < block.size(); ++n) {
        Bytes cut(block.begin(), block.begin() + n);
        ASSERT_FALSE(target.Load(cut, GetParam().bPartial)) << n << " of " << block.size() << " bytes";
        ASSERT_EQ(target.Store(false), before) << "changed by a load of " << n << " bytes";
    }
    EXPECT_TRUE(target.Load(block, GetParam().bPartial));
}

// Random bytes, and real blocks with up to three bytes changed: a load that
// fails leaves the chart as it was; one that succeeds took the whole block.
TEST_P(DamagedBlock, RandomBytesFailOrLoadWholeNeverHalf)
{
    const bool bPartial = GetParam().bPartial;
    Chart source(GetParam().nKind), target(GetParam().nKind);
    source.Base().m_szMainTitle = "source";
    source.Base().m_aYData.SetSize(12);
    const Bytes block = source.Store(bPartial);
    ASSERT_FALSE(block.empty());
    Bytes state = target.Store(false);
    // The seed depends just on the kind and the form, so each case replays the same sequence and a
    // reported load number can be reproduced.
    std::mt19937 random(GetParam().nKind + bPartial);
    int nFailed = 0, nLoaded = 0;
    for (int i = 0; i < 400; ++i) {
        Bytes bytes;
        if (i % 2 == 0) {
            bytes.resize(1 + random() % 8000);
            for (BYTE& b : bytes)
                b = (BYTE)random();
        } else {
            bytes = block;
            // One to three writes at random places. Two may hit the same byte or write the value
            // already there, so three is an upper bound on the bytes that differ.
            for (int n = 1 + (int)(random() % 3); n > 0; --n)
                bytes[random() % bytes.size()] = (BYTE)random();
        }
        if (target.Load(bytes, bPartial)) {
            ++nLoaded;
            // The chart stores back what it took: the block less what an
            // allocator may add, with the later copy of an item the block holds
            // twice; that block comes back whole from a fresh chart.
            const Bytes back = target.Store(bPartial);
            ASSERT_LE(back.size(), bytes.size()) << "load " << i;
            ASSERT_LT(bytes.size() - back.size(), 16u) << "load " << i;
            // With equal lengths the bytes can be compared one to one. A changed byte in an item
            // held twice makes one difference, in the earlier copy, because both copies are stored
            // back from the later one. Three changes therefore give at most three differences.
            if (back.size() == bytes.size()) {
                size_t nChanged = 0;
                for (size_t k = 0; k < back.size(); ++k)
                    nChanged += back[k] != bytes[k];
                EXPECT_LE(nChanged, 3u) << "load " << i;
            }
            Chart fresh(GetParam().nKind);
            ASSERT_TRUE(fresh.Load(back, bPartial)) << "load " << i;
            ASSERT_EQ(fresh.Store(bPartial), back) << "load " << i;
            // The target keeps what it took, so later failures are measured against this new state
            // and not against the defaults.
            state = target.Store(false);
        } else {
            ++nFailed;
            ASSERT_EQ(target.Store(false), state) << "changed by failed load " << i;
        }
    }
    // Both outcomes must have occurred, or one branch of the loop would have checked nothing.
    EXPECT_GT(nFailed, 0);
    EXPECT_GT(nLoaded, 0);
}

const FormCase kForms[] = {
    {OVOT_GRAPH, false}, {OVOT_GRAPH, true}, {OVOT_PIECHART, false}, {OVOT_PIECHART, true},
    {OVOT_SGRAPH, false}, {OVOT_SGRAPH, true}, {OVOT_PGRAPH, false}, {OVOT_PGRAPH, true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedBlock, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             // Gives names such as the kind number followed by "Partial". Test
                             // names must be unique and may hold no spaces, so the PrintTo text
                             // would not do here.
                             return std::to_string(info.param.nKind) + (info.param.bPartial ? "Partial" : "Full");
                         });

} // namespace

// State blocks: valid blocks of each kind and form from charts with varied
// settings, then damaged ones: truncations, flipped bytes, random bytes, huge
// counts in length fields, blocks of another kind. A load that succeeds
// stores back exactly the block it loaded; one that fails leaves the chart's
// stored state as it was.
#include <cstring>
#include "campaigns.h"
#include "fuzzapi.h"
#include "fuzzchart.h"
#include "fuzzprops.h"

namespace fuzz {

namespace {

enum class Damage { None, Truncate, Flip, Random, HugeCount, Extend, OtherKind };

const char* DamageName(Damage d)
{
    static const char* kNames[] = { "none", "truncate", "flip", "random", "huge count", "extend", "other kind" };
    return kNames[(int)d];
}

Bytes Damaged(Bytes block, Damage damage, Rng& rng)
{
    switch (damage) {
    case Damage::Truncate:
        block.resize(rng.Below((uint32_t)block.size()));
        break;
    case Damage::Flip:
        for (uint32_t n = 1 + rng.Below(8); n && !block.empty(); --n)
            block[rng.Below((uint32_t)block.size())] ^= (BYTE)(1u << rng.Below(8));
        break;
    case Damage::Random:
        for (size_t i = rng.Below((uint32_t)block.size() + 1); i < block.size(); ++i)
            block[i] = (BYTE)rng.Next();
        break;
    case Damage::HugeCount: {
        // Length fields are 16 or 32 bits wide; which bytes they are is left to chance.
        static const uint32_t kHuge[] = { 0xFFFF, 0x7FFF, 0x8000, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x10000 };
        for (uint32_t n = 1 + rng.Below(3); n && block.size() >= 4; --n) {
            const uint32_t v = kHuge[rng.Below(sizeof kHuge / sizeof kHuge[0])];
            std::memcpy(&block[rng.Below((uint32_t)block.size() - 3)], &v, rng.OneIn(2) ? 2 : 4);
        }
        break;
    }
    case Damage::Extend:
        for (uint32_t n = rng.Below(64); n; --n)
            block.push_back((BYTE)rng.Next());
        break;
    default:
        break;
    }
    return block;
}

// The data exponents are stored from the values in effect and loaded into the
// host's values, so until the next re-initialisation a loaded chart stores its
// own exponents in effect (0 in a chart that was never drawn) in their place.
// A block whose exponents are 0 thus comes back byte for byte.
bool ExponentsInEffectAreZero(HWND hChart, DWORD nKind)
{
    if (nKind == OVOT_PIECHART)
        return true;
    Call call("OVnset and OVnget of the exponents in effect");
    for (LONG nAxis = 0; nAxis < 6; ++nAxis) {
        Lib().NSet(hChart, OVP_nWORKINGAXIS, nAxis);
        if (Lib().NGet(hChart, OVP_nACTIVEYEXPONENT) != 0 || Lib().NGet(hChart, OVP_nACTIVERIGHTYEXPONENT) != 0)
            return false;
    }
    return nKind == OVOT_GRAPH ||
           (Lib().NGet(hChart, OVP_nACTIVEXEXPONENT) == 0 && Lib().NGet(hChart, OVP_nACTIVETOPXEXPONENT) == 0);
}

// Loading reads the block item by item and storing writes the same items, so
// an intact block comes back as it was. A damaged one need not: a block holds some items twice (a polar graph's common part, two
// colour lists of the graph part) and the second copy is the one that counts.
// What a damaged block loaded must be a state that stores and loads again
// without change.
void ExpectStoresBack(const Bytes& loaded, const Bytes& stored, bool bIntact, DWORD nKind, bool bPartial)
{
    if (bIntact) {
        if (stored != loaded)
            Fail("an intact %s block loaded but does not store back the same: %s", bPartial ? "partial" : "full",
                 Difference(loaded, stored).c_str());
        return;
    }
    Rng none(0);
    HWND hAgain = MakeChart(nKind, false, none);
    if (!LoadState(hAgain, stored, bPartial))
        Fail("a block stored from a loaded chart does not load");
    else if (StoreState(hAgain, bPartial) != stored)
        Fail("a chart loaded from a damaged %s block does not store and load without change: %s",
             bPartial ? "partial" : "full", Difference(stored, StoreState(hAgain, bPartial)).c_str());
    DestroyChart(hAgain);
}

} // namespace

void StateBlockIteration(Rng& rng)
{
    const DWORD nKind = kKinds[rng.Below(4)];
    const bool bPartial = rng.OneIn(3);

    // The source: a chart of the kind with its own settings, maybe rendered.
    HWND hSource = MakeChart(nKind, rng.OneIn(6), rng);
    if (!hSource)
        return Fail("OVcreate of a %s failed", KindName(nKind));
    VaryChart(hSource, rng, (int)rng.Below(30));
    if (rng.OneIn(2)) {
        Journal("OVreinitialize(h)");
        Call call("OVreinitialize");
        Lib().Reinitialize(hSource);
    }
    const Bytes block = StoreState(hSource, bPartial);
    const bool bExact = ExponentsInEffectAreZero(hSource, nKind);
    DestroyChart(hSource);
    if (block.empty())
        return;   // a chart whose arrays a block cannot hold is refused at store

    const Damage damage = (Damage)rng.Below(7);
    const DWORD nTargetKind = damage == Damage::OtherKind ? kKinds[rng.Below(4)] : nKind;
    const Bytes loaded = Damaged(block, damage, rng);
    Journal("block: %s, %s, %zu bytes, damage %s, into a %s", KindName(nKind), bPartial ? "partial" : "full",
            loaded.size(), DamageName(damage), KindName(nTargetKind));

    // A window would draw what a damaged block holds, at any size: those go windowless.
    HWND hTarget = MakeChart(nTargetKind, damage == Damage::None && rng.OneIn(6), rng);
    if (!hTarget)
        return Fail("OVcreate of a %s failed", KindName(nTargetKind));
    VaryChart(hTarget, rng, (int)rng.Below(6));
    // A target drawn already (a data append rebuilds at once) stores its own
    // exponents in effect in place of the loaded ones: then only the other oracles hold.
    const bool bTargetPlain = ExponentsInEffectAreZero(hTarget, nTargetKind);
    const Bytes before = StoreState(hTarget);
    const bool bIntact = damage == Damage::None || (damage == Damage::OtherKind && nTargetKind == nKind);
    const bool bExtended = damage == Damage::Extend;
    if (LoadState(hTarget, loaded, bPartial)) {
        const Bytes stored = StoreState(hTarget, bPartial);
        // Bytes past the block's items are not read and do not come back.
        if (bTargetPlain)
            ExpectStoresBack(bExtended ? block : loaded, stored, bExact && (bIntact || bExtended), nTargetKind,
                             bPartial);
        Journal("loaded: %ld subsets, %ld points", (long)Lib().NGet(hTarget, OVP_nSUBSETS),
                (long)Lib().NGet(hTarget, OVP_nPOINTS));
        // What was loaded must also draw.
        if (DrawableInTime(hTarget)) {
            Journal("OVresetimage(h, 0, 0); OVgetmeta(h)");
            Call call("OVresetimage after a load");
            Lib().ResetImage(hTarget, 0, 0);
            Lib().GetMeta(hTarget);
        }
    } else {
        if (bIntact)
            Fail("an undamaged %s block of a %s was refused", bPartial ? "partial" : "full", KindName(nKind));
        ExpectUnchanged(hTarget, before, "a refused load");
    }
    Pump();
    DestroyChart(hTarget);
}

} // namespace fuzz

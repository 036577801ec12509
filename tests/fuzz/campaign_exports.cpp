// The other exports on live charts, with odd sizes, records in guarded
// memory and null pointers; the chart must still store and draw afterwards.
#include "campaigns.h"
#include "exportcalls.h"
#include "fuzzapi.h"
#include "fuzzchart.h"
#include "fuzzprops.h"

namespace fuzz {

void ExportIteration(Rng& rng)
{
    const DWORD nKind = kKinds[rng.Below(4)];
    const bool bWindowed = rng.OneIn(2);
    HWND hChart = MakeChart(nKind, bWindowed, rng);
    if (!hChart)
        return Fail("OVcreate of a %s failed", KindName(nKind));
    VaryChart(hChart, rng, (int)rng.Below(10));
    for (uint32_t n = 1 + rng.Below(10); n; --n) {
        const ExportRow& row = kExports[rng.Below((uint32_t)kExportCount)];
        if (row.reach == Reach::LiveChart)
            CallExport(row, hChart, rng);
        if (rng.OneIn(4))
            Pump();
    }
    {
        Journal("OVreinitialize(h); OVresetimage(h, 0, 0); OVgetmeta(h)");
        Call call("OVreinitialize, OVresetimage and OVgetmeta after the exports");
        Lib().Reinitialize(hChart);
        Lib().ResetImage(hChart, 0, 0);
        Lib().GetMeta(hChart);
    }
    Pump();
    DestroyChart(hChart);
}

} // namespace fuzz

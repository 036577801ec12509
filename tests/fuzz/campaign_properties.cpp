// Property calls: every identifier of the host header through every accessor,
// with extreme and random values, on charts that are re-initialised, rebuilt
// and painted in between.
#include "campaigns.h"
#include "fuzzapi.h"
#include "fuzzchart.h"
#include "fuzzprops.h"

namespace fuzz {

void PropertyIteration(Rng& rng)
{
    const DWORD nKind = kKinds[rng.Below(4)];
    HWND hChart = MakeChart(nKind, rng.OneIn(4), rng);
    if (!hChart)
        return Fail("OVcreate of a %s failed", KindName(nKind));
    VaryChart(hChart, rng, (int)rng.Below(8));
    for (uint32_t n = 4 + rng.Below(24); n; --n) {
        HostileCall(hChart, rng);
        if (rng.OneIn(6) && DrawableInTime(hChart)) {
            // Whatever was set must survive being derived and drawn.
            Journal("OVreinitialize(h); OVresetimage(h, 0, 0)");
            Call call("OVreinitialize and OVresetimage");
            Lib().Reinitialize(hChart);
            Lib().ResetImage(hChart, 0, 0);
        }
        if (rng.OneIn(8))
            Pump();
    }
    Pump();
    DestroyChart(hChart);
}

} // namespace fuzz

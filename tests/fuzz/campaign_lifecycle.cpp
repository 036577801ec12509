// Lifecycle: create/destroy cycles windowed and windowless with
// re-initialisation, rebuilds, resizes and paints in between; then every
// export given handles that name no chart (never made, destroyed, windows of
// the host) must give its refusal result.
#include "campaigns.h"
#include "exportcalls.h"
#include "fuzzapi.h"
#include "fuzzchart.h"
#include "fuzzprops.h"

namespace fuzz {

namespace {

void Exercise(HWND hChart, bool bWindowed, Rng& rng)
{
    for (uint32_t n = rng.Below(5); n; --n) {
        switch (rng.Below(5)) {
        case 0: {
            Journal("OVreinitialize(h)");
            Call call("OVreinitialize");
            Lib().Reinitialize(hChart);
            break;
        }
        case 1: {
            Journal("OVresetimage(h, 0, 0)");
            Call call("OVresetimage");
            Lib().ResetImage(hChart, 0, 0);
            break;
        }
        case 2:
            if (bWindowed) {
                const int cx = (int)rng.Below(700), cy = (int)rng.Below(500);
                Journal("SetWindowPos(h, %d x %d)", cx, cy);
                Call call("a resize of the chart window");
                SetWindowPos(hChart, NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
            }
            break;
        case 3:
            if (bWindowed) {
                Journal("InvalidateRect(h); UpdateWindow(h)");
                Call call("a paint of the chart window");
                InvalidateRect(hChart, NULL, rng.Below(2));
                UpdateWindow(hChart);
            }
            break;
        default:
            VaryChart(hChart, rng, 1 + (int)rng.Below(3));
            break;
        }
    }
    Pump();
}

void ExpectRefused(HWND hDead, Rng& rng)
{
    const ExportRow& row = kExports[rng.Below((uint32_t)kExportCount)];
    switch (row.shape) {
    case Shape::Msg: case Shape::Void: case Shape::Id: case Shape::KindId:
    case Shape::SerialFromDate: case Shape::DateFromSerial:
        return;   // these take no chart
    default:
        break;
    }
    const long nResult = CallExport(row, hDead, rng);
    if (nResult != row.nRefused)
        Fail("%s of a handle that names no chart gave %ld, not %ld", row.pszName, nResult, row.nRefused);
}

} // namespace

void LifecycleIteration(Rng& rng)
{
    HWND hLast = NULL;
    for (uint32_t n = 1 + rng.Below(4); n; --n) {
        const DWORD nKind = kKinds[rng.Below(4)];
        const bool bWindowed = rng.OneIn(2);
        HWND hChart = MakeChart(nKind, bWindowed, rng);
        if (!hChart)
            return Fail("OVcreate of a %s failed", KindName(nKind));
        Exercise(hChart, bWindowed, rng);
        DestroyChart(hChart);
        if (rng.OneIn(3)) {
            // The handle is dead now; a second destroy must be refused too.
            Journal("OVdestroy(h) again");
            Call call("OVdestroy of a destroyed chart");
            if (Lib().Destroy(hChart))
                Fail("a destroyed chart was destroyed a second time");
        }
        hLast = hChart;
    }
    // No chart lives now, so no handle below names one.
    for (uint32_t n = 1 + rng.Below(8); n; --n)
        ExpectRefused(DeadHandle(rng, hLast), rng);
}

} // namespace fuzz

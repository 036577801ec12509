// Whole chart lives, windowed and windowless, leave no GDI object of the class
// library behind: the live counters are where they started.
#include <gtest/gtest.h>
#include <windows.h>
#include "classlib/gdicount.h"
#include "ovgraphs.h"

namespace {

TEST(ChartWindowGdi, CreateDrawDestroyCyclesLeaveTheCountersAsTheyWere)
{
    HWND hParent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 400, 300, NULL, NULL,
                                   GetModuleHandleA(NULL), NULL);
    ASSERT_NE(hParent, (HWND)NULL);
    const RECT rc = {10, 20, 310, 220};
    for (DWORD nKind : {OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH}) {
        for (HWND hOwner : {hParent, (HWND)NULL}) {
            const long nBefore = OvGdiLiveTotal();
            for (int i = 0; i < 200; ++i) {
                HWND hChart = OVcreate(nKind, 0, &rc, hOwner, 1001);
                ASSERT_NE(hChart, (HWND)NULL);
                OVreinitialize(hChart);
                OVresetimage(hChart, 300, 200);
                OVallocateindmemory(hChart);
                ASSERT_TRUE(OVdestroy(hChart));
            }
            EXPECT_EQ(OvGdiLiveTotal(), nBefore) << nKind << (hOwner ? " windowed" : " windowless");
        }
    }
    DestroyWindow(hParent);
}

} // namespace

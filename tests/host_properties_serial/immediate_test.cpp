// What a set does at once, as a host sees it: every successful set but three
// leaves the chart to be re-initialised before its next image (OVgetmeta then
// reports the forced re-initialisation), and the host window takes the
// chart's notifications from the moment it is set.
#include <gtest/gtest.h>
#include <string>
#include "propertyhost.h"
#include "support/notifysink.h"

namespace {

using namespace prophost;

const UINT kForcingBoth = 50026;   // OVgetmeta performs a pending re-initialisation

bool IsKeptMark(DWORD nId)
{
    return nId == OVP_nVIEWCHANGED || nId == OVP_nBITMAPDIRTY || nId == OVP_nHOSTWINDOW;
}

// Whether the next image needed a re-initialisation first.
bool ReinitializationWasPending(const Chart& chart)
{
    TakeDiagnostics();
    OVgetmeta(chart.Handle());
    return TakeDiagnostics().find(DiagnosticText(kForcingBoth)) != std::string::npos;
}

TEST(ImmediateEffects, EverySetButThreeMakesTheNextImageReinitialize)
{
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        ASSERT_EQ(chart.Get(OVP_nAUTOREFRESH), 1);
        OVreinitialize(chart.Handle());
        ASSERT_FALSE(ReinitializationWasPending(chart));
        int nSets = 0;
        for (DWORD nId = 2100; nId <= 3999; nId++) {
            if (!KindAccepts(nKind, nId) || nId == OVP_nAUTOREFRESH || nId == OVP_nDEBUGOUTPUT)
                continue;
            LONG nValue = chart.Get(nId);
            if (nValue == -1 || chart.Set(nId, nValue) != 1)
                continue;   // not an integer property, or read only
            nSets++;
            EXPECT_EQ(ReinitializationWasPending(chart), !IsKeptMark(nId)) << "kind " << nKind << " id " << nId;
        }
        EXPECT_GE(nSets, 90);
    }
}

TEST(ImmediateEffects, TheHostWindowReceivesTheNotificationsAtOnce)
{
    NotifySink parent, host;
    RECT rc = { 0, 0, 300, 200 };
    HWND hChart = OVcreate(OVOT_GRAPH, 0, &rc, parent.Window(), 1234);
    ASSERT_NE(hChart, (HWND)NULL);
    parent.Clear();

    ASSERT_EQ(OVnset(hChart, OVP_nHOSTWINDOW, (LONG)(INT_PTR)host.Window()), 1);
    EXPECT_EQ(OVnget(hChart, OVP_nHOSTWINDOW), (LONG)(INT_PTR)host.Window());
    OVreinitializecustoms(hChart);
    ASSERT_EQ(host.Commands(1234).size(), 1u);
    EXPECT_EQ(host.Commands(1234)[0].wCode, OVN_CUSTOMSAPPLIED);
    EXPECT_TRUE(parent.Commands(1234).empty());

    host.Clear();
    OVnset(hChart, OVP_nHOSTWINDOW, 0);
    OVreinitializecustoms(hChart);
    EXPECT_TRUE(host.Commands(1234).empty());
    ASSERT_EQ(parent.Commands(1234).size(), 1u);
    EXPECT_EQ(parent.Commands(1234)[0].wCode, OVN_CUSTOMSAPPLIED);
    OVdestroy(hChart);
}

TEST(ImmediateEffects, ViewChangedIsTheHostsToReadAndClear)
{
    Chart chart(OVOT_PIECHART);
    OVreinitialize(chart.Handle());
    EXPECT_EQ(chart.Set(OVP_nVIEWCHANGED, 1), 1);
    EXPECT_EQ(chart.Get(OVP_nVIEWCHANGED), 1);
    EXPECT_EQ(chart.Set(OVP_nVIEWCHANGED, 0), 1);
    EXPECT_EQ(chart.Get(OVP_nVIEWCHANGED), 0);
    EXPECT_FALSE(ReinitializationWasPending(chart));
}

} // namespace

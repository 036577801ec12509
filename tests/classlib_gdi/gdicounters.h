// Snapshot of the GDI live-object counters, for tests that prove no leak.
#pragma once
#include <gtest/gtest.h>
#include "classlib/gdi.h"

struct GdiCounters
{
    long n[OVGDI_KINDS];

    static GdiCounters Now()
    {
        GdiCounters c;
        for (int i = 0; i < OVGDI_KINDS; i++)
            c.n[i] = OvGdiLiveCount(static_cast<OvGdiKind>(i));
        return c;
    }

    long operator[](OvGdiKind kind) const { return n[kind]; }
};

inline void ExpectSameCounters(const GdiCounters& before, const GdiCounters& after)
{
    for (int i = 0; i < OVGDI_KINDS; i++)
        EXPECT_EQ(before.n[i], after.n[i]) << "counter kind " << i;
}

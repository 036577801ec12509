// A re-initialisation that fails on the way (here: lists too large to size)
// leaves a chart that draws nothing and still needs re-initialising.
#include <gtest/gtest.h>
#include <windows.h>
#include "ovgraphs.h"

namespace {

const RECT kRect = {0, 0, 400, 300};

TEST(FailedReinitialize, LeavesNoImageAndTheNeedToReinitialize)
{
    for (DWORD nKind : {OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH}) {
        HWND h = OVcreate(nKind, 0, &kRect, NULL, 1);
        ASSERT_NE(h, (HWND)NULL);
        ASSERT_EQ(OVreinitialize(h), 1) << nKind;
        ASSERT_EQ(OVresetimage(h, 400, 300), 1) << nKind;
        ASSERT_EQ(OVnset(h, OVP_nSUBSETS, 0x40000000), 1) << nKind;
        EXPECT_EQ(OVreinitialize(h), 0) << nKind;
        EXPECT_EQ(OVresetimage(h, 400, 300), 0) << nKind;
        EXPECT_EQ(OVgetmeta(h), (HMETAFILE)NULL) << nKind;
        // Usable counts again: the pending re-initialisation brings the image back.
        ASSERT_EQ(OVnset(h, OVP_nSUBSETS, 1), 1) << nKind;
        EXPECT_NE(OVgetmeta(h), (HMETAFILE)NULL) << nKind;
        OVdestroy(h);
    }
}

} // namespace

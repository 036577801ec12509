// Sizing of the chart window: every size change rebuilds at the output size
// in effect, drops a pending re-initialisation, and waits for the first
// settings in effect.
#include <gtest/gtest.h>
#include <windows.h>
#include "windowfixture.h"

namespace {

class SizeTest : public ChartWindowTest {};

TEST_F(SizeTest, FirstImageAtTheClientSizeWhenCreated)
{
    Create(OVOT_GRAPH);
    EXPECT_NE(Chart().m_hImage, (HMETAFILE)NULL);
    EXPECT_FALSE(Chart().m_bReinitializePending);
    EXPECT_FALSE(Chart().m_bResetImagePending);
    EXPECT_EQ(Chart().m_nOutputWidth, Client().right);
    EXPECT_EQ(Chart().m_nOutputHeight, Client().bottom);
}

TEST_F(SizeTest, ResizeRebuildsAtTheNewSizeAndSetsScaleFactors)
{
    Create(OVOT_PIECHART);
    Resize(250, 160);
    EXPECT_EQ(Chart().m_nOutputWidth, Client().right);
    EXPECT_EQ(Chart().m_nOutputHeight, Client().bottom);
    EXPECT_EQ(Chart().m_nClientWidth, Client().right);
    EXPECT_FLOAT_EQ(Chart().m_fPixelsPerUnitX, (float)Client().right / 5000.0f);
    EXPECT_TRUE(Chart().m_bBitmapDirty);
}

// The pending mark is dropped, not performed: a re-initialisation would
// have built new popup menus.
TEST_F(SizeTest, PendingReinitialisationIsDroppedNotPerformed)
{
    Create(OVOT_PIECHART);
    const HMENU hMenu = Chart().m_hPopupMenu;
    ASSERT_NE(hMenu, (HMENU)NULL);
    Chart().m_bReinitializePending = TRUE;
    Resize(260, 170);
    EXPECT_FALSE(Chart().m_bReinitializePending);
    EXPECT_EQ(Chart().m_hPopupMenu, hMenu);
    EXPECT_EQ(Chart().m_nOutputWidth, Client().right);
}

TEST_F(SizeTest, NothingHappensWhileTheSettingsAreBeingApplied)
{
    Create(OVOT_GRAPH);
    Chart().m_bReinitializing = TRUE;
    Chart().m_bReinitializePending = TRUE;
    ValidateRect(m_hChart, NULL);
    MoveWindow(m_hChart, 0, 0, 220, 140, FALSE);
    EXPECT_TRUE(Chart().m_bReinitializePending);
    EXPECT_EQ(Chart().m_nOutputWidth, kWidth);
    Chart().m_bReinitializing = FALSE;
}

TEST_F(SizeTest, HostWindowSizeIsTheOutputSize)
{
    Create(OVOT_SGRAPH);
    NotifySink host(420, 180);
    Chart().m_hWndHost = host.Window();
    Resize(230, 190);
    EXPECT_EQ(Chart().m_nOutputWidth, 420);
    EXPECT_EQ(Chart().m_nOutputHeight, 180);
    Chart().m_hWndHost = NULL;
}

// A minimised window has no client area: the image is built at the host
// window's size, else at the default 5000 x 5000.
TEST_F(SizeTest, MinimisedWindowStillRebuilds)
{
    Create(OVOT_GRAPH);
    ShowWindow(m_hChart, SW_MINIMIZE);
    ASSERT_EQ(Client().right, 0);
    EXPECT_EQ(Chart().m_nOutputWidth, 5000);
    EXPECT_EQ(Chart().m_nOutputHeight, 5000);
    EXPECT_NE(Chart().m_hImage, (HMETAFILE)NULL);

    ShowWindow(m_hChart, SW_RESTORE);
    NotifySink host(320, 240);
    Chart().m_hWndHost = host.Window();
    ShowWindow(m_hChart, SW_MINIMIZE);
    EXPECT_EQ(Chart().m_nOutputWidth, 320);
    EXPECT_EQ(Chart().m_nOutputHeight, 240);
    Chart().m_hWndHost = NULL;
}

} // namespace

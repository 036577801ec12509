// The maximised view at the host's door: it opens the size of the screen with
// the source chart's image at the view's size, takes the data-cursor keys,
// closes on Escape and on a click in its caption, holds a passive chart, and
// leaves the source chart exactly as it was.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "support/dialogdriver.h"
#include "../host_window/shownchart.h"
#include "ovgraphs.h"

namespace {

// Drives a modal view from inside the call that opens it. The launch returns only after the view
// has closed, so each test first queues its steps in a DialogDriver, then launches, and the steps
// run while the launch is still waiting. They copy what they see into locals and end the view
// themselves, and the assertions follow the return. Two byte snapshots serve as evidence: the
// chart's stored state, compared before and after, and its metafile, compared between the view and
// the source.
const char kCaption[] = "Click Here or Press 'Esc' to Return";
const int kViewChartId = 100;

// Copies the chart's stored state so that two moments can be compared byte for byte. A failed
// store gives an empty vector, and two empty vectors are equal, so a comparison means something
// only if one side is known to hold data.
std::vector<BYTE> Stored(HWND hChart)
{
    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    std::vector<BYTE> bytes;
    if (!OVstore(hChart, &hBlock, &dwSize) || !hBlock)
        return bytes;
    // The pointer is good only while the block is locked, so the bytes are copied out before the
    // unlock. The block is freed here once it has been copied.
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(hBlock));
    if (p)
        bytes.assign(p, p + dwSize);
    GlobalUnlock(hBlock);
    GlobalFree(hBlock);
    return bytes;
}

// An empty result means that the chart gave no metafile. The handle is only read here, not
// deleted.
std::vector<BYTE> ImageBits(HWND hChart)
{
    std::vector<BYTE> bits;
    HMETAFILE hMeta = OVgetmeta(hChart);
    // With a null buffer the call returns the number of bytes needed. A null handle counts as 0,
    // which also skips the second call.
    const UINT cb = hMeta ? GetMetaFileBitsEx(hMeta, 0, NULL) : 0;
    bits.resize(cb);
    if (cb)
        GetMetaFileBitsEx(hMeta, cb, bits.data());
    return bits;
}

// Looked up afresh on each use, because the dialog and its child exist only while the launch is
// running. Call it from within a driver step or wait condition.
HWND ViewChart(const DialogDriver& drive)
{
    return GetDlgItem(drive.Dialog(), kViewChartId);
}

// Posted, the key takes the road of real input through the view's dialog loop.
void PostKey(HWND hWnd, UINT nKey)
{
    PostMessageA(hWnd, WM_KEYDOWN, nKey, 1);
}

// Lets the view handle what was posted before the next step.
std::function<bool()> After(DWORD dwMs)
{
    // Copies of a std::function must share one start time, hence the shared pointer. The clock
    // starts at the first poll, not when the step is queued. The unsigned subtraction survives the
    // tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
    auto pStart = std::make_shared<DWORD>(0);
    return [pStart, dwMs] {
        if (!*pStart)
            *pStart = GetTickCount();
        return GetTickCount() - *pStart >= dwMs;
    };
}

// A shown chart in its own top-level window, with a title and a few values.
class SourceChart : public ShownChart {
public:
    explicit SourceChart(DWORD nKind) : ShownChart(nKind, 400, 300)
    {
        OVszset(Chart(), OVP_szMAINTITLE, "Quarterly figures");
        const float afData[] = {3, 5, 2, 7, 4, 6, 8, 1};
        // Two subsets of four points account for the eight values. The cursor test relies on this:
        // its last point has index 3.
        OVnset(Chart(), OVP_nSUBSETS, 2);
        OVnset(Chart(), OVP_nPOINTS, 4);
        OVvset(Chart(), OVP_faYDATA, afData, 8);
        // The new data is taken in and the image drawn before a test takes its first snapshot.
        OVreinitialize(Chart());
        OVresetimage(Chart(), 0, 0);
    }
};

// Ends any view that a test did not mean to open, so that it fails instead of hanging.
class NoViewExpected {
public:
    // Without a window the timer gets a new id, which must be kept for KillTimer. Its ticks arrive
    // through this thread's message loop, so they also run inside a modal dialog's loop, while the
    // launch is still waiting.
    NoViewExpected() { m_idTimer = SetTimer(NULL, 0, 20, &NoViewExpected::Tick); s_bSeen = false; }
    ~NoViewExpected() { KillTimer(NULL, m_idTimer); }
    static bool Seen() { return s_bSeen; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        // #32770 is the window class of Windows dialogs. Class and caption must both match, so
        // other dialogs are left alone.
        HWND hDlg = FindWindowA("#32770", kCaption);
        if (hDlg) {
            // The callback gets no instance pointer, so the flag is static and the constructor
            // resets it.
            s_bSeen = true;
            EndDialog(hDlg, IDCANCEL);
        }
    }
    UINT_PTR m_idTimer;
    static bool s_bSeen;
};
bool NoViewExpected::s_bSeen = false;

// The parameter is the kind of chart to create.
class MaxView : public ::testing::TestWithParam<DWORD> {};

TEST_P(MaxView, OpensScreenSizedWithTheSourcesImageAndClosesOnEscape)
{
    SourceChart source(GetParam());
    const std::vector<BYTE> stateBefore = Stored(source.Chart());
    ASSERT_FALSE(stateBefore.empty());

    RECT rcDialog = {}, rcDialogClient = {}, rcChartWindow = {}, rcChartClient = {};
    std::vector<BYTE> viewImage;
    HWND hView = NULL;
    bool bVisible = false, bFocused = false;
    // -1 is neither of the expected values, so a step that never ran cannot pass for a real
    // reading.
    LONG nDialogActive = -1;
    DialogDriver drive(kCaption);
    drive.Do([&] {
             GetWindowRect(drive.Dialog(), &rcDialog);
             GetClientRect(drive.Dialog(), &rcDialogClient);
             hView = ViewChart(drive);
             GetWindowRect(hView, &rcChartWindow);
             // Turns the chart's screen rectangle into the dialog's client coordinates, treating
             // it as two points, so it can be compared directly with the dialog's client
             // rectangle.
             MapWindowPoints(NULL, drive.Dialog(), reinterpret_cast<POINT*>(&rcChartWindow), 2);
             GetClientRect(hView, &rcChartClient);
             bVisible = IsWindowVisible(hView) != FALSE;
             bFocused = GetFocus() == hView;
             viewImage = ImageBits(hView);
             nDialogActive = OVnget(source.Chart(), OVP_nDIALOGACTIVE);
             // Posted last: the key waits in the queue until this step has returned, so all the
             // readings come from an open view.
             PostKey(hView, VK_ESCAPE);
         });
    EXPECT_EQ(OVlaunchmaximize(source.Chart()), 1);
    // The captured values mean nothing if the steps did not run, so the test stops here.
    ASSERT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_FALSE(IsWindow(drive.Dialog())) << "Escape closed the view";

    EXPECT_EQ(rcDialog.left, 0);
    EXPECT_EQ(rcDialog.top, 0);
    // The dialog is wider than the screen by two border widths: a 1920-pixel screen with 1-pixel
    // borders gives 1922. The height has no such addition.
    EXPECT_EQ(rcDialog.right, GetSystemMetrics(SM_CXSCREEN) + 2 * GetSystemMetrics(SM_CXBORDER));
    EXPECT_EQ(rcDialog.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(EqualRect(&rcChartWindow, &rcDialogClient)) << "the chart fills the view";
    EXPECT_TRUE(bVisible);
    EXPECT_TRUE(bFocused);
    EXPECT_EQ(nDialogActive, 1);
    EXPECT_EQ(OVnget(source.Chart(), OVP_nDIALOGACTIVE), 0);
    EXPECT_EQ(GetFocus(), source.Chart()) << "the focus comes back to the source chart";
    EXPECT_EQ(Stored(source.Chart()), stateBefore) << "the source chart is unchanged";

    // The view's image is the source's own, drawn at the view's size.
    ASSERT_FALSE(viewImage.empty());
    // Read before the resize below, which replaces the source's image. The state comparison above
    // also has to come first.
    const std::vector<BYTE> sourceImage = ImageBits(source.Chart());
    EXPECT_NE(sourceImage, viewImage) << "the source's own image is drawn at its own size";
    // A client rectangle starts at 0,0, so its right and bottom are the width and height to draw
    // at.
    ASSERT_TRUE(OVresetimage(source.Chart(), rcChartClient.right, rcChartClient.bottom));
    EXPECT_EQ(ImageBits(source.Chart()), viewImage);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MaxView,
                         ::testing::Values((DWORD)OVOT_GRAPH, (DWORD)OVOT_PIECHART,
                                           (DWORD)OVOT_SGRAPH, (DWORD)OVOT_PGRAPH));

TEST(MaxViewKeys, TheDataCursorMovesInTheViewAndTheSourceKeepsItsOwn)
{
    SourceChart source(OVOT_GRAPH);
    OVnset(source.Chart(), OVP_nCURSORMODE, OVCURSOR_CROSS);
    // Stored after the cursor mode is set, so that the mode is part of the state to be kept.
    const std::vector<BYTE> stateBefore = Stored(source.Chart());
    LONG nPointAfterRight = -1, nPointAfterEnd = -1;
    DialogDriver drive(kCaption);
    // The key is only posted here, so the next step waits until the point leaves 0. Right then
    // gives 1, and End gives 3, the last of four points.
    drive.Do([&] { PostKey(ViewChart(drive), VK_RIGHT); })
        .WaitUntil([&] { return OVnget(ViewChart(drive), OVP_nCURSORPOINT) != 0; })
        .Do([&] {
            nPointAfterRight = OVnget(ViewChart(drive), OVP_nCURSORPOINT);
            PostKey(ViewChart(drive), VK_END);
        })
        .WaitUntil([&] { return OVnget(ViewChart(drive), OVP_nCURSORPOINT) == 3; })
        .Do([&] {
            nPointAfterEnd = OVnget(ViewChart(drive), OVP_nCURSORPOINT);
            PostKey(ViewChart(drive), VK_ESCAPE);
        });
    EXPECT_EQ(OVlaunchmaximize(source.Chart()), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(nPointAfterRight, 1);
    EXPECT_EQ(nPointAfterEnd, 3);
    EXPECT_EQ(OVnget(source.Chart(), OVP_nCURSORPOINT), 0);
    EXPECT_EQ(Stored(source.Chart()), stateBefore);
}

// A chart that takes every key for itself still leaves Escape to the view.
TEST(MaxViewKeys, EscapeClosesTheViewOfAChartWithItsInterfaceWithheld)
{
    SourceChart source(OVOT_SGRAPH);
    // Set on the source, since the view's chart does not exist until the launch.
    OVnset(source.Chart(), OVP_nALLOWUSERINTERFACE, 0);
    DialogDriver drive(kCaption);
    drive.Do([&] { PostKey(ViewChart(drive), VK_ESCAPE); });
    EXPECT_EQ(OVlaunchmaximize(source.Chart()), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_FALSE(IsWindow(drive.Dialog()));
}

TEST(MaxViewCaption, AClickInTheCaptionClosesTheViewAndTheFrameDoesNot)
{
    SourceChart source(OVOT_PIECHART);
    bool bOpenAfterFrame = false;
    DialogDriver drive(kCaption);
    drive.Do([&] {
             // Neither hit code is the caption's. The wait that follows gives the view time to
             // handle both presses, so still being visible afterwards means that neither closed
             // it.
             PostMessageA(drive.Dialog(), WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(0, 100));
             PostMessageA(drive.Dialog(), WM_NCLBUTTONDOWN, HTNOWHERE, MAKELPARAM(0, 100));
         })
        .WaitUntil(After(150))
        .Do([&] {
            bOpenAfterFrame = IsWindowVisible(drive.Dialog()) != FALSE;
            // A real click in the middle of the caption bar.
            RECT rc;
            GetWindowRect(drive.Dialog(), &rc);
            // With a 1-pixel border and a 23-pixel caption this is 1 + 11 = 12 pixels below the
            // top edge.
            const int y = rc.top + GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION) / 2;
            // The button events carry no position and act where the cursor is, so it must be moved
            // first. This moves the real mouse pointer.
            SetCursorPos((rc.left + rc.right) / 2, y);
            INPUT input[2] = {};
            input[0].type = input[1].type = INPUT_MOUSE;
            input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
            input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
            SendInput(2, input, sizeof(INPUT));
        });
    EXPECT_EQ(OVlaunchmaximize(source.Chart()), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(bOpenAfterFrame) << "a press on the frame leaves the view open";
    EXPECT_FALSE(IsWindow(drive.Dialog())) << "the caption click closed the view";
}

// Every hot spot of the kind switched on in the source, read in the view.
struct PassiveCase {
    DWORD nKind;
    bool bCoordinateTip;
    std::vector<DWORD> off;   // 0 in the view, still 1 in the source
    // Expected data hot spots in the view: kept at 1 with the tip, 0 without. Not used for the pie
    // chart.
    bool bDataHotSpotsKept;
};

// OVP_nDATAHOTSPOTS is left out of these lists because its value in the view depends on the
// coordinate tip.
const std::vector<DWORD> kGraphHotSpots = {
    OVP_nNOSUBSETSCROLLING, OVP_nGRAPHHOTSPOT, OVP_nTABLEHOTSPOT, OVP_nPOINTHOTSPOTS,
    OVP_nGRAPHANNOTATIONHOTSPOTS, OVP_nVERTLINEANNOTATIONHOTSPOTS, OVP_nHORZLINEANNOTATIONHOTSPOTS,
    OVP_nXAXISANNOTATIONHOTSPOTS, OVP_nYAXISANNOTATIONHOTSPOTS, OVP_nALLOWMAXIMIZATION,
    OVP_nSUBSETHOTSPOTS,
};
const std::vector<DWORD> kSGraphHotSpots = {
    OVP_nNOSUBSETSCROLLING, OVP_nGRAPHHOTSPOT, OVP_nGRAPHANNOTATIONHOTSPOTS,
    OVP_nVERTLINEANNOTATIONHOTSPOTS, OVP_nHORZLINEANNOTATIONHOTSPOTS, OVP_nXAXISANNOTATIONHOTSPOTS,
    OVP_nYAXISANNOTATIONHOTSPOTS, OVP_nALLOWMAXIMIZATION, OVP_nSUBSETHOTSPOTS,
};
const std::vector<DWORD> kPolarHotSpots = {
    OVP_nNOSUBSETSCROLLING, OVP_nGRAPHHOTSPOT, OVP_nGRAPHANNOTATIONHOTSPOTS,
    OVP_nALLOWMAXIMIZATION, OVP_nSUBSETHOTSPOTS,
};
const std::vector<DWORD> kPieHotSpots = {OVP_nPOINTHOTSPOTS, OVP_nALLOWMAXIMIZATION,
                                         OVP_nSUBSETHOTSPOTS};

TEST(MaxViewPassive, TheViewsChartHasNoHotSpotsButWhatTheCoordinateTipNeeds)
{
    const PassiveCase kCases[] = {
        {OVOT_GRAPH, true, kGraphHotSpots, true},
        {OVOT_GRAPH, false, kGraphHotSpots, false},
        {OVOT_SGRAPH, true, kSGraphHotSpots, true},
        {OVOT_SGRAPH, false, kSGraphHotSpots, false},
        {OVOT_PGRAPH, true, kPolarHotSpots, true},
        {OVOT_PGRAPH, false, kPolarHotSpots, false},
        {OVOT_PIECHART, false, kPieHotSpots, false},
    };
    for (const PassiveCase& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.nKind) + (c.bCoordinateTip ? " with tip" : ""));
        SourceChart source(c.nKind);
        // Each property must accept the 1, or a later 0 in the view would prove nothing.
        for (DWORD nId : c.off)
            ASSERT_EQ(OVnset(source.Chart(), nId, 1), 1) << nId;
        const bool bGraphKind = c.nKind != OVOT_PIECHART;
        if (bGraphKind) {
            OVnset(source.Chart(), OVP_nDATAHOTSPOTS, 1);
            OVnset(source.Chart(), OVP_nCOORDINATETIP, c.bCoordinateTip ? 1 : 0);
        }
        std::vector<LONG> inView;
        LONG nDataHotSpots = -1;
        DialogDriver drive(kCaption);
        drive.Do([&] {
            for (DWORD nId : c.off)
                inView.push_back(OVnget(ViewChart(drive), nId));
            if (bGraphKind)
                nDataHotSpots = OVnget(ViewChart(drive), OVP_nDATAHOTSPOTS);
            // The view cannot be maximised again: its M key opens nothing.
            PostKey(ViewChart(drive), 'M');
            // Posted after the M, so the view meets the M first.
            PostKey(ViewChart(drive), VK_ESCAPE);
        });
        EXPECT_EQ(OVlaunchmaximize(source.Chart()), 1);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        // Values were pushed in the order of the list, so index i pairs them. A step that did not
        // run leaves the vector empty, and the loop must not index it.
        ASSERT_EQ(inView.size(), c.off.size());
        for (size_t i = 0; i < c.off.size(); ++i) {
            EXPECT_EQ(inView[i], 0) << c.off[i];
            EXPECT_EQ(OVnget(source.Chart(), c.off[i]), 1) << c.off[i];
        }
        if (bGraphKind) {
            EXPECT_EQ(nDataHotSpots, c.bDataHotSpotsKept ? 1 : 0);
            EXPECT_EQ(OVnget(source.Chart(), OVP_nDATAHOTSPOTS), 1);
        }
    }
}

TEST(MaxViewWithheld, AWithheldViewOpensNothingAndABadHandleFails)
{
    SourceChart source(OVOT_GRAPH);
    // Must exist before the launches, as a view opened by mistake would hold the call until a tick
    // ends it.
    NoViewExpected guard;
    OVnset(source.Chart(), OVP_nALLOWMAXIMIZATION, 0);
    EXPECT_EQ(OVlaunchmaximize(source.Chart()), 0);
    EXPECT_EQ(OVlaunchmaximize((HWND)(UINT_PTR)31999), 0);
    EXPECT_FALSE(NoViewExpected::Seen());
    EXPECT_EQ(OVnget(source.Chart(), OVP_nDIALOGACTIVE), 0);
}

// The M key and the popup's Maximize command reach the same view.
TEST(MaxViewRoads, TheMKeyAndThePopupCommandOpenTheView)
{
    SourceChart source(OVOT_GRAPH);
    // Both roads use the same chart, so the second pass also shows that a view can be opened again
    // after one has closed.
    for (int nRoad = 0; nRoad < 2; ++nRoad) {
        bool bOpened = false;
        DialogDriver drive(kCaption);
        drive.Do([&] {
            bOpened = true;
            PostKey(ViewChart(drive), VK_ESCAPE);
        });
        // Sent, not posted: the view opens and closes within the send, and the driver can be
        // checked right after it.
        if (nRoad == 0)
            SendMessageA(source.Chart(), WM_KEYDOWN, 'M', 1);
        else
            SendMessageA(source.Chart(), WM_COMMAND, 52994, 0);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_TRUE(bOpened) << "road " << nRoad;
    }
}

} // namespace

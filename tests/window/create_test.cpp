// Creation of the chart window: the mouse cursors come from the library's
// resources, and one chart's end leaves another chart's cursors usable.
#include <gtest/gtest.h>
#include <windows.h>
#include "windowfixture.h"

namespace {

// Checks the three cursors a chart holds by reading each handle back with GetIconInfo, which fails
// once the handle is destroyed. The first test compares the hot spots and tells the two zoom
// cursors apart. The second creates and destroys another chart beside the fixture's own, then
// requires the first chart's handles to be still readable.
bool IsUsableCursor(HCURSOR hCursor)
{
    ICONINFO info = {};
    if (!hCursor || !GetIconInfo(hCursor, &info))
        return false;
    // GetIconInfo creates the bitmaps for the caller, who must delete them; hbmColor is null for a
    // monochrome cursor.
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return true;
}

class CreateTest : public ChartWindowTest {};

TEST_F(CreateTest, CursorsAreLoadedWithTheirHotSpots)
{
    Create(OVOT_GRAPH);
    const struct {
        HCURSOR hCursor;
        DWORD xHotspot, yHotspot;
    } kCursors[] = {
        {Chart().m_hHotSpotCursor, 5, 0},
        {Chart().m_hZoomCursor, 7, 7},
        {Chart().m_hNoZoomCursor, 7, 7},
    };
    for (const auto& c : kCursors) {
        ICONINFO info = {};
        ASSERT_TRUE(c.hCursor && GetIconInfo(c.hCursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, c.xHotspot);
        EXPECT_EQ(info.yHotspot, c.yHotspot);
        DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
    }
    EXPECT_NE(Chart().m_hZoomCursor, Chart().m_hNoZoomCursor);
}

TEST_F(CreateTest, AnotherChartsEndLeavesTheCursorsUsable)
{
    Create(OVOT_PIECHART);
    const RECT rc = {0, 0, 200, 150};
    // Id 2 sets it apart from the fixture's chart, id 1, under the same parent.
    HWND hOther = OVcreate(OVOT_GRAPH, 0, &rc, m_sink.Window(), 2);
    ASSERT_NE(hOther, (HWND)NULL);
    OVdestroy(hOther);
    EXPECT_TRUE(IsUsableCursor(Chart().m_hHotSpotCursor));
    EXPECT_TRUE(IsUsableCursor(Chart().m_hZoomCursor));
    EXPECT_TRUE(IsUsableCursor(Chart().m_hNoZoomCursor));
}

} // namespace

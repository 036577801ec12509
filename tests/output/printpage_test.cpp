// Where a printed chart goes on its page, and the fields of a printer entry.
#include <gtest/gtest.h>
#include "output/printdevice.h"
#include "output/printpage.h"

namespace {

// Runs two tables of cases, one of page sizes through OvPageImageRect and one of printer entries
// through OvGetEntryField, and compares each result exactly.
struct PageCase {
    const char* pszWhat;
    COvPageSize size;
    int nDeviceWidth, nDeviceHeight, nDpiX, nDpiY;
    RECT expected;
};

// With the flag TRUE the margin is 0.02 of each side, cut to whole pixels: 2479 gives 49.58, so
// 49. With FALSE the size counts 2540 units to the inch: 25400 at 300 dpi is 3000 pixels, and
// (3508 - 3000) / 2 = 254 is the left edge. An image wider than the page keeps its size and starts
// at -300.
const PageCase kPageCases[] = {
    // 4800 x 0.02 in single precision is 95.99999: margins 95 and 131.
    {"whole page", {0, 0, TRUE}, 4800, 6600, 600, 600, {95, 131, 95 + 4610, 131 + 6338}},
    {"whole page, size unused", {1, 100000, TRUE}, 2479, 3508, 300, 300, {49, 70, 2479 - 49, 3508 - 70}},
    {"sized, centred", {25400, 12700, FALSE}, 3508, 2479, 300, 300, {254, 489, 254 + 3000, 489 + 1500}},
    {"sized, wider than the page", {25400, 12700, FALSE}, 2400, 3300, 300, 300, {-300, 900, 2700, 2400}},
};

} // namespace

TEST(PrintPage, ImageRectangles)
{
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.pszWhat);
        const RECT rc = OvPageImageRect(c.size, c.nDeviceWidth, c.nDeviceHeight, c.nDpiX, c.nDpiY);
        EXPECT_EQ(rc.left, c.expected.left);
        EXPECT_EQ(rc.top, c.expected.top);
        EXPECT_EQ(rc.right, c.expected.right);
        EXPECT_EQ(rc.bottom, c.expected.bottom);
    }
}

TEST(PrintPage, EntryFields)
{
    struct Case {
        const char* pszEntry;
        int nField;
        const char* pszExpected;   // null: no field, the output stays
    };
    // The name ends at the first comma and the port starts after the last, so a driver may hold
    // commas itself. With a single comma the driver is found but empty.
    const Case kCases[] = {
        {"PDF,wineps.drv,CUPS:PDF", 0, "PDF"},
        {"PDF,wineps.drv,CUPS:PDF", 1, "wineps.drv"},
        {"PDF,wineps.drv,CUPS:PDF", 2, "CUPS:PDF"},
        {"PDF,wineps.drv,CUPS:PDF", 3, "PDF on CUPS:PDF"},
        {"PDF,wineps.drv,CUPS:PDF", 4, "wineps.drv.DRV"},
        {"Laser,HP,Driver,LPT1:", 1, "HP,Driver"},
        {"Laser,LPT1:", 1, ""},
        {"Laser,LPT1:", 2, "LPT1:"},
        {"NoCommas", 0, nullptr},
        {"", 2, nullptr},
        {"PDF,wineps.drv,CUPS:PDF", 5, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszEntry) + " field " + std::to_string(c.nField));
        // The preset text tells a field that is found empty from a refused call, which must leave
        // the output as it was.
        CString strOut("before");
        EXPECT_EQ(OvGetEntryField(CString(c.pszEntry), c.nField, strOut), c.pszExpected != nullptr);
        EXPECT_STREQ((LPCSTR)strOut, c.pszExpected ? c.pszExpected : "before");
    }
}

// The export dialog's choice converted and handed to its output.
#include "output/exportdispatch.h"
#include "framework/rbaseent.h"
#include "framework/truncproduct.h"
#include "resources/resource.h"

namespace {

const float kPlainMinimum = 1000.0f;
// Plain numbers from 1 upwards reach 1000 in at most three steps; the bound
// only keeps a stray value from looping.
const int kMostPlainSteps = 8;

// Hundredths of a millimetre per unit; 1 for plain numbers once scaled.
float FactorOf(int nUnit)
{
    switch (nUnit) {
    case OVUNIT_INCHES: return 2540.0f;
    case OVUNIT_MILLIMETERS: return 100.0f;
    // A point is 1/72 inch, hence 2540 / 72.
    case OVUNIT_POINTS: return 35.27777f;
    default: return 1.0f;
    }
}

} // namespace

SIZE OvExportOutputSize(int nFormat, int nUnit, float fWidth, float fHeight)
{
    if (nUnit == OVUNIT_NOSPECIFICSIZE && nFormat != OVEXPORT_BITMAP) {
        // Both sides grow together, so the proportions hold: 2 x 5 becomes 20 x 50, 200 x 500,
        // then 2000 x 5000. A side of zero never reaches the minimum and ends at the bound.
        for (int i = 0; i < kMostPlainSteps && (fWidth < kPlainMinimum || fHeight < kPlainMinimum); ++i) {
            fWidth *= 10.0f;
            fHeight *= 10.0f;
        }
    }
    // A width of 2 inches becomes 2 x 2540 = 5080. A 640 x 480 bitmap without a unit keeps its
    // numbers, since it skips the scaling and its factor is 1.
    const float fFactor = FactorOf(nUnit);
    SIZE size;
    size.cx = OvTruncProduct(fWidth, fFactor);
    size.cy = OvTruncProduct(fHeight, fFactor);
    return size;
}

void OvDispatchExport(RBaseEnt& chart, const COvExportChoice& choice)
{
    // Text export takes no size, so it leaves before the conversion.
    if (choice.nFormat == OVEXPORT_TEXTDATA) {
        chart.LaunchTextExport(choice.nDestination == OVDEST_FILE, choice.lpszFileName);
        return;
    }
    const SIZE size = OvExportOutputSize(choice.nFormat, choice.nUnit, choice.fWidth, choice.fHeight);
    const int cx = size.cx, cy = size.cy;
    switch (choice.nFormat) {
    case OVEXPORT_METAFILE:
        // A destination outside these three does nothing, whereas the bitmap case sends everything
        // but the clipboard to a file.
        if (choice.nDestination == OVDEST_CLIPBOARD)
            chart.CopyMetaToClipboard(cx, cy);
        else if (choice.nDestination == OVDEST_FILE)
            chart.CopyMetaToFile(cx, cy, choice.lpszFileName);
        else if (choice.nDestination == OVDEST_PRINTER)
            chart.LaunchPrintDialog(cx, cy, choice.nUnit == OVUNIT_NOSPECIFICSIZE);
        break;
    case OVEXPORT_BITMAP:
        if (choice.nDestination == OVDEST_CLIPBOARD)
            chart.CopyBitmapToClipboard(cx, cy);
        else
            chart.CopyBitmapToFile(cx, cy, choice.lpszFileName);
        break;
    case OVEXPORT_EMBEDDED:
        // The destination is not consulted for this format.
        chart.CopyOleToClipboard(cx, cy);
        break;
    default:
        break;
    }
}

/*
 * Computes the image rectangle in device pixels and maps a metafile onto it through the viewport.
 */
#include "output/printpage.h"
#include "framework/truncproduct.h"

namespace {

const float kMargin = 0.02f;
const float kHundredthsPerInch = 2540.0f;

} // namespace

RECT OvPageImageRect(const COvPageSize& size, int nDeviceWidth, int nDeviceHeight, int nDpiX, int nDpiY)
{
    int mx, my, nWidth, nHeight;
    if (size.bWholePage) {
        mx = OvTruncProduct(nDeviceWidth, kMargin);
        my = OvTruncProduct(nDeviceHeight, kMargin);
        nWidth = nDeviceWidth - 2 * mx;
        nHeight = nDeviceHeight - 2 * my;
    } else {
        // At 600 dpi a width of 5080 is 2 inches, or 1200 pixels; on a 5000 pixel page mx is then
        // 1900. A 5200 pixel image gives mx -100 and overhangs both sides equally.
        nWidth = OvTruncToInt((float)nDpiX * size.fWidth / kHundredthsPerInch);
        nHeight = OvTruncToInt((float)nDpiY * size.fHeight / kHundredthsPerInch);
        mx = (nDeviceWidth - nWidth) / 2;
        my = (nDeviceHeight - nHeight) / 2;
    }
    return RECT{mx, my, mx + nWidth, my + nHeight};
}

void OvPlayOnPage(HDC hDC, HMETAFILE hImage, const RECT& rc)
{
    ::SetViewportOrgEx(hDC, rc.left, rc.top, NULL);
    ::SetViewportExtEx(hDC, rc.right - rc.left, rc.bottom - rc.top, NULL);
    if (hImage)
        ::PlayMetaFile(hDC, hImage);
}
